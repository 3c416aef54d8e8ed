// The dialog manager's Tab order over the controls of a dialog or form view.
#include "platform/TabOrder.h"

#include "platform/BoundControl.h"
#include "platform/CButton.h"
#include "platform/CFrameWnd.h"
#include "platform/CView.h"
#include "platform/WindowData.h"

#include <algorithm>

namespace platform {

namespace {

bool IsGroupBox(const WindowData& data)
{
    // The button type is a number held in the masked bits, not a flag of its own, so it is
    // compared whole; testing single bits would match other button types too.
    return data.kind == WindowKind::Button && (data.style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsChecked(HWND button)
{
    return BoundControl<CButton>(button)->GetCheck() == BST_CHECKED;
}

// Shown and enabled, with its parents up to `container` (all of them where it is null).
bool ReachableIn(HWND control, HWND container)
{
    if (!container)
        return IsReachable(control);
    // The walk stops below the container, so the container's own hidden or disabled state does not
    // count. A control that is not inside it is tested all the way up to its topmost window.
    for (WindowData* data = FindWindowData(control); data && data != FindWindowData(container);
         data = FindWindowData(data->parent))
        if (!(data->style & WS_VISIBLE) || (data->style & WS_DISABLED))
            return false;
    // A handle with no window data never enters the loop and must not pass as reachable.
    return FindWindowData(control) != nullptr;
}

// TabOrder::IsStop, with the control reachable within `container` (anywhere where it is null).
bool IsStopIn(HWND control, HWND container)
{
    WindowData* data = FindWindowData(control);
    if (!data || !data->parent || data->kind == WindowKind::Static || IsGroupBox(*data) ||
        !ReachableIn(control, container))
        return false;
    // With A, B and C in a group and B checked, B is the stop and A and C are not, whatever their
    // WS_TABSTOP says. With none checked, each falls through to its own WS_TABSTOP.
    if (data->kind == WindowKind::Button && CButton::IsRadio(control)) {
        std::vector<HWND> group = CButton::RadioGroupOf(control);
        if (std::any_of(group.begin(), group.end(), IsChecked))
            return IsChecked(control);
    }
    return (data->style & WS_TABSTOP) != 0;
}

}  // namespace

HWND TabOrder::ContainerOf(HWND hwnd)
{
    WindowData* data = FindWindowData(hwnd);
    if (!data)
        return nullptr;
    if (data->kind == WindowKind::Dialog || data->kind == WindowKind::View)
        return hwnd;
    if (data->kind == WindowKind::Frame) {
        auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(hwnd));
        CView* view = frame ? frame->GetActiveView() : nullptr;
        return view && view->m_hWnd && IsReachable(view->m_hWnd) ? view->m_hWnd : nullptr;
    }
    WindowData* parent = FindWindowData(data->parent);
    // Only the direct parent is looked at, so a control nested deeper gets null.
    return parent && (parent->kind == WindowKind::Dialog || parent->kind == WindowKind::View) ? data->parent : nullptr;
}

bool TabOrder::IsStop(HWND control)
{
    return IsStopIn(control, nullptr);
}

HWND TabOrder::FirstStopAsShown(HWND container)
{
    WindowData* data = FindWindowData(container);
    if (!data)
        return nullptr;
    // Passing the container leaves its own missing WS_VISIBLE out of the test; IsStop would find
    // no stop in a dialog still hidden.
    for (HWND child : data->children)
        if (IsStopIn(child, container))
            return child;
    return nullptr;
}

HWND TabOrder::Next(HWND container, HWND from, bool previous)
{
    WindowData* data = FindWindowData(container);
    if (!data)
        return nullptr;
    const std::vector<HWND> children = data->children;
    const auto count = static_cast<long>(children.size());
    const long at = std::find(children.begin(), children.end(), from) - children.begin();
    // From outside the controls the walk starts just before the first (after the last) one.
    long i = at < count ? at : (previous ? count : -1);
    for (long step = 0; step < count; ++step) {
        // Adding count keeps the remainder from going negative: of 3 controls, back from index 0
        // gives -1, then 2. The last of the count steps lands on the starting control again, so a
        // lone stop returns itself.
        i = ((previous ? i - 1 : i + 1) % count + count) % count;
        if (IsStop(children[static_cast<size_t>(i)]))
            return children[static_cast<size_t>(i)];
    }
    return nullptr;
}

std::vector<HWND> TabOrder::Stops(HWND container)
{
    std::vector<HWND> stops;
    WindowData* data = FindWindowData(container);
    if (!data)
        return stops;
    // Unlike FirstStopAsShown, this also tests the container and its parents, so a hidden
    // container yields an empty list.
    for (HWND child : data->children)
        if (IsStop(child))
            stops.push_back(child);
    return stops;
}

}  // namespace platform
