// The layout check: every form of every window command and object kind, found from the form table, shown by the
// real program under Xvfb at the frame's default size, and every dialog a push button of those forms opens; for each,
// the window backend's layout report (wnddrive "layout") goes through the check's rules. Any finding fails the case:
// each is printed with the form, the control and the two rectangles. The drawing is the shipped sample with every
// object kind, so each form is filled as a person sees it. At the largest text scale the dialogs are checked once
// more on a 1024 x 768 screen, where the tallest are taller than the work area and still open with the buttons that
// end them whole in view.
#include "LayoutCheck.h"
#include "ChildProcess.h"
#include "Isolation.h"
#include "ProgramOnDisplay.h"
#include "TimeScale.h"
#include "XvfbDisplay.h"

#include "platform/TextFile.h"
#include "platform/Cp1252.h"
#include "platform/WindowTypes.h"
#include "resources/ResourceIds.h"
#include "shell/FormTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

namespace {

using testsupport::ChildProcess;
using testsupport::Isolation;
using testsupport::ToolResult;
using wxtest::XvfbDisplay;
using Args = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

// What a case shows: the forms of a window command and the dialogs they open, or one of the dialogs that come up
// by themselves while the program works, in the state a person sees it in.
enum class Scene {
    Forms,
    Evaluation,  // the drawing evaluation, held up by the box of a drawing export the parser rejects
    Transfer,    // the transfer to the drawing tool after a save, waited out when the tool never acknowledges
};

// One window command: a command, and for "param" an object kind of the sample drawing; at a text scale of the
// desktop (GDK_DPI_SCALE: 1 the usual text size, 1.1 a tenth larger); on a screen of 1280 x 1024, or on a small one
// (its width and height).
struct Case {
    std::string command;
    std::string kind;  // Windows-1252
    const FormRow* row = nullptr;
    Scene scene = Scene::Forms;
    double scale = 1;
    bool smallScreen = false;
    int width = 1280, height = 1024;
};

// The small screen, where the largest text scale makes the tallest dialogs taller than the work area: there only the
// dialogs are checked (the frame keeps its size in pixels), each as it opens, framed by a window manager.
constexpr int kSmallWidth = 1024;
constexpr int kSmallHeight = 768;
constexpr double kSmallScreenScale = 1.5;
// Smaller screens still, each with the window commands (or object kinds) whose dialogs are larger than its work area
// there: at a text twice the usual size on 800 x 600 the heating controller's dialogs are taller than the work area,
// and its time programs' wider too; on 640 x 480 they are wider by more than the room beside their buttons; on a
// screen only 480 high at a text half again as large the compiler's additional settings are taller than it.
struct SmallerScreen {
    int width, height;
    double scale;
    std::vector<std::string> shown;  // object kinds, or commands without one
};
const SmallerScreen kSmallerScreens[] = {
    {800, 600, 2, {"Heizkreisregler"}},
    {640, 480, 2, {"Heizkreisregler", "parser"}},
    {800, 480, 1.5, {"Heizkreisregler", "parser"}},
};

std::string ScreenName(const Case& c);

// The desktop's text scales the forms are checked at: with larger text every window is larger, and no text is cut.
constexpr double kTextScales[] = {1, 1.1, 1.25, 1.5};

std::string ScaleName(double scale)
{
    char text[16];
    std::snprintf(text, sizeof text, "%g", scale);
    return text;
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.command << " " << platform::Cp1252ToUtf8(c.kind) << (c.scene == Scene::Forms ? "" : " dialog")
         << (c.scale == 1 ? "" : " at text scale " + ScaleName(c.scale)) << ScreenName(c);
}

bool Gallery();

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const FormRow& row : FormRows()) {
        if (row.forms.empty() || !row.forms.front().create)
            continue;
        if (row.kinds.empty())
            cases.push_back({row.command, "", &row});
        for (const char* kind : row.kinds)
            cases.push_back({row.command, kind, &row});
    }
    cases.push_back({"funcview", "", nullptr, Scene::Evaluation});
    for (const Case& c : cases)
        if (c.command == "param" && c.kind == "Heizkreisregler") {
            cases.push_back({c.command, c.kind, c.row, Scene::Transfer});
            break;
        }
    // The forms and their dialogs again at each larger text scale; the gallery shows the usual one.
    const size_t usual = cases.size();
    for (double scale : kTextScales)
        for (size_t i = 0; i < usual && scale != 1 && !Gallery(); ++i)
            if (cases[i].scene == Scene::Forms) {
                Case scaled = cases[i];
                scaled.scale = scale;
                cases.push_back(scaled);
            }
    for (size_t i = 0; i < usual && !Gallery(); ++i)
        if (cases[i].scene == Scene::Forms) {
            Case small = cases[i];
            small.scale = kSmallScreenScale;
            small.smallScreen = true;
            small.width = kSmallWidth;
            small.height = kSmallHeight;
            cases.push_back(small);
        }
    for (const SmallerScreen& screen : kSmallerScreens)
        for (size_t i = 0; i < usual && !Gallery(); ++i)
            if (cases[i].scene == Scene::Forms &&
                std::find(screen.shown.begin(), screen.shown.end(),
                          cases[i].kind.empty() ? cases[i].command : cases[i].kind) != screen.shown.end()) {
                Case smaller = cases[i];
                smaller.scale = screen.scale;
                smaller.smallScreen = true;
                smaller.width = screen.width;
                smaller.height = screen.height;
                cases.push_back(smaller);
            }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name = info.param.command + "_" + platform::Cp1252ToUtf8(info.param.kind);
    if (info.param.scene == Scene::Evaluation)
        name += "_evaluation_dialog";
    if (info.param.scene == Scene::Transfer)
        name += "_transfer_dialog";
    if (info.param.scale != 1)
        name += "_text_scale_" + ScaleName(info.param.scale);
    if (info.param.smallScreen)
        name += "_on_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    std::string out;
    for (unsigned char c : name)
        out += std::isalnum(c) ? static_cast<char>(c) : '_';
    return std::to_string(info.index) + "_" + out;
}

