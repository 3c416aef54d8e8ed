// window-host: a small program of the window model for the tests of wnddrive. Its frame has a toolbar and an
// accelerator; its modal dialog (template 9301) holds every control kind; it shows message boxes and a file dialog.
// Every handler writes what it received into a log static (the frame's 3000, the dialog's 1020), in Windows-1252,
// so a test reads through wnddrive what the program itself saw. With --showing-prompts, message boxes and file dialogs
// stay up in a modal loop until something ends them, as a real window backend shows them.
#include "platform/EventLoop.h"
#include "platform/WindowModel.h"

#include <csignal>
#include <cstdio>

namespace {

// One id ties the frame's resources together: title string, accelerator table and toolbar are all
// registered under it, and LoadFrame and LoadToolBar look them up by it.
constexpr UINT kFrameId = 9300;
constexpr UINT kDialogId = 9301;
constexpr UINT ID_SHOW_DIALOG = 32002;
constexpr UINT ID_ASK = 32003;
constexpr UINT ID_PICK_FILE = 32004;
constexpr UINT ID_NEVER = 32005;  // always disabled
constexpr UINT ID_PROGRESS = 32006;  // a dialog that shows progress only and ends by itself, as a transfer does
constexpr UINT kProgressDialogId = 9302;
constexpr UINT ID_ABOUT = 32001;  // an accelerator only (Ctrl+Alt+V)
constexpr UINT IDC_FRAME_LOG = 3000;

constexpr UINT IDC_PUSH = 1001;
constexpr UINT IDC_CHECK = 1002;
constexpr UINT IDC_RADIO_A = 1003;
constexpr UINT IDC_RADIO_B = 1004;
constexpr UINT IDC_GROUP = 1005;
// Used in both dialogs, like IDC_PROGRESS. Control ids need to be unique only within one dialog.
constexpr UINT IDC_LABEL = 1006;
constexpr UINT IDC_EDIT = 1007;
constexpr UINT IDC_DISABLED_EDIT = 1008;
constexpr UINT IDC_HIDDEN_EDIT = 1009;
constexpr UINT IDC_COMBO = 1010;
constexpr UINT IDC_LIST = 1011;
constexpr UINT IDC_TAB = 1012;
constexpr UINT IDC_TREE = 1013;
constexpr UINT IDC_ROWS = 1014;
constexpr UINT IDC_PROGRESS = 1015;
constexpr UINT IDC_ASK = 1017;
constexpr UINT IDC_FILE = 1018;
constexpr UINT IDC_LOG = 1020;

using platform::ControlClass;

// Fills the registry that the frame and the dialogs are built from, so it has to run before
// LoadFrame.
void RegisterResources()
{
    auto& registry = platform::ResourceRegistry::Instance();
    registry.AddString(kFrameId, "Finestra di prova – già");
    registry.AddString(AFX_IDS_IDLEMESSAGE, "Pronto");
    registry.AddAccelerators(kFrameId, {{FVIRTKEY | FCONTROL | FALT, 'V', static_cast<WORD>(ID_ABOUT)}});
    // Buttons without pictures (no image of the id), so the toolkit shows their labels.
    registry.AddToolBar(
        {kFrameId, CSize(16, 15), {ID_SHOW_DIALOG, ID_SEPARATOR, ID_ASK, ID_PICK_FILE, ID_NEVER, ID_PROGRESS}});

    platform::DialogTemplate dialog;
    dialog.id = kDialogId;
    dialog.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialog.rect = {0, 0, 320, 260};
    // The euro sign exists in Windows-1252 but not in Latin-1, so a reader that confuses the two
    // shows it wrongly here.
    dialog.caption = "Tutti i controlli – €";
    // WS_GROUP on radio button A starts a group and the one on the group box ends it, so A and B
    // exclude each other and no other control joins them.
    dialog.controls = {
        {ControlClass::Button, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, {10, 235, 50, 14}, "OK"},
        {ControlClass::Button, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, {70, 235, 50, 14}, "Annulla"},
        {ControlClass::Button, IDC_PUSH, BS_PUSHBUTTON | WS_TABSTOP, {10, 10, 50, 14}, "Premi"},
        {ControlClass::Button, IDC_CHECK, BS_AUTOCHECKBOX | WS_TABSTOP, {10, 30, 60, 10}, "Sì, è così"},
        {ControlClass::Button, IDC_RADIO_A, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {10, 50, 40, 10}, "A"},
        {ControlClass::Button, IDC_RADIO_B, BS_AUTORADIOBUTTON, {10, 62, 40, 10}, "B"},
        {ControlClass::Button, IDC_GROUP, BS_GROUPBOX | WS_GROUP, {5, 42, 60, 35}, "Gruppo"},
        {ControlClass::Static, IDC_LABEL, SS_LEFT, {80, 10, 80, 8}, "Größe €"},
        {ControlClass::Edit, IDC_EDIT, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {80, 25, 80, 12}, ""},
        {ControlClass::Edit, IDC_DISABLED_EDIT, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_DISABLED,
         {80, 40, 80, 12}, "fermo"},
        {ControlClass::Edit, IDC_HIDDEN_EDIT, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {80, 55, 80, 12}, "nascosto",
         {}, false},
        {ControlClass::ComboBox, IDC_COMBO, CBS_DROPDOWNLIST | WS_TABSTOP, {80, 70, 80, 60}, "",
         {"uno", "due", "tré"}},
        {ControlClass::ListBox, IDC_LIST, LBS_NOTIFY | WS_BORDER | WS_TABSTOP, {170, 10, 60, 40}, "",
         {"alfa", "beta", "gamma"}},
        {ControlClass::Tab, IDC_TAB, WS_TABSTOP, {170, 55, 100, 20}, "", {"Primo", "Secondo"}},
        {ControlClass::TreeView, IDC_TREE, TVS_HASBUTTONS | TVS_LINESATROOT | WS_TABSTOP, {170, 80, 100, 60}, ""},
        {ControlClass::ListView, IDC_ROWS, LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP, {10, 90, 150, 60}, ""},
        {ControlClass::Progress, IDC_PROGRESS, WS_BORDER, {10, 160, 150, 10}, ""},
        {ControlClass::Button, IDC_ASK, BS_PUSHBUTTON | WS_TABSTOP, {170, 150, 50, 14}, "Domanda"},
        {ControlClass::Button, IDC_FILE, BS_PUSHBUTTON | WS_TABSTOP, {230, 150, 50, 14}, "File…"},
        {ControlClass::Static, IDC_LOG, SS_LEFT, {10, 180, 300, 40}, ""},
    };
    registry.AddDialog(dialog);

    // Without WS_SYSMENU and without buttons the dialog offers no way to close it; it ends through
    // its timer.
    platform::DialogTemplate progress;
    progress.id = kProgressDialogId;
    progress.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION;
    progress.rect = {0, 0, 186, 46};
    progress.caption = "Trasferimento";
    progress.controls = {
        {ControlClass::Static, IDC_LABEL, SS_LEFT, {7, 7, 170, 8}, "In corso"},
        {ControlClass::Progress, IDC_PROGRESS, WS_BORDER, {7, 22, 172, 12}, ""},
    };
    registry.AddDialog(progress);
}

// Shows progress for a few timer ticks and ends itself; nothing in it takes a person's input.
class CProgressDlg : public CDialog {
public:
    explicit CProgressDlg(CWnd* parent) : CDialog(kProgressDialogId, parent) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Ticks every 100 ms and ends on the third, so the dialog stays up for about 300 ms.
        SetTimer(1, 100, nullptr);
        return TRUE;
    }
    void OnTimer(UINT_PTR id)
    {
        if (++m_ticks == 3) {
            // The timer is stopped before the dialog ends, so no further tick is set off for a
            // dialog that is already closing.
            KillTimer(id);
            EndDialog(IDOK);
        }
    }

private:
    int m_ticks = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// Prompts that show each box until it is ended from outside, as the window backend's real boxes wait for a person.
class ShowingPrompts : public platform::Prompts {
public:
    // Blocks its caller in a nested event loop while timers, messages and outside requests are
    // still served. One of those has to call EndShownMessageBox, whose button becomes the return
    // value.
    int ShowMessageBox(const platform::MessageBoxRequest&) override
    {
        m_boxShown = true;
        // 0 stands for "not answered yet". Without this reset the answer to an earlier box would
        // end the new one at once; it also means a button id of 0 could not end a box.
        m_boxAnswer = 0;
        platform::EventLoop::Current().RunUntil([this] { return m_boxAnswer != 0; }, true);
        m_boxShown = false;
        return m_boxAnswer;
    }
    // Works like the message box, but the end is held in a flag of its own, so any answer ends the
    // wait, a cancelled one included.
    platform::FileDialogAnswer ShowFileDialog(const platform::FileDialogRequest&) override
    {
        m_fileShown = true;
        m_fileEnded = false;
        platform::EventLoop::Current().RunUntil([this] { return m_fileEnded; }, true);
        m_fileShown = false;
        return m_fileAnswer;
    }
    // Only stores the answer; ShowMessageBox returns when its loop next tests the condition.
    // Returns false when no box is up or when the box has an answer but has not returned yet, so
    // the first answer stands.
    bool EndShownMessageBox(int button) override
    {
        if (!m_boxShown || m_boxAnswer != 0)
            return false;
        m_boxAnswer = button;
        return true;
    }
    bool EndShownFileDialog(const platform::FileDialogAnswer& answer) override
    {
        if (!m_fileShown || m_fileEnded)
            return false;
        // The answer is stored along with the flag because ShowFileDialog returns m_fileAnswer as
        // soon as it sees the flag.
        m_fileAnswer = answer;
        m_fileEnded = true;
        return true;
    }

private:
    bool m_boxShown = false;
    int m_boxAnswer = 0;
    bool m_fileShown = false;
    bool m_fileEnded = false;
    platform::FileDialogAnswer m_fileAnswer;
};

CString Format(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

class CAllControlsDlg : public CDialog {
public:
    explicit CAllControlsDlg(CWnd* parent) : CDialog(kDialogId, parent) {}

    BOOL OnInitDialog() override
    {
        // The base class runs first. The controls of the template exist by now, so GetDlgItem
        // finds them; each cast below relies on the control class the template gives that id.
        CDialog::OnInitDialog();
        auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_TREE));
        // Builds three levels, Impianto > Caldaia > Pompa ä, with Solare as a second root, so a
        // test can address nested items as well as siblings.
        HTREEITEM plant = tree->InsertItem("Impianto", 0, 0);
        HTREEITEM boiler = tree->InsertItem("Caldaia", 0, 0, plant);
        tree->InsertItem("Pompa ä", 0, 0, boiler);
        tree->InsertItem("Solare", 0, 0);
        auto* rows = static_cast<CListCtrl*>(GetDlgItem(IDC_ROWS));
        rows->InsertColumn(0, "Nome");
        rows->InsertColumn(1, "Valore");
        // InsertItem sets the text of column 0 only; the other columns are filled by SetItemText,
        // for which the row must already exist.
        rows->InsertItem(0, "primo");
        rows->SetItemText(0, 1, "1");
        rows->InsertItem(1, "secondo");
        rows->SetItemText(1, 1, "2 €");
        static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))->SetPos(40);
        return TRUE;
    }

