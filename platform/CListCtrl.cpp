// List views of the window model.
#include "platform/CListCtrl.h"

#include "platform/CImageList.h"

#include <algorithm>
#include <cstring>
#include <vector>

// Models a report-style list view: columns, rows of cell texts, item states, scrolling and
// custom-draw colours, all held in a ListState attached to the model window. Calls from code
// change that state and raise NotifyWindowChanged for the backend, whereas the User methods play a
// person's input and send notifications as well. Geometry rests on fixed row and header heights,
// and GetItemRect, HitTest, GetCountPerPage and Scroll must keep using the same ones to agree.
// Methods fetch the state anew and return a neutral value when it is absent.
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// Text width is estimated from the character count, not measured with a font; the padding is added
// once per cell.
constexpr int kCharWidth = 6;
constexpr int kCellPadding = 12;

struct Column {
    CString text;
    int format = LVCFMT_LEFT;
    int width = 0;
};

// A row has at least one text, because InsertItem creates one even without columns and
// DeleteColumn leaves the last one. It may have fewer texts than there are columns, so readers
// check the size.
struct Row {
    std::vector<CString> texts;
    int image = -1;
    UINT state = 0;
};

struct ListState : platform::ControlState {
    std::vector<Column> columns;
    // A permutation of the column indices, as long as columns; inserting or deleting a column has
    // to renumber it.
    std::vector<int> order;
    std::vector<Row> rows;
    int selectionMark = -1;
    // Index of the first row drawn below the header.
    int top = 0;
    DWORD extended = 0;
    // Borrowed pointers: the control stores and returns them but does not delete them.
    CImageList* imageLists[3] = {nullptr, nullptr, nullptr};

    bool Valid(int row) const { return row >= 0 && row < static_cast<int>(rows.size()); }
};

}  // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateModelWindow(platform::WindowKind::ListView, "", style | WS_CHILD, 0, rect, parent, id,
                             std::make_unique<ListState>());
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int)
{
    auto* state = StateAs<ListState>();
    if (!state || column < 0)
        return -1;
    // An index past the end appends, so the returned index can be smaller than the one asked for.
    column = std::min(column, static_cast<int>(state->columns.size()));
    Column c {heading ? heading : "", format, width < 0 ? 0 : width};
    state->columns.insert(state->columns.begin() + column, c);
    // Indices at or above the new column move up before it is added, which keeps the order a
    // permutation. With order {2,0,1}, inserting column 1 first gives {3,0,2} and then {3,1,0,2}.
    for (int& o : state->order)
        if (o >= column)
            ++o;
    state->order.insert(state->order.begin() + column, column);
    // Cell 0 of a row is the row's own text; inserting column 0 of an empty list keeps that.
    if (state->columns.size() > 1)
        for (Row& row : state->rows)
            row.texts.insert(row.texts.begin() + std::min<size_t>(static_cast<size_t>(column), row.texts.size()),
                             CString());
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return column;
}

BOOL CListCtrl::DeleteColumn(int column)
{
    auto* state = StateAs<ListState>();
    if (!state || column < 0 || column >= static_cast<int>(state->columns.size()))
        return FALSE;
    state->columns.erase(state->columns.begin() + column);
    // The column's entry is removed before the higher indices move down; otherwise two entries
    // could share a number. Deleting column 0 from {2,0,1} leaves {2,1}, which becomes {1,0}.
    state->order.erase(std::remove(state->order.begin(), state->order.end(), column), state->order.end());
    for (int& o : state->order)
        if (o > column)
            --o;
    // A row's only text is kept even when its column goes, so the row still has a cell 0.
    for (Row& row : state->rows)
        if (static_cast<size_t>(column) < row.texts.size() && row.texts.size() > 1)
            row.texts.erase(row.texts.begin() + column);
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    auto* state = StateAs<ListState>();
    return state ? static_cast<int>(state->columns.size()) : 0;
}

CString CListCtrl::GetColumnText(int column) const
{
    auto* state = StateAs<ListState>();
    return state && column >= 0 && column < static_cast<int>(state->columns.size())
               ? state->columns[static_cast<size_t>(column)].text
               : CString();
}

int CListCtrl::GetColumnFormat(int column) const
{
    auto* state = StateAs<ListState>();
    return state && column >= 0 && column < static_cast<int>(state->columns.size())
               ? state->columns[static_cast<size_t>(column)].format
               : LVCFMT_LEFT;
}

