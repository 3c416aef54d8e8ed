// The host's frame, form and dialog.
#include "HostWindows.h"

#include "platform/Cp1252.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

namespace wxhost {

using platform::ControlClass;

// Has to run before ShowHostFrame, CreateHiddenForm or the dialog, since HostView, HostDialog and
// the toolbar name their resources only by the ids registered here.
void RegisterHostResources()
{
    platform::DialogTemplate form;
    form.id = IDD_HOST_FORM;
    form.style = WS_CHILD;
    form.rect = {0, 0, 420, 300};
    // Each rectangle is x, y, width, height: the tree at 250 with width 160 ends at 410, inside
    // the form's 420. WS_GROUP on IDC_RADIO_A begins the radio group and on IDC_CHOICE ends it, so
    // the order of the entries matters. The id 0xFFFF marks a label that no code looks up.
    form.controls = {
        {ControlClass::Static, IDC_TITLE, SS_CENTER, {10, 8, 400, 10}, "PROVA DEI CONTROLLI"},
        {ControlClass::Static, 0xFFFF, SS_LEFT, {10, 28, 50, 8}, "Nome:"},
        {ControlClass::Edit, IDC_NAME, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {60, 26, 120, 12}, ""},
        {ControlClass::Button, IDC_APPLY, BS_PUSHBUTTON | WS_TABSTOP, {190, 25, 50, 14}, "Applica"},
        {ControlClass::Edit, IDC_NOTES, ES_MULTILINE | ES_WANTRETURN | WS_BORDER | WS_TABSTOP, {10, 46, 230, 40},
         ""},
        {ControlClass::Button, IDC_GROUP, BS_GROUPBOX, {10, 92, 110, 62}, "Opzioni"},
        {ControlClass::Button, IDC_CHECK, BS_AUTOCHECKBOX | WS_TABSTOP, {18, 104, 90, 10}, "Attivo"},
        {ControlClass::Button, IDC_RADIO_A, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {18, 120, 90, 10},
         "Estate"},
        {ControlClass::Button, IDC_RADIO_B, BS_AUTORADIOBUTTON, {18, 134, 90, 10}, "Inverno"},
        {ControlClass::ComboBox, IDC_CHOICE, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP, {130, 96, 110, 60}, "",
         {"Lunedì", "Martedì", "Mercoledì"}},
        {ControlClass::ListBox, IDC_LIST, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, {130, 114, 110, 40}, "",
         {"Caldaia", "Bollitore", "Circuito di riscaldamento"}},
        {ControlClass::Tab, IDC_TABS, WS_TABSTOP, {250, 26, 160, 14}, "", {"Uno", "Due", "Tre"}},
        {ControlClass::TreeView, IDC_TREE, TVS_HASBUTTONS | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP,
         {250, 46, 160, 108}, ""},
        {ControlClass::ListView, IDC_ROWS, LVS_REPORT | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, {10, 162, 400, 80},
         ""},
        {ControlClass::Progress, IDC_PROGRESS, WS_BORDER, {10, 250, 300, 10}, ""},
        {ControlClass::Static, IDC_COLOURED, SS_LEFT, {10, 266, 400, 20}, "Prima riga\r\nSeconda riga (blu)"},
    };
    platform::ResourceRegistry& registry = platform::ResourceRegistry::Instance();
    registry.AddDialog(form);

    platform::DialogTemplate dialog;
    dialog.id = IDD_HOST_DIALOG;
    dialog.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.rect = {0, 0, 180, 60};
    dialog.caption = "Finestra di prova";
    // The read-only path has no WS_TABSTOP, so the Tab key passes from the edit to OK. IDOK and
    // IDCANCEL are the ids that CDialog itself answers by ending the dialog.
    dialog.controls = {
        {ControlClass::Static, 0xFFFF, SS_LEFT, {8, 10, 40, 8}, "Testo:"},
        {ControlClass::Edit, IDC_DIALOG_EDIT, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {50, 8, 120, 12}, ""},
        {ControlClass::Edit, IDC_DIALOG_PATH, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER, {50, 22, 120, 12}, "C:\\"},
        {ControlClass::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, {70, 38, 50, 14}, "OK"},
        {ControlClass::Button, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, {124, 38, 50, 14}, "Annulla"},
    };
    registry.AddDialog(dialog);

    // Of the three commands only ID_CMD_FIRST has an entry in HostFrame's message map.
    registry.AddToolBar({IDR_HOST_TOOLBAR, CSize(100, 33), {ID_CMD_FIRST, ID_SEPARATOR, ID_CMD_SECOND, ID_CMD_THIRD}});
    // By MFC's convention the text before the line break is the status bar's prompt and the text
    // after it the tool tip.
    registry.AddString(ID_CMD_FIRST, "Apre la finestra di prova\nFinestra");
    registry.AddString(ID_CMD_SECOND, "Comando senza gestore\nSecondo");
    registry.AddString(ID_CMD_THIRD, "Terzo comando\nTerzo");
    registry.AddString(AFX_IDS_IDLEMESSAGE, "Pronto");
    registry.AddString(ID_INDICATOR_CAPS, "UF");
    registry.AddString(ID_INDICATOR_NUM, "NUM");
    registry.AddString(ID_INDICATOR_SCRL, "RF");
}

// The handlers are not virtual: messages reach them only through these entries, and the ON_WM_
// macros expect exactly the names OnCreate and OnClose.
BEGIN_MESSAGE_MAP(HostFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_CMD_FIRST, OnCommandFirst)
END_MESSAGE_MAP()

int HostFrame::OnCreate(LPCREATESTRUCT createStruct)
{
    // Returning -1 from here makes the window's creation fail, so a missing toolbar or status bar
    // shows up as a failed Create in ShowHostFrame.
    if (CFrameWnd::OnCreate(createStruct) == -1)
        return -1;
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT | TBSTYLE_LIST, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_FLYBY) ||
        !m_toolBar.LoadToolBar(IDR_HOST_TOOLBAR))
        return -1;
    // The leading ID_SEPARATOR is the pane for messages, and the three key indicators follow it.
    // The count passed to SetIndicators has to match this array.
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!m_statusBar.Create(this) || !m_statusBar.SetIndicators(indicators, 4))
        return -1;
    return 0;
}

