// The start function's output-variable form: the outputs 1 to 16 of the flushing.
#include "forms/solar/CStartfuncVarOut.h"

#include "forms/solar/CStartfunc.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/StartfuncParam.h"

#include <cstddef>
#include <vector>

// Supplies the one table of an output-variable form: a single group of sixteen outputs tied to
// flushOutputs in StartfuncParam. The constructor passes it on with the kind and the Instance of
// CStartfunc.
FUNCTION_OUTPUT_FORM(Startfunc)

namespace {

using namespace forms;
using R = StartfuncParam;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kFlushOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(R, flushOutputs))},
    };
    return table;
}

}  // namespace

CStartfuncVarOut::CStartfuncVarOut() : FunctionVarOutForm(CStartfunc::kKind, OutputGroups(), &CStartfunc::Instance)
{}
