// The backend's test host: shows the host frame and answers line commands on standard input, so a test in another
// process can find widgets on the screen and read the model back.
//
//   rect ID     "rect X Y W H": where the control of the shown form or running dialog is on the screen
//   get ID      "text <UTF-8>": the control's model text, with CR and LF written as \r and \n
//   shown ID    "shown <UTF-8>": the text the edit's widget shows, written as get writes it ("shown none": no widget)
//   set ID TEXT sets the edit's text by code (single-line: it notifies, as the original platform does)
//   limit ID N  limits what the person can type into the edit to N characters
//   digits ID   the form keeps only the digits of what the person types into the edit (0: no edit)
//   throwing ID the form's handler throws at the control's next notification (after printing it), then "throwing ID"
//   slow ID MS  the form's handler takes MS milliseconds at the control's next notification (after printing it), as
//               on a busy machine, then "slow ID"
//   drawthrows ID the form's custom draw of the list view throws from its next paint on (after printing "drawing ID"),
//               then "drawthrows ID"; the list is painted again
//   number ID N gives the edit ES_NUMBER (N 1), which refuses typed characters other than digits, or takes it (N 0)
//   readonly ID N makes the edit read-only (N 1) or editable (N 0) by code
//   enable ID N enables (N 1) or disables (N 0) the control by code; ID 0 is the frame
//   settle      lets the toolkit deliver the input it has and the model run what it brought, then "settled"
//   wid         "wid N": the frame's X window
//   place       "place <show state> <width> <height>": the frame's placement in the model
//   code        changes every kind of control by code, lets the toolkit run, then prints "code done"
//   box FLAGS   shows a message box, then prints "box <answer>"
//   answer N    ends the shown message box with button N ("answered 1" or "answered 0")
//   file        shows a file dialog, then prints "file <path>" or "file cancel"
//   work        long work that moves the progress bar without returning to the loop (pauses at 70 for a line)
//   press N     presses toolbar button N as a person does (button 0 opens the host's dialog)
//   late KEY    a key (an X keysym name) the X server gives the running dialog just before the dialog ends: pressed
//               and let go through XTest and taken by the server while the dialog shows, then the dialog is
//               cancelled in the same turn, so the toolkit reads the key only after the dialog's window has gone
//   second      makes a second form, hidden, moves its progress bar to 70 by code, lets the toolkit run, then
//               switches it in as the program switches its forms and prints "second shown"
//   refill ID   as a form coming up does: gives control ID the focus by code, then fills the tab row in anew (a
//               fourth tab), lets the toolkit run and prints "refilled" ("refill none" without the control)
//   quit        closes the frame
// Notifications the form receives are printed as "notify <id> <code>".
#include "HostWindows.h"

#include "platform/ApplicationNames.h"
#include "platform/Cp1252.h"
#include "platform/EventLoop.h"
#include "platform/UserInput.h"
#include "platform/WindowBackend.h"
#include "platform/WindowChannel.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

CWinApp theApp("wxhost");
wxhost::HostFrame* g_frame = nullptr;
std::string g_input;

void Say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// The control with the id: in the running modal dialog first, else in the frame's form.
CWnd* Control(int id)
{
    CWnd* active = CWnd::GetActiveWindow();
    if (active && active != g_frame)
        if (CWnd* item = active->GetDlgItem(id))
            return item;
    CView* view = g_frame ? g_frame->GetActiveView() : nullptr;
    return view ? view->GetDlgItem(id) : nullptr;
}

void LetToolkitRun()
{
    platform::WindowBackend* backend = platform::ActiveWindowBackend();
    for (int i = 0; i < 5; ++i) {
        if (backend)
            backend->Flush();
        platform::EventLoop::Current().RunOnce(std::chrono::milliseconds(0));
    }
}

