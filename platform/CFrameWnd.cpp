// Frame windows of the window model.
#include "platform/CFrameWnd.h"

#include "platform/AppServices.h"
#include "platform/CStatusBar.h"
#include "platform/CToolBar.h"
#include "platform/CView.h"
#include "platform/ResourceRegistry.h"

// Runs a frame window: it creates the first view, tracks the active one, routes commands, lays out
// the bars and asks the message loop to quit when the main window goes. LoadFrame leads through
// Create to OnCreate, which builds the view from the creation context. InitialUpdateFrame needs
// the created window; it activates the view, sends the first update and can show the frame.
// Command routing, focus and the active document all depend on m_pViewActive.
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SETFOCUS, OnSetFocusMessage)
END_MESSAGE_MAP()

namespace {
constexpr int kStatusBarHeight = 20;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context)
{
    CString title = platform::ResourceRegistry::Instance().String(resourceId);
    int lineEnd = title.Find('\n');
    if (lineEnd >= 0)
        title = title.Left(lineEnd);
    // The result is ignored because a frame may do without an accelerator table.
    LoadAccelTable(resourceId);
    return Create(nullptr, title, style, CRect(0, 0, 0, 0), parent, nullptr, 0, context);
}

BOOL CFrameWnd::Create(LPCTSTR, LPCTSTR title, DWORD style, const RECT& rect, CWnd* parent, LPCTSTR, DWORD exStyle,
                       CCreateContext* context)
{
    CRect r(rect);
    // LoadFrame passes an all-zero rectangle and so gets this default placement.
    if (r.IsRectNull()) {
        // The system's default placement: a window of sensible size near the screen's top left corner.
        r = CRect(CPoint(26, 26), CSize(749, 603));
    }
    // The frame is made a top-level window: WS_CHILD is masked out, and null is passed where a
    // view passes its parent.
    if (!CreateModelWindow(platform::WindowKind::Frame, "", style & ~WS_CHILD, exStyle, r, nullptr, 0, nullptr,
                           context, parent ? parent->m_hWnd : nullptr))
        return FALSE;
    if (title && *title)
        SetWindowText(title);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    auto* context = createStruct ? static_cast<CCreateContext*>(createStruct->lpCreateParams) : nullptr;
    // Without a context or a view class the frame is created with no view. A view that was asked
    // for but could not be made returns -1, the WM_CREATE answer that refuses the creation.
    if (context && context->m_pNewViewClass && !CreateView(context))
        return -1;
    return 0;
}

CView* CFrameWnd::CreateView(CCreateContext* context, UINT id)
{
    CObject* object = context->m_pNewViewClass->CreateObject();
    // A class that creates something other than a view fails the cast, and the object is deleted
    // here because nobody else holds it.
    auto* view = dynamic_cast<CView*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, id, context)) {
        delete view;
        return nullptr;
    }
    return view;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify)
{
    CView* old = m_pViewActive;
    if (view == old)
        return;
    // While the old view handles its deactivation no view is active, so a command arriving then is
    // not routed to it. The notify argument governs only the activation below; the old view is
    // told in either case.
    m_pViewActive = nullptr;
    if (old)
        old->OnActivateView(FALSE, view, old);
    m_pViewActive = view;
    if (view && notify)
        view->OnActivateView(TRUE, view, old);
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible)
{
    CView* first = nullptr;
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        first = dynamic_cast<CView*>(pane);
    if (!m_pViewActive && first)
        SetActiveView(first);
    platform::WindowData* data = Data();
    // The loop runs over a copy because an initial update may create or destroy child windows,
    // which would invalidate iterators into the real list. Children gone by their turn are skipped
    // by the lookup.
    for (HWND child : std::vector<HWND>(data->children)) {
        platform::WindowData* c = platform::FindWindowData(child);
        if (c && c->kind == platform::WindowKind::View)
            SendMessageA(child, WM_INITIALUPDATE, 0, 0);
    }
    if (makeVisible)
        ActivateFrame(-1);
}

void CFrameWnd::ActivateFrame(int cmdShow)
{
    ShowWindow(cmdShow == -1 ? SW_SHOW : cmdShow);
    RecalcLayout();
    UpdateCommandUI();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    platform::WindowData* data = Data();
    if (!data)
        return;
    CRect client;
    GetClientRect(&client);
    // The free area starts as the whole client area and each visible bar cuts its part off. In a
    // client area of 700 by 500, the status bar leaves 480 in height, and a left toolbar 60 wide
    // then leaves the pane 640 by 480 at x = 60.
    CRect rest = client;
    for (HWND child : data->children) {
        platform::WindowData* c = platform::FindWindowData(child);
        if (c->kind == platform::WindowKind::StatusBar && (c->style & WS_VISIBLE)) {
            CWnd::FromHandle(child)->MoveWindow(rest.left, rest.bottom - kStatusBarHeight, rest.Width(),
                                                kStatusBarHeight);
            rest.bottom -= kStatusBarHeight;
        }
    }
    // Toolbars get a pass of their own after the status bar, so a left toolbar ends above it
    // whatever the order of the children.
    for (HWND child : data->children) {
        platform::WindowData* c = platform::FindWindowData(child);
        if (c->kind != platform::WindowKind::ToolBar || !(c->style & WS_VISIBLE))
            continue;
        auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandle(child));
        CSize size = bar ? bar->CalcSize() : CSize();
        if (bar && (bar->GetBarStyle() & CBRS_ALIGN_LEFT)) {
            bar->MoveWindow(rest.left, rest.top, size.cx, rest.Height());
            rest.left += size.cx;
        } else if (bar) {
            bar->MoveWindow(rest.left, rest.top, rest.Width(), size.cy);
            rest.top += size.cy;
        }
    }
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pane->MoveWindow(rest.left, rest.top, rest.Width(), rest.Height());
}

void CFrameWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, platform::CmdHandlerInfo* handlerInfo)
{
    // The order decides who wins: a handler in the active view hides one for the same command in
    // the frame, and the frame's hides the application's.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, handlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, handlerInfo))
        return TRUE;
    platform::AppServices* app = platform::CurrentApp();
    return app && app->LastCommandTarget()->OnCmdMsg(nID, nCode, pExtra, handlerInfo);
}

CStatusBar* CFrameWnd::GetMessageBar() const
{
    return dynamic_cast<CStatusBar*>(GetDlgItem(AFX_IDW_STATUS_BAR));
}

void CFrameWnd::SetMessageText(LPCTSTR text)
{
    if (CStatusBar* bar = GetMessageBar())
        bar->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(UINT stringId)
{
    CString text = platform::ResourceRegistry::Instance().String(stringId);
    int lineEnd = text.Find('\n');
    // The part after the line break is not for the status bar: "Save the file\nSave" shows "Save
    // the file".
    SetMessageText(lineEnd >= 0 ? text.Left(lineEnd) : text);
}

void CFrameWnd::ForgetView(CView* view)
{
    if (GetActiveView() == view)
        SetActiveView(nullptr, FALSE);
}

void CFrameWnd::UpdateCommandUI()
{
    platform::WindowData* data = Data();
    if (!data)
        return;
    // A copy is used here as well, since the update handlers called through the toolbar may change
    // the list of children.
    for (HWND child : std::vector<HWND>(data->children)) {
        platform::WindowData* c = platform::FindWindowData(child);
        if (c && c->kind == platform::WindowKind::ToolBar)
            if (auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandle(child)))
                bar->OnUpdateCmdUI(this, m_bAutoMenuEnable);
    }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    UpdateCommandUI();
    return 0;
}

LRESULT CFrameWnd::OnSetFocusMessage(WPARAM, LPARAM)
{
    if (m_pViewActive)
        m_pViewActive->TakeFocusFromFrame();
    return 0;
}

BOOL CFrameWnd::LoadAccelTable(UINT id)
{
    // When there is no table for the id, the accelerators loaded before stay in force.
    const std::vector<ACCEL>* table = platform::ResourceRegistry::Instance().Accelerators(id);
    if (!table)
        return FALSE;
    m_accelerators = *table;
    return TRUE;
}

bool CFrameWnd::TranslateAccelerator(UINT key, BYTE modifiers)
{
    // Both sides are reduced to the three modifier bits, so other flags in fVirt, such as
    // FVIRTKEY, do not prevent a match. The match is exact: Ctrl+Shift+S does not trigger an entry
    // for Ctrl+S.
    BYTE held = modifiers & (FCONTROL | FALT | FSHIFT);
    for (const ACCEL& a : m_accelerators) {
        if (a.key == key && (a.fVirt & (FCONTROL | FALT | FSHIFT)) == held) {
            // The 1 in the high word marks the command as coming from an accelerator. The command
            // may close the frame, which then deletes itself, so the method returns at once
            // without touching m_accelerators again.
            SendMessage(WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
            return true;
        }
    }
    return false;
}

void CFrameWnd::OnClose()
{
    // Destruction ends in PostNcDestroy, which deletes the frame, so nothing may use the object
    // after this call.
    DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    platform::AppServices* app = platform::CurrentApp();
    // Only the application's main window ends the loop; other frames just go away. The
    // application's pointer is cleared before the deletion so that it does not keep pointing at a
    // deleted frame.
    if (app && app->MainWindow() == this) {
        app->SetMainWindow(nullptr);
        PostQuitMessage(0);
    }
    delete this;
}

// A window's frame: defined beside the frame's class, which the search returns.
CFrameWnd* CWnd::GetParentFrame() const
{
    HWND frame = platform::FrameAbove(m_hWnd);
    // The cast also gives null when the window found is not a CFrameWnd, so callers must check the
    // result, as ResizeParentToFit does.
    return frame ? dynamic_cast<CFrameWnd*>(FromHandle(frame)) : nullptr;
}
