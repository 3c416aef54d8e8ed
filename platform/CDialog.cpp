// Modal dialogs of the window model.
#include "platform/CDialog.h"

#include "platform/AppServices.h"
#include "platform/CButton.h"
#include "platform/Cp1252.h"
#include "platform/EventLoop.h"
#include "platform/HeadlessPrompts.h"
#include "platform/ResourceRegistry.h"
#include "platform/TabOrder.h"
#include "platform/UserLines.h"

#include <cstdio>

// Runs a dialog from its template as one blocking call. DoModal disables the owner, builds the
// window and controls, runs the event loop, then restores the owner and destroys the window.
// EndDialog only records the result, sets m_ended and hides the window; the loop's condition
// watches that flag, so handlers can end the dialog from inside the loop.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

INT_PTR CDialog::DoModal()
{
    const platform::DialogTemplate* dialogTemplate = platform::ResourceRegistry::Instance().Dialog(m_templateId);
    // A dialog that already has a window is refused too, before the owner is touched.
    if (!dialogTemplate || m_hWnd) {
        platform::TellProgrammingError("dialog " + std::to_string(m_templateId) + ": no template");
        return -1;
    }
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : nullptr;
    if (CWnd* main = AfxGetMainWnd(); !owner && main && main->IsWindow())
        owner = main;
    HWND ownerHwnd = owner ? owner->m_hWnd : nullptr;
    // Remembers whether this call disables the owner. One already disabled, as by an outer dialog,
    // must stay so afterwards.
    bool disabledOwner = owner && owner->IsWindowEnabled();
    if (disabledOwner)
        owner->EnableWindow(FALSE);

    CRect rect = platform::DialogUnitsToPixels(platform::DialogRect {0, 0, dialogTemplate->rect.cx,
                                                                     dialogTemplate->rect.cy});
    m_running = true;
    // Reset before creation, because OnInitDialog may already call EndDialog.
    m_ended = false;
    m_result = -1;
    // WS_VISIBLE is removed so that the window appears only after it is centred and initialised.
    bool created = CreateModelWindow(platform::WindowKind::Dialog, dialogTemplate->caption,
                                     (dialogTemplate->style | WS_POPUP) & ~(WS_VISIBLE | WS_CHILD), 0, rect, nullptr,
                                     0, nullptr, nullptr, ownerHwnd) &&
                   platform::CreateTemplateControls(this, *dialogTemplate);
    if (created) {
        CenterWindow();
        // FALSE from OnInitDialog leaves the focus where the override put it. The handle is tested
        // because the override may have destroyed the window.
        if (OnInitDialog() && m_hWnd) {
            // The dialog manager's first stop: in a radio group, the checked button.
            if (HWND first = platform::TabOrder::FirstStopAsShown(m_hWnd))
                platform::SetFocusWindow(first);
        }
    }
    // The loop needs the original handle to notice that the window is gone.
    HWND self = m_hWnd;
    // A dialog ended during OnInitDialog is never shown, and its result stands.
    if (created && !m_ended && self) {
        ShowWindow(SW_SHOW);
        platform::EventLoop::Current().RunUntil(
            [this, self] { return m_ended || platform::QuitRequested() || !platform::FindWindowData(self); }, true);
        // The loop returned without EndDialog: a quit request gives -1, anything else counts as
        // cancelled.
        if (!m_ended) {
            if (platform::QuitRequested()) {
                m_result = -1;
            } else {
                CString caption;
                GetWindowText(caption);
                platform::HeadlessPrompts::TellUnanswered(caption);
                m_result = IDCANCEL;
            }
        }
    } else if (!created) {
        m_result = -1;
    }
    m_running = false;
    // The owner is enabled before the dialog is destroyed, since a disabled window should not
    // become active. Its window is checked again because handlers ran meanwhile.
    if (disabledOwner && owner->IsWindow())
        owner->EnableWindow(TRUE);
    if (m_hWnd)
        DestroyWindow();
    if (owner && owner->IsWindow() && owner->IsWindowVisible())
        owner->SetActiveWindow();
    return m_result;
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    // The window survives until DoModal leaves its loop, so the calling handler can still use the
    // controls.
    m_ended = true;
    if (m_hWnd)
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed exchange keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

int CDialog::GetDefaultButtonId() const
{
    platform::WindowData* data = Data();
    if (data)
        for (HWND child : data->children) {
            platform::WindowData* c = platform::FindWindowData(child);
            if (c->kind == platform::WindowKind::Button && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                return static_cast<int>(c->id);
        }
    // Also the answer when no child has the default style.
    return IDOK;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        // The close box cancels, as Escape does.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        // Going through WM_COMMAND lets a derived class's IDCANCEL handler decide; the default
        // close handling is skipped.
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
