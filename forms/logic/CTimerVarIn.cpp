// The timer function's input-variable form: the release, the trigger and the duty ratio.
#include "forms/logic/CTimerVarIn.h"

#include "forms/logic/CTimer.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/TimerParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Timer)

namespace {

using namespace forms;
using R = TimerParam;

// The trigger counts in every mode but the astable one.
const record::FieldRef kModeField = record::RowAt(record::kTimerFields, offsetof(R, modeWord))->field;

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kTimerReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        {ui::kTimerTriggerInput,
         0,
         IDC_TIMER_TRIGGER_HEADING,
         IDC_TIMER_TRIGGER_SOURCE_LABEL,
         InputKind::Digital,
         offsetof(R, trigger.kind),
         offsetof(R, trigger.inverted),
         offsetof(R, trigger.number),
         0,
         IDC_TIMER_TRIGGER_KIND,
         IDC_TIMER_TRIGGER_NUMBER,
         IDC_TIMER_TRIGGER_VARIABLE,
         IDC_TIMER_TRIGGER_MODE_LABEL,
         IDC_TIMER_TRIGGER_MODE,
         ModeRule::FixedState,
         false,
         -1,
         nullptr,
         {false, kModeField, kTimerAstabil, true}},
        {ui::kTimerDutyInput, 0, IDC_TIMER_DUTY_HEADING, IDC_TIMER_DUTY_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, duty.kind), 0, offsetof(R, duty.number), 0, IDC_TIMER_DUTY_KIND, IDC_TIMER_DUTY_NUMBER,
         IDC_TIMER_DUTY_VARIABLE},
    };
    return table;
}

}  // namespace

CTimerVarIn::CTimerVarIn() : FunctionVarInForm(CTimer::kKind, InputRows(), &CTimer::Instance)
{}
