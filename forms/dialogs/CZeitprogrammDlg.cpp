// The time-program dialog: working copy, repair, show, the handlers and the copy-out on OK.
#include "forms/dialogs/CZeitprogrammDlg.h"

#include "platform/CDataExchange.h"
#include "resources/DialogTexts.h"
#include "resources/ResourceIds.h"
#include "resources/ValueLists.h"
#include "store/CParaCheck.h"
#include "store/FieldUnits.h"
#include "store/Zeitprogramm.h"

#include <cstddef>
#include <cstring>

namespace {

// Edits a block of time programs, the number of programs, the windows per program and the setpoint
// flag on a private copy. CopyIn fills the copy, the handlers change it, and ShowProgram repairs
// it and redraws the controls from it. Only OnOK copies it back, so leaving the dialog any other
// way keeps the caller's data. The program on show, m_nAktuell, counts from 1 and must match what
// the controls display, because OnProgrammGeaendert writes them into that program.
constexpr BYTE kHoechstesProgramm = kZeitprogramme;

constexpr UINT kTagIds[CZeitprogrammDlg::kTage] = {IDC_ZP_MONDAY, IDC_ZP_TUESDAY,  IDC_ZP_WEDNESDAY, IDC_ZP_THURSDAY,
                                                   IDC_ZP_FRIDAY, IDC_ZP_SATURDAY, IDC_ZP_SUNDAY};
struct FensterIds {
    UINT start, ende, soll, ora;
};
constexpr FensterIds kFensterIds[CZeitprogrammDlg::kFenster] = {
    {IDC_ZP_START1, IDC_ZP_END1, IDC_ZP_SETPOINT1, IDC_ZP_HOUR1},
    {IDC_ZP_START2, IDC_ZP_END2, IDC_ZP_SETPOINT2, IDC_ZP_HOUR2},
    {IDC_ZP_START3, IDC_ZP_END3, IDC_ZP_SETPOINT3, IDC_ZP_HOUR3},
};

// A box's selection as a byte, or the byte as it was when the box shows no selection.
BYTE SelectionOr(const CComboBox& box, BYTE kept)
{
    // No selection is -1, which the cast alone would turn into 255.
    const int selected = box.GetCurSel();
    return selected < 0 ? kept : static_cast<BYTE>(selected);
}

}  // namespace

// The boxes report only a choice the user confirms and the buttons only a click, so filling them
// by code in ShowProgram does not call these handlers. All days and window boxes share one handler
// because it reads the whole page back.
BEGIN_MESSAGE_MAP(CZeitprogrammDlg, CDialog)
    ON_CBN_SELENDOK(IDC_ZP_PROGRAMS, OnAnzahlProgramme)
    ON_CBN_SELENDOK(IDC_ZP_WINDOWS, OnAnzahlFenster)
    ON_CBN_SELENDOK(IDC_ZP_SETPOINTS, OnSollwert)
    ON_NOTIFY(TCN_SELCHANGE, IDC_ZP_TABS, OnProgrammWechsel)
    ON_BN_CLICKED(IDC_ZP_MONDAY, OnProgrammGeaendert)
    ON_BN_CLICKED(IDC_ZP_TUESDAY, OnProgrammGeaendert)
    ON_BN_CLICKED(IDC_ZP_WEDNESDAY, OnProgrammGeaendert)
    ON_BN_CLICKED(IDC_ZP_THURSDAY, OnProgrammGeaendert)
    ON_BN_CLICKED(IDC_ZP_FRIDAY, OnProgrammGeaendert)
    ON_BN_CLICKED(IDC_ZP_SATURDAY, OnProgrammGeaendert)
    ON_BN_CLICKED(IDC_ZP_SUNDAY, OnProgrammGeaendert)
    ON_CBN_SELENDOK(IDC_ZP_START1, OnProgrammGeaendert)
    ON_CBN_SELENDOK(IDC_ZP_END1, OnProgrammGeaendert)
    ON_CBN_SELENDOK(IDC_ZP_SETPOINT1, OnProgrammGeaendert)
    ON_CBN_SELENDOK(IDC_ZP_START2, OnProgrammGeaendert)
    ON_CBN_SELENDOK(IDC_ZP_END2, OnProgrammGeaendert)
    ON_CBN_SELENDOK(IDC_ZP_SETPOINT2, OnProgrammGeaendert)
    ON_CBN_SELENDOK(IDC_ZP_START3, OnProgrammGeaendert)
    ON_CBN_SELENDOK(IDC_ZP_END3, OnProgrammGeaendert)
    ON_CBN_SELENDOK(IDC_ZP_SETPOINT3, OnProgrammGeaendert)
