// Frames, views and forms as the start-up uses them; placement and show states; finding and posting to windows by
// title, here and in other processes; the observer a window backend relies on; headless prompts and the cursor.
#include "WindowTestTemplates.h"

#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CDocument.h"
#include "platform/CFileDialog.h"
#include "platform/CFormView.h"
#include "platform/CFrameWnd.h"
#include "platform/CSingleDocTemplate.h"
#include "platform/CStatusBar.h"
#include "platform/CToolBar.h"
#include "platform/CWaitCursor.h"
#include "platform/CWinApp.h"
#include "platform/RemoteWindow.h"
#include "platform/Prompts.h"
#include "platform/ResourceRegistry.h"
#include "support/TestDriver.h"
#include "platform/UserInput.h"
#include "platform/Win32Window.h"
#include "platform/WindowObserver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace windowtest;

namespace {

// Puts a small document-view program together and acts on it as its code and its user would.
// OpenFrame lets a document template build the frame with its start view; ShowForm and SwitchView
// then put a form into the frame's pane, while TestDriver and UserInput play the person. Views and
// forms append their calls to the shared g_trace, so a test clears it before a step and compares
// the order of events as one string. Other tests use bare frames, publish titles as another
// process would, script prompts, or attach an observer and count its reports.
constexpr UINT kFrameResource = 9200;
// Each entry ends with a space, so the expected strings do too. The string outlives a test, which
// is why SetUp clears it.
std::string g_trace;

// The template creates this view from its runtime class, which takes the DYNCREATE macros and a
// default constructor. TestForm needs neither, since the tests create it with new.
class StartView : public CView {
    DECLARE_DYNCREATE(StartView)
public:
    void OnInitialUpdate() override
    {
        g_trace += "start:initial ";
        CView::OnInitialUpdate();
    }
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override
    {
        // "(self)" is added when the view is told of its own activation. Opening the frame gives
        // "start:on(self) "; switching to a form gives "start:off ", because activated is then the
        // form.
        g_trace += std::string("start:") + (activate ? "on" : "off") + (activated == this ? "(self) " : " ");
        (void)deactivated;
        CView::OnActivateView(activate, activated, deactivated);
    }
};
IMPLEMENT_DYNCREATE(StartView, CView)

class TestDocument : public CDocument {
    DECLARE_DYNCREATE(TestDocument)
};
IMPLEMENT_DYNCREATE(TestDocument, CDocument)

class TestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(TestFrame)
public:
    CToolBar toolBar;
    CStatusBar statusBar;
    // Returning -1 makes the window's creation fail, so a frame exists only with both bars in
    // place. The base class runs first, as the bars need the frame as their parent.
    int OnCreate(LPCREATESTRUCT cs)
    {
        if (CFrameWnd::OnCreate(cs) == -1)
            return -1;
        static const UINT panes[] = {ID_SEPARATOR};
        return toolBar.CreateEx(this, TBSTYLE_LIST, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT) &&
                       statusBar.Create(this) && statusBar.SetIndicators(panes, 1)
                   ? 0
                   : -1;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(TestFrame, CFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// A form as the program's forms are: a combo member bound by data exchange, filled on its first activation.
class TestForm : public CFormView {
public:
    explicit TestForm(const char* name) : CFormView(IDD_FORM), m_name(name) {}
    CComboBox m_combo;
    CString m_title;
    bool loaded = false;
    // Serves both directions of data exchange. The first run binds m_combo to its window; with
    // FALSE, m_title is written to the label, and as it starts out empty, the label is blank until
    // the first activation.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_COMBO, m_combo);
        DDX_Text(dx, IDC_LABEL, m_title);
    }
    void OnInitialUpdate() override
    {
        CFormView::OnInitialUpdate();
        // Traced after the base call so that binding done there is seen: bound=1 means that
        // m_combo already has a window.
        g_trace += m_name + ":initial(bound=" + std::to_string(m_combo.m_hWnd != nullptr) + ") ";
    }
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override
    {
        g_trace += m_name + (activate ? ":on " : ":off ");
        // The form is filled on its first activation alone. Without the flag, each return to the
        // form would set the selection to 2 again and discard what the user chose.
        if (activate && !loaded) {
            loaded = true;
            m_title = ("Form " + m_name).c_str();
            // Needs the bound combo, so WM_INITIALUPDATE must reach the form before its first
            // activation. Index 2 is the third entry, which the template has to provide.
            m_combo.SetCurSel(2);
            // Carries the new m_title to the label; setting the member alone changes nothing on
            // the screen.
            UpdateData(FALSE);
        }
        CFormView::OnActivateView(activate, activated, deactivated);
    }

private:
    std::string m_name;
};

// The start-up's form switch: the new form takes the pane's id, the old one is hidden, the new one shown and
// activated, the layout recalculated.
CView* SwitchView(CFrameWnd& frame, CView* next)
{
    // The frame must already have an active view, as the pointer is used unchecked.
    CView* old = frame.GetActiveView();
    // Saved before it is overwritten, for a true swap. With the start view at AFX_IDW_PANE_FIRST
    // and form A at 0xE901, A takes the pane's id and the start view 0xE901. The layout finds the
    // view to fill the pane by that id.
    const int oldId = old->GetDlgCtrlID();
    old->SetDlgCtrlID(next->GetDlgCtrlID());
    next->SetDlgCtrlID(oldId);
    old->ShowWindow(SW_HIDE);
    next->ShowWindow(SW_SHOW);
    // Tells the old view first and the new one second, which gives a trace such as "start:off A:on
    // ".
    frame.SetActiveView(next);
    // The forms are created with an empty rectangle, so it is this step that gives the shown one
    // its size.
    frame.RecalcLayout();
    next->Invalidate();
    return old;
}

class WindowModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestTemplates();
        // The text up to the first newline becomes the frame's title, which the template test
        // reads back as "Model frame".
        platform::ResourceRegistry::Instance().AddString(kFrameResource, "Model frame\n\nModel\n");
        g_trace.clear();
    }
    void TearDown() override
    {
        // Null where no main window was set or where the test closed it itself, as the main loop
        // test does.
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        // A quit request left standing would make a later test's message loop return at once.
        platform::ResetQuit();
    }
    CFrameWnd* OpenFrame()
    {
        auto* docTemplate = new CSingleDocTemplate(kFrameResource, RUNTIME_CLASS(TestDocument),
                                                   RUNTIME_CLASS(TestFrame), RUNTIME_CLASS(StartView));
        // Hands the template over to the application object, which deletes it; the test must not.
        app.AddDocTemplate(docTemplate);
        // A null path opens a new, untitled document. EXPECT instead of ASSERT, because a fatal
        // assertion can be used only in a function that returns void.
        EXPECT_NE(docTemplate->OpenDocumentFile(nullptr), nullptr);
        // Gives null when the main window is missing or no frame, so callers assert on the result
        // before using it.
        return dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
    }

