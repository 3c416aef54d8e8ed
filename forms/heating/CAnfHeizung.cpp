// The heating request's parameter form: the demand setpoint and its differences, the switch-off side that counts
// only while a switch-off temperature is connected, the minimum demand temperature, the minimum burner run time and
// the eco undercover. A save also relabels the participant pins of every boiler cascade that lists the request.
#include "forms/heating/CAnfHeizung.h"

#include "forms/frame/FunctionFormFactories.h"
#include "resources/FormTexts.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/AnfHeizungParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(AnfHeizung)

namespace {

using namespace forms;
using R = AnfHeizungParam;
using Rows = FieldTable<record::kAnfHeizungFields>;

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {IDC_ANFH_DEMAND_GROUP,
         ui::kAnfhDemandGroup,
         {ComboRow(IDC_ANFH_SETPOINT_LABEL, ui::kAnfhSetpoint, IDC_ANFH_SETPOINT,
                   Rows::Unit(offsetof(R, demandSetpoint.number))),
          ComboRow(IDC_ANFH_ON_LABEL, ui::kDiffOn, IDC_ANFH_ON, Rows::Unit(offsetof(R, diffOn))),
          ComboRow(IDC_ANFH_OFF_LABEL, ui::kDiffOff, IDC_ANFH_OFF, Rows::Unit(offsetof(R, diffOff)))}},
        {IDC_ANFH_OFFTEMP_GROUP,
         ui::kAnfhOffTempGroup,
         {ComboRow(IDC_ANFH_OFF_SETPOINT_LABEL, ui::kAnfhOffSetpoint, IDC_ANFH_OFF_SETPOINT,
                   Rows::Unit(offsetof(R, offSetpoint.number))),
          ComboRow(IDC_ANFH_OFFTEMP_OFF_LABEL, ui::kDiffOff, IDC_ANFH_OFFTEMP_OFF, Rows::Unit(offsetof(R, diffOff)))}},
        {IDC_ANFH_BASE_GROUP,
         ui::kAnfhBaseGroup,
         {ComboRow(IDC_ANFH_MIN_LABEL, ui::kAnfhMin, IDC_ANFH_MIN, Rows::Unit(offsetof(R, minDemandTemp)))}},
        {IDC_ANFH_RUN_GROUP,
         ui::kAnfhRunGroup,
         {{IDC_ANFH_RUN_LABEL, ui::kAnfhRun, IDC_ANFH_RUN, ControlKind::Combo, nullptr, {}, IDC_TIME_UNIT}}},
        {IDC_ANFH_ECO_GROUP,
         ui::kAnfhEcoGroup,
         {ComboRow(IDC_ANFH_ECO_LABEL, ui::kAnfhEco, IDC_ANFH_ECO, Rows::Unit(offsetof(R, eco)))}},
    };
    return table;
}

// The switch-off side: its differences belong to the switch-off temperature once one is connected.
const EnableRule kNoOffTemp{false, RECORD_FIELD(R, offTemp.kind), 0};
const EnableRule kOffTemp{false, RECORD_FIELD(R, offTemp.kind), 0, true};
const EnableRule kFixedOffSetpoint{false, RECORD_FIELD(R, offSetpoint.kind), 0, false, &kOffTemp};

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        RangeControl(IDC_ANFH_SETPOINT, Rows::Row(offsetof(R, demandSetpoint.number)),
                     {false, RECORD_FIELD(R, demandSetpoint.kind), 0}),
        DifferenceControl(IDC_ANFH_ON, Edits(Rows::Row(offsetof(R, diffOn))), true),
        DifferenceControl(IDC_ANFH_OFF, Edits(Rows::Row(offsetof(R, diffOff))), true, kNoOffTemp),
        DifferenceControl(IDC_ANFH_OFFTEMP_OFF, Edits(Rows::Row(offsetof(R, diffOff))), true, kOffTemp),
        RangeControl(IDC_ANFH_OFF_SETPOINT, Rows::Row(offsetof(R, offSetpoint.number)), kFixedOffSetpoint),
        RangeControl(IDC_ANFH_MIN, Rows::Row(offsetof(R, minDemandTemp))),
        RangeControl(IDC_ANFH_ECO, Rows::Row(offsetof(R, eco))),
        RangeControl(IDC_ANFH_RUN, Rows::Row(offsetof(R, minBurnerRun))),
    };
    return values;
}

}  // namespace

const forms::FunctionKind CAnfHeizung::kKind{texts::kTypeAnfHeizung, ui::kTitleAnfHeizung, false};

CAnfHeizung::CAnfHeizung() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}
