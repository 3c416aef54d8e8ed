// The circulation's input-variable form: the release, the return and hot-water temperatures, the setpoint and the
// storage temperature; the hot-water and storage temperatures count as not used while unconnected.
#include "forms/heating/CZirkulationVarIn.h"

#include "forms/heating/CZirkulation.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/ZirkulationParam.h"

#include <cstddef>
#include <vector>

// Describes the inputs of the circulation as a table of rows and leaves their display and editing
// to the form frame. Each row ties a set of dialog controls to byte offsets in ZirkulationParam,
// so the record's layout and the dialog's ids meet only here. The constructor passes the table on
// together with the kind and the Instance function of the parameter form CZirkulation.
FUNCTION_INPUT_FORM(Zirkulation)

namespace {

using namespace forms;
using R = ZirkulationParam;

InputRow Optional(InputRow row)
{
    // The row is a parameter by value, so the mark goes on a copy that is then returned to stand
    // in the table.
    row.notUsed = 1;
    return row;
}

const std::vector<InputRow>& InputRows()
{
    // The release is digital and needs offsets for its inversion and a mode list; the AnalogInput
    // rows are given only the offset of their source kind.
    static const std::vector<InputRow> table = {
        {ui::kZirkReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        AnalogInput(ui::kZirkReturnInput, IDC_RETURN_TEMP_INPUT_HEADING, IDC_RETURN_TEMP_INPUT_SOURCE_LABEL,
                    offsetof(R, returnTemp.kind), IDC_RETURN_TEMP_INPUT_KIND, IDC_RETURN_TEMP_INPUT_NUMBER,
                    IDC_RETURN_TEMP_INPUT_VARIABLE),
        Optional(AnalogInput(ui::kAnfwHotWaterInput, IDC_ZIRK_HOT_WATER_INPUT_HEADING,
                             IDC_ZIRK_HOT_WATER_INPUT_SOURCE_LABEL, offsetof(R, hotWaterTemp.kind),
                             IDC_ZIRK_HOT_WATER_INPUT_KIND, IDC_ZIRK_HOT_WATER_INPUT_NUMBER,
                             IDC_ZIRK_HOT_WATER_INPUT_VARIABLE)),
        AnalogInput(ui::kZirkSetpointInput, IDC_ZIRK_SETPOINT_INPUT_HEADING, IDC_ZIRK_SETPOINT_INPUT_SOURCE_LABEL,
                    offsetof(R, setpoint.kind), IDC_ZIRK_SETPOINT_INPUT_KIND, IDC_ZIRK_SETPOINT_INPUT_NUMBER,
                    IDC_ZIRK_SETPOINT_INPUT_VARIABLE),
        Optional(AnalogInput(ui::kZirkStoreInput, IDC_ZIRK_STORE_INPUT_HEADING, IDC_ZIRK_STORE_INPUT_SOURCE_LABEL,
                             offsetof(R, storeTemp.kind), IDC_ZIRK_STORE_INPUT_KIND, IDC_ZIRK_STORE_INPUT_NUMBER,
                             IDC_ZIRK_STORE_INPUT_VARIABLE)),
    };
    return table;
}

}  // namespace

CZirkulationVarIn::CZirkulationVarIn() : FunctionVarInForm(CZirkulation::kKind, InputRows(), &CZirkulation::Instance)
{}
