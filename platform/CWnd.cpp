// CWnd: the window tree, window state, geometry and lifetime. Message dispatch is in CWndMessages.cpp.
#include "platform/CWnd.h"

#include "platform/EventLoop.h"
#include "platform/RemoteWindow.h"
#include "platform/WindowBackend.h"

#include <algorithm>

// Window state lives in a record found by handle; the methods here look it up through Data(),
// change it and report the change with NotifyWindowChanged. Windows come into being through
// CreateModelWindow and end in DestroyModelWindow, and both send messages on the way, so handlers
// run in the middle of them and the order of their steps matters. The record lists the objects
// attached to the window, and the last of them is the one FromHandle returns. Top-level windows
// also keep a normal rectangle beside the current one, which moving, centring and ShowWindow share
// so that a maximized or minimized window can be restored to its place.
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// The window's rectangle in screen coordinates.
CRect ScreenRectOf(const platform::WindowData* data)
{
    CRect r = data->rect;
    // A child's rectangle is relative to its parent, so the top left of every ancestor is added
    // until no parent record is found. A child at (10, 20) in a parent at (5, 5) in a top-level
    // window at (100, 100) ends up at (115, 125).
    for (const platform::WindowData* p = platform::FindWindowData(data->parent); p;
         p = platform::FindWindowData(p->parent))
        r.OffsetRect(p->rect.left, p->rect.top);
    return r;
}

// Stores a new rectangle and reports it. An unchanged rectangle causes no report at all, and a
// pure move reports the placement without a WM_SIZE.
void SetRectAndNotify(platform::WindowData* data, const CRect& rect)
{
    if (data->rect == rect)
        return;
    bool resized = data->rect.Size() != rect.Size();
    data->rect = rect;
    // Only a top-level window in its normal state remembers the rectangle as the one to restore.
    // Without the state check, maximizing would overwrite it with the screen's rectangle and
    // ShowWindow could not bring the old place back.
    if (!data->parent && data->showState == platform::ShowState::Normal)
        data->normalRect = rect;
    platform::NotifyWindowChanged(data->hwnd, platform::WindowChange::Placement);
    // Sent last, so that a handler asking for the window's size already sees the new one, and the
    // record is not used here after the handler has run.
    if (resized)
        SendMessageA(data->hwnd, WM_SIZE,
                     data->showState == platform::ShowState::Maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                     MAKELPARAM(static_cast<WORD>(rect.Width()), static_cast<WORD>(rect.Height())));
}

