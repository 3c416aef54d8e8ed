// The comparison's output-variable form: the outputs of "Va > Vb + diff" and of "Va < Vb + diff".
#include "forms/logic/CVergleichVarOut.h"

#include "forms/logic/CVergleich.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/VergleichParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Vergleich)

namespace {

using namespace forms;
using R = VergleichParam;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kVergleichAbove, SixteenOutputs(kSwitchingOutputBoxes, offsetof(R, above))},
        {IDC_SECOND_OUTPUT_GROUP, ui::kVergleichBelow, SixteenOutputs(kSecondOutputBoxes, offsetof(R, below))},
    };
    return table;
}

}  // namespace

CVergleichVarOut::CVergleichVarOut() : FunctionVarOutForm(CVergleich::kKind, OutputGroups(), &CVergleich::Instance)
{}
