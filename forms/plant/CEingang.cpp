// The input form: load, show by case, the handlers, and its steps of the three ends.
#include "forms/plant/CEingang.h"

#include "drawing/CZeichnung.h"
#include "forms/dialogs/CBezeichnungenDlg.h"
#include "forms/dialogs/SaveRefusal.h"
#include "forms/plant/EingangLists.h"
#include "forms/plant/PlantDesignation.h"
#include "forms/plant/PlantFormFactories.h"
#include "forms/plant/PlantTemplates.h"
#include "link/CSCCmd.h"
#include "platform/CDataExchange.h"
#include "platform/CWaitCursor.h"
#include "resources/PlantIds.h"
#include "resources/PlantTexts.h"
#include "resources/ResourceIds.h"
#include "resources/SharedTexts.h"
#include "resources/ValueWords.h"
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/ImageLayout.h"
#include "store/PlantFields.h"
#include "store/QuellGruppen.h"
#include "texts/CTexte.h"

#include <algorithm>
#include <span>

PLANT_FORM_FACTORIES(CEingang, IDD_EINGANG, &plant::EingangTemplate, g_pEingang)

namespace {
// The radio buttons of the form lie between these ids, and no other button does.
constexpr UINT kFirstRadioId = IDC_EINGANG_TYP_ANALOG;
// The range is inclusive at both ends and rests on the numeric order of the resource ids, not on
// the order of the groups in the template. The static_asserts below stop the build when a
// renumbered radio falls outside it.
constexpr UINT kLastRadioId = IDC_EINGANG_SONDE;
// Controls have ids below the commands (0x8000 on); BN_CLICKED shares its code with a command.
constexpr UINT kLastControlId = 0x7FFF;
}  // namespace

// Entries are tried from top to bottom and the first match wins. The two ranges from 1 to
// kLastControlId would also match the input number, the designation lists and the radios, so they
// must stay last; moved up, they would send those messages to OnValue.
BEGIN_MESSAGE_MAP(CEingang, CFormView)
ON_CBN_SELENDOK(IDC_EINGANG_NR, OnEingangNr)
// The five radio groups share one id range; OnRadio hands a click to its group's handler.
ON_CONTROL_RANGE(BN_CLICKED, kFirstRadioId, kLastRadioId, OnRadio)
ON_CBN_SELENDOK(IDC_BEZ_NAME, OnBezeichnung)
ON_CBN_SELENDOK(IDC_BEZ_ZIFFER, OnBezeichnung)
ON_BN_CLICKED(IDC_BEZ_VERWALTEN, OnBezeichnungenVerwalten)
// Every other list and the sensor check box are value controls of the input's case.
ON_CONTROL_RANGE(CBN_SELENDOK, 1, kLastControlId, OnValue)
ON_CONTROL_RANGE(BN_CLICKED, 1, kLastControlId, OnValue)
END_MESSAGE_MAP()

