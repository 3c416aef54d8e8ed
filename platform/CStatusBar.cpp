// Status bars of the window model.
#include "platform/CStatusBar.h"

#include "platform/ResourceRegistry.h"

#include <vector>

// Holds a status bar's panes as a vector of texts in a StatusState that Create attaches to the
// window. SetIndicators replaces the whole row, and SetPaneText then changes single panes, so
// indicators must be set before any text is accepted. Bad indexes yield FALSE or an empty string.
IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

namespace {

struct Pane {
    CString text;
};

struct StatusState : platform::ControlState {
    std::vector<Pane> panes;
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(panes.size()); }
};

}  // namespace

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    // Keeps the high 16 bits, where Win32 has the general window styles, and drops the
    // control-specific low half.
    return CreateModelWindow(platform::WindowKind::StatusBar, "", (style & 0xFFFF0000) | WS_CHILD, 0,
                             CRect(0, 0, 0, 0), parent, id, std::make_unique<StatusState>());
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    auto* state = StateAs<StatusState>();
    if (!state)
        return FALSE;
    const platform::ResourceRegistry& registry = platform::ResourceRegistry::Instance();
    // Built aside and stored only after every id has resolved, so an unknown id leaves the
    // existing panes unchanged. A count of 0 removes all panes.
    std::vector<Pane> panes;
    for (int i = 0; i < count; ++i) {
        UINT id = ids[i];
        if (id != ID_SEPARATOR && !registry.HasString(id))
            return FALSE;
        panes.push_back(Pane {id == ID_SEPARATOR ? CString() : registry.String(id)});
    }
    state->panes = panes;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return TRUE;
}

int CStatusBar::GetCount() const
{
    auto* state = StateAs<StatusState>();
    return state ? static_cast<int>(state->panes.size()) : 0;
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text, BOOL)
{
    auto* state = StateAs<StatusState>();
    if (!state || !state->Valid(index))
        return FALSE;
    state->panes[static_cast<size_t>(index)].text = text ? text : "";
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Text);
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    auto* state = StateAs<StatusState>();
    return state && state->Valid(index) ? state->panes[static_cast<size_t>(index)].text : CString();
}
