// The output form: load, show by output and type, the handlers, and its steps of the three ends.
#include "forms/plant/CAusgang.h"

#include "drawing/CZeichnung.h"
#include "forms/dialogs/CBezeichnungenDlg.h"
#include "forms/dialogs/SaveRefusal.h"
#include "forms/plant/CAntiblockierDlg.h"
#include "forms/plant/PlantDesignation.h"
#include "forms/plant/PlantFormFactories.h"
#include "forms/plant/PlantTemplates.h"
#include "link/CSCCmd.h"
#include "platform/CDataExchange.h"
#include "platform/CWaitCursor.h"
#include "resources/FormTexts.h"
#include "resources/PlantIds.h"
#include "resources/PlantTexts.h"
#include "resources/ResourceIds.h"
#include "resources/SharedTexts.h"
#include "resources/ValueWords.h"
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/ImageLayout.h"
#include "store/PlantFields.h"
#include "texts/CTexte.h"

#include <span>

PLANT_FORM_FACTORIES(CAusgang, IDD_AUSGANG, &plant::AusgangTemplate, g_pAusgang)

// Controls have ids below the commands (0x8000 on); BN_CLICKED shares its code with a command.
constexpr UINT kLastControlId = 0x7FFF;

BEGIN_MESSAGE_MAP(CAusgang, CFormView)
ON_CBN_SELENDOK(IDC_AUSGANG_NR, OnAusgangNr)
ON_BN_CLICKED(IDC_AUSGANG_TYP, OnTyp)
ON_BN_CLICKED(IDC_AUSGANG_TYP_SCHALT, OnTyp)
ON_BN_CLICKED(IDC_AUSGANG_TYP_DREHZAHL, OnTyp)
ON_BN_CLICKED(IDC_AUSGANG_TYP_MISCHER, OnTyp)
ON_BN_CLICKED(IDC_AUSGANG_TYP_DATENLEITUNG, OnTyp)
ON_BN_CLICKED(IDC_AUSGANG_BEZGRUPPE, OnBezeichnungsGruppe)
ON_BN_CLICKED(IDC_AUSGANG_BEZGRUPPE_KLIMA, OnBezeichnungsGruppe)
ON_BN_CLICKED(IDC_AUSGANG_BEZGRUPPE_EIGENE, OnBezeichnungsGruppe)
ON_CBN_SELENDOK(IDC_BEZ_NAME, OnBezeichnung)
ON_CBN_SELENDOK(IDC_BEZ_ZIFFER, OnBezeichnung)
ON_BN_CLICKED(IDC_BEZ_VERWALTEN, OnBezeichnungenVerwalten)
ON_BN_CLICKED(IDC_AUSGANG_ANTIBLOCKIER, OnAntiblockierschutz)
// Every other list and radio button of the form is a value control of the output's case.
ON_CONTROL_RANGE(CBN_SELENDOK, 1, kLastControlId, OnValue)
ON_CONTROL_RANGE(BN_CLICKED, 1, kLastControlId, OnValue)
END_MESSAGE_MAP()

