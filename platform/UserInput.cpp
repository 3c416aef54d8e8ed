// User actions on the window model.
#include "platform/UserInput.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CEdit.h"
#include "platform/CFrameWnd.h"
#include "platform/CListBox.h"
#include "platform/CListCtrl.h"
#include "platform/CTabCtrl.h"
#include "platform/CToolBar.h"
#include "platform/CTreeCtrl.h"
#include "platform/EventLoop.h"
#include "platform/TabOrder.h"

#include <chrono>

namespace platform {

namespace {

// Carries out a user's action on a window by finding the control behind it and calling that
// control's own operation, or by sending the window a message. Control actions go through As,
// which refuses a window that is gone, of another kind or out of reach; mouse actions go through
// SendMouse, which follows the mouse capture. PressKey offers a key first to the frame's
// accelerators, then to focus movement, then to the dialog's buttons, then to the control, and
// last sends WM_KEYDOWN. The modifiers kept here are set for the length of a PressKey and read by
// IsKeyHeld and MouseFlags.
UINT g_heldModifiers = 0;

// Holds the modifiers for the length of one action.
struct HeldKeys {
    // The value is put back rather than set to 0, because a handler running inside one PressKey
    // may press another key. With kControl (2) held outside and 0 inside, the end of the inner
    // press brings back 2 for the rest of the outer one.
    UINT previous;
    explicit HeldKeys(UINT modifiers) : previous(g_heldModifiers) { g_heldModifiers = modifiers; }
    ~HeldKeys() { g_heldModifiers = previous; }
};

// Gives the wrapper of type Control for the window, or null when the window is gone, has another
// kind or cannot be reached. Callers turn the null into a refusal, so this is where their
// existence and reachability checks are made.
template <class Control>
Control* As(CWnd& wnd, WindowKind kind)
{
    WindowData* data = FindWindowData(wnd.m_hWnd);
    if (!data || data->kind != kind || !IsReachable(wnd.m_hWnd))
        return nullptr;
    // The object receiving the window's messages may be any class; the control's operations work on any binding.
    if (auto* typed = dynamic_cast<Control*>(&wnd))
        return typed;
    // Searched from the back, so of several wrappers with the wanted type the one added last in
    // the list is taken.
    for (auto it = data->wrappers.rbegin(); it != data->wrappers.rend(); ++it)
        if (auto* typed = dynamic_cast<Control*>(*it))
            return typed;
    return nullptr;
}

bool IsPushButton(const WindowData& data)
{
    // The button type is a number in the low bits, not a set of flags, so it is masked out and
    // compared whole. In the Windows headers BS_PUSHBUTTON is 0, which no bit test could find.
    const DWORD type = data.style & BS_TYPEMASK;
    return data.kind == WindowKind::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

LPARAM PointParam(CPoint p)
{
    // The cast through short keeps negative coordinates: x = -5 becomes 0xFFFB in the low word,
    // which reads as -5 again when taken as a signed 16-bit value. A drag outside the window
    // produces such points.
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x)), static_cast<WORD>(static_cast<short>(p.y)));
}

WPARAM MouseFlags(UINT buttons)
{
    // The modifiers are translated, not copied in, because the two sets number their bits
    // differently: kShift is 1, which as a mouse flag would be MK_LBUTTON. Alt has no mouse flag
    // and is left out.
    WPARAM flags = buttons;
    if (g_heldModifiers & UserInput::kControl)
        flags |= MK_CONTROL;
    if (g_heldModifiers & UserInput::kShift)
        flags |= MK_SHIFT;
    return flags;
}

