// The heating-curve dialog: its template, the show of the working copy, the handlers and the write-back on OK.
#include "forms/heating/CHzkrHeizkurveDlg.h"

#include "forms/frame/FormLayout.h"
#include "platform/CDataExchange.h"
#include "platform/CLocale.h"
#include "resources/DialogTexts.h"
#include "resources/HeatingTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/FunctionTypes.h"
#include "texttables/StandardDesignations.h"

BEGIN_MESSAGE_MAP(CHzkrHeizkurveDlg, CDialog)
// The radio buttons lie in this range, OK and Cancel below it; the lists in the second.
ON_CONTROL_RANGE(BN_CLICKED, IDC_HZKR_FIXED, IDC_HZKR_SLOPE, OnValue)
ON_CONTROL_RANGE(CBN_SELENDOK, IDC_HZKR_RAISE, IDC_HZKR_ROOM_INFLUENCE, OnValue)
END_MESSAGE_MAP()

namespace {

static_assert(IDC_HZKR_FIXED < IDC_HZKR_OUTSIDE && IDC_HZKR_OUTSIDE < IDC_HZKR_TEMPERATURES &&
              IDC_HZKR_TEMPERATURES < IDC_HZKR_SLOPE && IDOK < IDC_HZKR_FIXED && IDCANCEL < IDC_HZKR_FIXED);
static_assert(IDC_HZKR_RAISE <= IDC_HZKR_PLUS10 && IDC_HZKR_PLUS10 <= IDC_HZKR_ROOM_INFLUENCE &&
              IDC_HZKR_RAISE <= IDC_HZKR_CURVE && IDC_HZKR_CURVE <= IDC_HZKR_ROOM_INFLUENCE &&
              IDC_HZKR_RAISE <= IDC_HZKR_FLOW_MAX && IDC_HZKR_FLOW_MAX <= IDC_HZKR_ROOM_INFLUENCE &&
              IDC_HZKR_RAISE <= IDC_HZKR_FLOW_MIN && IDC_HZKR_FLOW_MIN <= IDC_HZKR_ROOM_INFLUENCE);

using forms::Edits;
using forms::ExchangeControl;
using forms::ValueControl;
using platform::ControlClass;
using R = HzkrRegParam;
using Rows = forms::FieldTable<record::kHzkrRegFields>;

// A list of the row's range: item index + the range's lowest value = the stored value.
ValueControl RangeValue(UINT id, const record::FieldInfo& row, bool reshow = false)
{
    return {id, Edits(&row), row.low, {}, {}, reshow};
}

// The dialog's value controls by how the curve is given: by two flow temperatures, or by its slope, which only the
// control by the outside temperature offers. A new mode or curve point shows the record again, repaired.
struct CurveValues {
    std::vector<ValueControl> common = {
        {IDC_HZKR_FIXED, Edits(Rows::Row(offsetof(R, byOutsideTemp))), 0, {}, {}, true},
        {IDC_HZKR_TEMPERATURES, Edits(Rows::Row(offsetof(R, curveBySlope))), 0, {}, {}, true},
        RangeValue(IDC_HZKR_ROOM_INFLUENCE, *Rows::Row(offsetof(R, roomInfluence))),
        RangeValue(IDC_HZKR_RAISE, *Rows::Row(offsetof(R, switchOnRaise))),
        {IDC_HZKR_FLOW_MAX, Edits(Rows::Row(offsetof(R, flowMax)))},
        {IDC_HZKR_FLOW_MIN, Edits(Rows::Row(offsetof(R, flowMin)))},
    };
    std::vector<ValueControl> temperatures =
        With({RangeValue(IDC_HZKR_CURVE, record::kHzkrCurveAsFlow, true),
              RangeValue(IDC_HZKR_PLUS10, *Rows::Row(offsetof(R, flowAtPlus10)), true)});
    std::vector<ValueControl> slope = With({RangeValue(IDC_HZKR_CURVE, record::kHzkrCurveAsSlope, true)});

private:
    std::vector<ValueControl> With(std::vector<ValueControl> own) const
    {
        own.insert(own.begin(), common.begin(), common.end());
        return own;
    }
};

const CurveValues& Values()
{
    static const CurveValues values;
    return values;
}

std::vector<ExchangeControl> Controls()
{
    return {{IDC_HZKR_FIXED, ExchangeControl::Kind::Radios, {IDC_HZKR_FIXED, IDC_HZKR_OUTSIDE}},
            {IDC_HZKR_TEMPERATURES, ExchangeControl::Kind::Radios, {IDC_HZKR_TEMPERATURES, IDC_HZKR_SLOPE}},
            {IDC_HZKR_ROOM_INFLUENCE},
            {IDC_HZKR_RAISE},
            {IDC_HZKR_FLOW_MAX},
            {IDC_HZKR_FLOW_MIN},
            {IDC_HZKR_CURVE},
            {IDC_HZKR_PLUS10}};
}

constexpr DWORD kStatic = SS_LEFT | WS_GROUP;
constexpr DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP;

// Two radio groups side by side, then caption, list and unit rows, then OK and Cancel.
platform::DialogTemplate CurveTemplate()
{
    platform::DialogTemplate t{IDD_HZKR_CURVE,       DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                               {0, 0, 220, 196},     "",
                               {"MS Sans Serif", 8}, {}};
    const auto radio = [&](UINT id, int x, int y, bool first) {
        t.controls.push_back(
            {ControlClass::Button, id, BS_AUTORADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0u), {x, y, 80, 10}});
    };
    t.controls.push_back({ControlClass::Button, IDC_HZKR_CONTROL_GROUP, BS_GROUPBOX, {8, 7, 98, 44}});
    radio(IDC_HZKR_FIXED, 16, 20, true);
    radio(IDC_HZKR_OUTSIDE, 16, 34, false);
    t.controls.push_back({ControlClass::Button, IDC_HZKR_CURVE_GROUP, BS_GROUPBOX, {114, 7, 98, 44}});
    radio(IDC_HZKR_TEMPERATURES, 122, 20, true);
    radio(IDC_HZKR_SLOPE, 122, 34, false);
    const record::FieldInfo& plus10 = *Rows::Row(offsetof(R, flowAtPlus10));
    const struct {
        UINT caption, list, unit;
        std::vector<CString> items;
        const char* unitText;
    } rows[] = {
        {IDC_HZKR_PLUS10_LABEL, IDC_HZKR_PLUS10, IDC_HZKR_PLUS10_UNIT,
         resources::NumberList(static_cast<int>(plus10.low), static_cast<int>(plus10.high)).items, ""},
        {IDC_HZKR_CURVE_LABEL, IDC_HZKR_CURVE, IDC_HZKR_CURVE_UNIT, {}, ""},
        {IDC_HZKR_ROOM_INFLUENCE_LABEL, IDC_HZKR_ROOM_INFLUENCE, 0,
         forms::RangeItems(Rows::Row(offsetof(R, roomInfluence))), Rows::Unit(offsetof(R, roomInfluence)).Text()},
        {IDC_HZKR_RAISE_LABEL, IDC_HZKR_RAISE, 0, forms::RangeItems(Rows::Row(offsetof(R, switchOnRaise))),
         Rows::Unit(offsetof(R, switchOnRaise)).Text()},
        {IDC_HZKR_FLOW_MAX_LABEL, IDC_HZKR_FLOW_MAX, 0, forms::RangeItems(Rows::Row(offsetof(R, flowMax))),
         Rows::Unit(offsetof(R, flowMax)).Text()},
        {IDC_HZKR_FLOW_MIN_LABEL, IDC_HZKR_FLOW_MIN, 0, forms::RangeItems(Rows::Row(offsetof(R, flowMin))),
         Rows::Unit(offsetof(R, flowMin)).Text()},
    };
    int y = 60;
    // The rows start below the box's top line.
    t.controls.push_back({ControlClass::Button, IDC_STATIC_ITEM, BS_GROUPBOX, {8, y - 8, 204, 108}});
    for (const auto& row : rows) {
        t.controls.push_back({ControlClass::Static, row.caption, kStatic, {16, y + 3, 80, 9}});
        t.controls.push_back({ControlClass::ComboBox, row.list, kList, {100, y, 70, 120}, "", row.items});
        t.controls.push_back(
            {ControlClass::Static, row.unit ? row.unit : IDC_STATIC_ITEM, kStatic, {174, y + 3, 24, 9}, row.unitText});
        y += 16;
    }
    t.controls.push_back({ControlClass::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, {50, 174, 50, 14}});
    t.controls.push_back({ControlClass::Button, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, {120, 174, 50, 14}});
    return t;
}