// Takes a window and its subtree out of the model. It returns false for an unknown handle or a
// window whose destruction is already under way. The window's own WM_DESTROY goes out before the
// children are destroyed, so its handler can still reach them.
bool DestroyModelWindow(HWND hwnd, bool callPostNcDestroy = true)
{
    platform::WindowData* data = platform::FindWindowData(hwnd);
    if (!data || data->destroying)
        return false;
    // Set before any handler runs: a handler of WM_DESTROY that destroys the same window again
    // gets false instead of starting a second round.
    data->destroying = true;
    SendMessageA(hwnd, WM_DESTROY, 0, 0);

    // A copy is needed because each destroyed child erases itself from this list, which would
    // upset a loop over the original. Children go in reverse order of creation: A, B, C are
    // destroyed as C, B, A.
    std::vector<HWND> children = platform::FindWindowData(hwnd)->children;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        DestroyModelWindow(*it);

    // Looked up afresh, as handlers of this window and of its children have run since the first
    // lookup.
    data = platform::FindWindowData(hwnd);
    for (const auto& [id, loopTimer] : data->timers)
        platform::EventLoop::Current().RemoveTimer(loopTimer);
    data->timers.clear();
    // Uses the title stored at publication, since SetWindowText replaces data->text before it
    // withdraws the old title.
    if (data->published)
        platform::remote::Unpublish(data->publishedTitle);
    if (platform::WindowData* parent = platform::FindWindowData(data->parent)) {
        auto& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
    }
    // Reported while the record still exists, so an observer can still look the handle up.
    platform::NotifyWindowChanged(hwnd, platform::WindowChange::Destroyed);

    // The last attached object received the messages, so it is the one to get PostNcDestroy. It is
    // noted before the list is cleared. Clearing every m_hWnd keeps the destructors of these
    // objects from touching the window again.
    CWnd* receiver = data->wrappers.empty() ? nullptr : data->wrappers.back();
    for (CWnd* w : data->wrappers)
        w->m_hWnd = nullptr;
    data->wrappers.clear();
    // Moved out of the record so that a wrapper made by FromHandle outlives the erasing and can
    // still be compared below; it is freed when this function returns.
    platform::OwnedWrapper owned = std::move(data->ownedWrapper);
    platform::EraseWindowData(hwnd);
    // Comes after all other work on the window because PostNcDestroy may delete the receiver. It
    // is skipped for the wrapper owned by the record, which is freed here anyway, and after a
    // failed creation, where the object stays with its creator.
    if (callPostNcDestroy && receiver && receiver != owned.get())
        receiver->PostNcDestroy();
    return true;
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // The handle is already null when the window went first, as DestroyModelWindow clears it in
    // all attached objects.
    if (!m_hWnd)
        return;
    // The creator takes the window with it, while an object that was merely attached just leaves
    // the list. In a destructor virtual calls on this object stop at CWnd, so a derived
    // PostNcDestroy is not reached from here.
    if (m_ownsWindow)
        DestroyModelWindow(m_hWnd);
    else
        Detach();
}

platform::WindowData* CWnd::Data() const
{
    return platform::FindWindowData(m_hWnd);
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    platform::WindowData* data = platform::FindWindowData(hwnd);
    if (!data)
        return nullptr;
    // A window without an attached object gets a plain CWnd, owned by the record and returned
    // again by later calls. Its m_ownsWindow stays false, so freeing the wrapper does not destroy
    // the window. An object attached later is placed behind it and takes over as receiver.
    if (data->wrappers.empty()) {
        data->ownedWrapper = platform::OwnWrapper(std::make_unique<CWnd>());
        data->ownedWrapper->m_hWnd = hwnd;
        data->wrappers.push_back(data->ownedWrapper.get());
    }
    return data->wrappers.back();
}

