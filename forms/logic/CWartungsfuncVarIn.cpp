// The maintenance function's input-variable form: the external switch and the participating controllers.
#include "forms/logic/CWartungsfuncVarIn.h"

#include "forms/logic/CWartungsfunc.h"
#include "resources/FormTexts.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/WartungsfuncParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Wartungsfunc)

namespace {

using namespace forms;
using R = WartungsfuncParam;

// The external switch has no fixed state: open, it shows no mode.
const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kWartungSwitchInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, externalSwitch.kind), offsetof(R, externalSwitch.inverted), offsetof(R, externalSwitch.number), 1,
         IDC_RELEASE_KIND, IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE,
         ModeRule::Optional, true},
    };
    return table;
}

// One to five heating-circuit controllers.
const ParticipantLists kParticipants{
    IDC_WARTUNG_COUNT_LABEL,
    ui::kWartungCountLabel,
    IDC_WARTUNG_COUNT,
    1,
    IDC_WARTUNG_PARTICIPANTS_LABEL,
    ui::kParticipatingFunctions,
    {IDC_WARTUNG_PARTICIPANT1, IDC_WARTUNG_PARTICIPANT2, IDC_WARTUNG_PARTICIPANT3, IDC_WARTUNG_PARTICIPANT4,
     IDC_WARTUNG_PARTICIPANT5},
};

}  // namespace

CWartungsfuncVarIn::CWartungsfuncVarIn()
    : FunctionVarInForm(CWartungsfunc::kKind, InputRows(), &CWartungsfunc::Instance, &kParticipants)
{}
