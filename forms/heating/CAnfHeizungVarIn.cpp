// The heating request's input-variable form: the release, the demand and switch-off temperatures and their
// setpoints; the switch-off setpoint counts as not used while no switch-off temperature is connected.
#include "forms/heating/CAnfHeizungVarIn.h"

#include "forms/heating/CAnfHeizung.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/AnfHeizungParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(AnfHeizung)

namespace {

using namespace forms;
using R = AnfHeizungParam;

InputRow OffSetpoint()
{
    InputRow row = AnalogInput(ui::kAnfhOffSetpointInput, IDC_ANFH_OFF_SETPOINT_INPUT_HEADING,
                               IDC_ANFH_OFF_SETPOINT_INPUT_SOURCE_LABEL, offsetof(R, offSetpoint.kind),
                               IDC_ANFH_OFF_SETPOINT_INPUT_KIND, IDC_ANFH_OFF_SETPOINT_INPUT_NUMBER,
                               IDC_ANFH_OFF_SETPOINT_INPUT_VARIABLE);
    row.notUsedWhenZero = offsetof(R, offTemp.kind);
    return row;
}

InputRow OffTemp()
{
    InputRow row =
        AnalogInput(ui::kAnfhOffTempInput, IDC_ANFH_OFF_TEMP_INPUT_HEADING, IDC_ANFH_OFF_TEMP_INPUT_SOURCE_LABEL,
                    offsetof(R, offTemp.kind), IDC_ANFH_OFF_TEMP_INPUT_KIND, IDC_ANFH_OFF_TEMP_INPUT_NUMBER,
                    IDC_ANFH_OFF_TEMP_INPUT_VARIABLE);
    row.notUsed = 1;
    return row;
}

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kAnfhReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        AnalogInput(ui::kAnfhDemandInput, IDC_ANFH_DEMAND_INPUT_HEADING, IDC_ANFH_DEMAND_INPUT_SOURCE_LABEL,
                    offsetof(R, demandTemp.kind), IDC_ANFH_DEMAND_INPUT_KIND, IDC_ANFH_DEMAND_INPUT_NUMBER,
                    IDC_ANFH_DEMAND_INPUT_VARIABLE),
        OffTemp(),
        AnalogInput(ui::kAnfhSetpointInput, IDC_ANFH_SETPOINT_INPUT_HEADING, IDC_ANFH_SETPOINT_INPUT_SOURCE_LABEL,
                    offsetof(R, demandSetpoint.kind), IDC_ANFH_SETPOINT_INPUT_KIND, IDC_ANFH_SETPOINT_INPUT_NUMBER,
                    IDC_ANFH_SETPOINT_INPUT_VARIABLE),
        OffSetpoint(),
    };
    return table;
}

}  // namespace

CAnfHeizungVarIn::CAnfHeizungVarIn() : FunctionVarInForm(CAnfHeizung::kKind, InputRows(), &CAnfHeizung::Instance)
{}