int CListCtrl::GetColumnWidth(int column) const
{
    auto* state = StateAs<ListState>();
    return state && column >= 0 && column < static_cast<int>(state->columns.size())
               ? state->columns[static_cast<size_t>(column)].width
               : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    auto* state = StateAs<ListState>();
    if (!state || column < 0 || column >= static_cast<int>(state->columns.size()))
        return FALSE;
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        const bool useHeader = width == LVSCW_AUTOSIZE_USEHEADER;
        int widest = 0;
        // Both automatic modes start from the longest cell text; a row too short to have this cell
        // is skipped. A longest text of 10 characters gives 10 * 6 + 12 = 72 pixels.
        for (const Row& row : state->rows)
            if (static_cast<size_t>(column) < row.texts.size())
                widest = std::max(widest, row.texts[static_cast<size_t>(column)].GetLength());
        if (useHeader)
            widest = std::max(widest, state->columns[static_cast<size_t>(column)].text.GetLength());
        width = widest * kCharWidth + kCellPadding;
        // The last column sized by its header fills what the others leave of the client area, which the vertical
        // scroll bar narrows when the rows do not fit: so no horizontal scroll bar shows.
        if (useHeader && column == static_cast<int>(state->columns.size()) - 1) {
            CRect client;
            GetClientRect(&client);
            int others = 0;
            for (size_t c = 0; c + 1 < state->columns.size(); ++c)
                others += state->columns[c].width;
            // The comparison uses whole visible rows. With a client width of 300, other columns of
            // 100 and too many rows, the last column gets 300 - 117 = 183 pixels, unless its text
            // needs more.
            if (static_cast<int>(state->rows.size()) > GetCountPerPage())
                others += kScrollBarWidth;
            width = std::max(width, static_cast<int>(client.Width()) - others);
        }
    }
    state->columns[static_cast<size_t>(column)].width = width;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return TRUE;
}

BOOL CListCtrl::SetColumnOrderArray(int count, const int* order)
{
    auto* state = StateAs<ListState>();
    if (!state || !order || count != static_cast<int>(state->columns.size()))
        return FALSE;
    std::vector<int> next(order, order + count);
    // Sorting a copy proves that each column occurs exactly once: {2,0,1} sorts to {0,1,2} and
    // passes, while {0,0,2} fails at position 1. The stored order is replaced only after this
    // check.
    std::vector<int> sorted = next;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < count; ++i)
        if (sorted[static_cast<size_t>(i)] != i)
            return FALSE;
    state->order = next;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return TRUE;
}

BOOL CListCtrl::GetColumnOrderArray(int* order, int count) const
{
    auto* state = StateAs<ListState>();
    if (!state || !order)
        return FALSE;
    // A negative count, the default, means that the caller's array has room for the whole order;
    // any other count must match exactly.
    if (count < 0)
        count = static_cast<int>(state->order.size());
    if (count != static_cast<int>(state->order.size()))
        return FALSE;
    std::copy(state->order.begin(), state->order.end(), order);
    return TRUE;
}

int CListCtrl::InsertItem(int row, LPCTSTR text)
{
    return InsertItem(row, text, -1);
}

int CListCtrl::InsertItem(int row, LPCTSTR text, int image)
{
    auto* state = StateAs<ListState>();
    if (!state || row < 0)
        return -1;
    row = std::min(row, static_cast<int>(state->rows.size()));
    Row r;
    // One cell per column, but at least one, so that the next line can write cell 0 in a list
    // without columns.
    r.texts.assign(std::max<size_t>(1, state->columns.size()), CString());
    r.texts[0] = text ? text : "";
    r.image = image;
    state->rows.insert(state->rows.begin() + row, r);
    // The mark stays with its row: with the mark on row 3, inserting at row 2 moves it to 4.
    if (state->selectionMark >= row)
        ++state->selectionMark;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return row;
}

BOOL CListCtrl::DeleteAllItems()
{
    auto* state = StateAs<ListState>();
    if (!state)
        return FALSE;
    state->rows.clear();
    // Both refer to row indices, which no longer exist once the rows are gone.
    state->selectionMark = -1;
    state->top = 0;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    auto* state = StateAs<ListState>();
    return state ? static_cast<int>(state->rows.size()) : 0;
}

BOOL CListCtrl::SetItemText(int row, int subItem, LPCTSTR text)
{
    auto* state = StateAs<ListState>();
    // Sub-item 0 is accepted even without columns, because it is the row's own text.
    if (!state || !state->Valid(row) || subItem < 0 ||
        subItem >= std::max(1, static_cast<int>(state->columns.size())))
        return FALSE;
    Row& r = state->rows[static_cast<size_t>(row)];
    // A row can lack this cell, for instance when it was inserted before the columns, so it grows
    // with empty texts.
    if (r.texts.size() <= static_cast<size_t>(subItem))
        r.texts.resize(static_cast<size_t>(subItem) + 1);
    r.texts[static_cast<size_t>(subItem)] = text ? text : "";
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return TRUE;
}

