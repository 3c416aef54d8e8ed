// The start function's input-variable form: the release, the solar radiation and the reference temperature, and the
// solar controls it serves.
#include "forms/solar/CStartfuncVarIn.h"

#include "forms/solar/CStartfunc.h"
#include "resources/FormTexts.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/StartfuncParam.h"

#include <cstddef>
#include <vector>

// Supplies the data for an input-variable form and adds no behaviour of its own. The input table
// ties offsets in StartfuncParam to the controls that show them, and a second table describes the
// participant lists. The constructor passes both to the base class, with the kind and the Instance
// of CStartfunc.
FUNCTION_INPUT_FORM(Startfunc)

namespace {

using namespace forms;
using R = StartfuncParam;

const std::vector<InputRow>& InputRows()
{
    // The two analog rows hold 0 where the digital release has the offset of its inverted field,
    // and they end before the mode controls.
    static const std::vector<InputRow> table = {
        {ui::kStartReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        {ui::kRadiationInput, 0, IDC_RADIATION_INPUT_HEADING, IDC_RADIATION_INPUT_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, radiation.kind), 0, offsetof(R, radiation.number), 1, IDC_RADIATION_INPUT_KIND,
         IDC_RADIATION_INPUT_NUMBER, IDC_RADIATION_INPUT_VARIABLE},
        {ui::kStartRelativeInput, 0, IDC_START_RELATIVE_INPUT_HEADING, IDC_START_RELATIVE_INPUT_SOURCE_LABEL,
         InputKind::Analog, offsetof(R, relativeTemp.kind), 0, offsetof(R, relativeTemp.number), 1,
         IDC_START_RELATIVE_INPUT_KIND, IDC_START_RELATIVE_INPUT_NUMBER, IDC_START_RELATIVE_INPUT_VARIABLE},
    };
    return table;
}

// One to ten solar controls.
const ParticipantLists kParticipants{
    IDC_PARTICIPANT_COUNT_LABEL,
    ui::kStartCount,
    IDC_PARTICIPANT_COUNT,
    1,
    IDC_PARTICIPANTS_LABEL,
    ui::kParticipatingFunctions,
    ParticipantListIds(10),
};

}  // namespace

// The base class gets the address of kParticipants, which has static storage and so outlives the
// form.
CStartfuncVarIn::CStartfuncVarIn()
    : FunctionVarInForm(CStartfunc::kKind, InputRows(), &CStartfunc::Instance, &kParticipants)
{
}
