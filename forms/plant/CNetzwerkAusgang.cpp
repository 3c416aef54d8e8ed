// The network output form: load, show, the handlers, and its steps of the three ends.
#include "forms/plant/CNetzwerkAusgang.h"

#include "drawing/CZeichnung.h"
#include "drawing/StoreDrawingReader.h"
#include "forms/plant/NetworkSettings.h"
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
#include "store/CParaCheck.h"
#include "store/CParaDaten.h"
#include "store/NetzEingang.h"
#include "texts/CTexte.h"

#include <algorithm>

PLANT_FORM_FACTORIES(CNetzwerkAusgang, IDD_NETZAUSGANG, &plant::NetzAusgangTemplate, g_pNetzwerkAusgang)

BEGIN_MESSAGE_MAP(CNetzwerkAusgang, CFormView)
ON_CBN_SELENDOK(IDC_NETZAUS_KIND, OnAusgangWahl)
ON_CBN_SELENDOK(IDC_NETZAUS_NUMBER, OnAusgangWahl)
ON_BN_CLICKED(IDC_NETZAUS_SETTINGS, OnNetzEinstellungen)
END_MESSAGE_MAP()

namespace {

// The units of the digital outputs' and the analog groups' blocking time and send interval.
using forms::ConditionRows;
constexpr const char* kBlockingUnit[] = {record::UnitLabel(ConditionRows(0).blocking),
                                         record::UnitLabel(ConditionRows(1).blocking)};
constexpr const char* kIntervalUnit[] = {record::UnitLabel(ConditionRows(0).interval),
                                         record::UnitLabel(ConditionRows(1).interval)};

// The value of a row's list: the selected item's, or fallback without a selection.
BYTE Picked(const CComboBox& list, const record::FieldInfo* row, BYTE fallback)
{
    const int selection = list.GetCurSel();
    return selection >= 0 ? static_cast<BYTE>(selection + row->low) : fallback;
}

// The item of a value in its row's list.
int ItemOf(const record::FieldInfo* row, BYTE value)
{
    return static_cast<int>(value - row->low);
}

}  // namespace

void CNetzwerkAusgang::DoDataExchange(CDataExchange* dx)
{
    CFormView::DoDataExchange(dx);
    DDX_Control(dx, IDC_NETZAUS_KIND, m_kind);
    DDX_Control(dx, IDC_NETZAUS_NUMBER, m_number);
    DDX_Control(dx, IDC_NETZAUS_ONCHANGE, m_onChange);
    for (int g = 0; g < 5; ++g) {
        const NetzConditionIds& ids = kNetzConditionIds[g];
        if (g > 0)
            DDX_Control(dx, static_cast<int>(ids.threshold), m_thresholds[g - 1]);
        DDX_Control(dx, static_cast<int>(ids.blocking), m_blocking[g]);
        DDX_Control(dx, static_cast<int>(ids.interval), m_intervals[g]);
    }
    DDX_Text(dx, IDC_TITLE, m_strTitle);
    DDX_Text(dx, IDC_NETZAUS_LABEL, m_strLabel);
    DDX_Text(dx, IDC_NETZAUS_SOURCE_LABEL, m_strSource);
    DDX_Text(dx, IDC_NETZAUS_SOURCE_KIND, m_strSourceKind);
    DDX_Text(dx, IDC_NETZAUS_SOURCE_NUMBER, m_strSourceNumber);
    DDX_Text(dx, IDC_NETZAUS_SOURCE_VARIABLE, m_strSourceVariable);
}

void CNetzwerkAusgang::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    if (activate)
        FillOnFirstActivation([this] { LoadForm(); });
    CFormView::OnActivateView(activate, activateView, deactiveView);
}

