// The solar control's parameter form: its tables for the function form frame, and the factories of its forms.
#include "forms/solar/CSolarregelung.h"

#include "forms/frame/FunctionFormFactories.h"

#include "resources/FormTexts.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "resources/ValueLists.h"
#include "store/SolarregelungParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(Solarregelung)

namespace {

using namespace forms;
using R = SolarregelungParam;
using Rows = FieldTable<record::kSolarregelungFields>;

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {IDC_SOLAR_COLLECTOR_GROUP,
         ui::kSolarCollectorGroup,
         {{IDC_SOLAR_COLLECTOR_MAX_LABEL, ui::kSolarCollectorMax, IDC_SOLAR_COLLECTOR_MAX, ControlKind::Combo,
           Rows::Unit(offsetof(R, collectorMax))},
          {IDC_SOLAR_COLLECTOR_HYST_LABEL, ui::kHysteresis, IDC_SOLAR_COLLECTOR_HYST, ControlKind::Combo,
           Rows::Unit(offsetof(R, collectorHyst))}}},
        {IDC_SOLAR_REFERENCE_GROUP,
         ui::kKuehlReferenceGroup,
         {{IDC_SOLAR_REFERENCE_MAX_LABEL, ui::kKuehlReferenceMax, IDC_SOLAR_REFERENCE_MAX, ControlKind::Combo,
           Rows::Unit(offsetof(R, referenceMax))},
          {IDC_SOLAR_REFERENCE_HYST_LABEL, ui::kHysteresis, IDC_SOLAR_REFERENCE_HYST, ControlKind::Combo,
           Rows::Unit(offsetof(R, referenceHyst))}}},
        {IDC_SOLAR_DIFF_GROUP,
         ui::kSolarDiffGroup,
         {{IDC_SOLAR_ON_LABEL, ui::kDiffOn, IDC_SOLAR_ON, ControlKind::Combo, Rows::Unit(offsetof(R, diffOn))},
          {IDC_SOLAR_OFF_LABEL, ui::kDiffOff, IDC_SOLAR_OFF, ControlKind::Combo, Rows::Unit(offsetof(R, diffOff))}}},
        {IDC_SOLAR_LIMIT_GROUP,
         ui::kSolarLimitGroup,
         {{IDC_SOLAR_LIMIT_MAX_LABEL, ui::kSolarLimitMax, IDC_SOLAR_LIMIT_MAX, ControlKind::Combo,
           Rows::Unit(offsetof(R, limitMax))},
          {IDC_SOLAR_LIMIT_HYST_LABEL, ui::kHysteresis, IDC_SOLAR_LIMIT_HYST, ControlKind::Combo,
           Rows::Unit(offsetof(R, limitHyst))}}},
    };
    return table;
}

// The limit counts only while a limit temperature is connected.
constexpr EnableRule kWithLimit {false, RECORD_FIELD(R, limitTemp.kind), 0, true};

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        RangeControl(IDC_SOLAR_COLLECTOR_MAX, Rows::Row(offsetof(R, collectorMax))),
        RangeControl(IDC_SOLAR_COLLECTOR_HYST, Rows::Row(offsetof(R, collectorHyst))),
        RangeControl(IDC_SOLAR_REFERENCE_MAX, Rows::Row(offsetof(R, referenceMax))),
        RangeControl(IDC_SOLAR_REFERENCE_HYST, Rows::Row(offsetof(R, referenceHyst))),
        // OnDifferenz: the whole difference list; the repair keeps the switch-off difference below the switch-on one,
        // and the form shows its result.
        {IDC_SOLAR_ON, Edits(Rows::Row(offsetof(R, diffOn))), -128, {resources::DifferenceList().items}, {}, true},
        {IDC_SOLAR_OFF, Edits(Rows::Row(offsetof(R, diffOff))), -128, {resources::DifferenceList().items}, {}, true},
        RangeControl(IDC_SOLAR_LIMIT_MAX, Rows::Row(offsetof(R, limitMax)), kWithLimit),
        RangeControl(IDC_SOLAR_LIMIT_HYST, Rows::Row(offsetof(R, limitHyst)), kWithLimit),
    };
    return values;
}

}  // namespace

const forms::FunctionKind CSolarregelung::kKind {texts::kTypeSolarregelung, ui::kTitleSolarregelung, false};

CSolarregelung::CSolarregelung() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}