CString CListCtrl::GetItemText(int row, int subItem) const
{
    auto* state = StateAs<ListState>();
    if (!state || !state->Valid(row) || subItem < 0)
        return CString();
    const Row& r = state->rows[static_cast<size_t>(row)];
    return static_cast<size_t>(subItem) < r.texts.size() ? r.texts[static_cast<size_t>(subItem)] : CString();
}

int CListCtrl::GetItemText(int row, int subItem, LPTSTR buffer, int length) const
{
    if (!buffer || length <= 0)
        return 0;
    CString text = GetItemText(row, subItem);
    // The length includes the terminator, so long text is cut: "Hello" with length 4 stores "Hel"
    // and returns 3. An unknown cell gives an empty string and 0.
    int n = std::min(text.GetLength(), length - 1);
    std::memcpy(buffer, text.GetString(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

int CListCtrl::GetItemImage(int row) const
{
    auto* state = StateAs<ListState>();
    return state && state->Valid(row) ? state->rows[static_cast<size_t>(row)].image : -1;
}

BOOL CListCtrl::SetItemState(int row, UINT itemState, UINT mask)
{
    auto* state = StateAs<ListState>();
    if (!state || (row != -1 && !state->Valid(row)))
        return FALSE;
    bool single = (GetStyle() & LVS_SINGLESEL) != 0;
    for (int r = 0; r < static_cast<int>(state->rows.size()); ++r) {
        Row& current = state->rows[static_cast<size_t>(r)];
        if (row == -1 || r == row) {
            // Only bits in the mask change; the row's other state bits are kept.
            current.state = (current.state & ~mask) | (itemState & mask);
        } else {
            // Only one row can be focused, and in a single-selection list only one selected.
            if ((mask & itemState & LVIS_FOCUSED))
                current.state &= ~LVIS_FOCUSED;
            if (single && (mask & itemState & LVIS_SELECTED))
                current.state &= ~LVIS_SELECTED;
        }
    }
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Selection);
    return TRUE;
}

UINT CListCtrl::GetItemState(int row, UINT mask) const
{
    auto* state = StateAs<ListState>();
    return state && state->Valid(row) ? state->rows[static_cast<size_t>(row)].state & mask : 0;
}

int CListCtrl::GetSelectionMark() const
{
    auto* state = StateAs<ListState>();
    return state ? state->selectionMark : -1;
}

int CListCtrl::SetSelectionMark(int row)
{
    auto* state = StateAs<ListState>();
    if (!state)
        return -1;
    int old = state->selectionMark;
    // An invalid row clears the mark instead of failing, and the previous mark is returned in both
    // cases. No change is reported to the window layer.
    state->selectionMark = state->Valid(row) ? row : -1;
    return old;
}

int CListCtrl::GetNextItem(int start, int flags) const
{
    auto* state = StateAs<ListState>();
    if (!state)
        return -1;
    // A row must have all wanted bits, so asking for selected and focused together finds only a
    // row that is both. With neither flag the wanted set is empty and the next row matches.
    UINT want = ((flags & LVNI_SELECTED) ? LVIS_SELECTED : 0) | ((flags & LVNI_FOCUSED) ? LVIS_FOCUSED : 0);
    // The search begins after start, so -1 covers the whole list, and passing each result back in
    // walks through all matches.
    for (int r = start + 1; r < static_cast<int>(state->rows.size()); ++r)
        if ((state->rows[static_cast<size_t>(r)].state & want) == want)
            return r;
    return -1;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style)
{
    auto* state = StateAs<ListState>();
    if (!state)
        return 0;
    DWORD old = state->extended;
    // The whole extended style is replaced, so a caller who wants to add one bit must combine it
    // with GetExtendedStyle first.
    state->extended = style;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Style);
    return old;
}

DWORD CListCtrl::GetExtendedStyle() const
{
    auto* state = StateAs<ListState>();
    return state ? state->extended : 0;
}

CImageList* CListCtrl::SetImageList(CImageList* list, int which)
{
    auto* state = StateAs<ListState>();
    if (!state || which < 0 || which > 2)
        return nullptr;
    CImageList* old = state->imageLists[which];
    state->imageLists[which] = list;
    platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Items);
    return old;
}

