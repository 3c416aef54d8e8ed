// The heat meter's parameter form: its rows for the function form frame, the two layouts, the typed numbers and the
// checks of the save.
#include "forms/solar/CWMZ.h"

#include "forms/frame/FunctionFormFactories.h"
#include "forms/solar/WMZForm.h"

#include "platform/CDataExchange.h"
#include "resources/Messages.h"
#include "resources/ResourceIds.h"
#include "resources/SolarTexts.h"
#include "resources/ValueLists.h"
#include "store/WMZParam.h"
#include "texttables/StandardDesignations.h"

#include <cstring>
#include <initializer_list>

FUNCTION_FORM_FACTORIES_WITHOUT_OUTPUTS(WMZ, SaveChecked)

namespace {

using namespace forms;
using namespace wmz;
using R = WMZParam;
using Rows = FieldTable<record::kWmzFields>;

// Captions and units start empty: the mode and the calibration layout set them. The calibration block comes last,
// so the factor layout, which hides it, leaves no gap.
const std::vector<LayoutGroup>& LayoutGroups()
{
    static const std::vector<LayoutGroup> table = {
        {0,
         nullptr,
         {{IDC_WMZ_FACTOR_LABEL, "", IDC_WMZ_FACTOR, ControlKind::Combo, nullptr, {}, IDC_WMZ_FACTOR_UNIT},
          {IDC_WMZ_FLOW_LABEL, "", IDC_WMZ_FLOW, ControlKind::Combo, nullptr, {}, IDC_WMZ_FLOW_UNIT}}},
        {IDC_WMZ_QUANTITY_GROUP,
         ui::kWmzQuantityGroup,
         {{IDC_WMZ_READING_LABEL, ui::kWmzReading, IDC_WMZ_MWH, ControlKind::Digits,
           Rows::Unit(offsetof(R, readingMwh))},
          {0, nullptr, IDC_WMZ_KWH, ControlKind::Edit, Rows::Unit(offsetof(R, readingKwh))}}},
        {IDC_WMZ_CALIBRATION_GROUP,
         ui::kWmzCalibrationGroup,
         {{0, ui::kWmzCalibrationSet, 0, ControlKind::None, nullptr, {}, 0, {}, IDC_WMZ_CALIBRATION_SET},
          {IDC_WMZ_SYSTEM_LABEL, "", 0, ControlKind::None},
          {0,
           nullptr,
           IDC_WMZ_FROM_A318,
           ControlKind::Radios,
           nullptr,
           {{IDC_WMZ_FROM_A318, ui::kWmzFromA318, 96}, {IDC_WMZ_BEFORE_A318, ui::kWmzBeforeA318, 96}}},
          {IDC_WMZ_TEMP_HEADING, "", 0, ControlKind::None},
          {IDC_WMZ_LOWER_LABEL, "", IDC_WMZ_LOWER, ControlKind::Edit, nullptr, {}, IDC_WMZ_LOWER_UNIT},
          {IDC_WMZ_UPPER_LABEL, "", IDC_WMZ_UPPER, ControlKind::Edit, nullptr, {}, IDC_WMZ_UPPER_UNIT},
          {IDC_WMZ_DIFF_HEADING, "", 0, ControlKind::None},
          {IDC_WMZ_LOWER_DIFF_LABEL, "", IDC_WMZ_LOWER_DIFF, ControlKind::Edit, nullptr, {}, IDC_WMZ_LOWER_DIFF_UNIT},
          {IDC_WMZ_UPPER_DIFF_LABEL, "", IDC_WMZ_UPPER_DIFF, ControlKind::Edit, nullptr, {}, IDC_WMZ_UPPER_DIFF_UNIT}}},
    };
    return table;
}

// The fixed flow counts only while no flow input is connected; its items are 50 l/h each.
// Built with the first form of its kind, not at every start of the program.
const std::vector<ValueControl>& Values()
{
    static const std::vector<ValueControl> values = {
        // The fixed flow in its steps of 50 l/h.
        RangeControl(IDC_WMZ_FLOW, Rows::Row(offsetof(R, flowRate.number)), NumberColumns{.blanks = 8, .factor = 50},
                     {false, RECORD_FIELD(R, flowRate.kind), 0}),
    };
    return values;
}

// The captions of the calibration block in the layout before A3.18 (four values) and from it (one difference, which
// the lower edit then shows); the units those of the fields the edits show.
constexpr struct {
    UINT id;
    const char* before;
    const char* from;
} kCalibrationCaptions[] = {
    {IDC_WMZ_TEMP_HEADING, ui::kWmzCalibrationTemp, ""},
    {IDC_WMZ_LOWER_LABEL, ui::kWmzLower, ui::kWmzCommonDiff},
    {IDC_WMZ_LOWER_UNIT, Rows::Unit(offsetof(R, lowerTemp)).Text(), Rows::Unit(offsetof(R, lowerDiff)).Text()},
    {IDC_WMZ_UPPER_LABEL, ui::kWmzUpper, ""},
    {IDC_WMZ_UPPER_UNIT, Rows::Unit(offsetof(R, upperTemp)).Text(), ""},
    {IDC_WMZ_DIFF_HEADING, ui::kWmzDiff, ""},
    {IDC_WMZ_LOWER_DIFF_LABEL, ui::kWmzLower, ""},
    {IDC_WMZ_LOWER_DIFF_UNIT, Rows::Unit(offsetof(R, lowerDiff)).Text(), ""},
    {IDC_WMZ_UPPER_DIFF_LABEL, ui::kWmzUpper, ""},
    {IDC_WMZ_UPPER_DIFF_UNIT, Rows::Unit(offsetof(R, upperDiff)).Text(), ""},
};

CString Hundredths(long value)
{
    CString text;
    text.Format("%03.2f", static_cast<double>(value) / 100.0);
    return text;
}

// The factor list's row: the frost-protection share in the temperature mode, else the factor.
const record::FieldInfo& FactorRow(bool temperatureMode)
{
    return temperatureMode ? *Rows::Row(offsetof(R, factor)) : record::kWmzFactorAsFactor;
}

}  // namespace