void Repair(HzkrRegParam& record)
{
    CParaCheck check;
    functypes::FindFunctionType(texts::kTypeHzkrReg)
        ->check(check, CParaDaten::kWorkFile, reinterpret_cast<BYTE*>(&record), 0);
}

}  // namespace

CHzkrHeizkurveDlg::CHzkrHeizkurveDlg(HzkrRegParam* record, CWnd* parent)
    : CDialog(IDD_HZKR_CURVE, parent), m_pRecord(record), m_work(*record), m_values(Controls())
{
    forms::EnsureTemplate(IDD_HZKR_CURVE, CurveTemplate);
}

CHzkrHeizkurveDlg::~CHzkrHeizkurveDlg() = default;

void CHzkrHeizkurveDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    m_values.Exchange(dx);
    DDX_Text(dx, IDC_HZKR_CURVE_LABEL, m_strKurve);
    DDX_Text(dx, IDC_HZKR_CURVE_UNIT, m_strKurveEinheit);
    DDX_Text(dx, IDC_HZKR_PLUS10_LABEL, m_strPlus10);
    DDX_Text(dx, IDC_HZKR_PLUS10_UNIT, m_strPlus10Einheit);
    DDX_Text(dx, IDC_HZKR_ROOM_INFLUENCE_LABEL, m_strRaum);
    DDX_Text(dx, IDC_HZKR_RAISE_LABEL, m_strUeberhoehung);
    DDX_Text(dx, IDC_HZKR_FLOW_MAX_LABEL, m_strMax);
    DDX_Text(dx, IDC_HZKR_FLOW_MIN_LABEL, m_strMin);
}

