// The timer function's parameter form: its tables for the function form frame, the mode's visibility rules, and the
// factories of its forms.
#include "forms/logic/CTimer.h"

#include "forms/frame/FunctionFormFactories.h"

#include "resources/LogicTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/TimerParam.h"
#include "texttables/StandardDesignations.h"

FUNCTION_FORM_FACTORIES(Timer)

namespace {

using namespace forms;
using R = TimerParam;
using Rows = FieldTable<record::kTimerFields>;

const record::FieldRef kModeField = Rows::Row(offsetof(R, modeWord))->field;

// The time bytes of the row's range as bare numbers; the unit stands beside the list.
std::vector<CString> TimeItems(const record::FieldInfo* row)
{
    return resources::TimeByteList(row->low, row->high, {.wholeBlanks = 0, .halfBlanks = 0}).items;
}

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {0, nullptr, {{IDC_TIMER_MODE_LABEL, ui::kTimerModeLabel, IDC_TIMER_MODE, ControlKind::Combo}}},
        {IDC_TIMER_TRIGGER_GROUP,
         ui::kTimerTriggerGroup,
         {{IDC_TIMER_EDGE_LABEL, ui::kTimerEdgeLabel, IDC_TIMER_EDGE, ControlKind::Combo},
          {IDC_TIMER_RETRIGGER_LABEL, ui::kTimerRetriggerLabel, IDC_TIMER_RETRIGGER, ControlKind::Combo}}},
        {IDC_TIMER_PULSE_GROUP,
         ui::kTimerPulseGroup,
         {{IDC_TIMER_PULSE_LABEL,
           ui::kTimerPulseLabel,
           IDC_TIMER_PULSE,
           ControlKind::Combo,
           nullptr,
           {},
           IDC_TIMER_PULSE_UNIT},
          {IDC_TIMER_OFF_LABEL, "", IDC_TIMER_OFF, ControlKind::Combo, nullptr, {}, IDC_TIMER_OFF_UNIT}}},
        {0,
         nullptr,
         {ComboRow(IDC_TIMER_DUTY_LABEL, ui::kTimerDutyLabel, IDC_TIMER_DUTY, Rows::Unit(offsetof(R, duty.number)))}},
    };
    return table;
}

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        // OnModus: the mode and the OFF time are stored and the record shown again: the mode decides what is shown.
        ListControl(IDC_TIMER_MODE, Rows::List(offsetof(R, modeWord)), {}, true),
        {IDC_TIMER_OFF,
         Edits(Rows::Row(offsetof(R, offTime))),
         0,
         {TimeItems(Rows::Row(offsetof(R, offTime)))},
         {},
         true},
        // The edge counts in the pulse mode only.
        ListControl(IDC_TIMER_EDGE, Rows::List(offsetof(R, edgeWord)), {false, kModeField, kTimerImpuls}),
        {IDC_TIMER_RETRIGGER, Edits(Rows::Row(offsetof(R, retrigger))), 0, {{}, ui::kTimerRetrigger}},
        {IDC_TIMER_PULSE, Edits(Rows::Row(offsetof(R, time))), 0, {TimeItems(Rows::Row(offsetof(R, time)))}, {}, true},
        RangeControl(IDC_TIMER_DUTY, Rows::Row(offsetof(R, duty.number)), {false, RECORD_FIELD(R, duty.kind), 0}),
    };
    return values;
}

}  // namespace

const forms::FunctionKind CTimer::kKind{texts::kTypeTimer, ui::kTitleTimer, false};

CTimer::CTimer() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}

bool CTimer::Astable(const BYTE* record)
{
    return ReadField(record, kModeField) == kTimerAstabil;
}

void CTimer::ShowSpecial()
{
    const BYTE* r = Record();
    const bool astable = Astable(r);
    // Outside the astable mode there is no ON and OFF to group: the box hides, and the pulse row stands as a row of
    // its own (the OFF row closes).
    if (CWnd* box = GetDlgItem(IDC_TIMER_PULSE_GROUP))
        box->ShowWindow(astable ? SW_SHOW : SW_HIDE);
    if (CWnd* off = GetDlgItem(IDC_TIMER_OFF))
        off->ShowWindow(astable ? SW_SHOW : SW_HIDE);
    SetCaption(IDC_TIMER_PULSE_LABEL, astable ? ui::kTimerOnLabel : ui::kTimerPulseLabel);
    SetCaption(IDC_TIMER_OFF_LABEL, astable ? ui::kTimerOffLabel : "");
    SetCaption(IDC_TIMER_PULSE_UNIT, TimeByteUnit(record::ReadField(r, RECORD_FIELD(R, time))));
    SetCaption(IDC_TIMER_OFF_UNIT, astable ? TimeByteUnit(record::ReadField(r, RECORD_FIELD(R, offTime))) : "");
    // Retrigger: "sì" for any stored value but 0; not in the astable mode.
    if (auto* retrigger = static_cast<CComboBox*>(GetDlgItem(IDC_TIMER_RETRIGGER))) {
        retrigger->EnableWindow(!astable);
        retrigger->SetCurSel(astable ? -1 : record::ReadField(r, RECORD_FIELD(R, retrigger)) != 0 ? 1 : 0);
    }
}

void CTimer::PrepareLabels(std::vector<BYTE>& record) const
{
    // The astable mode has no trigger: its pin is labelled without a suffix.
    if (!Astable(record.data()))
        return;
    record::WriteField(record.data(), RECORD_FIELD(R, trigger.inverted), 0);
    if (QuellArtOf(record::ReadField(record.data(), RECORD_FIELD(R, trigger.kind))) == QuellArt::Keine)
        record::WriteField(record.data(), RECORD_FIELD(R, trigger.number), 1);
}