BOOL CWnd::Attach(HWND hwnd)
{
    platform::WindowData* data = platform::FindWindowData(hwnd);
    if (m_hWnd || !data)
        return FALSE;
    // Added at the end, which makes this object the receiver in place of the one before it.
    data->wrappers.push_back(this);
    m_hWnd = hwnd;
    m_ownsWindow = false;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hwnd = m_hWnd;
    // Once this object is off the list, the one attached before it, if any, receives the messages
    // again. The window itself lives on even if this object created it, because the ownership flag
    // is cleared below.
    if (platform::WindowData* data = Data()) {
        auto& list = data->wrappers;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    m_hWnd = nullptr;
    m_ownsWindow = false;
    return hwnd;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    // An override that returns FALSE stops the creation before a record exists. One that edits the
    // structure changes the window, as CreateModelWindow reads text, styles and rectangle back
    // from it.
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  CCreateContext* context)
{
    return CreateEx(0, className, windowName, style, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param)
{
    return CreateModelWindow(platform::WindowKind::Generic, windowName, style, exStyle, rect, parent, id, nullptr,
                             param);
}

BOOL CWnd::CreateModelWindow(platform::WindowKind kind, LPCTSTR text, DWORD style, DWORD exStyle, const RECT& rect,
                             CWnd* parent, UINT id, std::unique_ptr<platform::ControlState> state, LPVOID param,
                             HWND owner)
{
    // Refuses an object that is already bound, and a parent object that has no window. A null
    // parent is fine and makes a top-level window.
    if (m_hWnd || (parent && !parent->Data()))
        return FALSE;
    // The members are filled by position, with height before width and top before left. The
    // rectangle (10, 20, 110, 70) gives 50, 100, 20, 10.
    CREATESTRUCT cs {param,
                     nullptr,
                     nullptr,
                     parent ? parent->m_hWnd : nullptr,
                     static_cast<int>(rect.bottom - rect.top),
                     static_cast<int>(rect.right - rect.left),
                     static_cast<int>(rect.top),
                     static_cast<int>(rect.left),
                     static_cast<LONG>(style),
                     text,
                     nullptr,
                     exStyle};
    if (!PreCreateWindow(cs))
        return FALSE;

    platform::WindowData& data = platform::CreateWindowData(kind);
    data.id = id;
    data.text = cs.lpszName ? cs.lpszName : "";
    data.style = static_cast<DWORD>(cs.style);
    data.exStyle = cs.dwExStyle;
    data.rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
    data.normalRect = data.rect;
    data.state = std::move(state);
    // Minimized and maximized are kept in showState alone: the two bits are taken out of the style
    // here and GetStyle puts them back. If both are given, minimized wins.
    if (data.style & WS_MINIMIZE)
        data.showState = platform::ShowState::Minimized;
    else if (data.style & WS_MAXIMIZE)
        data.showState = platform::ShowState::Maximized;
    data.style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    HWND hwnd = data.hwnd;
    // A child is linked into its parent's list in creation order, which GetWindow and
    // WindowFromPoint rely on. The owner is recorded only for a window without a parent.
    if (parent) {
        data.parent = parent->m_hWnd;
        parent->Data()->children.push_back(hwnd);
    } else {
        data.owner = owner;
        platform::RegisterTopLevel(hwnd);
    }
    // Bound before the notification and WM_CREATE, so that the message already finds this object
    // as its receiver.
    data.wrappers.push_back(this);
    m_hWnd = hwnd;
    m_ownsWindow = true;
    platform::NotifyWindowChanged(hwnd, platform::WindowChange::Created);

    // A handler's -1 undoes everything done so far, without PostNcDestroy, so an object that
    // deletes itself there is still valid for the caller.
    if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyAfterFailedCreation();
        return FALSE;
    }
    // A handler may have destroyed the window during WM_CREATE without returning -1, so success
    // means that the record still exists.
    return Data() != nullptr;
}

void CWnd::DestroyAfterFailedCreation()
{
    // The WM_CREATE handler may have destroyed the window itself before failing; the handle is
    // then null and nothing is left to do.
    if (m_hWnd)
        DestroyModelWindow(m_hWnd, false);
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd && DestroyModelWindow(m_hWnd);
}

CWnd* CWnd::GetParent() const
{
    platform::WindowData* data = Data();
    if (!data)
        return nullptr;
    // A top-level window has no parent, so its owner is returned instead.
    return FromHandle(data->parent ? data->parent : data->owner);
}

CWnd* CWnd::GetDlgItem(int id) const
{
    platform::WindowData* data = Data();
    if (!data)
        return nullptr;
    // Searches direct children only, in creation order, so the first one wins when ids repeat. The
    // cast lets a negative id such as -1 match its unsigned stored form.
    for (HWND child : data->children)
        if (platform::FindWindowData(child)->id == static_cast<UINT>(id))
            return FromHandle(child);
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT cmd) const
{
    platform::WindowData* data = Data();
    if (!data)
        return nullptr;
    if (cmd == GW_CHILD)
        return data->children.empty() ? nullptr : FromHandle(data->children.front());
    // Siblings are found through the parent's list, so a top-level window has none here, and any
    // other command also gives null.
    platform::WindowData* parent =
        cmd == GW_HWNDNEXT && data->parent ? platform::FindWindowData(data->parent) : nullptr;
    if (!parent)
        return nullptr;
    auto it = std::find(parent->children.begin(), parent->children.end(), m_hWnd);
    // The iterator is advanced inside the test, and only if the window was found. With children A
    // and B, asking A gives B and asking B gives null.
    return it == parent->children.end() || ++it == parent->children.end() ? nullptr : FromHandle(*it);
}

void CWnd::GetDlgItem(int id, HWND* phwnd) const
{
    CWnd* item = GetDlgItem(id);
    *phwnd = item ? item->m_hWnd : nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    platform::WindowData* data = Data();
    // Zero stands both for no window and for a window whose id is 0.
    return data ? static_cast<int>(data->id) : 0;
}

int CWnd::SetDlgCtrlID(int id)
{
    platform::WindowData* data = Data();
    if (!data)
        return 0;
    int old = static_cast<int>(data->id);
    data->id = static_cast<UINT>(id);
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Id);
    return old;
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND top = platform::TopLevelOf(m_hWnd);
    return top ? FromHandle(top) : nullptr;
}

