// The comparison's input-variable form: the release and the values a and b.
#include "forms/logic/CVergleichVarIn.h"

#include "forms/logic/CVergleich.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/VergleichParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Vergleich)

namespace {

using namespace forms;
using R = VergleichParam;

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kVergleichReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        {ui::kVergleichValueAInput, 0, IDC_VALUE_A_HEADING, IDC_VALUE_A_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, valueA.kind), 0, offsetof(R, valueA.number), 0, IDC_VALUE_A_KIND, IDC_VALUE_A_NUMBER,
         IDC_VALUE_A_VARIABLE},
        {ui::kVergleichValueBInput, 0, IDC_VALUE_B_HEADING, IDC_VALUE_B_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, valueB.kind), 0, offsetof(R, valueB.number), 0, IDC_VALUE_B_KIND, IDC_VALUE_B_NUMBER,
         IDC_VALUE_B_VARIABLE},
    };
    return table;
}

}  // namespace

CVergleichVarIn::CVergleichVarIn() : FunctionVarInForm(CVergleich::kKind, InputRows(), &CVergleich::Instance)
{}