bool SendMouse(CWnd& window, CPoint point, UINT message, UINT buttons)
{
    if (!FindWindowData(window.m_hWnd))
        return false;
    // Another window holding the capture gets the message instead, with the point carried over
    // through screen coordinates. With this window's client origin at (100,50) and the holder's at
    // (80,40), point (5,5) becomes (105,55) and then (25,15). Reachability is asked only when the
    // message goes to the window itself.
    HWND target = CaptureWindow();
    if (target && target != window.m_hWnd) {
        window.ClientToScreen(&point);
        CWnd::FromHandle(target)->ScreenToClient(&point);
    } else {
        if (!IsReachable(window.m_hWnd))
            return false;
        target = window.m_hWnd;
    }
    SendMessageA(target, message, MouseFlags(buttons), PointParam(point));
    return true;
}

}  // namespace

bool UserInput::IsKeyHeld(UINT virtualKey)
{
    // Answers for the three modifiers alone. Outside a PressKey the held value is 0, so the answer
    // is then false for these too.
    switch (virtualKey) {
    case VK_SHIFT: return (g_heldModifiers & kShift) != 0;
    case VK_CONTROL: return (g_heldModifiers & kControl) != 0;
    case VK_MENU: return (g_heldModifiers & kAlt) != 0;
    default: return false;
    }
}

bool UserInput::Click(CWnd& control)
{
    CButton* button = As<CButton>(control, WindowKind::Button);
    return button && button->UserClick();
}

bool UserInput::SelectItem(CWnd& control, int index)
{
    // A window has one kind, so at most one of these lookups succeeds and their order does not
    // matter. An unreachable control fails all four and ends at the false below.
    if (auto* combo = As<CComboBox>(control, WindowKind::ComboBox))
        return combo->UserSelect(index, true);
    if (auto* list = As<CListBox>(control, WindowKind::ListBox))
        return list->UserSelect(index);
    if (auto* tab = As<CTabCtrl>(control, WindowKind::Tab))
        return tab->UserSelect(index);
    if (auto* view = As<CListCtrl>(control, WindowKind::ListView))
        return view->UserClickRow(index);
    return false;
}

bool UserInput::DoubleClickItem(CWnd& control, int index)
{
    if (auto* view = As<CListCtrl>(control, WindowKind::ListView))
        return view->UserDoubleClickRow(index);
    auto* list = As<CListBox>(control, WindowKind::ListBox);
    return list && list->UserDoubleClick(index);
}

bool UserInput::SelectTreeItem(CWnd& control, HTREEITEM item)
{
    auto* tree = As<CTreeCtrl>(control, WindowKind::TreeView);
    return tree && tree->UserSelect(item, TVC_BYMOUSE);
}

bool UserInput::ExpandTreeItem(CWnd& control, HTREEITEM item, UINT code)
{
    auto* tree = As<CTreeCtrl>(control, WindowKind::TreeView);
    return tree && tree->UserExpand(item, code);
}

bool UserInput::TypeText(CWnd& control, const CString& text, std::chrono::steady_clock::time_point typedAt)
{
    // Only the handle is kept across the loop. Each character may run handlers that destroy the
    // window, so the wrapper is looked up again from the handle before each one.
    const HWND hwnd = control.m_hWnd;
    if (WindowData* data = FindWindowData(hwnd); data && data->kind == WindowKind::ComboBox) {
        for (int i = 0; i < text.GetLength(); ++i) {
            // A notification may have hidden, disabled or destroyed the list meanwhile.
            CComboBox* combo =
                FindWindowData(hwnd) ? As<CComboBox>(*CWnd::FromHandle(hwnd), WindowKind::ComboBox) : nullptr;
            if (!combo || !combo->UserType(text[i], typedAt))
                return false;
        }
        return true;
    }
    auto* edit = As<CEdit>(control, WindowKind::Edit);
    return edit && edit->UserType(text);
}

bool UserInput::ReplaceText(CWnd& control, const CString& text)
{
    auto* edit = As<CEdit>(control, WindowKind::Edit);
    // Checked before the selection is touched, so a refused read-only field keeps its selection.
    if (!edit || (edit->GetStyle() & ES_READONLY))
        return false;
    HWND hwnd = edit->m_hWnd;
    edit->SetSel(0, -1);
    // Typing no characters would leave the selected text standing, so an empty replacement deletes
    // the selection instead.
    if (text.IsEmpty())
        return edit->UserDelete(false);
    if (!edit->UserType(text))
        return false;
    // The edit's handlers may have destroyed the window during the typing; the handle saved
    // beforehand can still be looked up when the object cannot be used.
    return FindWindowData(hwnd) != nullptr;
}