void CNetzwerkAusgang::ReadSources()
{
    // Each output shows the source the drawing connects to it.
    drawing::StoreDrawingReader reader;
    CParaDaten para;
    para.UseDrawing(&reader);
    CParaCheck check;
    CTexte texte;
    Quelle digital[layout::kNetzNummern] = {};
    Quelle analog[layout::kNetzNummern] = {};
    // A list that cannot be read shows every output of it as unconnected.
    if (!para.GetNetzAusgaengeDigital(CParaDaten::kWorkFile, digital, true))
        std::fill(std::begin(digital), std::end(digital), Quelle{});
    if (!para.GetNetzAusgaengeAnalog(CParaDaten::kWorkFile, analog, true))
        std::fill(std::begin(analog), std::end(analog), Quelle{});
    check.CheckNetzAusgaengeDigital(digital);
    check.CheckNetzAusgaengeAnalog(analog);
    BYTE analogCount[layout::kNetzNummern] = {};
    BYTE digitalCount[layout::kNetzNummern] = {};
    {
        CZeichnung drawing;
        drawing.CountNetzAusgaenge(analogCount, digitalCount);
    }
    const CString many = ui::kNetzAusManyObjects;
    const int lineBreak = many.Find('\n');
    for (int k = 0; k < kLastNetworkNumber; ++k) {
        const BYTE number = static_cast<BYTE>(k + 1);
        const int place = NetworkListIndex(number);
        const Quelle& source = IsDigitalNetworkNumber(number) ? digital[place] : analog[place];
        const BYTE count = IsDigitalNetworkNumber(number) ? digitalCount[place] : analogCount[place];
        SourceTexts& texts = m_sources[k];
        if (count >= 2) {
            texts = {many.Left(lineBreak), "", many.Mid(lineBreak + 1)};
        } else {
            texte.GetQuelleTexte(source.kind, source.number, 1, texts.label, texts.number, texts.variable);
        }
    }
}

void CNetzwerkAusgang::LoadForm()
{
    m_strTitle = ui::kNetzAusTitle;
    m_strLabel = ui::kAusgangWord;
    m_strSource = ui::kNetzEinSource;
    SetDlgItemText(IDC_NETZAUS_CONDITIONS_GROUP, ui::kNetzAusConditions);
    SetDlgItemText(IDC_NETZAUS_SETTINGS_GROUP, ui::kNetzEinSettingsGroup);
    CString caption;
    caption.Format("%s...", ui::kNetzEinSettings);
    SetDlgItemText(IDC_NETZAUS_SETTINGS, caption);
    caption.Format("%s:", ui::kNetzAusOnChange);
    SetDlgItemText(IDC_NETZAUS_ONCHANGE_LABEL, caption);
    for (int g = 0; g < 5; ++g) {
        const NetzConditionIds& ids = kNetzConditionIds[g];
        if (g == 0) {
            caption.Format(ui::kNetzAusDigitalGroup, ui::kNetzAusDigital);
        } else {
            caption.Format(ui::kNetzEinRanges[g - 1], ui::kNetzAusAnalog);
            CString label;
            label.Format("%s >", ui::kNetzAusOnChange);
            SetDlgItemText(static_cast<int>(ids.thresholdLabel), label);
        }
        SetDlgItemText(static_cast<int>(ids.group), caption);
        SetDlgItemText(static_cast<int>(ids.blockingLabel), ui::kNetzAusBlocking);
        SetDlgItemText(static_cast<int>(ids.seconds), g == 0 ? kBlockingUnit[0] : kBlockingUnit[1]);
        SetDlgItemText(static_cast<int>(ids.intervalLabel), ui::kNetzAusInterval);
        SetDlgItemText(static_cast<int>(ids.minutes), g == 0 ? kIntervalUnit[0] : kIntervalUnit[1]);
    }
    m_kind.ResetContent();
    for (int i = 0; i < 3; ++i)
        m_kind.AddString(CString(" ") + ui::kNetzEinKinds[i]);
    m_onChange.ResetContent();
    for (const char* answer : ui::kNoYes)
        m_onChange.AddString(CString(" ") + answer);

    const BYTE code = forms::StoredNetworkNumber(Start().id, kLastNetworkNumber);
    CParaDaten para;
    m_conditionsRead = para.GetSendebedingungen(CParaDaten::kWorkFile, m_conditions);
    if (!m_conditionsRead)
        m_conditions = Sendebedingungen{};
    ReadSources();
    UpdateForm(code, true);
}

