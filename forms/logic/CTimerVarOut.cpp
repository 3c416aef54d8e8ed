// The timer function's output-variable form: the outputs of the timer and of the inverted timer.
#include "forms/logic/CTimerVarOut.h"

#include "forms/logic/CTimer.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/TimerParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Timer)

namespace {

using namespace forms;
using R = TimerParam;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kTimerOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(R, output))},
        {IDC_SECOND_OUTPUT_GROUP, ui::kTimerOutputInverted, SixteenOutputs(kSecondOutputBoxes, offsetof(R, inverted))},
    };
    return table;
}

}  // namespace

CTimerVarOut::CTimerVarOut() : FunctionVarOutForm(CTimer::kKind, OutputGroups(), &CTimer::Instance)
{}