bool UserInput::Paste(CWnd& control, const CString& text)
{
    auto* edit = As<CEdit>(control, WindowKind::Edit);
    return edit && edit->UserPaste(text);
}

bool UserInput::SelectText(CWnd& control, int start, int end)
{
    auto* edit = As<CEdit>(control, WindowKind::Edit);
    if (!edit)
        return false;
    edit->SetSel(start, end);
    return true;
}

bool UserInput::PressKey(CWnd& target, UINT key, UINT modifiers)
{
    HWND hwnd = target.m_hWnd;
    WindowData* data = FindWindowData(hwnd);
    if (!data || !IsReachable(hwnd))
        return false;
    // Stays in force until the function returns, on whichever path, so handlers run by the key see
    // the modifiers through IsKeyHeld.
    HeldKeys held(modifiers);
    CWnd* top = target.GetTopLevelParent();
    WindowData* topData = top ? FindWindowData(top->m_hWnd) : nullptr;

    if (topData && topData->kind == WindowKind::Frame) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(top)) {
            // Rebuilds the modifiers as accelerator flags: kControl with kShift (3) becomes
            // FCONTROL | FSHIFT. A key the frame's table takes goes no further, not even to the
            // focused control.
            BYTE fVirt = static_cast<BYTE>(((modifiers & kControl) ? FCONTROL : 0) | ((modifiers & kAlt) ? FALT : 0) |
                                           ((modifiers & kShift) ? FSHIFT : 0));
            if (frame->TranslateAccelerator(key, fVirt))
                return true;
        }
    }

    // The dialog manager moves the focus on, in multi-line edits too (Ctrl+Tab is theirs). A control that takes the
    // selection message gets all its text selected, so the person types over it: every edit, single- or multi-line.
    if (key == VK_TAB && !(modifiers & (kControl | kAlt))) {
        HWND container = TabOrder::ContainerOf(hwnd);
        HWND next = container ? TabOrder::Next(container, hwnd, (modifiers & kShift) != 0) : nullptr;
        if (next) {
            SetFocusWindow(next);
            if (auto* edit = As<CEdit>(*CWnd::FromHandle(next), WindowKind::Edit))
                edit->SetSel(0, -1);
        }
        // Tab counts as handled even when there is no next control, so it never arrives as
        // WM_KEYDOWN. With Ctrl or Alt held it skips this block.
        return true;
    }

    // Both styles are needed to keep Enter from the default button; such an edit gets its line
    // break in the switch below.
    bool wantsReturn = data->kind == WindowKind::Edit && (data->style & ES_MULTILINE) && (data->style & ES_WANTRETURN);
    // Enter presses the push button that has the focus, whichever button is the default: a person who moved the
    // focus onto Cancel and presses Enter cancels.
    if (topData && topData->kind == WindowKind::Dialog && key == VK_RETURN && IsPushButton(*data))
        return Click(target);
    if (topData && topData->kind == WindowKind::Dialog && (key == VK_ESCAPE || (key == VK_RETURN && !wantsReturn))) {
        auto* dialog = dynamic_cast<CDialog*>(top);
        // Escape maps to IDCANCEL. Enter takes the dialog's own default id, or IDOK when the top
        // window's object is not a CDialog.
        int id = key == VK_ESCAPE ? IDCANCEL : (dialog ? dialog->GetDefaultButtonId() : IDOK);
        CWnd* button = top->GetDlgItem(id);
        if (button && key == VK_RETURN) {
            if (!IsReachable(button->m_hWnd))
                return true;  // a disabled default button takes no Enter
            return Click(*button);
        }
        // Reached for Escape, and for Enter when no control has the default id. The command is
        // then sent without a click, with a null handle if there is no button.
        top->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                         reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
        return true;
    }

    switch (data->kind) {
    case WindowKind::Edit:
        if (auto* edit = As<CEdit>(target, WindowKind::Edit)) {
            // The result of the deletion is dropped: a Delete with nothing to remove is still a
            // key the edit has handled.
            if (key == VK_BACK || key == VK_DELETE)
                return edit->UserDelete(key == VK_DELETE) || true;
            if (key == VK_RETURN)
                return edit->UserType("\r\n") || true;
        }
        break;
    case WindowKind::TreeView:
        if (auto* tree = As<CTreeCtrl>(target, WindowKind::TreeView))
            return tree->UserKey(key);
        break;
    case WindowKind::ListView:
        if (auto* list = As<CListCtrl>(target, WindowKind::ListView))
            return list->UserKey(key);
        break;
    case WindowKind::ComboBox:
        if (auto* combo = As<CComboBox>(target, WindowKind::ComboBox); combo && (key == VK_DOWN || key == VK_UP)) {
            // The selection stops at both ends without wrapping. With nothing selected (-1), Down
            // gives 0 and selects the first item, while Up gives -2 and is ignored; either way the
            // key is used up.
            int next = combo->GetCurSel() + (key == VK_DOWN ? 1 : -1);
            if (next >= 0 && next < combo->GetCount())
                combo->UserSelect(next, false);
            return true;
        }
        break;
    case WindowKind::ListBox:
        if (auto* list = As<CListBox>(target, WindowKind::ListBox); list && (key == VK_DOWN || key == VK_UP)) {
            int next = list->GetCurSel() + (key == VK_DOWN ? 1 : -1);
            if (next >= 0 && next < list->GetCount())
                list->UserSelect(next);
            return true;
        }
        break;
    case WindowKind::Tab:
        if (auto* tab = As<CTabCtrl>(target, WindowKind::Tab); tab && (key == VK_RIGHT || key == VK_LEFT)) {
            // The key notification goes out before the selection moves, so a handler still finds
            // the old tab selected.
            NMTCKEYDOWN nm {};
            nm.hdr.code = TCN_KEYDOWN;
            nm.wVKey = static_cast<WORD>(key);
            SendNotify(hwnd, nm.hdr);
            int next = tab->GetCurSel() + (key == VK_RIGHT ? 1 : -1);
            if (next >= 0 && next < tab->GetItemCount())
                tab->UserSelect(next);
            return true;
        }
        break;
    default:
        break;
    }
    SendMessageA(hwnd, WM_KEYDOWN, key, 1);
    return true;
}