BOOL CWnd::IsWindow() const
{
    return Data() != nullptr;
}

namespace platform {

void PublishFrameTitle(WindowData* data)
{
    // Only a titled top-level frame that is not yet published goes further, so repeated calls are
    // harmless.
    if (data->published || data->kind != WindowKind::Frame || data->parent || data->text.IsEmpty())
        return;
    // Another instance reaches this frame by its exact title (FindWindowA, PostMessageA).
    HWND hwnd = data->hwnd;
    // The callback keeps the handle rather than the record's pointer, so a message that arrives
    // after the window is gone is dropped. When publishing fails, published stays false and
    // RetryPublishingFrameTitles picks the frame up again.
    data->published = remote::Publish(data->text, [hwnd](UINT message, WPARAM wParam, LPARAM lParam) {
        if (FindWindowData(hwnd))
            SendMessageA(hwnd, message, wParam, lParam);
    });
    data->publishedTitle = data->text;
}

void RetryPublishingFrameTitles()
{
    for (HWND hwnd : TopLevelWindows())
        if (WindowData* data = FindWindowData(hwnd); data && !data->published)
            PublishFrameTitle(data);
}

}  // namespace platform

void CWnd::SetWindowText(LPCTSTR text)
{
    platform::WindowData* data = Data();
    if (!data)
        return;
    data->text = text ? text : "";
    // The old title is withdrawn and the flag cleared first, because PublishFrameTitle returns at
    // once for a frame still marked as published.
    if (data->published) {
        platform::remote::Unpublish(data->publishedTitle);
        data->published = false;
    }
    platform::PublishFrameTitle(data);
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Text);
    if (data->state)
        data->state->TextSetByCode(m_hWnd);
}

void CWnd::GetWindowText(CString& text) const
{
    platform::WindowData* data = Data();
    if (!data) {
        text.Empty();
        return;
    }
    // A control's state may supply the text itself; the stored text is used when there is no state
    // or it declines.
    if (!data->state || !data->state->TextOverride(text))
        text = data->text;
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    if (!buffer || maxCount <= 0)
        return 0;
    CString text;
    GetWindowText(text);
    // One place is kept for the terminator: a buffer of 5 takes "abcd" from "abcdefg", and 4 is
    // returned.
    int n = std::min(text.GetLength(), maxCount - 1);
    std::copy_n(text.GetString(), n, buffer);
    buffer[n] = '\0';
    return n;
}

int CWnd::GetWindowTextLength() const
{
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

DWORD CWnd::GetStyle() const
{
    platform::WindowData* data = Data();
    if (!data)
        return 0;
    DWORD style = data->style;
    if (data->showState == platform::ShowState::Minimized)
        style |= WS_MINIMIZE;
    if (data->showState == platform::ShowState::Maximized)
        style |= WS_MAXIMIZE;
    return style;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    platform::WindowData* data = Data();
    if (!data)
        return FALSE;
    DWORD old = data->style;
    // Bits are removed first and then added, so a bit named in both ends up set. The exclusive or
    // then keeps only real changes: old 0110, remove 0010, add 1000 gives 1100 and changed 1010.
    // Setting a bit that was already set reports nothing.
    data->style = (old & ~remove) | add;
    DWORD changed = old ^ data->style;
    if (changed & WS_VISIBLE)
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Visibility);
    if (changed & WS_DISABLED)
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Enabled);
    if (changed & ~(WS_VISIBLE | WS_DISABLED))
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Style);
    return changed != 0;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT)
{
    platform::WindowData* data = Data();
    if (!data)
        return FALSE;
    DWORD old = data->exStyle;
    data->exStyle = (old & ~remove) | add;
    if (old != data->exStyle)
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Style);
    return old != data->exStyle;
}

