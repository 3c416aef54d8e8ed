// The heating request's output-variable form: the controller outputs its demand drives.
#include "forms/heating/CAnfHeizungVarOut.h"

#include "forms/heating/CAnfHeizung.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/AnfHeizungParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(AnfHeizung)

namespace {

using namespace forms;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kAnfhOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(AnfHeizungParam, outputs))},
    };
    return table;
}

}  // namespace

CAnfHeizungVarOut::CAnfHeizungVarOut() : FunctionVarOutForm(CAnfHeizung::kKind, OutputGroups(), &CAnfHeizung::Instance)
{}
