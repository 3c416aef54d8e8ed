// The heating-curve dialog in the window model: the +10 deg C flow list, which the slope hides, keeps its selection
// and stays enabled while it is hidden, and shows the record's value again when the curve is given by two
// temperatures once more.
#include "forms/heating/CHzkrHeizkurveDlg.h"

#include "platform/CDialog.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "store/HzkrRegParam.h"
#include "support/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::TestDriver;

// What a person can tell of the +10 deg C list: shown or hidden, enabled or not, and the line it has selected.
std::string Plus10(TestDriver& d, CDialog& dlg)
{
    return std::string(d.Visible(dlg, IDC_HZKR_PLUS10) ? "shown" : "hidden") + " " +
        (d.Enabled(dlg, IDC_HZKR_PLUS10) ? "enabled" : "disabled") + " " +
        std::to_string(d.CurSel(dlg, IDC_HZKR_PLUS10));
}

TEST(CHzkrHeizkurveDlgTest, ThePlus10ListKeepsItsSelectionWhileTheSlopeHidesIt)
{
    resources::RegisterResources();
    const struct {
        const char* name;
        BYTE slope, curve, plus10;  // fields 15, 18 and 19; the control follows the outside temperature
        std::vector<UINT> clicks;   // radio buttons, one after the other
        std::vector<std::string> shown;  // the list after the dialog opened and after each click
        BYTE storedPlus10;               // field 19 after OK
    } cases[] = {
        {"two temperatures, then the slope and back",
         0, 60, 30,
         {IDC_HZKR_SLOPE, IDC_HZKR_TEMPERATURES},
         {"shown enabled 10", "hidden enabled 10", "shown enabled 10"},
         30},
        {"two temperatures, the slope, then the fixed value, which brings the two temperatures back",
         0, 70, 45,
         {IDC_HZKR_SLOPE, IDC_HZKR_FIXED},
         {"shown enabled 25", "hidden enabled 25", "shown enabled 25"},
         45},
        {"opened with the slope: hidden, nothing selected yet, enabled as the template made it",
         1, 120, 30,
         {IDC_HZKR_TEMPERATURES},
         {"hidden enabled -1", "shown enabled 10"},
         30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HzkrRegParam record;
        record.byOutsideTemp = 1;
        record.curveBySlope = c.slope;
        record.curve = c.curve;
        record.flowAtPlus10 = c.plus10;
        record.flowMax = 70;
        record.flowMin = 20;
        TestDriver driver;
        std::vector<std::string> shown;
        driver.WhenDialogRuns([&](CDialog& dlg) {
            shown.push_back(Plus10(driver, dlg));
            for (const UINT radio : c.clicks) {
                EXPECT_TRUE(driver.Click(dlg, radio)) << radio;
                shown.push_back(Plus10(driver, dlg));
            }
            // The list's items stay whatever the curve mode: the temperatures 20 to 99.
            EXPECT_EQ(driver.Items(dlg, IDC_HZKR_PLUS10).size(), 80u);
            EXPECT_TRUE(driver.Click(dlg, IDOK));
        });
        CHzkrHeizkurveDlg dialog(&record);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(record.flowAtPlus10, c.storedPlus10);
    }
}

}  // namespace
