// The start function's parameter form: its tables for the function form frame, the participants' names and the
// threshold list, and the factories of its forms.
#include "forms/solar/CStartfunc.h"

#include "forms/frame/FunctionFormFactories.h"

#include "resources/FormTexts.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "resources/ValueLists.h"
#include "store/StartfuncParam.h"
#include "texttables/StandardDesignations.h"

#include <cstddef>

// Describes a parameter form as data and fills in the parts that depend on the record. The
// constructor hands the base class the kind, the layout and the bindings of lists to record
// fields; layout and bindings are built on first use and shared by later instances. ShowSpecial
// then sets what the layout left empty: the participants' names, and the threshold's caption, unit
// and items, which follow the record's radiation input.
FUNCTION_FORM_FACTORIES(Startfunc)

namespace {

using namespace forms;
using R = StartfuncParam;
using Rows = FieldTable<record::kStartfuncFields>;

// The statics of participants 1 to 10.
constexpr UINT kParticipantTexts[10] = {
    IDC_PARTICIPANT_NAME1, IDC_PARTICIPANT_NAME2, IDC_PARTICIPANT_NAME3, IDC_PARTICIPANT_NAME4, IDC_PARTICIPANT_NAME5,
    IDC_PARTICIPANT_NAME6, IDC_PARTICIPANT_NAME7, IDC_PARTICIPANT_NAME8, IDC_PARTICIPANT_NAME9, IDC_PARTICIPANT_NAME10};

std::vector<LayoutGroup> Layout()
{
    std::vector<LayoutGroup> layout = {
        {0,
         nullptr,
         {{IDC_START_WINDOW_LABEL, ui::kStartWindow, IDC_START_WINDOW_START, ControlKind::Combo},
          {0,
           nullptr,
           IDC_START_WINDOW_END,
           ControlKind::Combo,
           Rows::Unit(offsetof(R, windowEnd)),
           {},
           IDC_START_HOUR},
          {IDC_START_RUN_LABEL,
           ui::kRunTime,
           IDC_START_RUN,
           ControlKind::Combo,
           Rows::Unit(offsetof(R, runTime)),
           {},
           IDC_TIME_UNIT},
          {IDC_START_INTERVAL_LABEL,
           ui::kInterval,
           IDC_START_INTERVAL,
           ControlKind::Combo,
           Rows::Unit(offsetof(R, interval)),
           {},
           IDC_START_INTERVAL_UNIT},
          // Caption and unit follow the radiation input (ShowSpecial).
          {IDC_START_THRESHOLD_LABEL,
           "",
           IDC_START_THRESHOLD,
           ControlKind::Combo,
           nullptr,
           {},
           IDC_START_THRESHOLD_UNIT}}},
        {IDC_START_PARTICIPANT_GROUP, ui::kParticipatingFunctions, {}},
    };
    // The participant group starts without rows and must stay the last one, because back() picks
    // it out here.
    for (const UINT id : kParticipantTexts)
        layout.back().rows.push_back({id, ""});
    return layout;
}

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = Layout();
    return table;
}

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    // The threshold has two possible ranges, so its entry names no fixed list of items;
    // ShowSpecial fills that list itself.
    static const std::vector<ValueControl> values = {
        RangeControl(IDC_START_WINDOW_START, Rows::Row(offsetof(R, windowStart))),
        RangeControl(IDC_START_WINDOW_END, Rows::Row(offsetof(R, windowEnd))),
        RangeControl(IDC_START_RUN, Rows::Row(offsetof(R, runTime))),
        RangeControl(IDC_START_INTERVAL, Rows::Row(offsetof(R, interval))),
        {IDC_START_THRESHOLD, Edits(Rows::Row(offsetof(R, activation))), 0},
    };
    return values;
}

}  // namespace

const forms::FunctionKind CStartfunc::kKind {texts::kTypeStartfunc, ui::kTitleStartfunc, true};

CStartfunc::CStartfunc() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}

void CStartfunc::ShowSpecial()
{
    const BYTE* record = Record();
    // With a stored count of 3, statics 1 to 3 get names and 4 to 10 are emptied, which also
    // clears names left from a longer choice.
    const int count = record::ReadStored(record, *Rows::Row(offsetof(R, solarCount)));
    for (int k = 0; k < 10; ++k)
        SetCaption(kParticipantTexts[k], k < count ? ParticipantText(k) : CString());

    // With a radiation sensor the threshold is in steps of 10 W/m2 up to 900; without, a plain number up to 99.
    const bool radiation = QuellArtOf(record::ReadField(record, RECORD_FIELD(R, radiation.kind))) != QuellArt::Keine;
    SetCaption(IDC_START_THRESHOLD_LABEL, radiation ? ui::kStartRadiationThreshold : ui::kStartPlainThreshold);
    SetCaption(IDC_START_THRESHOLD_UNIT, radiation ? record::UnitLabel(&record::kStartfuncActivationAsIrradiance) : "");
    CComboBox* list = ValueCombo(IDC_START_THRESHOLD);
    if (!list)
        return;
    // The radiation input may differ from the last show, so the list is rebuilt each time; without
    // the reset the new items would join the old ones.
    list->ResetContent();
    const std::vector<CString> items =
        RangeItems(radiation ? &record::kStartfuncActivationAsIrradiance : Rows::Row(offsetof(R, activation)));
    // InsertString with an index keeps the order of the range even in a sorted combo box, and the
    // selection below relies on that order.
    for (size_t i = 0; i < items.size(); ++i)
        list->InsertString(static_cast<int>(i), items[i]);
    // The stored value serves directly as the index, whichever row supplied the items: 25 selects
    // the item at index 25, the 26th. This fits only a list whose first item stands for 0. An
    // index past the end leaves nothing selected.
    list->SetCurSel(record::ReadStored(record, *Rows::Row(offsetof(R, activation))));
}
