// The hot-water request's parameter form: the fixed setpoint while no source gives it, the minimum temperature, the
// switch-on and switch-off differences, the burner power and the time programs. A save also relabels the
// participant pins of every boiler cascade that lists the request.
#include "forms/heating/CAnfWarmwasser.h"

#include "forms/frame/FunctionFormFactories.h"
#include "forms/heating/HeatingTimePrograms.h"
#include "resources/FormTexts.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/AnfWarmwasserParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(AnfWarmwasser)

namespace {

using namespace forms;
using R = AnfWarmwasserParam;
using Rows = FieldTable<record::kAnfWarmwasserFields>;

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {IDC_ANFW_GROUP,
         ui::kAnfwGroup,
         {ComboRow(IDC_ANFW_SETPOINT_LABEL, ui::kAnfwSetpoint, IDC_ANFW_SETPOINT,
                   Rows::Unit(offsetof(R, setpoint.number))),
          ButtonRow(IDC_ZEITPROGRAMM, ui::kTimeProgramButton),
          ComboRow(IDC_ANFW_MIN_LABEL, ui::kAnfwMin, IDC_ANFW_MIN, Rows::Unit(offsetof(R, minTemp))),
          ComboRow(IDC_ANFW_ON_LABEL, ui::kDiffOn, IDC_ANFW_ON, Rows::Unit(offsetof(R, diffOn))),
          ComboRow(IDC_ANFW_OFF_LABEL, ui::kDiffOff, IDC_ANFW_OFF, Rows::Unit(offsetof(R, diffOff))),
          ComboRow(IDC_ANFW_POWER_LABEL, ui::kAnfwPower, IDC_ANFW_POWER, Rows::Unit(offsetof(R, burnerPower)))}},
    };
    return table;
}

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        RangeControl(IDC_ANFW_SETPOINT, Rows::Row(offsetof(R, setpoint.number)),
                     {false, RECORD_FIELD(R, setpoint.kind), 0}),
        RangeControl(IDC_ANFW_MIN, Rows::Row(offsetof(R, minTemp))),
        DifferenceControl(IDC_ANFW_ON, Edits(Rows::Row(offsetof(R, diffOn))), true),
        DifferenceControl(IDC_ANFW_OFF, Edits(Rows::Row(offsetof(R, diffOff))), true),
        RangeControl(IDC_ANFW_POWER, &record::kAnfWarmwasserPowerOffered),
    };
    return values;
}

const TimeProgramButton kTimePrograms = HeatingTimePrograms<R>();

}  // namespace

const forms::FunctionKind CAnfWarmwasser::kKind{texts::kTypeAnfWarmwasser, ui::kTitleAnfWarmwasser, false};

CAnfWarmwasser::CAnfWarmwasser() : FunctionParamForm({kKind, LayoutGroups(), Values(), &kTimePrograms})
{}