BEGIN_MESSAGE_MAP(CWMZ, FunctionParamForm)
ON_CBN_SELENDOK(IDC_WMZ_FACTOR, OnFrostschutz)
ON_BN_CLICKED(IDC_WMZ_CALIBRATION_SET, OnKalibrierung)
ON_BN_CLICKED(IDC_WMZ_FROM_A318, OnBetriebssystem)
ON_BN_CLICKED(IDC_WMZ_BEFORE_A318, OnBetriebssystem)
ON_CONTROL_RANGE(EN_CHANGE, IDC_WMZ_LOWER, IDC_WMZ_KWH, OnZahl)
END_MESSAGE_MAP()

const forms::FunctionKind CWMZ::kKind {texts::kTypeWMZ, ui::kTitleWMZ, false};

CWMZ::CWMZ() : FunctionParamForm({kKind, LayoutGroups(), Values()})
{}

void CWMZ::DoDataExchange(CDataExchange* dx)
{
    FunctionParamForm::DoDataExchange(dx);
    DDX_Control(dx, IDC_WMZ_FACTOR, m_factor);
    for (size_t i = 0; i < 6; ++i)
        DDX_Control(dx, static_cast<int>(kEdits[i].id), m_edits[i]);
}

WMZParam CWMZ::Fields() const
{
    WMZParam r;
    std::memcpy(&r, Record(), sizeof r);
    return r;
}

void CWMZ::SetFields(const WMZParam& r)
{
    std::memcpy(Record(), &r, sizeof r);
}

void CWMZ::LoadSpecial()
{
    const WMZParam r = Fields();
    m_temperatureMode = r.flowTemp.kind != QuellArt::Keine && r.returnTemp.kind != QuellArt::Keine;
    // The calibration layout starts from the record in both modes: the save reads it whenever a calibration is set.
    m_oldVersion = r.upperDiff != r.lowerDiff ? 1 : 0;
    const std::vector<CString> items = RangeItems(&FactorRow(m_temperatureMode), {.blanks = 6});
    m_factor.ResetContent();
    for (const CString& item : items)
        m_factor.AddString(item);
    SetCaption(IDC_WMZ_FACTOR_LABEL, m_temperatureMode ? ui::kWmzFrostProtection : ui::kWmzFactor);
    if (m_temperatureMode) {
        SetCaption(IDC_WMZ_FACTOR_UNIT, Rows::Unit(offsetof(R, factor)).Text());
        SetCaption(IDC_WMZ_FLOW_LABEL, ui::kWmzFlow);
        SetCaption(IDC_WMZ_FLOW_UNIT, Rows::Unit(offsetof(R, flowRate.number)).Text());
        SetCaption(IDC_WMZ_SYSTEM_LABEL, ui::kWmzSystem);
    } else {
        for (const UINT id : std::initializer_list<UINT>{
                 IDC_WMZ_FLOW, IDC_WMZ_CALIBRATION_GROUP, IDC_WMZ_CALIBRATION_SET, IDC_WMZ_FROM_A318,
                 IDC_WMZ_BEFORE_A318, IDC_WMZ_LOWER, IDC_WMZ_UPPER, IDC_WMZ_LOWER_DIFF, IDC_WMZ_UPPER_DIFF})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->ShowWindow(SW_HIDE);
    }
    for (size_t i = 0; i < 6; ++i)
        m_edits[i].LimitText(kEdits[i].limit);
    m_showCalibration = true;
    m_showQuantity = true;
}

