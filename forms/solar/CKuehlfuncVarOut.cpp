// The cooling function's output-variable form: the cooling status on outputs 1 to 16 and the control variable on
// the six speed-controlled outputs.
#include "forms/solar/CKuehlfuncVarOut.h"

#include "forms/solar/CKuehlfunc.h"
#include "resources/FormTexts.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/KuehlfuncParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(Kuehlfunc)

namespace {

using namespace forms;
using R = KuehlfuncParam;

constexpr UINT kCoolingBoxes[16] = {IDC_KUEHL_OUT1,  IDC_KUEHL_OUT2,  IDC_KUEHL_OUT3,  IDC_KUEHL_OUT4,
                                    IDC_KUEHL_OUT5,  IDC_KUEHL_OUT6,  IDC_KUEHL_OUT7,  IDC_KUEHL_OUT8,
                                    IDC_KUEHL_OUT9,  IDC_KUEHL_OUT10, IDC_KUEHL_OUT11, IDC_KUEHL_OUT12,
                                    IDC_KUEHL_OUT13, IDC_KUEHL_OUT14, IDC_KUEHL_OUT15, IDC_KUEHL_OUT16};

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_OUTPUT_GROUP, ui::kKuehlOutput, SixteenOutputs(kCoolingBoxes, offsetof(R, coolingOutputs))},
        {IDC_MAGNITUDE_OUTPUT_GROUP, ui::kMagnitudeOutput,
         SpeedOutputs({IDC_KUEHL_MAGNITUDE_OUT1, IDC_KUEHL_MAGNITUDE_OUT2, IDC_KUEHL_MAGNITUDE_OUT6,
                       IDC_KUEHL_MAGNITUDE_OUT7, IDC_KUEHL_MAGNITUDE_OUT15, IDC_KUEHL_MAGNITUDE_OUT16},
                      offsetof(R, controlledOutputs)),
         ui::kOutputKindSpeed},
    };
    return table;
}

}  // namespace

CKuehlfuncVarOut::CKuehlfuncVarOut() : FunctionVarOutForm(CKuehlfunc::kKind, OutputGroups(), &CKuehlfunc::Instance)
{}
