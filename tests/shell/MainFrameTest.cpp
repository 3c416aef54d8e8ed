// The main frame of the window commands in the process, driven as a person would through the test driver: the
// toolbar of each command, the forms the verdict switches in, the form switches, the enable rules, the status-bar
// prompts, the about box, the ends of a run and WINDOW.ini.
#include "link/StartContext.h"
#include "platform/CDialog.h"
#include "platform/CFormView.h"
#include "platform/CStatusBar.h"
#include "platform/CToolBar.h"
#include "platform/FirstActivation.h"
#include "platform/ProcessExit.h"
#include "platform/Prompts.h"
#include "platform/ResourceRegistry.h"
#include "platform/TabOrder.h"
#include "platform/TextFile.h"
#include "platform/UserInput.h"
#include "platform/WindowData.h"
#include "platform/WindowObserver.h"
#include "production/CExportPara.h"
#include "resources/Messages.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "resources/ToolBarImages.h"
#include "shell/CMainFrame.h"
#include "shell/CMorv9274App.h"
#include "support/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// Names of the recording forms in the order they were activated. This list and the counters below
// are globals because the form rows hold plain function pointers: a lambda that captured the
// fixture could not be stored there. SetUp clears them, so a case sees its own entries.
std::vector<std::string> g_activations;
// Raised by the save actions of the test rows, so a test can tell that a command reached the row's
// action without a real file being saved.
int g_saves = 0;
int g_assigns = 0;

// A form that records its activations, in place of a form of a later issue.
class RecordingForm : public CFormView {
public:
    // The instances share one dialog template, so the name is what tells them apart in
    // g_activations.
    explicit RecordingForm(const char* name) : CFormView(IDD_MORV9274_FORM), m_name(name) {}
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override
    {
        // A switch also calls this with activate false for the form that is left. Recording those
        // calls too would put two names in the list for one switch.
        if (activate)
            g_activations.push_back(m_name);
        // The base class still gets the call, so the frame's own handling of the active view runs
        // as it does for a real form.
        CFormView::OnActivateView(activate, activated, deactivated);
    }
    std::string m_name;
};

// Unlike g_activations, this gets a name when the fill itself runs, so a second entry for one form
// would mean that it was filled twice.
std::vector<std::string> g_fills;

// A form that fills itself on its first activation, as the program's forms do.
class FillingForm : public CFormView, public platform::FirstActivation {
public:
    explicit FillingForm(const char* name) : CFormView(IDD_MORV9274_FORM), m_name(name) {}
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override
    {
        // The form asks at each activation and leaves it to FillOnFirstActivation whether the
        // lambda runs. The form keeps no flag of its own, which is what lets the tests check the
        // application's flags instead.
        if (activate)
            FillOnFirstActivation([this] { g_fills.push_back(m_name); });
        CFormView::OnActivateView(activate, activated, deactivated);
    }
    std::string m_name;
};

// A form whose template does not exist, so its creation fails.
class BrokenForm : public CFormView {
public:
    BrokenForm() : CFormView(9999) {}
};

// Three forms at first-activation positions 1, 2 and 3, with a save action but no assign action.
// The unary plus turns each captureless lambda into a plain function pointer.
const FormRow kTrio {"param",
                     {"Heizkreisregler"},
                     IDR_TOOLBAR_FUNKTION,
                     {{FormSlot::Parameter, IDW_FORM_PARAMETER, 1, +[]() -> CView* { return new RecordingForm("P"); }},
                      {FormSlot::VarIn, IDW_FORM_VARIN, 2, +[]() -> CView* { return new RecordingForm("I"); }},
                      {FormSlot::VarOut, IDW_FORM_VAROUT, 3, +[]() -> CView* { return new RecordingForm("O"); }}},
                     FormSlot::Parameter,
                     +[] { ++g_saves; }};

// The same toolbar as kTrio, but without a form for the output variables. The button for them is
// therefore on the bar with nothing to show, the case the enable rule has to catch.
const FormRow kPair {"param",
                     {"Zähler"},
                     IDR_TOOLBAR_FUNKTION,
                     {{FormSlot::Parameter, IDW_FORM_PARAMETER, 1, +[]() -> CView* { return new RecordingForm("P"); }},
                      {FormSlot::VarIn, IDW_FORM_VARIN, 2, +[]() -> CView* { return new RecordingForm("I"); }}},
                     FormSlot::Parameter,
                     +[] { ++g_saves; }};

// A row without kinds, for which Start passes an empty name. It has no save action, and its forms
// fill themselves, so it serves to test the first-activation flags at positions 1 and 2.
const FormRow kCompilerPair{"parser",
                            {},
                            IDR_TOOLBAR_COMPILER,
                            {{FormSlot::Compiler, IDW_FORM_FIRST, 1, +[]() -> CView* { return new FillingForm("C"); }},
                             {FormSlot::Export, IDW_FORM_SECOND, 2, +[]() -> CView* { return new FillingForm("X"); }}},
                            FormSlot::Compiler};

// The three actions are save, assign, and save with assign, in that order. The last raises both
// counters, so running the three commands once each leaves g_saves and g_assigns at 2.
const FormRow kInput {"param",
                      {"Eingang"},
                      IDR_TOOLBAR_EINGANG,
                      {{FormSlot::Eingang, IDW_FORM_FIRST, 1, +[]() -> CView* { return new RecordingForm("E"); }}},
                      FormSlot::Eingang,
                      +[] { ++g_saves; },
                      +[] { ++g_assigns; },
                      +[] { ++g_saves; ++g_assigns; }};

