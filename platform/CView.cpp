// Views of the window model.
#include "platform/CView.h"

#include "platform/CCreateContext.h"
#include "platform/CDocument.h"

// Ties a view window to its document and its frame. OnCreate adds the view to the document named
// in the creation context, and OnDestroy undoes this and makes the frame forget the view.
// PostNcDestroy then deletes the object, so a view must live on the heap and must not be used
// after its window is gone.
IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

BOOL CView::Create(LPCTSTR, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                   CCreateContext* context)
{
    return CreateModelWindow(platform::WindowKind::View, windowName, style | WS_CHILD, 0, rect, parent, id, nullptr,
                             context);
}

int CView::OnCreate(LPCREATESTRUCT createStruct)
{
    auto* context = createStruct ? static_cast<CCreateContext*>(createStruct->lpCreateParams) : nullptr;
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

// Both the frame and the document must drop their pointers here, while the window can still find
// its frame; the object is deleted soon after.
void CView::OnDestroy()
{
    if (auto* frame = dynamic_cast<platform::ViewOwner*>(FromHandle(platform::FrameAbove(m_hWnd))))
        frame->ForgetView(this);
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::PostNcDestroy()
{
    delete this;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate()
{
    // No sender and no hint means that everything may have changed, so a view that overrides
    // OnUpdate gets its first fill through the same path.
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL activate, CView* activateView, CView*)
{
    // The frame also calls this on the view being deactivated, which must not take the focus.
    if (activate && activateView == this && IsWindowVisible())
        SetFocus();
}

void CView::TakeFocusFromFrame()
{
    if (IsWindowVisible())
        SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, platform::CmdHandlerInfo* handlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, handlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, handlerInfo);
}
