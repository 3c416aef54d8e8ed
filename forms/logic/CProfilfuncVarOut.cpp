// The profile function's output-variable form: the outputs of the status "PROFILO ATTIVO".
#include "forms/logic/CProfilfuncVarOut.h"

#include "forms/logic/CProfilfunc.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/ProfilfuncParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Profilfunc)

namespace {

using namespace forms;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kProfilOutput,
         SixteenOutputs(kSwitchingOutputBoxes, offsetof(ProfilfuncParam, outputs))},
    };
    return table;
}

}  // namespace

CProfilfuncVarOut::CProfilfuncVarOut() : FunctionVarOutForm(CProfilfunc::kKind, OutputGroups(), &CProfilfunc::Instance)
{}
