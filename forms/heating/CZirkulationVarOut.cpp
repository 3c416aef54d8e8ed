// The circulation's output-variable form: the controller outputs its pump drives.
#include "forms/heating/CZirkulationVarOut.h"

#include "forms/heating/CZirkulation.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/ZirkulationParam.h"

#include <cstddef>
#include <vector>

// Ties the circulation's switching outputs to the check boxes of one output group and hands this
// table to the form frame, together with the parameter form's kind and Instance function.
FUNCTION_OUTPUT_FORM(Zirkulation)

namespace {

using namespace forms;

const std::vector<OutputGroup>& OutputGroups()
{
    // Static, because the function returns a reference to it.
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kZirkOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(ZirkulationParam, outputs))},
    };
    return table;
}

}  // namespace

CZirkulationVarOut::CZirkulationVarOut()
    : FunctionVarOutForm(CZirkulation::kKind, OutputGroups(), &CZirkulation::Instance)
{}