namespace {

constexpr UINT kTypIds[] = {IDC_AUSGANG_TYP, IDC_AUSGANG_TYP_SCHALT, IDC_AUSGANG_TYP_DREHZAHL, IDC_AUSGANG_TYP_MISCHER,
                            IDC_AUSGANG_TYP_DATENLEITUNG};
constexpr UINT kGruppeIds[] = {IDC_AUSGANG_BEZGRUPPE, IDC_AUSGANG_BEZGRUPPE_KLIMA, IDC_AUSGANG_BEZGRUPPE_EIGENE};
// Every control ShowRecord enables by rule beside the value controls; the number list and the anti-seize button
// stay enabled.
constexpr UINT kRuledIds[] = {IDC_AUSGANG_TYP,
                              IDC_AUSGANG_TYP_SCHALT,
                              IDC_AUSGANG_TYP_DREHZAHL,
                              IDC_AUSGANG_TYP_MISCHER,
                              IDC_AUSGANG_TYP_DATENLEITUNG,
                              IDC_AUSGANG_BEZGRUPPE,
                              IDC_AUSGANG_BEZGRUPPE_KLIMA,
                              IDC_AUSGANG_BEZGRUPPE_EIGENE,
                              IDC_BEZ_VERWALTEN,
                              IDC_BEZ_NAME,
                              IDC_BEZ_ZIFFER};
// The scale rows, which only the analog outputs use: shown only with their values.
constexpr UINT kScaleIds[] = {IDC_AUSGANG_SKALA_GROUP,    IDC_AUSGANG_SKALA_EIN_LOW,  IDC_AUSGANG_SKALA_AUS_LOW,
                              IDC_AUSGANG_SKALA_LOW_UNIT, IDC_AUSGANG_SKALA_EIN_HIGH, IDC_AUSGANG_SKALA_AUS_HIGH,
                              IDC_AUSGANG_SKALA_HIGH_UNIT};

// The number list of the analog outputs and of the mixer pairs: item 0 "not used", then the outputs of the layout
// (a pair by its first output) in their order.
template <class Number, size_t N>
int ItemIn(const Number (&numbers)[N], BYTE n)
{
    for (size_t i = 0; i < N; ++i)
        if (numbers[i] == n)
            return static_cast<int>(i) + 1;
    return 0;
}
template <class Number, size_t N>
BYTE NumberIn(const Number (&numbers)[N], int item)
{
    return item >= 1 && static_cast<size_t>(item) <= N ? static_cast<BYTE>(numbers[item - 1]) : 0;
}

// ---- The value controls of each case: which field each list and radio group shows and edits ----

using forms::Edits;
using forms::ExchangeControl;
using forms::ValueControl;
using R = AusgangParam;
using Rows = forms::FieldTable<record::kAusgangFields>;

constexpr auto kModes =
    forms::RadioButtons(Rows::List(offsetof(R, phaseCut)), {IDC_AUSGANG_MODUS, IDC_AUSGANG_MODUS_PHASE});

}  // namespace

std::vector<forms::ExchangeControl> CAusgang::ValueControls()
{
    return {{IDC_AUSGANG_ZEIT1, ExchangeControl::Kind::List, {}, IDC_AUSGANG_ZEIT1_UNIT},
            {IDC_AUSGANG_NACHLAUF, ExchangeControl::Kind::List, {}, IDC_AUSGANG_NACHLAUF_UNIT},
            {IDC_AUSGANG_LAUFZEIT, ExchangeControl::Kind::List, {}, IDC_AUSGANG_LAUFZEIT_UNIT},
            {IDC_AUSGANG_STEUER},
            {IDC_AUSGANG_SKALA_EIN_LOW},
            {IDC_AUSGANG_SKALA_EIN_HIGH},
            {IDC_AUSGANG_SKALA_AUS_LOW},
            {IDC_AUSGANG_SKALA_AUS_HIGH},
            {IDC_AUSGANG_MODUS, ExchangeControl::Kind::Radios, {IDC_AUSGANG_MODUS, IDC_AUSGANG_MODUS_PHASE}}};
}