void CNetzwerkAusgang::UpdateForm(BYTE code, bool reselectConditions)
{
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    m_code = code;
    m_kind.SetCurSel(IsDigitalNetworkNumber(code) ? 1 : IsAnalogNetworkNumber(code) ? 2 : 0);
    m_number.EnableWindow(code != 0);
    m_number.SetCurSel(NetworkListIndex(code));
    CParaCheck().CheckNetzZeiten(m_conditions);
    if (reselectConditions) {
        m_onChange.SetCurSel(m_conditions.onChange ? 1 : 0);
        m_blocking[0].SetCurSel(ItemOf(ConditionRows(0).blocking, m_conditions.blocking));
        m_intervals[0].SetCurSel(ItemOf(ConditionRows(0).interval, m_conditions.interval));
        for (int g = 0; g < 4; ++g) {
            const Sendebedingungen::AnalogGruppe& group = m_conditions.analog[g];
            const forms::NetworkConditionRows& rows = ConditionRows(g + 1);
            m_thresholds[g].SetCurSel(ItemOf(rows.threshold, group.threshold));
            m_blocking[g + 1].SetCurSel(ItemOf(rows.blocking, group.blocking));
            m_intervals[g + 1].SetCurSel(ItemOf(rows.interval, group.interval));
        }
    }
    if (code >= 1 && code <= kLastNetworkNumber) {
        const SourceTexts& texts = m_sources[code - 1];
        m_strSourceKind = texts.label;
        m_strSourceNumber = texts.number;
        m_strSourceVariable = texts.variable;
    } else {
        m_strSourceKind = ui::kSourceUser;
        m_strSourceNumber = "";
        m_strSourceVariable = ui::kNotUsed;
    }
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    UpdateData(FALSE);
}

void CNetzwerkAusgang::OnAusgangWahl()
{
    const int item = m_kind.GetCurSel();
    const int index = std::max(m_number.GetCurSel(), 0);
    UpdateForm(item == 1 || item == 2 ? NetworkNumber(item == 2, index) : BYTE{0}, false);
}

void CNetzwerkAusgang::OnNetzEinstellungen()
{
    forms::EditNetworkSettings(this);
}

bool CNetzwerkAusgang::WriteRecord(CParaDaten& para, int file, plant::PlantEnd end)
{
    if (end == plant::PlantEnd::Assign || !m_conditionsRead)
        return true;
    Sendebedingungen& c = m_conditions;
    c.onChange = m_onChange.GetCurSel() > 0 ? 1 : 0;
    c.interval = Picked(m_intervals[0], ConditionRows(0).interval, c.interval);
    c.blocking = Picked(m_blocking[0], ConditionRows(0).blocking, c.blocking);
    for (int g = 0; g < 4; ++g) {
        const forms::NetworkConditionRows& rows = ConditionRows(g + 1);
        c.analog[g].threshold = Picked(m_thresholds[g], rows.threshold, c.analog[g].threshold);
        c.analog[g].interval = Picked(m_intervals[g + 1], rows.interval, c.analog[g].interval);
        c.analog[g].blocking = Picked(m_blocking[g + 1], rows.blocking, c.analog[g].blocking);
    }
    return para.SetSendebedingungen(file, c);
}

void CNetzwerkAusgang::StoreNumber(CZeichnung& drawing)
{
    drawing.SetNetzNr(drawing::ObjektArtOf(Start().name.str()), Start().id, m_code);
}

void CNetzwerkAusgang::SendObjectTexts(CSCCmd& channel, CZeichnung& drawing, CTexte& texte)
{
    forms::SendNetworkNumberLabels(channel, drawing, Start().id, m_code,
                                   [&] { return texte.GetNetzAusgangNrText(m_code); });
    forms::NetworkLabelIds ids;
    if (!forms::GetNetworkLabelIds(drawing, Start().id, ids))
        return;
    // The node label names this controller's node; the output label the output's number within its kind.
    NetzwerkParam settings;
    CParaDaten().GetNetzwerk(CParaDaten::kWorkFile, settings);
    CParaCheck().CheckNetzKnoten(settings);
    forms::SendNetworkPlaceLabels(channel, ids, m_code != 0, settings.node, NetworkListIndex(m_code) + 1);
}

UINT CNetzwerkAusgang::OwnLabelGroups() const
{
    return CTexte::kLabelsNetzAusgaenge;
}
