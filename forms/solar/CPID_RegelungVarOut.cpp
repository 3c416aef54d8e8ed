// The PID control's output-variable form: the manipulated variable on the six speed-controlled outputs.
#include "forms/solar/CPID_RegelungVarOut.h"

#include "forms/solar/CPID_Regelung.h"
#include "resources/FormTexts.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/PID_RegelungParam.h"

#include <cstddef>
#include <vector>

FUNCTION_OUTPUT_FORM(PID_Regelung)

namespace {

using namespace forms;
using R = PID_RegelungParam;

const std::vector<OutputGroup>& OutputGroups()
{
    static const std::vector<OutputGroup> table = {
        {IDC_MAGNITUDE_OUTPUT_GROUP, ui::kMagnitudeOutput,
         SpeedOutputs(
             {IDC_OUTPUT_BOX1, IDC_OUTPUT_BOX2, IDC_OUTPUT_BOX6, IDC_OUTPUT_BOX7, IDC_OUTPUT_BOX15, IDC_OUTPUT_BOX16},
             offsetof(R, outputs)),
         ui::kOutputKindSpeed},
    };
    return table;
}

}  // namespace

CPID_RegelungVarOut::CPID_RegelungVarOut()
    : FunctionVarOutForm(CPID_Regelung::kKind, OutputGroups(), &CPID_Regelung::Instance)
{}