CImageList* CListCtrl::GetImageList(int which) const
{
    auto* state = StateAs<ListState>();
    return state && which >= 0 && which <= 2 ? state->imageLists[which] : nullptr;
}

int CListCtrl::GetTopIndex() const
{
    auto* state = StateAs<ListState>();
    return state ? state->top : 0;
}

int CListCtrl::GetCountPerPage() const
{
    CRect client;
    GetClientRect(&client);
    int header = (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight;
    // Only whole rows count: a client height of 200 with a header gives 180 / 17 = 10. A client
    // lower than its header gives 0, which is why the scrolling code raises the page to at least
    // 1.
    return std::max(0, static_cast<int>(client.Height()) - header) / kRowHeight;
}

BOOL CListCtrl::EnsureVisible(int row, BOOL)
{
    auto* state = StateAs<ListState>();
    if (!state || !state->Valid(row))
        return FALSE;
    int page = std::max(1, GetCountPerPage());
    int top = state->top;
    // The list scrolls as little as possible: a row above the view becomes the first, a row below
    // it the last. With 10 rows per page and top 0, row 15 sets top to 15 - 10 + 1 = 6.
    if (row < top)
        top = row;
    else if (row >= top + page)
        top = row - page + 1;
    if (top != state->top) {
        state->top = top;
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Selection);
    }
    return TRUE;
}