protected:
    // Replaces the text, so the log shows only the last event, not a history.
    void Log(const CString& text) { GetDlgItem(IDC_LOG)->SetWindowText(text); }
    void OnPush() { Log("push"); }
    // An auto check box changes its state before it sends the click, so this logs the new state: 1
    // after the first click on an empty box.
    void OnCheck() { Log(Format("check %d", static_cast<CButton*>(GetDlgItem(IDC_CHECK))->GetCheck())); }
    // Radio button A has no handler, so choosing it leaves the log as it was.
    void OnRadioB() { Log("radio B"); }
    // Runs on each change of the text. For "Größe €" it logs 7 bytes; the same text in UTF-8 would
    // take 11.
    void OnEditChange()
    {
        CString text;
        GetDlgItem(IDC_EDIT)->GetWindowText(text);
        // The length in bytes shows that the program holds Windows-1252, one byte a character.
        Log(Format("edit %d bytes: ", text.GetLength()) + text);
    }
    // Indexes count from 0, so choosing "due" logs "combo 1".
    void OnCombo() { Log(Format("combo %d", static_cast<CComboBox*>(GetDlgItem(IDC_COMBO))->GetCurSel())); }
    void OnListDouble() { Log(Format("list double %d", static_cast<CListBox*>(GetDlgItem(IDC_LIST))->GetCurSel())); }
    void OnTab(NMHDR*, LRESULT*) { Log(Format("tab %d", static_cast<CTabCtrl*>(GetDlgItem(IDC_TAB))->GetCurSel())); }
    // The new selection is in place when the notification arrives, so it is read from the control
    // and the header is not needed.
    void OnTree(NMHDR*, LRESULT*)
    {
        auto* tree = static_cast<CTreeCtrl*>(GetDlgItem(IDC_TREE));
        Log("tree " + tree->GetItemText(tree->GetSelectedItem()));
    }
    void OnRowDouble(NMHDR* header, LRESULT*)
    {
        // The notification structure begins with the NMHDR, which allows the cast. A double click
        // beside the rows carries -1 as iItem.
        Log(Format("row double %d", reinterpret_cast<NMLISTVIEW*>(header)->iItem));
    }
    // Nothing is logged until the box has ended. The number is the button id: 6 for Yes, 7 for No,
    // 2 for Cancel.
    void OnAsk() { Log(Format("answer %d", MessageBox("Salvare le modifiche?", "Domanda", MB_YESNOCANCEL))); }
    void OnFile()
    {
        CFileDialog dialog(TRUE, "par", nullptr, OFN_FILEMUSTEXIST, "Parametri (*.par)|*.par||", this);
        // The second branch is wrapped in CString so that both branches of the conditional have
        // the same type.
        Log(dialog.DoModal() == IDOK ? "file " + dialog.GetPathName() : CString("file cancelled"));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAllControlsDlg, CDialog)
    ON_BN_CLICKED(IDC_PUSH, OnPush)
    ON_BN_CLICKED(IDC_CHECK, OnCheck)
    ON_BN_CLICKED(IDC_RADIO_B, OnRadioB)
    ON_EN_CHANGE(IDC_EDIT, OnEditChange)
    ON_CBN_SELENDOK(IDC_COMBO, OnCombo)
    ON_LBN_DBLCLK(IDC_LIST, OnListDouble)
    ON_NOTIFY(TCN_SELCHANGE, IDC_TAB, OnTab)
    ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnTree)
    ON_NOTIFY(NM_DBLCLK, IDC_ROWS, OnRowDouble)
    ON_BN_CLICKED(IDC_ASK, OnAsk)
    ON_BN_CLICKED(IDC_FILE, OnFile)
