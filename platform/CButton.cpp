// Buttons of the window model.
#include "platform/CButton.h"

#include "platform/BoundControl.h"

// Keeps a button's check state in a ButtonState held by the window data, so a CButton bound to the
// handle for one call sees the same state as the object that created the button. SetCheck and user
// clicks both go through SetCheckOf, which reports a change to the window layer but sends no
// command. UserClick adds BN_CLICKED once the states are set.
IMPLEMENT_DYNAMIC(CButton, CWnd)

namespace {

struct ButtonState : platform::ControlState {
    int check = BST_UNCHECKED;
};

DWORD TypeOf(const platform::WindowData* data)
{
    return data->style & BS_TYPEMASK;
}

ButtonState* StateOf(HWND hwnd)
{
    platform::WindowData* data = platform::FindWindowData(hwnd);
    // The cast gives null for a window with another kind of state, so callers treat it like a
    // missing one.
    return data ? dynamic_cast<ButtonState*>(data->state.get()) : nullptr;
}

void SetCheckOf(HWND hwnd, int check)
{
    ButtonState* state = StateOf(hwnd);
    if (!state || state->check == check)
        return;
    state->check = check;
    platform::NotifyWindowChanged(hwnd, platform::WindowChange::Check);
}

}  // namespace

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateModelWindow(platform::WindowKind::Button, caption, style | WS_CHILD, 0, rect, parent, id,
                             std::make_unique<ButtonState>());
}

int CButton::GetCheck() const
{
    ButtonState* state = StateOf(m_hWnd);
    return state ? state->check : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    SetCheckOf(m_hWnd, check);
}

bool CButton::IsRadio(HWND button)
{
    platform::WindowData* data = platform::FindWindowData(button);
    return data && data->kind == platform::WindowKind::Button &&
           (TypeOf(data) == BS_RADIOBUTTON || TypeOf(data) == BS_AUTORADIOBUTTON);
}

std::vector<HWND> CButton::RadioGroupOf(HWND button)
{
    std::vector<HWND> group;
    platform::WindowData* data = platform::FindWindowData(button);
    platform::WindowData* parent = data ? platform::FindWindowData(data->parent) : nullptr;
    if (!parent)
        return group;
    const auto& siblings = parent->children;
    size_t at = 0;
    while (at < siblings.size() && siblings[at] != button)
        ++at;
    size_t first = at;
    // Stops at the nearest WS_GROUP at or before the button, or at the first sibling.
    while (first > 0 && !(platform::FindWindowData(siblings[first])->style & WS_GROUP))
        --first;
    for (size_t i = first; i < siblings.size(); ++i) {
        // The first control usually carries WS_GROUP itself and must not end its own group. With A
        // (WS_GROUP), B, C (WS_GROUP), button B gives the radio buttons among A and B.
        if (i > first && (platform::FindWindowData(siblings[i])->style & WS_GROUP))
            break;
        if (IsRadio(siblings[i]))
            group.push_back(siblings[i]);
    }
    return group;
}

bool CButton::UserClick()
{
    platform::WindowData* data = Data();
    ButtonState* state = StateOf(m_hWnd);
    if (!data || !state)
        return false;
    HWND hwnd = m_hWnd;
    switch (TypeOf(data)) {
    case BS_GROUPBOX:
        return false;
    case BS_AUTOCHECKBOX:
        SetCheckOf(hwnd, state->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // Goes from 0 to 1 to 2, and (2 + 1) % 3 returns to 0.
        SetCheckOf(hwnd, (state->check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        // The others are cleared first, so two buttons of the group are not checked at once on the
        // way.
        for (HWND other : RadioGroupOf(hwnd))
            if (other != hwnd)
                SetCheckOf(other, BST_UNCHECKED);
        SetCheckOf(hwnd, BST_CHECKED);
        break;
    default:
        // Push buttons and non-automatic boxes keep their state but still report the click.
        break;
    }
    // Sent last: the handler reads the new state, and nothing here uses the object afterwards.
    platform::SendCommandNotification(hwnd, BN_CLICKED);
    return true;
}

// A window's calls on its child buttons by id: defined beside the button's class, which they use.
BOOL CWnd::CheckDlgButton(int id, UINT check)
{
    CWnd* item = GetDlgItem(id);
    if (!item)
        return FALSE;
    platform::BoundControl<CButton> button(item->m_hWnd);
    button->SetCheck(static_cast<int>(check));
    return TRUE;
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    CWnd* item = GetDlgItem(id);
    if (!item)
        return 0;
    platform::BoundControl<CButton> button(item->m_hWnd);
    return static_cast<UINT>(button->GetCheck());
}