// Works in a fixed order: style and show state first, then the visibility report, the rectangle,
// activation, and finally the focus. Handlers and observers reached by the later steps therefore
// see the new state.
BOOL CWnd::ShowWindow(int cmdShow)
{
    platform::WindowData* data = Data();
    if (!data)
        return FALSE;
    // The first top-level window shown brings up the real windows, when there is a display for them.
    if (!data->parent && cmdShow != SW_HIDE)
        platform::EnsureWindowBackend();
    BOOL wasVisible = (data->style & WS_VISIBLE) != 0;
    platform::ShowState oldState = data->showState;
    bool activate = true;
    switch (cmdShow) {
    case SW_HIDE:
        data->style &= ~WS_VISIBLE;
        activate = false;
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        data->style |= WS_VISIBLE;
        data->showState = platform::ShowState::Minimized;
        // Of the three minimizing commands, only SW_SHOWMINIMIZED also activates the window.
        activate = cmdShow == SW_SHOWMINIMIZED;
        break;
    case SW_SHOWMAXIMIZED:
        data->style |= WS_VISIBLE;
        data->showState = platform::ShowState::Maximized;
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        data->style |= WS_VISIBLE;
        data->showState = platform::ShowState::Normal;
        break;
    default:  // SW_SHOW, SW_SHOWNA, SW_SHOWNOACTIVATE keep the window's state
        data->style |= WS_VISIBLE;
        activate = cmdShow == SW_SHOW;
        break;
    }
    if (wasVisible != ((data->style & WS_VISIBLE) != 0) || oldState != data->showState)
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Visibility);
    // Only top-level windows change their rectangle with the show state. Maximizing takes the
    // screen's rectangle while normalRect keeps, say, (100, 100, 500, 400), and restoring brings
    // that back. Minimizing leaves the rectangle as it is.
    if (!data->parent && oldState != data->showState) {
        if (data->showState == platform::ShowState::Maximized)
            SetRectAndNotify(data, platform::ScreenRect());
        else if (data->showState == platform::ShowState::Normal)
            SetRectAndNotify(data, data->normalRect);
    }
    if (!data->parent && activate) {
        platform::ActivateTopLevel(m_hWnd);
        // A window shown and activated with no focus in it takes the focus, as the original platform's answer to
        // the activation does (WM_SETFOCUS): a frame hands it to its active view, whose form gives it to its first
        // stop. Only at its first show from hidden: a window shown again (restored, brought back under a dialog that
        // ended) gets back the focus its dialog or box gives back, not its form's remembered one.
        if (!wasVisible && platform::TopLevelOf(platform::FocusWindow()) != m_hWnd)
            SendMessage(WM_SETFOCUS, 0, 0);
    }
    if (!(data->style & WS_VISIBLE)) {
        // A hidden window keeps neither the focus nor the capture.
        for (HWND f = platform::FocusWindow(); f; f = platform::FindWindowData(f)->parent)
            if (f == m_hWnd) {
                // Reached when the focus is on this window or anywhere below it, since the loop
                // climbs from the focus window through its parents.
                platform::SetFocusWindow(nullptr);
                break;
            }
    } else if (data->parent) {
        platform::GiveFocusBack(m_hWnd);
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    for (platform::WindowData* d = Data(); d; d = platform::FindWindowData(d->parent))
        if (!(d->style & WS_VISIBLE))
            return FALSE;
    // Without a handle the loop has nothing to check, so the handle decides the answer.
    return m_hWnd != nullptr;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    platform::WindowData* data = Data();
    if (!data)
        return FALSE;
    BOOL wasDisabled = (data->style & WS_DISABLED) != 0;
    if (enable)
        data->style &= ~WS_DISABLED;
    else
        data->style |= WS_DISABLED;
    // Equal values mean a change: disabled before (1) and enabling (1), or enabled before (0) and
    // disabling (0). The argument is reduced to 1 or 0 because any nonzero BOOL counts as true.
    if (wasDisabled == static_cast<BOOL>(enable ? 1 : 0))
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Enabled);
    if (!enable && platform::FocusWindow() == m_hWnd)
        platform::SetFocusWindow(nullptr);
    if (enable)
        platform::GiveFocusBack(m_hWnd);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    platform::WindowData* data = Data();
    // Looks at this window's own flag; a disabled parent makes no difference here.
    return data && !(data->style & WS_DISABLED);
}