namespace {

ValueControl Value(UINT id, const record::FieldInfo* row, forms::EnableRule enable = {}, bool reshow = false)
{
    return {id, Edits(row), 0, {}, enable, reshow};
}
ValueControl Time(UINT id, const record::FieldInfo* row)
{
    ValueControl value = Value(id, row);
    value.unit = &plant::TimeUnit;
    return value;
}

// Built with the form, not at every start of the program.
struct CaseValues {
    // 15 and 16: the mode (a new one rebuilds the value lists), the digital command value and the scale; a new
    // scale input keeps the second point above the first.
    std::vector<ValueControl> analog = {
        Value(IDC_AUSGANG_ZEIT1, Rows::Row(offsetof(R, pwm)), {}, true),
        Value(IDC_AUSGANG_STEUER, Rows::Row(offsetof(R, digitalLevel))),
        Value(IDC_AUSGANG_SKALA_EIN_LOW, Rows::Row(offsetof(R, scaleInLow)), {}, true),
        Value(IDC_AUSGANG_SKALA_EIN_HIGH, Rows::Row(offsetof(R, scaleInHigh)), {}, true),
        Value(IDC_AUSGANG_SKALA_AUS_LOW, Rows::Row(offsetof(R, scaleOutLow))),
        Value(IDC_AUSGANG_SKALA_AUS_HIGH, Rows::Row(offsetof(R, scaleOutHigh))),
    };
    std::vector<ValueControl> switching = {Time(IDC_AUSGANG_ZEIT1, Rows::Row(offsetof(R, delay))),
                                           Time(IDC_AUSGANG_NACHLAUF, Rows::Row(offsetof(R, followUp)))};
    std::vector<ValueControl> speed = {Time(IDC_AUSGANG_ZEIT1, Rows::Row(offsetof(R, delay))),
                                       Time(IDC_AUSGANG_NACHLAUF, Rows::Row(offsetof(R, followUp))),
                                       forms::RadioControl(kModes)};
    // Output 14 switching: the extension module, and with it the network input passed to the data line.
    std::vector<ValueControl> switching14 = {
        Time(IDC_AUSGANG_ZEIT1, Rows::Row(offsetof(R, delay))),
        Time(IDC_AUSGANG_NACHLAUF, Rows::Row(offsetof(R, followUp))),
        Value(IDC_AUSGANG_LAUFZEIT, Rows::Row(offsetof(R, extension)), {}, true),
        Value(IDC_AUSGANG_STEUER, Rows::Row(offsetof(R, netToDataLine)),
              {false, Edits(Rows::Row(offsetof(R, extension))), 0, true}),
    };
    std::vector<ValueControl> mixer = {Time(IDC_AUSGANG_LAUFZEIT, Rows::Row(offsetof(R, runTime)))};
    std::vector<ValueControl> dataLine = {Value(IDC_AUSGANG_ZEIT1, Rows::Row(offsetof(R, netToDataLine)))};
};

const CaseValues& Values()
{
    static const CaseValues values;
    return values;
}

bool SpeedControlAllowed(int n)
{
    return layout::IsDigitalAusgang(static_cast<unsigned>(n)) && layout::IsDrehzahlAusgang(static_cast<unsigned>(n));
}

void Fill(CComboBox& list, std::span<const char* const> items)
{
    list.ResetContent();
    for (const char* item : items)
        list.AddString(item);
}

void FillTimes(CComboBox& list)
{
    list.ResetContent();
    for (long v = record::kAusgangTimesOffered.low; v <= record::kAusgangTimesOffered.high; ++v)
        list.AddString(plant::TimeItem(static_cast<int>(v)));
}

// Volts in 0.05 steps or percent in 0.5 steps, by the analog output's mode.
void FillAnalog(CComboBox& list, bool pwm)
{
    list.ResetContent();
    for (int i = 0; i <= 200; ++i) {
        CString item;
        if (pwm)
            item.Format(i < 20 ? "    %02.01f" : i < 200 ? "  %02.01f" : "%02.01f", i * 5 / 10.0);
        else
            item.Format(i < 200 ? "  %03.02f" : "%03.02f", i * 5 / 100.0);
        list.AddString(item);
    }
}

}  // namespace