void ChangeEveryControlByCode()
{
    using namespace wxhost;
    CView* view = g_frame->GetActiveView();
    auto item = [view](UINT id) { return view->GetDlgItem(static_cast<int>(id)); };
    static_cast<CEdit*>(item(IDC_NOTES))->SetWindowText("riga uno\r\nriga due");
    static_cast<CEdit*>(item(IDC_NAME))->SetSel(0, -1);
    static_cast<CEdit*>(item(IDC_NAME))->ModifyStyle(0, ES_READONLY);
    static_cast<CEdit*>(item(IDC_NAME))->ModifyStyle(ES_READONLY, 0);
    static_cast<CButton*>(item(IDC_CHECK))->SetCheck(BST_CHECKED);
    static_cast<CButton*>(item(IDC_RADIO_B))->SetCheck(BST_CHECKED);
    static_cast<CButton*>(item(IDC_RADIO_B))->SetCheck(BST_UNCHECKED);
    static_cast<CButton*>(item(IDC_RADIO_A))->SetCheck(BST_CHECKED);
    static_cast<CButton*>(item(IDC_APPLY))->SetWindowText("Applica ora");
    auto* combo = static_cast<CComboBox*>(item(IDC_CHOICE));
    combo->AddString("Giovedì");
    combo->SetCurSel(3);
    combo->SetCurSel(-1);
    auto* list = static_cast<CListBox*>(item(IDC_LIST));
    list->AddString("Solare");
    list->SetCurSel(2);
    list->SetCurSel(3);
    auto* tree = static_cast<CTreeCtrl*>(item(IDC_TREE));
    HTREEITEM added = tree->InsertItem("Nuovo ramo", 0, 0);
    tree->InsertItem("Foglia", 0, 0, added);
    tree->Expand(added, TVE_EXPAND);
    tree->SelectItem(added);
    tree->Expand(tree->GetRootItem(), TVE_COLLAPSE);
    auto* rows = static_cast<CListCtrl*>(item(IDC_ROWS));
    rows->InsertItem(3, "Valvola");
    rows->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    rows->SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    auto* tabs = static_cast<CTabCtrl*>(item(IDC_TABS));
    tabs->SetCurSel(2);
    tabs->InsertItem(3, "Quattro");
    static_cast<CProgressCtrl*>(item(IDC_PROGRESS))->SetPos(90);
    item(IDC_TITLE)->SetWindowText("TESTO CAMBIATO");
    item(IDC_CHECK)->EnableWindow(FALSE);
    item(IDC_CHECK)->EnableWindow(TRUE);
}

// Presses and lets go the key through XTest on a connection of the host's own, and returns once the X server has
// taken both and sent their events to the window that has the keyboard.
bool PressKeyNow(const std::string& name)
{
    static Display* display = XOpenDisplay(nullptr);
    const KeySym symbol = XStringToKeysym(name.c_str());
    const KeyCode code = display && symbol != NoSymbol ? XKeysymToKeycode(display, symbol) : 0;
    if (!code)
        return false;
    XTestFakeKeyEvent(display, code, True, 0);
    XTestFakeKeyEvent(display, code, False, 0);
    XSync(display, False);
    return true;
}

std::string Escaped(const CString& text)
{
    std::string escaped;
    for (char c : platform::Cp1252ToUtf8(text.str()))
        escaped += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    return escaped;
}

