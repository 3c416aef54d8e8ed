// The function control's input-variable form: the control values a and b and the release of the difference control.
#include "forms/logic/CFuncKontrolleVarIn.h"

#include "forms/logic/CFuncKontrolle.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/FuncKontrolleParam.h"

#include <cstddef>
#include <vector>

// Lists the three inputs as rows of record offsets and control ids and hands them to the base
// form, with the kind and the address of Instance taken from CFuncKontrolle.
FUNCTION_INPUT_FORM(FuncKontrolle)

namespace {

using namespace forms;
using R = FuncKontrolleParam;

const std::vector<InputRow>& InputRows()
{
    // The analog rows put 0 where the release row has the offset of its inverted flag, and stop
    // before the mode controls. The field valueB.number has two uses: while valueB.kind is Keine,
    // CFuncKontrolle edits the limit of value a in it, so this row and that list share one field.
    static const std::vector<InputRow> table = {
        {ui::kFuncKontrolleValueAInput, 0, IDC_VALUE_A_HEADING, IDC_VALUE_A_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, valueA.kind), 0, offsetof(R, valueA.number), 0, IDC_VALUE_A_KIND, IDC_VALUE_A_NUMBER,
         IDC_VALUE_A_VARIABLE},
        {ui::kFuncKontrolleValueBInput, 0, IDC_VALUE_B_HEADING, IDC_VALUE_B_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, valueB.kind), 0, offsetof(R, valueB.number), 0, IDC_VALUE_B_KIND, IDC_VALUE_B_NUMBER,
         IDC_VALUE_B_VARIABLE},
        {ui::kFuncKontrolleReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, differenceRelease.kind), offsetof(R, differenceRelease.inverted),
         offsetof(R, differenceRelease.number), 0, IDC_RELEASE_KIND, IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE,
         IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
    };
    return table;
}

}  // namespace

CFuncKontrolleVarIn::CFuncKontrolleVarIn()
    : FunctionVarInForm(CFuncKontrolle::kKind, InputRows(), &CFuncKontrolle::Instance)
{}