BOOL CListCtrl::Scroll(CSize size)
{
    auto* state = StateAs<ListState>();
    if (!state)
        return FALSE;
    // The distance is in pixels but scrolling goes by whole rows, rounded towards zero: 40 pixels
    // move 2 rows, 16 move none. The horizontal part is not used.
    int rows = size.cy / kRowHeight;
    // The last page stays full: 25 rows with 10 per page allow a top of at most 15. A list that
    // fits on one page cannot scroll.
    int maxTop = std::max(0, static_cast<int>(state->rows.size()) - std::max(1, GetCountPerPage()));
    int top = std::clamp(state->top + rows, 0, maxTop);
    if (top != state->top) {
        state->top = top;
        platform::NotifyWindowChanged(m_hWnd, platform::WindowChange::Selection);
    }
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int row, LPRECT rect, UINT) const
{
    auto* state = StateAs<ListState>();
    if (!state || !rect || !state->Valid(row))
        return FALSE;
    int header = (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight;
    int width = 0;
    for (const Column& c : state->columns)
        width += c.width;
    // Rows outside the view get a rectangle too. With a header and top 3, row 5 starts at 20 + 2 *
    // 17 = 54, while row 0 starts at -31.
    int y = header + (row - state->top) * kRowHeight;
    *rect = CRect(0, y, width, y + kRowHeight);
    return TRUE;
}

CPoint CListCtrl::RowGrabPoint(int row) const
{
    CRect rect;
    if (!GetItemRect(row, &rect, LVIR_BOUNDS))
        return BesidePoint();
    return CPoint(rect.left + 5, rect.top + kRowHeight / 2);
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const
{
    // Zeroed first, because the other HitTest returns before filling it in when there is no state;
    // the flags are then 0.
    LVHITTESTINFO info {};
    info.pt = point;
    int row = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return row;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const
{
    auto* state = StateAs<ListState>();
    if (!state || !info)
        return -1;
    info->iItem = -1;
    info->iSubItem = 0;
    info->flags = LVHT_NOWHERE;
    CRect client;
    GetClientRect(&client);
    int header = (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight;
    // The header test must precede the division, which rounds towards zero: y = 10 would give -10
    // / 17 = 0 and so hit the first visible row.
    if (!client.PtInRect(info->pt) || info->pt.y < header)
        return -1;
    // The inverse of GetItemRect: with a header and top 3, y = 60 gives 3 + 40 / 17 = 5, the row
    // that spans 54 to 70.
    int row = state->top + (info->pt.y - header) / kRowHeight;
    int width = 0;
    for (const Column& c : state->columns)
        width += c.width;
    // The area to the right of the last column and below the last row belongs to no row.
    if (!state->Valid(row) || info->pt.x >= width)
        return -1;
    info->iItem = row;
    info->flags = LVHT_ONITEMLABEL;
    return row;
}

BOOL CListCtrl::RedrawItems(int, int)
{
    // The whole window is invalidated, whatever range of rows is given.
    Invalidate();
    return TRUE;
}

CImageList* CListCtrl::CreateDragImage(int row, LPPOINT upperLeft)
{
    auto* state = StateAs<ListState>();
    if (!state || !state->Valid(row))
        return nullptr;
    CRect rect;
    GetItemRect(row, &rect, LVIR_BOUNDS);
    if (upperLeft)
        *upperLeft = rect.TopLeft();
    auto* image = new CImageList;
    // Create refuses a width of 0, which a list without columns would give, so at least 1 pixel is
    // asked for.
    image->Create(std::max(1, static_cast<int>(rect.Width())), kRowHeight, ILC_COLOR, 1, 0);
    // The drag image stands for the row as drawn: one image that no bitmap resource holds.
    image->AddImage(0, row);
    // The image entry holds only the row number, so the backend needs this window to know whose
    // row to draw.
    image->SetPictureWindow(m_hWnd);
    return image;
}

void CListCtrl::QueryCellColors(int row, int subItem, COLORREF& text, COLORREF& back)
{
    text = kDefaultText;
    back = kDefaultBack;
    HWND hwnd = m_hWnd;
    NMLVCUSTOMDRAW cd {};
    cd.nmcd.hdr.code = NM_CUSTOMDRAW;
    cd.nmcd.dwDrawStage = CDDS_PREPAINT;
    // The same structure goes through all stages, so a colour set at one stage is what the next
    // handler starts from.
    cd.clrText = text;
    cd.clrTextBk = back;
    LRESULT answer = platform::SendNotify(hwnd, cd.nmcd.hdr);
    // Without a request for item stages the defaults are returned, even if the handler changed the
    // colours in the structure at this stage.
    if (!(answer & CDRF_NOTIFYITEMDRAW))
        return;
    cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
    answer = platform::SendNotify(hwnd, cd.nmcd.hdr);
    // Taken over before the sub-item question, so colours chosen for the whole row hold when the
    // handler asks for no further stage.
    text = cd.clrText;
    back = cd.clrTextBk;
    if (!(answer & CDRF_NOTIFYSUBITEMDRAW))
        return;
    cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
    cd.iSubItem = subItem;
    platform::SendNotify(hwnd, cd.nmcd.hdr);
    text = cd.clrText;
    back = cd.clrTextBk;
}

bool CListCtrl::UserClickRow(int row)
{
    auto* state = StateAs<ListState>();
    if (!state || !state->Valid(row))
        return false;
    // Handle and old state are taken before anything changes: the notification needs the earlier
    // bits, and a handler may destroy the window.
    HWND hwnd = m_hWnd;
    UINT old = state->rows[static_cast<size_t>(row)].state;
    // Focus leaves the other rows, but their selection is cleared only with LVS_SINGLESEL. State
    // and mark are set before the notifications, so handlers see the finished click.
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SetSelectionMark(row);
    NMLISTVIEW nm {};
    nm.hdr.code = LVN_ITEMCHANGED;
    nm.iItem = row;
    nm.uOldState = old;
    nm.uNewState = old | LVIS_SELECTED | LVIS_FOCUSED;
    nm.uChanged = 0x0008;  // LVIF_STATE
    platform::SendNotify(hwnd, nm.hdr);
    NMHDR click {};
    click.code = NM_CLICK;
    platform::SendNotify(hwnd, click);
    return true;
}

bool CListCtrl::UserDoubleClickRow(int row)
{
    HWND hwnd = m_hWnd;
    // A handler of the click may have destroyed the window. The lookup uses the copied handle, and
    // no member is touched after the click; in that case no NM_DBLCLK follows and the result is
    // false.
    if (!UserClickRow(row) || !platform::FindWindowData(hwnd))
        return false;
    NMLISTVIEW nm {};
    nm.hdr.code = NM_DBLCLK;
    nm.iItem = row;
    platform::SendNotify(hwnd, nm.hdr);
    return true;
}

bool CListCtrl::UserBeginDrag(int row, CPoint point)
{
    auto* state = StateAs<ListState>();
    if (!state || !state->Valid(row))
        return false;
    NMLISTVIEW nm {};
    nm.hdr.code = LVN_BEGINDRAG;
    nm.iItem = row;
    nm.ptAction = point;
    // This only announces the drag: it neither selects the row nor starts a drag image.
    platform::SendNotify(m_hWnd, nm.hdr);
    return true;
}

bool CListCtrl::UserKey(UINT key)
{
    NMLVKEYDOWN nm {};
    nm.hdr.code = LVN_KEYDOWN;
    nm.wVKey = static_cast<WORD>(key);
    // The key is only reported; selection, focus and scroll position stay as they are.
    platform::SendNotify(m_hWnd, nm.hdr);
    return true;
}