BOOL CHzkrHeizkurveDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(ui::kHzkrCurveTitle);
    SetDlgItemText(IDOK, ui::kButtonOk);
    SetDlgItemText(IDCANCEL, ui::kButtonCancel);
    SetDlgItemText(IDC_HZKR_CONTROL_GROUP, ui::kHzkrControlGroup);
    SetDlgItemText(IDC_HZKR_FIXED, ui::kHzkrFixed);
    SetDlgItemText(IDC_HZKR_OUTSIDE, ui::kHzkrOutside);
    SetDlgItemText(IDC_HZKR_CURVE_GROUP, ui::kHzkrCurveGroup);
    SetDlgItemText(IDC_HZKR_TEMPERATURES, ui::kHzkrTemperatures);
    SetDlgItemText(IDC_HZKR_SLOPE, ui::kHzkrSlope);
    m_strRaum = ui::kHzkrRoomInfluence;
    m_strUeberhoehung = ui::kHzkrRaise;
    m_strMax = ui::kHzkrFlowMax;
    m_strMin = ui::kHzkrFlowMin;
    m_work = *m_pRecord;
    ShowValues(true);
    return TRUE;
}

std::span<const forms::ValueControl> CHzkrHeizkurveDlg::CaseValues() const
{
    return m_work.curveBySlope == 1 ? Values().slope : Values().temperatures;
}

void CHzkrHeizkurveDlg::ShowValues(bool refill)
{
    Repair(m_work);
    const bool slope = m_work.curveBySlope == 1;
    m_strKurve = slope ? ui::kHzkrSlopeLabel : ui::kHzkrMinus20;
    m_strKurveEinheit = slope ? "" : record::UnitLabel(&record::kHzkrCurveAsFlow);
    m_strPlus10 = slope ? "" : ui::kHzkrPlus10;
    m_strPlus10Einheit = slope ? "" : Rows::Unit(offsetof(R, flowAtPlus10)).Text();
    if (CWnd* plus10 = GetDlgItem(IDC_HZKR_PLUS10))
        plus10->ShowWindow(slope ? SW_HIDE : SW_SHOW);
    if (refill) {
        // The curve's list holds the range of its meaning.
        const record::FieldInfo& curve = slope ? record::kHzkrCurveAsSlope : record::kHzkrCurveAsFlow;
        CComboBox& list = m_values.Combo(IDC_HZKR_CURVE);
        list.ResetContent();
        for (long v = curve.low; v <= curve.high; ++v)
            list.AddString(slope ? CString(platform::FormatC(ui::kHzkrSlopeItem, v / 100.0).c_str())
                                 : CString(platform::FormatC(ui::kHzkrCurveItem, static_cast<int>(v)).c_str()));
    }
    // The +10 deg C list keeps its selection while the slope hides it.
    static constexpr UINT kHiddenBySlope[] = {IDC_HZKR_PLUS10};
    m_values.Show(*this, CaseValues(), reinterpret_cast<const BYTE*>(&m_work), true, kHiddenBySlope);
    // A slope exists only for the control by the outside temperature.
    if (CWnd* button = GetDlgItem(IDC_HZKR_SLOPE))
        button->EnableWindow(m_work.byOutsideTemp != 0);
    UpdateData(FALSE);
}

void CHzkrHeizkurveDlg::OnValue(UINT id)
{
    const BYTE slope = m_work.curveBySlope;
    const BYTE outside = m_work.byOutsideTemp;
    const forms::ValueControl* value = m_values.Pick(*this, CaseValues(), id, reinterpret_cast<BYTE*>(&m_work));
    // The repair keeps the +10 deg C flow temperature at or below the -20 deg C one, shown at once; a new mode
    // rebuilds the curve's list.
    if (value && value->reshow)
        ShowValues(m_work.curveBySlope != slope || m_work.byOutsideTemp != outside);
}

void CHzkrHeizkurveDlg::OnOK()
{
    // Only the fields the dialog edits, which the curve by two temperatures names all of.
    for (const forms::ValueControl& value : Values().temperatures)
        record::WriteField(reinterpret_cast<BYTE*>(m_pRecord), value.field,
                           record::ReadField(reinterpret_cast<const BYTE*>(&m_work), value.field));
    CDialog::OnOK();
}
