// Which change of a control sends which notification, and which sends none: one table for every control.
//
// Each case runs on a fresh host window; the host records every notification with the control's state at the moment
// it arrived, so the table also shows that a user's change is made before its notification.
#include "WindowTestTemplates.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CListBox.h"
#include "platform/CListCtrl.h"
#include "platform/CTabCtrl.h"
#include "platform/CTreeCtrl.h"
#include "support/TestDriver.h"
#include "platform/UserInput.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

using namespace windowtest;

namespace {

// Looks the control up by id and casts it to the class the case works with. A wrong id, or an id
// of another kind of control, makes dynamic_cast give null, and the failure names the id. The id
// must belong to a Control, since a reference is returned.
template <class Control>
Control& Item(RecordingHost& host, UINT id)
{
    auto* control = dynamic_cast<Control*>(host.GetDlgItem(static_cast<int>(id)));
    EXPECT_NE(control, nullptr) << "control " << id;
    return *control;
}

// Adds two root items, "one" and "two", and returns the handle of "one". Nothing is selected
// afterwards, which is why the tree click case expects "-" in its TVN_SELCHANGING.
HTREEITEM AddTreeItems(RecordingHost& host)
{
    CTreeCtrl& tree = Item<CTreeCtrl>(host, IDC_TREE);
    HTREEITEM one = tree.InsertItem("one", 0, 0);
    tree.InsertItem("two", 0, 0);
    return one;
}

// Gives the list view one column and two rows, neither of them selected. The key case relies on
// that: it expects -1 as the row in LVN_KEYDOWN.
void AddRows(RecordingHost& host)
{
    CListCtrl& rows = Item<CListCtrl>(host, IDC_ROWS);
    rows.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    rows.InsertItem(0, "first");
    rows.InsertItem(1, "second");
}

// One row of the table. The action's result and the notifications are checked separately, because
// a user can do something that sends nothing, such as clicking the selected tab: acted is true and
// expected is empty.
struct Case {
    const char* name;
    std::function<void(RecordingHost&)> setup;   // by code, before recording starts
    // Returns whether the change could be made: the driver's answer for a user's input, or true
    // for a change by code.
    std::function<bool(RecordingHost&, platform::TestDriver&)> action;
    bool acted;                                     // whether a user could do it
    // Entries are "id:code/state" with a blank between them. "150:CBN_DROPDOWN/0
    // 150:CBN_SELENDOK/2" means that item 0 was still selected when the list dropped down and item
    // 2 when the pick was confirmed.
    const char* expected;                           // the notifications, in order
};

// For cases that start from the controls just as the template creates them.
const auto kNone = [](RecordingHost&) {};
// Turns a change by code into an action. Such a change gives no answer of its own, so the result
// is true and the driver goes unused. The function is captured by value because the returned
// lambda outlives the parameter.
auto Code(std::function<void(RecordingHost&)> change)
{
    return [change](RecordingHost& h, platform::TestDriver&) {
        change(h);
        return true;
    };
}

// The fields stand in the order of Case: name, setup, action, acted, expected. Names must stay
// different once CaseName has dropped blanks and punctuation, because googletest refuses two tests
// with one name. Most controls have both user cases and a case by code, so a notification sent
// from the wrong side shows up in one of them.
const Case kCases[] = {
    // Buttons.
    {"push button click", kNone, [](auto& h, auto& d) { return d.Click(h, IDC_PUSH); }, true, "101:BN_CLICKED/0"},
    {"auto check box toggles before BN_CLICKED", kNone, [](auto& h, auto& d) { return d.Click(h, IDC_AUTOCHECK); },
     true, "102:BN_CLICKED/1"},
    {"auto check box toggles back", [](auto& h) { Item<CButton>(h, IDC_AUTOCHECK).SetCheck(BST_CHECKED); },
     [](auto& h, auto& d) { return d.Click(h, IDC_AUTOCHECK); }, true, "102:BN_CLICKED/0"},
    {"SetCheck by code", kNone, Code([](auto& h) { Item<CButton>(h, IDC_AUTOCHECK).SetCheck(BST_CHECKED); }), true,
     ""},
    {"manual check box only notifies", kNone, [](auto& h, auto& d) { return d.Click(h, IDC_MANUALCHECK); }, true,
     "103:BN_CLICKED/0"},
    {"radio button checks before BN_CLICKED", kNone, [](auto& h, auto& d) { return d.Click(h, IDC_RADIO_B); }, true,
     "111:BN_CLICKED/1"},
    {"click on the checked radio button still notifies",
     [](auto& h) { Item<CButton>(h, IDC_RADIO_B).SetCheck(BST_CHECKED); },
     [](auto& h, auto& d) { return d.Click(h, IDC_RADIO_B); }, true, "111:BN_CLICKED/1"},
    {"group box takes no click", kNone, [](auto& h, auto& d) { return d.Click(h, IDC_GROUPBOX); }, false, ""},
    {"disabled button takes no click", [](auto& h) { Item<CButton>(h, IDC_PUSH).EnableWindow(FALSE); },
     [](auto& h, auto& d) { return d.Click(h, IDC_PUSH); }, false, ""},
    {"hidden button takes no click", [](auto& h) { Item<CButton>(h, IDC_PUSH).ShowWindow(SW_HIDE); },
     [](auto& h, auto& d) { return d.Click(h, IDC_PUSH); }, false, ""},
    {"EnableWindow, ShowWindow and SetWindowText of a button by code", kNone, Code([](auto& h) {
         // Disables and enables, hides and shows, so both directions of each change are covered
         // and the button ends up usable with a new caption.
         CButton& b = Item<CButton>(h, IDC_PUSH);
         b.EnableWindow(FALSE);
         b.EnableWindow(TRUE);
         b.ShowWindow(SW_HIDE);
         b.ShowWindow(SW_SHOW);
         b.SetWindowText("New");
     }),
     true, ""},

    // Combo boxes.
    {"combo box pick of another item", [](auto& h) { Item<CComboBox>(h, IDC_COMBO).SetCurSel(0); },
     [](auto& h, auto& d) { return d.Select(h, IDC_COMBO, 2); }, true,
     "150:CBN_DROPDOWN/0 150:CBN_SELENDOK/2 150:CBN_CLOSEUP/2 150:CBN_SELCHANGE/2"},
    {"combo box pick of the same item sends CBN_SELENDOK only",
     [](auto& h) { Item<CComboBox>(h, IDC_COMBO).SetCurSel(2); },
     [](auto& h, auto& d) { return d.Select(h, IDC_COMBO, 2); }, true,
     "150:CBN_DROPDOWN/2 150:CBN_SELENDOK/2 150:CBN_CLOSEUP/2"},
    {"combo box pick with nothing selected before", kNone, [](auto& h, auto& d) { return d.Select(h, IDC_COMBO, 0); },
     true, "150:CBN_DROPDOWN/-1 150:CBN_SELENDOK/0 150:CBN_CLOSEUP/0 150:CBN_SELCHANGE/0"},
    {"combo box arrow key in the closed box", [](auto& h) { Item<CComboBox>(h, IDC_COMBO).SetCurSel(0); },
     [](auto& h, auto& d) { return d.Key(h, IDC_COMBO, VK_DOWN); }, true,
     "150:CBN_SELENDOK/1 150:CBN_SELCHANGE/1"},
    {"combo box character typed into the closed box", [](auto& h) { Item<CComboBox>(h, IDC_COMBO).SetCurSel(0); },
     [](auto& h, auto& d) { return d.Type(h, IDC_COMBO, "T"); }, true, "150:CBN_SELENDOK/2 150:CBN_SELCHANGE/2"},
    {"combo box character that finds the selected item again",
     [](auto& h) { Item<CComboBox>(h, IDC_COMBO).SetCurSel(2); },
     [](auto& h, auto& d) { return d.Type(h, IDC_COMBO, "t"); }, true, ""},
    {"combo box pick of an item that is not there", kNone,
     [](auto& h, auto& d) { return d.Select(h, IDC_COMBO, 3); }, false, ""},
    {"combo box changes by code", kNone, Code([](auto& h) {
         // The list starts as zero, one, two. Adding "three" and inserting then deleting "minus"
         // leaves four items, so index 2 is "two" again when it is selected.
         CComboBox& c = Item<CComboBox>(h, IDC_COMBO);
         c.SetCurSel(1);
         // Clearing the selection is a change too, yet by code it sends no CBN_SELCHANGE.
         c.SetCurSel(-1);
         c.AddString("three");
         c.InsertString(0, "minus");
         c.DeleteString(0);
         c.SetCurSel(2);
         // Runs while an item is selected, so losing the selection together with the items must be
         // silent as well.
         c.ResetContent();
     }),
     true, ""},

    // List boxes.
    {"list box click", kNone, [](auto& h, auto& d) { return d.Select(h, IDC_LIST, 1); }, true, "160:LBN_SELCHANGE/1"},
    {"list box click on the selected item", [](auto& h) { Item<CListBox>(h, IDC_LIST).SetCurSel(1); },
     [](auto& h, auto& d) { return d.Select(h, IDC_LIST, 1); }, true, "160:LBN_SELCHANGE/1"},
    {"list box double click", kNone, [](auto& h, auto& d) { return d.DoubleClick(h, IDC_LIST, 2); }, true,
     "160:LBN_SELCHANGE/2 160:LBN_DBLCLK/2"},
    {"list box arrow key", [](auto& h) { Item<CListBox>(h, IDC_LIST).SetCurSel(0); },
     [](auto& h, auto& d) { return d.Key(h, IDC_LIST, VK_DOWN); }, true, "160:LBN_SELCHANGE/1"},
    {"list box without LBS_NOTIFY", kNone, [](auto& h, auto& d) { return d.Select(h, IDC_QUIET_LIST, 1); }, true,
     ""},
    {"list box changes by code", kNone, Code([](auto& h) {
         // Selects an item first, so the insertion and the deletion at index 0 happen in front of
         // a selected item. The last call clears the selection.
         CListBox& l = Item<CListBox>(h, IDC_LIST);
         l.SetCurSel(2);
         l.InsertString(0, "first");
         l.DeleteString(0);
         l.AddString("delta");
         l.SetCurSel(-1);
     }),
     true, ""},

    // Edit fields.
    {"SetWindowText of a single-line edit notifies inside the call", kNone,
     Code([](auto& h) { Item<CEdit>(h, IDC_EDIT).SetWindowText("abc"); }), true,
     "140:EN_UPDATE/abc 140:EN_CHANGE/abc"},
    {"SetWindowText of a multi-line edit sends nothing", kNone,
     Code([](auto& h) { Item<CEdit>(h, IDC_MULTILINE).SetWindowText("abc"); }), true, ""},
    {"typing into a single-line edit notifies per character", kNone,
     [](auto& h, auto& d) { return d.Type(h, IDC_EDIT, "ab"); }, true,
     "140:EN_UPDATE/a 140:EN_CHANGE/a 140:EN_UPDATE/ab 140:EN_CHANGE/ab"},
    {"Enter in a multi-line edit with want-return", kNone,
     [](auto& h, auto& d) { return d.Type(h, IDC_MULTILINE, "a\n"); }, true,
     "141:EN_UPDATE/a 141:EN_CHANGE/a 141:EN_UPDATE/a\r\n 141:EN_CHANGE/a\r\n"},
    {"typing past the limit is refused", [](auto& h) { Item<CEdit>(h, IDC_EDIT).LimitText(2); },
     [](auto& h, auto& d) { return d.Type(h, IDC_EDIT, "abc"); }, true,
     "140:EN_UPDATE/a 140:EN_CHANGE/a 140:EN_UPDATE/ab 140:EN_CHANGE/ab 140:EN_MAXTEXT/ab"},
    {"number edit refuses typed letters", kNone, [](auto& h, auto& d) { return d.Type(h, IDC_NUMBER, "1x"); }, true,
     "142:EN_UPDATE/1 142:EN_CHANGE/1"},
    {"replacing the whole text", [](auto& h) { Item<CEdit>(h, IDC_MULTILINE).SetWindowText("old"); },
     [](auto& h, auto& d) { return d.Replace(h, IDC_MULTILINE, "n"); }, true, "141:EN_UPDATE/n 141:EN_CHANGE/n"},
    {"LimitText, SetSel and a read-only style by code", kNone, Code([](auto& h) {
         // None of these calls changes the text, so neither EN_UPDATE nor EN_CHANGE is due.
         CEdit& e = Item<CEdit>(h, IDC_MULTILINE);
         e.LimitText(5);
         e.SetSel(0, -1);
         // The first argument is the style bits to remove, the second those to add: this adds
         // ES_READONLY and removes nothing.
         e.ModifyStyle(0, ES_READONLY);
     }),
     true, ""},
    {"read-only edit takes no typing", [](auto& h) { Item<CEdit>(h, IDC_EDIT).ModifyStyle(0, ES_READONLY); },
     [](auto& h, auto& d) { return d.Type(h, IDC_EDIT, "a"); }, false, ""},
    {"UpdateData reaches no handler, single-line edits included", [](auto& h) { h.m_text = "xyz"; },
     Code([](auto& h) { h.UpdateData(FALSE); }), true, ""},

    // Tabs.
    {"tab click", kNone, [](auto& h, auto& d) { return d.Select(h, IDC_TAB, 2); }, true,
     "170:TCN_SELCHANGING/0 170:TCN_SELCHANGE/2"},
    {"click on the selected tab", kNone, [](auto& h, auto& d) { return d.Select(h, IDC_TAB, 0); }, true, ""},
    {"tab changes by code", kNone, Code([](auto& h) {
         // Moves the selection and then inserts a tab in front of the selected one. Neither call
         // notifies, unlike SetCurFocus in the next case.
         CTabCtrl& t = Item<CTabCtrl>(h, IDC_TAB);
         t.SetCurSel(1);
         t.InsertItem(0, "T0");
     }),
     true, ""},
    {"SetCurFocus by code selects and notifies as the original does", kNone,
     Code([](auto& h) { Item<CTabCtrl>(h, IDC_TAB).SetCurFocus(1); }), true,
     "170:TCN_SELCHANGING/0 170:TCN_SELCHANGE/1"},

    // Trees.
    {"tree click", [](auto& h) { AddTreeItems(h); },
     [](auto& h, auto&) {
         // The first root item is "one", so its next sibling is "two". The item is found here by
         // walking the tree, because setup returns no handle to the action.
         CTreeCtrl& tree = Item<CTreeCtrl>(h, IDC_TREE);
         return platform::UserInput::SelectTreeItem(tree, tree.GetNextSiblingItem(tree.GetRootItem()));
     },
     true, "180:TVN_SELCHANGING/- 180:TVN_SELCHANGED/two"},
    {"tree arrow key", [](auto& h) { Item<CTreeCtrl>(h, IDC_TREE).SelectItem(AddTreeItems(h)); },
     [](auto& h, auto& d) { return d.Key(h, IDC_TREE, VK_DOWN); }, true,
     "180:TVN_KEYDOWN/one 180:TVN_SELCHANGING/one 180:TVN_SELCHANGED/two"},
    {"tree changes by code", kNone, Code([](auto& h) {
         // The items are added inside the action and not in setup, so the recording covers the
         // insertions as well as the selection and the expanding.
         CTreeCtrl& tree = Item<CTreeCtrl>(h, IDC_TREE);
         HTREEITEM one = AddTreeItems(h);
         tree.SelectItem(one);
         tree.Expand(one, TVE_EXPAND);
     }),
     true, ""},

    // List views.
    {"list view row click", [](auto& h) { AddRows(h); }, [](auto& h, auto& d) { return d.Select(h, IDC_ROWS, 1); },
     true, "190:LVN_ITEMCHANGED/1 190:NM_CLICK/1"},
    {"list view key", [](auto& h) { AddRows(h); }, [](auto& h, auto& d) { return d.Key(h, IDC_ROWS, VK_DELETE); },
     true, "190:LVN_KEYDOWN/-1"},
    {"list view changes by code", [](auto& h) { AddRows(h); }, Code([](auto& h) {
         // The same row as in the click case, which sends LVN_ITEMCHANGED. Selected by code, it
         // must send nothing. The third argument is the mask of the states to change.
         CListCtrl& rows = Item<CListCtrl>(h, IDC_ROWS);
         rows.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
         rows.SetItemText(0, 0, "renamed");
         rows.EnsureVisible(1, FALSE);
     }),
     true, ""},
};

// googletest finds this through the namespace of Case and prints the name for a failed parameter
// instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Holds no state: each test builds its own host and driver, so no case sees the controls of
// another.
class ControlNotificationTest : public testing::TestWithParam<Case> {};

// Runs one row of the table: prepare, forget what was recorded, act, compare.
TEST_P(ControlNotificationTest, SendsExactlyTheseNotifications)
{
    const Case& c = GetParam();
    RecordingHost host;
    platform::TestDriver driver;
    c.setup(host);
    // Has to stand between setup and action, so that whatever was recorded while the host was
    // built and prepared is not counted as the action's.
    host.trace.clear();
    bool acted = c.action(host, driver);
    // Not an ASSERT, so a refused action still gets its notifications compared.
    EXPECT_EQ(acted, c.acted) << c.name;
    // Compared as one text: a missing, extra or misplaced notification fails, and so does a wrong
    // state.
    EXPECT_EQ(host.Trace(), c.expected) << c.name;
}

// Makes a test name of the case name, since googletest does not accept blanks or punctuation
// there. Letters and digits are kept, and the first one after a gap becomes a capital: "list box
// without LBS_NOTIFY" gives "ListBoxWithoutLBSNOTIFY".
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    std::string name;
    bool upper = true;
    for (const char* p = info.param.name; *p; ++p) {
        // The cast matters because isalnum is undefined for a negative char.
        if (std::isalnum(static_cast<unsigned char>(*p))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
            upper = false;
        } else {
            // A run of separators counts as one gap: the comma and blank in "EnableWindow,
            // ShowWindow" lead to a single capital.
            upper = true;
        }
    }
    return name;
}

// Makes a separate test of each row, so a new row in the table needs no other code and one case
// can be run alone by its name.
INSTANTIATE_TEST_SUITE_P(EveryControl, ControlNotificationTest, testing::ValuesIn(kCases), CaseName);

}  // namespace
