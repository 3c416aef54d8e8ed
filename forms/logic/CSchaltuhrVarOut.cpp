// The time switch's output-variable form: the outputs of the status of the time condition.
#include "forms/logic/CSchaltuhrVarOut.h"

#include "forms/logic/CSchaltuhr.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/SchaltuhrParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Schaltuhr)

namespace {

using namespace forms;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kSyncOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(SchaltuhrParam, outputs))},
    };
    return table;
}

}  // namespace

CSchaltuhrVarOut::CSchaltuhrVarOut() : FunctionVarOutForm(CSchaltuhr::kKind, OutputGroups(), &CSchaltuhr::Instance)
{}
