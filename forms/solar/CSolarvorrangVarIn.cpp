// The solar priority's input-variable form: the release and the solar radiation, and the solar controls it ranks.
#include "forms/solar/CSolarvorrangVarIn.h"

#include "forms/solar/CSolarvorrang.h"
#include "resources/FormTexts.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/SolarvorrangParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Solarvorrang)

namespace {

using namespace forms;
using R = SolarvorrangParam;

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kPriorityReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        {ui::kRadiationInput, 0, IDC_RADIATION_INPUT_HEADING, IDC_RADIATION_INPUT_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, radiation.kind), 0, offsetof(R, radiation.number), 1, IDC_RADIATION_INPUT_KIND,
         IDC_RADIATION_INPUT_NUMBER, IDC_RADIATION_INPUT_VARIABLE},
    };
    return table;
}

// Two to ten solar controls.
const ParticipantLists kParticipants{
    IDC_PARTICIPANT_COUNT_LABEL,
    ui::kStartCount,
    IDC_PARTICIPANT_COUNT,
    2,
    IDC_PARTICIPANTS_LABEL,
    ui::kParticipatingFunctions,
    ParticipantListIds(10),
};

}  // namespace

CSolarvorrangVarIn::CSolarvorrangVarIn()
    : FunctionVarInForm(CSolarvorrang::kKind, InputRows(), &CSolarvorrang::Instance, &kParticipants)
{
}
