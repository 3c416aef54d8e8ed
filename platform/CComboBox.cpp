// Combo boxes of the window model.
#include "platform/CComboBox.h"

#include "platform/ListItems.h"

#include <chrono>
#include <cstring>

// Keeps a combo box's items and selection in a ComboState held by the window; the methods reach
// them through Items(), which is null when the window has no such state. Calls by the program
// change the list and report it with NotifyWindowChanged. UserSelect and UserType serve the user's
// input, and UserSelect also sends the CBN_ notifications.
IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

struct ComboState : platform::ControlState {
    platform::ListItems items;
    bool dropped = false;
    bool dropDownList = false;

    // False means there is no text to substitute, as for a box that is not a drop-down list. A
    // drop-down list with nothing selected gives an empty text.
    bool TextOverride(CString& text) const override
    {
        if (!dropDownList)
            return false;
        const platform::ListItems::Item* item = items.At(items.Selection());
        text = item ? item->text : CString();
        return true;
    }
};

}  // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    auto state = std::make_unique<ComboState>();
    // The low two bits hold the type as a number, not as flags: CBS_SIMPLE is 1, CBS_DROPDOWN 2
    // and CBS_DROPDOWNLIST 3. Testing for a nonzero result would accept all three.
    state->dropDownList = (style & 0x3) == CBS_DROPDOWNLIST;
    return CreateModelWindow(platform::WindowKind::ComboBox, "", style | WS_CHILD, 0, rect, parent, id,
                             std::move(state));
}

platform::ListItems* CComboBox::Items() const
{
    auto* state = StateAs<ComboState>();
    return state ? &state->items : nullptr;
}

int CComboBox::AddString(LPCTSTR text)
{
    platform::ListItems* items = Items();
    if (!items)
        return CB_ERR;
    int index = items->Add(text ? text : "", (GetStyle() & CBS_SORT) != 0);
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return index;
}

int CComboBox::InsertString(int index, LPCTSTR text)
{
    platform::ListItems* items = Items();
    if (!items)
        return CB_ERR;
    int at = items->Insert(index, text ? text : "");
    if (at >= 0)
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    // Any negative answer from the list becomes CB_ERR, and no change is reported for it.
    return at < 0 ? CB_ERR : at;
}

int CComboBox::DeleteString(UINT index)
{
    platform::ListItems* items = Items();
    if (!items)
        return CB_ERR;
    int left = items->Delete(static_cast<int>(index));
    if (left >= 0)
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return left < 0 ? CB_ERR : left;
}

void CComboBox::ResetContent()
{
    if (platform::ListItems* items = Items()) {
        items->Clear();
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    }
}

int CComboBox::GetCount() const
{
    platform::ListItems* items = Items();
    return items ? items->Count() : CB_ERR;
}

int CComboBox::GetCurSel() const
{
    platform::ListItems* items = Items();
    return items ? items->Selection() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    platform::ListItems* items = Items();
    if (!items)
        return CB_ERR;
    int old = items->Selection();
    bool valid = items->Select(index);
    // The report depends on a real change, the result on a valid index. With item 2 selected,
    // SetCurSel(-1) clears the selection, reports it and still returns CB_ERR.
    if (old != items->Selection())
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Selection);
    return valid ? index : CB_ERR;
}

int CComboBox::GetLBText(int index, CString& text) const
{
    platform::ListItems* items = Items();
    const platform::ListItems::Item* item = items ? items->At(index) : nullptr;
    text = item ? item->text : CString();
    return item ? text.GetLength() : CB_ERR;
}

int CComboBox::GetLBText(int index, LPTSTR buffer) const
{
    CString text;
    int n = GetLBText(index, text);
    // The extra byte is the terminating zero, so "alice" needs a buffer of 6. For an invalid index
    // the buffer stays untouched.
    if (n >= 0 && buffer)
        std::memcpy(buffer, text.GetString(), static_cast<size_t>(n) + 1);
    return n;
}

bool CComboBox::UserSelect(int index, bool fromList)
{
    platform::ListItems* items = Items();
    if (!items || !items->Valid(index))
        return false;
    // Copied because a notification handler may destroy the window while this method still needs
    // the handle.
    HWND hwnd = m_hWnd;
    int old = items->Selection();
    if (fromList)
        platform::SendCommandNotification(hwnd, CBN_DROPDOWN);
    // The CBN_DROPDOWN handler may have destroyed the window and its state, so the earlier pointer
    // cannot be reused.
    if (!(items = Items()))
        return true;
    items->Select(index);
    platform::NotifyWindowChanged(hwnd, platform::WindowChange::Selection);
    platform::SendCommandNotification(hwnd, CBN_SELENDOK);
    if (fromList)
        platform::SendCommandNotification(hwnd, CBN_CLOSEUP);
    if (old != index)
        platform::SendCommandNotification(hwnd, CBN_SELCHANGE);
    return true;
}

bool CComboBox::UserType(char typed, std::chrono::steady_clock::time_point at)
{
    platform::ListItems* items = Items();
    auto* state = StateAs<ComboState>();
    // Items() is null whenever the state is, so its test also guards the use of state.
    if (!items || !state->dropDownList)
        return false;
    const int found = items->TypeAhead(typed, at);
    // A match on the current item sends nothing. The character counts as used even when no item
    // matches.
    if (found >= 0 && found != items->Selection())
        UserSelect(found, false);
    return true;
}
