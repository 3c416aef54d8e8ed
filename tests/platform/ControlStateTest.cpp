// Control state as the program relies on it: progress clamping, item lists and selections, tabs, trees, list-view
// geometry and custom draw, edit limits, and controls made from a template with their ids.
#include "WindowTestTemplates.h"

#include "platform/CComboBox.h"
#include "platform/CLocale.h"
#include "platform/CEdit.h"
#include "platform/CListBox.h"
#include "platform/CListCtrl.h"
#include "platform/CProgressCtrl.h"
#include "platform/CTabCtrl.h"
#include "platform/CTreeCtrl.h"
#include "platform/ListItems.h"
#include "platform/ResourceRegistry.h"
#include "support/TestDriver.h"
#include "platform/UserInput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace windowtest;

namespace {

// Finds a control by id and casts it to the class the test needs. It takes any CWnd as the host.
// The id must belong to a Control: otherwise the cast gives null and the failure names the id.
template <class Control>
Control& Item(CWnd& host, UINT id)
{
    auto* control = dynamic_cast<Control*>(host.GetDlgItem(static_cast<int>(id)));
    EXPECT_NE(control, nullptr) << "control " << id;
    return *control;
}

// The rows with LVIS_SELECTED.
int SelectedCount(const CListCtrl& rows)
{
    // GetNextItem looks after the row it is given, so -1 starts at row 0, and a negative result
    // ends the walk.
    int count = 0;
    for (int row = rows.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = rows.GetNextItem(row, LVNI_SELECTED))
        ++count;
    return count;
}

// The lines of an edit's text: one more than its line feeds.
int LineCount(const CWnd& edit)
{
    CString text;
    edit.GetWindowText(text);
    // Starts at one, so an empty text is one line. "a\r\nb" has one line feed and gives 2; the
    // carriage return is not counted.
    int lines = 1;
    for (int i = 0; i < text.GetLength(); ++i)
        lines += text[i] == '\n';
    return lines;
}

// Checks the clamping from both sides: a position set outside the range, and a range set around a
// position that no longer fits.
TEST(ControlStateTest, ProgressPositionStaysWithinItsRange)
{
    // The value in before has to lie within the range, because SetPos is expected to return it
    // unchanged.
    const struct {
        const char* name;
        int lower, upper, before, set, expected;
    } cases[] = {
        {"inside", 1, 100, 10, 50, 50},
        {"below the range", 1, 100, 10, 0, 1},
        {"above the range", 0, 241, 10, 500, 241},
        {"negative", 0, 240, 100, -3, 0},
        {"upper end", 1, 100, 10, 100, 100},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        CProgressCtrl& bar = Item<CProgressCtrl>(host, IDC_PROGRESS);
        // SetRange takes shorts. It comes before the first SetPos because a position is clamped to
        // the range in force at that moment.
        bar.SetRange(static_cast<short>(c.lower), static_cast<short>(c.upper));
        bar.SetPos(c.before);
        // The return value is the old position even when the new one is clamped: with range 0 to
        // 241, position 10 and a set of 500, it returns 10 and the bar stands at 241.
        EXPECT_EQ(bar.SetPos(c.set), c.before) << c.name << ": SetPos returns the previous position";
        EXPECT_EQ(bar.GetPos(), c.expected) << c.name;
    }
    RecordingHost host;
    CProgressCtrl& bar = Item<CProgressCtrl>(host, IDC_PROGRESS);
    // Puts the bar beyond the upper end of the range set next, so that SetRange itself has to pull
    // it back from 80 to 50.
    bar.SetPos(80);
    bar.SetRange(0, 50);
    EXPECT_EQ(bar.GetPos(), 50) << "a new range clamps the position";
    // 50 - 70 is -20, which is clamped to the lower end.
    bar.SetPos(bar.GetPos() - 70);
    EXPECT_EQ(bar.GetPos(), 0);
}

// A selection belongs to an item and not to an index: it moves when items are inserted before it
// and is gone when its item is deleted. The steps build on each other, so their order matters.
TEST(ControlStateTest, ItemListsKeepTheirSelectionWithTheirItem)
{
    RecordingHost host;
    CComboBox& combo = Item<CComboBox>(host, IDC_COMBO);
    CListBox& list = Item<CListBox>(host, IDC_LIST);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    // zero, one, two becomes minus, zero, one, two, and the selected "one" goes from index 1 to 2.
    combo.InsertString(0, "minus");
    EXPECT_EQ(combo.GetCurSel(), 2) << "inserting before the selection moves it with its item";
    // Removes the selected "one" and leaves minus, zero, two for the steps below.
    combo.DeleteString(2);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "deleting the selected item leaves no selection";
    // Three items are left, so 5 is out of range.
    EXPECT_EQ(combo.SetCurSel(5), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "an index outside the list leaves no selection";
    // Starts with a text so that the check can tell whether the failing GetLBText empties the
    // string or leaves it alone.
    CString text = "unchanged";
    EXPECT_EQ(combo.GetLBText(-1, text), CB_ERR);
    EXPECT_EQ(text, "");
    // An index beyond the end is refused; the item is not appended instead.
    EXPECT_EQ(combo.InsertString(9, "far"), CB_ERR);
    combo.SetCurSel(0);
    combo.GetWindowText(text);
    EXPECT_EQ(text, "minus") << "a drop-down list shows its selected item";

    // Replaces an entry the way a rename does, by delete and insert at the same index. The new
    // entry does not inherit the selection, so code that renames the selected entry has to select
    // it again.
    list.SetCurSel(1);
    list.DeleteString(1);
    list.InsertString(1, "BETA");
    EXPECT_EQ(list.GetCurSel(), LB_ERR) << "replacing the selected entry loses the selection";

    platform::TestDriver driver;
    // "A" and "a" are equal without regard to case, so the bytes decide and the capital comes
    // first.
    EXPECT_EQ(driver.Items(host, IDC_SORTED_COMBO), (std::vector<CString> {"A", "a", "b", "c"}))
        << "a sorted box orders without regard to case, then byte for byte";
    CComboBox& sorted = Item<CComboBox>(host, IDC_SORTED_COMBO);
    // "B" goes after "a" and before "b": A, a, B, b, c, which is index 2.
    EXPECT_EQ(sorted.AddString("B"), 2);
    EXPECT_EQ(sorted.InsertString(0, "z"), 0) << "inserting at an index never sorts";
}

// A person types into a list to find an item: one step is a character typed so many milliseconds after the one before
// it, and the item the list then selects (-1: none, the selection stays).
struct TypedStep {
    char typed;
    int afterMs;
    int selects;
};

// The steps are typed one after the other into one list. The field selected is the item selected
// before the first of them, -1 for none.
struct TypingCase {
    const char* name;
    int selected;
    std::vector<TypedStep> steps;
};

// Drives ListItems directly, without a window, because TypeAhead takes the time of the keystroke
// as an argument and pauses can be tested without waiting.
TEST(ControlStateTest, TypingIntoAListFindsTheItemsThatBeginWithWhatWasTyped)
{
    // Numbers stand right-aligned, as the forms fill their lists.
    const std::vector<CString> items{"    0", "    1",     "   10", "   11", "   15",
                                     "  150", "ABBASSATO", "AUTO",  "Tempo"};
    // Indexes count from 0: "1" is 1, "10" is 2, "11" is 3, "15" is 4, "150" is 5, ABBASSATO is 6,
    // AUTO is 7. Typing 1, 5, 0 quickly looks for "1", "15", "150" and finds 1, 4, 5, with the
    // blanks in front of the numbers skipped. Two quick 1s find "11" at 3 and not the next item at
    // 2. For a repeated "a" no item begins with "aa", so the search goes on to the next "a" item
    // and wraps from 7 to 6.
    const TypingCase cases[] = {
        {"a character goes to the first item after the selection that begins with it", 0, {{'1', 0, 1}}},
        {"the same character again goes on to the next such item, and round, in either case",
         5,
         {{'a', 0, 6}, {'A', 100, 7}, {'a', 100, 6}, {'t', 2000, 8}, {'T', 100, 8}}},
        {"characters in quick succession make a prefix found from the selected item on",
         0,
         {{'1', 0, 1}, {'5', 300, 4}, {'0', 300, 5}}},
        {"a character repeated is an item that begins with it twice, before the next item",
         0,
         {{'1', 0, 1}, {'1', 50, 3}}},
        {"a pause of a second starts a new prefix", 0, {{'1', 0, 1}, {'5', 1000, -1}, {'1', 1000, 2}}},
        {"a prefix no item begins with selects nothing, nor do characters after it",
         7,
         {{'x', 0, -1}, {'a', 100, -1}, {'a', 2000, 6}}},
        {"a blank typed first is looked for as a blank", 4, {{' ', 0, 5}, {' ', 100, 5}}},
        {"with nothing selected the search starts at the first item", -1, {{'a', 0, 6}}},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ListItems list;
        for (const CString& item : items)
            list.Add(item, false);
        list.Select(c.selected);
        // An invented clock: it begins an hour after the zero time point and moves on only by the
        // steps' own pauses.
        auto at = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
        for (const TypedStep& step : c.steps) {
            at += std::chrono::milliseconds(step.afterMs);
            // The test selects the found item itself, because the next search starts from the
            // selection. After -1 the selection has to stay: in the case with the one-second
            // pause, "5" finds nothing, item 1 remains selected, and the next "1" therefore finds
            // item 2 and not item 1 again.
            const int found = list.TypeAhead(step.typed, at);
            EXPECT_EQ(found, step.selects) << "after '" << step.typed << "'";
            if (found >= 0)
                list.Select(found);
        }
    }
}

// Follows the selection through emptying and refilling the control. An empty control has none
// (-1), and the first tab inserted then gets it without a call to SetCurSel.
TEST(ControlStateTest, TabsSelectTheFirstInsertedAndForgetADeletedSelection)
{
    RecordingHost host;
    CTabCtrl& tabs = Item<CTabCtrl>(host, IDC_TAB);
    EXPECT_EQ(tabs.GetCurSel(), 0) << "the template's first tab is selected";
    tabs.DeleteAllItems();
    EXPECT_EQ(tabs.GetCurSel(), -1);
    tabs.InsertItem(0, "Prog.Temp.1");
    // A second tab does not take the selection from the first.
    tabs.InsertItem(1, "Prog.Temp.2");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    tabs.SetCurSel(1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    // An index of an existing tab would move the selection, as SetCurFocus also selects; -1 has to
    // be ignored.
    tabs.SetCurFocus(-1);
    EXPECT_EQ(tabs.GetCurSel(), 1) << "a focus outside the tabs changes nothing";
    EXPECT_EQ(tabs.GetItemText(0), "Prog.Temp.1");
}

// Checks the order of siblings, what a handle may look like, and that emptying the tree also
// clears the selection and leaves old handles harmless to ask about.
TEST(ControlStateTest, TreeItemsAndHandles)
{
    RecordingHost host;
    CTreeCtrl& tree = Item<CTreeCtrl>(host, IDC_TREE);
    HTREEITEM inputs = tree.InsertItem("Ingressi", 0, 1);
    HTREEITEM b = tree.InsertItem("b", 2, 3, inputs);
    // Inserted after "b" but sorted among the children, so it becomes the first child. TVI_LAST
    // then puts "c" behind both.
    tree.InsertItem("a", 2, 3, inputs, TVI_SORT);
    tree.InsertItem("c", 2, 3, inputs, TVI_LAST);
    HTREEITEM outputs = tree.InsertItem("Uscite", 0, 0);
    // Two root items and three children: the count covers all levels.
    EXPECT_EQ(tree.GetCount(), 5u);
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(inputs)), "a");
    EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(tree.GetChildItem(inputs))), "b");
    EXPECT_EQ(tree.GetNextSiblingItem(tree.GetChildItem(inputs)), b) << "b is a child of its parent";
    // Sends the handle through an int and back, as code that stores handles in ints does. The
    // values therefore have to fit in an int even where pointers are wider.
    int asInt = static_cast<int>(reinterpret_cast<std::intptr_t>(b));
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(asInt)), b) << "handles survive an int";
    EXPECT_EQ(tree.GetItemState(inputs, TVIS_EXPANDED), 0u) << "items start collapsed";

    EXPECT_EQ(tree.GetNextSiblingItem(inputs), outputs);

    // Selects an item first, so that DeleteAllItems has a selection to clear.
    tree.SelectItem(b);
    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_EQ(tree.GetRootItem(), nullptr);
    // b keeps its old value after the deletion, so the tree has to look the handle up and cannot
    // simply follow it.
    EXPECT_EQ(tree.GetItemText(b), "") << "a handle of a deleted item finds nothing";
}