END_MESSAGE_MAP()

CZeitprogrammDlg::CZeitprogrammDlg(BYTE first, BYTE choices, BYTE* programs, BYTE* windows, BYTE* setpoints,
                                   Zeitprogramm* block, CWnd* parent)
    : CDialog(IDD_ZEITPROGRAMM, parent), m_pProgramme(programs), m_pFenster(windows), m_pSollwert(setpoints),
      m_pBlock(block), m_nErstes(first > kHoechstesProgramm ? 4 : first), m_nAuswahl(choices)
{
    // The last item stands for first + choices - 1 and must not pass the highest program. If that
    // were 7, first 4 with 5 choices would reach 8 and be cut to 4 choices, 4 to 7.
    if (m_nErstes + m_nAuswahl - 1 > kHoechstesProgramm)
        m_nAuswahl = static_cast<BYTE>(kHoechstesProgramm + 1 - m_nErstes);
}

CZeitprogrammDlg::~CZeitprogrammDlg() = default;

void CZeitprogrammDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ZP_PROGRAMS, m_Programme);
    DDX_Control(dx, IDC_ZP_WINDOWS, m_FensterZahl);
    DDX_Control(dx, IDC_ZP_SETPOINTS, m_Sollwert);
    DDX_Control(dx, IDC_ZP_TABS, m_Tabs);
    for (int d = 0; d < kTage; ++d)
        DDX_Control(dx, static_cast<int>(kTagIds[d]), m_Tage[d]);
    for (int w = 0; w < kFenster; ++w) {
        DDX_Control(dx, static_cast<int>(kFensterIds[w].start), m_Boxen[w].start);
        DDX_Control(dx, static_cast<int>(kFensterIds[w].ende), m_Boxen[w].ende);
        DDX_Control(dx, static_cast<int>(kFensterIds[w].soll), m_Boxen[w].soll);
        DDX_Text(dx, static_cast<int>(kFensterIds[w].ora), m_strOra[w]);
    }
    DDX_Text(dx, IDC_ZP_PROGRAMS_LABEL, m_strProgramme);
    DDX_Text(dx, IDC_ZP_WINDOWS_LABEL, m_strFenster);
    DDX_Text(dx, IDC_ZP_SETPOINTS_LABEL, m_strSollwert);
}

