// The main frame: creation with its toolbar and status bar, and WINDOW.ini.
#include "shell/CMainFrame.h"

#include "platform/CWinApp.h"
#include "platform/Win32File.h"
#include "resources/ResourceIds.h"
#include "shell/FormTable.h"
#include "shell/MainFrameOwner.h"
#include "shell/WindowPlacementFile.h"

// Builds the main window from a stored placement and hands the placement back on close.
// PreCreateWindow puts the size and any known position into the creation parameters, then OnCreate
// adds the toolbar and the status bar.
IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// The separator comes first because it is the pane for message text; the other three show key
// states.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

CString CMainFrame::PlacementFilePath()
{
    // In the folder the run entered, the program directory: never looked up through the directory's name.
    return "WINDOW.ini";
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    bool hasPosition = false;
    const WindowPlacement placement = WindowPlacementFile(PlacementFilePath()).ForShowing(hasPosition);
    // Without a stored position, x and y keep the values passed in; the size is replaced either
    // way.
    if (hasPosition) {
        cs.x = placement.left;
        cs.y = placement.top;
    }
    cs.cx = placement.width;
    cs.cy = placement.height;
    // Shown only when the start-up has created every form.
    cs.style |= static_cast<LONG>(WS_MINIMIZE);
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT createStruct)
{
    // Returning -1 from OnCreate makes Windows destroy the window, so a bar that fails ends the
    // creation.
    if (CFrameWnd::OnCreate(createStruct) == -1)
        return -1;
    const auto* owner = dynamic_cast<const MainFrameOwner*>(AfxGetApp());
    // An application object that is no MainFrameOwner gets the toolbar of the row found for an
    // empty command and kind.
    const UINT toolBar = owner ? owner->GetFormRow().toolBar : FindFormRow(CString(), CString()).toolBar;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_LIST,
                               WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT | CBRS_TOOLTIPS |
                                   CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                               CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(toolBar))
        return -1;
    // The placeholders only make room in the resource; loaded, they become the wider gaps between the groups.
    for (int i = 0; i < m_wndToolBar.GetCount(); ++i)
        if (m_wndToolBar.GetItemID(i) == ID_TOOLBAR_PLACEHOLDER)
            m_wndToolBar.SetButtonStyle(i, TBBS_SEPARATOR);
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP,
                               AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(sizeof kIndicators / sizeof kIndicators[0])))
        return -1;
    // Needs the status bar made above, where this text appears.
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    return 0;
}

void CMainFrame::OnClose()
{
    WINDOWPLACEMENT placement;
    GetWindowPlacement(&placement);
    // The restored rectangle, so closing while maximised or minimised still stores the normal
    // size: edges 100 and 849 give width 749.
    const CRect normal(placement.rcNormalPosition);
    WindowPlacement current;
    current.showState = WindowPlacementFile::StoredShowState(static_cast<int>(placement.showCmd));
    current.left = normal.left;
    current.top = normal.top;
    current.width = normal.Width();
    current.height = normal.Height();
    // Must come before the base OnClose, which destroys the window.
    WindowPlacementFile(PlacementFilePath()).Update(current);
    CFrameWnd::OnClose();
}