    // A form of the frame, created, filled and switched in as the shown one; null when it cannot be created.
    TestForm* ShowForm(CFrameWnd& frame)
    {
        CCreateContext context;
        context.m_pCurrentDoc = frame.GetActiveDocument();
        auto* form = new TestForm("A");
        // Style 0 lacks WS_VISIBLE, so the form starts hidden, and 0xE901 keeps it out of the pane
        // that the start view still holds.
        if (!form->Create(nullptr, "morv9274 View", 0, CRect(0, 0, 0, 0), &frame, 0xE901, &context))
            return nullptr;
        // Must precede the switch: activation selects an entry in the combo, which this message
        // gets bound.
        form->SendMessage(WM_INITIALUPDATE);
        SwitchView(frame, form);
        return form;
    }

    CWinApp app {"Model test"};
    platform::TestDriver driver;
};

TEST_F(WindowModelTest, DocumentTemplateMakesTheFrameItsActiveViewAndTheMainWindow)
{
    CFrameWnd* frame = OpenFrame();
    ASSERT_NE(frame, nullptr);
    CString title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "Model frame");
    CView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_NE(view->GetDocument(), nullptr);
    EXPECT_EQ(frame->GetActiveDocument(), view->GetDocument());
    // The activation comes before the initial update, so a view's OnActivateView cannot count on
    // anything its OnInitialUpdate prepares.
    EXPECT_EQ(g_trace, "start:on(self) start:initial ");
    EXPECT_TRUE(frame->IsWindowVisible());
}

