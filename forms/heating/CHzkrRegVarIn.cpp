// The heating-circuit controller's input-variable form: the releases of the circuit, its pump and its mixer, the
// room, flow and outside temperatures and the external switch, whose mode list shows only while it is connected.
#include "forms/heating/CHzkrRegVarIn.h"

#include "forms/heating/CHzkrReg.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/HzkrRegParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(HzkrReg)

namespace {

using namespace forms;
using R = HzkrRegParam;

InputRow Release(const char* name, UINT heading, UINT source, unsigned kindField, UINT kind, UINT number, UINT variable,
                 UINT modeLabel, UINT mode)
{
    return {name, 0,    heading, source,   InputKind::Digital, kindField, kindField + 1,       kindField + 2,
            0,    kind, number,  variable, modeLabel,          mode,      ModeRule::FixedState};
}

InputRow Temperature(const char* name, UINT heading, UINT source, unsigned kindField, UINT kind, UINT number,
                     UINT variable)
{
    InputRow row = AnalogInput(name, heading, source, kindField, kind, number, variable);
    row.notUsed = 1;
    return row;
}

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        Release(ui::kHzkrReleaseInput, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, offsetof(R, release.kind),
                IDC_RELEASE_KIND, IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE),
        Release(ui::kLadeReleaseInput, IDC_HZKR_PUMP_RELEASE_HEADING, IDC_HZKR_PUMP_RELEASE_SOURCE_LABEL,
                offsetof(R, pumpRelease.kind), IDC_HZKR_PUMP_RELEASE_KIND, IDC_HZKR_PUMP_RELEASE_NUMBER,
                IDC_HZKR_PUMP_RELEASE_VARIABLE, IDC_HZKR_PUMP_RELEASE_MODE_LABEL, IDC_HZKR_PUMP_RELEASE_MODE),
        Release(ui::kMischerReleaseInput, IDC_HZKR_MIXER_RELEASE_HEADING, IDC_HZKR_MIXER_RELEASE_SOURCE_LABEL,
                offsetof(R, mixerRelease.kind), IDC_HZKR_MIXER_RELEASE_KIND, IDC_HZKR_MIXER_RELEASE_NUMBER,
                IDC_HZKR_MIXER_RELEASE_VARIABLE, IDC_HZKR_MIXER_RELEASE_MODE_LABEL, IDC_HZKR_MIXER_RELEASE_MODE),
        Temperature(ui::kHzkrRoomInput, IDC_HZKR_ROOM_INPUT_HEADING, IDC_HZKR_ROOM_INPUT_SOURCE_LABEL,
                    offsetof(R, roomTemp.kind), IDC_HZKR_ROOM_INPUT_KIND, IDC_HZKR_ROOM_INPUT_NUMBER,
                    IDC_HZKR_ROOM_INPUT_VARIABLE),
        Temperature(ui::kKaskFlowInput, IDC_FLOW_TEMP_INPUT_HEADING, IDC_FLOW_TEMP_INPUT_SOURCE_LABEL,
                    offsetof(R, flowTemp.kind), IDC_FLOW_TEMP_INPUT_KIND, IDC_FLOW_TEMP_INPUT_NUMBER,
                    IDC_FLOW_TEMP_INPUT_VARIABLE),
        Temperature(ui::kHzkrOutsideInput, IDC_HZKR_OUTSIDE_INPUT_HEADING, IDC_HZKR_OUTSIDE_INPUT_SOURCE_LABEL,
                    offsetof(R, outsideTemp.kind), IDC_HZKR_OUTSIDE_INPUT_KIND, IDC_HZKR_OUTSIDE_INPUT_NUMBER,
                    IDC_HZKR_OUTSIDE_INPUT_VARIABLE),
        {ui::kAnfwSwitchInput, 0, IDC_SWITCH_INPUT_HEADING, IDC_SWITCH_INPUT_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, externalSwitch.kind), offsetof(R, externalSwitch.inverted), offsetof(R, externalSwitch.number), 1,
         IDC_SWITCH_INPUT_KIND, IDC_SWITCH_INPUT_NUMBER, IDC_SWITCH_INPUT_VARIABLE, IDC_SWITCH_INPUT_MODE_LABEL,
         IDC_SWITCH_INPUT_MODE, ModeRule::Optional, true},
    };
    return table;
}

}  // namespace

CHzkrRegVarIn::CHzkrRegVarIn() : FunctionVarInForm(CHzkrReg::kKind, InputRows(), &CHzkrReg::Instance)
{}
