// CFormView: a view whose controls come from a dialog template.
//
// Create makes the view window with the given style (without WS_VISIBLE it stays hidden) and then the template's
// controls. OnInitialUpdate's base exchanges the data into the controls, so DDX_Control members are bound before any
// activation fills the view.
//
// Focus: a form keeps the control that had the keyboard focus when it is deactivated (also when the focus went away
// with the form as it was hidden) and gives it back when it is activated again. A form activated for the first
// time, or whose control can no longer take the focus, gives it to its first Tab stop (as a dialog does), or keeps
// it itself when it has none. A form that put the focus on one of its controls itself while it was being activated
// keeps it there. A form activated while its frame was still hidden does so when the frame is first shown.
#pragma once

#include "platform/CView.h"

class CFormView : public CView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT templateId);

    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;
    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
    void TakeFocusFromFrame() override;

    UINT GetTemplateId() const { return m_templateId; }
    // The template's size in pixels.
    CSize GetTemplateSize() const;
    // Resizes the parent frame so that this view's area matches the template's size; with shrinkOnly the frame
    // only becomes smaller.
    void ResizeParentToFit(BOOL shrinkOnly = TRUE);

protected:
    UINT m_templateId;

private:
    // The control of this form that has the focus; with `orLast`, also the one that had it last in the frame when
    // no control has it now. Null when neither is a control of this form.
    HWND FocusedControl(bool orLast) const;

    HWND m_hWndFocus = nullptr;  // the control that had the focus when the form was deactivated
};