bool UserInput::PressToolbarButton(CToolBar& toolBar, int index)
{
    return IsReachable(toolBar.m_hWnd) && toolBar.UserPress(index);
}

bool UserInput::HoverToolbarButton(CToolBar& toolBar, int index)
{
    return IsReachable(toolBar.m_hWnd) && toolBar.UserHover(index);
}

bool UserInput::TakeFocus(CWnd& control)
{
    WindowData* data = FindWindowData(control.m_hWnd);
    // Only a window with a parent is accepted; a top-level window is refused.
    if (!data || !data->parent || !IsReachable(control.m_hWnd))
        return false;
    SetFocusWindow(control.m_hWnd);
    return true;
}

bool UserInput::CloseWindow(CWnd& topLevel)
{
    WindowData* data = FindWindowData(topLevel.m_hWnd);
    if (!data || data->parent || !(data->style & WS_SYSMENU) || !IsReachable(topLevel.m_hWnd))
        return false;
    // True means that WM_CLOSE was sent; the window's handler decides whether it really closes.
    topLevel.SendMessage(WM_CLOSE);
    return true;
}

bool UserInput::PlaceWindow(CWnd& topLevel, const CRect& normalRect, int showCmd)
{
    WindowData* data = FindWindowData(topLevel.m_hWnd);
    if (!data || data->parent || !(data->style & WS_VISIBLE) || normalRect.Width() <= 0 || normalRect.Height() <= 0)
        return false;
    WINDOWPLACEMENT placement;
    topLevel.GetWindowPlacement(&placement);
    // A placement that is already in force succeeds without being set again, so a repeated report
    // from the window manager causes no further resize handling.
    if (CRect(placement.rcNormalPosition) == normalRect && static_cast<int>(placement.showCmd) == showCmd)
        return true;
    placement.rcNormalPosition = normalRect;
    placement.showCmd = static_cast<UINT>(showCmd);
    return topLevel.SetWindowPlacement(&placement) != FALSE;
}