TEST_F(WindowModelTest, FormsAreCreatedHiddenAndSwitchedInWithTheirActivation)
{
    CFrameWnd* frame = OpenFrame();
    ASSERT_NE(frame, nullptr);
    CCreateContext context;
    context.m_pCurrentDoc = frame->GetActiveDocument();
    auto* first = new TestForm("A");
    auto* second = new TestForm("B");
    ASSERT_TRUE(first->Create(nullptr, "morv9274 View", 0, CRect(0, 0, 0, 0), frame, 0xE901, &context));
    ASSERT_TRUE(second->Create(nullptr, "morv9274 View", 0, CRect(0, 0, 0, 0), frame, 0xE902, &context));
    EXPECT_FALSE(first->IsWindowVisible());
    // Drops the entries made while the frame was opened, so that the next comparison covers the
    // two initial updates alone.
    g_trace.clear();
    first->SendMessage(WM_INITIALUPDATE);
    second->SendMessage(WM_INITIALUPDATE);
    EXPECT_EQ(g_trace, "A:initial(bound=1) B:initial(bound=1) ") << "members are bound before any activation";
    EXPECT_EQ(driver.Text(*first, IDC_LABEL), "") << "the template's placeholder text is replaced";

    g_trace.clear();
    CView* start = SwitchView(*frame, first);
    EXPECT_EQ(g_trace, "start:off A:on ");
    EXPECT_EQ(first->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(start->GetDlgCtrlID(), 0xE901);
    EXPECT_TRUE(first->IsWindowVisible());
    EXPECT_FALSE(start->IsWindowVisible());
    EXPECT_EQ(driver.Text(*first, IDC_LABEL), "Form A");
    CRect pane;
    first->GetClientRect(&pane);
    EXPECT_GT(pane.Width(), 0) << "the switched-in form fills the pane";

    g_trace.clear();
    // The ids move along with each switch. A gives the pane's id to B and takes 0xE902; the second
    // switch swaps them back, so A is in the pane again and B has 0xE902.
    SwitchView(*frame, second);
    SwitchView(*frame, first);
    EXPECT_EQ(g_trace, "A:off B:on B:off A:on ");
    EXPECT_EQ(driver.CurSel(*first, IDC_COMBO), 2) << "a hidden form keeps its state";
    g_trace.clear();
    frame->SetActiveView(first);
    EXPECT_EQ(g_trace, "") << "activating the active view again calls nothing";
    EXPECT_FALSE(driver.Select(*second, IDC_COMBO, 1)) << "no user reaches a hidden form";
}

TEST_F(WindowModelTest, TheFocusComesBackToTheFormsControlWhenItsDialogEnds)
{
    // However the person ends a dialog a form's button opened (and one it opened in turn), the form's control has
    // the focus again when the frame is active again, and Tab and Shift+Tab go on from it, not from the form's ends.
    struct EndCase {
        const char* name;
        // Runs inside the dialog's DoModal and must end that dialog, or DoModal would not return
        // to the test.
        std::function<void(platform::TestDriver&, CDialog&)> end;
    };
    const EndCase cases[] = {
        {"Escape", [](platform::TestDriver& d, CDialog& dlg) { d.Key(dlg, IDC_EDIT, VK_ESCAPE); }},
        {"Enter", [](platform::TestDriver& d, CDialog& dlg) { d.Key(dlg, IDC_EDIT, VK_RETURN); }},
        {"Cancel", [](platform::TestDriver& d, CDialog& dlg) { d.Click(dlg, IDCANCEL); }},
        {"the close box",
         [](platform::TestDriver&, CDialog& dlg) {
             // A close box belongs to a window with a system menu, so the style is added before
             // the user's close is played.
             dlg.ModifyStyle(0, WS_SYSMENU);
             platform::UserInput::CloseWindow(dlg);
         }},
        {"a dialog of the dialog first",
         [](platform::TestDriver& d, CDialog& dlg) {
             CWnd* cancel = dlg.GetDlgItem(IDCANCEL);
             // Gives the outer dialog a known focus, so that its return after the inner dialog can
             // be checked.
             cancel->SetFocus();
             // Registered before DoModal, which blocks until the inner dialog has ended.
             d.WhenDialogRuns([&d](CDialog& inner) { d.Key(inner, IDC_EDIT, VK_ESCAPE); });
             CDialog inner(IDD_SMALL, cancel);
             inner.DoModal();
             EXPECT_EQ(platform::TestDriver::Focus(), cancel) << "the outer dialog's button has the focus again";
             // The inner dialog's end leaves the outer one running; this key ends it as well.
             d.Key(dlg, IDCANCEL, VK_ESCAPE);
         }},
    };
    CFrameWnd* frame = OpenFrame();
    ASSERT_NE(frame, nullptr);
    TestForm* form = ShowForm(*frame);
    ASSERT_NE(form, nullptr);
    CWnd* button = form->GetDlgItem(IDC_PUSH);
    for (const EndCase& c : cases) {
        // Needed in each round, because the Shift+Tab check at the end of the previous one leaves
        // the focus on the combo.
        ASSERT_TRUE(platform::UserInput::TakeFocus(*button));
        driver.WhenDialogRuns([&](CDialog& dlg) { c.end(driver, dlg); });
        CDialog dlg(IDD_SMALL, button);
        dlg.DoModal();
        EXPECT_EQ(platform::TestDriver::Focus(), button) << c.name;
        EXPECT_EQ(CWnd::GetActiveWindow(), frame) << c.name;
        // The button is the form's last stop: Shift+Tab from it reaches the list before it, from nowhere the button.
        CWnd* focus = platform::TestDriver::Focus();
        // The focus checks above do not stop the test, so focus may be null here; the key then
        // goes to the frame and the case fails without a crash.
        ASSERT_TRUE(driver.PressKey(focus ? *focus : *frame, VK_TAB, platform::UserInput::kShift));
        EXPECT_EQ(platform::TestDriver::Focus(), form->GetDlgItem(IDC_COMBO)) << c.name;
    }
}

TEST_F(WindowModelTest, AControlThatLostTheFocusByBeingDisabledOrHiddenGetsItBackWhenItCanTakeItAgain)
{
    // A form that shows a record again disables its controls, the focused one among them, and enables them again
    // (the input form does so on a click of a type radio): the focus stays where the person put it, and Tab goes on
    // from there. A control that comes back after another one took the focus gets nothing.
    struct LossCase {
        const char* name;
        std::function<void(CWnd&, bool)> lose;  // false: takes the focus away, true: gives the control back
        // Selects the expectation: with true the button keeps the focus, with false the combo gets
        // it back.
        bool otherTookIt;
    };
    const LossCase cases[] = {
        {"disabled and enabled again", [](CWnd& c, bool back) { c.EnableWindow(back); }, false},
        {"hidden and shown again", [](CWnd& c, bool back) { c.ShowWindow(back ? SW_SHOW : SW_HIDE); }, false},
        {"another control took the focus meanwhile", [](CWnd& c, bool back) { c.EnableWindow(back); }, true},
    };
    CFrameWnd* frame = OpenFrame();
    ASSERT_NE(frame, nullptr);
    TestForm* form = ShowForm(*frame);
    ASSERT_NE(form, nullptr);
    CWnd* combo = form->GetDlgItem(IDC_COMBO);
    CWnd* button = form->GetDlgItem(IDC_PUSH);
    for (const LossCase& c : cases) {
        ASSERT_TRUE(platform::UserInput::TakeFocus(*combo));
        c.lose(*combo, false);
        // While the control cannot take it, the focus is nowhere; it does not pass to a neighbour,
        // which would then keep it.
        EXPECT_EQ(platform::TestDriver::Focus(), nullptr) << c.name;
        if (c.otherTookIt) {
            // Another control taking the focus ends the combo's claim to get it back.
            ASSERT_TRUE(platform::UserInput::TakeFocus(*button));
        }
        c.lose(*combo, true);
        EXPECT_EQ(platform::TestDriver::Focus(), c.otherTookIt ? button : combo) << c.name;
        // The focus is on the button in this case, so Tab from the combo has nothing to show.
        if (c.otherTookIt)
            continue;
        ASSERT_TRUE(driver.PressKey(*combo, VK_TAB));
        EXPECT_EQ(platform::TestDriver::Focus(), button) << c.name << ": Tab goes on from the list";
    }
}

TEST_F(WindowModelTest, PlacementOfAFrameCreatedMinimised)
{
    // A frame deletes itself when its window is destroyed, so the test ends with DestroyWindow and
    // never with delete.
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Placement", WS_OVERLAPPEDWINDOW | WS_MINIMIZE, CRect(10, 20, 759, 623)));
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(frame->GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
    // The rectangle given at creation is reported as the restored position, although the frame
    // starts minimised.
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(10, 20, 759, 623));

    frame->ShowWindow(SW_SHOWMAXIMIZED);
    frame->GetWindowPlacement(&placement);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(10, 20, 759, 623)) << "the restored placement is kept";
    CRect now;
    frame->GetWindowRect(&now);
    EXPECT_EQ(now, platform::ScreenRect());

    frame->ShowWindow(SW_RESTORE);
    // Follows the restore, so that the normal rectangle is moved and not the maximised one.
    frame->CenterWindow();
    frame->GetWindowPlacement(&placement);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    CRect normal(placement.rcNormalPosition);
    // Centring moves the frame without resizing it: 759 - 10 = 749 wide and 623 - 20 = 603 high,
    // as created.
    EXPECT_EQ(normal.Size(), CSize(749, 603));
    const CRect screen = platform::ScreenRect();
    // Halving whole numbers can put the two centres one pixel apart, hence the tolerance of 1.
    EXPECT_LE(std::abs((normal.left + normal.right) / 2 - (screen.left + screen.right) / 2), 1);
    frame->DestroyWindow();
}