BOOL CWnd::IsIconic() const
{
    platform::WindowData* data = Data();
    return data && data->showState == platform::ShowState::Minimized;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL)
{
    platform::WindowData* data = Data();
    if (!data)
        return;
    CRect r(x, y, x + width, y + height);
    // A minimized or maximized top-level window keeps its present rectangle, and the new one is
    // only remembered for restoring.
    if (!data->parent && data->showState != platform::ShowState::Normal) {
        data->normalRect = r;  // takes effect when the window is restored
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Placement);
        return;
    }
    SetRectAndNotify(data, r);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::GetWindowRect(LPRECT rect) const
{
    platform::WindowData* data = Data();
    *rect = data ? ScreenRectOf(data) : CRect();
}

void CWnd::GetClientRect(LPRECT rect) const
{
    platform::WindowData* data = Data();
    *rect = data ? CRect(0, 0, data->rect.Width(), data->rect.Height()) : CRect();
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    CRect r;
    GetWindowRect(&r);
    // The client area starts at the window's top left corner, so that corner is the whole offset:
    // (5, 5) in a window at (100, 50) becomes (105, 55). ScreenToClient subtracts the same amount.
    point->x += r.left;
    point->y += r.top;
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    CRect r;
    GetWindowRect(&r);
    static_cast<CRect*>(rect)->OffsetRect(r.left, r.top);
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    CRect r;
    GetWindowRect(&r);
    point->x -= r.left;
    point->y -= r.top;
}

