// Toolbars of the window model.
#include "platform/CToolBar.h"

#include "platform/CCmdUI.h"
#include "platform/ResourceRegistry.h"

#include <vector>

// Keeps a toolbar's buttons in a ToolBarState attached to its window and answers queries from it;
// changes to the buttons are announced through NotifyWindowChanged. LoadToolBar fills the state,
// and OnUpdateCmdUI then walks the buttons with a ToolCmdUI, which writes the update handlers'
// answers back as style bits. UserPress runs that same update before it sends a command, so it
// decides on fresh bits. Without a window state the queries return zero, -1, false or an empty
// size.
IMPLEMENT_DYNAMIC(CToolBar, CWnd)

namespace {

struct Button {
    UINT id;
    UINT style;
    int image;
};

struct ToolBarState : platform::ControlState {
    std::vector<Button> buttons;
    DWORD barStyle = 0;
    DWORD controlStyle = 0;
    CSize image {16, 15};
    UINT bitmapId = 0;
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(buttons.size()); }
    // Rebuilds the list from command ids and numbers the images without counting separators: the
    // ids 10, ID_SEPARATOR, 11 get the images 0, -1, 1. Styles start afresh too, so disabled and
    // checked bits of an earlier load are gone.
    void Fill(const UINT* ids, int count)
    {
        buttons.clear();
        int next = 0;
        for (int i = 0; i < count; ++i) {
            bool separator = ids[i] == ID_SEPARATOR;
            buttons.push_back(Button {ids[i], separator ? TBBS_SEPARATOR : TBBS_BUTTON, separator ? -1 : next});
            if (!separator)
                ++next;
        }
    }
};

// The update element of one toolbar button.
class ToolCmdUI : public CCmdUI {
public:
    // Changes only the TBBS_DISABLED bit, so a checked button stays checked while it is disabled.
    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        auto* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
        bar->SetButtonStyle(static_cast<int>(m_nIndex), on ? style : style | TBBS_DISABLED);
    }
    // Any non-zero check sets the one bit, so a third state counts as checked too.
    void SetCheck(int check) override
    {
        auto* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_CHECKED;
        bar->SetButtonStyle(static_cast<int>(m_nIndex), check ? style | TBBS_CHECKED : style);
    }
    // A Button holds no text, so text set by an update handler is dropped.
    void SetText(LPCTSTR) override {}
};

}  // namespace

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, 0, style, CRect(0, 0, 0, 0), id);
}

// The window is created with an empty rectangle and the borders argument is ignored; CalcSize
// tells how much room the bar needs.
BOOL CToolBar::CreateEx(CWnd* parent, DWORD controlStyle, DWORD style, CRect, UINT id)
{
    auto state = std::make_unique<ToolBarState>();
    state->barStyle = style & (CBRS_ALIGN_ANY | 0x0F00 | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC |
                               CBRS_SIZE_FIXED);
    state->controlStyle = controlStyle;
    // Only the high word, where the WS_ styles lie, goes to the window; the control bar bits were
    // kept in barStyle above.
    DWORD windowStyle = (style & 0xFFFF0000) | WS_CHILD;
    if (!CreateModelWindow(platform::WindowKind::ToolBar, "", windowStyle, 0, CRect(0, 0, 0, 0), parent, id,
                           std::move(state)))
        return FALSE;
    return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT resourceId)
{
    const platform::ToolBarResource* resource = platform::ResourceRegistry::Instance().ToolBar(resourceId);
    auto* state = StateAs<ToolBarState>();
    // Tested before anything is changed, so a failed load leaves the old buttons in place.
    if (!resource || !state)
        return FALSE;
    state->image = resource->buttonImage;
    state->Fill(resource->commands.data(), static_cast<int>(resource->commands.size()));
    state->bitmapId = resourceId;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return TRUE;
}

int CToolBar::GetCount() const
{
    auto* state = StateAs<ToolBarState>();
    return state ? static_cast<int>(state->buttons.size()) : 0;
}

UINT CToolBar::GetBitmapId() const
{
    auto* state = StateAs<ToolBarState>();
    return state ? state->bitmapId : 0;
}

int CToolBar::GetImageIndex(int index) const
{
    auto* state = StateAs<ToolBarState>();
    return state && state->Valid(index) ? state->buttons[static_cast<size_t>(index)].image : -1;
}

