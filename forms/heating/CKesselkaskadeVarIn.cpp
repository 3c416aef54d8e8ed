// The boiler cascade's input-variable form: the three releases (the third in use only with three boilers), the
// flow temperature, and the requests that take part, chosen from the heating and hot-water requests of the set.
#include "forms/heating/CKesselkaskadeVarIn.h"

#include "forms/heating/CKesselkaskade.h"
#include "resources/FormTexts.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "store/KesselkaskadeParam.h"

#include <cstddef>
#include <vector>

FUNCTION_INPUT_FORM(Kesselkaskade)

namespace {

using namespace forms;
using R = KesselkaskadeParam;
using Rows = FieldTable<record::kKesselkaskadeFields>;

InputRow Stage(const char* name, UINT heading, UINT source, unsigned kindField, UINT kind, UINT number, UINT variable,
               UINT modeLabel, UINT mode)
{
    InputRow row{name, 0,    heading, source,   InputKind::Digital, kindField, kindField + 1,       kindField + 2,
                 0,    kind, number,  variable, modeLabel,          mode,      ModeRule::FixedState};
    row.headingFormat = ui::kInputHeadingTwoLines;
    return row;
}

std::vector<InputRow> Inputs()
{
    std::vector<InputRow> rows = {
        {ui::kKaskReleaseInput, 0, IDC_RELEASE_HEADING, IDC_RELEASE_SOURCE_LABEL, InputKind::Digital,
         offsetof(R, release.kind), offsetof(R, release.inverted), offsetof(R, release.number), 0, IDC_RELEASE_KIND,
         IDC_RELEASE_NUMBER, IDC_RELEASE_VARIABLE, IDC_RELEASE_MODE_LABEL, IDC_RELEASE_MODE, ModeRule::FixedState},
        Stage(ui::kKaskRelease2Input, IDC_KASK_RELEASE2_HEADING, IDC_KASK_RELEASE2_SOURCE_LABEL,
              offsetof(R, release2.kind), IDC_KASK_RELEASE2_KIND, IDC_KASK_RELEASE2_NUMBER, IDC_KASK_RELEASE2_VARIABLE,
              IDC_KASK_RELEASE2_MODE_LABEL, IDC_KASK_RELEASE2_MODE),
        Stage(ui::kKaskRelease3Input, IDC_KASK_RELEASE3_HEADING, IDC_KASK_RELEASE3_SOURCE_LABEL,
              offsetof(R, release3.kind), IDC_KASK_RELEASE3_KIND, IDC_KASK_RELEASE3_NUMBER, IDC_KASK_RELEASE3_VARIABLE,
              IDC_KASK_RELEASE3_MODE_LABEL, IDC_KASK_RELEASE3_MODE),
        AnalogInput(ui::kKaskFlowInput, IDC_FLOW_TEMP_INPUT_HEADING, IDC_FLOW_TEMP_INPUT_SOURCE_LABEL,
                    offsetof(R, flowTemp.kind), IDC_FLOW_TEMP_INPUT_KIND, IDC_FLOW_TEMP_INPUT_NUMBER,
                    IDC_FLOW_TEMP_INPUT_VARIABLE),
    };
    // The third stage only with three boilers, looked at on every activation.
    rows[2].inUse = {false, Edits(Rows::Row(offsetof(R, boilerCount))), 3};
    rows[3].notUsed = 1;
    rows[3].headingFormat = ui::kInputHeadingTwoLines;
    return rows;
}

const std::vector<InputRow>& InputRows()
{
    static const std::vector<InputRow> table = Inputs();
    return table;
}

// One to six requests, the count list's numbers without blanks.
const ParticipantLists kParticipants{IDC_PARTICIPANT_COUNT_LABEL,
                                     ui::kKaskCountLabel,
                                     IDC_PARTICIPANT_COUNT,
                                     1,
                                     IDC_PARTICIPANTS_LABEL,
                                     ui::kParticipatingFunctions,
                                     ParticipantListIds(6),
                                     0};

}  // namespace

CKesselkaskadeVarIn::CKesselkaskadeVarIn()
    : FunctionVarInForm(CKesselkaskade::kKind, InputRows(), &CKesselkaskade::Instance, &kParticipants)
{}
