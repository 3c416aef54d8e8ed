// Dialog data exchange: values to controls and back, radio groups, indexes and control binding.
#include "WindowTestTemplates.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "support/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>

using namespace windowtest;

namespace {

// The recording host with an exchange the test chooses.
class ExchangeHost : public RecordingHost {
public:
    // Has to be set before the first UpdateData: calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(CDataExchange*)> exchange;
    void DoDataExchange(CDataExchange* dx) override { exchange(dx); }
};

TEST(DataExchangeTest, ChecksRadioGroupsAndIndexesRoundTrip)
{
    RecordingHost host;
    platform::TestDriver driver;
    host.m_check = BST_CHECKED;
    // The radio value is the zero-based place of the checked button in its group, so 1 checks B
    // and, after the click below, C reads as 2.
    host.m_radio = 1;
    host.m_comboIndex = 2;
    // A button of the following group is checked beforehand, so that an exchange running past the
    // end of the first group would be noticed by its losing the check.
    CButton* other = dynamic_cast<CButton*>(host.GetDlgItem(IDC_RADIO_OTHER));
    other->SetCheck(BST_CHECKED);
    ASSERT_TRUE(host.UpdateData(FALSE));
    EXPECT_EQ(driver.Check(host, IDC_AUTOCHECK), BST_CHECKED);
    EXPECT_EQ(driver.Check(host, IDC_RADIO_A), BST_UNCHECKED);
    EXPECT_EQ(driver.Check(host, IDC_RADIO_B), BST_CHECKED);
    EXPECT_EQ(driver.Check(host, IDC_RADIO_C), BST_UNCHECKED);
    EXPECT_EQ(driver.Check(host, IDC_RADIO_OTHER), BST_CHECKED) << "the next group is not touched";
    EXPECT_EQ(driver.CurSel(host, IDC_COMBO), 2);

    driver.Click(host, IDC_AUTOCHECK);
    driver.Click(host, IDC_RADIO_C);
    driver.Select(host, IDC_COMBO, 0);
    ASSERT_TRUE(host.UpdateData(TRUE));
    EXPECT_EQ(host.m_check, BST_UNCHECKED);
    EXPECT_EQ(host.m_radio, 2);
    EXPECT_EQ(host.m_comboIndex, 0);

    host.m_radio = -1;
    host.m_comboIndex = 7;
    ASSERT_TRUE(host.UpdateData(FALSE));
    for (UINT id : {IDC_RADIO_A, IDC_RADIO_B, IDC_RADIO_C})
        EXPECT_EQ(driver.Check(host, id), BST_UNCHECKED) << "-1 unchecks every button of the group";
    ASSERT_TRUE(host.UpdateData(TRUE));
    EXPECT_EQ(host.m_radio, -1) << "no button checked reads as -1";
    EXPECT_EQ(host.m_comboIndex, -1) << "an index the list cannot show leaves no selection";
}

TEST(DataExchangeTest, ControlMemberIsTheTemplatesControl)
{
    ExchangeHost host;
    platform::TestDriver driver;
    CComboBox member;
    CEdit edit;
    // Runs at each UpdateData. The second run meets members that are already bound and has to
    // leave their window handles as they are.
    host.exchange = [&](CDataExchange* dx) {
        DDX_Control(dx, IDC_COMBO, member);
        DDX_Control(dx, IDC_EDIT, edit);
        CString text = "abcdef";
        DDX_Text(dx, IDC_EDIT, text);
    };
    ASSERT_TRUE(host.UpdateData(FALSE));
    ASSERT_NE(member.m_hWnd, nullptr);
    edit.LimitText(8);
    HWND bound = member.m_hWnd;
    ASSERT_TRUE(host.UpdateData(FALSE));
    EXPECT_EQ(member.m_hWnd, bound) << "binding happens once";

    member.SetCurSel(1);
    EXPECT_EQ(driver.CurSel(host, IDC_COMBO), 1);
    driver.Select(host, IDC_COMBO, 2);
    EXPECT_EQ(member.GetCurSel(), 2);
    // The number after the slash is the selection at that moment: still 1 when the list drops
    // down, 2 from then on. The earlier SetCurSel(1) leaves no entry, as only the driver's
    // selection notifies.
    EXPECT_EQ(host.Trace(), "150:CBN_DROPDOWN/1 150:CBN_SELENDOK/2 150:CBN_CLOSEUP/2 150:CBN_SELCHANGE/2")
        << "notifications still reach the host";

    EXPECT_EQ(edit.GetLimitText(), 8u) << "the bound member limits the template's field";
    // The field holds the six letters of "abcdef" and the limit is 8, so two more fit: "x" and "y"
    // go in at the caret in front, and "z" is dropped.
    driver.Type(host, IDC_EDIT, "xyz");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "xyabcdef") << "typing at the caret stops at the limit";
}

}  // namespace
