// The hot-water request's input-variable form: the release, the hot-water temperature, the setpoint and the
// external switch, whose mode list shows only while it is connected.
#include "forms/heating/CAnfWarmwasserVarIn.h"

#include "forms/heating/CAnfWarmwasser.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/AnfWarmwasserParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(AnfWarmwasser)

namespace {

using namespace forms;
using R = AnfWarmwasserParam;

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kAnfhReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        AnalogInput(ui::kAnfwHotWaterInput, IDC_ANFW_HOT_WATER_INPUT_HEADING, IDC_ANFW_HOT_WATER_INPUT_SOURCE_LABEL,
                    offsetof(R, hotWaterTemp.kind), IDC_ANFW_HOT_WATER_INPUT_KIND, IDC_ANFW_HOT_WATER_INPUT_NUMBER,
                    IDC_ANFW_HOT_WATER_INPUT_VARIABLE),
        AnalogInput(ui::kAnfwSetpointInput, IDC_ANFW_SETPOINT_INPUT_HEADING, IDC_ANFW_SETPOINT_INPUT_SOURCE_LABEL,
                    offsetof(R, setpoint.kind), IDC_ANFW_SETPOINT_INPUT_KIND, IDC_ANFW_SETPOINT_INPUT_NUMBER,
                    IDC_ANFW_SETPOINT_INPUT_VARIABLE),
        {ui::kAnfwSwitchInput, 0, IDC_SWITCH_INPUT_HEADING, IDC_SWITCH_INPUT_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, externalSwitch.kind), offsetof(R, externalSwitch.inverted), offsetof(R, externalSwitch.number), 1,
         IDC_SWITCH_INPUT_KIND, IDC_SWITCH_INPUT_NUMBER, IDC_SWITCH_INPUT_VARIABLE, IDC_SWITCH_INPUT_MODE_LABEL,
         IDC_SWITCH_INPUT_MODE, ModeRule::Optional, true},
    };
    return table;
}

}  // namespace

CAnfWarmwasserVarIn::CAnfWarmwasserVarIn()
    : FunctionVarInForm(CAnfWarmwasser::kKind, InputRows(), &CAnfWarmwasser::Instance)
{}