// Each test works in a temporary home folder of its own with a new application object. Tests with
// a table of cases call TearDown and SetUp by hand between two cases, so both must stand being run
// several times in one process, and whatever one case changes for the next has to be undone here.
class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run side by side out of each other's folders. An
        // id can come round again, so whatever an earlier run left under the same name is removed
        // before the folder is made.
        m_dir = std::filesystem::temp_directory_path() / ("morv-frame-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "para");
        // The home variable and the working folder are both set before the application object is
        // made, so nothing it does can touch the folder the tests were started from. Tests may
        // then use relative paths such as "para".
        setenv("MORV9274_HOME", m_dir.c_str(), 1);
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        // Kept so that TearDown can go back: the next SetUp would otherwise ask for the working
        // folder while standing in one that has been removed.
        m_cwd = cwd;
        ASSERT_EQ(chdir(m_dir.c_str()), 0);
        resources::RegisterResources();
        // The globals outlive the fixture object, so without these four lines a case would also
        // count the activations, fills and saves of the case before it.
        g_activations.clear();
        g_fills.clear();
        g_saves = 0;
        g_assigns = 0;
        m_app = std::make_unique<CMorv9274App>();
    }
    void TearDown() override
    {
        // The pointer is null when a test has already closed the frame through its close box, so
        // there may be nothing left to destroy. The window goes before the application object that
        // its forms refer to.
        if (m_app->m_pMainWnd)
            m_app->m_pMainWnd->DestroyWindow();
        // Closing the frame leaves a quit request in the process. It is cleared here, or the next
        // case would begin with the request of this one.
        platform::ResetQuit();
        m_app.reset();
        // The process leaves the temporary folder before the folder is removed below.
        EXPECT_EQ(chdir(m_cwd.c_str()), 0);
        unsetenv("MORV9274_HOME");
        std::filesystem::remove_all(m_dir);
    }

    // Starts the frame as the command line would, with the row looked up from command and kind.
    // The verdict has to be set before StartMainFrame, because it decides which form is shown
    // first. The reference returned is good until the frame is closed or TearDown runs.
    CMainFrame& Start(const char* command, const char* kind, BYTE verdict = 0)
    {
        m_app->GetRunContext().start.cmd = command;
        m_app->GetRunContext().start.name = kind;
        m_app->SetDrawingVerdict(verdict);
        EXPECT_TRUE(m_app->StartMainFrame());
        return *m_app->GetMainFrame();
    }
    // Hands the row over directly instead of having it looked up, which lets a test put its own
    // forms and actions behind a real toolbar. The row's first kind becomes the name in the start
    // context, so kTrio runs as "Heizkreisregler" and kCompilerPair with an empty name.
    CMainFrame& Start(const FormRow& row, BYTE verdict = 0)
    {
        m_app->GetRunContext().start.cmd = row.command;
        m_app->GetRunContext().start.name = row.kinds.empty() ? "" : row.kinds[0];
        m_app->SetDrawingVerdict(verdict);
        EXPECT_TRUE(m_app->StartMainFrame(row));
        return *m_app->GetMainFrame();
    }
    // The form in the frame's pane.
    CView* Shown(CMainFrame& frame) { return dynamic_cast<CView*>(frame.GetDlgItem(AFX_IDW_PANE_FIRST)); }
    // The documentation export's form of "parser", shown by its toolbar button, and its target made to exist with
    // "before" in it.
    CView* ExportWithTarget(std::string& target)
    {
        CMainFrame& frame = Start("parser", "");
        EXPECT_TRUE(m_driver.PressToolbarButton(frame, ID_SHOW_EXPORT));
        // The form is taken from the pane, not from its slot, so the caller gets the form the
        // button really brought up.
        CView* form = Shown(frame);
        EXPECT_NE(dynamic_cast<CExportPara*>(form), nullptr);
        if (!form)
            return nullptr;
        // The path is the one the form itself proposes. The file is then written exactly there, so
        // that the export finds its target in existence.
        target = m_driver.Text(*form, IDC_TARGET_PATH).GetString();
        EXPECT_FALSE(target.empty());
        EXPECT_TRUE(platform::WriteFileAtomically(target.c_str(), "before"));
        // An expectation that fails in a helper does not stop the test, so a missing path is also
        // reported as null. Callers assert on the pointer before they use the form or the path.
        return target.empty() ? nullptr : form;
    }
    // Gives the bytes of WINDOW.ini as they stand, line ends included, so a test can tell a file
    // that was left alone from one rewritten with the same numbers. The result of the read is not
    // passed on: a test that cares whether the file exists has to ask the file system.
    std::string Placement() const
    {
        std::string bytes;
        platform::ReadWholeFile((m_dir / "WINDOW.ini").c_str(), bytes);
        return bytes;
    }
    // To be called before Start, since the frame takes its size and state from the file when it is
    // started. The assertion leaves only this helper, not the test that called it.
    void WritePlacement(const std::string& bytes) const
    {
        ASSERT_TRUE(platform::WriteFileAtomically((m_dir / "WINDOW.ini").c_str(), bytes));
    }

    std::filesystem::path m_dir;
    std::string m_cwd;
    // Made new by SetUp and released by TearDown. References a test took from it, such as the
    // frame or a form, must not be used beyond that point.
    std::unique_ptr<CMorv9274App> m_app;
    platform::TestDriver m_driver;
};

// The loaded toolbar: its commands in order, placeholders as "P", and where the placeholders became separators.
struct LoadedToolBar {
    UINT id = 0;
    std::vector<UINT> buttons;
    std::set<int> placeholders;
};

// Sorts the entries of the bar by id and picture. An entry with an id other than ID_SEPARATOR is a
// button. A separator that still has an image index of 0 or more was a placeholder in the
// resource, and its position goes into the set; a real separator has a negative index and is left
// out of both lists.
LoadedToolBar Loaded(CToolBar& bar)
{
    LoadedToolBar loaded;
    loaded.id = bar.GetBitmapId();
    for (int i = 0; i < bar.GetCount(); ++i) {
        if (bar.GetItemID(i) != ID_SEPARATOR)
            loaded.buttons.push_back(bar.GetItemID(i));
        else if (bar.GetImageIndex(i) >= 0)
            loaded.placeholders.insert(i);
    }
    return loaded;
}

TEST_F(MainFrameTest, EachCommandAndKindShowsItsToolbarWithItsGroups)
{
    // The sets hold positions in the bar as loaded. For "parser", {2, 4, 8, 12} means that the
    // entries at these positions are placeholders turned into separators, while a plain separator
    // still takes up a position without being listed.
    const struct {
        const char* command;
        const char* kind;
        UINT toolBar;
        std::set<int> placeholders;  // indexes among the loaded entries, separators counted
    } cases[] = {
        {"parser", "", 170, {2, 4, 8, 12}},           {"paraimport", "", 216, {2, 4, 8, 10}},
        {"funcview", "", 171, {4, 8}},                {"canlogging", "", 217, {4, 8}},
        {"funcorder", "", 200, {4, 8}},               {"msgorder", "", 201, {4, 8}},
        {"param", "Sensorstatus", 130, {8, 12}},      {"param", "Eingang", 130, {8, 12}},
        {"param", "Mischer_Ausgang", 131, {8, 12}},   {"param", "Analog_Ausgang", 131, {8, 12}},
        {"param", "Signal_Übernahme", 139, {4, 8}},   {"param", "Netzwerkstatus", 202, {8, 12}},
        {"param", "Netzwerkausgang", 203, {8, 12}},   {"param", "Wärmemengenzähler", 132, {4, 12}},
        {"param", "Meldung", 132, {4, 12}},           {"param", "Heizkreisregler", 132, {4, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.kind);
        CMainFrame& frame = Start(c.command, c.kind);
        LoadedToolBar loaded = Loaded(frame.GetToolBar());
        EXPECT_EQ(loaded.id, c.toolBar);
        EXPECT_EQ(loaded.placeholders, c.placeholders);
        EXPECT_EQ(frame.GetToolBar().GetBarStyle() & CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT);
        // The toolbar's images hold one picture per button of the resource, placeholders included.
        const platform::Image* image = platform::ResourceRegistry::Instance().GetImage(c.toolBar);
        ASSERT_NE(image, nullptr);
        // A picture is 100 pixels wide and 33 high, and plain separators have none. A bar with
        // five buttons and four placeholders would need a strip of 900 by 33. Leaving out the
        // placeholders' pictures would shift the picture of each button that follows one.
        EXPECT_EQ(image->size, CSize(100 * static_cast<int>(loaded.buttons.size() + loaded.placeholders.size()), 33));
        // Run by hand so that the next row of the table meets a new application and an empty home
        // folder, not the frame of this row.
        TearDown();
        SetUp();
    }
}

// The pixels of one button's picture.
std::vector<std::uint32_t> Picture(const platform::Image& image, int index, CSize button)
{
    // The pictures stand side by side in one strip, so with buttons 100 wide the picture with
    // index 2 begins at x = 200. Pixels are collected row by row, which makes two pictures of the
    // same size equal exactly when their lists are equal.
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < button.cy; ++y)
        for (int x = 0; x < button.cx; ++x)
            pixels.push_back(image.At(index * button.cx + x, y));
    return pixels;
}

