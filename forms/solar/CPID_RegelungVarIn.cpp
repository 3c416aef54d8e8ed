// The PID control's input-variable form: the release and the eight temperatures, setpoints and thresholds of its
// three regulations.
#include "forms/solar/CPID_RegelungVarIn.h"

#include "forms/solar/CPID_Regelung.h"
#include "resources/FormTexts.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/PID_RegelungParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(PID_Regelung)

namespace {

using namespace forms;
using R = PID_RegelungParam;

// A value source by its heading text; a measured temperature reads "non usato" while unconnected, a setpoint or
// threshold (whose fixed value the parameter form edits) shows nothing.
InputRow Value(int k, UINT heading, UINT source, unsigned kindField, BYTE notUsed, UINT kind, UINT number,
               UINT variable)
{
    InputRow row {ui::kPidInputs[k], 0, heading, source, InputKind::Analog, kindField, 0, kindField + 1,
                  notUsed, kind, number, variable};
    row.headingFormat = ui::kInputHeadingTwoLines;
    return row;
}

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kPidReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        Value(0, IDC_PID_ABS_ACTUAL_INPUT_HEADING, IDC_PID_ABS_ACTUAL_INPUT_SOURCE_LABEL, offsetof(R, absActual), 1,
              IDC_PID_ABS_ACTUAL_INPUT_KIND, IDC_PID_ABS_ACTUAL_INPUT_NUMBER, IDC_PID_ABS_ACTUAL_INPUT_VARIABLE),
        Value(1, IDC_PID_ABS_SETPOINT_INPUT_HEADING, IDC_PID_ABS_SETPOINT_INPUT_SOURCE_LABEL, offsetof(R, absSetpoint),
              0, IDC_PID_ABS_SETPOINT_INPUT_KIND, IDC_PID_ABS_SETPOINT_INPUT_NUMBER,
              IDC_PID_ABS_SETPOINT_INPUT_VARIABLE),
        Value(2, IDC_PID_DIFF_PLUS_INPUT_HEADING, IDC_PID_DIFF_PLUS_INPUT_SOURCE_LABEL, offsetof(R, diffPlus), 1,
              IDC_PID_DIFF_PLUS_INPUT_KIND, IDC_PID_DIFF_PLUS_INPUT_NUMBER, IDC_PID_DIFF_PLUS_INPUT_VARIABLE),
        Value(3, IDC_PID_DIFF_MINUS_INPUT_HEADING, IDC_PID_DIFF_MINUS_INPUT_SOURCE_LABEL, offsetof(R, diffMinus), 1,
              IDC_PID_DIFF_MINUS_INPUT_KIND, IDC_PID_DIFF_MINUS_INPUT_NUMBER, IDC_PID_DIFF_MINUS_INPUT_VARIABLE),
        Value(4, IDC_PID_EVENT_ACTIVATION_INPUT_HEADING, IDC_PID_EVENT_ACTIVATION_INPUT_SOURCE_LABEL,
              offsetof(R, eventActivation), 1, IDC_PID_EVENT_ACTIVATION_INPUT_KIND,
              IDC_PID_EVENT_ACTIVATION_INPUT_NUMBER, IDC_PID_EVENT_ACTIVATION_INPUT_VARIABLE),
        Value(5, IDC_PID_EVENT_THRESHOLD_INPUT_HEADING, IDC_PID_EVENT_THRESHOLD_INPUT_SOURCE_LABEL,
              offsetof(R, eventThreshold), 0, IDC_PID_EVENT_THRESHOLD_INPUT_KIND, IDC_PID_EVENT_THRESHOLD_INPUT_NUMBER,
              IDC_PID_EVENT_THRESHOLD_INPUT_VARIABLE),
        Value(6, IDC_PID_EVENT_CONTROLLED_INPUT_HEADING, IDC_PID_EVENT_CONTROLLED_INPUT_SOURCE_LABEL,
              offsetof(R, eventControlled), 1, IDC_PID_EVENT_CONTROLLED_INPUT_KIND,
              IDC_PID_EVENT_CONTROLLED_INPUT_NUMBER, IDC_PID_EVENT_CONTROLLED_INPUT_VARIABLE),
        Value(7, IDC_PID_EVENT_SETPOINT_INPUT_HEADING, IDC_PID_EVENT_SETPOINT_INPUT_SOURCE_LABEL,
              offsetof(R, eventSetpoint), 0, IDC_PID_EVENT_SETPOINT_INPUT_KIND, IDC_PID_EVENT_SETPOINT_INPUT_NUMBER,
              IDC_PID_EVENT_SETPOINT_INPUT_VARIABLE),
    };
    return table;
}

}  // namespace

CPID_RegelungVarIn::CPID_RegelungVarIn()
    : FunctionVarInForm(CPID_Regelung::kKind, InputRows(), &CPID_Regelung::Instance)
{
}