void CAusgang::DoDataExchange(CDataExchange* dx)
{
    CFormView::DoDataExchange(dx);
    DDX_Control(dx, IDC_AUSGANG_NR, m_nr);
    DDX_Control(dx, IDC_BEZ_NAME, m_name);
    DDX_Control(dx, IDC_BEZ_ZIFFER, m_digit);
    m_values.Exchange(dx);
    DDX_Radio(dx, IDC_AUSGANG_TYP, m_nTyp);
    DDX_Radio(dx, IDC_AUSGANG_BEZGRUPPE, m_nGruppe);
    DDX_Text(dx, IDC_TITLE, m_strTitle);
    DDX_Text(dx, IDC_AUSGANG_NR_LABEL, m_strNrLabel);
    DDX_Text(dx, IDC_AUSGANG_STEUER_LABEL, m_strSteuerLabel);
    DDX_Text(dx, IDC_BEZ_LABEL, m_strBezLabel);
    DDX_Text(dx, IDC_AUSGANG_LAUFZEIT_LABEL, m_strLaufLabel);
    DDX_Text(dx, IDC_AUSGANG_NACHLAUF_LABEL, m_strNachlaufLabel);
}

void CAusgang::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    if (activate)
        FillOnFirstActivation([this] { LoadForm(); });
    CFormView::OnActivateView(activate, activateView, deactiveView);
}

int CAusgang::ItemOf(BYTE n) const
{
    switch (m_kind) {
    case Kind::Analog: return ItemIn(layout::kAnalogAusgaenge, n);
    case Kind::Mischer: return ItemIn(layout::kMischerPaare, n);
    default: return n <= layout::kDigitalAusgaenge ? n : 0;
    }
}

BYTE CAusgang::NumberOf(int item) const
{
    switch (m_kind) {
    case Kind::Analog: return NumberIn(layout::kAnalogAusgaenge, item);
    case Kind::Mischer: return NumberIn(layout::kMischerPaare, item);
    default: return item >= 1 && item <= static_cast<int>(layout::kDigitalAusgaenge) ? static_cast<BYTE>(item) : 0;
    }
}

void CAusgang::ReadRecord(BYTE n)
{
    CParaDaten para;
    m_param = AusgangParam{};
    if (IsMischerZweiterAusgang(n)) {
        para.GetAusgang(CParaDaten::kWorkFile, static_cast<BYTE>(n - 1), m_param);
        if (m_param.type != kAusgangMischer)
            para.GetAusgang(CParaDaten::kWorkFile, n, m_param);
    } else if (n >= 1 && n <= layout::kAusgaenge) {
        para.GetAusgang(CParaDaten::kWorkFile, n, m_param);
    }
}

void CAusgang::LoadForm()
{
    const drawing::ObjektArt art = drawing::ObjektArtOf(Start().name.str());
    m_kind = art == drawing::ObjektArt::AnalogAusgang ? Kind::Analog
        : art == drawing::ObjektArt::MischerAusgang   ? Kind::Mischer
                                                      : Kind::Ausgang;
    m_strTitle = ui::kAusgangTitle;
    m_strNrLabel.Format("%s:", ui::kAusgangWord);
    m_strBezLabel = ui::kEingangDesignation;
    m_strNachlaufLabel = ui::kAusgangRunOn;
    SetDlgItemText(IDC_AUSGANG_TYP_GROUP, ui::kEingangTypGroup);
    SetDlgItemText(IDC_AUSGANG_MODUS_GROUP, ui::kAusgangModeGroup);
    SetDlgItemText(IDC_AUSGANG_BEZGRUPPE_GROUP, ui::kEingangBezGruppeGroup);
    SetDlgItemText(IDC_AUSGANG_SKALA_GROUP, ui::kEingangSkalaGroup);
    SetDlgItemText(IDC_AUSGANG_ANTIBLOCKIER, ui::kAusgangAntiseize);
    for (int i = 0; i < 5; ++i)
        SetDlgItemText(static_cast<int>(kTypIds[i]), ui::kAusgangTypes[i]);
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(static_cast<int>(kGruppeIds[i]), ui::kAusgangGroups[i]);
    for (const forms::RadioButton& mode : forms::Buttons(kModes))
        SetDlgItemText(static_cast<int>(mode.id), mode.text);

    BYTE n = 0;
    {
        CZeichnung drawing;
        int textId = 0;
        int secondId = 0;
        const bool read = m_kind == Kind::Mischer ? drawing.GetMischerNr(Start().id, n, textId, secondId)
                                                  : drawing.GetAusgangNr(Start().id, n, textId);
        if (!read)
            n = 0;
    }
    if (ItemOf(n) == 0)
        n = 0;
    ReadRecord(n);
    ShowRecord(n, true, true, true);
}