namespace {

// A sensor status object may stand for all inputs: the number of the status of all sensors.
constexpr BYTE kAllInputs = kAlleSensoren;

// The radio groups, each with its buttons in template order and their captions.
struct RadioGroup {
    // Id of the frame around the buttons; LoadForm writes the title into it.
    UINT box;
    const char* title;
    // The position of an id in this span is the value DDX_Radio exchanges for the group, so the
    // order of the buttons carries meaning. The captions are read with the same index and must be
    // at least as many.
    std::span<const UINT> ids;
    std::span<const char* const> captions;
    // Null for a group whose clicks m_values handles. OnRadio then skips the group, and ShowRecord
    // leaves its buttons out when it first disables the radios.
    void (CEingang::*clicked)();
};
// Position is m_nTyp: 0 not used, 1 analog, 2 digital, 3 impulse. OnTyp and ShowRecord use these
// numbers directly.
constexpr UINT kTypIds[] = {IDC_EINGANG_TYP, IDC_EINGANG_TYP_ANALOG, IDC_EINGANG_TYP_DIGITAL, IDC_EINGANG_TYP_IMPULS};
// Position is m_nGroesse and also the row in record::kMeasuredQuantities. ShowRecord enables 0 to
// 4 for analog inputs and 5 to 7 for impulse inputs, so a new quantity needs its place in both
// tables.
constexpr UINT kGroesseIds[] = {
    IDC_EINGANG_GROESSE,         IDC_EINGANG_GROESSE_STRAHLUNG,  IDC_EINGANG_GROESSE_SPANNUNG,
    IDC_EINGANG_GROESSE_STROM,   IDC_EINGANG_GROESSE_WIDERSTAND, IDC_EINGANG_GROESSE_DURCHFLUSS,
    IDC_EINGANG_GROESSE_IMPULSE, IDC_EINGANG_GROESSE_WIND};
// With six groups the position is the stored group. With two groups only the first and the last
// button are in use, and the last one stands for the stored group 1.
constexpr UINT kGruppeIds[] = {IDC_EINGANG_BEZGRUPPE,          IDC_EINGANG_BEZGRUPPE_HERSTELLER,
                               IDC_EINGANG_BEZGRUPPE_ANWENDER, IDC_EINGANG_BEZGRUPPE_LEISTUNG,
                               IDC_EINGANG_BEZGRUPPE_KLIMA,    IDC_EINGANG_BEZGRUPPE_EIGENE};
constexpr UINT kSondeIds[] = {IDC_EINGANG_SONDE, IDC_EINGANG_SONDE_PT1000, IDC_EINGANG_SONDE_RAS,
                              IDC_EINGANG_SONDE_RAS_PT, IDC_EINGANG_SONDE_GBS01};
// Position is the code of the process quantity: OnProzessgroesse casts it straight to
// EingangProzess, so the buttons must keep the order of that enum.
constexpr UINT kProzessIds[] = {IDC_EINGANG_PROZESS,
                                IDC_EINGANG_PROZESS_TEMPERATUR,
                                IDC_EINGANG_PROZESS_STRAHLUNG,
                                IDC_EINGANG_PROZESS_SPANNUNG,
                                IDC_EINGANG_PROZESS_STROM,
                                IDC_EINGANG_PROZESS_WIDERSTAND,
                                IDC_EINGANG_PROZESS_DURCHFLUSS,
                                IDC_EINGANG_PROZESS_DRUCK};
// Every radio of the five groups lies in the range that hands a click to OnRadio, and the form's other buttons
// do not.
constexpr bool InRadioRange(UINT id)
{
    // Both bounds belong to the range, as they do in ON_CONTROL_RANGE.
    return id >= kFirstRadioId && id <= kLastRadioId;
}
constexpr bool InRadioRange(std::span<const UINT> ids)
{
    return std::all_of(ids.begin(), ids.end(), [](UINT id) { return InRadioRange(id); });
}
static_assert(InRadioRange(kTypIds) && InRadioRange(kGroesseIds) && InRadioRange(kGruppeIds) &&
              InRadioRange(kSondeIds) && InRadioRange(kProzessIds));
// The entry for the radio range stands before the ones that serve these two buttons, so an id
// inside the range would send their clicks to OnRadio.
static_assert(!InRadioRange(IDC_EINGANG_SENSORCHECK) && !InRadioRange(IDC_BEZ_VERWALTEN));
const RadioGroup kTyp{IDC_EINGANG_TYP_GROUP, ui::kEingangTypGroup, kTypIds, ui::kEingangTypes, &CEingang::OnTyp};
const RadioGroup kGroesse{IDC_EINGANG_GROESSE_GROUP, ui::kEingangGroesseGroup, kGroesseIds, ui::kEingangQuantities,
                          &CEingang::OnMessgroesse};
const RadioGroup kGruppe{IDC_EINGANG_BEZGRUPPE_GROUP, ui::kEingangBezGruppeGroup, kGruppeIds, ui::kEingangGroups,
                         &CEingang::OnBezeichnungsGruppe};
// The sensor is a value control of the input's case (below).
const RadioGroup kSonde{IDC_EINGANG_SONDE_GROUP, ui::kEingangSondeGroup, kSondeIds, ui::kEingangSensors, nullptr};
const RadioGroup kProzess{IDC_EINGANG_PROZESS_GROUP, ui::kEingangProzessGroup, kProzessIds, ui::kEingangProcesses,
                          &CEingang::OnProzessgroesse};
const RadioGroup* const kRadioGroups[] = {&kTyp, &kGroesse, &kGruppe, &kSonde, &kProzess};

// Position of the user's own designations in kGruppeIds. The record holds 5 for them only when the
// input has six groups, otherwise 1; UserGroup, ShowRecord and OnBezeichnungsGruppe each convert
// between the two.
constexpr int kUserGroupRadio = 5;
// The scale group, which only a voltage, current or resistance signal uses: shown only with its values.
constexpr UINT kScaleIds[] = {
    IDC_EINGANG_SKALA_GROUP,      IDC_EINGANG_SIGNAL_LOW,       IDC_EINGANG_SIGNAL_LOW_UNIT,
    IDC_EINGANG_PROZESS_LOW,      IDC_EINGANG_PROZESS_LOW_UNIT, IDC_EINGANG_SIGNAL_HIGH,
    IDC_EINGANG_SIGNAL_HIGH_UNIT, IDC_EINGANG_PROZESS_HIGH,     IDC_EINGANG_PROZESS_HIGH_UNIT};

// ---- The value controls of each case: which field each list, the sensor group and the check box edit ----

using forms::Edits;
using forms::ExchangeControl;
using forms::ValueControl;
using R = EingangParam;
using Rows = forms::FieldTable<record::kEingangFields>;

// The offset is the field value that belongs to item or button 0, so position = value - offset.
// Sensor 2 with offset 1 is button 1; the solar sensor 1 with offset 1 - 4 = -3 is button 4. With
// reshow set, OnValue shows the whole record again after a pick.
ValueControl Value(UINT id, const record::FieldInfo* row, long offset = 0, bool reshow = false)
{
    return {id, Edits(row), offset, {}, {}, reshow};
}

// Built with the form, not at every start of the program.
struct CaseValues {
    // Sensor 2 to 4 on its button, anything else on "KTY 10"; the correction of -127..127 (coded) or the solar
    // one of -99..99 W/m2 on its item.
    std::vector<ValueControl> temperature = {
        Value(IDC_EINGANG_MITTEL, Rows::Row(offsetof(R, averaging))),
        Value(IDC_EINGANG_KORR, Rows::Row(offsetof(R, correction)), -127),
        Value(IDC_EINGANG_SONDE, Rows::Row(offsetof(R, sensorType)), 1),
        Value(IDC_EINGANG_SENSORCHECK, Rows::Row(offsetof(R, sensorCheck))),
    };
    // A solar input holds sensor 1 and shows it on the fifth button, "GBS 01".
    std::vector<ValueControl> solar = {
        Value(IDC_EINGANG_MITTEL, Rows::Row(offsetof(R, averaging))),
        Value(IDC_EINGANG_KORR, Rows::Row(offsetof(R, correction)), -99),
        Value(IDC_EINGANG_SONDE, Rows::Row(offsetof(R, sensorType)), 1 - 4),
        Value(IDC_EINGANG_SENSORCHECK, Rows::Row(offsetof(R, sensorCheck))),
    };
    // A new signal scale input keeps the upper end at or above the lower one.
    std::vector<ValueControl> signal = {
        Value(IDC_EINGANG_MITTEL, Rows::Row(offsetof(R, averaging))),
        Value(IDC_EINGANG_SIGNAL_LOW, Rows::Row(offsetof(R, scaleInLow)), 0, true),
        Value(IDC_EINGANG_SIGNAL_HIGH, Rows::Row(offsetof(R, scaleInHighMinus1)), 0, true),
        Value(IDC_EINGANG_PROZESS_LOW, Rows::Row(offsetof(R, scaleOutLow))),
        Value(IDC_EINGANG_PROZESS_HIGH, Rows::Row(offsetof(R, scaleOutHigh))),
    };
    // Flow and wind: the quotient from 1; impulses: the divisor from 1, and no mean value.
    std::vector<ValueControl> quotient = {Value(IDC_EINGANG_MITTEL, Rows::Row(offsetof(R, averaging))),
                                          Value(IDC_EINGANG_KORR, Rows::Row(offsetof(R, factor)), 1)};
    // The same list control as the correction and the quotient, but bound to another field: item 0
    // is divisor 1, item 9 is divisor 10.
    std::vector<ValueControl> divisor = {Value(IDC_EINGANG_KORR, Rows::Row(offsetof(R, divisor)), 1)};
};

const CaseValues& Values()
{
    // Built on the first call and kept until the program ends, so the spans that
    // CEingang::CaseValues returns into its vectors stay valid.
    static const CaseValues values;
    return values;
}

}  // namespace