TEST_F(WindowModelTest, APersonsPlacementOfAFrameIsWhatItsPlacementReports)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Placed", WS_OVERLAPPEDWINDOW, CRect(10, 20, 759, 623)));
    EXPECT_FALSE(platform::UserInput::PlaceWindow(*frame, CRect(0, 0, 500, 400), SW_SHOWNORMAL))
        << "nobody moves a hidden window";
    frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(platform::UserInput::PlaceWindow(*frame, CRect(30, 40, 530, 440), SW_SHOWNORMAL));
    WINDOWPLACEMENT placement;
    frame->GetWindowPlacement(&placement);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(30, 40, 530, 440));
    CRect now;
    frame->GetWindowRect(&now);
    EXPECT_EQ(now, CRect(30, 40, 530, 440));

    // With SW_SHOWMAXIMIZED the rectangle passed is the one to restore to, not the area covered
    // now, and it comes back as rcNormalPosition.
    ASSERT_TRUE(platform::UserInput::PlaceWindow(*frame, CRect(30, 40, 530, 440), SW_SHOWMAXIMIZED));
    frame->GetWindowPlacement(&placement);
    EXPECT_EQ(placement.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(30, 40, 530, 440)) << "the restored placement is kept";
    EXPECT_FALSE(platform::UserInput::PlaceWindow(*frame, CRect(0, 0, 0, 400), SW_SHOWNORMAL))
        << "a window without width is no placement";
    frame->DestroyWindow();
}