void CAusgang::Enable(UINT id, bool enable)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->EnableWindow(enable);
}

void CAusgang::SetUnit(UINT id, int timeByte)
{
    SetDlgItemText(static_cast<int>(id), plant::TimeUnit(timeByte));
}

void CAusgang::FillNames()
{
    m_name.ResetContent();
    m_name.AddString(ui::kNoDesignation);
    const bool mixer = m_param.type == kAusgangMischer;
    if (m_param.group == (mixer ? 1 : 2)) {
        CParaDaten para;
        for (BYTE k = 1; k <= layout::kUserBezeichnungen; ++k)
            m_name.AddString(para.GetUserBezeichnung(CParaDaten::kWorkFile, k));
        return;
    }
    std::span<const char* const> names = ui::output_lists::kGeneralOutputs;
    if (mixer)
        names = ui::output_lists::kMixerOutputs;
    else if (m_param.type == kAusgangDatenleitung)
        names = ui::output_lists::kDataLineOutputs;
    else if (m_param.group == 1)
        names = ui::output_lists::kClimateOutputs;
    for (const char* name : names)
        m_name.AddString(name);
}

void CAusgang::ShowDesignation()
{
    if (m_param.index >= m_name.GetCount()) {
        m_name.SetCurSel(0);
        Enable(IDC_BEZ_ZIFFER, false);
    } else {
        m_name.SetCurSel(m_param.index);
    }
    m_digit.SetCurSel(m_param.digit);
}

std::span<const forms::ValueControl> CAusgang::CaseValues() const
{
    const auto& values = Values();
    if (layout::IsAnalogAusgang(m_nNr))
        return values.analog;
    if (m_nNr < 1 || m_nNr > layout::kDigitalAusgaenge)
        return {};
    switch (m_param.type) {
    case kAusgangSchalt: return m_nNr == layout::kDigitalAusgaenge ? values.switching14 : values.switching;
    case kAusgangDrehzahl: return values.speed;
    case kAusgangMischer: return values.mixer;
    case kAusgangDatenleitung: return values.dataLine;
    default: return {};
    }
}

void CAusgang::FillNumbers()
{
    m_nr.ResetContent();
    m_nr.AddString(ui::kEingangNotUsed);
    CString item;
    if (m_kind == Kind::Analog) {
        for (unsigned k : layout::kAnalogAusgaenge) {
            item.Format("%s %u (%s)", ui::kAusgangWord, k, ui::kAusgangAnalog);
            m_nr.AddString(item);
        }
    } else if (m_kind == Kind::Mischer) {
        for (unsigned first : layout::kMischerPaare) {
            item.Format(ui::kAusgangMixerPair, ui::kAusgangWord, first, first + 1);
            m_nr.AddString(item);
        }
    } else {
        for (unsigned k = 1; k <= layout::kDigitalAusgaenge; ++k) {
            item.Format("%s %u", ui::kAusgangWord, k);
            m_nr.AddString(item);
        }
    }
}