// The union of the controls used by the case lists above. A control that a new case needs must be
// added here as well, because m_values exchanges these with the dialog and hands out their combo
// boxes.
std::vector<forms::ExchangeControl> CEingang::ValueControls()
{
    return {{IDC_EINGANG_MITTEL},
            {IDC_EINGANG_KORR},
            {IDC_EINGANG_SIGNAL_LOW},
            {IDC_EINGANG_SIGNAL_HIGH},
            {IDC_EINGANG_PROZESS_LOW},
            {IDC_EINGANG_PROZESS_HIGH},
            {IDC_EINGANG_SONDE, ExchangeControl::Kind::Radios, {std::begin(kSondeIds), std::end(kSondeIds)}},
            {IDC_EINGANG_SENSORCHECK, ExchangeControl::Kind::Check}};
}

// Chooses the bindings from the record as it is now. The correction list edits the correction, the
// factor or the divisor depending on the case, so a handler must bring m_param up to date before
// it shows or picks values.
std::span<const forms::ValueControl> CEingang::CaseValues() const
{
    const auto& values = Values();
    switch (CurrentCase()) {
    case Case::Temperature: return values.temperature;
    case Case::Solar: return values.solar;
    case Case::Signal: return values.signal;
    // Only the pulse quantity counts with a divisor; flow and wind, the other impulse quantities,
    // use the factor.
    case Case::Impulse: return m_param.quantity == EingangGroesse::Impulse ? values.divisor : values.quotient;
    // Digital, unused and absent inputs have no value controls, so the span is empty.
    default: return {};
    }
}