TEST_F(MainFrameTest, EveryButtonHasAPictureOfItsOwnOnItsToolbar)
{
    // Checked first, because the comparisons below would say little about pictures drawn from
    // malformed glyphs.
    ASSERT_TRUE(resources::GlyphsAreWellFormed());
    const platform::ResourceRegistry& registry = platform::ResourceRegistry::Instance();
    for (UINT id : {130u, 131u, 132u, 139u, 170u, 171u, 200u, 201u, 202u, 203u, 216u, 217u}) {
        SCOPED_TRACE(id);
        const platform::ToolBarResource* bar = registry.ToolBar(id);
        const platform::Image* image = registry.GetImage(id);
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(image, nullptr);
        // Begun anew for each toolbar: two toolbars may use the same picture, two buttons on one
        // toolbar may not.
        std::vector<std::vector<std::uint32_t>> seen;
        // Counts pictures, not entries. Separators are passed over without raising it, while
        // placeholders raise it because they have a place in the strip.
        int index = 0;
        for (UINT command : bar->commands) {
            if (command == ID_SEPARATOR)
                continue;
            std::vector<std::uint32_t> picture = Picture(*image, index++, bar->buttonImage);
            const bool blank = std::all_of(picture.begin(), picture.end(), [](std::uint32_t p) { return p == 0; });
            // Tests both directions at once: a placeholder must be blank, and a real command must
            // not be.
            EXPECT_EQ(blank, command == ID_TOOLBAR_PLACEHOLDER) << command;
            if (blank)
                continue;
            // Blank pictures never get this far. All placeholders look alike, so keeping them in
            // the list would make the second one on a bar fail.
            EXPECT_EQ(std::find(seen.begin(), seen.end(), picture), seen.end()) << command;
            seen.push_back(picture);
        }
    }
    const platform::Image* icon = registry.GetImage(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size, CSize(32, 32));
}

TEST_F(MainFrameTest, TheFrameIsShownNormallyTitledWithItsStatusBar)
{
    // The home folder is new and has no WINDOW.ini, so the frame comes up at its default size of
    // 749 by 603.
    CMainFrame& frame = Start("funcview", "");
    CString title;
    frame.GetWindowText(title);
    EXPECT_EQ(title, "Vorna - morv9274");
    EXPECT_TRUE(frame.IsWindowVisible());
    EXPECT_FALSE(frame.IsIconic());
    CRect rect;
    frame.GetWindowRect(&rect);
    EXPECT_EQ(rect.Size(), CSize(749, 603));
    const CRect screen = platform::ScreenRect();
    // The frame is centred with whole-number division. On a screen of 1920 by 1080 that begins at
    // 0, 0 the corner would be at (1920 - 749) / 2 = 585 and (1080 - 603) / 2 = 238.
    EXPECT_EQ(rect.TopLeft(),
              CPoint(screen.left + (screen.Width() - 749) / 2, screen.top + (screen.Height() - 603) / 2));
    // An empty menu bar: one disabled item without text.
    const std::vector<platform::MenuItem>* menu = platform::ResourceRegistry::Instance().Menu(IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(menu->size(), 1u);
    EXPECT_TRUE(menu->front().disabled);
    EXPECT_EQ(menu->front().text, "");
    CStatusBar& bar = frame.GetStatusBar();
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetPaneText(0), "Pronto");
    EXPECT_EQ(bar.GetPaneText(1), "UF");
    EXPECT_EQ(bar.GetPaneText(2), "NUM");
    EXPECT_EQ(bar.GetPaneText(3), "RF");
}

TEST_F(MainFrameTest, ACommandWhoseFormsAreNotBuiltShowsTheStartViewAndKeepsTheProtocol)
{
    // A row as the import's would be before its form exists: no factory.
    const FormRow unbuilt {"paraimport", {}, IDR_TOOLBAR_IMPORT, {{FormSlot::Import, IDW_FORM_FIRST, 1}},
                           FormSlot::Import};
    // The row names a form but has no function to make it. The frame must still start, with the
    // start view in the place of the missing form.
    CMainFrame& frame = Start(unbuilt);
    EXPECT_EQ(Shown(frame), m_app->GetForm(FormSlot::StartView));
    // The protocol form is made in any case and kept hidden, which is why its button works below
    // although the row's own form is missing.
    ASSERT_NE(m_app->GetForm(FormSlot::Protokoll), nullptr);
    EXPECT_FALSE(m_app->GetForm(FormSlot::Protokoll)->IsWindowVisible());
    EXPECT_EQ(m_app->GetForm(FormSlot::Import), nullptr);
    // With its slot empty the form has nothing to switch to, so its button is disabled. Closing
    // stays possible, or the person could not leave the window by its toolbar.
    EXPECT_FALSE(m_driver.ToolbarButtonEnabled(frame, ID_SHOW_IMPORT));
    EXPECT_FALSE(m_driver.ToolbarButtonEnabled(frame, ID_SAVE_AND_CLOSE));
    EXPECT_TRUE(m_driver.ToolbarButtonEnabled(frame, ID_CLOSE_WINDOW));
    EXPECT_TRUE(m_driver.PressToolbarButton(frame, ID_SHOW_PROTOKOLL));
    EXPECT_EQ(Shown(frame), m_app->GetForm(FormSlot::Protokoll));
}

TEST_F(MainFrameTest, TheVerdictDecidesWhichFormsFillThemselvesFirst)
{
    // Verdict 5 is 4 and 1 together and must act like 4: the row's form is not activated at all.
    // With 1 alone the row's form is activated first and the protocol then takes the pane, so the
    // form is already filled when the person switches to it.
    const struct {
        BYTE verdict;
        std::vector<std::string> activated;
        bool protocolShown;
    } cases[] = {
        {0, {"P"}, false},
        {1, {"P"}, true},  // the start form fills itself, then the protocol goes over it
        {4, {}, true},     // only the protocol
        {5, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.verdict));
        CMainFrame& frame = Start(kTrio, c.verdict);
        EXPECT_EQ(g_activations, c.activated);
        EXPECT_EQ(Shown(frame) == m_app->GetForm(FormSlot::Protokoll), c.protocolShown);
        // The protocol's flag is used up exactly when the protocol was shown. A hidden protocol
        // must keep it, or it would stay empty when the person first opens it.
        EXPECT_EQ(m_app->IsFirstActivationPending(ProtocolFormEntry().firstActivation), !c.protocolShown);
        EXPECT_EQ(m_app->GetCurrentPage(), c.protocolShown ? 1 : 0);
        // Every form exists, hidden but the shown one, each with an id of its own.
        std::set<int> ids;
        for (FormSlot slot : {FormSlot::StartView, FormSlot::Protokoll, FormSlot::Parameter, FormSlot::VarIn,
                              FormSlot::VarOut}) {
            CView* form = m_app->GetForm(slot);
            ASSERT_NE(form, nullptr);
            ids.insert(form->GetDlgCtrlID());
            // IsWindowVisible gives a BOOL, which may be any value but 0, so it is turned into a
            // bool before it is compared.
            EXPECT_EQ(form->IsWindowVisible() != FALSE, form == Shown(frame));
        }
        // Five forms and five ids in the set prove that no id is used twice, since a shared one
        // would leave four. Which form has which id depends on the verdict, because the shown form
        // holds the pane's id; the set as a whole stays the same.
        EXPECT_EQ(ids, (std::set<int> {0xE900, 0xE901, 0xE904, 0xE905, 0xE906}));
        TearDown();
        SetUp();
    }
}

TEST_F(MainFrameTest, EachFormFillsItselfOnceThroughTheFlagOfItsPosition)
{
    CMainFrame& frame = Start(kCompilerPair);
    // Starting the frame has activated the start form once. The flag at position 1 is therefore
    // used up, while those of the second form and the protocol still wait.
    EXPECT_EQ(g_fills, std::vector<std::string>{"C"});
    EXPECT_FALSE(m_app->IsFirstActivationPending(1));
    EXPECT_TRUE(m_app->IsFirstActivationPending(2));
    EXPECT_TRUE(m_app->IsFirstActivationPending(ProtocolFormEntry().firstActivation));
    // The export form is activated twice and the compiler form a second time. Neither may fill
    // again, since a repeated fill could replace what the person has entered since.
    for (UINT command : {ID_SHOW_EXPORT, ID_SHOW_COMPILER, ID_SHOW_PROTOKOLL, ID_SHOW_EXPORT})
        EXPECT_TRUE(m_driver.PressToolbarButton(frame, command));
    EXPECT_EQ(g_fills, (std::vector<std::string>{"C", "X"}));
    // Position 3 is still pending because kCompilerPair has no form there. A form that used the
    // flag of another position would show up here as a wrong pending state.
    for (int position = 0; position < kFormPositions; ++position)
        EXPECT_EQ(m_app->IsFirstActivationPending(position), position == 3) << position;
}

