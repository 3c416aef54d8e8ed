// The heating-circuit controller's output-variable form: the outputs its circuit pump drives and its mixer pair.
#include "forms/heating/CHzkrRegVarOut.h"

#include "forms/heating/CHzkrReg.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/HzkrRegParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(HzkrReg)

namespace {

using namespace forms;
using R = HzkrRegParam;
using Rows = FieldTable<record::kHzkrRegFields>;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kHzkrPumpOutput, SixteenOutputs(kSwitchingOutputBoxes, offsetof(R, pumpOutputs))},
        {IDC_MISCHER_OUTPUT_GROUP, ui::kMischerOutput, MixerPairOutputs(Rows::Row(offsetof(R, mixerOutputs)))},
    };
    return table;
}

}  // namespace

CHzkrRegVarOut::CHzkrRegVarOut() : FunctionVarOutForm(CHzkrReg::kKind, OutputGroups(), &CHzkrReg::Instance)
{}
