// Dialog data exchange between members and controls.
#include "platform/CDataExchange.h"

#include "platform/BoundControl.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CListBox.h"
#include "platform/CWnd.h"

#include <vector>

namespace {

// Loads text into the control only when it differs, as the platform's DDX does, so an unchanged field is left
// alone.
void SetTextIfChanged(HWND hwnd, const CString& text)
{
    CWnd* control = CWnd::FromHandle(hwnd);
    CString current;
    control->GetWindowText(current);
    if (current != text)
        control->SetWindowText(text);
}

CString GetText(HWND hwnd)
{
    CString text;
    CWnd::FromHandle(hwnd)->GetWindowText(text);
    return text;
}

}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // Tested before the lookup, so a bound control keeps its window through later exchanges in
    // either direction.
    if (dx->m_bFailed || control.m_hWnd)
        return;
    HWND hwnd = dx->PrepareCtrl(id);
    // A control that cannot take over the window fails the whole exchange.
    if (hwnd && !control.SubclassWindow(hwnd))
        dx->Fail();
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND hwnd = dx->PrepareEditCtrl(id);
    // Without a handle the member keeps its earlier value; the other value exchanges do the same.
    if (!hwnd)
        return;
    if (dx->m_bSaveAndValidate)
        value = GetText(hwnd);
    else
        SetTextIfChanged(hwnd, value);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    HWND hwnd = dx->PrepareCtrl(id);
    if (!hwnd)
        return;
    // Borrows the handle for this call; the destructor detaches it, so the window stays.
    platform::BoundControl<CButton> button(hwnd);
    if (dx->m_bSaveAndValidate)
        value = button->GetCheck();
    else
        button->SetCheck(value);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    HWND hwnd = dx->PrepareCtrl(id);
    if (!hwnd)
        return;
    // Indexes count only the radio buttons, from the start of the group, even if other controls
    // stand between them.
    std::vector<HWND> group = CButton::RadioGroupOf(hwnd);
    if (dx->m_bSaveAndValidate)
        value = -1;
    for (size_t i = 0; i < group.size(); ++i) {
        platform::BoundControl<CButton> button(group[i]);
        if (dx->m_bSaveAndValidate) {
            // The first checked button wins: if buttons 1 and 2 are both checked, value becomes 1.
            if (button->GetCheck() == BST_CHECKED && value < 0)
                value = static_cast<int>(i);
        } else {
            // With three buttons, value 1 checks the second and clears the others; -1 matches no
            // index and clears all.
            button->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
        }
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& value)
{
    HWND hwnd = dx->PrepareCtrl(id);
    if (!hwnd)
        return;
    platform::BoundControl<CComboBox> combo(hwnd);
    // CB_ERR is -1, so "nothing selected" survives being read and written back.
    if (dx->m_bSaveAndValidate)
        value = combo->GetCurSel();
    else
        combo->SetCurSel(value);
}
