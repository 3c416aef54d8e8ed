// The charge pump's input-variable form: the release, the feed and reference temperatures and their limits.
#include "forms/heating/CLadepumpeVarIn.h"

#include "forms/heating/CLadepumpe.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/LadepumpeParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Ladepumpe)

namespace {

using namespace forms;
using R = LadepumpeParam;

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = {
        {ui::kLadeReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        AnalogInput(ui::kLadeSourceInput, IDC_LADE_SOURCE_INPUT_HEADING, IDC_LADE_SOURCE_INPUT_SOURCE_LABEL,
                    offsetof(R, sourceTemp.kind), IDC_LADE_SOURCE_INPUT_KIND, IDC_LADE_SOURCE_INPUT_NUMBER,
                    IDC_LADE_SOURCE_INPUT_VARIABLE),
        AnalogInput(ui::kLadeRefInput, IDC_REFERENCE_INPUT_HEADING, IDC_REFERENCE_INPUT_SOURCE_LABEL,
                    offsetof(R, referenceTemp.kind), IDC_REFERENCE_INPUT_KIND, IDC_REFERENCE_INPUT_NUMBER,
                    IDC_REFERENCE_INPUT_VARIABLE),
        AnalogInput(ui::kLadeSourceMinInput, IDC_LADE_SOURCE_MIN_INPUT_HEADING, IDC_LADE_SOURCE_MIN_INPUT_SOURCE_LABEL,
                    offsetof(R, sourceMin.kind), IDC_LADE_SOURCE_MIN_INPUT_KIND, IDC_LADE_SOURCE_MIN_INPUT_NUMBER,
                    IDC_LADE_SOURCE_MIN_INPUT_VARIABLE),
        AnalogInput(ui::kLadeRefMaxInput, IDC_REFERENCE_MAX_INPUT_HEADING, IDC_REFERENCE_MAX_INPUT_SOURCE_LABEL,
                    offsetof(R, referenceMax.kind), IDC_REFERENCE_MAX_INPUT_KIND, IDC_REFERENCE_MAX_INPUT_NUMBER,
                    IDC_REFERENCE_MAX_INPUT_VARIABLE),
    };
    return table;
}

}  // namespace

CLadepumpeVarIn::CLadepumpeVarIn() : FunctionVarInForm(CLadepumpe::kKind, InputRows(), &CLadepumpe::Instance)
{}
