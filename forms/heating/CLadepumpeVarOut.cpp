// The charge pump's output-variable form: the controller outputs its pump drives.
#include "forms/heating/CLadepumpeVarOut.h"

#include "forms/heating/CLadepumpe.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/LadepumpeParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Ladepumpe)

namespace {

using namespace forms;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kLadeOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(LadepumpeParam, outputs))},
    };
    return table;
}

}  // namespace

CLadepumpeVarOut::CLadepumpeVarOut() : FunctionVarOutForm(CLadepumpe::kKind, OutputGroups(), &CLadepumpe::Instance)
{}