// Ten rows in a list with room for four, so that paging, scrolling and hit testing give results
// that can be worked out by hand. Each step starts from the top row the one before it left.
TEST(ControlStateTest, ListViewGeometryForDraggingAndScrolling)
{
    RecordingHost host;
    CListCtrl& rows = Item<CListCtrl>(host, IDC_ROWS);
    // The header, four full rows and 5 pixels of a fifth. The cut-off row must not count in
    // GetCountPerPage.
    rows.MoveWindow(0, 0, 300, CListCtrl::kHeaderHeight + 4 * CListCtrl::kRowHeight + 5);
    rows.InsertColumn(0, "Funzioni", LVCFMT_LEFT, 250);
    rows.InsertColumn(1, "Nr", LVCFMT_RIGHT, 30);
    for (int r = 0; r < 10; ++r) {
        // Row r holds its letter r + 1 times, "a", "bb" and so on, so the cells differ in width
        // and the last is the longest in characters.
        rows.InsertItem(r, CString(static_cast<char>('a' + r), r + 1), 0);
        rows.SetItemText(r, 1, platform::FormatC("%d", r + 1).c_str());
    }
    int order[] = {1, 0};
    EXPECT_TRUE(rows.SetColumnOrderArray(2, order));
    // Names column 1 twice and column 0 not at all, so it is no valid order and is refused.
    int bad[] = {1, 1};
    EXPECT_FALSE(rows.SetColumnOrderArray(2, bad));
    EXPECT_EQ(rows.GetCountPerPage(), 4);
    EXPECT_EQ(rows.GetTopIndex(), 0);
    // For row 7 to be the last of four visible rows, the top row has to be 7 - 4 + 1 = 4.
    rows.EnsureVisible(7, FALSE);
    EXPECT_EQ(rows.GetTopIndex(), 4) << "the row becomes the last fully visible one";
    // Two full rows and 3 pixels below the header is the third visible row; with row 4 on top that
    // is row 6.
    CPoint onThirdRow(10, CListCtrl::kHeaderHeight + 2 * CListCtrl::kRowHeight + 3);
    EXPECT_EQ(rows.HitTest(onThirdRow), 6);
    EXPECT_EQ(rows.HitTest(CPoint(10, 5)), -1) << "over the header there is no row";
    CRect rect;
    rows.GetItemRect(4, &rect, LVIR_BOUNDS);
    // A negative height scrolls towards the start, here by exactly one row, from 4 to 3.
    rows.Scroll(CSize(0, -rect.Height()));
    EXPECT_EQ(rows.GetTopIndex(), 3);
    // Asks for far more than there is. With ten rows and four to a page the last top row is 10 - 4
    // = 6.
    rows.Scroll(CSize(0, 50 * CListCtrl::kRowHeight));
    EXPECT_EQ(rows.GetTopIndex(), 6) << "scrolling stops at the last page";

    rows.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Sets the selection without the focus: the selection moves from row 2 to row 5 while the
    // focus stays on row 2.
    rows.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(SelectedCount(rows), 1) << "a single-selection list keeps one selected row";
    EXPECT_EQ(rows.GetNextItem(-1, LVNI_SELECTED), 5);
    EXPECT_EQ(rows.GetItemState(2, LVIS_FOCUSED), LVIS_FOCUSED);
    rows.SetItemState(3, LVIS_DROPHILITED, LVIS_DROPHILITED);
    // Asks for both states and gets one back: highlighting a drop target does not select the row.
    EXPECT_EQ(rows.GetItemState(3, LVIS_DROPHILITED | LVIS_SELECTED), LVIS_DROPHILITED);

    // Column 0 has to be sized first, because the width left for column 1 depends on it.
    rows.SetColumnWidth(0, LVSCW_AUTOSIZE);
    EXPECT_LT(rows.GetColumnWidth(0), 250) << "fits the widest cell";
    // Column 1 was placed in front by the order array above, yet it still counts as the last
    // column: the index decides, not the place on the screen.
    rows.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    EXPECT_EQ(rows.GetColumnWidth(0) + rows.GetColumnWidth(1), 300 - CListCtrl::kScrollBarWidth)
        << "the last column takes the rest beside the vertical scroll bar";
}