void CEingang::DoDataExchange(CDataExchange* dx)
{
    CFormView::DoDataExchange(dx);
    DDX_Control(dx, IDC_EINGANG_NR, m_nr);
    DDX_Control(dx, IDC_BEZ_NAME, m_name);
    DDX_Control(dx, IDC_BEZ_ZIFFER, m_digit);
    DDX_Control(dx, IDC_BEZ_VERWALTEN, m_manage);
    DDX_Control(dx, IDC_EINGANG_SENSORCHECK, m_check);
    m_values.Exchange(dx);
    // Each DDX_Radio gets the first button of its group and exchanges the position of the checked
    // one, with -1 for none. The sensor group is missing here because m_values exchanges it.
    DDX_Radio(dx, IDC_EINGANG_TYP, m_nTyp);
    DDX_Radio(dx, IDC_EINGANG_GROESSE, m_nGroesse);
    DDX_Radio(dx, IDC_EINGANG_BEZGRUPPE, m_nGruppe);
    DDX_Radio(dx, IDC_EINGANG_PROZESS, m_nProzess);
    DDX_Text(dx, IDC_TITLE, m_strTitle);
    DDX_Text(dx, IDC_BEZ_LABEL, m_strBezLabel);
    DDX_Text(dx, IDC_EINGANG_NR_LABEL, m_strNrLabel);
    DDX_Text(dx, IDC_EINGANG_MITTEL_LABEL, m_strMittelLabel);
    DDX_Text(dx, IDC_EINGANG_MITTEL_UNIT, m_strMittelUnit);
    DDX_Text(dx, IDC_EINGANG_KORR_LABEL, m_strKorrLabel);
    DDX_Text(dx, IDC_EINGANG_KORR_UNIT, m_strKorrUnit);
}

void CEingang::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    if (activate)
        FillOnFirstActivation([this] { LoadForm(); });
    CFormView::OnActivateView(activate, activateView, deactiveView);
}

void CEingang::LoadForm()
{
    CParaDaten para;
    m_strTitle = ui::kEingangTitle;
    m_strBezLabel = ui::kEingangDesignation;
    m_strNrLabel.Format("%s:", ui::kEingangWord);
    m_strMittelLabel = ui::kEingangMeanLabel;
    m_strMittelUnit = record::UnitLabel(record::RowAt(record::kEingangFields, offsetof(EingangParam, averaging)));
    for (const RadioGroup* group : kRadioGroups) {
        SetDlgItemText(static_cast<int>(group->box), group->title);
        for (size_t i = 0; i < group->ids.size(); ++i)
            SetDlgItemText(static_cast<int>(group->ids[i]), group->captions[i]);
    }
    SetDlgItemText(IDC_EINGANG_SENSORCHECK, ui::kEingangSensorCheck);
    SetDlgItemText(IDC_EINGANG_SKALA_GROUP, ui::kEingangSkalaGroup);

    // Stays 0, "not used", when the drawing has no input number for this object. The text id is
    // only an output the call requires; it is not used here.
    BYTE n = 0;
    {
        CZeichnung drawing;
        int textId = 0;
        if (!drawing.GetEingangNr(Start().id, n, textId))
            n = 0;
    }
    const bool sensorStatus = drawing::ObjektArtOf(Start().name.str()) == drawing::ObjektArt::Sensorstatus;
    // The position of an item is the input number itself: item 0 is not used, item 1 is input 1.
    // ShowRecord selects by number and OnEingangNr reads the position back, so nothing may be
    // inserted or sorted, and kAllInputs has to be the position of the item added last.
    m_nr.ResetContent();
    m_nr.AddString(ui::kEingangNotUsed);
    for (unsigned i = 1; i <= layout::kEingaenge; ++i) {
        CString item;
        item.Format("%s %u", ui::kEingangWord, i);
        m_nr.AddString(item);
    }
    if (sensorStatus)
        m_nr.AddString(ui::kEingangAll);
    // A number without an item in this object's list falls back to not used. For a sensor status
    // object the limit is one choice higher, as it may stand for all inputs.
    if (n > (sensorStatus ? kAllInputs : layout::kEingaenge))
        n = 0;
    // Set before HasInput is asked, so that the answer concerns the input just read from the
    // drawing.
    m_nNr = n;
    if (HasInput())
        para.GetEingang(CParaDaten::kWorkFile, n, m_param);
    ShowRecord(n, true, true, true);
}

// The one place that turns type and quantity into the case that decides which controls show and
// which fields they edit. The quantity counts only for analog inputs; there, everything that is
// neither temperature nor solar is a signal. Unknown types count as not used.
CEingang::Case CEingang::CurrentCase() const
{
    if (!HasInput())
        return Case::NoInput;
    switch (m_param.type) {
    case EingangTyp::Digital: return Case::Digital;
    case EingangTyp::Impuls: return Case::Impulse;
    case EingangTyp::Analog:
        return m_param.quantity == EingangGroesse::Temperatur ? Case::Temperature
            : m_param.quantity == EingangGroesse::Strahlung   ? Case::Solar
                                                      : Case::Signal;
    default: return Case::NotUsed;
    }
}

