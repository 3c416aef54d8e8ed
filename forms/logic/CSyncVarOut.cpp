// The synchronisation's output-variable form: the outputs of the status "COND.TPO.RISPET.".
#include "forms/logic/CSyncVarOut.h"

#include "forms/logic/CSync.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/SyncParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Sync)

namespace {

using namespace forms;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kSyncOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(SyncParam, outputs))},
    };
    return table;
}

}  // namespace

CSyncVarOut::CSyncVarOut() : FunctionVarOutForm(CSync::kKind, OutputGroups(), &CSync::Instance)
{}