// A switching output's type, group and designation and the lists of its type; true when the output is the second
// of a mixer pair, whose values are shown read-only.
bool CAusgang::ShowDigitalOutput(BYTE n, bool refillNames, bool refillValues)
{
    CComboBox& time1 = m_values.Combo(IDC_AUSGANG_ZEIT1);
    CComboBox& runTime = m_values.Combo(IDC_AUSGANG_LAUFZEIT);
    CComboBox& level = m_values.Combo(IDC_AUSGANG_STEUER);
    bool readOnly = false;
    Enable(IDC_AUSGANG_TYP, true);
    Enable(IDC_AUSGANG_TYP_SCHALT, true);
    Enable(IDC_AUSGANG_TYP_DREHZAHL, SpeedControlAllowed(n));
    Enable(IDC_AUSGANG_TYP_MISCHER, IsMischerErsterAusgang(n));
    Enable(IDC_AUSGANG_TYP_DATENLEITUNG, n == layout::kDigitalAusgaenge);
    Enable(IDC_BEZ_NAME, true);
    Enable(IDC_BEZ_ZIFFER, true);
    m_nTyp = m_param.type;
    switch (m_param.type) {
    case kAusgangSchalt:
    case kAusgangDrehzahl:
        Enable(IDC_BEZ_VERWALTEN, m_param.group == 2);
        for (UINT id : kGruppeIds)
            Enable(id, true);
        if (refillValues)
            FillTimes(time1);
        if (n == layout::kDigitalAusgaenge && m_param.type == kAusgangSchalt) {
            // Output 14 drives the extension module and, with it, may pass a network input to the data line.
            m_strLaufLabel = ui::kAusgangExtension;
            m_strSteuerLabel = ui::kAusgangNetToDataLineLine;
            if (refillValues) {
                Fill(runTime, ui::kNoYes);
                Fill(level, ui::kNoYes);
            }
            SetDlgItemText(IDC_AUSGANG_LAUFZEIT_UNIT, "");
            SetDlgItemText(IDC_AUSGANG_STEUER_UNIT, "");
        }
        m_nGruppe = m_param.group;
        break;
    case kAusgangMischer:
        Enable(IDC_BEZ_VERWALTEN, m_param.group == 1);
        if (IsMischerErsterAusgang(n)) {
            Enable(IDC_AUSGANG_BEZGRUPPE, true);
            Enable(IDC_AUSGANG_BEZGRUPPE_EIGENE, true);
        } else {
            // The preceding output's mixer, shown read-only.
            readOnly = true;
            for (UINT id : {IDC_AUSGANG_TYP, IDC_AUSGANG_TYP_SCHALT, IDC_BEZ_NAME, IDC_BEZ_ZIFFER})
                Enable(id, false);
        }
        if (refillValues)
            FillTimes(runTime);
        m_nGruppe = m_param.group == 1 ? 2 : 0;
        break;
    case kAusgangDatenleitung:
        Enable(IDC_AUSGANG_BEZGRUPPE, true);
        SetDlgItemText(IDC_AUSGANG_ZEIT1_LABEL, ui::kAusgangNetToDataLine);
        if (refillValues)
            Fill(time1, ui::kNoYes);
        SetDlgItemText(IDC_AUSGANG_ZEIT1_UNIT, "");
        m_nGruppe = 0;
        break;
    default:
        m_nTyp = 0;
        Enable(IDC_BEZ_NAME, false);
        Enable(IDC_BEZ_ZIFFER, false);
        break;
    }
    if (m_nTyp != 0) {
        if (refillNames)
            FillNames();
        ShowDesignation();
    }
    return readOnly;
}