// Only the last column sized by its header fills the rest of the client area, and only what the vertical scroll bar
// leaves of it when the rows do not fit (a wider column would bring a horizontal scroll bar).
TEST(ControlStateTest, ListViewLastColumnFillsTheRestBesideTheScrollBar)
{
    struct Case {
        const char* what;
        int rowCount;
        int request;
        int expected;  // the width of column 1; 0: as wide as its cells
    };
    // The list is 300 wide and column 0 takes 60. Three rows fit into the room for four; ten do
    // not and bring the vertical scroll bar, whose width then comes off the rest.
    const Case cases[] = {
        {"rows fit, by header", 3, LVSCW_AUTOSIZE_USEHEADER, 300 - 60},
        {"rows overflow, by header", 10, LVSCW_AUTOSIZE_USEHEADER, 300 - 60 - CListCtrl::kScrollBarWidth},
        {"rows fit, by content", 3, LVSCW_AUTOSIZE, 0},
        {"rows overflow, by content", 10, LVSCW_AUTOSIZE, 0},
    };
    for (const Case& c : cases) {
        RecordingHost host;
        CListCtrl& rows = Item<CListCtrl>(host, IDC_ROWS);
        rows.MoveWindow(0, 0, 300, CListCtrl::kHeaderHeight + 4 * CListCtrl::kRowHeight + 5);
        rows.InsertColumn(0, "Parametro", LVCFMT_LEFT, 60);
        rows.InsertColumn(1, "Fonte", LVCFMT_LEFT, 30);
        for (int r = 0; r < c.rowCount; ++r) {
            rows.InsertItem(r, "ANALOG 1:", 0);
            rows.SetItemText(r, 1, "non usato");
        }
        ASSERT_TRUE(rows.SetColumnWidth(1, c.request)) << c.what;
        // The width by content depends on the text, so it is only checked to be far below the 240
        // that filling the rest would give while the rows fit.
        if (c.expected)
            EXPECT_EQ(rows.GetColumnWidth(1), c.expected) << c.what;
        else
            EXPECT_LT(rows.GetColumnWidth(1), 100) << c.what << ": as wide as its cells, not the rest";
    }
}