TEST_F(WindowModelTest, FindWindowAndPostMessageReachLocalWindowsByExactTitle)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Vorna - model test"));
    // Copied out because the frame object is gone once the close has run; after that the handle
    // alone may be used.
    HWND hwnd = frame->m_hWnd;
    EXPECT_EQ(FindWindowA(nullptr, "Vorna - model test"), hwnd);
    EXPECT_EQ(FindWindowA(nullptr, "vorna - model test"), nullptr) << "the title must match exactly";
    EXPECT_TRUE(PostMessageA(hwnd, WM_CLOSE, 0, 0));
    EXPECT_TRUE(platform::TestDriver::Exists(hwnd)) << "posting does not wait";
    // Delivers the posted WM_CLOSE, whose default handling destroys the frame.
    driver.RunPending();
    EXPECT_FALSE(platform::TestDriver::Exists(hwnd));
    EXPECT_FALSE(PostMessageA(hwnd, WM_CLOSE, 0, 0));
}

TEST_F(WindowModelTest, ATitledFrameIsReachableFromOtherProcessesWhileItExists)
{
    // Published titles are visible to every process, so the process id keeps concurrent runs from
    // finding each other's frames.
    std::string title = "morv9274 window test " + std::to_string(getpid());
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, title.c_str()));
    EXPECT_TRUE(platform::remote::Exists(title.c_str()));
    frame->DestroyWindow();
    EXPECT_FALSE(platform::remote::Exists(title.c_str()));
}

