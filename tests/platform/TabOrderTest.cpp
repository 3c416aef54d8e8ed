// The dialog manager's Tab order: stops in creation order, wrapping, radio groups entered at their checked button,
// hidden and disabled controls passed over.
#include "WindowTestTemplates.h"

#include "platform/CButton.h"
#include "platform/TabOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace windowtest;

namespace {

// Works as "nothing to set up" only while no control in the table has id 0: a row naming such a
// control would skip its setup without a word.
constexpr UINT kNone = 0;

// Rows fill these fields by position, and four of them are UINTs, so two swapped values would
// still compile.
struct TabCase {
    const char* name;
    UINT checked;   // the radio button checked first, or kNone
    UINT disabled;  // a control disabled first, or kNone
    UINT hidden;    // a control hidden first, or kNone
    UINT from;      // kNone: from the host itself
    // True walks backwards: from IDOK it wraps to IDC_COMBO, where false from IDC_COMBO wraps to
    // IDOK.
    bool previous;
    UINT expected;
};

// The radio rows belong together: with IDC_RADIO_B checked, Tab from IDC_MANUALCHECK lands on it,
// and the next Tab leaves the group for IDC_EDIT instead of visiting another radio button.
const TabCase kCases[] = {
    {"from outside to the first stop", kNone, kNone, kNone, kNone, false, IDOK},
    {"from outside back to the last stop", kNone, kNone, kNone, kNone, true, IDC_COMBO},
    {"wraps after the last stop", kNone, kNone, kNone, IDC_COMBO, false, IDOK},
    {"wraps before the first stop", kNone, kNone, kNone, IDOK, true, IDC_COMBO},
    {"a group with none checked keeps its template stop", kNone, kNone, kNone, IDC_MANUALCHECK, false, IDC_RADIO_A},
    {"a group is entered at its checked button", IDC_RADIO_B, kNone, kNone, IDC_MANUALCHECK, false, IDC_RADIO_B},
    {"and left from it", IDC_RADIO_B, kNone, kNone, IDC_RADIO_B, false, IDC_EDIT},
    {"entered backwards at its checked button", IDC_RADIO_C, kNone, kNone, IDC_EDIT, true, IDC_RADIO_C},
    {"a checked button without the stop style is one", IDC_RADIO_OTHER, kNone, kNone, IDC_RADIO_A, false,
     IDC_RADIO_OTHER},
    {"statics, group boxes and unstyled controls are passed", kNone, kNone, kNone, IDC_RADIO_A, false, IDC_EDIT},
    {"a disabled control is passed", kNone, IDC_PUSH, kNone, IDCANCEL, false, IDC_AUTOCHECK},
    {"a hidden control is passed", kNone, kNone, IDC_EDIT, IDC_RADIO_A, false, IDC_COMBO},
};

// Gives the id as text, so that a null or unknown window reads "none", which equals no number and
// fails the comparison with a readable message.
std::string Name(HWND hwnd)
{
    platform::WindowData* data = platform::FindWindowData(hwnd);
    return data ? std::to_string(data->id) : "none";
}

TEST(TabOrderTest, TabGoesToTheNextStopAsTheDialogManagerDoes)
{
    for (const TabCase& c : kCases) {
        // A fresh host for each row keeps a checked, disabled or hidden control from carrying over
        // into the next.
        RecordingHost host;
        // The cast is unchecked, so the id has to name a button.
        if (c.checked != kNone)
            static_cast<CButton*>(host.GetDlgItem(static_cast<int>(c.checked)))->SetCheck(BST_CHECKED);
        if (c.disabled != kNone)
            host.GetDlgItem(static_cast<int>(c.disabled))->EnableWindow(FALSE);
        if (c.hidden != kNone)
            host.GetDlgItem(static_cast<int>(c.hidden))->ShowWindow(SW_HIDE);
        HWND from = c.from == kNone ? host.m_hWnd : host.GetDlgItem(static_cast<int>(c.from))->m_hWnd;
        HWND next = platform::TabOrder::Next(host.m_hWnd, from, c.previous);
        // Gathered after the row's setup, so a failure shows the stops as Next met them.
        std::string stops;
        for (HWND stop : platform::TabOrder::Stops(host.m_hWnd))
            stops += Name(stop) + " ";
        EXPECT_EQ(Name(next), std::to_string(c.expected)) << c.name << "; stops: " << stops;
    }
}

}  // namespace