// Every form the frame creates fills itself through the frame's flag, none through a flag of its own.
TEST_F(MainFrameTest, EveryFormOfTheTableTakesTheFramesFirstActivationFlag)
{
    // The protocol's entry is not part of the table's rows, so it is put in first by hand.
    std::vector<const FormEntry*> entries{&ProtocolFormEntry()};
    for (const FormRow& row : FormRows())
        for (const FormEntry& entry : row.forms)
            entries.push_back(&entry);
    for (const FormEntry* entry : entries) {
        // An entry without a factory stands for a form that cannot be made, so there is nothing to
        // check.
        if (!entry->create)
            continue;
        SCOPED_TRACE(entry->childId);
        // The position picks one of the application's flags, so it has to lie between 0 and
        // kFormPositions - 1.
        EXPECT_GE(entry->firstActivation, 0);
        EXPECT_LT(entry->firstActivation, kFormPositions);
        CView* form = entry->create();
        EXPECT_NE(dynamic_cast<platform::FirstActivation*>(form), nullptr);
        // The form is never given to a frame, so the test owns it and deletes it itself.
        delete form;
    }
}

// The forms that work on the run's object or talk to the drawing tool read the application's context, not one of
// their own.
TEST_F(MainFrameTest, TheFormsWorkOnTheRunsContext)
{
    const struct {
        const char* command;
        const char* kind;
        FormSlot slot;
    } cases[] = {
        {"param", "Sensorstatus", FormSlot::Eingang},
        {"param", "Analog_Ausgang", FormSlot::Ausgang},
        {"param", "Netzwerkstatus", FormSlot::NetzwerkEingang},
        {"param", "Signal_Übergabe", FormSlot::SignalUebergabe},
        {"param", "Meldung", FormSlot::Parameter},
        {"param", "Mischerregelfunktion", FormSlot::Parameter},
        {"funcview", "", FormSlot::FuncView},
        {"canlogging", "", FormSlot::CanLogging},
        {"msgorder", "", FormSlot::MeldungOrder},
        {"parser", "", FormSlot::Compiler},
        {"parser", "", FormSlot::Export},
        {"paraimport", "", FormSlot::Import},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.kind);
        // Set before Start, which fills in only the command and the name and so leaves the id
        // alone. TearDown throws the application away with its context, so the id has to be set
        // again for each case.
        m_app->GetRunContext().start.id = 4711;
        Start(c.command, c.kind);
        // A cast across from the view to its second base class. It gives null when the form does
        // not derive from UsesRunContext, which the assertion catches before the pointer is used.
        const auto* user = dynamic_cast<UsesRunContext*>(m_app->GetForm(c.slot));
        ASSERT_NE(user, nullptr);
        // Compares addresses, not contents: a form that worked on a copy would pass a comparison
        // of values at first and then miss later changes to the run.
        EXPECT_EQ(&user->Run(), &m_app->GetRunContext());
        EXPECT_EQ(user->Start().id, 4711);
        EXPECT_EQ(user->Start().name, c.kind);
        TearDown();
        SetUp();
    }
}

TEST_F(MainFrameTest, FormSwitchesExchangeThePaneAndActivateTheForm)
{
    CMainFrame& frame = Start(kTrio);
    CView* parameter = m_app->GetForm(FormSlot::Parameter);
    CView* varIn = m_app->GetForm(FormSlot::VarIn);
    CView* varOut = m_app->GetForm(FormSlot::VarOut);
    EXPECT_TRUE(m_driver.PressToolbarButton(frame, ID_SHOW_VARIN));
    EXPECT_EQ(Shown(frame), varIn);
    EXPECT_EQ(frame.GetActiveView(), varIn);
    // A switch exchanges the ids of the two forms. The form that comes in takes the pane's id, by
    // which Shown finds it, and the form that leaves takes the id the other one had. The parameter
    // form therefore now has the id of the input variables.
    EXPECT_EQ(parameter->GetDlgCtrlID(), IDW_FORM_VARIN);
    EXPECT_FALSE(parameter->IsWindowVisible());
    // The shown form fills the client area beside the toolbar and above the status bar.
    CRect pane;
    varIn->GetWindowRect(&pane);
    CRect client;
    frame.GetClientRect(&client);
    EXPECT_GT(pane.Width(), 0);
    // Narrower than the client area, because the toolbar stands at the left and the pane must not
    // run beneath it.
    EXPECT_LT(pane.Width(), client.Width());
    EXPECT_TRUE(m_driver.PressToolbarButton(frame, ID_SHOW_VAROUT));
    EXPECT_TRUE(m_driver.PressToolbarButton(frame, ID_SHOW_PROTOKOLL));
    EXPECT_TRUE(m_driver.PressToolbarButton(frame, ID_SHOW_PARAMETER));
    EXPECT_EQ(Shown(frame), parameter);
    // Pressing the shown form's button again changes nothing.
    EXPECT_TRUE(m_driver.PressToolbarButton(frame, ID_SHOW_PARAMETER));
    // The start gives P, and the switches give I, O and P again. The protocol is no recording
    // form, so its switch leaves no entry, and pressing the button of the form already shown must
    // not activate it a second time.
    EXPECT_EQ(g_activations, (std::vector<std::string> {"P", "I", "O", "P"}));
    // The ids travel with the switches; every form keeps one of its own.
    std::set<int> ids;
    for (CView* form : {m_app->GetForm(FormSlot::StartView), m_app->GetForm(FormSlot::Protokoll), parameter, varIn,
                        varOut})
        ids.insert(form->GetDlgCtrlID());
    // After four switches each form may hold an id other than the one it was made with, but still
    // the same five ids are in use. A switch that set one id and forgot the other would leave a
    // duplicate here.
    EXPECT_EQ(ids, (std::set<int> {0xE900, 0xE901, 0xE904, 0xE905, 0xE906}));
    EXPECT_FALSE(varOut->IsWindowVisible());
}