TEST_F(WindowModelTest, FrameWhoseTitleIsHeldElsewhereBecomesReachableOnceItIsFree)
{
    std::string title = "morv9274 held title " + std::to_string(getpid());
    ASSERT_TRUE(platform::remote::Publish(title.c_str(), [](UINT, WPARAM, LPARAM) {}));  // the ending instance
    auto* frame = new CFrameWnd;
    // Creation succeeds although the title is taken; the frame is merely not reachable from
    // outside yet.
    ASSERT_TRUE(frame->Create(nullptr, title.c_str()));
    app.m_pMainWnd = frame;
    HWND hwnd = frame->m_hWnd;
    platform::remote::Unpublish(title.c_str());
    // Freeing the title does not publish the frame by itself; that happens in the idle step that
    // follows.
    EXPECT_FALSE(platform::remote::Exists(title.c_str()));
    app.OnIdle(0);
    EXPECT_TRUE(platform::remote::Exists(title.c_str())) << "published again while the loop is idle";
    EXPECT_TRUE(platform::remote::Post(title.c_str(), WM_CLOSE, 0, 0));
    // The post only hands the message over. The frame closes when the message loop gets to it, so
    // the loop runs until the handle is gone, for 2 s at most.
    EXPECT_TRUE(driver.RunUntil([&] { return !platform::TestDriver::Exists(hwnd); }, std::chrono::milliseconds(2000)))
        << "a close from another process runs the frame's close";
}

TEST_F(WindowModelTest, FindWindowAndPostMessageFallBackToOtherProcessesWindows)
{
    std::string title = "morv9274 other process " + std::to_string(getpid());
    UINT received = 0;
    WPARAM receivedW = 0;
    // The callback writes to locals of this test by reference, so the title has to be unpublished
    // before they go out of scope.
    ASSERT_TRUE(platform::remote::Publish(title.c_str(), [&](UINT message, WPARAM wParam, LPARAM) {
        received = message;
        receivedW = wParam;
    }));
    // No local window has this title, so the handle returned stands for the published one;
    // PostMessageA accepts it, while TestDriver does not know it as a window.
    HWND remote = FindWindowA(nullptr, title.c_str());
    ASSERT_NE(remote, nullptr);
    EXPECT_FALSE(platform::TestDriver::Exists(remote)) << "not a window of this process";
    EXPECT_TRUE(PostMessageA(remote, WM_USER + 5, 7, 0));
    // received starts at 0 and WM_USER + 5 is not 0, so any delivery ends the wait.
    EXPECT_TRUE(driver.RunUntil([&] { return received != 0; }, std::chrono::milliseconds(2000)));
    EXPECT_EQ(received, WM_USER + 5);
    EXPECT_EQ(receivedW, 7u);
    platform::remote::Unpublish(title.c_str());
    EXPECT_FALSE(PostMessageA(remote, WM_USER + 5, 7, 0)) << "gone with its publisher";
}