void CWMZ::CheckRecord()
{
    const WMZParam typed = Fields();
    FunctionParamForm::CheckRecord();
    // A show that leaves the calibration block or the counter position alone (a designation change) keeps the
    // person's typed texts in the edits, and so keeps their values in the record as well: the save judges what the
    // edits show and refuses it with its own message when it is out of range, never writing a repaired value nobody
    // saw.
    WMZParam r = Fields();
    if (!m_showCalibration) {
        r.calibrated = typed.calibrated;
        r.upperTemp = typed.upperTemp;
        r.upperDiff = typed.upperDiff;
        r.lowerTemp = typed.lowerTemp;
        r.lowerDiff = typed.lowerDiff;
    }
    if (!m_showQuantity) {
        r.readingKwh = typed.readingKwh;
        r.readingMwh = typed.readingMwh;
    }
    SetFields(r);
}

void CWMZ::SetEditText(UINT id, const CString& text)
{
    if (CWnd* edit = GetDlgItem(static_cast<int>(id)))
        edit->SetWindowText(text);
}

void CWMZ::ShowSpecial()
{
    m_updating = true;
    const WMZParam r = Fields();
    const bool calibrated = r.calibrated != 0;
    m_factor.SetCurSel(r.factor - static_cast<int>(FactorRow(m_temperatureMode).low));
    if (m_showCalibration && m_temperatureMode) {
        const bool old = m_oldVersion == 1;
        for (const auto& caption : kCalibrationCaptions)
            SetCaption(caption.id, old ? caption.before : caption.from);
        for (const UINT id : std::initializer_list<UINT>{IDC_WMZ_UPPER, IDC_WMZ_LOWER_DIFF, IDC_WMZ_UPPER_DIFF})
            if (CWnd* edit = GetDlgItem(static_cast<int>(id)))
                edit->ShowWindow(old ? SW_SHOW : SW_HIDE);
        for (const UINT id : std::initializer_list<UINT>{IDC_WMZ_FROM_A318, IDC_WMZ_BEFORE_A318, IDC_WMZ_LOWER,
                                                         IDC_WMZ_UPPER, IDC_WMZ_LOWER_DIFF, IDC_WMZ_UPPER_DIFF})
            if (CWnd* control = GetDlgItem(static_cast<int>(id)))
                control->EnableWindow(calibrated);
    }
    if (m_showCalibration) {
        const bool shown = m_temperatureMode && calibrated;
        CheckDlgButton(IDC_WMZ_CALIBRATION_SET, shown ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_WMZ_FROM_A318, shown && m_oldVersion == 0 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_WMZ_BEFORE_A318, shown && m_oldVersion == 1 ? BST_CHECKED : BST_UNCHECKED);
        if (!shown) {
            for (const UINT id :
                 std::initializer_list<UINT>{IDC_WMZ_LOWER, IDC_WMZ_UPPER, IDC_WMZ_LOWER_DIFF, IDC_WMZ_UPPER_DIFF})
                SetEditText(id, "");
        } else if (m_oldVersion == 1) {
            SetEditText(IDC_WMZ_LOWER, Hundredths(r.lowerTemp));
            SetEditText(IDC_WMZ_LOWER_DIFF, Hundredths(r.lowerDiff));
            SetEditText(IDC_WMZ_UPPER, Hundredths(r.upperTemp));
            SetEditText(IDC_WMZ_UPPER_DIFF, Hundredths(r.upperDiff));
        } else {
            SetEditText(IDC_WMZ_LOWER, Hundredths(r.lowerDiff));
        }
    }
    if (m_showQuantity) {
        CString mwh;
        CString kwh;
        mwh.Format("%0u", static_cast<unsigned>(r.readingMwh));
        kwh.Format("%02.1f", static_cast<double>(r.readingKwh) / 10.0);
        SetEditText(IDC_WMZ_MWH, mwh);
        SetEditText(IDC_WMZ_KWH, kwh);
    }
    m_showCalibration = false;
    m_showQuantity = false;
    m_updating = false;
}

void CWMZ::OnFrostschutz()
{
    const int index = m_factor.GetCurSel();
    if (index < 0)
        return;
    WMZParam r = Fields();
    r.factor = static_cast<BYTE>(index + FactorRow(m_temperatureMode).low);
    SetFields(r);
}

void CWMZ::OnKalibrierung()
{
    WMZParam r = Fields();
    r.calibrated = r.calibrated ? 0 : 1;
    SetFields(r);
    m_showCalibration = true;
    ShowRecord(false);
}

void CWMZ::OnBetriebssystem()
{
    const int layout = IsDlgButtonChecked(IDC_WMZ_FROM_A318) ? 0 : 1;
    if (layout == m_oldVersion)
        return;
    m_oldVersion = layout;
    WMZParam r = Fields();
    if (!CalibrationInRange(r)) {
        messages::Show(m_hWnd, messages::kWmzLayoutReset);
        ResetCalibration(r);
        SetFields(r);
    }
    m_showCalibration = true;
    ShowRecord(false);
}

