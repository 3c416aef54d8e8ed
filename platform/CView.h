// CView: a child window of a frame that shows a document; the frame's active view receives commands first.
//
// Activation: the frame calls OnActivateView(FALSE, new, old) on the view it deactivates and then
// OnActivateView(TRUE, new, old) on the view it activates, only through CFrameWnd::SetActiveView and only when the
// active view really changes; re-activating the frame window (after a dialog or a message box) calls nothing.
// WM_INITIALUPDATE runs OnInitialUpdate. Views delete themselves when their window is destroyed (create them with new).
#pragma once

#include "platform/CDocument.h"
#include "platform/CWnd.h"

class CView;

namespace platform {

// What a view needs of the frame it lies in: to be forgotten as the active view when it goes away.
class ViewOwner {
public:
    virtual void ForgetView(CView* view) = 0;

protected:
    ~ViewOwner() = default;
};

}  // namespace platform

class CView : public CWnd, public platform::DocumentView {
    DECLARE_DYNAMIC(CView)
public:
    // A view window (WS_CHILD added); the creation context's document, when given, gets the view.
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override;
    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
    virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
    // The frame was activated with no focus in it (its first show): the view takes the focus (WM_SETFOCUS).
    virtual void TakeFocusFromFrame();

    // The view's own handlers, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, platform::CmdHandlerInfo* handlerInfo) override;
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT createStruct);
    void OnDestroy();

protected:
    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

    CDocument* m_pDocument = nullptr;

private:
    void ShowDocument(CDocument* document) override { m_pDocument = document; }

    DECLARE_MESSAGE_MAP()
};
