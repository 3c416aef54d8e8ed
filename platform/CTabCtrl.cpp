// Tab controls of the window model.
#include "platform/CTabCtrl.h"

#include <algorithm>
#include <cstring>
#include <vector>

// Models a tab control as a list of tabs plus a selected and a focused index, kept in a TabState.
// User input arrives through UserSelect and ends in ChangeSelection, which asks with
// TCN_SELCHANGING and reports with TCN_SELCHANGE. SetCurSel sets the index directly and sends
// neither. Both indexes are -1 exactly while there are no tabs, which InsertItem and
// DeleteAllItems maintain.
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {

struct Tab {
    CString text;
    int image = -1;
};

struct TabState : platform::ControlState {
    std::vector<Tab> tabs;
    int selection = -1;
    int focus = -1;
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(tabs.size()); }
};

}  // namespace

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateModelWindow(platform::WindowKind::Tab, "", style | WS_CHILD, 0, rect, parent, id,
                             std::make_unique<TabState>());
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text)
{
    return InsertItem(index, text, -1);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text, int image)
{
    auto* state = StateAs<TabState>();
    if (!state || index < 0)
        return -1;
    // An index past the end appends; the return value is the position actually used.
    index = std::min(index, static_cast<int>(state->tabs.size()));
    state->tabs.insert(state->tabs.begin() + index, Tab {text ? text : "", image});
    // The first tab becomes selected and focused at once, without a TCN message.
    if (state->tabs.size() == 1) {
        state->selection = state->focus = 0;
    } else {
        // Keeps the same tab selected when one is inserted at or before it: with tab 1 selected,
        // inserting at 1 moves the selection to 2.
        if (state->selection >= index)
            ++state->selection;
        if (state->focus >= index)
            ++state->focus;
    }
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return index;
}

BOOL CTabCtrl::DeleteAllItems()
{
    auto* state = StateAs<TabState>();
    if (!state)
        return FALSE;
    state->tabs.clear();
    state->selection = state->focus = -1;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    auto* state = StateAs<TabState>();
    return state ? static_cast<int>(state->tabs.size()) : 0;
}

CString CTabCtrl::GetItemText(int index) const
{
    auto* state = StateAs<TabState>();
    return state && state->Valid(index) ? state->tabs[static_cast<size_t>(index)].text : CString();
}

int CTabCtrl::GetCurSel() const
{
    auto* state = StateAs<TabState>();
    return state ? state->selection : -1;
}

int CTabCtrl::SetCurSel(int index)
{
    auto* state = StateAs<TabState>();
    if (!state || !state->Valid(index))
        return -1;
    int old = state->selection;
    state->selection = state->focus = index;
    if (old != index)
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Selection);
    return old;
}

int CTabCtrl::GetCurFocus() const
{
    auto* state = StateAs<TabState>();
    return state ? state->focus : -1;
}

void CTabCtrl::SetCurFocus(int index)
{
    auto* state = StateAs<TabState>();
    if (!state || !state->Valid(index))
        return;
    // With TCS_BUTTONS the focus moves alone and the selection stays; otherwise focusing a tab
    // selects it, messages included.
    if (GetStyle() & TCS_BUTTONS) {
        state->focus = index;
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Focus);
        return;
    }
    ChangeSelection(index);
}

bool CTabCtrl::ChangeSelection(int index)
{
    auto* state = StateAs<TabState>();
    // False means only that the control has no state or the index is invalid; a refused change
    // still returns true.
    if (!state || !state->Valid(index))
        return false;
    // Choosing the selected tab again just brings the focus back to it and sends no messages.
    if (index == state->selection) {
        state->focus = index;
        return true;
    }
    HWND hwnd = m_hWnd;
    NMHDR header {};
    header.code = TCN_SELCHANGING;
    // Sent before anything changes, so a handler still reads the old selection from GetCurSel; a
    // nonzero answer refuses the change.
    if (platform::SendNotify(hwnd, header) != 0)
        return true;
    // The handler may have removed tabs or destroyed the window, so the earlier state pointer and
    // index check no longer count and both are renewed.
    if (!(state = StateAs<TabState>()) || !state->Valid(index))
        return true;
    state->selection = state->focus = index;
    platform::NotifyWindowChanged(hwnd, platform::WindowChange::Selection);
    // Starts from a cleared header, so nothing written to it during the first notification carries
    // over.
    header = NMHDR {};
    header.code = TCN_SELCHANGE;
    platform::SendNotify(hwnd, header);
    return true;
}

bool CTabCtrl::UserSelect(int index)
{
    return ChangeSelection(index);
}
