// The logic function's output-variable form: the outputs of the result and of the inverted result.
#include "forms/logic/CLogikfuncVarOut.h"

#include "forms/logic/CLogikfunc.h"
#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "store/LogikfuncParam.h"

#include <cstddef>
#include <vector>

// Ties two sets of sixteen output boxes to the record's result and inverted fields and passes them
// to the base form with the kind and Instance address of CLogikfunc.
FUNCTION_OUTPUT_FORM(Logikfunc)

namespace {

using namespace forms;
using R = LogikfuncParam;

const std::vector<OutputGroup>& OutputGroups()
{
    // Each group needs its own box ids, as both stand in the same form.
    static const std::vector<OutputGroup> table = {
        {IDC_LOGIK_RESULT_GROUP, ui::kLogikResult, SixteenOutputs(kSwitchingOutputBoxes, offsetof(R, result))},
        {IDC_LOGIK_INVERTED_GROUP, ui::kLogikResultInverted, SixteenOutputs(kSecondOutputBoxes, offsetof(R, inverted))},
    };
    return table;
}

}  // namespace

CLogikfuncVarOut::CLogikfuncVarOut() : FunctionVarOutForm(CLogikfunc::kKind, OutputGroups(), &CLogikfunc::Instance)
{}
