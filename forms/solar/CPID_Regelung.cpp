// The PID control's parameter form: its tables for the function form frame, and the factories of its forms.
#include "forms/solar/CPID_Regelung.h"

#include "forms/frame/FunctionFormFactories.h"

#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "resources/ValueLists.h"
#include "store/PID_RegelungParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(PID_Regelung)

namespace {

using namespace forms;
using R = PID_RegelungParam;
using Rows = FieldTable<record::kPidRegelungFields>;

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {IDC_PID_ABS_GROUP,
         ui::kPidAbsoluteGroup,
         {{IDC_PID_ABS_MODE_LABEL, ui::kPidMode, IDC_PID_ABS_MODE, ControlKind::Combo},
          {IDC_PID_ABS_SETPOINT_LABEL, ui::kPidAbsoluteSetpoint, IDC_PID_ABS_SETPOINT, ControlKind::Combo,
           Rows::Unit(offsetof(R, absSetpoint.number))}}},
        {IDC_PID_DIFF_GROUP,
         ui::kPidDifferenceGroup,
         {{IDC_PID_DIFF_MODE_LABEL, ui::kPidMode, IDC_PID_DIFF_MODE, ControlKind::Combo},
          {IDC_PID_DIFF_SETPOINT_LABEL, ui::kPidDifferenceSetpoint, IDC_PID_DIFF_SETPOINT, ControlKind::Combo,
           Rows::Unit(offsetof(R, diffSetpoint))}}},
        {IDC_PID_EVENT_GROUP,
         ui::kPidEventGroup,
         {{IDC_PID_EVENT_MODE_LABEL, ui::kPidMode, IDC_PID_EVENT_MODE, ControlKind::Combo},
          {IDC_PID_EVENT_CONDITION_LABEL,
           ui::kPidCondition,
           IDC_PID_EVENT_ABOVE,
           ControlKind::Radios,
           nullptr,
           {{IDC_PID_EVENT_ABOVE, ui::kPidAbove}, {IDC_PID_EVENT_BELOW, ui::kPidBelow}}},
          {IDC_PID_EVENT_THRESHOLD_LABEL, ui::kPidThreshold, IDC_PID_EVENT_THRESHOLD, ControlKind::Combo,
           Rows::Unit(offsetof(R, eventThreshold.number))},
          {IDC_PID_EVENT_SETPOINT_LABEL, ui::kPidEventSetpoint, IDC_PID_EVENT_SETPOINT, ControlKind::Combo,
           Rows::Unit(offsetof(R, eventSetpoint.number))}}},
        {IDC_PID_MAGNITUDE_GROUP,
         ui::kPidMagnitudeGroup,
         {{IDC_PID_MAGNITUDE_MAX_LABEL, ui::kPidMaximum, IDC_PID_MAGNITUDE_MAX, ControlKind::Combo},
          {IDC_PID_MAGNITUDE_MIN_LABEL, ui::kPidMinimum, IDC_PID_MAGNITUDE_MIN, ControlKind::Combo}}},
        {IDC_PID_PARAM_GROUP,
         ui::kPidParameterGroup,
         {{IDC_PID_P_LABEL, ui::kPidP, IDC_PID_P, ControlKind::Combo},
          {IDC_PID_I_LABEL, ui::kPidI, IDC_PID_I, ControlKind::Combo},
          {IDC_PID_D_LABEL, ui::kPidD, IDC_PID_D, ControlKind::Combo}}},
    };
    return table;
}

// A fixed setpoint or threshold counts only while no source gives it.
ValueControl FixedValue(UINT id, const record::FieldInfo* number, const record::FieldRef& kind)
{
    return RangeControl(id, number, {false, kind, 0});
}

// The three modes share one word, two bits each; a pick keeps the other bits.
// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        ListControl(IDC_PID_ABS_MODE, Rows::List(offsetof(R, modes), kPidAbsolutShift)),
        ListControl(IDC_PID_DIFF_MODE, Rows::List(offsetof(R, modes), kPidDifferenzShift)),
        ListControl(IDC_PID_EVENT_MODE, Rows::List(offsetof(R, modes), kPidEreignisShift)),
        FixedValue(IDC_PID_ABS_SETPOINT, Rows::Row(offsetof(R, absSetpoint.number)), RECORD_FIELD(R, absSetpoint.kind)),
        RangeControl(IDC_PID_DIFF_SETPOINT, Rows::Row(offsetof(R, diffSetpoint))),
        // Any stored condition but 0 shows as "below".
        {IDC_PID_EVENT_ABOVE, Edits(Rows::Row(offsetof(R, eventBelow))), 0, {}, {}, false, 1},
        FixedValue(IDC_PID_EVENT_THRESHOLD, Rows::Row(offsetof(R, eventThreshold.number)),
                   RECORD_FIELD(R, eventThreshold.kind)),
        FixedValue(IDC_PID_EVENT_SETPOINT, Rows::Row(offsetof(R, eventSetpoint.number)),
                   RECORD_FIELD(R, eventSetpoint.kind)),
        RangeControl(IDC_PID_MAGNITUDE_MAX, Rows::Row(offsetof(R, outputMax))),
        RangeControl(IDC_PID_MAGNITUDE_MIN, Rows::Row(offsetof(R, outputMin))),
        RangeControl(IDC_PID_P, Rows::Row(offsetof(R, p))),
        RangeControl(IDC_PID_I, Rows::Row(offsetof(R, i))),
        RangeControl(IDC_PID_D, Rows::Row(offsetof(R, d))),
    };
    return values;
}

}  // namespace

const forms::FunctionKind CPID_Regelung::kKind {texts::kTypePID_Regelung, ui::kTitlePID_Regelung, false};

CPID_Regelung::CPID_Regelung() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}