std::string ScreenName(const Case& c)
{
    return c.smallScreen ? " on " + std::to_string(c.width) + " x " + std::to_string(c.height) : "";
}

bool OnPath(const std::string& program)
{
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// What a person calls the form of a slot.
std::string FormName(FormSlot slot)
{
    switch (slot) {
    case FormSlot::Protokoll: return "protocol form";
    case FormSlot::Parameter: return "parameter form";
    case FormSlot::VarIn: return "input-variable form";
    case FormSlot::VarOut: return "output-variable form";
    case FormSlot::Compiler: return "compiler form";
    case FormSlot::Export: return "export form";
    case FormSlot::Import: return "import form";
    case FormSlot::Eingang: return "input form";
    case FormSlot::Ausgang: return "output form";
    case FormSlot::SignalUebergabe: return "signal-transfer form";
    case FormSlot::NetzwerkEingang: return "network-input form";
    case FormSlot::NetzwerkAusgang: return "network-output form";
    case FormSlot::FuncView: return "function-overview form";
    case FormSlot::CanLogging: return "CAN-logging form";
    case FormSlot::FuncOrder: return "function-order form";
    case FormSlot::MeldungOrder: return "message-order form";
    default: return "form";
    }
}

// The switch command of a form slot.
UINT SwitchCommand(FormSlot slot)
{
    for (const CommandRow& row : CommandRows())
        if (row.kind == CommandKind::Switch && row.target == slot)
            return row.id;
    return 0;
}

// The gallery's runs keep the program folder at one path, so that the forms that show it come out the same in
// every run; the check's own runs (shards in parallel) each have a fresh one.
bool Gallery()
{
    const char* folder = std::getenv("MORV9274_GALLERY");
    return folder && *folder;
}

std::filesystem::path GalleryHome()
{
    return Gallery() ? std::filesystem::path("/tmp/morv9274-gallery") : std::filesystem::path();
}

class LayoutCheckTest : public wxtest::ProgramOnDisplay<::testing::TestWithParam<Case>> {
protected:
    LayoutCheckTest() : ProgramOnDisplay(GalleryHome()) {}

    void SetUp() override
    {
        if (!OnPath("Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
        if (GetParam().smallScreen && (!OnPath("openbox") || !OnPath("xprop")))
            GTEST_SKIP() << "openbox or xprop is not installed (scripts/install-deps.sh installs them)";
        // One server for the cases of the process: its start costs about as much processor time as a case's
        // checks. Each case's program has ended before the next case starts, so its windows are alone on it.
        static std::shared_ptr<XvfbDisplay> display;
        const int width = GetParam().width;
        const int height = GetParam().height;
        if (!display || !display->Running() || display->Width() != width || display->Height() != height) {
            display.reset();
            display = std::make_shared<XvfbDisplay>(false, width, height);
        }
        m_display = display;
        ASSERT_TRUE(m_display->Ok()) << "Xvfb did not start";
        // On the small screen the window manager's title bars take their room, as on a person's desktop.
        if (GetParam().smallScreen) {
            ASSERT_TRUE(m_display->StartWindowManager()) << "openbox did not start";
        }
        m_display->ShowWindowsHere();
        // The pointer rests off every window from before the first one opens: a window that opens under it draws
        // the control there as the one under the pointer, until the toolkit has seen the pointer leave.
        if (Gallery() && OnPath("xdotool")) {
            ASSERT_TRUE(m_display->ParkPointer()) << "the pointer could not be moved off the windows";
        }
        // The desktop's text scale, which the program's toolkit reads at its start.
        if (GetParam().scale != 1)
            setenv("GDK_DPI_SCALE", ScaleName(GetParam().scale).c_str(), 1);
        else
            unsetenv("GDK_DPI_SCALE");
        std::filesystem::create_directories(m_iso.Home() / "para");
        ASSERT_TRUE(m_iso.Start(m_standin, {VORNA_STANDIN}));
        ASSERT_EQ(m_standin.WaitFor("vorna-standin ready"), "vorna-standin ready vorna");
        std::filesystem::copy_file(SAMPLE_DRAWING, Path("VORNA.xml"));
        // A parameter set of the sample, evaluated without a window.
        setenv("MORV9274_HEADLESS", "1", 1);
        // The program ends with 0 also when it made nothing (its folder was in use, say): what it made is checked,
        // so that such a run stops here rather than a minute later at the first form.
        const ToolResult made = m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("new") + "\""});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        // The set is the working file in the program folder, the person's own (the record says "new" made it).
        std::string record;
        platform::ReadWholeFile(Path("para/para.record").c_str(), record);
        ASSERT_TRUE(std::filesystem::is_regular_file(Path("para/para.par")) &&
                    std::filesystem::file_size(Path("para/para.par")) > 0 &&
                    record.find("\norigin new\n") != std::string::npos)
            << "the headless \"new\" made no parameter set:\n"
            << made.out << made.err;
        ASSERT_EQ(m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("open") + "\""}).exitCode, 0);
        unsetenv("MORV9274_HEADLESS");
    }

    // The name and id of the sample's first object of the kind, as the drawing tool names a clicked object.
    std::string ObjectLines(const std::string& kind) const
    {
        std::ifstream in(Path("VORNA.xml"));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An object's name is its kind, with "$" and its number where the drawing numbers the kind.
        const std::string name = platform::Cp1252ToUtf8(kind);
        std::smatch m;
        const std::regex object("<id>([0-9]+)</id>\\s*<name>(" + std::regex_replace(name, std::regex("[$()]"), "\\$&") +
                                "(\\$[0-9]+)?)</name>");
        // A match starts at the last "<id>" before its name, so none starts before the one of the name's first
        // place: the search starts there (a search of the whole drawing took a minute under the sanitizers).
        const size_t first = text.find("<name>" + name);
        if (first == std::string::npos)
            return "";
        const size_t id = text.rfind("<id>", first);
        if (!std::regex_search(text.cbegin() + static_cast<std::ptrdiff_t>(id == std::string::npos ? 0 : id),
                               text.cend(), m, object))
            return "";
        return "-name\r\n" + platform::Utf8ToCp1252(m[2].str()) + "\r\n-id\r\n" + m[1].str() + "\r\n";
    }

    // Where the report says the window stands with its frame ("X Y W H" of its top line), "" without one.
    static std::string TopPlace(const std::string& report)
    {
        std::istringstream in(report);
        std::string head, kind, id, x, y, w, h;
        in >> head >> kind >> id >> x >> y >> w >> h;
        return head == "top" && !h.empty() ? x + " " + y + " " + w + " " + h : "";
    }

    // The active window's frame as the X server shows it, the window manager's edges included ("X Y W H"), "" while
    // the window manager has not framed it.
    std::string ActiveFrameOnScreen() const
    {
        std::string id;
        std::string info;
        std::string extents;
        if (m_display->Run({"xdotool", "getactivewindow"}, &id) != 0 || id.empty())
            return "";
        id = id.substr(0, id.find('\n'));
        if (m_display->Run({"xwininfo", "-id", id}, &info) != 0 ||
            m_display->Run({"xprop", "-id", id, "_NET_FRAME_EXTENTS"}, &extents) != 0)
            return "";
        int left = 0, right = 0, top = 0, bottom = 0;
        const size_t equals = extents.find("= ");
        if (equals == std::string::npos ||
            std::sscanf(extents.c_str() + equals + 2, "%d, %d, %d, %d", &left, &right, &top, &bottom) != 4)
            return "";
        const auto field = [&info](const char* name) {
            const size_t at = info.find(name);
            return at == std::string::npos ? -100000 : std::atoi(info.c_str() + at + std::strlen(name));
        };
        const int x = field("Absolute upper-left X:");
        const int y = field("Absolute upper-left Y:");
        const int w = field("Width:");
        const int h = field("Height:");
        if (x == -100000 || y == -100000 || w == -100000 || h == -100000)
            return "";
        return std::to_string(x - left) + " " + std::to_string(y - top) + " " + std::to_string(w + left + right) +
            " " + std::to_string(h + top + bottom);
    }

    // The window's layout report. Under a window manager a dialog stands where the manager put it once it has
    // framed it, and the toolkit learns of that place only after: read before (the machine busy), the report holds
    // the place the toolkit knew last, the unframed window's or one between, which no person sees. A dialog's report
    // is taken once its place is the one the X server shows for its frame (or, that never coming, as it is then).
    ToolResult SettledLayout(const std::string& window) const
    {
        ToolResult report = Drive({"--window", window, "layout"});
        if (!GetParam().smallScreen || window != "active")
            return report;
        const auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(10));
        while (report.exitCode == 0 && Clock::now() < deadline) {
            const std::string place = TopPlace(report.out);
            if (!place.empty() && place == ActiveFrameOnScreen())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            report = Drive({"--window", window, "layout"});
        }
        return report;
    }

    // The findings of the window's layout, each described for the failure message; the report, "" without one.
    std::string Check(const std::string& window, const std::string& where, bool photograph = true)
    {
        ToolResult report = SettledLayout(window);
        EXPECT_EQ(report.exitCode, 0) << where << ": " << report.err;
        EXPECT_NE(report.out.find("top "), std::string::npos) << where << ": no layout report";
        if (report.exitCode != 0 || report.out.find("top ") == std::string::npos)
            return "";
        ++m_checked;
        // A fault that several states of a form show is reported once, for the first of them.
        for (const wxtest::Finding& finding : wxtest::CheckLayout(report.out))
            if (m_found.insert(where.substr(0, where.find(" list ")).substr(0, where.find(" button ")) + " " +
                               wxtest::Describe("", finding))
                    .second)
                m_findings.push_back(wxtest::Describe(where, finding));
        if (photograph)
            Photograph(report.out, where);
        return report.out;
    }

    // With MORV9274_GALLERY set to a folder, the window as checked is photographed into it, and a line "<picture>
    // TAB <command and kind> TAB <what it shows>" added to its index.txt (scripts/gallery.sh builds the gallery from them).
    // A state a walk reached gets a picture of its own.
    void Photograph(const std::string& report, const std::string& where) const
    {
        const char* folder = std::getenv("MORV9274_GALLERY");
        if (!folder || !*folder)
            return;
        std::istringstream in(report);
        std::string head, kind;
        unsigned id = 0;
        int x = 0, y = 0, w = 0, h = 0;
        in >> head >> kind >> id >> x >> y >> w >> h;
        // Each form and dialog once: the protocol form, the designations dialog and the about box serve many.
        std::string templateId = kind + " " + std::to_string(id);
        if (kind == "Frame") {
            size_t form = report.find("\nform ");
            templateId =
                form == std::string::npos ? "" : report.substr(form + 1, report.find(' ', form + 6) - form - 1);
        }
        // Forms of several kinds may share a template number: their titles tell them apart.
        if (size_t title = report.find("\ncontrol 1000 "); title != std::string::npos)
            templateId += report.substr(title, report.find('\n', title + 1) - title);
        // A dialog is the same whichever state opened it; the designation head (group, name) that every function
        // form shares is shown in the first form that reaches its state.
        std::string key = m_walking && kind == "Frame" ? where : templateId;
        for (const char* shared : {" list 1770 ", " list 1428 "})
            if (size_t at = where.find(shared); m_walking && kind == "Frame" && at != std::string::npos)
                key = where.substr(at);
        static std::set<std::string> photographed;
        if (!photographed.insert(key).second)
            return;
        std::string window;
        if (m_display->Run({XTOOL, "at", std::to_string(x + w / 2), std::to_string(y + h / 2)}, &window) != 0)
            return;
        window = window.substr(0, window.find(' '));
        std::string file;
        for (unsigned char c : where)
            file += std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '-';
        file += ".png";
        // The pointer rests in the screen's last corner, where no window is, so that no control is drawn as the one
        // under it: the screen's middle, where it starts, is the middle of the frame and of each dialog.
        if (OnPath("xdotool"))
            m_display->ParkPointer();
        // The toolkit has drawn what the report measured; one more moment for the last frame to reach the screen.
        std::this_thread::sleep_for(testsupport::Scaled(std::chrono::milliseconds(300)));
        if (m_display->Run({XTOOL, "shot", window, std::string(folder) + "/" + file}) == 0)
            std::ofstream(std::string(folder) + "/index.txt", std::ios::app)
                << file << "\t" << m_section << "\t" << where.substr(std::min(where.size(), m_section.size() + 1))
                << "\n";
    }

    // The modal dialog that is up now (its first tree line), or "" when the frame is the active window.
    std::string ActiveDialog() const
    {
        std::string tree = Drive({"--window", "active", "tree"}).out;
        std::string first = tree.substr(0, tree.find('\n'));
        return first.rfind("#32770", 0) == 0 ? first : "";
    }

    // Ends whatever a click opened: message boxes are answered, dialogs cancelled, until the frame is active again.
    void EndModal()
    {
        for (int attempt = 0; attempt < 6 && !ActiveDialog().empty(); ++attempt) {
            if (Drive({"--window", "active", "key", "-", "ESC"}).exitCode != 0)
                Drive({"--window", "active", "click", std::to_string(IDCANCEL)});
            if (!ActiveDialog().empty())
                Drive({"--window", "active", "close"});
        }
        // A message box still up (one without Cancel stays on Escape) keeps the frame disabled: decline it.
        for (int attempt = 0; attempt < 3 && FrameDisabled(); ++attempt) {
            const std::string boxes = Drive({"boxes"}).out;
            if (boxes.empty())
                break;
            Drive({"answer", DeclineAnswer(boxes)});
        }
    }

    bool FrameDisabled() const
    {
        const std::string tree = Drive({"--window", "frame", "tree"}).out;
        return tree.substr(0, tree.find('\n')).find(" disabled") != std::string::npos;
    }

    // The controls of the frame's shown form, one line of wnddrive's tree each.
    struct Line {
        std::string cls, id, text;
        bool hidden = false, disabled = false, checked = false;
        int sel = -1, items = 0;
    };

    // Each shown, enabled push button of the shown form: the dialog it opens is checked and cancelled. Buttons that
    // only act (a message box, a file dialog, long work) are answered with their Cancel.
    // `shown`: the form's lines as the caller has just read them.
    void CheckDialogsOf(const std::string& formName, const std::vector<Line>* shown = nullptr)
    {
        const std::vector<Line> lines = shown ? *shown : FormLines();
        std::vector<std::string> buttons;
        for (const Line& l : lines)
            if (l.cls == "Button" && !l.hidden && !l.disabled && !l.checked)
                buttons.push_back(l.id);
        for (const std::string& id : buttons) {
            if (m_clicked.count(id + formName))
                continue;
            m_clicked.insert(id + formName);
            const size_t boxes = Drive({"boxes"}).out.size();
            Drive({"file", "CANCEL"});
            ToolResult click = Drive({"--window", "frame", "click", id});
            if (click.exitCode != 0)
                continue;
            std::string dialog = ActiveDialog();
            if (!dialog.empty()) {
                m_opensDialog.insert(id + formName);
                std::smatch m;
                static const std::regex caption("\"(.*)\"");
                std::regex_search(dialog, m, caption);
                const std::string where = formName + " button " + id + " dialog \"" + m[1].str() + "\"";
                Check("active", where);
                WalkTabRow(where);
                EndModal();
            }
            const std::string shown = Drive({"boxes"}).out;
            if (shown.size() > boxes)
                Drive({"answer", DeclineAnswer(shown)});
            EndModal();
            if (!dialog.empty())
                ExpectTopLeft(formName + " button " + id + " after its dialog ended");
        }
    }

    // The frame's form stands at its top left corner (a form the frame is too small for too): the layout check's
    // rule that a walked state's full check applies, measured alone where a full check would repeat itself.
    void ExpectTopLeft(const std::string& where)
    {
        const ToolResult report = Drive({"--window", "frame", "layout"});
        for (const wxtest::Finding& finding : wxtest::CheckLayout(report.out))
            if (finding.what.find("stands scrolled") != std::string::npos)
                m_findings.push_back(wxtest::Describe(where, finding));
    }

    // The frame made smaller as a person drags its corner (through X, as the window manager resizes it): the form
    // shown stays at its top left corner, and so does the protocol form switched in then. At the end of a case (the
    // test server has no window manager to give the frame its size back). Not in the gallery's runs.
    void ResizeFrame(const std::string& name)
    {
        if (Gallery() || !OnPath("xdotool"))
            return;
        std::istringstream top(Drive({"--window", "frame", "layout"}).out);
        std::string head, kind;
        unsigned id = 0;
        int x = 0, y = 0, w = 0, h = 0;
        top >> head >> kind >> id >> x >> y >> w >> h;
        std::string window;
        if (head != "top" ||
            m_display->Run({XTOOL, "at", std::to_string(x + w / 2), std::to_string(y + h / 2)}, &window) != 0)
            return;
        window = window.substr(0, window.find(' '));
        const std::string size = std::to_string(w - 120) + " " + std::to_string(h - 90);
        m_display->Run({"xdotool", "windowsize", window, std::to_string(w - 120), std::to_string(h - 90)});
        // Once the program has the new size.
        const Clock::time_point end = testsupport::ScaledDeadline(std::chrono::seconds(10));
        std::string report;
        while ((report = Drive({"--window", "frame", "layout"}).out).find(" " + size + "\n") == std::string::npos &&
               Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (report.find(" " + size + "\n") == std::string::npos) {
            m_findings.push_back(name + ": the frame did not take the size " + size + " a person gave it");
            return;
        }
        ExpectTopLeft(name + " the frame made smaller");
        if (Drive({"--window", "frame", "command", std::to_string(SwitchCommand(FormSlot::Protokoll))}).exitCode == 0)
            ExpectTopLeft(name + " the frame made smaller, then the protocol form");
    }

    // A dialog with a tab row (the time programs) is checked with every item of each list that changes the row:
    // the number of programs decides how many tabs the row holds.
    void WalkTabRow(const std::string& where)
    {
        auto tabRow = [this] {
            const std::string tree = Drive({"--window", "active", "tree"}).out;
            const size_t at = tree.find("  SysTabControl32 ");
            return at == std::string::npos ? std::string() : tree.substr(at, tree.find('\n', at) - at);
        };
        const std::string row = tabRow();
        if (row.empty())
            return;
        static const std::regex list("\n  ComboBox ([0-9]+) \"[^\n]*?\"((?: [a-z]+(?:=-?[0-9]+)?)*)");
        const std::string tree = Drive({"--window", "active", "tree"}).out;
        for (std::sregex_iterator it(tree.begin(), tree.end(), list), end; it != end; ++it) {
            const std::string id = (*it)[1].str();
            const std::string flags = (*it)[2].str() + " ";
            std::smatch n;
            static const std::regex items(" items=([0-9]+)");
            if (flags.find(" hidden ") != std::string::npos || flags.find(" disabled ") != std::string::npos ||
                !std::regex_search(flags, n, items))
                continue;
            const int count = std::stoi(n[1].str());
            for (int item = count - 1; item >= 0; --item) {
                if (Drive({"--window", "active", "pick", id, std::to_string(item)}).exitCode != 0)
                    break;
                // A list that leaves the row as it was is no part of it.
                if (item == count - 1 && tabRow() == row)
                    break;
                Check("active", where + " list " + id + " item " + std::to_string(item), false);
            }
        }
    }

    // The button that declines the last box of wnddrive's "boxes": a box without Cancel stays up on Escape.
    static std::string DeclineAnswer(const std::string& boxes)
    {
        const size_t line = boxes.rfind('\n', boxes.size() - 2);
        std::smatch m;
        const std::string last = boxes.substr(line == std::string::npos ? 0 : line + 1);
        static const std::regex flags("\t0x([0-9A-F]{4})\t");
        if (!std::regex_search(last, m, flags))
            return "CANCEL";
        switch (std::stoul(m[1].str(), nullptr, 16) & MB_TYPEMASK) {
        case MB_YESNO:
            return "NO";
        case MB_ABORTRETRYIGNORE:
            return "IGNORE";
        case MB_OK:
            return "OK";
        default:
            return "CANCEL";
        }
    }



    // A dialog or message box that a pick or click opened is ended first.
    std::vector<Line> FormLines()
    {
        std::string tree = Drive({"--window", "active", "tree"}).out;
        if (tree.rfind("#32770", 0) == 0) {
            EndModal();
            tree = Drive({"--window", "frame", "tree"}).out;
        }
        std::istringstream lines(tree);
        std::vector<Line> out;
        bool inShownForm = false;
        static const std::regex control("    ([A-Za-z0-9]+) ([0-9]+) \"(.*)\"((?: [a-z]+(?:=-?[0-9]+)?)*)");
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("  AfxFrameOrView ", 0) == 0)
                inShownForm = line.find(" hidden") == std::string::npos &&
                    line.find(" " + std::to_string(AFX_IDW_PANE_FIRST) + " ") != std::string::npos;
            std::smatch m;
            if (!inShownForm || !std::regex_match(line, m, control))
                continue;
            Line l{m[1].str(), m[2].str(), m[3].str()};
            const std::string flags = m[4].str() + " ";
            l.hidden = flags.find(" hidden ") != std::string::npos;
            l.disabled = flags.find(" disabled ") != std::string::npos;
            l.checked = flags.find(" checked ") != std::string::npos;
            std::smatch n;
            static const std::regex sel(" sel=(-?[0-9]+)");
            static const std::regex items(" items=([0-9]+)");
            if (std::regex_search(flags, n, sel))
                l.sel = std::stoi(n[1].str());
            if (std::regex_search(flags, n, items))
                l.items = std::stoi(n[1].str());
            out.push_back(l);
        }
        return out;
    }

    // What decides which controls a person can reach: the shown and the enabled ones and the lengths of the lists,
    // but for the list `except` that was picked.
    static std::string Reach(const std::vector<Line>& lines, const std::string& except)
    {
        std::string key;
        for (const Line& l : lines)
            key += l.id + (l.hidden ? "h" : "") + (l.disabled ? "d" : "") +
                (l.id == except ? "" : ":" + std::to_string(l.items)) + " ";
        return key;
    }

    // The texts of shown labels that a pick brought and that no earlier state of the run showed: a unit beside a
    // step that has a value now. Each such text is measured once, in the first place it shows.
    std::vector<std::string> NewTexts(const std::vector<Line>& before, const std::vector<Line>& after)
    {
        std::vector<std::string> texts;
        for (const Line& a : after) {
            if (a.cls != "Static" || a.hidden || a.text.empty())
                continue;
            auto b = std::find_if(before.begin(), before.end(), [&](const Line& l) { return l.id == a.id; });
            if ((b == before.end() || b->text != a.text || b->hidden) && m_texts.insert(a.text).second)
                texts.push_back(a.text);
        }
        return texts;
    }

    // How much a state shows: its shown controls, then the length of its labels' texts. The walk stays at the list's
    // item that shows the most, so that the lists after it are tried where the form is fullest: the count that shows
    // every row, the message type that enables the cause, the unit with the widest texts ("W/m²").
    static std::pair<size_t, size_t> Shows(const std::vector<Line>& lines)
    {
        std::pair<size_t, size_t> shows;
        for (const Line& l : lines)
            if (!l.hidden) {
                ++shows.first;
                if (l.cls == "Static")
                    shows.second += l.text.size();
            }
        return shows;
    }

    // What the layout shows: the shown controls, their texts and the lengths of their lists (a list is as wide as
    // its longest item, whichever it shows).
    static std::string Looks(const std::vector<Line>& lines)
    {
        std::string key;
        for (const Line& l : lines)
            if (!l.hidden)
                key += l.id + (l.cls == "ComboBox" ? "" : "\"" + l.text + "\"") + ":" + std::to_string(l.items) + " ";
        return key;
    }

    // A state reached by a pick: its layout is checked when it shows what no earlier state showed, and the dialogs
    // of the buttons it enables are checked too.
    // A button the pick enabled opens its dialog even where the form looks as before (the designation group
    // "Def. Utente" enables "..." and leaves every text as it was).
    // A state the gallery shows is photographed even where it looks as an earlier one measured: the form as a person
    // leaves it after a list's last item, with everything that item enables.
    std::vector<Line> CheckState(const std::string& formName, const std::string& what, bool photograph)
    {
        std::vector<Line> lines = FormLines();
        if (m_looks.insert(Looks(lines)).second || (photograph && Gallery()))
            Check("frame", formName + " " + what, photograph);
        CheckDialogsOf(formName, &lines);
        return lines;
    }

    // The states a person reaches on the shown form by its lists and radio buttons: each shown, enabled list is
    // tried with another item; when that changes which controls are shown or enabled or what another list holds,
    // every item of the list is walked, and the list stays at its last item, so that the lists and buttons after
    // it are tried in that state (a message type that enables the cause, a count that shows every row). A list
    // that changes nothing is picked back. Then each radio button is tried the same way.
    void WalkStates(const std::string& formName)
    {
        m_walking = true;
        std::vector<Line> start = FormLines();
        m_looks.insert(Looks(start));
        std::vector<Line> known = start;
        // Each list and button as it stands once the ones before it were tried: a message type enables the cause
        // list and the designation group's buttons.
        for (const Line& first : start) {
            if (first.cls != "ComboBox")
                continue;
            // A list picked back leaves the form as it found it.
            const std::vector<Line> before = known.empty() ? FormLines() : known;
            known.clear();
            auto now = std::find_if(before.begin(), before.end(), [&](const Line& l) { return l.id == first.id; });
            if (now == before.end() || now->hidden || now->disabled || now->items < 2)
                continue;
            const Line list = *now;
            const int sel = list.sel;
            // The first item, or the last when the first is shown.
            const int probe = sel == 0 ? list.items - 1 : 0;
            if (Drive({"--window", "frame", "pick", list.id, std::to_string(probe)}).exitCode != 0)
                continue;
            const std::vector<Line> probed = FormLines();
            if (Reach(probed, list.id) != Reach(before, list.id)) {
                ++m_walked;
                int fullest = -1;
                std::pair<size_t, size_t> most;
                for (int item = 0; item < list.items; ++item) {
                    if (Drive({"--window", "frame", "pick", list.id, std::to_string(item)}).exitCode != 0)
                        continue;
                    const auto shows =
                        Shows(CheckState(formName, "list " + list.id + " item " + std::to_string(item), false));
                    if (fullest < 0 || shows >= most) {
                        fullest = item;
                        most = shows;
                    }
                }
                if (fullest >= 0 && fullest != list.items - 1)
                    Drive({"--window", "frame", "pick", list.id, std::to_string(fullest)});
                if (fullest >= 0)
                    CheckState(formName, "list " + list.id + " item " + std::to_string(fullest), true);
                continue;
            }
            // A pick that changes only what labels read is measured once for each text it brings.
            if (!NewTexts(before, probed).empty())
                CheckState(formName, "list " + list.id + " item " + std::to_string(probe), true);
            if (sel >= 0 && Drive({"--window", "frame", "pick", list.id, std::to_string(sel)}).exitCode == 0)
                known = before;
        }
        // The form as it stands is read again only after a step that may have changed it.
        std::vector<Line> current = FormLines();
        for (const Line& radio : start) {
            // Group boxes and the buttons that open a dialog are no state of the form.
            if (radio.cls != "Button" || radio.id == "65535" || m_opensDialog.count(radio.id + formName))
                continue;
            const std::vector<Line> before = current;
            auto was = std::find_if(before.begin(), before.end(), [&](const Line& l) { return l.id == radio.id; });
            if (was == before.end() || was->checked || was->disabled || was->hidden)
                continue;
            if (Drive({"--window", "frame", "click", radio.id}).exitCode != 0)
                continue;
            const std::vector<Line> after = FormLines();
            current = after;
            auto now = std::find_if(after.begin(), after.end(), [&](const Line& l) { return l.id == radio.id; });
            // Only a radio button: a check box or push button is no state of the form's own.
            if (now == after.end() || !now->checked)
                continue;
            if (Reach(after, "") != Reach(before, "")) {
                ++m_walked;
                CheckState(formName, "button " + radio.id, true);
            }
            // The button that was checked before gets the check back.
            for (const Line& l : before)
                for (const Line& a : after)
                    if (l.id == a.id && l.checked && !a.checked && l.id != radio.id)
                        Drive({"--window", "frame", "click", l.id});
            current = FormLines();
        }
        m_walking = false;
    }

    // The drawing evaluation as a person sees it when the parser stops at a drawing export cut short: the dialog
    // in its parse step under the parser's box. The run ends once the box is answered.
    void CheckEvaluation()
    {
        std::string text;
        {
            std::ifstream in(Path("VORNA.xml"), std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::ofstream(Path("VORNA.xml"), std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
        m_program = std::make_unique<ChildProcess>();
        ASSERT_TRUE(
            m_iso.Start(*m_program, {MORV9274_BINARY, "-cmdfile", "\"" + CommandFile(GetParam().command) + "\""}));
        const std::string dialog = std::to_string(IDD_ZEICHNUNG_AUSWERTEN);
        ASSERT_EQ(Drive({"--wait", "60000", "--window", dialog, "tree"}).exitCode, 0);
        const Clock::time_point end = testsupport::ScaledDeadline(std::chrono::seconds(30));
        while (Drive({"boxes"}).out.find("XML-Parsing") == std::string::npos && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_NE(Drive({"boxes"}).out.find("XML-Parsing"), std::string::npos)
            << "the parser showed no box over the evaluation";
        const std::string where = m_section + " dialog \"Valutare il disegno\" parsing";
        const std::string report = Check(dialog, where, false);
        PhotographUnderBox(report, where);
        // The bar shows how far the evaluation came, under the box too.
        EXPECT_GT(DrawnFill(report, IDC_PROGRESS, 1, 100), 0)
            << "the evaluation's bar is drawn empty under the parser's box";
        // The parser may report more than once before it stops.
        for (int attempt = 0; attempt < 5 && Drive({"--wait", "0", "--window", dialog, "tree"}).exitCode == 0;
             ++attempt) {
            Drive({"answer", "OK"});
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        // The run goes on with its protocol form, which tells the person why.
        EXPECT_EQ(Drive({"--wait", "30000", "--window", "frame", "tree"}).exitCode, 0);
        Drive({"--window", "frame", "command", std::to_string(ID_TERMINATE)});
        EXPECT_EQ(m_program->Wait(std::chrono::seconds(30)), 0);
    }

    // A dialog a box stands over, from its layout report: the box stands over the dialog's middle, and for the
    // picture it is put below the dialog, as a person drags it aside to read what is beneath.
    void PhotographUnderBox(const std::string& report, const std::string& where)
    {
        std::istringstream top(report);
        std::string head, kind;
        unsigned id = 0;
        int x = 0, y = 0, w = 0, h = 0;
        top >> head >> kind >> id >> x >> y >> w >> h;
        std::string box;
        if (!report.empty() && OnPath("xdotool") &&
            m_display->Run({XTOOL, "at", std::to_string(x + w / 2), std::to_string(y + h / 2)}, &box) == 0) {
            box = box.substr(0, box.find(' '));
            m_display->Run({"xdotool", "windowmove", "--sync", box, std::to_string(x), std::to_string(y + h + 20)});
            Photograph(report, where);
        }
    }

    // How much of a progress bar of the window, from its layout report, is drawn filled on the screen: the percentage
    // of xtool's fill, once it is from `low` to `high` or after 5 s (what a box uncovered is drawn a moment later);
    // -1 when the report has no such control.
    int DrawnFill(const std::string& report, unsigned id, int low, int high) const
    {
        std::istringstream in(report);
        std::string head, kind;
        unsigned window = 0;
        int left = 0, top = 0;
        in >> head >> kind >> window >> left >> top;
        const std::string prefix = "\ncontrol " + std::to_string(id) + " ";
        const size_t at = report.find(prefix);
        if (head != "top" || at == std::string::npos)
            return -1;
        std::istringstream line(report.substr(at + prefix.size()));
        std::string cls;
        int x = 0, y = 0, w = 0, h = 0;
        line >> cls >> x >> y >> w >> h;
        const Clock::time_point end = testsupport::ScaledDeadline(std::chrono::seconds(5));
        int fill = -1;
        do {
            std::string out;
            if (m_display->Run({XTOOL, "fill", std::to_string(left + x), std::to_string(top + y), std::to_string(w),
                                std::to_string(h)},
                               &out) != 0)
                return -1;
            fill = std::atoi(out.c_str());
            if (fill >= low && fill <= high)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (Clock::now() < end);
        return fill;
    }

    // The transfer to the drawing tool after the parameter form's save, when the tool never acknowledges: the
    // dialog is checked and photographed where it stands when its wait has run out, under the box that tells the
    // person, so that the picture shows the bar where it stopped, the same in every run.
    void CheckTransfer()
    {
        m_program = std::make_unique<ChildProcess>();
        ASSERT_TRUE(m_iso.Start(*m_program, {MORV9274_BINARY, "-cmdfile",
                                             "\"" + CommandFile(GetParam().command, ObjectLines(GetParam().kind)) +
                                                 "\""}));
        ASSERT_EQ(Drive({"--wait", "60000", "--window", "frame", "tree"}).exitCode, 0);
        // From now on the drawing tool never acknowledges: the transfer dialog waits its whole time, its bar
        // moving, and then stands still under the box that says so.
        m_standin.Kill(SIGTERM);
        m_standin.Wait();
        ASSERT_TRUE(m_iso.Start(m_standin, {VORNA_STANDIN, "--no-ack"}));
        ASSERT_EQ(m_standin.WaitFor("vorna-standin ready"), "vorna-standin ready vorna");
        // The save returns once the transfer has ended: it runs beside the check.
        ChildProcess save;
        ASSERT_TRUE(m_iso.Start(save, {WNDDRIVE, "--window", "frame", "command", std::to_string(ID_SAVE_AND_CLOSE)}));
        const std::string dialog = std::to_string(IDD_DATENTRANSFER);
        ASSERT_EQ(Drive({"--wait", "20000", "--window", dialog, "tree"}).exitCode, 0);
        const Clock::time_point end = testsupport::ScaledDeadline(std::chrono::seconds(120));
        while (Drive({"boxes"}).out.find("acknowledge") == std::string::npos && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_NE(Drive({"boxes"}).out.find("acknowledge"), std::string::npos)
            << "the transfer showed no box when its wait ran out";
        const std::string where = m_section + " dialog \"Trasferimento dati\" waited out";
        const std::string report = Check(dialog, where, false);
        PhotographUnderBox(report, where);
        // The bar stopped where the whole wait brings it, four fifths of the way, and is drawn so under the box.
        const int fill = DrawnFill(report, IDC_PROGRESS, 75, 85);
        EXPECT_GE(fill, 75);
        EXPECT_LE(fill, 85);
        Drive({"answer", "OK"});
        EXPECT_EQ(save.Wait(std::chrono::seconds(60)), 0);
        EXPECT_EQ(m_program->Wait(std::chrono::seconds(60)), 0);
    }

    std::vector<std::string> m_findings;
    std::set<std::string> m_clicked;
    std::set<std::string> m_opensDialog;  // the buttons (with their form) whose click opened a dialog
    std::set<std::string> m_looks;
    std::set<std::string> m_texts;  // the label texts the walk has measured
    std::set<std::string> m_found;  // each form's findings, without the state that showed them  // what the walked states of the run showed
    bool m_walking = false;
    int m_walked = 0;  // lists and buttons that change the form
    int m_checked = 0;
    std::string m_section;  // the command and object kind, as the gallery heads its pictures
};

TEST_P(LayoutCheckTest, EveryFormAndTheDialogsItsButtonsOpenFitWithNothingCutOrAcrossABorder)
{
    const Case& c = GetParam();
    if (c.scene != Scene::Forms) {
        m_section = c.command + (c.kind.empty() ? "" : " " + platform::Cp1252ToUtf8(c.kind)) +
            (c.scene == Scene::Evaluation ? ", drawing export cut short" : ", save, no acknowledgement");
        if (c.scene == Scene::Evaluation)
            CheckEvaluation();
        else
            CheckTransfer();
        std::string all;
        for (const std::string& finding : m_findings)
            all += "  " + finding + "\n";
        EXPECT_TRUE(m_findings.empty()) << m_findings.size() << " layout findings:\n" << all;
        return;
    }
    const std::string name = c.command + (c.kind.empty() ? "" : " " + platform::Cp1252ToUtf8(c.kind)) +
        (c.scale == 1 ? "" : " at text scale " + ScaleName(c.scale)) + ScreenName(c);
    m_section = name;
    std::string extra;
    if (!c.kind.empty()) {
        extra = ObjectLines(c.kind);
        ASSERT_FALSE(extra.empty()) << "the sample drawing has no object " << platform::Cp1252ToUtf8(c.kind);
    }
    m_program = std::make_unique<ChildProcess>();
    ASSERT_TRUE(m_iso.Start(*m_program, {MORV9274_BINARY, "-cmdfile", "\"" + CommandFile(c.command, extra) + "\""}));
    ASSERT_EQ(Drive({"--wait", "60000", "--window", "frame", "tree"}).exitCode, 0);

    // The protocol form first, then the command's forms in their order; each must be reachable.
    std::vector<FormSlot> slots = {FormSlot::Protokoll};
    // Each form as first shown, for the frame's one left margin; the form's name by its template.
    std::vector<std::string> formReports;
    std::map<unsigned, std::string> formNames;
    for (const FormEntry& form : c.row->forms)
        if (form.create)
            slots.push_back(form.slot);
    for (FormSlot slot : slots) {
        const UINT command = SwitchCommand(slot);
        ASSERT_NE(command, 0u);
        // What the last form's walk left open (a box its work raised after the click returned) is ended first.
        EndModal();
        ToolResult shown = Drive({"--window", "frame", "command", std::to_string(command)});
        EXPECT_EQ(shown.exitCode, 0) << name << ": the form of command " << command << " cannot be shown: " << shown.out
                                     << shown.err << "message boxes so far:\n"
                                     << Drive({"boxes"}).out << "active window:\n"
                                     << Drive({"--window", "active", "tree"}).out;
        if (shown.exitCode != 0)
            continue;
        const std::string formName = name + " " + FormName(slot);
        if (c.smallScreen) {
            CheckDialogsOf(formName);
            continue;
        }
        formReports.push_back(Check("frame", formName));
        formNames[wxtest::ReadLayoutReport(formReports.back()).templateId] = formName;
        CheckDialogsOf(formName);
        WalkStates(formName);
    }
    for (const wxtest::Finding& finding : wxtest::CheckFormMargins(formReports))
        m_findings.push_back(wxtest::Describe(formNames[finding.control], finding));
    // What the last form's walk left open is ended too: a push button the walk of its states tried (the export's
    // run, whose target exists by then) asks over its form, which the box disables with the frame while it waits.
    EndModal();
    // The about box, which every frame opens.
    if (Drive({"--window", "frame", "command", std::to_string(ID_APP_ABOUT)}).exitCode == 0 &&
        !ActiveDialog().empty()) {
        Check("active", name + " about box");
        EndModal();
    }

    if (!c.smallScreen)
        ResizeFrame(name);

    std::string all;
    for (const std::string& finding : m_findings)
        all += "  " + finding + "\n";
    EXPECT_TRUE(m_findings.empty()) << m_findings.size() << " layout findings in " << m_checked << " windows:\n" << all;
    std::printf("%s: %d windows checked, %d lists and buttons walked, %zu findings\n", name.c_str(), m_checked,
                m_walked, m_findings.size());
    Drive({"--window", "frame", "command", std::to_string(ID_TERMINATE)});
    EXPECT_EQ(m_program->Wait(std::chrono::seconds(30)), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowCommand, LayoutCheckTest, ::testing::ValuesIn(AllCases()), CaseName);

// A busy desktop: the window manager frames and places the about box a while after the program showed it (here it
// is held up for a second). The box is checked where the person sees it, the place the X server shows for its frame,
// not where the toolkit knew the window before (its unframed place, the top left corner of the screen).
class BusyDesktopLayoutTest : public LayoutCheckTest {};

TEST_P(BusyDesktopLayoutTest, ABoxIsCheckedWhereTheWindowManagerPlacedIt)
{
    const Case& c = GetParam();
    const std::string extra = ObjectLines(c.kind);
    ASSERT_FALSE(extra.empty());
    m_program = std::make_unique<ChildProcess>();
    ASSERT_TRUE(m_iso.Start(*m_program, {MORV9274_BINARY, "-cmdfile", "\"" + CommandFile(c.command, extra) + "\""}));
    ASSERT_EQ(Drive({"--wait", "60000", "--window", "frame", "tree"}).exitCode, 0);
    wxtest::WindowManagerHold hold(*m_display);
    ASSERT_TRUE(hold.Held());
    std::thread release([&hold] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        hold.Release();
    });
    const bool opened = Drive({"--window", "frame", "command", std::to_string(ID_APP_ABOUT)}).exitCode == 0 &&
        !ActiveDialog().empty();
    const std::string report = opened ? Check("active", "the about box on a busy desktop", false) : "";
    release.join();
    ASSERT_TRUE(opened) << "the about box did not open";
    EXPECT_EQ(TopPlace(report), ActiveFrameOnScreen()) << "the check read the box before the window manager placed it";
    std::string all;
    for (const std::string& finding : m_findings)
        all += "  " + finding + "\n";
    EXPECT_TRUE(m_findings.empty()) << all;
    EndModal();
    Drive({"--window", "frame", "command", std::to_string(ID_TERMINATE)});
    EXPECT_EQ(m_program->Wait(std::chrono::seconds(30)), 0);
}

std::vector<Case> BusyDesktopCases()
{
    std::vector<Case> found;
    for (const Case& c : AllCases())
        if (c.smallScreen && c.width == kSmallWidth && c.command == "param" && c.kind == "Solarregelung")
            found.push_back(c);
    return found;
}

INSTANTIATE_TEST_SUITE_P(AboutBox, BusyDesktopLayoutTest, ::testing::ValuesIn(BusyDesktopCases()), CaseName);

}  // namespace