void Run(const std::string& line)
{
    std::string verb = line.substr(0, line.find(' '));
    std::string argument = line.size() > verb.size() ? line.substr(verb.size() + 1) : std::string();
    platform::WindowBackend* backend = platform::ActiveWindowBackend();
    if (verb == "rect") {
        CWnd* control = Control(std::atoi(argument.c_str()));
        CRect r;
        if (backend)
            backend->Flush();
        if (control && backend && backend->ScreenRectOf(control->m_hWnd, r))
            Say("rect " + std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.Width()) +
                " " + std::to_string(r.Height()));
        else
            Say("rect none");
    } else if (verb == "get") {
        CWnd* control = Control(std::atoi(argument.c_str()));
        CString text;
        if (control)
            control->GetWindowText(text);
        Say("text " + Escaped(text));
    } else if (verb == "shown") {
        CWnd* control = Control(std::atoi(argument.c_str()));
        CString text;
        if (control && backend && backend->ShownText(control->m_hWnd, text))
            Say("shown " + Escaped(text));
        else
            Say("shown none");
    } else if (verb == "set" || verb == "limit" || verb == "number" || verb == "readonly") {
        const size_t blank = argument.find(' ');
        auto* edit = dynamic_cast<CEdit*>(Control(std::atoi(argument.substr(0, blank).c_str())));
        const std::string value = blank == std::string::npos ? std::string() : argument.substr(blank + 1);
        if (edit && verb == "set")
            edit->SetWindowText(CString(platform::Utf8ToCp1252(value).c_str()));
        else if (edit && verb == "readonly")
            edit->ModifyStyle(value == "0" ? ES_READONLY : 0, value == "0" ? 0 : ES_READONLY);
        else if (edit && verb == "limit")
            edit->LimitText(std::atoi(value.c_str()));
        else if (edit)
            edit->ModifyStyle(value == "0" ? ES_NUMBER : 0, value == "0" ? 0 : ES_NUMBER);
    } else if (verb == "enable") {
        const size_t blank = argument.find(' ');
        const int id = std::atoi(argument.substr(0, blank).c_str());
        if (CWnd* control = id == 0 ? g_frame : Control(id))
            control->EnableWindow(blank != std::string::npos && argument.substr(blank + 1) != "0");
    } else if (verb == "digits") {
        if (auto* view = g_frame ? dynamic_cast<wxhost::HostView*>(g_frame->GetActiveView()) : nullptr)
            view->m_digitsOnly = static_cast<UINT>(std::atoi(argument.c_str()));
    } else if (verb == "throwing") {
        if (auto* view = g_frame ? dynamic_cast<wxhost::HostView*>(g_frame->GetActiveView()) : nullptr)
            view->m_throwsOn = static_cast<UINT>(std::atoi(argument.c_str()));
        Say("throwing " + argument);
    } else if (verb == "slow") {
        const size_t blank = argument.find(' ');
        if (auto* view = g_frame ? dynamic_cast<wxhost::HostView*>(g_frame->GetActiveView()) : nullptr) {
            view->m_slowOn = static_cast<UINT>(std::atoi(argument.substr(0, blank).c_str()));
            view->m_slowMs = blank == std::string::npos ? 0 : std::atoi(argument.substr(blank + 1).c_str());
        }
        Say("slow " + argument.substr(0, blank));
    } else if (verb == "drawthrows") {
        const int id = std::atoi(argument.c_str());
        if (auto* view = g_frame ? dynamic_cast<wxhost::HostView*>(g_frame->GetActiveView()) : nullptr)
            view->m_throwsOnDraw = static_cast<UINT>(id);
        Say("drawthrows " + argument);
        if (CWnd* list = Control(id))
            list->Invalidate();
    } else if (verb == "settle") {
        LetToolkitRun();
        Say("settled");
    } else if (verb == "place") {
        WINDOWPLACEMENT placement {};
        if (g_frame)
            g_frame->GetWindowPlacement(&placement);
        CRect r(placement.rcNormalPosition);
        Say("place " + std::to_string(placement.showCmd) + " " + std::to_string(r.Width()) + " " +
            std::to_string(r.Height()));
    } else if (verb == "resize") {
        // The program sizes its frame where it stands, once a line on its input lets it go on: it is held up
        // meanwhile without returning to the loop, so that what the X server sends it meanwhile waits unread.
        Say("resize waits");
        std::string ignored;
        for (char c = 0; read(0, &c, 1) == 1 && c != '\n';)
            ignored += c;
        std::istringstream size(argument);
        int width = 0;
        int height = 0;
        size >> width >> height;
        if (g_frame) {
            WINDOWPLACEMENT placement{};
            g_frame->GetWindowPlacement(&placement);
            const CRect r(placement.rcNormalPosition);
            g_frame->MoveWindow(r.left, r.top, width, height);
        }
        Say("resized");
    } else if (verb == "wid") {
        Say("wid " + std::to_string(backend && g_frame ? backend->NativeWindowId(g_frame->m_hWnd) : 0));
    } else if (verb == "code") {
        ChangeEveryControlByCode();
        LetToolkitRun();
        Say("code done");
    } else if (verb == "box") {
        int answer = MessageBoxA(g_frame ? g_frame->m_hWnd : nullptr, "Salvare le modifiche?\nSeconda riga",
                                 "Messaggio 1.010", static_cast<UINT>(std::strtoul(argument.c_str(), nullptr, 0)));
        Say("box " + std::to_string(answer));
    } else if (verb == "answer") {
        Say(std::string("answered ") +
            (platform::CurrentPrompts().EndShownMessageBox(std::atoi(argument.c_str())) ? "1" : "0"));
    } else if (verb == "file") {
        CFileDialog dialog(TRUE, "xml", nullptr, OFN_FILEMUSTEXIST, "Disegni (*.xml)|*.xml|Tutti i file|*.*||",
                           g_frame);
        Say(dialog.DoModal() == IDOK ? "file " + platform::Cp1252ToUtf8(dialog.GetPathName().str())
                                     : std::string("file cancel"));
    } else if (verb == "work") {
        // Long work that never returns to the loop: it moves the progress bar and, at 70, waits for a line on its
        // input, so a test can look at the screen meanwhile.
        CWaitCursor wait;
        auto* progress = static_cast<CProgressCtrl*>(g_frame->GetActiveView()->GetDlgItem(wxhost::IDC_PROGRESS));
        progress->SetRange(0, 100);
        for (int pos = 0; pos <= 100; pos += 10) {
            progress->SetPos(pos);
            if (pos == 70) {
                Say("work at 70");
                std::string ignored;
                for (char c = 0; read(0, &c, 1) == 1 && c != '\n';)
                    ignored += c;
            }
            usleep(40000);
        }
        Say("work done");
    } else if (verb == "press") {
        // A toolbar button pressed as a person presses it; the command may run a modal dialog meanwhile.
        if (g_frame)
            platform::UserInput::PressToolbarButton(g_frame->m_toolBar, std::atoi(argument.c_str()));
    } else if (verb == "late") {
        auto* dialog = dynamic_cast<CDialog*>(CWnd::GetActiveWindow());
        const bool sent = dialog && PressKeyNow(argument);
        if (sent)
            dialog->EndDialog(IDCANCEL);
        Say(sent ? "late sent" : "late none");
    } else if (verb == "second") {
        CView* second = wxhost::CreateHiddenForm(g_frame, 70);
        LetToolkitRun();
        wxhost::SwitchForm(g_frame, second);
        LetToolkitRun();
        Say(second ? "second shown" : "second none");
    } else if (verb == "refill") {
        CView* view = g_frame ? g_frame->GetActiveView() : nullptr;
        CWnd* control = view ? view->GetDlgItem(std::atoi(argument.c_str())) : nullptr;
        auto* tabs = view ? static_cast<CTabCtrl*>(view->GetDlgItem(wxhost::IDC_TABS)) : nullptr;
        if (control && tabs) {
            control->SetFocus();
            tabs->DeleteAllItems();
            int index = 0;
            for (const char* text : {"Uno", "Due", "Tre", "Quattro"})
                tabs->InsertItem(index++, text);
        }
        LetToolkitRun();
        Say(control && tabs ? "refilled" : "refill none");
    } else if (verb == "quit") {
        if (g_frame)
            g_frame->SendMessage(WM_CLOSE);
    } else if (verb == "heldquit") {
        // The frame closes once a line on its input lets the host go on: what the X server sends meanwhile (the
        // news of a move made from outside) waits unread, and reaches the frame's window only after it has left the
        // model.
        Say("quit waits");
        for (char c = 0; read(0, &c, 1) == 1 && c != '\n';) {
        }
        if (g_frame)
            g_frame->SendMessage(WM_CLOSE);
        // The loop turns before the run ends, as it may on a busy machine.
        LetToolkitRun();
    }
}