// Decides how m_param.group is to be read. Temperature always has six groups, signals only with
// certain process quantities; digital and impulse inputs have two. The comparison with Spannung
// relies on the order of the EingangGroesse values.
bool CEingang::SixGroups() const
{
    return m_param.type == EingangTyp::Analog &&
        (m_param.quantity == EingangGroesse::Temperatur ||
         (m_param.quantity >= EingangGroesse::Spannung && ProzessMitSechsGruppen(m_param.processQuantity)));
}

bool CEingang::UserGroup() const
{
    // The same number means different things: group 1 is the user's own list for a digital input,
    // but the second of six groups for a temperature input, where the user's list is 5.
    return m_param.group == (SixGroups() ? kUserGroupRadio : 1);
}

void CEingang::EnableIds(std::initializer_list<UINT> ids, bool enable)
{
    // An id without a control in the dialog is passed over.
    for (UINT id : ids)
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->EnableWindow(enable);
}

void CEingang::FillDesignations()
{
    m_name.ResetContent();
    // Item 0 is "no designation" in both kinds of list, so user designation n lands on item n and
    // m_param.index can be used as the list position without conversion.
    m_name.AddString(ui::kNoDesignation);
    if (UserGroup()) {
        CParaDaten para;
        for (BYTE n = 1; n <= layout::kUserBezeichnungen; ++n)
            m_name.AddString(para.GetUserBezeichnung(CParaDaten::kWorkFile, n));
        return;
    }
    for (const char* item : plant::EingangStandardList(m_param, SixGroups()))
        m_name.AddString(item);
}

// Refills the items only; the selection is lost with ResetContent and comes back when ShowRecord
// calls m_values.Show. The first item must match the offset in the case lists, for instance -127
// for a temperature input.
void CEingang::FillCorrection(Case c)
{
    const plant::ValueList list = plant::EingangCorrection(m_param, c == Case::Temperature, c == Case::Solar);
    CComboBox& correction = m_values.Combo(IDC_EINGANG_KORR);
    correction.ResetContent();
    for (const CString& item : list.items)
        correction.AddString(item);
    m_strKorrLabel = list.label;
    m_strKorrUnit = list.unit;
}

// The two signal lists differ: the upper one serves a field that holds the upper end less one.
// Both process lists get the same items. Units go straight into their controls and do not wait for
// UpdateData.
void CEingang::FillScales(bool signal, bool process)
{
    auto fill = [this](CComboBox& combo, UINT unitId, const plant::ValueList& list) {
        combo.ResetContent();
        for (const CString& item : list.items)
            combo.AddString(item);
        SetDlgItemText(static_cast<int>(unitId), list.unit);
    };
    if (signal) {
        fill(m_values.Combo(IDC_EINGANG_SIGNAL_LOW), IDC_EINGANG_SIGNAL_LOW_UNIT,
             plant::EingangSignalScale(m_param, false));
        fill(m_values.Combo(IDC_EINGANG_SIGNAL_HIGH), IDC_EINGANG_SIGNAL_HIGH_UNIT,
             plant::EingangSignalScale(m_param, true));
    }
    if (process) {
        const plant::ValueList scale = plant::EingangProcessScale(m_param);
        fill(m_values.Combo(IDC_EINGANG_PROZESS_LOW), IDC_EINGANG_PROZESS_LOW_UNIT, scale);
        fill(m_values.Combo(IDC_EINGANG_PROZESS_HIGH), IDC_EINGANG_PROZESS_HIGH_UNIT, scale);
    }
}

