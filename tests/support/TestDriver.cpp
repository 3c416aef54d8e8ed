// The test driver of the window model: acts through platform::UserInput and answers prompts through the queue the
// window channel also uses (platform::AnswerMessageBox).
#include "support/TestDriver.h"
#include "support/TimeScale.h"

#include "platform/BoundControl.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CFrameWnd.h"
#include "platform/CListBox.h"
#include "platform/CListCtrl.h"
#include "platform/CProgressCtrl.h"
#include "platform/CTabCtrl.h"
#include "platform/CToolBar.h"
#include "platform/EventLoop.h"
#include "platform/Prompts.h"
#include "platform/UserInput.h"
#include "platform/WindowData.h"
#include "platform/WindowObserver.h"

#include <deque>
#include <set>

namespace platform {

namespace {

// Hands the actions queued by WhenDialogRuns to the modal dialogs as they start: when a running modal dialog is
// shown for the first time, its action is posted into the dialog's own modal loop. An observer never changes the
// model while it is told, so the action goes through a posted task that posts it once more: it then follows
// whatever showing the dialog posted, and runs in the modal loop as the dialog's first task of its own.
class DialogStarts : public WindowObserver {
public:
    static DialogStarts& Instance()
    {
        // Never destroyed: windows may still report while the process ends.
        static DialogStarts* starts = new DialogStarts;
        return *starts;
    }

    // Observing starts with the first action and is never ended. Dialogs shown before that are not
    // recorded in m_shown.
    void Add(std::function<void(CDialog&)> action)
    {
        if (!m_observing) {
            AddWindowObserver(this);
            m_observing = true;
        }
        m_actions.push_back(std::move(action));
    }

    // Drops only the actions still waiting for a dialog. One that has already been posted to the
    // event loop still runs if its dialog does.
    void Clear() { m_actions.clear(); }

    void WindowChanged(HWND hwnd, WindowChange change) override
    {
        // Forgetting the handle keeps the set from growing, and lets a later dialog that gets the
        // same handle value count as new.
        if (change == WindowChange::Destroyed) {
            m_shown.erase(hwnd);
            return;
        }
        if (change != WindowChange::Visibility)
            return;
        WindowData* data = FindWindowData(hwnd);
        // The visibility change is also told when a window is hidden, hence the style test. The
        // wrappers must not be empty, because back() is read next.
        if (!data || data->kind != WindowKind::Dialog || !(data->style & WS_VISIBLE) || data->wrappers.empty())
            return;
        auto* dialog = dynamic_cast<CDialog*>(data->wrappers.back());
        // The order of these tests matters. A dialog is entered in m_shown only once it runs
        // modally, so showing it earlier does not use up its turn. It is entered before the queue
        // is looked at, so a dialog first shown with no action waiting takes none later, even when
        // it is hidden and shown again.
        if (!dialog || !dialog->IsRunningModal() || !m_shown.insert(hwnd).second || m_actions.empty())
            return;
        // The action leaves the queue before it is posted, so it is handed out once, and a second
        // dialog opened by the action takes the next one.
        std::function<void(CDialog&)> action = std::move(m_actions.front());
        m_actions.pop_front();
        EventLoop::Current().Post([dialog, hwnd, action = std::move(action)] {
            EventLoop::Current().Post([dialog, hwnd, action] {
                // The dialog may have closed between the two posts. The handle is looked up first,
                // so the pointer is not touched once the window is gone; the action is then
                // dropped without a report.
                if (FindWindowData(hwnd) && dialog->IsRunningModal())
                    action(*dialog);
            });
        });
    }

private:
    DialogStarts() = default;

