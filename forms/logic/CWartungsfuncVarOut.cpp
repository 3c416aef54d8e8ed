// The maintenance function's output-variable form: the burner demand's 16 outputs and the burner power's six speed
// outputs.
#include "forms/logic/CWartungsfuncVarOut.h"

#include "forms/logic/CWartungsfunc.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/WartungsfuncParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Wartungsfunc)

namespace {

using namespace forms;
using R = WartungsfuncParam;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kWartungBurnerDemand, SixteenOutputs(kSwitchingOutputBoxes, offsetof(R, burnerDemand))},
        {IDC_WARTUNG_POWER_GROUP, ui::kWartungBurnerPower,
         SpeedOutputs({IDC_SPEED_OUTPUT_BOX1, IDC_SPEED_OUTPUT_BOX2, IDC_SPEED_OUTPUT_BOX6, IDC_SPEED_OUTPUT_BOX7,
                       IDC_SPEED_OUTPUT_BOX15, IDC_SPEED_OUTPUT_BOX16},
                      offsetof(R, powerOutputs)),
         ui::kWartungSpeedOutput},
    };
    return table;
}

}  // namespace

CWartungsfuncVarOut::CWartungsfuncVarOut()
    : FunctionVarOutForm(CWartungsfunc::kKind, OutputGroups(), &CWartungsfunc::Instance)
{}