TEST_F(MainFrameTest, AFatalVerdictLeavesOnlyTheProtocolTerminateAndAbout)
{
    for (BYTE verdict : {BYTE {0}, BYTE {4}}) {
        SCOPED_TRACE(static_cast<int>(verdict));
        CMainFrame& frame = Start(kInput, verdict);
        const bool fatal = verdict == 4;
        const struct {
            UINT id;
            bool enabledWhenFatal;
        } buttons[] = {{ID_SAVE_ASSIGN_EINGANG, false}, {ID_SAVE_AND_CLOSE, false}, {ID_ASSIGN_EINGANG, false},
                       {ID_TERMINATE, true},            {ID_SHOW_EINGANG, false},   {ID_SHOW_PROTOKOLL, true}};
        // Without a fatal verdict all six buttons must be enabled, so the same table serves both
        // passes of the loop.
        for (const auto& b : buttons)
            EXPECT_EQ(m_driver.ToolbarButtonEnabled(frame, b.id), !fatal || b.enabledWhenFatal) << b.id;
        // A disabled command runs neither from its button nor when it reaches the frame otherwise.
        EXPECT_EQ(m_driver.PressToolbarButton(frame, ID_SAVE_AND_CLOSE), !fatal);
        EXPECT_EQ(m_driver.PressToolbarButton(frame, ID_ASSIGN_EINGANG), !fatal);
        // Sends the command to the frame directly, past the button. The frame has to test the
        // enable rule itself, since an accelerator or another program can send a command whose
        // button is disabled.
        frame.SendMessage(WM_COMMAND, MAKEWPARAM(ID_SAVE_ASSIGN_EINGANG, 0), 0);
        EXPECT_EQ(m_driver.PressToolbarButton(frame, ID_SHOW_EINGANG), !fatal);
        // Two saves without a fatal verdict: one from saving and closing, one from saving with
        // assigning. The assigns come to two in the same way. With a fatal verdict no action may
        // run, because it would store data from a drawing that could not be evaluated.
        EXPECT_EQ(g_saves, fatal ? 0 : 2);
        EXPECT_EQ(g_assigns, fatal ? 0 : 2);
        EXPECT_EQ(g_activations, fatal ? std::vector<std::string> {} : std::vector<std::string> {"E"});
        // The about box still opens from its accelerator.
        bool aboutRan = false;
        // Set up before the key is pressed: the about box is modal, so PressKey does not return
        // until something has closed the box. The flag shows that the box really opened, since the
        // callback would otherwise just never run.
        m_driver.WhenDialogRuns([&](CDialog& dialog) {
            aboutRan = true;
            m_driver.Click(dialog, IDOK);
        });
        EXPECT_TRUE(m_driver.PressKey(frame, 'V', platform::UserInput::kControl | platform::UserInput::kAlt));
        EXPECT_TRUE(aboutRan);
        TearDown();
        SetUp();
    }
}

// Records what a window backend would be told.
class RecordingObserver : public platform::WindowObserver {
public:
    // Registers itself on construction and takes itself out on destruction, so the platform never
    // holds a pointer to an observer that is gone. It must not be copied, as only the original is
    // registered.
    RecordingObserver() { platform::AddWindowObserver(this); }
    ~RecordingObserver() override { platform::RemoveWindowObserver(this); }
    // Kept as a set of window and change, so repeated notices become one and their order is lost.
    // Saw therefore answers whether a change was told at least once since the set was last
    // cleared.
    void WindowChanged(HWND hwnd, platform::WindowChange change) override { m_seen.insert({hwnd, change}); }
    bool Saw(const CWnd& window, platform::WindowChange change) const
    {
        return m_seen.count({window.m_hWnd, change}) != 0;
    }
    std::set<std::pair<HWND, platform::WindowChange>> m_seen;
};

TEST_F(MainFrameTest, AWindowBackendIsToldOfEveryChangeOfTheFrame)
{
    using platform::WindowChange;
    // Made before the frame, or it would miss the notice of the frame's creation. As a local of
    // the test it is gone again before TearDown destroys the windows.
    RecordingObserver observer;
    CMainFrame& frame = Start(kTrio);
    EXPECT_TRUE(observer.Saw(frame, WindowChange::Created));
    EXPECT_TRUE(observer.Saw(frame, WindowChange::Text));        // the title
    EXPECT_TRUE(observer.Saw(frame, WindowChange::Visibility));  // shown
    EXPECT_TRUE(observer.Saw(frame.GetToolBar(), WindowChange::Items));
    EXPECT_TRUE(observer.Saw(frame.GetStatusBar(), WindowChange::Items));

    // Cleared before each step, so that a notice from the start cannot pass for one that the
    // switch should have caused.
    observer.m_seen.clear();
    CView* parameter = m_app->GetForm(FormSlot::Parameter);
    CView* varIn = m_app->GetForm(FormSlot::VarIn);
    ASSERT_TRUE(m_driver.PressToolbarButton(frame, ID_SHOW_VARIN));
    for (CView* form : {parameter, varIn}) {
        // Both forms change their id and their visibility in a switch. A backend told of only one
        // of them would go on showing the old form or look for the new one under the wrong id.
        EXPECT_TRUE(observer.Saw(*form, WindowChange::Id));
        EXPECT_TRUE(observer.Saw(*form, WindowChange::Visibility));
    }
    EXPECT_TRUE(observer.Saw(*varIn, WindowChange::Placement));

    observer.m_seen.clear();
    CToolBar& bar = frame.GetToolBar();
    ASSERT_TRUE(platform::UserInput::HoverToolbarButton(bar, bar.CommandToIndex(ID_SHOW_PARAMETER)));
    EXPECT_TRUE(observer.Saw(frame.GetStatusBar(), WindowChange::Text));

    // An enabled state that changes reaches the backend with the idle update.
    observer.m_seen.clear();
    // An idle update that finds nothing changed must tell the backend nothing; otherwise the
    // toolbar would be drawn again at each idle moment. Only after the verdict has turned fatal,
    // which disables buttons, is a notice due.
    frame.UpdateCommandUI();
    EXPECT_FALSE(observer.Saw(bar, WindowChange::Items));
    m_app->SetDrawingVerdict(kDrawingCheckFatal);
    frame.UpdateCommandUI();
    EXPECT_TRUE(observer.Saw(bar, WindowChange::Items));
}

TEST_F(MainFrameTest, TheOutputVariablesCommandNeedsAnOutputVariableForm)
{
    // kTrio and kPair use the same toolbar, so the button is there both times and the difference
    // comes from the row's forms alone.
    CMainFrame& withOut = Start(kTrio);
    EXPECT_TRUE(m_driver.ToolbarButtonEnabled(withOut, ID_SHOW_VAROUT));
    TearDown();
    SetUp();
    CMainFrame& without = Start(kPair);
    EXPECT_FALSE(m_driver.ToolbarButtonEnabled(without, ID_SHOW_VAROUT));
    EXPECT_FALSE(m_driver.PressToolbarButton(without, ID_SHOW_VAROUT));
    EXPECT_TRUE(m_driver.ToolbarButtonEnabled(without, ID_SHOW_VARIN));
    EXPECT_TRUE(m_driver.PressToolbarButton(without, ID_SAVE_AND_CLOSE));
    // One save, from the command just pressed. It shows that the missing form disables only its
    // own switch and that the other commands of the row still run.
    EXPECT_EQ(g_saves, 1);
}

