// The analog function's output-variable form: the outputs 1, 2, 6, 7, 15 and 16 the result drives.
#include "forms/logic/CAnalogfuncVarOut.h"

#include "forms/logic/CAnalogfunc.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/AnalogfuncParam.h"

#include <cstddef>
#include <vector>

// Describes the output boxes as a single table group over the record's outputs field and passes
// it, with the parameter form's kind and the address of its Instance, to the base form.
FUNCTION_OUTPUT_FORM(Analogfunc)

namespace {

using namespace forms;

const std::vector<OutputGroup>& OutputGroups()
{
    // Built on the first call; the static storage keeps the returned reference valid afterwards.
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kAnalogResult,
         SpeedOutputs(
             {IDC_OUTPUT_BOX1, IDC_OUTPUT_BOX2, IDC_OUTPUT_BOX6, IDC_OUTPUT_BOX7, IDC_OUTPUT_BOX15, IDC_OUTPUT_BOX16},
             offsetof(AnalogfuncParam, outputs)),
         ui::kWartungSpeedOutput},
    };
    return table;
}

}  // namespace

CAnalogfuncVarOut::CAnalogfuncVarOut() : FunctionVarOutForm(CAnalogfunc::kKind, OutputGroups(), &CAnalogfunc::Instance)
{}
