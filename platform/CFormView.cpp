// Form views of the window model.
#include "platform/CFormView.h"

#include "platform/CFrameWnd.h"
#include "platform/ResourceRegistry.h"
#include "platform/TabOrder.h"
#include "platform/UserLines.h"
#include "platform/WindowData.h"

#include <algorithm>
#include <cstdio>

// Builds a view from a dialog template and passes the keyboard focus in and out of its controls.
// Create makes the window first and the controls second, undoing the window if they fail. On
// deactivation the focused control is remembered in m_hWndFocus; on activation TakeFocusFromFrame
// keeps a focus already inside the form, restores the remembered one or picks another.
IMPLEMENT_DYNAMIC(CFormView, CView)

CFormView::CFormView(UINT templateId) : m_templateId(templateId) {}

BOOL CFormView::Create(LPCTSTR, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       CCreateContext* context)
{
    // The template is looked up before any window exists, so a missing one leaves nothing to undo.
    const platform::DialogTemplate* dialogTemplate = platform::ResourceRegistry::Instance().Dialog(m_templateId);
    if (!dialogTemplate) {
        platform::TellProgrammingError("form " + std::to_string(m_templateId) + ": no template");
        return FALSE;
    }
    if (!CreateModelWindow(platform::WindowKind::View, windowName, style | WS_CHILD, 0, rect, parent, id, nullptr,
                           context))
        return FALSE;
    if (!platform::CreateTemplateControls(this, *dialogTemplate)) {
        DestroyAfterFailedCreation();
        return FALSE;
    }
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

HWND CFormView::FocusedControl(bool orLast) const
{
    HWND focus = platform::FocusWindow();
    if (!focus && orLast)
        if (platform::WindowData* top = platform::FindWindowData(platform::TopLevelOf(m_hWnd)))
            focus = top->lastFocus;
    if (!focus || focus == m_hWnd)
        return nullptr;
    // Climbing the parents lets a focus nested deeper inside a control count too. The focused
    // window itself is returned, not the form's direct child that contains it.
    for (platform::WindowData* d = platform::FindWindowData(focus); d; d = platform::FindWindowData(d->parent))
        if (d->parent == m_hWnd)
            return focus;
    return nullptr;
}

void CFormView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView)
{
    // When no control of this form is found, the handle remembered earlier is kept.
    if (!activate || activateView != this) {
        if (HWND control = FocusedControl(true))
            m_hWndFocus = control;
        CView::OnActivateView(activate, activateView, deactiveView);
        return;
    }
    TakeFocusFromFrame();
}

void CFormView::TakeFocusFromFrame()
{
    if (HWND control = FocusedControl(false)) {
        m_hWndFocus = control;
        return;
    }
    // A hidden form takes no focus now; the frame calls this method again from its WM_SETFOCUS
    // handler.
    if (!IsWindowVisible())
        return;
    // The remembered handle may belong to a control that has since been destroyed, become
    // unreachable or moved to another container, so it is checked again before use.
    HWND back = m_hWndFocus && platform::FindWindowData(m_hWndFocus) && platform::IsReachable(m_hWndFocus) &&
            platform::TabOrder::ContainerOf(m_hWndFocus) == m_hWnd
        ? m_hWndFocus
        : nullptr;
    if (!back) {
        const std::vector<HWND> stops = platform::TabOrder::Stops(m_hWnd);
        back = stops.empty() ? nullptr : stops.front();
    }
    if (back)
        CWnd::FromHandle(back)->SetFocus();
    else
        SetFocus();
}

CSize CFormView::GetTemplateSize() const
{
    const platform::DialogTemplate* dialogTemplate = platform::ResourceRegistry::Instance().Dialog(m_templateId);
    if (!dialogTemplate)
        return CSize();
    CRect r = platform::DialogUnitsToPixels(platform::DialogRect {0, 0, dialogTemplate->rect.cx,
                                                                  dialogTemplate->rect.cy});
    return r.Size();
}

void CFormView::ResizeParentToFit(BOOL shrinkOnly)
{
    CFrameWnd* frame = GetParentFrame();
    if (!frame)
        return;
    CRect view;
    GetClientRect(&view);
    CSize wanted = GetTemplateSize();
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    // The frame changes by the difference between the wanted and the present view size, which
    // keeps the space for borders and bars. A frame 400 wide with a view 380 wide and a template
    // 300 wide becomes 400 + 300 - 380 = 320.
    int width = frameRect.Width() + wanted.cx - view.Width();
    int height = frameRect.Height() + wanted.cy - view.Height();
    if (shrinkOnly) {
        width = std::min(width, static_cast<int>(frameRect.Width()));
        height = std::min(height, static_cast<int>(frameRect.Height()));
    }
    WINDOWPLACEMENT placement;
    frame->GetWindowPlacement(&placement);
    CRect normal(placement.rcNormalPosition);
    frame->MoveWindow(normal.left, normal.top, width, height);
}
