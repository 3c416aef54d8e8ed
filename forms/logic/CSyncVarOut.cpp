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

const std::vector<OutputGroup> kOutputs = {
    {IDC_OUTPUT_GROUP, ui::kSyncOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(SyncParam, outputs))},
};

}  // namespace

CSyncVarOut::CSyncVarOut() : FunctionVarOutForm(CSync::kKind, kOutputs, &CSync::Instance)
{}
