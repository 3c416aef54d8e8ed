// The cooling function's parameter form: its tables for the function form frame, and the factories of its forms.
#include "forms/solar/CKuehlfunc.h"

#include "forms/frame/FunctionFormFactories.h"

#include "resources/FormTexts.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "resources/ValueLists.h"
#include "store/KuehlfuncParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(Kuehlfunc)

namespace {

using namespace forms;
using R = KuehlfuncParam;
using Rows = FieldTable<record::kKuehlfuncFields>;

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {IDC_KUEHL_WINDOW_GROUP,
         ui::kKuehlWindowGroup,
         {{IDC_KUEHL_HOUR_LABEL, ui::kKuehlHour, IDC_KUEHL_WINDOW_START, ControlKind::Combo},
          {0, nullptr, IDC_KUEHL_WINDOW_END, ControlKind::Combo}}},
        {IDC_KUEHL_REFERENCE_GROUP,
         ui::kKuehlReferenceGroup,
         {{IDC_KUEHL_REFERENCE_MAX_LABEL, ui::kKuehlReferenceMax, IDC_KUEHL_REFERENCE_MAX, ControlKind::Combo,
           Rows::Unit(offsetof(R, referenceMax.number))},
          {IDC_KUEHL_ON_LABEL, ui::kDiffOn, IDC_KUEHL_ON, ControlKind::Combo, Rows::Unit(offsetof(R, diffOn))},
          {IDC_KUEHL_OFF_LABEL, ui::kDiffOff, IDC_KUEHL_OFF, ControlKind::Combo, Rows::Unit(offsetof(R, diffOff))}}},
        {0, nullptr, {{IDC_KUEHL_MAGNITUDE_LABEL, ui::kMagnitude, IDC_KUEHL_MAGNITUDE, ControlKind::Combo}}},
    };
    return table;
}

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        RangeControl(IDC_KUEHL_WINDOW_START, Rows::Row(offsetof(R, windowStart))),
        RangeControl(IDC_KUEHL_WINDOW_END, Rows::Row(offsetof(R, windowEnd))),
        // The fixed maximum counts only while no source gives it.
        RangeControl(IDC_KUEHL_REFERENCE_MAX, Rows::Row(offsetof(R, referenceMax.number)),
                     {false, RECORD_FIELD(R, referenceMax.kind), 0}),
        // OnDiff: the whole difference list; the repair keeps the switch-off difference below the switch-on one, and
        // the form shows its result.
        {IDC_KUEHL_ON, Edits(Rows::Row(offsetof(R, diffOn))), -128, {resources::DifferenceList().items}, {}, true},
        {IDC_KUEHL_OFF, Edits(Rows::Row(offsetof(R, diffOff))), -128, {resources::DifferenceList().items}, {}, true},
        RangeControl(IDC_KUEHL_MAGNITUDE, Rows::Row(offsetof(R, magnitude))),
    };
    return values;
}

}  // namespace

const forms::FunctionKind CKuehlfunc::kKind {texts::kTypeKuehlfunc, ui::kTitleKuehlfunc, false};

CKuehlfunc::CKuehlfunc() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}