UINT CToolBar::GetItemID(int index) const
{
    auto* state = StateAs<ToolBarState>();
    if (!state || !state->Valid(index))
        return 0;
    const Button& b = state->buttons[static_cast<size_t>(index)];
    // The style decides, not the stored id: a button given TBBS_SEPARATOR through SetButtonStyle
    // reports ID_SEPARATOR while it has that style.
    return (b.style & TBBS_SEPARATOR) ? ID_SEPARATOR : b.id;
}

int CToolBar::CommandToIndex(UINT id) const
{
    auto* state = StateAs<ToolBarState>();
    if (!state)
        return -1;
    // With duplicate ids the first button wins. Buttons turned into separators are passed over
    // although they still store their id.
    for (size_t i = 0; i < state->buttons.size(); ++i)
        if (state->buttons[i].id == id && !(state->buttons[i].style & TBBS_SEPARATOR))
            return static_cast<int>(i);
    return -1;
}

UINT CToolBar::GetButtonStyle(int index) const
{
    auto* state = StateAs<ToolBarState>();
    return state && state->Valid(index) ? state->buttons[static_cast<size_t>(index)].style : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    auto* state = StateAs<ToolBarState>();
    if (!state || !state->Valid(index))
        return;
    Button& b = state->buttons[static_cast<size_t>(index)];
    // Command updates write styles back again and again; without this test each pass would
    // announce changes that did not happen.
    if (b.style == style)
        return;
    b.style = style;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
}

bool CToolBar::IsButtonEnabled(int index) const
{
    auto* state = StateAs<ToolBarState>();
    if (!state || !state->Valid(index))
        return false;
    UINT style = state->buttons[static_cast<size_t>(index)].style;
    return !(style & TBBS_SEPARATOR) && !(style & TBBS_DISABLED);
}

CSize CToolBar::GetButtonSize() const
{
    auto* state = StateAs<ToolBarState>();
    return state ? CSize(state->image.cx + 7, state->image.cy + 6) : CSize();
}

CSize CToolBar::CalcSize() const
{
    auto* state = StateAs<ToolBarState>();
    if (!state)
        return CSize();
    // With the default 16 by 15 image a button takes 23 by 21. Two buttons and a separator in a
    // horizontal bar give 23 + 8 + 23 = 54, so the bar is 58 by 25; aligned left they give 21 + 8
    // + 21 = 50, so it is 27 by 54.
    CSize button = GetButtonSize();
    int length = 0;
    for (const Button& b : state->buttons)
        length += (b.style & TBBS_SEPARATOR) ? 8 : ((state->barStyle & CBRS_ALIGN_LEFT) ? button.cy : button.cx);
    if (state->barStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT))
        return CSize(button.cx + 4, length + 4);
    return CSize(length + 4, button.cy + 4);
}

DWORD CToolBar::GetBarStyle() const
{
    auto* state = StateAs<ToolBarState>();
    return state ? state->barStyle : 0;
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler)
{
    // One element serves all buttons, so index and id must be set before each DoUpdate: ToolCmdUI
    // finds the button to change by m_nIndex alone.
    ToolCmdUI ui;
    ui.m_pOther = this;
    ui.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i) {
        if (GetButtonStyle(i) & TBBS_SEPARATOR)
            continue;
        ui.m_nIndex = static_cast<UINT>(i);
        ui.m_nID = GetItemID(i);
        ui.DoUpdate(target, disableIfNoHandler);
    }
}

bool CToolBar::UserPress(int index)
{
    CWnd* frame = GetParent();
    auto* owner = dynamic_cast<platform::ToolBarOwner*>(frame);
    if (!owner || GetItemID(index) == ID_SEPARATOR)
        return false;
    // Must come before the enabled test, since the stored bits may be older than the program's
    // present state.
    OnUpdateCmdUI(frame, owner->DisablesCommandsWithoutHandler());
    if (!IsButtonEnabled(index))
        return false;
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetItemID(index)), BN_CLICKED), 0);
    return true;
}

bool CToolBar::UserHover(int index)
{
    auto* frame = dynamic_cast<platform::ToolBarOwner*>(GetParent());
    if (!frame || !(GetBarStyle() & CBRS_FLYBY))
        return false;
    // A negative index means that the pointer is over no button.
    if (index < 0 || GetItemID(index) == ID_SEPARATOR)
        frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    else
        frame->SetMessageText(GetItemID(index));
    return true;
}
