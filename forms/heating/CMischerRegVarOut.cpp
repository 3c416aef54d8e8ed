// The mixer control's output-variable form: the mixer output pair it drives, or none.
#include "forms/heating/CMischerRegVarOut.h"

#include "forms/heating/CMischerReg.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/MischerRegParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(MischerReg)

namespace {

using namespace forms;
using R = MischerRegParam;
using Rows = FieldTable<record::kMischerRegFields>;

// One mixer pair by its first output, or none.
const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_MISCHER_OUTPUT_GROUP, ui::kMischerOutput, MixerPairOutputs(Rows::Row(offsetof(R, outputs)))},
    };
    return table;
}

}  // namespace

CMischerRegVarOut::CMischerRegVarOut() : FunctionVarOutForm(CMischerReg::kKind, OutputGroups(), &CMischerReg::Instance)
{}