// Counts what the model reports, as a window backend would mirror it.
class CountingObserver : public platform::WindowObserver {
public:
    // Keeps the reports in order of arrival. The handles are only compared, so entries for
    // destroyed windows do no harm.
    std::vector<std::pair<HWND, platform::WindowChange>> changes;
    int cursorChanges = 0;
    void WindowChanged(HWND hwnd, platform::WindowChange change) override { changes.emplace_back(hwnd, change); }
    void CursorChanged(HCURSOR) override { ++cursorChanges; }
    int Count(HWND hwnd, platform::WindowChange change) const
    {
        int n = 0;
        for (const auto& c : changes)
            n += c.first == hwnd && c.second == change;
        return n;
    }
};

TEST_F(WindowModelTest, EveryChangeByCodeOrByTheUserReachesTheObserver)
{
    RecordingHost host;
    CountingObserver observer;
    // Registered after the host was created, so the reports of its creation do not enter the
    // counts.
    platform::AddWindowObserver(&observer);
    auto& combo = *dynamic_cast<CComboBox*>(host.GetDlgItem(IDC_COMBO));
    HWND hwnd = combo.m_hWnd;
    combo.SetCurSel(1);
    driver.Select(host, IDC_COMBO, 2);
    combo.AddString("three");
    combo.EnableWindow(FALSE);
    combo.SetDlgCtrlID(999);
    {
        // The scope matters: the constructor sets the wait cursor and the destructor puts the old
        // one back, which makes the two cursor changes expected below.
        CWaitCursor wait;
        EXPECT_TRUE(platform::IsWaitCursor(platform::CurrentCursor()));
    }
    EXPECT_FALSE(platform::IsWaitCursor(platform::CurrentCursor()));
    host.GetDlgItem(IDC_EDIT)->DestroyWindow();
    // The observer lives on the stack and must be removed before it is destroyed. The checks up to
    // here are EXPECTs, so a failed one does not skip this line.
    platform::RemoveWindowObserver(&observer);

    // One report from SetCurSel(1) by code and one from the driver's selection of entry 2 as the
    // user.
    EXPECT_EQ(observer.Count(hwnd, platform::WindowChange::Selection), 2);
    EXPECT_EQ(observer.Count(hwnd, platform::WindowChange::Items), 1);
    EXPECT_EQ(observer.Count(hwnd, platform::WindowChange::Enabled), 1);
    EXPECT_EQ(observer.Count(hwnd, platform::WindowChange::Id), 1);
    EXPECT_EQ(observer.cursorChanges, 2);
    bool destroyed = false;
    for (const auto& c : observer.changes)
        destroyed |= c.second == platform::WindowChange::Destroyed;
    EXPECT_TRUE(destroyed);
}