void CWnd::ScreenToClient(LPRECT rect) const
{
    CRect r;
    GetWindowRect(&r);
    static_cast<CRect*>(rect)->OffsetRect(-r.left, -r.top);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    platform::WindowData* data = Data();
    if (!data || !placement)
        return FALSE;
    *placement = WINDOWPLACEMENT {};
    placement->length = sizeof(WINDOWPLACEMENT);
    switch (data->showState) {
    case platform::ShowState::Minimized: placement->showCmd = SW_SHOWMINIMIZED; break;
    case platform::ShowState::Maximized: placement->showCmd = SW_SHOWMAXIMIZED; break;
    default: placement->showCmd = SW_SHOWNORMAL; break;
    }
    // Moving a child updates rect alone, so normalRect is current only for top-level windows.
    placement->rcNormalPosition = data->parent ? data->rect : data->normalRect;
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    platform::WindowData* data = Data();
    if (!data || !placement)
        return FALSE;
    // Stored before ShowWindow, which reads it when it restores the window. A window already in
    // its normal state is moved here, as ShowWindow moves a window only when its show state
    // changes.
    data->normalRect = placement->rcNormalPosition;
    if (data->showState == platform::ShowState::Normal)
        SetRectAndNotify(data, data->normalRect);
    ShowWindow(static_cast<int>(placement->showCmd));
    return TRUE;
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    platform::WindowData* data = Data();
    if (!data)
        return;
    CRect area = platform::ScreenRect();
    if (data->parent) {
        GetParent()->GetClientRect(&area);
    } else {
        CWnd* owner = alternateOwner ? alternateOwner : FromHandle(data->owner);
        // A hidden or minimized owner offers no useful area, so the window is then centred on the
        // screen.
        if (owner && owner->IsWindowVisible() && !owner->IsIconic())
            owner->GetWindowRect(&area);
    }
    // The normal rectangle gives a top-level window's size, as the current one is the whole screen
    // while it is maximized.
    CRect& target = data->parent ? data->rect : data->normalRect;
    CRect centred(CPoint(area.left + (area.Width() - target.Width()) / 2,
                         area.top + (area.Height() - target.Height()) / 2),
                  target.Size());
    // A window larger than the screen's work area is not centred past its top left corner, where its title bar
    // and the place to move it from are: it overhangs to the right and at the bottom only.
    if (!data->parent) {
        const CRect screen = platform::ScreenRect();
        // The lower limit is applied last, so the left edge wins. On a screen from 0 to 800, a
        // window 1000 wide centres at -100, is pulled to -200 by the right edge, and ends at 0.
        const int left = std::max(std::min<int>(centred.left, screen.right - centred.Width()), int(screen.left));
        const int top = std::max(std::min<int>(centred.top, screen.bottom - centred.Height()), int(screen.top));
        centred = CRect(CPoint(left, top), centred.Size());
    }
    if (data->parent || data->showState == platform::ShowState::Normal) {
        SetRectAndNotify(data, centred);
    } else {
        data->normalRect = centred;
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Placement);
    }
}

void CWnd::Invalidate(BOOL)
{
    // Repainting is only asked for through the window observers; no paint message is sent from
    // here.
    if (m_hWnd)
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Repaint);
}

void CWnd::UpdateWindow()
{
    Invalidate(FALSE);
}

CWnd* CWnd::SetFocus()
{
    // Read before the focus moves, as the previous holder is the return value.
    CWnd* old = FromHandle(platform::FocusWindow());
    if (Data())
        platform::SetFocusWindow(m_hWnd);
    return old;
}

CWnd* CWnd::SetActiveWindow()
{
    CWnd* old = GetActiveWindow();
    if (CWnd* top = GetTopLevelParent())
        platform::ActivateTopLevel(top->m_hWnd);
    return old;
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(platform::ActiveWindow());
}

CWnd* CWnd::GetForegroundWindow()
{
    return GetActiveWindow();
}

CWnd* CWnd::SetCapture()
{
    CWnd* old = GetCapture();
    platform::SetCaptureWindow(m_hWnd);
    return old;
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(platform::CaptureWindow());
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    std::vector<HWND> tops = platform::TopLevelWindows();
    // Walks the list from its end, so the last top-level window in it counts as the topmost.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        platform::WindowData* data = platform::FindWindowData(*it);
        if (!(data->style & WS_VISIBLE) || data->showState == platform::ShowState::Minimized ||
            !data->rect.PtInRect(point))
            continue;
        // Descend into the last-created shown child under the point, as children paint over earlier siblings.
        for (bool descended = true; descended;) {
            // Each pass goes down one level, and the search ends when no shown child of the
            // current window contains the point. Child rectangles are converted to screen
            // coordinates for the test, as the point is in those.
            descended = false;
            for (auto c = data->children.rbegin(); c != data->children.rend(); ++c) {
                platform::WindowData* child = platform::FindWindowData(*c);
                if ((child->style & WS_VISIBLE) && ScreenRectOf(child).PtInRect(point)) {
                    data = child;
                    descended = true;
                    break;
                }
            }
        }
        return FromHandle(data->hwnd);
    }
    return nullptr;
}

CWnd* CWnd::GetDesktopWindow()
{
    // One shared object for all callers, created without a handle, so the methods that look up a
    // record find none.
    static CWnd desktop;
    return &desktop;
}