END_MESSAGE_MAP()

class CHostFrame : public CFrameWnd {
public:
    CToolBar m_toolBar;
    CStatic m_log;

    // Returning -1 aborts the creation of the window; LoadFrame then fails and InitInstance
    // returns FALSE, so the program does not start half built.
    int OnCreate(LPCREATESTRUCT cs)
    {
        if (CFrameWnd::OnCreate(cs) == -1)
            return -1;
        // The order counts: the toolbar window must exist before its buttons are loaded, and ||
        // stops at the first step that fails.
        if (!m_toolBar.CreateEx(this, TBSTYLE_LIST, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT) ||
            !m_toolBar.LoadToolBar(kFrameId) ||
            !m_log.Create("", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(100, 10, 400, 30), this, IDC_FRAME_LOG))
            return -1;
        return 0;
    }

protected:
    void Log(const CString& text) { m_log.SetWindowText(text); }
    // While the dialog is up its handlers write to its own log; the frame's log changes only after
    // DoModal returns, to "dialog 1" for OK or "dialog 2" for Cancel.
    void OnShowDialog()
    {
        CAllControlsDlg dialog(this);
        Log(Format("dialog %d", static_cast<int>(dialog.DoModal())));
    }
    void OnAsk() { Log(Format("answer %d", MessageBox("Continuare?", nullptr, MB_YESNO | MB_ICONQUESTION))); }
    void OnPickFile()
    {
        CFileDialog dialog(FALSE, "par", "nuovo.par", OFN_OVERWRITEPROMPT, "Parametri (*.par)|*.par||", this);
        Log(dialog.DoModal() == IDOK ? "save " + dialog.GetPathName() : CString("save cancelled"));
    }
    // The command is kept disabled by OnUpdateNever, so "never" in the log would show that a
    // disabled command was carried out.
    void OnNever() { Log("never"); }
    void OnProgress()
    {
        // The dialog ends itself with IDOK, so the log reads "progress 1" without any input.
        CProgressDlg dialog(this);
        Log(Format("progress %d", static_cast<int>(dialog.DoModal())));
    }
    void OnUpdateNever(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnAbout() { Log(Format("about %d", MessageBox("Finestra di prova 1.0", "Informazione", MB_OK))); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHostFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_SHOW_DIALOG, OnShowDialog)
    ON_COMMAND(ID_ASK, OnAsk)
    ON_COMMAND(ID_PICK_FILE, OnPickFile)
    ON_COMMAND(ID_NEVER, OnNever)
    ON_COMMAND(ID_PROGRESS, OnProgress)
    ON_UPDATE_COMMAND_UI(ID_NEVER, OnUpdateNever)
    ON_COMMAND(ID_ABOUT, OnAbout)
END_MESSAGE_MAP()

class CHostApp : public CWinApp {
public:
    CHostApp() : CWinApp("window-host") {}
    BOOL InitInstance() override
    {
        // Static because SetPrompts receives only its address and the prompts are used long after
        // InitInstance has returned. It is installed only when the option is given.
        static ShowingPrompts showing;
        for (const CString& argument : m_arguments)
            if (argument == "--showing-prompts")
                platform::SetPrompts(&showing);
        RegisterResources();
        // Created with new and not deleted here: an MFC frame window deletes its own object when
        // its window is destroyed.
        auto* frame = new CHostFrame;
        if (!frame->LoadFrame(kFrameId))
            return FALSE;
        m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
        // Printed once the frame is shown, so whoever waits for this line finds the window in
        // place. The flush is needed because standard output into a pipe is buffered and the line
        // could otherwise stay in the process.
        std::printf("window-host ready\n");
        std::fflush(stdout);
        return TRUE;
    }
};

// Must be a global object: its constructor registers the application before main runs, and
// AfxWinMain works on that registered object.
CHostApp g_app;

}  // namespace

int main(int argc, char** argv)
{
    // With SIGPIPE ignored, writing to a peer that has closed its end returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    return AfxWinMain(argc, argv);
}