TEST_F(WindowModelTest, GetWindowWalksTheChildrenInTheTemplatesOrder)
{
    RecordingHost host;
    std::vector<UINT> walked;
    // GW_CHILD gives the first child and GW_HWNDNEXT the one after it until null, so walked holds
    // the ids in sibling order, ready to compare with the template's list.
    for (CWnd* child = host.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        walked.push_back(static_cast<UINT>(child->GetDlgCtrlID()));
    std::vector<UINT> expected;
    for (const platform::ControlTemplate& c : platform::ResourceRegistry::Instance().Dialog(IDD_ALL_CONTROLS)->controls)
        expected.push_back(c.id);
    EXPECT_EQ(walked, expected);
    // A control has no child, and the host no sibling.
    EXPECT_EQ(host.GetDlgItem(IDC_COMBO)->GetWindow(GW_CHILD), nullptr);
    EXPECT_EQ(host.GetWindow(GW_HWNDNEXT), nullptr);
}

TEST_F(WindowModelTest, HeadlessMessageBoxWritesOneEscapedLineAndAnswersItsDefaultButton)
{
    testing::internal::CaptureStderr();
    int answer = MessageBoxA(nullptr, "Non \xE8 stato\tpossibile\\\nRiprova", "morv9274 - Message: 1.009",
                             MB_SYSTEMMODAL | MB_ICONHAND);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(err, "morv9274 - Message: 1.009\t0x1010\tNon \xC3\xA8 stato\\tpossibile\\\\\\nRiprova\n")
        << "UTF-8 on the terminal";
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, "Non \xE8 stato\tpossibile\\\nRiprova") << "Windows-1252 in the capture";
    driver.ClearPrompts();
    EXPECT_TRUE(driver.MessageBoxes().empty());

    // The default is the first button unless MB_DEFBUTTON2 names the second: Cancel beside OK, No
    // beside Yes. Icon flags must not change the answer.
    const struct {
        UINT flags;
        int answer;
    } defaults[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
    };
    for (const auto& d : defaults)
        EXPECT_EQ(platform::HeadlessPrompts::DefaultAnswer(d.flags), d.answer) << d.flags;
}

TEST_F(WindowModelTest, FileDialogAnswersTheScriptedPathElseCancels)
{
    // Keeps the prompts' output out of the test log; the matching GetCapturedStderr below ends the
    // capture and drops the text.
    testing::internal::CaptureStderr();
    CFileDialog save(FALSE, "html", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Schema online (*.html)|*.html||");
    save.m_ofn.lpstrInitialDir = "/opt/morv9274";
    EXPECT_EQ(save.DoModal(), IDCANCEL) << "nothing scripted";

    driver.AnswerNextFileDialog("/tmp/out/schema");
    EXPECT_EQ(save.DoModal(), IDOK);
    // The scripted path has no extension, so "html" from the constructor is appended, and the
    // name, extension and folder are all taken from the completed path.
    EXPECT_EQ(save.GetPathName(), "/tmp/out/schema.html") << "the default extension is added";
    EXPECT_EQ(save.GetFileName(), "schema.html");
    EXPECT_EQ(save.GetFileExt(), "html");
    EXPECT_EQ(save.GetFolderPath(), "/tmp/out");

    CFileDialog open(TRUE, nullptr, "old.dat", OFN_FILEMUSTEXIST, "Dati di funzione KRX9274 (*.dat)|*.dat||");
    // The backslash counts as a separator here too, so the name is what follows the last one, and
    // the extension keeps its upper case.
    driver.AnswerNextFileDialog("C:\\dati\\funzioni.DAT");
    EXPECT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetFileExt(), "DAT") << "the extension as chosen";
    EXPECT_EQ(open.GetFileName(), "funzioni.DAT");
    testing::internal::GetCapturedStderr();

    // The cancelled call is recorded as well: entries 0 and 1 are the two runs of save, entry 2 is
    // open.
    ASSERT_EQ(driver.FileDialogs().size(), 3u);
    EXPECT_FALSE(driver.FileDialogs()[0].open);
    EXPECT_EQ(driver.FileDialogs()[0].initialDir, "/opt/morv9274");
    EXPECT_EQ(driver.FileDialogs()[0].flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
    EXPECT_EQ(driver.FileDialogs()[2].fileName, "old.dat");
}

TEST_F(WindowModelTest, MainLoopEndsWhenTheMainWindowIsClosedByTheUser)
{
    CFrameWnd* frame = OpenFrame();
    ASSERT_NE(frame, nullptr);
    HWND hwnd = frame->m_hWnd;
    EXPECT_TRUE(platform::UserInput::CloseWindow(*frame));
    // The user's close is complete when CloseWindow returns; unlike a posted WM_CLOSE, it needs no
    // run of the message loop.
    EXPECT_FALSE(platform::TestDriver::Exists(hwnd));
    // Cleared with the window, so TearDown does not destroy it a second time.
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.Run(), 0) << "Run returns at once: the quit request is there";
    EXPECT_TRUE(platform::QuitRequested());
}

}  // namespace