TEST_F(MainFrameTest, PointingAtAButtonShowsItsPrompt)
{
    const struct {
        const char* command;
        const char* kind;
        UINT id;
        const char* prompt;
    } cases[] = {
        {"param", "Eingang", ID_SAVE_ASSIGN_EINGANG,
         "Salvare la parametrizzazione, assegnare l’ingresso e chiudere la finestra di dialogo"},
        {"param", "Eingang", ID_ASSIGN_EINGANG, "Assegnare l’ingresso impostato all’oggetto grafico selezionato"},
        {"param", "Eingang", ID_SHOW_EINGANG, "Parametrare gli ingressi"},
        {"param", "Ausgang", ID_SAVE_ASSIGN_AUSGANG, ""},
        {"param", "Ausgang", ID_ASSIGN_AUSGANG, "Assegnare l’uscita impostata all’oggetto grafico selezionato"},
        {"param", "Ausgang", ID_SHOW_AUSGANG, "Parametrare le uscite"},
        {"param", "Vergleich", ID_SAVE_AND_CLOSE,
         "Salvare le modifiche della parametrizzazione e chiudere la finestra di dialogo"},
        {"param", "Vergleich", ID_TERMINATE, "Terminare la parametrizzazione senza salvare le modifiche"},
        {"param", "Vergleich", ID_SHOW_PARAMETER, "Parametrare la funzione selezionata"},
        {"param", "Vergleich", ID_SHOW_VARIN, ""},
        {"param", "Vergleich", ID_SHOW_VAROUT, "Indica le variabili di uscita della funzione selezionata"},
        {"param", "Vergleich", ID_SHOW_PROTOKOLL, "Protocollo errore di valutazione del disegno"},
        {"param", "Signal_Übergabe", ID_SHOW_SIGNAL, "Parametrare il trasferimento / l’accettazione dei segnali"},
        {"param", "Netzwerkeingang", ID_SAVE_ASSIGN_NETZ,
         "Salvare le impostazioni, assegnarle all’oggetto di rete selezionato e chiudere la finestra di dialogo"},
        {"param", "Netzwerkeingang", ID_SAVE_SETTINGS_AND_CLOSE,
         "Salvare le modifiche delle impostazioni e chiudere la finestra di dialogo"},
        {"param", "Netzwerkeingang", ID_ASSIGN_NETZ,
         "Assegnare le impostazioni selezionate all’oggetto di rete nel disegno"},
        {"param", "Netzwerkeingang", ID_SHOW_NETZEINGANG, "Parametrare gli ingressi di rete"},
        {"param", "Netzwerkausgang", ID_SHOW_NETZAUSGANG, "Parametrare le uscite di rete"},
        {"parser", "", ID_CLOSE_WINDOW, "Chiudere la finestra"},
        {"parser", "", ID_SHOW_COMPILER, "Creare dati di funzione"},
        {"parser", "", ID_SHOW_EXPORT, "Esportare la parametrizzazione in un file di testo per la documentazione"},
        {"paraimport", "", ID_SHOW_IMPORT, "Importare nel disegno i parametri dai dati di funzione"},
        {"funcview", "", ID_SHOW_FUNCVIEW, "Sinottica delle funzioni - editor"},
        {"canlogging", "", ID_SHOW_CANLOGGING, "Modifica definizioni per la raccolta dati CAN"},
        {"funcorder", "", ID_SHOW_FUNCORDER, "Cambiare l’ordine delle funzioni"},
        {"msgorder", "", ID_SHOW_MSGORDER, "Cambiare l’ordine dei messaggi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CMainFrame& frame = Start(c.command, c.kind);
        CToolBar& bar = frame.GetToolBar();
        // A command that is not on the bar gives a negative index, so the assertion also proves
        // that the kind brought up the toolbar the prompt belongs to.
        const int index = bar.CommandToIndex(c.id);
        ASSERT_GE(index, 0);
        // Prompts show also for disabled buttons, as the pointer moves over them.
        EXPECT_TRUE(platform::UserInput::HoverToolbarButton(bar, index));
        // Some commands have an empty prompt. For these the pane must really become empty and not
        // keep the idle text.
        EXPECT_EQ(frame.GetStatusBar().GetPaneText(0), c.prompt);
        // The index -1 stands for the pointer leaving the buttons, which has to bring the idle
        // text back.
        EXPECT_TRUE(platform::UserInput::HoverToolbarButton(bar, -1));
        EXPECT_EQ(frame.GetStatusBar().GetPaneText(0), "Pronto");
        TearDown();
        SetUp();
    }
}

TEST_F(MainFrameTest, TheAboutBoxShowsTheVersions)
{
    CMainFrame& frame = Start("parser", "");
    CString caption;
    CString version;
    CString controller;
    bool ownerDisabled = false;
    // The texts are copied out while the box is open, because its controls no longer exist once
    // the key press returns. The same goes for the state of the frame, which is disabled only as
    // long as the modal box runs.
    m_driver.WhenDialogRuns([&](CDialog& dialog) {
        dialog.GetWindowText(caption);
        version = m_driver.Text(dialog, IDC_ABOUT_VERSION);
        controller = m_driver.Text(dialog, IDC_ABOUT_CONTROLLER);
        ownerDisabled = !frame.IsWindowEnabled();
        // Ends the box with the Return key, which must work as its OK button does. If it did not,
        // the modal loop would have nothing to end it.
        EXPECT_TRUE(m_driver.Key(dialog, IDOK, VK_RETURN));
    });
    EXPECT_TRUE(m_driver.PressKey(frame, 'V', platform::UserInput::kControl | platform::UserInput::kAlt));
    EXPECT_EQ(caption, "Informazione su morv9274");
    EXPECT_EQ(version, "morv9274 versione 1.29 IT");
    EXPECT_EQ(controller, "KRX9274 a partire da vers. A3.24");
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(frame.IsWindowEnabled());
    // Ctrl+V alone is no accelerator.
    m_driver.WhenDialogRuns([&](CDialog&) { ADD_FAILURE() << "about box opened by Ctrl+V"; });
    m_driver.PressKey(frame, 'V', platform::UserInput::kControl);
}

// The documentation export asks over its frame whether an existing target is overwritten: the box belongs to the
// frame, which it disables while it waits, as every box the form shows.
TEST_F(MainFrameTest, TheExportsOverwriteBoxBelongsToTheFrame)
{
    std::string target;
    CView* form = ExportWithTarget(target);
    ASSERT_NE(form, nullptr);
    // The list of shown boxes is kept for the whole process, so boxes of earlier tests may be in
    // it. Only the difference from this count belongs to the click below.
    const size_t before = platform::ShownMessageBoxes().size();
    // The answer is laid down before the click, since the box is asked and answered within it.
    platform::AnswerMessageBox(IDNO);
    ASSERT_TRUE(m_driver.Click(*form, IDC_EXPORT_RUN));
    const std::vector<platform::MessageBoxRequest>& boxes = platform::ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_EQ(boxes.back().text, messages::Text(messages::kExportExists, target.c_str()));
    CWnd* owner = CWnd::FromHandle(boxes.back().owner);
    ASSERT_NE(owner, nullptr) << "the box is shown over no window";
    // The owner may be the form or one of its controls, so the top-level windows are compared.
    // What counts is that the frame is the one disabled while the box waits.
    EXPECT_EQ(owner->GetTopLevelParent(), form->GetTopLevelParent()) << "the box is not the frame's";
    std::string kept;
    ASSERT_TRUE(platform::ReadWholeFile(target.c_str(), kept));
    // The answer was no, so the target must still hold what ExportWithTarget wrote.
    EXPECT_EQ(kept, "before");
}

// Where the sticky bit of the target's folder keeps the target for another member, the export asks nothing: a yes
// could not be done. It refuses the file at once with its failure box and one line that names the file's owner, and
// the file stays as it was.
TEST_F(MainFrameTest, TheExportAsksNothingAboutATargetTheStickyBitKeepsForAnother)
{
    // Giving a file to another user and changing the effective user both need root, so the test is
    // skipped for anybody else.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play a member of a team";
    // Two different ids, neither of them root. The member then owns neither the target nor its
    // folder, which is the case in which the sticky bit forbids replacing the file.
    constexpr uid_t kOwner = 65534;
    constexpr uid_t kMember = 65533;
    std::string target;
    CView* form = ExportWithTarget(target);
    ASSERT_NE(form, nullptr);
    // The target's folder as a team folder with the sticky bit, the target another member's there.
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    ASSERT_EQ(chown(target.c_str(), kOwner, kOwner), 0);
    // The file's own mode lets anybody write to it, so a look at the permissions alone would say
    // the export can go ahead. What stands in the way is the folder's mode below: with the sticky
    // bit, an entry may be replaced or removed only by its owner, the folder's owner or root.
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
    // The working folder takes the member's scratch copy of the documentation, as the member's own would.
    ASSERT_EQ(chmod("para", 0777), 0);
    std::filesystem::remove("para/txtFile.txt");
    const size_t before = platform::ShownMessageBoxes().size();
    // Should the export ask after all, it is told yes and goes on. The loop below then finds the
    // question among the boxes.
    platform::AnswerMessageBox(IDYES);
    testing::internal::CaptureStderr();
    // The run as the member who writes the documentation; root again afterwards.
    ASSERT_EQ(setresuid(-1, kMember, 0), 0);
    // The result is not asserted on purpose of order: an assertion that returned from here would
    // skip the way back to root on the next line.
    m_driver.Click(*form, IDC_EXPORT_RUN);
    ASSERT_EQ(setresuid(-1, 0, 0), 0);
    ASSERT_EQ(chmod("para", 0755), 0);
    const std::string told = testing::internal::GetCapturedStderr();
    const std::vector<platform::MessageBoxRequest>& boxes = platform::ShownMessageBoxes();
    for (size_t i = before; i < boxes.size(); ++i)
        EXPECT_NE(boxes[i].text, messages::Text(messages::kExportExists, target.c_str())) << "no question asked";
    // Exactly one new box, the refusal. What was written to the error stream is shown on failure,
    // because it gives the reason the box leaves out.
    ASSERT_EQ(boxes.size(), before + 1) << told;
    // The box names the file without its folder, while the line on the error stream gives the full
    // path and the owner.
    const std::string name = std::filesystem::path(target).filename().string();
    EXPECT_EQ(boxes.back().text, messages::Text(messages::kExportFailed, name.c_str()));
    EXPECT_NE(told.find(target + " could not be written (it belongs to user "), std::string::npos) << told;
    std::string kept;
    ASSERT_TRUE(platform::ReadWholeFile(target.c_str(), kept));
    EXPECT_EQ(kept, "before");
}

TEST_F(MainFrameTest, TerminateAndAltF4EndAtOnceWithoutWritingThePlacement)
{
    for (BYTE verdict : {BYTE {0}, BYTE {4}}) {
        // The command ends the process, so it runs in a child process. Code 0 comes from the
        // command itself; if it returned, the child would leave with 3 and the check would fail.
        // The fixture's own application never gets a frame in this test.
        EXPECT_EXIT(
            {
                CMainFrame& frame = Start("param", "Eingang", verdict);
                m_driver.PressToolbarButton(frame, ID_TERMINATE);
                std::fprintf(stderr, "still running\n");
                std::exit(3);
            },
            ::testing::ExitedWithCode(0), "");
        // Alt+F4 must end the run like the toolbar commands, not like the close box, which stores
        // the placement.
        EXPECT_EXIT(
            {
                CMainFrame& frame = Start("parser", "", verdict);
                m_driver.PressKey(frame, VK_F4, platform::UserInput::kAlt);
                std::exit(3);
            },
            ::testing::ExitedWithCode(0), "");
        EXPECT_EXIT(
            {
                CMainFrame& frame = Start("parser", "", verdict);
                m_driver.PressToolbarButton(frame, ID_CLOSE_WINDOW);
                std::exit(3);
            },
            ::testing::ExitedWithCode(0), "");
        // Looked for after the three children have ended, so a placement stored on any of the
        // three ways out is noticed. The second pass does the same for a fatal verdict.
        EXPECT_FALSE(std::filesystem::exists(m_dir / "WINDOW.ini"));
    }
}

TEST_F(MainFrameTest, AFormThatCannotBeCreatedEndsTheStartUpBeforeAnySave)
{
    // The first form can be made and the second cannot, so the failure comes while the frame is
    // half built. The save action aborts: a save on this way out would kill the child with a
    // signal instead of letting it end with code 0.
    static const FormRow broken {"param",
                                 {"Heizkreisregler"},
                                 IDR_TOOLBAR_FUNKTION,
                                 {{FormSlot::Parameter, IDW_FORM_PARAMETER, 1,
                                   +[]() -> CView* { return new RecordingForm("P"); }},
                                  {FormSlot::VarIn, IDW_FORM_VARIN, 2, +[]() -> CView* { return new BrokenForm; }}},
                                 FormSlot::Parameter,
                                 +[] { std::abort(); }};
    // The start must end the process itself. Code 3 would mean that StartMainFrame came back after
    // the failure, and the text is looked for in what the child writes to the error stream.
    EXPECT_EXIT(
        {
            m_app->StartMainFrame(broken);
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "could not be created");
}

TEST_F(MainFrameTest, TheCloseBoxStoresTheChangedPlacement)
{
    CMainFrame& frame = Start("funcview", "");
    CRect rect;
    // Read before the close, because the window no longer exists afterwards.
    frame.GetWindowRect(&rect);
    EXPECT_TRUE(platform::UserInput::CloseWindow(frame));
    char expected[128];
    // The file has five lines: state, left, top, width and height. Each number is set
    // right-aligned in five places and ends with a carriage return and a line feed, so a left edge
    // of 585 is stored as two spaces and 585.
    std::snprintf(expected, sizeof expected, "    1\r\n%5ld\r\n%5ld\r\n  749\r\n  603\r\n",
                  static_cast<long>(rect.left), static_cast<long>(rect.top));
    EXPECT_EQ(Placement(), expected);
    // Closing destroys the frame and clears the pointer, which TearDown relies on, and it asks the
    // message loop to end instead of leaving the process at once as terminate does.
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_TRUE(platform::QuitRequested());
}

TEST_F(MainFrameTest, WindowIniDecidesHowTheFrameIsShown)
{
    const struct {
        const char* name;
        std::string stored;
        bool maximised;
        CSize size;
        std::string afterClose;  // "" when the file must stay as it is
    } cases[] = {
        {"maximised", "    3\r\n   10\r\n   20\r\n  800\r\n  700\r\n", true, CSize(800, 700), ""},
        {"normal, other size", "    1\r\n   10\r\n   20\r\n  640\r\n  480\r\n", false, CSize(640, 480), ""},
        {"line feeds only", "1\n10\n20\n640\n480\n", false, CSize(640, 480), ""},
        {"hidden", "    0\r\n   10\r\n   20\r\n  640\r\n  480\r\n", false, CSize(640, 480), "    1\r\n"},
        {"minimised", "    2\r\n   10\r\n   20\r\n  640\r\n  480\r\n", false, CSize(640, 480), "    1\r\n"},
        {"no number", "abc\r\n   10\r\n   20\r\n  640\r\n  480\r\n", false, CSize(749, 603), "    1\r\n"},
        {"too small", "    1\r\n   10\r\n   20\r\n    0\r\n   -5\r\n", false, CSize(749, 603), "    1\r\n"},
        {"no width", "    1\r\n   10\r\n   20\r\n    0\r\n  300\r\n", false, CSize(749, 603), "    1\r\n"},
        // The least size a person can drag the frame to on a desktop, and below it: the window system holds a
        // frame to its least size, not the file.
        {"as small as a person makes it", "    1\r\n   10\r\n   20\r\n  172\r\n  140\r\n", false,
         CSize(172, 140), ""},
        {"one pixel", "    1\r\n   10\r\n   20\r\n    1\r\n    1\r\n", false, CSize(1, 1), ""},
        {"cut short", "    1\r\n   10\r\n", false, CSize(749, 603), "    1\r\n"},
        {"empty", "", false, CSize(749, 603), "    1\r\n"},
        // Taken without a range test: larger than the screen, as stored.
        {"larger than the screen", "    1\r\n   30\r\n   20\r\n 2000\r\n 1500\r\n", false, CSize(2000, 1500), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the start, because the frame reads the file only then.
        WritePlacement(c.stored);
        CMainFrame& frame = Start("funcview", "");
        EXPECT_TRUE(frame.IsWindowVisible());
        EXPECT_FALSE(frame.IsIconic());
        WINDOWPLACEMENT placement;
        frame.GetWindowPlacement(&placement);
        // The placement gives the normal rectangle even while the frame is maximised, so the
        // stored size can be checked in both states.
        EXPECT_EQ(placement.showCmd == SW_SHOWMAXIMIZED, c.maximised);
        EXPECT_EQ(CRect(placement.rcNormalPosition).Size(), c.size);
        // Centred on the screen, its top left corner on it however large it is.
        const CRect normal(placement.rcNormalPosition);
        const CRect screen = platform::ScreenRect();
        // The stored position is not used; the frame is centred. For a frame wider than the screen
        // the centred edge would lie outside: 2000 on a screen of 1920 gives -40, so the screen's
        // own edge is taken and the title bar stays in reach. The top edge follows the same rule.
        EXPECT_EQ(normal.left, std::max<int>(screen.left, screen.left + (screen.Width() - normal.Width()) / 2));
        EXPECT_EQ(normal.top, std::max<int>(screen.top, screen.top + (screen.Height() - normal.Height()) / 2));
        // Closing rewrites only what differs from the stored state and size; a moved window keeps the file.
        platform::UserInput::CloseWindow(frame);
        // An empty afterClose asks for the same bytes as before. The case with line feeds only
        // shows that the file was really left alone, since a rewrite would have put carriage
        // returns in. In the other cases the first line is compared, because the position after it
        // depends on the screen.
        if (c.afterClose.empty())
            EXPECT_EQ(Placement(), c.stored);
        else
            EXPECT_EQ(Placement().substr(0, c.afterClose.size()), c.afterClose);
        TearDown();
        SetUp();
    }
}

TEST_F(MainFrameTest, AMinimisedFrameIsStoredAsShownNormally)
{
    WritePlacement("    3\r\n   10\r\n   20\r\n  800\r\n  700\r\n");
    CMainFrame& frame = Start("funcview", "");
    // The stored state was maximised. Minimised is not kept, so that the next start does not bring
    // up a frame the person cannot see; state 1 is stored in its place.
    frame.ShowWindow(SW_MINIMIZE);
    platform::UserInput::CloseWindow(frame);
    // Five places for the number and two for the line end make the first seven characters the
    // stored state.
    EXPECT_EQ(Placement().substr(0, 7), "    1\r\n");
    TearDown();
    SetUp();
    // Moved only: the stored file stays.
    WritePlacement("    1\r\n   10\r\n   20\r\n  800\r\n  700\r\n");
    CMainFrame& moved = Start("funcview", "");
    // The size stays at the stored 800 by 700 and only the position changes. A position is not
    // used at the next start, so it gives no reason to write the file again.
    moved.MoveWindow(200, 100, 800, 700);
    platform::UserInput::CloseWindow(moved);
    EXPECT_EQ(Placement(), "    1\r\n   10\r\n   20\r\n  800\r\n  700\r\n");
}


// A control's class and id, for the messages of the focus tests.
std::string Named(HWND hwnd)
{
    // The window that has the focus may be none at all, or one the platform no longer knows, so a
    // missing entry is answered with "none". A control of kind 3 with id 1001 would read "3:1001".
    platform::WindowData* data = platform::FindWindowData(hwnd);
    return data ? std::to_string(static_cast<int>(data->kind)) + ":" + std::to_string(data->id) : "none";
}

// Every form family, switched away from with the toolbar and back: the control the person left the focus on has it
// again, and Tab goes on from there. A form shown for the first time has the focus on its first Tab stop (the form
// itself when it has none), so that the first Tab goes to the second stop.
TEST_F(MainFrameTest, EachFormGivesTheFocusBackToTheControlThatHadItWhenSwitchedInAgain)
{
    // Counts the forms that went through the whole check. Forms with fewer than two stops are
    // passed over, so without a lower bound at the end the test could pass having checked nothing.
    int formsChecked = 0;
    for (const FormRow& row : FormRows()) {
        if (!row.command)
            continue;
        // One kind for each row is enough here, since the kinds of a row share its forms.
        const std::string kind = row.kinds.empty() ? "" : row.kinds[0];
        SCOPED_TRACE(std::string(row.command) + " " + kind);
        CMainFrame& frame = Start(row.command, kind.c_str());
        // The forms the toolbar can switch to, with their commands.
        std::vector<std::pair<UINT, CView*>> switches;
        // A form counts when a switch command leads to it, the form exists and the command has a
        // button on this toolbar. Each form is taken once, even if several commands lead to it.
        for (const CommandRow& command : CommandRows()) {
            CView* form = command.kind == CommandKind::Switch ? m_app->GetForm(command.target) : nullptr;
            if (form && frame.GetToolBar().CommandToIndex(command.id) >= 0 &&
                std::none_of(switches.begin(), switches.end(), [&](const auto& s) { return s.second == form; }))
                switches.emplace_back(command.id, form);
        }
        // With a single form there would be nothing to switch away to, and the choice of another
        // form below needs a second entry.
        ASSERT_GE(switches.size(), 2u);
        std::map<CView*, HWND> left;
        for (const auto& [command, form] : switches) {
            SCOPED_TRACE(command);
            // Away from the form first, where it is the start form.
            if (Shown(frame) == form) {
                // Takes the first entry of the list, or the second when the first is the form
                // itself, so the switch always leads to another form. Pressing the button of the
                // form already shown would change nothing and prove nothing.
                EXPECT_TRUE(m_driver.PressToolbarButton(frame, switches[switches[0].second == form ? 1 : 0].first));
            }
            ASSERT_TRUE(m_driver.PressToolbarButton(frame, command));
            ASSERT_EQ(Shown(frame), form);
            const std::vector<HWND> stops = platform::TabOrder::Stops(form->m_hWnd);
            // Nobody has moved the focus in this form yet, so it must be on the first stop, also
            // where the form was briefly shown before as the other form of a switch.
            EXPECT_EQ(platform::FocusWindow(), stops.empty() ? form->m_hWnd : stops.front())
                << Named(platform::FocusWindow());
            // With one stop the first and the last are the same control, and focus given back
            // could not be told from focus set anew.
            if (stops.size() < 2)
                continue;
            // The person clicks the last stop.
            ASSERT_TRUE(platform::UserInput::TakeFocus(*CWnd::FromHandle(stops.back())));
            // The last stop is chosen because it differs from the default, the first one. It is
            // also the stop from which Tab has to wrap round, which the second loop checks.
            left[form] = stops.back();
        }
        // A loop of its own, so that by now the other forms have been shown and have taken the
        // focus in between.
        for (const auto& [command, form] : switches) {
            if (!left.count(form))
                continue;
            SCOPED_TRACE(command);
            if (Shown(frame) == form) {
                EXPECT_TRUE(m_driver.PressToolbarButton(frame, switches[switches[0].second == form ? 1 : 0].first));
            }
            ASSERT_TRUE(m_driver.PressToolbarButton(frame, command));
            EXPECT_EQ(platform::FocusWindow(), left[form]) << Named(platform::FocusWindow());
            EXPECT_TRUE(m_driver.PressKey(*CWnd::FromHandle(platform::FocusWindow()), VK_TAB));
            // Tab from the last stop goes round to the first. This shows that the focus given back
            // is the real starting point for the keyboard and not just a mark on the control.
            EXPECT_EQ(platform::FocusWindow(), platform::TabOrder::Stops(form->m_hWnd).front())
                << Named(platform::FocusWindow());
            ++formsChecked;
        }
        TearDown();
        SetUp();
    }
    // Each row has the protocol form and a form of its own with stops.
    EXPECT_GE(formsChecked, static_cast<int>(FormRows().size()) - 1);
}

}  // namespace
