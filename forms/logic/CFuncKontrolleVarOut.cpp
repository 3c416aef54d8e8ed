// The function control's output-variable form: the outputs 1 to 15 of "Errore Valore" and of "Errore Diff".
#include "forms/logic/CFuncKontrolleVarOut.h"

#include "forms/logic/CFuncKontrolle.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/FuncKontrolleParam.h"

#include <cstddef>
#include <vector>

// Pairs two sets of fifteen boxes with two flag fields of the record, one set for each kind of
// error, and passes both groups to the base form together with the kind and Instance address of
// CFuncKontrolle.
FUNCTION_OUTPUT_FORM(FuncKontrolle)

namespace {

using namespace forms;
using R = FuncKontrolleParam;

// Outputs 1 to 15; output 16 has no stored flag.
constexpr UINT kValueBoxes[layout::kAusgaenge - 1] = {
    IDC_FUNCKTRL_VALUE_BOX1,  IDC_FUNCKTRL_VALUE_BOX2,  IDC_FUNCKTRL_VALUE_BOX3,  IDC_FUNCKTRL_VALUE_BOX4,
    IDC_FUNCKTRL_VALUE_BOX5,  IDC_FUNCKTRL_VALUE_BOX6,  IDC_FUNCKTRL_VALUE_BOX7,  IDC_FUNCKTRL_VALUE_BOX8,
    IDC_FUNCKTRL_VALUE_BOX9,  IDC_FUNCKTRL_VALUE_BOX10, IDC_FUNCKTRL_VALUE_BOX11, IDC_FUNCKTRL_VALUE_BOX12,
    IDC_FUNCKTRL_VALUE_BOX13, IDC_FUNCKTRL_VALUE_BOX14, IDC_FUNCKTRL_VALUE_BOX15};
// The order of the ids counts: index 0 is output 1, index 14 is output 15. An id too many does not
// compile, while a missing one leaves a 0 at the end of the array.
constexpr UINT kDifferenceBoxes[layout::kAusgaenge - 1] = {
    IDC_FUNCKTRL_DIFFERENCE_BOX1,  IDC_FUNCKTRL_DIFFERENCE_BOX2,  IDC_FUNCKTRL_DIFFERENCE_BOX3,
    IDC_FUNCKTRL_DIFFERENCE_BOX4,  IDC_FUNCKTRL_DIFFERENCE_BOX5,  IDC_FUNCKTRL_DIFFERENCE_BOX6,
    IDC_FUNCKTRL_DIFFERENCE_BOX7,  IDC_FUNCKTRL_DIFFERENCE_BOX8,  IDC_FUNCKTRL_DIFFERENCE_BOX9,
    IDC_FUNCKTRL_DIFFERENCE_BOX10, IDC_FUNCKTRL_DIFFERENCE_BOX11, IDC_FUNCKTRL_DIFFERENCE_BOX12,
    IDC_FUNCKTRL_DIFFERENCE_BOX13, IDC_FUNCKTRL_DIFFERENCE_BOX14, IDC_FUNCKTRL_DIFFERENCE_BOX15};

const std::vector<OutputGroup>& OutputGroups()
{
    // The pairing of boxes and flags is made here alone. Exchanging the two offsets would still
    // compile, but would put the boxes of one error on the flags of the other.
    static const std::vector<OutputGroup> table = {
        {IDC_FUNCKTRL_VALUE_GROUP, ui::kFuncKontrolleValueError, FirstOutputs(kValueBoxes, offsetof(R, valueError))},
        {IDC_FUNCKTRL_DIFFERENCE_GROUP, ui::kFuncKontrolleDifferenceError,
         FirstOutputs(kDifferenceBoxes, offsetof(R, differenceError))},
    };
    return table;
}

}  // namespace

CFuncKontrolleVarOut::CFuncKontrolleVarOut()
    : FunctionVarOutForm(CFuncKontrolle::kKind, OutputGroups(), &CFuncKontrolle::Instance)
{}
