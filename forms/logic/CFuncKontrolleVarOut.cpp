// The function control's output-variable form: the outputs 1 to 15 of "Errore Valore" and of "Errore Diff".
#include "forms/logic/CFuncKontrolleVarOut.h"

#include "forms/logic/CFuncKontrolle.h"
#include "resources/ResourceIds.h"
#include "resources/UiTexts.h"
#include "store/FuncKontrolleParam.h"

#include <cstddef>
#include <vector>

IMPLEMENT_DYNCREATE(CFuncKontrolleVarOut, FunctionVarOutForm)

namespace {

using namespace forms;
using R = FuncKontrolleParam;

constexpr UINT kValueBoxes[15] = {IDC_FUNCKTRL_VALUE_BOX1,  IDC_FUNCKTRL_VALUE_BOX2,  IDC_FUNCKTRL_VALUE_BOX3,
                                  IDC_FUNCKTRL_VALUE_BOX4,  IDC_FUNCKTRL_VALUE_BOX5,  IDC_FUNCKTRL_VALUE_BOX6,
                                  IDC_FUNCKTRL_VALUE_BOX7,  IDC_FUNCKTRL_VALUE_BOX8,  IDC_FUNCKTRL_VALUE_BOX9,
                                  IDC_FUNCKTRL_VALUE_BOX10, IDC_FUNCKTRL_VALUE_BOX11, IDC_FUNCKTRL_VALUE_BOX12,
                                  IDC_FUNCKTRL_VALUE_BOX13, IDC_FUNCKTRL_VALUE_BOX14, IDC_FUNCKTRL_VALUE_BOX15};
constexpr UINT kDifferenceBoxes[15] = {
    IDC_FUNCKTRL_DIFFERENCE_BOX1,  IDC_FUNCKTRL_DIFFERENCE_BOX2,  IDC_FUNCKTRL_DIFFERENCE_BOX3,
    IDC_FUNCKTRL_DIFFERENCE_BOX4,  IDC_FUNCKTRL_DIFFERENCE_BOX5,  IDC_FUNCKTRL_DIFFERENCE_BOX6,
    IDC_FUNCKTRL_DIFFERENCE_BOX7,  IDC_FUNCKTRL_DIFFERENCE_BOX8,  IDC_FUNCKTRL_DIFFERENCE_BOX9,
    IDC_FUNCKTRL_DIFFERENCE_BOX10, IDC_FUNCKTRL_DIFFERENCE_BOX11, IDC_FUNCKTRL_DIFFERENCE_BOX12,
    IDC_FUNCKTRL_DIFFERENCE_BOX13, IDC_FUNCKTRL_DIFFERENCE_BOX14, IDC_FUNCKTRL_DIFFERENCE_BOX15};

// Outputs 1 to 15; output 16 has no stored flag.
std::vector<OutputBox> FifteenOutputs(const UINT (&ids)[15], unsigned firstField)
{
    std::vector<OutputBox> boxes;
    for (int n = 1; n <= 15; ++n)
        boxes.push_back({ids[n - 1], n == 15 ? BoxLabel::Analog : BoxLabel::Single, n,
                         record::ByteAt(firstField + static_cast<unsigned>(n - 1))});
    return boxes;
}

const std::vector<OutputGroup> kOutputs = {
    {IDC_FUNCKTRL_VALUE_GROUP, ui::kFuncKontrolleValueError, FifteenOutputs(kValueBoxes, offsetof(R, valueError))},
    {IDC_FUNCKTRL_DIFFERENCE_GROUP, ui::kFuncKontrolleDifferenceError,
     FifteenOutputs(kDifferenceBoxes, offsetof(R, differenceError))},
};

}  // namespace

CFuncKontrolleVarOut::CFuncKontrolleVarOut()
    : FunctionVarOutForm(CFuncKontrolle::kKind, kOutputs, &CFuncKontrolle::Instance)
{}