void CAusgang::ShowRecord(BYTE n, bool refillNumbers, bool refillNames, bool refillValues)
{
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    m_nNr = n;
    CParaCheck check;
    check.CheckAusgang(n, m_param);
    if (refillNumbers)
        FillNumbers();
    m_nr.SetCurSel(ItemOf(n));

    for (UINT id : kRuledIds)
        Enable(id, false);
    m_nTyp = m_nGruppe = -1;
    m_name.SetCurSel(-1);
    m_digit.SetCurSel(-1);
    SetDlgItemText(IDC_AUSGANG_ZEIT1_LABEL, ui::kAusgangDelay);
    m_strLaufLabel = ui::kAusgangRunTime;
    m_strSteuerLabel = ui::kAusgangDigitalLevel;
    SetUnit(IDC_AUSGANG_ZEIT1_UNIT, 0);
    SetUnit(IDC_AUSGANG_NACHLAUF_UNIT, 0);
    SetUnit(IDC_AUSGANG_LAUFZEIT_UNIT, 0);
    const bool analog = layout::IsAnalogAusgang(n);
    const bool pwm = analog && m_param.pwm != 0;
    for (UINT unit : {IDC_AUSGANG_STEUER_UNIT, IDC_AUSGANG_SKALA_LOW_UNIT, IDC_AUSGANG_SKALA_HIGH_UNIT})
        SetDlgItemText(static_cast<int>(unit), record::AnalogOutputScaleOf(pwm).unit.label);
    // Only the analog outputs have a scale: for every other output its rows take no room.
    for (UINT id : kScaleIds)
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(analog ? SW_SHOW : SW_HIDE);

    CComboBox& time1 = m_values.Combo(IDC_AUSGANG_ZEIT1);
    bool readOnly = false;
    if (analog) {
        SetDlgItemText(IDC_AUSGANG_ZEIT1_LABEL, ui::kAusgangModeGroup);
        if (refillValues) {
            Fill(time1, ui::kAnalogModes);
            for (UINT id : {IDC_AUSGANG_STEUER, IDC_AUSGANG_SKALA_AUS_LOW, IDC_AUSGANG_SKALA_AUS_HIGH})
                FillAnalog(m_values.Combo(id), pwm);
        }
        SetDlgItemText(IDC_AUSGANG_ZEIT1_UNIT, "");
    } else if (n >= 1 && n <= layout::kDigitalAusgaenge) {
        readOnly = ShowDigitalOutput(n, refillNames, refillValues);
    }
    m_values.Show(*this, CaseValues(), Record(), !readOnly);
    UpdateData(FALSE);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void CAusgang::OnAusgangNr()
{
    CParaDaten para;
    if (!WriteRecord(para, CParaDaten::kWorkFile, plant::PlantEnd::Save)) {
        // The edits of the output shown could not be kept: it stays shown, with them.
        m_nr.SetCurSel(ItemOf(m_nNr));
        forms::RefuseSave(this);
        return;
    }
    UpdateData(TRUE);
    const BYTE n = NumberOf(m_nr.GetCurSel());
    ReadRecord(n);
    ShowRecord(n, false, true, true);
}

void CAusgang::OnTyp()
{
    UpdateData(TRUE);
    AusgangParam& p = m_param;
    const int type = m_nTyp;
    if (type == kAusgangSchalt || type == kAusgangDrehzahl) {
        if (p.type != type) {
            // Switching and speed-controlled outputs share designation and times.
            const int other = type == kAusgangSchalt ? kAusgangDrehzahl : kAusgangSchalt;
            if (p.type != other) {
                p.group = p.index = p.digit = 0;
                p.delay = p.followUp = 0;
            }
            if (type == kAusgangDrehzahl)
                p.phaseCut = 0;
            p.type = type;
        }
    } else if (type == kAusgangMischer || type == kAusgangDatenleitung) {
        if (p.type != type) {
            p.type = type;
            p.group = p.index = p.digit = 0;
            if (type == kAusgangMischer)
                p.runTime = kMischerLaufzeit;
        }
    } else {
        p.type = kAusgangUnbenutzt;
    }
    ShowRecord(m_nNr, false, true, true);
}

void CAusgang::OnBezeichnungsGruppe()
{
    UpdateData(TRUE);
    if (m_nGruppe < 0)
        return;
    const int group = m_param.type == kAusgangMischer && m_nGruppe == 2 ? 1 : m_nGruppe;
    if (group == m_param.group)
        return;
    m_param.group = group;
    m_param.index = m_param.digit = 0;
    ShowRecord(m_nNr, false, true, false);
}

void CAusgang::OnBezeichnung()
{
    plant::PickDesignation(m_name, m_digit, m_param.index, m_param.digit);
    ShowRecord(m_nNr, false, false, false);
}

void CAusgang::OnValue(UINT id)
{
    const forms::ValueControl* value = m_values.Pick(*this, CaseValues(), id, Record());
    if (!value || !value->reshow)
        return;
    // The second scale point stays above the first.
    if ((id == IDC_AUSGANG_SKALA_EIN_LOW || id == IDC_AUSGANG_SKALA_EIN_HIGH) &&
        m_param.scaleInHigh <= m_param.scaleInLow)
        m_param.scaleInHigh = static_cast<BYTE>(m_param.scaleInLow + 1);
    // A new analog mode rebuilds the value lists in its unit.
    ShowRecord(m_nNr, false, false, id == IDC_AUSGANG_ZEIT1);
}

void CAusgang::OnBezeichnungenVerwalten()
{
    CBezeichnungenDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    m_bBezeichnungenGeaendert = true;
    ShowRecord(m_nNr, false, true, false);
}

void CAusgang::OnAntiblockierschutz()
{
    CAntiblockierDlg dialog;
    dialog.DoModal();
}

bool CAusgang::WriteRecord(CParaDaten& para, int file, plant::PlantEnd)
{
    // The second output of a mixer pair never holds a mixer of its own.
    if (IsMischerZweiterAusgang(m_nNr) && m_param.type == kAusgangMischer)
        m_param.type = kAusgangUnbenutzt;
    return m_nNr < 1 || m_nNr > layout::kAusgaenge || para.SetAusgang(file, m_nNr, m_param);
}

void CAusgang::StoreNumber(CZeichnung& drawing)
{
    if (m_kind == Kind::Mischer)
        drawing.SetMischerNr(Start().id, m_nNr);
    else
        drawing.SetAusgangNr(Start().id, m_nNr);
}

void CAusgang::SendObjectTexts(CSCCmd& channel, CZeichnung& drawing, CTexte& texte)
{
    auto send = [&channel](int textId, const CString& text) {
        if (textId > 0)
            channel.SetText(static_cast<UINT>(textId), text);
    };
    auto number = [](int n) {
        CString text;
        text.Format("%d", n);
        return text;
    };
    BYTE stored = 0;
    int textId = 0;
    int secondId = 0;
    if (m_kind == Kind::Mischer) {
        if (drawing.GetMischerNr(Start().id, stored, textId, secondId)) {
            send(textId, number(m_nNr));
            send(secondId, number(m_nNr != 0 ? m_nNr + 1 : 0));
        }
    } else if (drawing.GetAusgangNr(Start().id, stored, textId)) {
        send(textId, number(m_nNr));
    }

    const bool numbered = m_nNr >= 1 && m_nNr <= layout::kAusgaenge;
    CString text = ui::kEingangUnused;
    if (numbered && m_kind == Kind::Analog) {
        text = ui::kAusgangAnalogDesignation;
    } else if (numbered) {
        AusgangParam shown = m_param;
        if (m_kind == Kind::Ausgang && IsMischerZweiterAusgang(m_nNr)) {
            CParaDaten para;
            AusgangParam mixer;
            if (para.GetAusgang(CParaDaten::kWorkFile, static_cast<BYTE>(m_nNr - 1), mixer) &&
                mixer.type == kAusgangMischer)
                shown = mixer;
        }
        text = texte.GetAusgangText(CParaDaten::kWorkFile, shown);
    }
    if (drawing.GetTextId(Start().id, textId))
        send(textId, text);
}

UINT CAusgang::OwnLabelGroups() const
{
    return CTexte::kLabelsAusgaenge;
}
