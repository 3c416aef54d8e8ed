// The PID control's output-variable form: the manipulated variable on the six speed-controlled outputs.
#include "forms/solar/CPID_RegelungVarOut.h"

#include "forms/solar/CPID_Regelung.h"
#include "resources/ResourceIds.h"
#include "resources/UiTexts.h"
#include "store/PID_RegelungParam.h"

#include <cstddef>
#include <vector>

IMPLEMENT_DYNCREATE(CPID_RegelungVarOut, FunctionVarOutForm)

namespace {

using namespace forms;
using R = PID_RegelungParam;

const std::vector<OutputGroup> kOutputs = {
    {IDC_MAGNITUDE_OUTPUT_GROUP, ui::kMagnitudeOutput,
     SpeedOutputs({IDC_PID_OUT1, IDC_PID_OUT2, IDC_PID_OUT6, IDC_PID_OUT7, IDC_PID_OUT15, IDC_PID_OUT16},
                  offsetof(R, outputs)),
     ui::kOutputKindSpeed},
};

}  // namespace

CPID_RegelungVarOut::CPID_RegelungVarOut()
    : FunctionVarOutForm(CPID_Regelung::kKind, kOutputs, &CPID_Regelung::Instance)
{}
