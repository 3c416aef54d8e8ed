// The registry of window records by handle, the observers, and the per-thread focus, capture and activation.
#include "platform/WindowData.h"

#include <algorithm>
#include <unordered_map>

namespace platform {

namespace {

// Keeps the window records in one registry, looked up by handle; null or an erased handle gives
// null, and the other functions rely on that. A window gets its record first, is entered in the
// top-level list by a separate call, and leaves both on erasure. Walks along the parent handles
// find the top-level window, the frame above and whether a window can be reached, and activation
// uses them to decide where the focus returns. Focus changes are reported to the observers, while
// capture, activation and stacking order change without a report.
struct Registry {
    std::unordered_map<HWND, std::unique_ptr<WindowData>> windows;
    std::vector<HWND> topLevel;
    std::uintptr_t nextHandle = 0x1000;
    std::vector<WindowObserver*> observers;
    HWND focus = nullptr;
    HWND capture = nullptr;
    HWND active = nullptr;
    CRect screen {0, 0, 1280, 1024};
};

// The quit request is per thread, as the loops it ends are.
thread_local bool t_quit = false;
thread_local int t_quitCode = 0;

Registry& TheRegistry()
{
    // Built on the first call, so the registry exists even for a caller that runs during static
    // initialisation.
    static Registry registry;
    return registry;
}

}  // namespace

WindowData* FindWindowData(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    Registry& r = TheRegistry();
    auto it = r.windows.find(hwnd);
    return it == r.windows.end() ? nullptr : it->second.get();
}

WindowData& CreateWindowData(WindowKind kind)
{
    Registry& r = TheRegistry();
    // The counter only climbs, so the first window gets 0x1004, the next 0x1008, and a handle kept
    // after its window's erasure finds nothing instead of a newer window.
    r.nextHandle += 4;
    auto data = std::make_unique<WindowData>();
    data->hwnd = reinterpret_cast<HWND>(r.nextHandle);
    data->kind = kind;
    WindowData& ref = *data;
    // The map owns a pointer and not the record itself, so the returned reference survives later
    // insertions and ends with EraseWindowData.
    r.windows.emplace(ref.hwnd, std::move(data));
    return ref;
}

void EraseWindowData(HWND hwnd)
{
    Registry& r = TheRegistry();
    r.topLevel.erase(std::remove(r.topLevel.begin(), r.topLevel.end(), hwnd), r.topLevel.end());
    // Cleared directly, without a Focus report. A top-level record's lastFocus may still name the
    // erased window; the lookups in ActivateTopLevel then reject it.
    if (r.focus == hwnd)
        r.focus = nullptr;
    if (r.capture == hwnd)
        r.capture = nullptr;
    if (r.active == hwnd)
        r.active = nullptr;
    auto it = r.windows.find(hwnd);
    if (it == r.windows.end())
        return;
    // The record goes before its owned wrapper is deleted, so that wrapper's destructor finds nothing to unbind.
    std::unique_ptr<WindowData> data = std::move(it->second);
    r.windows.erase(it);
    data.reset();
}

HWND FrameAbove(HWND hwnd)
{
    WindowData* data = FindWindowData(hwnd);
    // Starts at the parent, so a frame asked about itself gets the next frame above it or null.
    for (data = data ? FindWindowData(data->parent) : nullptr; data; data = FindWindowData(data->parent)) {
        if (data->kind == WindowKind::Frame)
            return data->hwnd;
    }
    return nullptr;
}

bool IsReachable(HWND hwnd)
{
    WindowData* data = FindWindowData(hwnd);
    if (!data)
        return false;
    // One hidden or disabled ancestor is enough: a visible, enabled button in a hidden dialog is
    // not reachable.
    for (; data; data = FindWindowData(data->parent))
        if (!(data->style & WS_VISIBLE) || (data->style & WS_DISABLED))
            return false;
    return true;
}

void RegisterTopLevel(HWND hwnd)
{
    TheRegistry().topLevel.push_back(hwnd);
}

void BringToTop(HWND hwnd)
{
    Registry& r = TheRegistry();
    auto it = std::find(r.topLevel.begin(), r.topLevel.end(), hwnd);
    if (it == r.topLevel.end())
        return;
    // The end of the list is the top, so [A, B, C] becomes [B, C, A] for A and the others keep
    // their order.
    r.topLevel.erase(it);
    r.topLevel.push_back(hwnd);
}

std::vector<HWND> TopLevelWindows()
{
    return TheRegistry().topLevel;
}

HWND TopLevelOf(HWND hwnd)
{
    WindowData* data = FindWindowData(hwnd);
    while (data && data->parent)
        data = FindWindowData(data->parent);
    return data ? data->hwnd : nullptr;
}

HWND FocusWindow() { return TheRegistry().focus; }
HWND CaptureWindow() { return TheRegistry().capture; }
HWND ActiveWindow() { return TheRegistry().active; }

void SetFocusWindow(HWND hwnd)
{
    Registry& r = TheRegistry();
    if (r.focus == hwnd)
        return;
    HWND old = r.focus;
    // Set before the reports, so an observer that reads FocusWindow() while the old window is
    // reported already sees the new one.
    r.focus = hwnd;
    // A focus taken away (its control hidden, disabled or destroyed, its window closed) is no place to come back to,
    // so only a control given the focus is kept.
    if (WindowData* top = FindWindowData(TopLevelOf(hwnd)); top && top->hwnd != hwnd)
        top->lastFocus = hwnd;
    if (old)
        NotifyWindowChanged(old, WindowChange::Focus);
    if (hwnd)
        NotifyWindowChanged(hwnd, WindowChange::Focus);
}

void SetCaptureWindow(HWND hwnd)
{
    TheRegistry().capture = hwnd;
}

void SetActiveWindowHandle(HWND hwnd)
{
    TheRegistry().active = hwnd;
}

void ActivateTopLevel(HWND hwnd)
{
    WindowData* data = FindWindowData(hwnd);
    if (!data)
        return;
    BringToTop(hwnd);
    SetActiveWindowHandle(hwnd);
    HWND focus = FocusWindow();
    // The focus stays as it is when it already lies in this window, or when the remembered control
    // is missing, has moved to another top-level window, or is hidden or disabled.
    if ((focus && TopLevelOf(focus) == hwnd) || !data->lastFocus || TopLevelOf(data->lastFocus) != hwnd ||
        !IsReachable(data->lastFocus))
        return;
    SetFocusWindow(data->lastFocus);
}

void GiveFocusBack(HWND hwnd)
{
    WindowData* top = FindWindowData(TopLevelOf(hwnd));
    // The control must be the one its top-level window remembers; any other control shown again
    // leaves the focus empty.
    if (!FocusWindow() && top && top->lastFocus == hwnd && IsReachable(hwnd))
        SetFocusWindow(hwnd);
}

CRect ScreenRect() { return TheRegistry().screen; }
void SetScreenRect(const CRect& rect) { TheRegistry().screen = rect; }

bool QuitRequested() { return t_quit; }
int QuitExitCode() { return t_quitCode; }

void RequestQuit(int exitCode)
{
    t_quit = true;
    t_quitCode = exitCode;
}

void ResetQuit()
{
    t_quit = false;
    t_quitCode = 0;
}

void AddWindowObserver(WindowObserver* observer)
{
    TheRegistry().observers.push_back(observer);
}

void RemoveWindowObserver(WindowObserver* observer)
{
    auto& list = TheRegistry().observers;
    list.erase(std::remove(list.begin(), list.end(), observer), list.end());
}

void NotifyWindowChanged(HWND hwnd, WindowChange change)
{
    // A copy: an observer may remove itself while it is told.
    std::vector<WindowObserver*> list = TheRegistry().observers;
    // An observer added during the report is first told of the next change; one removed meanwhile
    // is still in this copy and must outlive the loop.
    for (WindowObserver* o : list)
        o->WindowChanged(hwnd, change);
}

void NotifyCursorChanged(HCURSOR cursor)
{
    // Copied as in NotifyWindowChanged, since a change to the list would invalidate the loop's
    // iterators.
    std::vector<WindowObserver*> list = TheRegistry().observers;
    for (WindowObserver* o : list)
        o->CursorChanged(cursor);
}

void NotifyDragImageChanged()
{
    std::vector<WindowObserver*> list = TheRegistry().observers;
    for (WindowObserver* o : list)
        o->DragImageChanged();
}

}  // namespace platform
