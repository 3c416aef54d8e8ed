// List boxes of the window model.
#include "platform/CListBox.h"

#include "platform/ListItems.h"

#include <cstring>

// Keeps a list box's strings, selection and horizontal extent in a state object attached to the
// model window, and reports changes to the window layer. The public calls reach the strings
// through Items() and give LB_ERR, or do nothing, when that state is absent. Calls from code only
// raise NotifyWindowChanged, while the two User methods, open to platform::UserInput, play a
// person's click and also send command notifications.
IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

struct ListBoxState : platform::ControlState {
    platform::ListItems items;
    int horizontalExtent = 0;
};

}  // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateModelWindow(platform::WindowKind::ListBox, "", style | WS_CHILD, 0, rect, parent, id,
                             std::make_unique<ListBoxState>());
}

platform::ListItems* CListBox::Items() const
{
    auto* state = StateAs<ListBoxState>();
    return state ? &state->items : nullptr;
}

int CListBox::AddString(LPCTSTR text)
{
    platform::ListItems* items = Items();
    if (!items)
        return LB_ERR;
    int index = items->Add(text ? text : "", (GetStyle() & LBS_SORT) != 0);
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return index;
}

int CListBox::InsertString(int index, LPCTSTR text)
{
    platform::ListItems* items = Items();
    if (!items)
        return LB_ERR;
    // A negative result from Insert becomes LB_ERR, and observers hear only of an insertion that
    // took place.
    int at = items->Insert(index, text ? text : "");
    if (at >= 0)
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return at < 0 ? LB_ERR : at;
}

int CListBox::DeleteString(UINT index)
{
    platform::ListItems* items = Items();
    if (!items)
        return LB_ERR;
    int left = items->Delete(static_cast<int>(index));
    if (left >= 0)
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return left < 0 ? LB_ERR : left;
}

void CListBox::ResetContent()
{
    if (platform::ListItems* items = Items()) {
        items->Clear();
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    }
}

int CListBox::GetCount() const
{
    platform::ListItems* items = Items();
    return items ? items->Count() : LB_ERR;
}

int CListBox::GetCurSel() const
{
    platform::ListItems* items = Items();
    return items ? items->Selection() : LB_ERR;
}

int CListBox::SetCurSel(int index)
{
    platform::ListItems* items = Items();
    if (!items)
        return LB_ERR;
    // The selection is compared before and after, so selecting the current item again raises no
    // change. For index -1 the result is -1 either way, since LB_ERR has the same value.
    int old = items->Selection();
    bool valid = items->Select(index);
    if (old != items->Selection())
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Selection);
    return valid ? index : LB_ERR;
}

int CListBox::GetText(int index, CString& text) const
{
    platform::ListItems* items = Items();
    const platform::ListItems::Item* item = items ? items->At(index) : nullptr;
    // The caller's string is emptied when there is no such item, so no old text survives a
    // failure.
    text = item ? item->text : CString();
    return item ? text.GetLength() : LB_ERR;
}

int CListBox::GetText(int index, LPTSTR buffer) const
{
    CString text;
    int n = GetText(index, text);
    // The extra byte is the terminator: for "abc" n is 3 and 4 bytes are copied, so the buffer
    // must hold GetText's length plus one. On failure the buffer is left untouched.
    if (n >= 0 && buffer)
        std::memcpy(buffer, text.GetString(), static_cast<size_t>(n) + 1);
    return n;
}

void CListBox::SetHorizontalExtent(int extent)
{
    if (auto* state = StateAs<ListBoxState>()) {
        state->horizontalExtent = extent;
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Style);
    }
}

int CListBox::GetHorizontalExtent() const
{
    auto* state = StateAs<ListBoxState>();
    return state ? state->horizontalExtent : 0;
}

bool CListBox::UserSelect(int index)
{
    platform::ListItems* items = Items();
    if (!items || !items->Valid(index) || (GetStyle() & LBS_NOSEL))
        return false;
    items->Select(index);
    // Unlike SetCurSel, this reports without comparing, so a click on the selected item counts
    // too. The model is updated first, so a handler of LBN_SELCHANGE reads the new selection.
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Selection);
    if (GetStyle() & LBS_NOTIFY)
        platform::SendCommandNotification(m_hWnd, LBN_SELCHANGE);
    return true;
}

bool CListBox::UserDoubleClick(int index)
{
    // The handle is copied because a handler of LBN_SELCHANGE may destroy the window; after
    // UserSelect only this copy is used, and the style is looked up afresh through it.
    HWND hwnd = m_hWnd;
    if (!UserSelect(index))
        return false;
    platform::WindowData* data = platform::FindWindowData(hwnd);
    if (data && (data->style & LBS_NOTIFY))
        platform::SendCommandNotification(hwnd, LBN_DBLCLK);
    return true;
}
