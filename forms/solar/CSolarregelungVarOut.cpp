// The solar control's output-variable form: the outputs 1 to 16 the solar circuit switches.
#include "forms/solar/CSolarregelungVarOut.h"

#include "forms/solar/CSolarregelung.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/SolarregelungParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Solarregelung)

namespace {

using namespace forms;
using R = SolarregelungParam;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kSolarOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(R, outputs))},
    };
    return table;
}

}  // namespace

CSolarregelungVarOut::CSolarregelungVarOut()
    : FunctionVarOutForm(CSolarregelung::kKind, OutputGroups(), &CSolarregelung::Instance)
{}
