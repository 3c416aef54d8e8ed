// The solar priority's parameter form: its tables for the function form frame, the participant rows built for the
// count in use, and the factories of its forms.
#include "forms/solar/CSolarvorrang.h"

#include "forms/frame/FunctionFormFactories.h"

#include "resources/ResourceIds.h"
#include "resources/SharedTexts.h"
#include "resources/SolarTexts.h"
#include "resources/ValueLists.h"
#include "store/SolarvorrangParam.h"
#include "texttables/StandardDesignations.h"

#include <algorithm>
#include <cstddef>

FUNCTION_FORM_FACTORIES(Solarvorrang)

namespace {

using namespace forms;
using R = SolarvorrangParam;
using Rows = FieldTable<record::kSolarvorrangFields>;

// Participants 1 to 10: the label and the priority list of each row.
constexpr UINT kRowLabels[10] = {
    IDC_PARTICIPANT_NAME1, IDC_PARTICIPANT_NAME2, IDC_PARTICIPANT_NAME3, IDC_PARTICIPANT_NAME4, IDC_PARTICIPANT_NAME5,
    IDC_PARTICIPANT_NAME6, IDC_PARTICIPANT_NAME7, IDC_PARTICIPANT_NAME8, IDC_PARTICIPANT_NAME9, IDC_PARTICIPANT_NAME10};
constexpr UINT kRowLists[10] = {IDC_SOLV_PRIORITY1, IDC_SOLV_PRIORITY2, IDC_SOLV_PRIORITY3, IDC_SOLV_PRIORITY4,
                                IDC_SOLV_PRIORITY5, IDC_SOLV_PRIORITY6, IDC_SOLV_PRIORITY7, IDC_SOLV_PRIORITY8,
                                IDC_SOLV_PRIORITY9, IDC_SOLV_PRIORITY10};
// The rows of the first two participants always show: a priority names at least two.
constexpr int kLeastCount = 2;

std::vector<LayoutGroup> Layout()
{
    std::vector<LayoutGroup> layout = {
        // Participants 1 to 5 in the left column, in the form's own caption and list columns; 6 to 10 in the right.
        {IDC_SOLV_PRIORITY_GROUP, ui::kPriorityGroup, {}, 2, 16, 44, 16, 200},
        {IDC_SOLV_FOLLOWUP_GROUP,
         ui::kFollowUpGroup,
         {{IDC_SOLV_LEVEL_LABEL, ui::kFromPriority, IDC_SOLV_LEVEL, ControlKind::Combo},
          {IDC_SOLV_THRESHOLD_LABEL, ui::kRadiationThreshold, IDC_SOLV_THRESHOLD, ControlKind::Combo,
           Rows::Unit(offsetof(R, activation))},
          {IDC_SOLV_RUN_LABEL,
           ui::kRunTime,
           IDC_SOLV_RUN,
           ControlKind::Combo,
           Rows::Unit(offsetof(R, runTime)),
           {},
           IDC_TIME_UNIT},
          {IDC_SOLV_WAIT_LABEL,
           ui::kWaitTime,
           IDC_SOLV_WAIT,
           ControlKind::Combo,
           Rows::Unit(offsetof(R, waitTime)),
           {},
           IDC_SOLV_WAIT_UNIT}}},
    };
    for (int k = 0; k < 10; ++k)
        layout.front().rows.push_back({kRowLabels[k], "", kRowLists[k], ControlKind::Combo});
    return layout;
}

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = Layout();
    return table;
}

// Participant k's priority.
record::FieldRef PriorityField(int k)
{
    return record::ElementField(*Rows::Row(offsetof(R, participants[0].priority)), static_cast<unsigned>(k));
}

std::vector<ValueControl> MakeValues()
{
    std::vector<ValueControl> values = {
        // The level and the priority lists hold the levels of the count in use (ShowSpecial).
        {IDC_SOLV_LEVEL, Edits(Rows::Row(offsetof(R, timerFromPriority))), 1},
        // The threshold counts only with a radiation sensor.
        RangeControl(IDC_SOLV_THRESHOLD, Rows::Row(offsetof(R, activation)),
                     {false, RECORD_FIELD(R, radiation.kind), 0, true}),
        RangeControl(IDC_SOLV_RUN, Rows::Row(offsetof(R, runTime))),
        RangeControl(IDC_SOLV_WAIT, Rows::Row(offsetof(R, waitTime))),
    };
    for (int k = 0; k < 10; ++k)
        values.push_back({kRowLists[k], PriorityField(k), 0});
    return values;
}

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = MakeValues();
    return values;
}

// Refills a list: the levels 1 to count, after " OFF" when off is offered.
void FillLevels(CComboBox* list, int count, bool off)
{
    if (!list)
        return;
    list->ResetContent();
    int index = 0;
    if (off) {
        CString text;
        text.Format(ui::kPriorityOff, ui::kFixedOff);
        list->InsertString(index++, text);
    }
    for (int level = 1; level <= count; ++level)
        list->InsertString(index++, resources::PaddedNumber(level));
}

}  // namespace

const forms::FunctionKind CSolarvorrang::kKind {texts::kTypeSolarvorrang, ui::kTitleSolarvorrang, true};

CSolarvorrang::CSolarvorrang() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}

void CSolarvorrang::ShowSpecial()
{
    const BYTE* record = Record();
    const int count = record::ReadStored(record, *Rows::Row(offsetof(R, participantCount)));
    const int rows = std::max(count, kLeastCount);
    for (int k = 0; k < 10; ++k) {
        CString label;
        if (k < rows)
            label.Format(ui::kPriorityLabel, ParticipantText(k).GetString());
        SetCaption(kRowLabels[k], label);
        CComboBox* list = ValueCombo(kRowLists[k]);
        FillLevels(list, count, true);
        if (list) {
            list->ShowWindow(k < rows ? SW_SHOW : SW_HIDE);
            list->SetCurSel(record::ReadField(record, PriorityField(k)));
        }
    }
    CComboBox* level = ValueCombo(IDC_SOLV_LEVEL);
    FillLevels(level, count, false);
    if (level)
        level->SetCurSel(record::ReadStored(record, *Rows::Row(offsetof(R, timerFromPriority))) - 1);
}