// Rebuilds the whole form from m_param. The order matters: disable everything, repair the record,
// derive the case, enable and fill, select, then transfer the members to the controls. The three
// flags tell which lists must be filled anew because what they depend on has changed; the others
// keep their items and only get a new selection.
void CEingang::ShowRecord(BYTE n, bool refillDesignation, bool refillSignal, bool refillProcess)
{
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    m_nNr = n;
    m_nr.SetCurSel(n);
    for (const RadioGroup* group : kRadioGroups)
        if (group->clicked)
            for (UINT id : group->ids)
                EnableIds({id}, false);
    EnableIds({IDC_BEZ_VERWALTEN, IDC_BEZ_NAME, IDC_BEZ_ZIFFER}, false);
    m_check.ShowWindow(SW_HIDE);
    // -1 checks no button. Groups the case below does not set therefore show empty.
    m_nTyp = m_nGroesse = m_nGruppe = m_nProzess = -1;
    // A default only: FillCorrection replaces label and unit for temperature, solar and impulse
    // inputs.
    m_strKorrLabel = ui::kEingangQuotientLabel;
    m_strKorrUnit = record::UnitLabel(&record::kEingangFactorAsFlowQuotient);

    if (HasInput()) {
        CParaCheck check;
        check.CheckEingang(n, m_param);
        // A type this input cannot have shows, and is saved, as not used; an analog quantity it cannot have as a
        // temperature. Then the record is repaired again for what it now is.
        const bool impulseInput = layout::IsImpulsEingang(n);
        // Only input 8 may measure current or resistance. On input 3, a stored current becomes a
        // temperature below.
        const bool currentInput = n == 8;
        const EingangTyp type = m_param.type;
        const EingangGroesse quantity = m_param.quantity;
        if ((m_param.type != EingangTyp::Digital && m_param.type != EingangTyp::Analog &&
             m_param.type != EingangTyp::Impuls) ||
            (m_param.type == EingangTyp::Impuls && !impulseInput))
            m_param.type = EingangTyp::Unbenutzt;
        if (m_param.type == EingangTyp::Analog && m_param.quantity != EingangGroesse::Strahlung &&
            m_param.quantity != EingangGroesse::Spannung &&
            !(currentInput && (m_param.quantity == EingangGroesse::Strom || m_param.quantity == EingangGroesse::Widerstand)))
            m_param.quantity = EingangGroesse::Temperatur;
        // The first check ran for the old type or quantity, so its limits may not fit the new one.
        if (type != m_param.type || quantity != m_param.quantity)
            check.CheckEingang(n, m_param);
        EnableIds({kTypIds[0], kTypIds[1], kTypIds[2]}, true);
        EnableIds({kTypIds[3]}, impulseInput);
    }

    const Case c = CurrentCase();
    // Only a voltage, current or resistance signal has a scale: for every other case its rows take no room.
    for (UINT id : kScaleIds)
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(c == Case::Signal ? SW_SHOW : SW_HIDE);
    // The scale lists are emptied here, so whoever leads back to a signal must ask for a refill;
    // OnTyp and OnEingangNr do so with all flags set. Without an input even the "not used" button
    // stays unchecked.
    if (c == Case::NoInput || c == Case::NotUsed) {
        m_name.ResetContent();
        m_digit.SetCurSel(-1);
        for (UINT scale :
             {IDC_EINGANG_SIGNAL_LOW, IDC_EINGANG_SIGNAL_HIGH, IDC_EINGANG_PROZESS_LOW, IDC_EINGANG_PROZESS_HIGH})
            m_values.Combo(scale).ResetContent();
        if (c == Case::NotUsed)
            m_nTyp = 0;
    } else {
        const bool six = SixGroups();
        const bool analog = c == Case::Temperature || c == Case::Solar || c == Case::Signal;
        const bool current = m_nNr == 8;
        m_nTyp = c == Case::Digital ? 2 : c == Case::Impulse ? 3 : 1;
        EnableIds({IDC_BEZ_NAME, IDC_BEZ_ZIFFER}, true);
        if (analog) {
            EnableIds({kGroesseIds[0], kGroesseIds[1], kGroesseIds[2]}, true);
            EnableIds({kGroesseIds[3], kGroesseIds[4]}, current);
            m_nGroesse = record::MeasuredQuantityRadio(EingangTyp::Analog, m_param.quantity);
        } else if (c == Case::Impulse) {
            EnableIds({kGroesseIds[5], kGroesseIds[6], kGroesseIds[7]}, true);
            // A quantity of neither wind nor pulses shows as a flow.
            const int radio = record::MeasuredQuantityRadio(EingangTyp::Impuls, m_param.quantity);
            m_nGroesse = radio >= 0 ? radio : record::MeasuredQuantityRadio(EingangTyp::Impuls, EingangGroesse::Durchfluss);
        }
        // Two-group inputs offer only button 0 and button 5.
        for (size_t i = 0; i < std::size(kGruppeIds); ++i)
            EnableIds({kGruppeIds[i]}, six || i == 0 || i == kUserGroupRadio);
        EnableIds({IDC_BEZ_VERWALTEN}, UserGroup());
        // With two groups, stored group 1 shows on button 5 and any other value on button 0; with
        // six the stored group is the button.
        m_nGruppe = six ? m_param.group : m_param.group == 1 ? kUserGroupRadio : 0;

        if (refillDesignation)
            FillDesignations();
        // An index past the end of the list, say 12 with 10 items, shows as "no designation" with
        // the digit disabled. m_param.index itself is left as it is.
        if (m_param.index < m_name.GetCount()) {
            m_name.SetCurSel(m_param.index);
        } else {
            m_name.SetCurSel(0);
            EnableIds({IDC_BEZ_ZIFFER}, false);
        }
        m_digit.SetCurSel(m_param.digit);

        if (c == Case::Temperature || c == Case::Solar)
            m_check.ShowWindow(SW_SHOW);
        if (c == Case::Temperature || c == Case::Solar || c == Case::Impulse)
            FillCorrection(c);
        if (c == Case::Signal) {
            for (UINT id : kProzessIds)
                EnableIds({id}, true);
            m_nProzess = EingangProzessCode(m_param.processQuantity);  // the radios in the order of the codes
            FillScales(refillSignal, refillProcess);
        }
    }
    // Must follow the filling of the lists, since a selection needs its items to be there.
    m_values.Show(*this, CaseValues(), Record());
    // A temperature input has no "GBS 01", a solar input nothing else.
    if (c == Case::Temperature || c == Case::Solar)
        for (size_t i = 0; i < std::size(kSondeIds); ++i)
            EnableIds({kSondeIds[i]}, (i == 4) == (c == Case::Solar));
    // Radio positions and label strings set above reach the screen only with this call.
    UpdateData(FALSE);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

// The value controls get the click first, which covers the sensor buttons. A sensor button they do
// not take ends here without effect, since its group has no handler.
void CEingang::OnRadio(UINT id)
{
    if (m_values.Pick(*this, CaseValues(), id, Record()))
        return;
    for (const RadioGroup* group : kRadioGroups)
        if (group->clicked && std::find(group->ids.begin(), group->ids.end(), id) != group->ids.end())
            (this->*group->clicked)();
}

void CEingang::OnValue(UINT id)
{
    const forms::ValueControl* value = m_values.Pick(*this, CaseValues(), id, Record());
    if (!value || !value->reshow)
        return;
    // The upper end of the signal stays at or above the lower one, which makes it one step higher.
    if (m_param.scaleInHighMinus1 <= m_param.scaleInLow)
        m_param.scaleInHighMinus1 = m_param.scaleInLow;
    ShowRecord(m_nNr, false, false, false);
}

void CEingang::OnEingangNr()
{
    CParaDaten para;
    // Stores the edits under the old number, which m_nNr holds until ShowRecord changes it. This
    // is how edits of several inputs survive until the form is saved; reading the new input first
    // would overwrite them.
    if (HasInput() && !para.SetEingang(CParaDaten::kWorkFile, m_nNr, m_param)) {
        // The edits of the input shown could not be kept: it stays shown, with them.
        m_nr.SetCurSel(m_nNr);
        forms::RefuseSave(this);
        return;
    }
    const int selection = m_nr.GetCurSel();
    // No selection (-1) counts as not used.
    const BYTE n = selection > 0 ? static_cast<BYTE>(selection) : 0;
    // Starts from an empty record, so "not used" and "all inputs", which read nothing, do not
    // inherit values from the input shown before.
    m_param = EingangParam{};
    if (n >= 1 && n <= layout::kEingaenge)
        para.GetEingang(CParaDaten::kWorkFile, n, m_param);
    ShowRecord(n, true, true, true);
}

// Sets starting values only when the type really changes; a click on the button already checked
// keeps the record. The designation is cleared with the type, because its list is a different one.
void CEingang::OnTyp()
{
    UpdateData(TRUE);
    EingangParam& p = m_param;
    switch (m_nTyp) {
    case 1:
        if (p.type != EingangTyp::Analog) {
            p.type = EingangTyp::Analog;
            p.quantity = EingangGroesse::Temperatur;
            p.sensorType = 2;
            p.group = p.index = p.digit = 0;
            // Averaging values up to 60 are kept: 60 stays, 90 becomes 10.
            if (p.averaging > 60)
                p.averaging = 10;
        }
        break;
    case 2:
        if (p.type != EingangTyp::Digital) {
            p.type = EingangTyp::Digital;
            p.group = p.index = p.digit = 0;
        }
        break;
    case 3:
        if (p.type != EingangTyp::Impuls) {
            p.type = EingangTyp::Impuls;
            p.quantity = EingangGroesse::Durchfluss;
            p.group = p.index = p.digit = 0;
            // Both are set because the quantity decides later which of them the form edits.
            p.factor = p.divisor = 1;
        }
        break;
    default: p.type = EingangTyp::Unbenutzt; break;
    }
    ShowRecord(m_nNr, true, true, true);
}

// Gives the fields of the new quantity their starting values. The radio is used as a table index,
// so the caller must rule out -1. The type of the record is not changed: ShowRecord enables only
// the quantities that fit it.
void CEingang::NewQuantity(int radio)
{
    EingangParam& p = m_param;
    const bool analog = record::kMeasuredQuantities[radio].type == EingangTyp::Analog;
    p.quantity = record::kMeasuredQuantities[radio].quantity;
    p.group = p.index = p.digit = 0;
    p.correction = 0;
    if (analog && (p.quantity == EingangGroesse::Temperatur || p.quantity == EingangGroesse::Strahlung)) {
        // Temperature starts with sensor 2 on the second button, solar with sensor 1 on the fifth.
        p.sensorType = p.quantity == EingangGroesse::Temperatur ? 2 : 1;
        if (p.averaging > 60)
            p.averaging = 10;
        return;
    }
    p.sensorCheck = 0;
    if (analog) {
        p.processQuantity = EingangProzess::Ohne;
        p.scaleInLow = 0;
        // Stored as the upper end less one: 99 puts it at 100, 199 at 200. Voltage gets the
        // smaller range except on input 8; current and resistance get the larger one.
        p.scaleInHighMinus1 = p.quantity == EingangGroesse::Spannung && m_nNr != 8 ? 99 : 199;
        p.scaleOutLow = 0;
        p.scaleOutHigh = 10;
    } else if (p.quantity == EingangGroesse::Durchfluss) {
        p.factor = 1;
    } else if (p.quantity == EingangGroesse::Impulse) {
        // Divisors from 1 to 250 are kept; 0 or 251 becomes 1.
        if (p.divisor == 0 || p.divisor > 250)
            p.divisor = 1;
    } else {
        // Wind remains: factor 5, which is item 4 of the quotient list.
        p.factor = 5;
    }
}

void CEingang::OnMessgroesse()
{
    UpdateData(TRUE);
    // Keeps the edited values when the checked quantity is clicked again, and keeps -1 away from
    // the table.
    if (m_nGroesse < 0 || record::kMeasuredQuantities[m_nGroesse].quantity == m_param.quantity)
        return;
    NewQuantity(m_nGroesse);
    ShowRecord(m_nNr, true, true, true);
}

void CEingang::OnBezeichnungsGruppe()
{
    UpdateData(TRUE);
    int group = m_nGruppe;
    if (group < 0)
        return;
    // Translate before comparing: on a digital input the user's button gives 5 while the record
    // holds 1, and an untranslated comparison would clear the designation on every click.
    if (!SixGroups() && group == kUserGroupRadio)
        group = 1;
    if (group == m_param.group)
        return;
    m_param.group = group;
    m_param.index = m_param.digit = 0;
    ShowRecord(m_nNr, true, false, false);
}

void CEingang::OnBezeichnung()
{
    plant::PickDesignation(m_name, m_digit, m_param.index, m_param.digit);
    // No refill is needed, but showing again enables the digit list, which an index outside the
    // list had disabled.
    ShowRecord(m_nNr, false, false, false);
}

void CEingang::OnProzessgroesse()
{
    UpdateData(TRUE);
    if (m_nProzess < 0 || m_nProzess == EingangProzessCode(m_param.processQuantity))
        return;
    // The signal lists stay as they are, only the process lists are refilled. The group goes back
    // to 0 because the process quantity can switch between six groups and two, where an old group
    // number would mean something else.
    m_param.processQuantity = static_cast<EingangProzess>(m_nProzess);
    m_param.scaleOutLow = 0;
    m_param.scaleOutHigh = 10;
    m_param.group = m_param.index = m_param.digit = 0;
    ShowRecord(m_nNr, true, false, true);
}

void CEingang::OnBezeichnungenVerwalten()
{
    CBezeichnungenDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    // Set only after OK. The designation list is then read again from the working file, as its
    // names may have changed.
    m_bBezeichnungenGeaendert = true;
    ShowRecord(m_nNr, true, false, false);
}

bool CEingang::WriteRecord(CParaDaten& para, int file, plant::PlantEnd)
{
    // With no single input chosen there is no record to write, which counts as success. All ends
    // write alike, so the last parameter is not used.
    return !HasInput() || para.SetEingang(file, m_nNr, m_param);
}

void CEingang::StoreNumber(CZeichnung& drawing)
{
    drawing.SetEingangNr(Start().id, m_nNr);
}

// Sends up to two texts of the object, its number and its designation, each only when the drawing
// gives a text id above 0. The number comes from the form, not from the value read along with the
// id.
void CEingang::SendObjectTexts(CSCCmd& channel, CZeichnung& drawing, CTexte& texte)
{
    BYTE stored = 0;
    int textId = 0;
    if (drawing.GetEingangNr(Start().id, stored, textId) && textId > 0) {
        CString number;
        number.Format("%d", m_nNr);
        channel.SetText(static_cast<UINT>(textId), number);
    }
    if (drawing.GetTextId(Start().id, textId) && textId > 0) {
        // The words for all sensors need both the number kAllInputs and a sensor status object;
        // any other choice without an input is sent as unused.
        const CString text = HasInput() ? texte.GetEingangText(CParaDaten::kWorkFile, m_param)
            : m_nNr == kAllInputs && drawing::ObjektArtOf(Start().name.str()) == drawing::ObjektArt::Sensorstatus
            ? CString(ui::kEingangAllSensors)
            : CString(ui::kEingangUnused);
        channel.SetText(static_cast<UINT>(textId), text);
    }
}

UINT CEingang::OwnLabelGroups() const
{
    return CTexte::kLabelsEingaenge;
}
