// The heat meter's input-variable form: the release, the two temperatures, the flow and the counter reset.
#include "forms/solar/CWMZVarIn.h"

#include "forms/solar/CWMZ.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "store/WMZParam.h"

#include <cstddef>
#include <vector>

// Supplies the input table of an input-variable form, whose rows tie fields of WMZParam to their
// controls. The constructor passes it to the base class with the kind and the Instance of CWMZ.
// The connections matter to that form too: CWMZ::LoadSpecial offers the calibration only when both
// temperature inputs have a source.
FUNCTION_INPUT_FORM(WMZ)

namespace {

using namespace forms;
using R = WMZParam;

// An unconnected flow shows nothing: its fixed value is the parameter form's. An unconnected counter reset is not
// used and shows no mode.
const std::vector<InputRow>& InputRows()
{
    // The flow row uses flowRate.number, the same field CWMZ binds to its list of fixed flows, so
    // flowRate.kind decides how the number is to be read. A change to either form's use of the
    // field affects the other. The release and the reset are the digital rows and alone name an
    // inverted field and mode controls.
    static const std::vector<InputRow> table = {
        {ui::kWmzReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        {ui::kWmzFlowTempInput, 0, IDC_FLOW_TEMP_INPUT_HEADING, IDC_FLOW_TEMP_INPUT_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, flowTemp.kind), 0, offsetof(R, flowTemp.number), 1, IDC_FLOW_TEMP_INPUT_KIND,
         IDC_FLOW_TEMP_INPUT_NUMBER, IDC_FLOW_TEMP_INPUT_VARIABLE},
        {ui::kWmzReturnTempInput, 0, IDC_RETURN_TEMP_INPUT_HEADING, IDC_RETURN_TEMP_INPUT_SOURCE_LABEL,
         InputKind::Analog, offsetof(R, returnTemp.kind), 0, offsetof(R, returnTemp.number), 1,
         IDC_RETURN_TEMP_INPUT_KIND, IDC_RETURN_TEMP_INPUT_NUMBER, IDC_RETURN_TEMP_INPUT_VARIABLE},
        {ui::kWmzFlowInput, 0, IDC_WMZ_FLOW_RATE_INPUT_HEADING, IDC_WMZ_FLOW_RATE_INPUT_SOURCE_LABEL, InputKind::Analog,
         offsetof(R, flowRate.kind), 0, offsetof(R, flowRate.number), 0, IDC_WMZ_FLOW_RATE_INPUT_KIND,
         IDC_WMZ_FLOW_RATE_INPUT_NUMBER, IDC_WMZ_FLOW_RATE_INPUT_VARIABLE},
        {ui::kWmzResetInput, 0, IDC_WMZ_RESET_INPUT_HEADING, IDC_WMZ_RESET_INPUT_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, reset.kind), offsetof(R, reset.inverted), offsetof(R, reset.number), 1, IDC_WMZ_RESET_INPUT_KIND,
         IDC_WMZ_RESET_INPUT_NUMBER, IDC_WMZ_RESET_INPUT_VARIABLE, IDC_WMZ_RESET_INPUT_MODE_LABEL,
         IDC_WMZ_RESET_INPUT_MODE, ModeRule::Optional, true},
    };
    return table;
}

}  // namespace

// No participant lists are passed, unlike in CStartfuncVarIn.
CWMZVarIn::CWMZVarIn() : FunctionVarInForm(CWMZ::kKind, InputRows(), &CWMZ::Instance)
{}