void HostFrame::OnClose()
{
    std::printf("WM_CLOSE\n");
    // Flushed at once, because output into a pipe is buffered and a waiting reader would not see
    // the line yet; printed before the base class goes on to close the window.
    std::fflush(stdout);
    CFrameWnd::OnClose();
}

namespace {

// The host's dialog prints what its edit holds when OK ends it.
class HostDialog : public CDialog {
public:
    explicit HostDialog(CWnd* parent) : CDialog(IDD_HOST_DIALOG, parent) {}
    // Reads the edit before CDialog::OnOK ends the dialog. Cancel does not come through here, so
    // it prints no text line.
    void OnOK() override
    {
        CString text;
        GetDlgItem(static_cast<int>(IDC_DIALOG_EDIT))->GetWindowText(text);
        // The model's text is in code page 1252, the output in UTF-8. The flush follows in
        // OnCommandFirst once DoModal has returned.
        std::printf("dialog text %s\n", platform::Cp1252ToUtf8(text.str()).c_str());
        CDialog::OnOK();
    }
};

}  // namespace

void HostFrame::OnCommandFirst()
{
    HostDialog dialog(this);
    // Blocks until the dialog ends. With OK the text line therefore comes first, then "dialog
    // ended 1"; Cancel gives 2.
    INT_PTR result = dialog.DoModal();
    std::printf("dialog ended %d\n", static_cast<int>(result));
    std::fflush(stdout);
}

// Fills the controls the template created. The casts are unchecked, so each id used here must keep
// its control class in RegisterHostResources.
void HostView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_TREE));
    HTREEITEM plant = tree->InsertItem("Impianto", 0, 0);
    tree->InsertItem("Caldaia 1", 0, 0, plant);
    tree->InsertItem("Caldaia 2", 0, 0, plant);
    HTREEITEM circuits = tree->InsertItem("Circuiti", 0, 0);
    tree->InsertItem("Circuito 1", 0, 0, circuits);
    // Expanded only after its children are in, as an item without children has nothing to expand.
    // "Circuiti" stays closed, so four of the five items are in sight.
    tree->Expand(plant, TVE_EXPAND);
    auto* rows = static_cast<CListCtrl*>(GetDlgItem(IDC_ROWS));
    rows->InsertColumn(0, "Funzione", LVCFMT_LEFT, 150);
    rows->InsertColumn(1, "Valore", LVCFMT_LEFT, 120);
    const char* cells[][2] = {
        {"Temperatura mandata", "45 °C"}, {"Temperatura ritorno", "30 °C"}, {"Pompa", "Acceso"}};
    for (int i = 0; i < 3; ++i) {
        // InsertItem creates the row with its first column's text; only then can SetItemText fill
        // column 1.
        rows->InsertItem(i, cells[i][0]);
        rows->SetItemText(i, 1, cells[i][1]);
    }
    static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))->SetPos(40);
    static_cast<CStatic*>(GetDlgItem(IDC_COLOURED))->SetTextColor(RGB(0, 0, 200));
    auto* title = static_cast<CStatic*>(GetDlgItem(IDC_TITLE));
    title->SetFontSizeDelta(2);
    static_cast<CComboBox*>(GetDlgItem(IDC_CHOICE))->SetCurSel(0);
}

