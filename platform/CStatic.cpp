// Static controls of the window model.
#include "platform/CStatic.h"

// Stores a label's optional colour and font-size change in a StaticState attached by Create, and
// announces each setter call as a style change, even when the value stays the same.
IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace {

struct StaticState : platform::ControlState {
    HICON icon = nullptr;
    // A separate flag is needed because 0 is itself a valid colour, black, and cannot stand for
    // "not set".
    bool hasColor = false;
    COLORREF color = 0;
    int fontDelta = 0;
};

}  // namespace

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateModelWindow(platform::WindowKind::Static, text, style | WS_CHILD, 0, rect, parent, id,
                             std::make_unique<StaticState>());
}

void CStatic::SetTextColor(COLORREF color)
{
    if (auto* state = StateAs<StaticState>()) {
        state->hasColor = true;
        state->color = color;
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Style);
    }
}

bool CStatic::GetTextColor(COLORREF& color) const
{
    auto* state = StateAs<StaticState>();
    // On false the caller's color is left untouched, so it may hold a default beforehand.
    if (!state || !state->hasColor)
        return false;
    color = state->color;
    return true;
}

void CStatic::SetFontSizeDelta(int points)
{
    if (auto* state = StateAs<StaticState>()) {
        state->fontDelta = points;
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Style);
    }
}

int CStatic::GetFontSizeDelta() const
{
    auto* state = StateAs<StaticState>();
    return state ? state->fontDelta : 0;
}
