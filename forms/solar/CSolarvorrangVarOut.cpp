// The solar priority's output-variable form: the outputs 1 to 16 of the flushing.
#include "forms/solar/CSolarvorrangVarOut.h"

#include "forms/solar/CSolarvorrang.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/SolarvorrangParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Solarvorrang)

namespace {

using namespace forms;
using R = SolarvorrangParam;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kFlushOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(R, flushOutputs))},
    };
    return table;
}

}  // namespace

CSolarvorrangVarOut::CSolarvorrangVarOut()
    : FunctionVarOutForm(CSolarvorrang::kKind, OutputGroups(), &CSolarvorrang::Instance)
{}
