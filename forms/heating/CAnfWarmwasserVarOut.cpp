// The hot-water request's output-variable form: the outputs its request drives and the speed-controlled outputs
// of its burner power.
#include "forms/heating/CAnfWarmwasserVarOut.h"

#include "forms/heating/CAnfWarmwasser.h"
#include "resources/FormTexts.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/AnfWarmwasserParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(AnfWarmwasser)

namespace {

using namespace forms;
using R = AnfWarmwasserParam;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kAnfhOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(R, outputs))},
        {IDC_ANFW_BURNER_GROUP, ui::kAnfwBurnerOutput,
         SpeedOutputs({IDC_SPEED_OUTPUT_BOX1, IDC_SPEED_OUTPUT_BOX2, IDC_SPEED_OUTPUT_BOX6, IDC_SPEED_OUTPUT_BOX7,
                       IDC_SPEED_OUTPUT_BOX15, IDC_SPEED_OUTPUT_BOX16},
                      offsetof(R, burnerOutputs)),
         ui::kOutputKindSpeed},
    };
    return table;
}

}  // namespace

CAnfWarmwasserVarOut::CAnfWarmwasserVarOut()
    : FunctionVarOutForm(CAnfWarmwasser::kKind, OutputGroups(), &CAnfWarmwasser::Instance)
{}
