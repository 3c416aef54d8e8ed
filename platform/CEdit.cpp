// Edit fields of the window model.
#include "platform/CEdit.h"

#include <algorithm>
#include <cctype>

// Works an edit field over the window's text and an EditState that holds the selection and the
// limit. Typing, pasting and deleting by the user first check the styles, and the first two the
// limit as well, and then go through Insert, which replaces the selection and notifies the parent.
// Notification handlers run inside these calls and may change the text or destroy the window, so
// state is looked up again after them.
IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {

constexpr int kLargestLimit = 0x7FFFFFFE;

struct EditState : platform::ControlState {
    int selStart = 0;
    int selEnd = 0;
    int limit = static_cast<int>(CEdit::kDefaultLimit);

    void TextSetByCode(HWND hwnd) override
    {
        // The old offsets could lie beyond the end of the new text, so the caret goes back to the
        // start.
        selStart = selEnd = 0;
        platform::WindowData* data = platform::FindWindowData(hwnd);
        if (data && !(data->style & ES_MULTILINE)) {
            platform::SendCommandNotification(hwnd, EN_UPDATE);
            platform::SendCommandNotification(hwnd, EN_CHANGE);
        }
    }
};

}  // namespace

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateModelWindow(platform::WindowKind::Edit, "", style | WS_CHILD, 0, rect, parent, id,
                             std::make_unique<EditState>());
}

void CEdit::LimitText(int maxChars)
{
    if (auto* state = StateAs<EditState>()) {
        // Zero and negative values both lift the limit to one below the largest int.
        state->limit = maxChars <= 0 ? kLargestLimit : maxChars;
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Style);
    }
}

UINT CEdit::GetLimitText() const
{
    auto* state = StateAs<EditState>();
    return state ? static_cast<UINT>(state->limit) : 0;
}

void CEdit::SetSel(int start, int end, BOOL)
{
    auto* state = StateAs<EditState>();
    if (!state)
        return;
    int length = Data()->text.GetLength();
    // A negative start collapses the selection onto its end: 2 to 5 becomes 5 to 5.
    if (start < 0) {
        state->selStart = state->selEnd;
    } else {
        if (end < 0 || end > length)
            end = length;
        // Both ends are clamped to the text and put in order. On "abcdef", (4, -1) gives 4 to 6
        // and (5, 2) gives 2 to 5. UserType and UserPaste subtract the two and rely on selStart
        // not exceeding selEnd.
        start = std::min(start, length);
        state->selStart = std::min(start, end);
        state->selEnd = std::max(start, end);
    }
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Selection);
}

void CEdit::GetSel(int& start, int& end) const
{
    auto* state = StateAs<EditState>();
    start = state ? state->selStart : 0;
    end = state ? state->selEnd : 0;
}

DWORD CEdit::GetSel() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
}

bool CEdit::Insert(const CString& text)
{
    platform::WindowData* data = Data();
    auto* state = StateAs<EditState>();
    if (!data || !state)
        return false;
    CString& current = data->text;
    // The text may have become shorter than the stored offsets, hence the clamping. With "abcdef",
    // selection 2 to 4 and "X" inserted, the text becomes "abXef" and the caret stands at 3.
    int start = std::min(state->selStart, current.GetLength());
    int end = std::min(state->selEnd, current.GetLength());
    current = current.Left(start) + text + current.Mid(end);
    state->selStart = state->selEnd = start + text.GetLength();
    // The handle is kept in a local because a handler may destroy the window during the calls
    // below; nothing after this line reads a member.
    HWND hwnd = m_hWnd;
    platform::NotifyWindowChanged(hwnd, platform::WindowChange::Text);
    platform::NotifyWindowChanged(hwnd, platform::WindowChange::Selection);
    platform::SendCommandNotification(hwnd, EN_UPDATE);
    platform::SendCommandNotification(hwnd, EN_CHANGE);
    return true;
}

bool CEdit::UserType(const CString& text)
{
    platform::WindowData* data = Data();
    if (!data || (data->style & ES_READONLY))
        return false;
    bool any = false;
    // Data() is asked again for each character, since the notifications of the previous one may
    // have destroyed the window.
    for (int i = 0; i < text.GetLength() && Data(); ++i) {
        char c = text[i];
        CString piece(c);
        DWORD style = Data()->style;
        if (c == '\r' || c == '\n') {
            // A "\r\n" pair counts as one line break, so its second half is skipped.
            if (c == '\r' && i + 1 < text.GetLength() && text[i + 1] == '\n')
                ++i;
            if (!(style & ES_MULTILINE) || !(style & ES_WANTRETURN))
                continue;
            piece = "\r\n";
        } else if ((style & ES_NUMBER) && !std::isdigit(static_cast<unsigned char>(c))) {
            continue;
        } else if (style & ES_UPPERCASE) {
            piece.MakeUpper();
        } else if (style & ES_LOWERCASE) {
            piece.MakeLower();
        }
        auto* state = StateAs<EditState>();
        int selected = state->selEnd - state->selStart;
        // Selected characters are about to be replaced and do not count. With limit 5, "abcde" and
        // two characters selected, a typed letter gives 5 - 2 + 1 = 4 and is accepted.
        if (Data()->text.GetLength() - selected + piece.GetLength() > state->limit) {
            platform::SendCommandNotification(m_hWnd, EN_MAXTEXT);
            continue;
        }
        any |= Insert(piece);
    }
    return any;
}

bool CEdit::UserPaste(const CString& text)
{
    platform::WindowData* data = Data();
    auto* state = StateAs<EditState>();
    if (!data || !state || (data->style & ES_READONLY))
        return false;
    CString piece = text;
    if (!(data->style & ES_MULTILINE)) {
        int lineEnd = piece.FindOneOf("\r\n");
        if (lineEnd >= 0)
            piece = piece.Left(lineEnd);
    }
    // With limit 10, 8 characters and 3 of them selected, the room is 10 - (8 - 3) = 5. It can be
    // negative, because text set by code may exceed the limit; the paste is then cut to nothing,
    // but Insert still removes the selection.
    int room = state->limit - (data->text.GetLength() - (state->selEnd - state->selStart));
    if (room < piece.GetLength()) {
        piece = piece.Left(std::max(room, 0));
        platform::SendCommandNotification(m_hWnd, EN_MAXTEXT);
    }
    return Insert(piece);
}

bool CEdit::UserDelete(bool forward)
{
    platform::WindowData* data = Data();
    auto* state = StateAs<EditState>();
    if (!data || !state || (data->style & ES_READONLY))
        return false;
    const CString& text = data->text;
    // Without a selection, the neighbouring character is selected first so that Insert can remove
    // it. A "\r\n" pair goes as a whole: in "a\r\nb" with the caret at 3, deleting backwards
    // selects 1 to 3.
    if (state->selStart == state->selEnd) {
        int at = state->selStart;
        if (forward) {
            if (at >= text.GetLength())
                return false;
            state->selEnd = at + (text.Mid(at, 2) == "\r\n" ? 2 : 1);
        } else {
            if (at <= 0)
                return false;
            state->selStart = at - (at >= 2 && text.Mid(at - 2, 2) == "\r\n" ? 2 : 1);
        }
    }
    return Insert("");
}