BOOL HostView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's notification carries the control in lParam, with its id in the low and its code
    // in the high word of wParam. Menu and toolbar commands have 0 there and go straight to the
    // base class. The line is printed first, so it appears even if the handler then sleeps or
    // throws.
    if (lParam != 0) {
        std::printf("notify %u %u\n", static_cast<unsigned>(LOWORD(wParam)), static_cast<unsigned>(HIWORD(wParam)));
        std::fflush(stdout);
        if (LOWORD(wParam) == m_slowOn && m_slowOn != 0) {
            // Cleared before the sleep, so the delay happens once. The test against 0 keeps a
            // control with id 0 from matching the switched-off state.
            m_slowOn = 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(m_slowMs));
        }
        // Stays set, so each further notification of this control throws too; the filter below and
        // the base class are then not reached.
        if (LOWORD(wParam) == m_throwsOn && m_throwsOn != 0)
            throw std::runtime_error("the host form's handler of control " + std::to_string(m_throwsOn) + " failed");
        // Filters before the base class handles the change. A filtered change prints a second
        // notify line, from the nested call that KeepDigits causes.
        if (HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == m_digitsOnly && m_digitsOnly != 0)
            if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(m_digitsOnly))))
                KeepDigits(*edit);
    }
    return CFormView::OnCommand(wParam, lParam);
}

// Example: "12a3" with the caret at 3, behind the letter, keeps "123"; one character was dropped
// before the caret, so it goes to 2.
void HostView::KeepDigits(CEdit& edit)
{
    int start = 0;
    int caret = 0;
    edit.GetSel(start, caret);
    CString text;
    edit.GetWindowText(text);
    CString kept;
    int droppedBeforeCaret = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            kept += CString(text[i]);
        else if (i < caret)
            ++droppedBeforeCaret;
    }
    // Ends the nested call, and leaves caret and selection alone when the text was digits only.
    if (kept == text)
        return;
    // A change by code: it notifies again (inside the call), and finds nothing more to drop.
    edit.SetWindowText(kept);
    // Set after the text, since replacing the text moves the caret. Equal start and end leave a
    // caret without a selection.
    edit.SetSel(caret - droppedBeforeCaret, caret - droppedBeforeCaret);
}

BOOL HostView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Custom draw of other controls falls through to the base class unprinted.
    if (header && header->code == NM_CUSTOMDRAW && header->idFrom == m_throwsOnDraw && m_throwsOnDraw != 0) {
        std::printf("drawing %u\n", m_throwsOnDraw);
        std::fflush(stdout);
        throw std::runtime_error("the host form's custom draw of control " + std::to_string(m_throwsOnDraw) +
                                 " failed");
    }
    // Custom draw is painting asking for colours, not a notification of a change.
    if (header && header->code != NM_CUSTOMDRAW) {
        // Common control codes are negative numbers held unsigned, hence the cast: NM_CLICK prints
        // as N-2. The N tells these lines from those of OnCommand.
        std::printf("notify %u N%d\n", static_cast<unsigned>(wParam), static_cast<int>(header->code));
        std::fflush(stdout);
    }
    return CFormView::OnNotify(wParam, lParam, result);
}

HostFrame* ShowHostFrame()
{
    auto* frame = new HostFrame;
    if (!frame->Create(nullptr, kFrameTitle, WS_OVERLAPPEDWINDOW, CRect(20, 20, 20 + 900, 20 + 560))) {
        delete frame;
        return nullptr;
    }
    auto* view = new HostView;
    // The empty rectangle is enough, because RecalcLayout later gives the pane with id
    // AFX_IDW_PANE_FIRST the room the bars leave.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), frame, AFX_IDW_PANE_FIRST)) {
        frame->DestroyWindow();
        return nullptr;
    }
    // Sent by hand, as no document template does it here; it leads to OnInitialUpdate, which fills
    // the controls before the frame is shown.
    view->SendMessage(WM_INITIALUPDATE);
    frame->SetActiveView(view);
    frame->ShowWindow(SW_SHOW);
    frame->RecalcLayout();
    frame->UpdateCommandUI();
    return frame;
}

CView* CreateHiddenForm(HostFrame* frame, int progress)
{
    auto* view = new HostView;
    // The id one above the first pane's keeps the form out of the frame's layout until SwitchForm
    // exchanges the ids.
    if (!frame || !view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), frame, AFX_IDW_PANE_FIRST + 1))
        return nullptr;
    view->SendMessage(WM_INITIALUPDATE);
    // Has to follow WM_INITIALUPDATE, whose handler sets the bar to 40.
    static_cast<CProgressCtrl*>(view->GetDlgItem(IDC_PROGRESS))->SetPos(progress);
    return view;
}

// Does nothing without a frame, a form or an active view. The form switched out keeps the other
// id, so a later call can bring it back the same way.
void SwitchForm(HostFrame* frame, CView* form)
{
    CView* old = frame && form ? frame->GetActiveView() : nullptr;
    if (!old)
        return;
    const int oldId = old->GetDlgCtrlID();
    old->SetDlgCtrlID(form->GetDlgCtrlID());
    form->SetDlgCtrlID(oldId);
    old->ShowWindow(SW_HIDE);
    form->ShowWindow(SW_SHOW);
    frame->SetActiveView(form, TRUE);
    // Comes last, since the layout finds the form to size by the id it has just received.
    frame->RecalcLayout();
}

}  // namespace wxhost