void ReadInput(int fd)
{
    char buffer[512];
    ssize_t n = read(fd, buffer, sizeof(buffer));
    if (n <= 0) {
        platform::EventLoop::Current().UnwatchFd(0);
        return;
    }
    g_input.append(buffer, static_cast<size_t>(n));
    for (size_t end = g_input.find('\n'); end != std::string::npos; end = g_input.find('\n')) {
        std::string line = g_input.substr(0, end);
        g_input.erase(0, end + 1);
        // Each command runs from the loop: a command that opens a box runs its own nested loop meanwhile.
        platform::EventLoop::Current().Post([line] { Run(line); });
    }
}

}  // namespace

int main()
{
    // A host held up at its start, as a stalled machine holds it: the tests' fixtures must end such a case with its
    // failure (never set by a test of the suite; a person forces the failure with it).
    if (const char* stop = std::getenv("WXHOST_STOP_AT_START"); stop && *stop) {
        std::fprintf(stderr, "wxhost: stopped at its start (WXHOST_STOP_AT_START)\n");
        std::raise(SIGSTOP);
    }
    // The program's window backend, and its variable that keeps the model headless.
    platform::SetApplicationNames({"", "MORV9274_HEADLESS", WINDOW_BACKEND_MODULE, ".morv9274-"});
    wxhost::RegisterHostResources();
    // wnddrive reads the host's windows from outside, as it reads the program's.
    platform::WindowChannel::Serve();
    platform::EventLoop::Current().WatchFd(0, POLLIN, [](int fd, short) { ReadInput(fd); });
    g_frame = wxhost::ShowHostFrame();
    if (!g_frame)
        return 1;
    theApp.m_pMainWnd = g_frame;
    platform::WindowBackend* backend = platform::ActiveWindowBackend();
    if (backend)
        backend->Flush();
    // Held up right after the frame's show, as a stalled machine holds a program at its start: the test that set
    // this lets the host go on (SIGCONT) once it has seen "shown".
    if (const char* hold = std::getenv("WXHOST_STOP_AFTER_SHOW"); hold && *hold) {
        Say("shown");
        std::raise(SIGSTOP);
    }
    Say(backend ? "ready backend" : "ready headless");
    int code = theApp.Run();
    Say("ended");
    return code;
}