    bool m_observing = false;
    // Oldest first: the first action goes to the first modal dialog shown.
    std::deque<std::function<void(CDialog&)>> m_actions;
    // The dialogs that have been shown, which take no further action.
    std::set<HWND> m_shown;
};

}  // namespace

// The prompts and the dialog actions are kept in process-wide instances, not in the driver.
// Clearing them here and in the destructor keeps one test's leftovers from the next, but a second
// driver made while the first is in use also wipes what the first had queued.
TestDriver::TestDriver()
{
    ClearPrompts();
    DialogStarts::Instance().Clear();
}

TestDriver::~TestDriver()
{
    ClearPrompts();
    DialogStarts::Instance().Clear();
}

// Searches depth first, asking each window for a direct child with the id before descending. When
// an id occurs twice, a direct child of the start window therefore wins over one nested in a page.
CWnd* TestDriver::Find(CWnd& window, UINT id)
{
    if (CWnd* child = window.GetDlgItem(static_cast<int>(id)))
        return child;
    WindowData* data = FindWindowData(window.m_hWnd);
    if (!data)
        return nullptr;
    for (HWND child : data->children)
        if (CWnd* found = Find(*CWnd::FromHandle(child), id))
            return found;
    return nullptr;
}

CWnd* TestDriver::Focus()
{
    return CWnd::FromHandle(FocusWindow());
}

bool TestDriver::Exists(HWND hwnd)
{
    return FindWindowData(hwnd) != nullptr;
}

// False when no control below the window has the id; otherwise the result is that of UserInput.
// The other actions that take an id work the same way.
bool TestDriver::Click(CWnd& window, UINT id)
{
    CWnd* control = Find(window, id);
    return control && UserInput::Click(*control);
}

bool TestDriver::Select(CWnd& window, UINT id, int index)
{
    CWnd* control = Find(window, id);
    return control && UserInput::SelectItem(*control, index);
}

bool TestDriver::DoubleClick(CWnd& window, UINT id, int index)
{
    CWnd* control = Find(window, id);
    return control && UserInput::DoubleClickItem(*control, index);
}

bool TestDriver::Type(CWnd& window, UINT id, const CString& text)
{
    CWnd* control = Find(window, id);
    return control && UserInput::TypeText(*control, text);
}

bool TestDriver::Replace(CWnd& window, UINT id, const CString& text)
{
    CWnd* control = Find(window, id);
    return control && UserInput::ReplaceText(*control, text);
}

bool TestDriver::Key(CWnd& window, UINT id, UINT key, UINT modifiers)
{
    CWnd* control = Find(window, id);
    return control && UserInput::PressKey(*control, key, modifiers);
}

bool TestDriver::PressKey(CWnd& target, UINT key, UINT modifiers)
{
    return UserInput::PressKey(target, key, modifiers);
}

namespace {

// Looks at the frame's direct children only. The index is overwritten for every toolbar tried, so
// it is meaningful only when a toolbar is returned.
CToolBar* ToolBarWith(CFrameWnd& frame, UINT commandId, int& index)
{
    WindowData* data = FindWindowData(frame.m_hWnd);
    if (!data)
        return nullptr;
    for (HWND child : data->children) {
        if (FindWindowData(child)->kind != WindowKind::ToolBar)
            continue;
        auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandle(child));
        if (bar && (index = bar->CommandToIndex(commandId)) >= 0)
            return bar;
    }
    return nullptr;
}

}  // namespace

bool TestDriver::PressToolbarButton(CFrameWnd& frame, UINT commandId)
{
    int index = -1;
    CToolBar* bar = ToolBarWith(frame, commandId, index);
    return bar && UserInput::PressToolbarButton(*bar, index);
}

bool TestDriver::ToolbarButtonEnabled(CFrameWnd& frame, UINT commandId)
{
    // The frame updates its command states first, so that the button is not judged by the state of
    // an earlier update.
    frame.UpdateCommandUI();
    int index = -1;
    CToolBar* bar = ToolBarWith(frame, commandId, index);
    return bar && bar->IsButtonEnabled(index);
}

// A missing control gives an empty text, the same as a control without text.
CString TestDriver::Text(CWnd& window, UINT id)
{
    CString text;
    if (CWnd* control = Find(window, id))
        control->GetWindowText(text);
    return text;
}

// A missing control and a kind without a selection both give -1, the value these controls also use
// for no selection. In a list view with rows 2 and 5 selected the answer is 2, the first.
int TestDriver::CurSel(CWnd& window, UINT id)
{
    CWnd* control = Find(window, id);
    WindowData* data = control ? FindWindowData(control->m_hWnd) : nullptr;
    if (!data)
        return -1;
    // The kind recorded for the window decides which control class is bound to the handle,
    // whatever class the CWnd that was found has.
    switch (data->kind) {
    case WindowKind::ComboBox: return BoundControl<CComboBox>(control->m_hWnd)->GetCurSel();
    case WindowKind::ListBox: return BoundControl<CListBox>(control->m_hWnd)->GetCurSel();
    case WindowKind::Tab: return BoundControl<CTabCtrl>(control->m_hWnd)->GetCurSel();
    case WindowKind::ListView: return BoundControl<CListCtrl>(control->m_hWnd)->GetNextItem(-1, LVNI_SELECTED);
    default: return -1;
    }
}

