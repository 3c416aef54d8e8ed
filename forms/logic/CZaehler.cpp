// The counter's parameter form: its tables for the function form frame, the mode's controls, the position edits
// with the save's range check, and the factories of its forms.
#include "forms/logic/CZaehler.h"

#include "forms/frame/FunctionFormFactories.h"

#include "platform/CDataExchange.h"
#include "platform/CLocale.h"
#include "resources/LogicTexts.h"
#include "resources/Messages.h"
#include "resources/ResourceIds.h"
#include "store/ZaehlerParam.h"
#include "texttables/StandardDesignations.h"

#include <cstdlib>

FUNCTION_FORM_FACTORIES_WITHOUT_OUTPUTS(Zaehler, CheckAndSave)

namespace {

using namespace forms;
using R = ZaehlerParam;
using Rows = FieldTable<record::kZaehlerFields>;

constexpr long kLastPosition = 65535;
constexpr long kLastMinute = 59;

const record::FieldRef kModeField = Edits(Rows::Row(offsetof(R, mode)));
const record::FieldRef kPositionField = Edits(Rows::Row(offsetof(R, position)));
const record::FieldRef kMinutesField = Edits(Rows::Row(offsetof(R, minutes)));

// Divisors 1..250, right-aligned by blanks.
std::vector<CString> DivisorItems()
{
    std::vector<CString> items;
    for (int d = 1; d <= 250; ++d)
        items.push_back(CString(platform::FormatC(d < 10 ? "    %d" : d < 100 ? "   %d" : " %d", d)));
    return items;
}

// Button i stands for mode code i.
constexpr auto kModes = RadioButtons(Rows::List(offsetof(R, mode)), {IDC_ZAEHLER_HOURS, IDC_ZAEHLER_PULSES}, 80);

const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {IDC_ZAEHLER_MODE_GROUP,
         ui::kZaehlerModeGroup,
         {RadioRow(0, nullptr, kModes), {IDC_ZAEHLER_DIVISOR_LABEL, "", IDC_ZAEHLER_DIVISOR, ControlKind::Combo}}},
        {IDC_ZAEHLER_POSITION_GROUP,
         "",
         {{IDC_ZAEHLER_POSITION_LABEL,
           ui::kZaehlerPositionLabel,
           IDC_ZAEHLER_POSITION,
           ControlKind::Digits,
           nullptr,
           {},
           IDC_ZAEHLER_POSITION_UNIT},
          {0, nullptr, IDC_ZAEHLER_MINUTES, ControlKind::Digits, nullptr, {}, IDC_ZAEHLER_MINUTES_UNIT}}},
    };
    return table;
}

// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        RadioControl(kModes, {}, false, 1),
        {IDC_ZAEHLER_DIVISOR, Edits(Rows::Row(offsetof(R, divisor))), 1, {DivisorItems()}},
    };
    return values;
}

long EditNumber(const CEdit& edit)
{
    CString text;
    edit.GetWindowText(text);
    return std::atol(text.GetString());
}

}  // namespace

BEGIN_MESSAGE_MAP(CZaehler, FunctionParamForm)
ON_BN_CLICKED(IDC_ZAEHLER_HOURS, OnModus)
ON_BN_CLICKED(IDC_ZAEHLER_PULSES, OnModus)
ON_EN_CHANGE(IDC_ZAEHLER_POSITION, OnPosition)
ON_EN_CHANGE(IDC_ZAEHLER_MINUTES, OnMinutes)
END_MESSAGE_MAP()

const forms::FunctionKind CZaehler::kKind{texts::kTypeZaehler, ui::kTitleZaehler, false};

CZaehler::CZaehler() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}

void CZaehler::DoDataExchange(CDataExchange* dx)
{
    FunctionParamForm::DoDataExchange(dx);
    DDX_Control(dx, IDC_ZAEHLER_POSITION, m_position);
    DDX_Control(dx, IDC_ZAEHLER_MINUTES, m_minutes);
}

void CZaehler::ShowSpecial()
{
    const BYTE* r = Record();
    const bool pulses = ReadField(r, kModeField) == kZaehlerImpulse;
    if (m_showEdits) {
        m_position.LimitText(5);
        m_minutes.LimitText(2);
    }
    SetCaption(IDC_ZAEHLER_DIVISOR_LABEL, pulses ? ui::kZaehlerDivisorLabel : "");
    if (CWnd* divisor = GetDlgItem(IDC_ZAEHLER_DIVISOR))
        divisor->ShowWindow(pulses ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_ZAEHLER_POSITION_GROUP, pulses ? ui::kZaehlerPulsesGroup : ui::kZaehlerHoursGroup);
    SetCaption(IDC_ZAEHLER_POSITION_UNIT,
               pulses ? record::UnitLabel(&record::kZaehlerPositionAsPulses)
                      : record::UnitLabel(&record::kZaehlerPositionAsHours));
    SetCaption(IDC_ZAEHLER_MINUTES_UNIT, pulses ? "" : Rows::Unit(offsetof(R, minutes)).Text());
    m_minutes.ShowWindow(pulses ? SW_HIDE : SW_SHOW);
    if (m_showEdits) {
        // Setting an edit's text reports a change, which stores the same value again.
        const auto position = static_cast<unsigned long>(ReadField(r, kPositionField));
        m_position.SetWindowText(CString(platform::FormatC("%lu", position)));
        if (!pulses)
            m_minutes.SetWindowText(CString(platform::FormatC("%ld", ReadField(r, kMinutesField))));
        m_showEdits = false;
    }
}

void CZaehler::OnModus()
{
    const long mode =
        IsDlgButtonChecked(kModes.buttons[kZaehlerImpulse].id) == BST_CHECKED ? kZaehlerImpulse : kZaehlerStunden;
    if (mode == ReadField(Record(), kModeField))
        return;
    WriteField(Record(), kModeField, mode);
    WriteField(Record(), kPositionField, 0);
    WriteField(Record(), kMinutesField, 0);
    m_showEdits = true;
    ShowRecord(false);
}

void CZaehler::OnPosition()
{
    WriteField(Record(), kPositionField, EditNumber(m_position));
}

void CZaehler::OnMinutes()
{
    WriteField(Record(), kMinutesField, EditNumber(m_minutes));
}

void CZaehler::CheckAndSave()
{
    const auto position = static_cast<unsigned long>(ReadField(Record(), kPositionField));
    const bool hours = ReadField(Record(), kModeField) == kZaehlerStunden;
    if (position > kLastPosition || (hours && ReadField(Record(), kMinutesField) > kLastMinute)) {
        messages::Show(m_hWnd, messages::kZaehlerPositionInvalid);
        return;
    }
    SaveAndExit();
}