BOOL CZeitprogrammDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(ui::kZeitprogrammTitle);
    SetDlgItemText(IDOK, ui::kButtonOk);
    SetDlgItemText(IDCANCEL, ui::kButtonCancel);
    SetDlgItemText(IDC_ZP_OPTIONS, ui::kZeitprogrammOptions);
    // These member strings reach the labels only through the UpdateData(FALSE) that ends
    // ShowProgram.
    m_strProgramme = ui::kZeitprogrammCount;
    m_strFenster = ui::kZeitprogrammWindows;
    m_strSollwert = ui::kZeitprogrammSetpoints;

    // The item index is the flag itself, which lets ShowProgram and OnSollwert use it directly.
    m_Sollwert.ResetContent();
    m_Sollwert.InsertString(0, ui::kZeitprogrammNo);
    m_Sollwert.InsertString(1, ui::kZeitprogrammYes);

    for (int d = 0; d < kTage; ++d)
        m_Tage[d].SetWindowText(ui::kZeitprogrammDays[d]);
    // The units after a window's end and setpoint are those of the window's rows.
    for (CString& ora : m_strOra)
        ora = record::UnitLabel(record::RowAt(record::kZeitfensterFields, offsetof(Zeitfenster, end)));
    for (const UINT unit : {IDC_ZP_SETPOINT_UNIT1, IDC_ZP_SETPOINT_UNIT2, IDC_ZP_SETPOINT_UNIT3})
        SetDlgItemText(static_cast<int>(unit),
                       record::UnitLabel(record::RowAt(record::kZeitfensterFields, offsetof(Zeitfenster, setpoint))));

    // Must be set before ShowProgram(true), which selects the tab from it.
    m_nAktuell = 1;
    // Item k stands for a count of first + k; a first of 0 therefore offers "no program" as well.
    for (int k = 0; k < m_nAuswahl; ++k)
        m_Programme.AddString(resources::PaddedNumber(m_nErstes + k, 2));

    CopyIn();
    ShowProgram(true);
    return TRUE;
}

void CZeitprogrammDlg::CopyIn()
{
    m_nProgramme = *m_pProgramme;
    m_nFenster = *m_pFenster;
    m_nSollwert = *m_pSollwert;
    // The size of the dialog's own array decides, so the caller's block must hold at least that
    // many bytes, here and in CopyOut.
    std::memcpy(m_Block, m_pBlock, sizeof m_Block);
}

void CZeitprogrammDlg::CopyOut()
{
    *m_pProgramme = m_nProgramme;
    *m_pFenster = m_nFenster;
    *m_pSollwert = m_nSollwert;
    // The whole block goes back, unused programs included, along with repairs made while showing
    // it, even if the user changed nothing.
    std::memcpy(m_pBlock, m_Block, sizeof m_Block);
}

void CZeitprogrammDlg::CheckPrograms()
{
    CParaCheck check;
    // The counts go in by address together with the block, so the check can correct all three in
    // place.
    check.CheckZeitprogramm(m_nErstes, &m_nProgramme, &m_nFenster, m_Block);
}

void CZeitprogrammDlg::ShowFenster(int w, bool inUse, const Zeitfenster& values)
{
    FensterBoxen& boxes = m_Boxen[w];
    // An index of -1 clears the box. The setpoint box is also cleared while setpoints are off,
    // although its byte stays in the copy.
    boxes.start.SetCurSel(inUse ? values.start : -1);
    boxes.ende.SetCurSel(inUse ? values.end : -1);
    boxes.soll.SetCurSel(inUse && m_nSollwert != 0 ? values.setpoint : -1);
}