// Gives -1 for a missing control or one that is not a button, which keeps it apart from 0,
// unchecked.
int TestDriver::Check(CWnd& window, UINT id)
{
    CWnd* control = Find(window, id);
    WindowData* data = control ? FindWindowData(control->m_hWnd) : nullptr;
    if (!data || data->kind != WindowKind::Button)
        return -1;
    return BoundControl<CButton>(control->m_hWnd)->GetCheck();
}

bool TestDriver::Enabled(CWnd& window, UINT id)
{
    CWnd* control = Find(window, id);
    return control && control->IsWindowEnabled();
}

// Reads the control's own style bit only: a control on a hidden parent still counts as visible.
bool TestDriver::Visible(CWnd& window, UINT id)
{
    CWnd* control = Find(window, id);
    return control && (control->GetStyle() & WS_VISIBLE);
}

// An empty result can mean an empty control, a missing one or a kind that has no items here.
std::vector<CString> TestDriver::Items(CWnd& window, UINT id)
{
    std::vector<CString> items;
    CWnd* control = Find(window, id);
    WindowData* data = control ? FindWindowData(control->m_hWnd) : nullptr;
    if (!data)
        return items;
    CString text;
    if (data->kind == WindowKind::ComboBox) {
        BoundControl<CComboBox> combo(control->m_hWnd);
        for (int i = 0; i < combo->GetCount(); ++i) {
            combo->GetLBText(i, text);
            items.push_back(text);
        }
    } else if (data->kind == WindowKind::ListBox) {
        BoundControl<CListBox> list(control->m_hWnd);
        for (int i = 0; i < list->GetCount(); ++i) {
            list->GetText(i, text);
            items.push_back(text);
        }
    } else if (data->kind == WindowKind::Tab) {
        BoundControl<CTabCtrl> tab(control->m_hWnd);
        for (int i = 0; i < tab->GetItemCount(); ++i)
            items.push_back(tab->GetItemText(i));
    } else if (data->kind == WindowKind::ListView) {
        BoundControl<CListCtrl> list(control->m_hWnd);
        // Only the first column of each row is listed.
        for (int i = 0; i < list->GetItemCount(); ++i)
            items.push_back(list->GetItemText(i, 0));
    }
    return items;
}

int TestDriver::Pos(CWnd& window, UINT id)
{
    CWnd* control = Find(window, id);
    WindowData* data = control ? FindWindowData(control->m_hWnd) : nullptr;
    if (!data || data->kind != WindowKind::Progress)
        return -1;
    return BoundControl<CProgressCtrl>(control->m_hWnd)->GetPos();
}

// The answer is queued, so it has to be given before the step that opens the box.
void TestDriver::AnswerNextMessageBox(int answer)
{
    AnswerMessageBox(answer);
}

void TestDriver::AnswerNextFileDialog(const CString& path)
{
    FileDialogAnswer answer;
    answer.ok = true;
    answer.path = path;
    AnswerFileDialog(answer);
}

void TestDriver::CancelNextFileDialog()
{
    AnswerFileDialog(FileDialogAnswer {});
}

const std::vector<MessageBoxRequest>& TestDriver::MessageBoxes() const
{
    return HeadlessPrompts::Instance().MessageBoxes();
}

const std::vector<FileDialogRequest>& TestDriver::FileDialogs() const
{
    return HeadlessPrompts::Instance().FileDialogs();
}

// Clears both sides: the record of the prompts that were shown, and the answers queued but not yet
// used.
void TestDriver::ClearPrompts()
{
    HeadlessPrompts::Instance().Clear();
    ForgetPendingAnswers();
}

// Call this before opening the dialog, since a modal call does not return until the dialog ends.
// Each call serves one dialog, so two nested dialogs need two calls, the outer one's first.
void TestDriver::WhenDialogRuns(std::function<void(CDialog&)> action)
{
    DialogStarts::Instance().Add(std::move(action));
}

void TestDriver::RunPending()
{
    EventLoop& loop = EventLoop::Current();
    // Never waits for new work. The limit of 1000 passes ends the loop even when tasks keep
    // posting further tasks.
    for (int pass = 0; pass < 1000 && loop.RunOnce(std::chrono::milliseconds(0)); ++pass) {
    }
}

// The condition is tested before the loop runs, so one that already holds returns at once. It is
// called again for the result, which counts a change made by the last pass; it must therefore give
// the same answer when asked twice.
bool TestDriver::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    EventLoop& loop = EventLoop::Current();
    const auto end = testsupport::ScaledDeadline(timeout);
    while (!done() && std::chrono::steady_clock::now() < end)
        loop.RunOnce(std::chrono::milliseconds(5));
    return done();
}

}  // namespace platform