// A list that colours its rows in two bands, through the reflected custom-draw notification.
class BandedList : public CListCtrl {
public:
    // The first row of the second band: with 2, rows 0 and 1 are in the first band and the others
    // in the second.
    int threshold = 2;
    // Custom draw goes from the whole list to the row to the cell, and each stage has to ask for
    // the next in its result: without CDRF_NOTIFYITEMDRAW no row stage comes, and without
    // CDRF_NOTIFYSUBITEMDRAW no cell stage, where the band colours are set.
    void OnCustomDraw(NMHDR* header, LRESULT* result)
    {
        auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) {
            *result = CDRF_NOTIFYITEMDRAW;
        } else if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
            cd->clrText = RGB(0, 0, 0);
            *result = CDRF_NOTIFYSUBITEMDRAW;
        } else {
            // dwItemSpec is the row index but unsigned, so it is cast before the comparison with
            // the int threshold.
            bool second = static_cast<int>(cd->nmcd.dwItemSpec) >= threshold;
            cd->clrText = second ? RGB(0, 0, 255) : RGB(0, 0, 0);
            cd->clrTextBk = second ? RGB(240, 247, 249) : RGB(225, 249, 200);
            *result = CDRF_DODEFAULT;
        }
    }
    DECLARE_MESSAGE_MAP()
};
// Reflection hands the notification to the list's own class instead of a handler in its parent.
// Messages not listed here go on to the map of CListCtrl.
BEGIN_MESSAGE_MAP(BandedList, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

TEST(ControlStateTest, CustomDrawReachesTheListClassThatBoundTheControl)
{
    RecordingHost host;
    BandedList list;
    // Binds the list to the window the host already made from its template, so BandedList handles
    // the notifications of that window.
    ASSERT_TRUE(list.Attach(host.GetDlgItem(IDC_ROWS)->m_hWnd));
    list.InsertColumn(0, "Parametro");
    for (int r = 0; r < 4; ++r)
        list.InsertItem(r, "row");
    COLORREF text = 0;
    COLORREF back = 0;
    // Row 1 lies below the threshold of 2 and row 3 above it, so the two queries take one cell
    // from each band.
    list.QueryCellColors(1, 0, text, back);
    EXPECT_EQ(text, RGB(0, 0, 0));
    EXPECT_EQ(back, RGB(225, 249, 200));
    list.QueryCellColors(3, 0, text, back);
    EXPECT_EQ(text, RGB(0, 0, 255));
    EXPECT_EQ(back, RGB(240, 247, 249));
    // Gives the window up without destroying it, so the same rows can be asked again below, now
    // without the handler.
    list.Detach();
    Item<CListCtrl>(host, IDC_ROWS).QueryCellColors(3, 0, text, back);
    EXPECT_EQ(back, CListCtrl::kDefaultBack) << "without the class the defaults apply";
}

TEST(ControlStateTest, EditSelectionPasteAndDelete)
{
    RecordingHost host;
    platform::TestDriver driver;
    CEdit& edit = Item<CEdit>(host, IDC_EDIT);
    edit.SetWindowText("Hello");
    // An end of -1 means the end of the text, so GetSel reports 0 to 5 for "Hello".
    edit.SetSel(0, -1);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    // The paste replaces the selected "Hello", so all 8 characters are free for it: "first line"
    // is cut to "first li", and what follows the line break is dropped.
    edit.LimitText(8);
    EXPECT_TRUE(platform::UserInput::Paste(edit, "first line\r\nsecond"));
    EXPECT_EQ(driver.Text(host, IDC_EDIT), "first li") << "a single-line edit takes the first line, up to its limit";

    CEdit& multi = Item<CEdit>(host, IDC_MULTILINE);
    // A typed line feed stands for Enter and is stored as "\r\n".
    driver.Type(host, IDC_MULTILINE, "a\nb");
    EXPECT_EQ(driver.Text(host, IDC_MULTILINE), "a\r\nb");
    // The first backspace removes "b", the second the whole "\r\n"; removing one character would
    // leave "a\r".
    driver.Key(host, IDC_MULTILINE, VK_BACK);
    driver.Key(host, IDC_MULTILINE, VK_BACK);
    EXPECT_EQ(driver.Text(host, IDC_MULTILINE), "a") << "a line break is deleted as one";
    EXPECT_EQ(LineCount(multi), 1);
}

// Compares the template's entries one by one with the child windows made from them, then checks
// the conversion of units with fixed numbers.
TEST(ControlStateTest, TemplateCreatesEveryControlWithItsIdStyleAndPlace)
{
    // The template is read from the registry before the host is built, so it has to be registered
    // here.
    RegisterTestTemplates();
    const platform::DialogTemplate* t = platform::ResourceRegistry::Instance().Dialog(IDD_ALL_CONTROLS);
    ASSERT_NE(t, nullptr);
    RecordingHost host;
    platform::WindowData* data = platform::FindWindowData(host.m_hWnd);
    // An ASSERT because the loop below uses one index for both lists.
    ASSERT_EQ(data->children.size(), t->controls.size());
    for (size_t i = 0; i < t->controls.size(); ++i) {
        const platform::ControlTemplate& c = t->controls[i];
        platform::WindowData* child = platform::FindWindowData(data->children[i]);
        EXPECT_EQ(child->id, c.id) << "in template order";
        // The low 16 bits hold the styles particular to the kind of control. The general window
        // styles lie above them, and two of those are checked separately.
        EXPECT_EQ(child->style & 0xFFFF, c.style & 0xFFFF) << c.id;
        EXPECT_TRUE(child->style & WS_CHILD) << c.id;
        EXPECT_TRUE(child->style & WS_VISIBLE) << c.id;
        EXPECT_EQ(child->rect, platform::DialogUnitsToPixels(c.rect)) << c.id;
        EXPECT_EQ(host.GetDlgItem(static_cast<int>(c.id))->m_hWnd, data->children[i]) << c.id;
    }
    // The last two numbers are width and height, while CRect takes right and bottom. Across, a
    // unit is 1.5 pixels: 40 gives 60, and 115 gives 172 after cutting, so right is 232. Down it
    // is 1.625: 21 gives 34 and 132 gives 214, so bottom is 248.
    EXPECT_EQ(platform::DialogUnitsToPixels({40, 21, 115, 132}), CRect(60, 34, 232, 248));
    platform::TestDriver driver;
    EXPECT_EQ(driver.Items(host, IDC_COMBO), (std::vector<CString> {"zero", "one", "two"}));
    EXPECT_EQ(driver.Text(host, IDC_AUTOCHECK), "Auto");
    // The trace was not cleared in this test, so it would still hold a notification sent while the
    // host was built.
    EXPECT_TRUE(host.trace.empty()) << "creating the controls notifies nothing";
}

}  // namespace
