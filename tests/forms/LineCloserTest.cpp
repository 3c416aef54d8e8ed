// Closing the lines a generated form hides whole: on a template of the form generator, each state of hidden controls
// and empty texts against where every control must then stand; a line shown again moves everything back, and what
// stands in a closed line stays where it was.
#include "forms/frame/LineCloser.h"
#include "forms/frame/FormLayout.h"

#include "platform/CFormView.h"
#include "platform/CFrameWnd.h"
#include "platform/DialogTemplate.h"
#include "platform/ResourceRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using forms::ControlKind;
using forms::LayoutGroup;

constexpr UINT kTemplate = 39001;

// Boxes 901 to 904; captions 911 to 919 before lists 921 to 929. Box 904 holds its rows in two columns: 916 and 918
// on its first line, 917 and 919 on its second.
const std::vector<LayoutGroup> kLayout = {
    {901,
     "A",
     {{911, "", 921, ControlKind::Combo}, {912, "", 922, ControlKind::Combo}, {913, "", 923, ControlKind::Combo}}},
    {902, "B", {{914, "", 924, ControlKind::Combo}}},
    {903, "C", {{915, "", 925, ControlKind::Combo}}},
    {904,
     "D",
     {{916, "", 926, ControlKind::Combo},
      {917, "", 927, ControlKind::Combo},
      {918, "", 928, ControlKind::Combo},
      {919, "", 929, ControlKind::Combo}},
     2},
};

class LineCloserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forms::EnsureTemplate(kTemplate, [] { return forms::DialogTemplateOf(kTemplate, kLayout, {}); });
        m_frame = new CFrameWnd;
        ASSERT_TRUE(m_frame->Create(nullptr, "Line closer test"));
        m_form = new CFormView(kTemplate);
        ASSERT_TRUE(m_form->Create(nullptr, "form", WS_VISIBLE, CRect(0, 0, 0, 0), m_frame, AFX_IDW_PANE_FIRST));
    }
    void TearDown() override { m_frame->DestroyWindow(); }

    // Every control shown, every caption and box with a text.
    void ShowAll()
    {
        for (const platform::ControlTemplate& c : Template().controls) {
            CWnd* control = m_form->GetDlgItem(static_cast<int>(c.id));
            control->ShowWindow(SW_SHOW);
            if (c.cls == platform::ControlClass::Static)
                control->SetWindowText("Caption:");
            if (c.cls == platform::ControlClass::Button && (c.style & BS_TYPEMASK) == BS_GROUPBOX)
                control->SetWindowText("Box");
        }
    }

    static const platform::DialogTemplate& Template()
    {
        return *platform::ResourceRegistry::Instance().Dialog(kTemplate);
    }

    // Where the control stands in the form, and where the template puts it moved up and made shorter.
    CRect Place(UINT id) const
    {
        CRect r;
        m_form->GetDlgItem(static_cast<int>(id))->GetWindowRect(&r);
        m_form->ScreenToClient(&r);
        return r;
    }
    static CRect Expected(const platform::ControlTemplate& c, int up, int shorter)
    {
        return platform::DialogUnitsToPixels({c.rect.x, c.rect.y - up, c.rect.cx, c.rect.cy - shorter});
    }

    CFrameWnd* m_frame = nullptr;
    CFormView* m_form = nullptr;
};

std::string Text(const CRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) + "x" +
        std::to_string(r.Height());
}

TEST_F(LineCloserTest, ALineHiddenWholeClosesAndOpensAgain)
{
    // Box B with its line: 11 units to its first line, one line of 16, its bottom line and the gap after the box.
    constexpr int kBoxB = 11 + 16 + 1 + 3;
    const struct {
        const char* what;
        std::vector<UINT> hide;   // controls hidden
        std::vector<UINT> empty;  // captions without text
        UINT firstMoved;          // this control and all after it in the template stand `up` units higher; 0 none
        int up;
        std::map<UINT, int> shorter;  // boxes so many units less high
    } cases[] = {
        {"nothing hidden", {}, {}, 0, 0, {}},
        {"a list and its caption in the middle of box A", {922}, {912}, 913, 16, {{901, 16}}},
        {"a list hidden beside its caption", {922}, {}, 0, 0, {}},
        {"an empty caption beside its list", {}, {912}, 0, 0, {}},
        // What stands in the second closed line does not move up over the first.
        {"the last two lines of box A", {922, 923}, {912, 913}, 902, 32, {{901, 32}}},
        {"box B hidden with its only line", {902, 924}, {914}, 903, kBoxB, {}},
        {"the line of box B hidden, the box shown", {924}, {914}, 903, 16, {{902, 16}}},
        // Without its caption, a box's lines stand as close below its top line as in a box without one.
        {"box C shown without its caption", {}, {903}, 915, 11 - 7, {{903, 11 - 7}}},
        {"box C without its caption and with its only line hidden", {925}, {903, 915}, 904, 16 + 11 - 7,
         {{903, 16 + 11 - 7}}},
        // A box hidden while its lines stay shown takes no room: its lines stand as rows of their own, as close
        // below what stands above as in a box without a caption.
        {"box A hidden, its lines shown", {901}, {}, 911, 11 - 7, {{901, 11 + 3 * 16 + 1}}},
        {"one column of a line of two hidden", {926}, {916}, 0, 0, {}},
        {"both columns of the last line of box D hidden", {927, 929}, {917, 919}, IDOK, 16, {{904, 16}}},
        {"everything shown again", {}, {}, 0, 0, {}},
    };
    forms::LineCloser closer(kTemplate);
    for (const auto& c : cases) {
        ShowAll();
        for (UINT id : c.hide)
            m_form->GetDlgItem(static_cast<int>(id))->ShowWindow(SW_HIDE);
        for (UINT id : c.empty)
            m_form->GetDlgItem(static_cast<int>(id))->SetWindowText("");
        closer.Apply(*m_form);
        std::string wrong;
        bool moved = false;
        for (const platform::ControlTemplate& control : Template().controls) {
            moved |= control.id == c.firstMoved;
            const auto shorter = c.shorter.find(control.id);
            const CRect expected =
                Expected(control, moved ? c.up : 0, shorter == c.shorter.end() ? 0 : shorter->second);
            if (Place(control.id) != expected)
                wrong +=
                    "\n  " + std::to_string(control.id) + " at " + Text(Place(control.id)) + ", not " + Text(expected);
        }
        EXPECT_TRUE(wrong.empty()) << c.what << ":" << wrong;
    }
}

// A template no generator built has no lines: nothing moves.
TEST_F(LineCloserTest, ATemplateWithoutLinesStaysAsItIs)
{
    platform::DialogTemplate plain = Template();
    plain.id = kTemplate + 1;
    platform::ResourceRegistry::Instance().AddDialog(plain);
    CFormView* form = new CFormView(plain.id);
    ASSERT_TRUE(form->Create(nullptr, "plain", WS_VISIBLE, CRect(0, 0, 0, 0), m_frame, AFX_IDW_PANE_FIRST + 1));
    form->GetDlgItem(922)->ShowWindow(SW_HIDE);
    form->GetDlgItem(912)->SetWindowText("");
    forms::LineCloser(plain.id).Apply(*form);
    for (const platform::ControlTemplate& c : plain.controls) {
        CRect r;
        form->GetDlgItem(static_cast<int>(c.id))->GetWindowRect(&r);
        form->ScreenToClient(&r);
        EXPECT_EQ(r, platform::DialogUnitsToPixels(c.rect)) << c.id;
    }
}

}  // namespace