bool UserInput::MouseMove(CWnd& window, CPoint point)
{
    return SendMouse(window, point, WM_MOUSEMOVE, 0);
}

bool UserInput::LButtonUp(CWnd& window, CPoint point)
{
    return SendMouse(window, point, WM_LBUTTONUP, 0);
}

bool UserInput::BeginDragRow(CWnd& control, int row, CPoint point)
{
    auto* list = As<CListCtrl>(control, WindowKind::ListView);
    return list && list->UserBeginDrag(row, point);
}

bool UserInput::DragRow(CWnd& control, int from, int to, UINT key, UINT modifiers)
{
    auto* list = As<CListCtrl>(control, WindowKind::ListView);
    if (!list || from < 0 || from >= list->GetItemCount() || to < -1 || to >= list->GetItemCount())
        return false;
    // Kept because the handlers run by the drag may destroy the list; from then on only the handle
    // may be asked.
    HWND hwnd = list->m_hWnd;
    list->EnsureVisible(from, FALSE);
    if (!list->UserBeginDrag(from, list->RowGrabPoint(from)))
        return false;
    CPoint point = CListCtrl::BesidePoint();
    if (to < 0) {
        MouseMove(*list, point);
    } else {
        const int top = list->GetTopIndex();
        const int last = top + list->GetCountPerPage() - 1;
        // Clamps the target to the visible rows. With top 10 and 5 rows per page, last is 14: row
        // 3 is held at 10, row 20 at 14, and row 12 is pointed at directly.
        point = list->RowGrabPoint(to < top ? top : (to > last ? last : to));
        MouseMove(*list, point);
        // Held at the edge: the list scrolls itself until the wanted row is under the pointer.
        EventLoop& loop = EventLoop::Current();
        // The limit grows with the list: 20 rows give 300 * 30 = 9000 ms.
        const auto deadline = EventLoop::Clock::now() + std::chrono::milliseconds(300 * (list->GetItemCount() + 10));
        // The timer does nothing itself; it wakes the loop every 50 ms so that the condition,
        // deadline included, is tested even when no other event arrives.
        const std::uint64_t wake = loop.AddTimer(std::chrono::milliseconds(50), [] {});
        loop.RunUntil(
            [&] {
                CListCtrl* shown = FindWindowData(hwnd) ? list : nullptr;
                return !shown || shown->HitTest(point) == to || !CaptureWindow() ||
                       EventLoop::Clock::now() >= deadline;
            },
            false);
        loop.RemoveTimer(wake);
        // With the list gone there is nothing left to release the button on, and the drag counts
        // as done.
        if (!FindWindowData(hwnd))
            return true;
        // Never got there (the list did not scroll in time, or the capture went elsewhere): the person gives up
        // with Escape rather than drop the row on another one.
        if (list->HitTest(point) != to) {
            PressKey(*list, VK_ESCAPE);
            if (FindWindowData(hwnd))
                LButtonUp(*list, point);
            return false;
        }
    }
    if (key)
        PressKey(*list, key, modifiers);
    // The key just pressed may have closed the list, so its window is looked up once more before
    // the release.
    if (FindWindowData(hwnd))
        LButtonUp(*list, point);
    return true;
}

}  // namespace platform
