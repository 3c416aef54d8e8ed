// The profile function's input-variable form: the release, the setpoint while the release is off, and start,
// stop, reset and clock.
#include "forms/logic/CProfilfuncVarIn.h"

#include "forms/logic/CProfilfunc.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/ProfilfuncParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Profilfunc)

namespace {

using namespace forms;
using R = ProfilfuncParam;

// Start, stop, reset and clock have no fixed state: open, they show no mode.
InputRow Control(const char* name, unsigned first, UINT heading, UINT source, UINT kind, UINT number, UINT variable,
                 UINT modeLabel, UINT modeCombo)
{
    return {name, 0,    heading, source,   InputKind::Digital, first,     first + 1,          first + 2,
            0,    kind, number,  variable, modeLabel,          modeCombo, ModeRule::Optional, true};
}

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kProfilReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        {ui::kProfilOffValueInput, 0, IDC_PROFIL_OFF_VALUE_HEADING, IDC_PROFIL_OFF_VALUE_SOURCE_LABEL,
         InputKind::Analog, offsetof(R, offValue.kind), 0, offsetof(R, offValue.number), 0, IDC_PROFIL_OFF_VALUE_KIND,
         IDC_PROFIL_OFF_VALUE_NUMBER, IDC_PROFIL_OFF_VALUE_VARIABLE},
        Control(ui::kProfilStartInput, offsetof(R, start), IDC_PROFIL_START_HEADING, IDC_PROFIL_START_SOURCE_LABEL,
                IDC_PROFIL_START_KIND, IDC_PROFIL_START_NUMBER, IDC_PROFIL_START_VARIABLE, IDC_PROFIL_START_MODE_LABEL,
                IDC_PROFIL_START_MODE),
        Control(ui::kProfilStopInput, offsetof(R, stop), IDC_PROFIL_STOP_HEADING, IDC_PROFIL_STOP_SOURCE_LABEL,
                IDC_PROFIL_STOP_KIND, IDC_PROFIL_STOP_NUMBER, IDC_PROFIL_STOP_VARIABLE, IDC_PROFIL_STOP_MODE_LABEL,
                IDC_PROFIL_STOP_MODE),
        Control(ui::kProfilResetInput, offsetof(R, reset), IDC_PROFIL_RESET_HEADING, IDC_PROFIL_RESET_SOURCE_LABEL,
                IDC_PROFIL_RESET_KIND, IDC_PROFIL_RESET_NUMBER, IDC_PROFIL_RESET_VARIABLE, IDC_PROFIL_RESET_MODE_LABEL,
                IDC_PROFIL_RESET_MODE),
        Control(ui::kProfilClockInput, offsetof(R, clock), IDC_PROFIL_CLOCK_HEADING, IDC_PROFIL_CLOCK_SOURCE_LABEL,
                IDC_PROFIL_CLOCK_KIND, IDC_PROFIL_CLOCK_NUMBER, IDC_PROFIL_CLOCK_VARIABLE, IDC_PROFIL_CLOCK_MODE_LABEL,
                IDC_PROFIL_CLOCK_MODE),
    };
    return table;
}

}  // namespace

CProfilfuncVarIn::CProfilfuncVarIn() : FunctionVarInForm(CProfilfunc::kKind, InputRows(), &CProfilfunc::Instance)
{}