void CZeitprogrammDlg::ShowProgram(bool refillTabs)
{
    // Runs first because the box indices, the number of tabs and the enabled windows below all
    // follow from the checked counts.
    CheckPrograms();
    // With a first count of 4, a count of 6 selects item 2.
    m_Programme.SetCurSel(m_nProgramme - m_nErstes);
    m_FensterZahl.SetCurSel(m_nFenster - 1);
    m_Sollwert.SetCurSel(m_nSollwert);

    // Needed only when the number of programs may have changed; a switch of tab or of window count
    // leaves the tabs standing.
    if (refillTabs) {
        m_Tabs.DeleteAllItems();
        for (int k = 1; k <= m_nProgramme; ++k) {
            CString text;
            text.Format(ui::kZeitprogrammTab, k);
            m_Tabs.InsertItem(k - 1, text);
        }
        // Selects the tab; the change notification finds it current already.
        if (m_nAktuell >= 1)
            m_Tabs.SetCurFocus(m_nAktuell - 1);
    }

    // False when the count is 0 or the current program is out of range; Current() is then not
    // called, and the days and windows are cleared and disabled.
    const bool anyProgram = m_nProgramme != 0 && m_nAktuell >= 1 && m_nAktuell <= kZeitprogramme;
    for (int d = 0; d < kTage; ++d) {
        m_Tage[d].EnableWindow(anyProgram);
        m_Tage[d].SetCheck(anyProgram && Current().days[d] != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    for (int w = 0; w < kFenster; ++w) {
        // With a window count of 2, windows 0 and 1 are enabled and the third is blank.
        const bool inUse = anyProgram && w < m_nFenster;
        m_Boxen[w].start.EnableWindow(inUse);
        m_Boxen[w].ende.EnableWindow(inUse);
        m_Boxen[w].soll.EnableWindow(inUse && m_nSollwert != 0);
        ShowFenster(w, inUse, anyProgram ? Current().windows[w] : Zeitfenster());
    }
    UpdateData(FALSE);
}

void CZeitprogrammDlg::OnAnzahlProgramme()
{
    const int selected = m_Programme.GetCurSel();
    if (selected < 0)
        return;
    m_nProgramme = static_cast<BYTE>(selected + m_nErstes);
    // Jumps to the last program of the new count: with first 4, item 2 gives count 6 and shows
    // program 6. A count of 0 leaves no current program. Set before ShowProgram so that the
    // refilled tabs select it.
    m_nAktuell = m_nProgramme;
    ShowProgram(true);
}

void CZeitprogrammDlg::OnAnzahlFenster()
{
    const int selected = m_FensterZahl.GetCurSel();
    if (selected < 0)
        return;
    // The list starts at one window, so item 0 means 1.
    m_nFenster = static_cast<BYTE>(selected + 1);
    ShowProgram(false);
}

void CZeitprogrammDlg::OnSollwert()
{
    const int selected = m_Sollwert.GetCurSel();
    if (selected < 0)
        return;
    // Switching setpoints off only blanks and disables their boxes; the stored setpoints stay and
    // reappear when the flag is switched on again.
    m_nSollwert = selected != 0 ? 1 : 0;
    ShowProgram(false);
}

void CZeitprogrammDlg::OnProgrammWechsel(NMHDR*, LRESULT* result)
{
    const int focused = m_Tabs.GetCurFocus();
    // The SetCurFocus call in ShowProgram can bring control back here. The current program is
    // already set by then, so the comparison ends it instead of drawing again. A focus of -1, no
    // tab, is ignored.
    if (focused >= 0 && focused + 1 != m_nAktuell) {
        m_nAktuell = static_cast<BYTE>(focused + 1);
        ShowProgram(false);
    }
    *result = 0;
}

void CZeitprogrammDlg::OnProgrammGeaendert()
{
    // With no current program there is nothing to write to.
    if (m_nAktuell < 1 || m_nAktuell > kZeitprogramme)
        return;
    Zeitprogramm& program = Current();
    for (int d = 0; d < kTage; ++d)
        program.days[d] = m_Tage[d].GetCheck() == BST_CHECKED ? 1 : 0;
    // Windows beyond the count keep their bytes, and so does every box that shows no selection.
    const int used = m_nFenster >= 1 && m_nFenster <= kFenster ? m_nFenster : 1;
    // With a count of 2 this reads windows 1 and 0 and leaves the third alone; a count out of
    // range is taken as 1.
    for (int w = used - 1; w >= 0; --w) {
        Zeitfenster& window = program.windows[w];
        window.start = SelectionOr(m_Boxen[w].start, window.start);
        window.end = SelectionOr(m_Boxen[w].ende, window.end);
        window.setpoint = SelectionOr(m_Boxen[w].soll, window.setpoint);
    }
}

void CZeitprogrammDlg::OnOK()
{
    // Transfers only the label strings; the user's choices are already in the copy, put there by
    // the handlers.
    if (!UpdateData(TRUE))
        return;
    // Must come before the dialog ends, since the caller reads its own data once it sees IDOK.
    CopyOut();
    EndDialog(IDOK);
}
