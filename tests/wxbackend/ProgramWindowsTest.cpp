// The real program's windows under Xvfb, as a person sees and uses them: morv9274 beside the drawing-tool stand-in,
// its frame and about box as real GTK windows photographed from outside, read back with wnddrive, and ended by the
// window manager's close or by Alt+F4; the pictures of the list editors' tree and list items found pixel for pixel in
// the photographs. Each test has an X server and a runtime folder of its own.
#include "ChildProcess.h"
#include "Isolation.h"
#include "ProgramOnDisplay.h"
#include "TimeScale.h"
#include "XvfbDisplay.h"

#include "DriveLine.h"
#include "resources/ResourceIds.h"
#include "resources/ToolBarImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

using testsupport::ChildProcess;
using testsupport::DriveLine;
using testsupport::IdText;
using testsupport::Isolation;
using testsupport::ToolResult;
using wxtest::XvfbDisplay;
using Args = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

const std::string kEmptyDrawing = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n</output>\n";

struct Shot {
    int width = 0, height = 0, colours = 0, blue = 0;
};

// Whether a program can be found on the PATH.
bool OnPath(const std::string& program)
{
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

class ProgramWindowsTest : public wxtest::ProgramOnDisplay<::testing::Test> {
protected:
    void SetUp() override
    {
        if (!OnPath("Xvfb") || !OnPath("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs them)";
        m_display = std::make_unique<XvfbDisplay>();
        ASSERT_TRUE(m_display->Ok()) << "Xvfb did not start";
        m_display->ShowWindowsHere();
        std::filesystem::create_directories(m_iso.Home() / "para");
        ASSERT_TRUE(m_iso.Start(m_standin, {VORNA_STANDIN, "--record", Path("record.txt")}));
        ASSERT_EQ(m_standin.WaitFor("vorna-standin ready"), "vorna-standin ready vorna");
        Write("VORNA.xml", kEmptyDrawing);
        ASSERT_EQ(m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("new") + "\""}).exitCode, 0);
    }

    void Write(const std::string& relative, const std::string& bytes) const { std::ofstream(Path(relative)) << bytes; }

    // Starts a command, by default "param" on an object the drawing does not hold (the protocol form is shown), and
    // waits until the frame is a mapped X window; its id. With `errors`, the program's standard error goes into that
    // file of the home.
    // A frame shown on another display than the X server's (a Wayland compositor's) is waited for through the
    // program's channel alone: its id is then "shown".
    std::string StartFrame(const std::string& command = "param", const std::string& extra = "-name\r\nEingang$0\r\n",
                           const std::string& errors = "", bool onX = true)
    {
        m_program = std::make_unique<ChildProcess>();
        Args argv = {MORV9274_BINARY, "-cmdfile", "\"" + CommandFile(command, extra) + "\""};
        if (!errors.empty())
            argv.insert(argv.begin(), {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>\"" + Path(errors) + "\""});
        EXPECT_TRUE(m_iso.Start(*m_program, argv));
        const bool shown = Drive({"--wait", "60000", "--window", "frame", "tree"}).exitCode == 0;
        EXPECT_TRUE(shown);
        if (!onX)
            return shown ? "shown" : "";
        return WindowNamed("Vorna - morv9274");
    }

    // A new parameter set of the drawing with two logic functions, evaluated.
    void UseListsDrawing()
    {
        std::string drawing;
        {
            std::ifstream in(PLANTFORMS_DATA "/lists.xml");
            drawing.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ASSERT_FALSE(drawing.empty());
        Write("VORNA.xml", drawing);
        // The evaluation shows no window here.
        setenv("MORV9274_HEADLESS", "1", 1);
        ASSERT_EQ(m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("new") + "\""}).exitCode, 0);
        ASSERT_EQ(m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("open") + "\""}).exitCode, 0);
        unsetenv("MORV9274_HEADLESS");
    }

    // A Wayland compositor of the test's own (weston in a window of the test's X server, whose keyboard and mouse are
    // its seat), whose display the programs this process starts use from now on, and only it (GDK_BACKEND=wayland);
    // null when it did not come up.
    std::unique_ptr<ChildProcess> StartCompositor()
    {
        std::unique_ptr<ChildProcess> compositor = LaunchCompositor("x11", "morv");
        if (!compositor)
            return nullptr;
        setenv("WAYLAND_DISPLAY", CompositorDisplay("morv").c_str(), 1);
        setenv("GDK_BACKEND", "wayland", 1);
        return compositor;
    }

    // weston with the backend named ("x11": in a window of the test's X server, whose keyboard and mouse are its
    // seat; "headless": drawing into memory, with no seat), serving its display on the socket named in a runtime folder
    // of the test's own, which only this user may enter; null when it did not come up. The environment of this
    // process is left as it is.
    std::unique_ptr<ChildProcess> LaunchCompositor(const std::string& backend, const std::string& socket)
    {
        const std::filesystem::path runtime = m_iso.Home() / "wayland";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        // An older weston takes a backend by its module's name ("x11-backend.so"), a newer one by the backend's own
        // ("x11"): its help lists the names the one installed takes.
        std::string help;
        {
            ChildProcess weston;
            if (weston.Start({"/bin/sh", "-c", "exec weston --help 2>&1"}))
                for (std::string line; weston.ReadLine(line);)
                    help += line + "\n";
            weston.Wait();
        }
        const std::string module =
            help.find(backend + "-backend.so") != std::string::npos ? backend + "-backend.so" : backend;
        auto compositor = std::make_unique<ChildProcess>();
        const char* path = std::getenv("PATH");
        if (!compositor->Start({"/bin/sh", "-c",
                                "exec weston --backend=" + module + " --use-pixman --socket=" + socket +
                                    " --idle-time=0 --log=\"$XDG_RUNTIME_DIR/weston-" + socket + ".log\""},
                               {"XDG_RUNTIME_DIR=" + runtime.string(), "HOME=" + m_iso.Home().string(),
                                "DISPLAY=" + m_display->Name(),
                                std::string("PATH=") + (path ? path : "/usr/bin:/bin")}))
            return nullptr;
        const auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
        while (!std::filesystem::exists(CompositorDisplay(socket)) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!std::filesystem::exists(CompositorDisplay(socket)))
            return nullptr;
        return compositor;
    }
    // The display of the compositor serving on the socket named, as WAYLAND_DISPLAY names it: its socket's path.
    std::string CompositorDisplay(const std::string& socket) const { return (m_iso.Home() / "wayland" / socket).string(); }

    std::string WindowNamed(const std::string& title) const
    {
        auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(30));
        std::string out;
        while (Clock::now() < deadline) {
            if (m_display->Run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, &out) == 0 &&
                !out.empty())
                return out.substr(0, out.find('\n'));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "";
    }

    // A screenshot of the window once the toolkit has drawn it: the picture is taken again until it holds more
    // than a few colours (a window not yet drawn is one flat colour) and stops changing.
    Shot ShotOf(const std::string& window, const std::string& name) const
    {
        const std::string file = std::string(SHOT_DIR) + "/" + name + ".png";
        Shot last;
        auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
        while (Clock::now() < deadline) {
            std::string out;
            Shot shot;
            if (m_display->Run({XTOOL, "shot", window, file}, &out) == 0) {
                std::istringstream(out) >> shot.width >> shot.height >> shot.colours >> shot.blue;
                if (shot.colours > 50 && shot.colours == last.colours && shot.blue == last.blue)
                    return shot;
            }
            last = shot;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return last;
    }

    // How often each item picture appears in the window, once the counts reach the least expected or time is up.
    std::map<UINT, int> PicturesIn(const std::string& window, const std::map<UINT, int>& least) const
    {
        std::map<UINT, int> found;
        auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
        while (Clock::now() < deadline) {
            Args args = {XTOOL, "count", window};
            for (const auto& [bitmap, count] : least)
                args.push_back(PictureText(bitmap));
            std::string out;
            if (m_display->Run(args, &out) == 0) {
                std::istringstream in(out);
                bool enough = true;
                for (const auto& [bitmap, count] : least) {
                    in >> found[bitmap];
                    enough = enough && found[bitmap] >= count;
                }
                if (enough)
                    return found;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return found;
    }
    // Where an item picture appears in the window (top left corners, row by row), once it appears at least `least`
    // times or time is up.
    std::vector<std::pair<int, int>> PlacesIn(const std::string& window, UINT bitmap, size_t least) const
    {
        std::vector<std::pair<int, int>> places;
        auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
        while (Clock::now() < deadline) {
            std::string out;
            places.clear();
            if (m_display->Run({XTOOL, "find", window, PictureText(bitmap)}, &out) == 0) {
                std::istringstream in(out);
                for (int x = 0, y = 0; in >> x >> y;)
                    places.emplace_back(x, y);
                if (places.size() >= least)
                    return places;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return places;
    }
    // The values xdotool prints with --shell, by name.
    std::map<std::string, std::string> ShellValues(const Args& args) const
    {
        std::string out;
        std::map<std::string, std::string> values;
        if (m_display->Run(args, &out) != 0)
            return values;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (size_t equals = line.find('='); equals != std::string::npos)
                values[line.substr(0, equals)] = line.substr(equals + 1);
        return values;
    }

    // The topmost shown window at a point of the screen, as xtool finds it.
    struct Placed {
        std::string id;
        int x = 0, y = 0, width = 0, height = 0;
    };
    Placed WindowAt(int x, int y) const
    {
        std::string out;
        Placed placed;
        if (m_display->Run({XTOOL, "at", std::to_string(x), std::to_string(y)}, &out) == 0)
            std::istringstream(out) >> placed.id >> placed.x >> placed.y >> placed.width >> placed.height;
        return placed;
    }

    // An item picture as xtool counts it.
    static std::string PictureText(UINT bitmap)
    {
        const platform::Image image = resources::DrawItemImage(bitmap);
        std::string text = std::to_string(image.size.cx) + "x" + std::to_string(image.size.cy) + ":";
        for (std::uint32_t argb : image.pixels) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%06x", argb & 0xFFFFFF);
            text += (argb >> 24) ? hex : "------";
        }
        return text;
    }
};

TEST_F(ProgramWindowsTest, TheFrameAppearsWithItsProtocolFormAndTheAboutBoxWithItsIcon)
{
    std::string frame = StartFrame();
    ASSERT_FALSE(frame.empty());
    ASSERT_NE(Drive({"tree"}).out.find("Static 1000 \"PROTOCOLLO ERRORI\""), std::string::npos);
    Shot shot = ShotOf(frame, "program-frame");
    // The frame's default size, drawn: the toolbar's pictures, the protocol's lines, the status bar.
    EXPECT_EQ(shot.width, 749);
    EXPECT_EQ(shot.height, 603);
    EXPECT_GT(shot.colours, 50);

    // The person clicks into the protocol's list and presses the about box's keys.
    ASSERT_EQ(m_display->Run({"xdotool", "mousemove", "--window", frame, "400", "300", "click", "1"}), 0);
    ASSERT_EQ(m_display->Run({"xdotool", "key", "ctrl+alt+v"}), 0);
    std::string about = WindowNamed("Informazione su morv9274");
    ASSERT_FALSE(about.empty());
    Shot box = ShotOf(about, "program-about");
    EXPECT_GT(box.colours, 50);
    // The program's icon is a blue chip of more than 400 pixels; a text in its place would have none in blue.
    EXPECT_GT(box.blue, 400) << "the icon static shows no picture";
    EXPECT_EQ(Drive({"get", IdText(IDC_ABOUT_VERSION)}).out, "morv9274 versione 1.29 IT\n");
    ASSERT_EQ(m_display->Run({"xdotool", "windowfocus", "--sync", about}), 0);
    ASSERT_EQ(m_display->Run({"xdotool", "key", "Return"}), 0);
    // Enter is the box's OK: the frame is the active window again.
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
    std::string top;
    while (Clock::now() < deadline && top.rfind("AfxFrameOrView 0", 0) != 0) {
        top = Drive({"tree"}).out;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(top.substr(0, top.find('\n')), "AfxFrameOrView 0 \"Vorna - morv9274\"");
    ASSERT_EQ(Drive({"close"}).exitCode, 0);
    EXPECT_EQ(m_program->Wait(std::chrono::seconds(30)), 0);
}

TEST_F(ProgramWindowsTest, TheWindowManagersCloseStoresThePlacementAndAltF4EndsWithoutIt)
{
    const struct {
        const char* how;
        std::vector<Args> actions;  // run against the display; "WINDOW" becomes the frame's window id
        bool stored;
    } cases[] = {
        // The close box of a window manager: WM_DELETE_WINDOW, as the close box of the frame.
        {"close box", {{XTOOL, "close", "WINDOW"}}, true},
        // Without a window manager the key reaches the program (here in its protocol list), which ends at once.
        {"Alt+F4",
         {{"xdotool", "mousemove", "--window", "WINDOW", "400", "300", "click", "1"}, {"xdotool", "key", "alt+F4"}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        std::filesystem::remove(Path("WINDOW.ini"));
        std::string frame = StartFrame();
        ASSERT_FALSE(frame.empty());
        for (Args action : c.actions) {
            for (std::string& a : action)
                if (a == "WINDOW")
                    a = frame;
            ASSERT_EQ(m_display->Run(action), 0);
        }
        EXPECT_EQ(m_program->Wait(std::chrono::seconds(30)), 0);
        EXPECT_EQ(std::filesystem::exists(Path("WINDOW.ini")), c.stored);
        if (c.stored) {
            std::ifstream in(Path("WINDOW.ini"));
            std::string state;
            std::getline(in, state);
            EXPECT_EQ(state, "    1\r");
        }
    }
}

// The files of the home's working folder, by name.
std::map<std::string, std::string> WorkingFiles(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()].assign(std::istreambuf_iterator<char>(in),
                                                       std::istreambuf_iterator<char>());
    }
    return files;
}

// A window command on a desktop with its window manager, ended from outside while its frame is up: by SIGTERM as the
// desktop sends it at the end of the session, by SIGHUP as the session or terminal it came from sends it when it ends,
// and by the X server stopping under it. Each end is told in the one line that names it, the command the run was
// carrying out and what to do, with nothing else on standard error; the run ends as the signal ends it, or with the
// toolkit's status when the display is gone; the working files are as they were before the end.
TEST_F(ProgramWindowsTest, AWindowCommandEndedFromOutsideOrWithoutItsDisplaySaysSoAndLeavesTheFilesAsTheyWere)
{
    const std::string step = " while carrying out the command \"param\"; the command is not carried out to its end";
    // Typed into a form and not saved: what a person loses when the run is ended from outside.
    const std::string formsLost = " and what was typed into an open form and not saved is gone";
    constexpr const char* kEndedStep =
        "; give the command again once the session or the person that ended the run lets it run to its end";
    const struct {
        const char* how;
        int signal;  // 0: the X server stops; -1: the Wayland compositor stops
        int exitCode;
        std::string line;
    } cases[] = {
        {"SIGTERM", SIGTERM, 128 + SIGTERM,
         "morv9274: the run was ended by signal 15 (SIGTERM, asked to end, as the desktop asks every program at the "
         "end of the session)" +
             step + formsLost + kEndedStep},
        {"SIGHUP", SIGHUP, 128 + SIGHUP,
         "morv9274: the run was ended by signal 1 (SIGHUP, the terminal or the session the run was started from "
         "ended)" +
             step + formsLost + kEndedStep},
        {"X server stopped", 0, 1,
         "morv9274: the connection to the display DISPLAY ended (its X server stopped or the desktop session ended)" +
             step + " and what its windows held unsaved is lost; start the desktop session again, then give the "
             "command again"},
        // GDK's Wayland backend reports the loss in a message of its log and ends the run itself.
        {"Wayland compositor stopped", -1, 1,
         "morv9274: the connection to the Wayland display WAYLAND ended (its compositor stopped or the desktop "
         "session ended)" +
             step + formsLost + "; start the desktop session again, then give the command again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        if (!m_display)
            m_display = std::make_shared<XvfbDisplay>();
        ASSERT_TRUE(m_display->Ok());
        m_display->ShowWindowsHere();
        ASSERT_TRUE(m_display->StartWindowManager());
        std::string line = c.line;
        if (size_t at = line.find("DISPLAY"); at != std::string::npos)
            line.replace(at, 7, m_display->Name());
        std::unique_ptr<ChildProcess> compositor;
        if (c.signal < 0) {
            if (!OnPath("weston"))
                GTEST_SKIP() << "weston is not installed (scripts/install-deps.sh installs it)";
            compositor = StartCompositor();
            ASSERT_TRUE(compositor);
            line.replace(line.find("WAYLAND"), 7, std::getenv("WAYLAND_DISPLAY"));
        }
        ASSERT_FALSE(StartFrame("param", "-name\r\nEingang$0\r\n", "stderr.txt", !compositor).empty());
        const auto before = WorkingFiles(m_iso.Home() / "para");
        if (compositor)
            compositor->Kill(SIGTERM);  // the compositor is stopped as its end of the session stops it
        else if (c.signal != 0)
            m_program->Kill(c.signal);
        else
            m_display.reset();  // the server is stopped as its end of the session stops it
        EXPECT_EQ(m_program->Wait(std::chrono::seconds(30)), c.exitCode);
        std::ifstream in(Path("stderr.txt"));
        const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(err, line + "\n");
        EXPECT_TRUE(WorkingFiles(m_iso.Home() / "para") == before) << "the working files are as before the end";
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("GDK_BACKEND");
    }
}

TEST_F(ProgramWindowsTest, AToolkitAskedToKeepItsDiagnosticsToItselfLeavesTheRunGoing)
{
    // Asked so, a newer toolkit sets a GLib log writer of its own at its start, beside the backend's, and GLib ends a
    // process whose writer is set twice. A GTK module plays that toolkit (SecondLogWriter.cpp): the run shows its
    // frame and ends as asked.
    setenv("GTK_MODULES", SECOND_LOG_WRITER, 1);
    setenv("SECOND_LOG_WRITER_NOTE", Path("second-writer.txt").c_str(), 1);
    for (const char* levels : {"1", "16", "all"}) {
        SCOPED_TRACE(std::string("WXSUPPRESS_GTK_DIAGNOSTICS=") + levels);
        std::filesystem::remove(Path("second-writer.txt"));
        setenv("WXSUPPRESS_GTK_DIAGNOSTICS", levels, 1);
        std::string frame = StartFrame();
        unsetenv("WXSUPPRESS_GTK_DIAGNOSTICS");
        std::string note;
        std::getline(std::ifstream(Path("second-writer.txt")), note);
        EXPECT_EQ(note.rfind("loaded, asked ", 0), 0u) << "the module that plays the toolkit was not loaded";
        ASSERT_FALSE(frame.empty()) << "no frame; the run ended with " << m_program->Wait(std::chrono::seconds(5));
        EXPECT_NE(Drive({"tree"}).out.find("Static 1000 \"PROTOCOLLO ERRORI\""), std::string::npos);
        ASSERT_EQ(m_display->Run({XTOOL, "close", frame}), 0);
        EXPECT_EQ(m_program->Wait(std::chrono::seconds(30)), 0);
    }
    unsetenv("SECOND_LOG_WRITER_NOTE");
    unsetenv("GTK_MODULES");
}

TEST_F(ProgramWindowsTest, TheListEditorsShowTheirItemsPictures)
{
    ASSERT_NO_FATAL_FAILURE(UseListsDrawing());
    // Input 1 picked in the catalogue and added once at each level: A (chosen on loading), B, C, technician, expert.
    const std::string input = "Entrata/1: ------------";
    const Args add = {"click", IdText(IDC_LIST_ADD)};
    const struct {
        const char* command;
        std::vector<Args> steps;    // wnddrive's, in order
        std::map<UINT, int> least;  // how often a picture shows at least
    } cases[] = {
        // The catalogue's headers and values; the overview's header, its values of each level (the first one
        // selected) and its end.
        {"funcview",
         {{"pick-tree", IdText(IDC_FUNCVIEW_AVAILABLE), input},
          add,
          {"click", IdText(IDC_FUNCVIEW_LEVEL_B)},
          add,
          {"click", IdText(IDC_FUNCVIEW_LEVEL_C)},
          add,
          {"click", IdText(IDC_FUNCVIEW_LEVEL_T)},
          add,
          {"click", IdText(IDC_FUNCVIEW_LEVEL_E)},
          add,
          {"pick-tree", IdText(IDC_FUNCVIEW_LIST), input}},
         {{IDB_TILE_F, 5},
          {IDB_DOT, 15},
          {IDB_DOT_SELECTED, 1},
          {IDB_TILE_A_SELECTED, 1},
          {IDB_TILE_B, 1},
          {IDB_TILE_C, 1},
          {IDB_TILE_T, 1},
          {IDB_TILE_E, 1},
          {IDB_TILE_BAR, 1}}},
        {"canlogging",
         {{"pick-tree", IdText(IDC_CANLOG_SOURCES), "Uscita/4: ------------"}},
         {{IDB_TILE_F, 3}, {IDB_DOT, 3}, {IDB_DOT_SELECTED, 1}}},
        // Every row shows the tile: each function, each of the eight message slots.
        {"funcorder", {}, {{IDB_TILE_F, 3}}},
        {"msgorder", {}, {{IDB_TILE_F, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        std::string frame = StartFrame(c.command, "");
        ASSERT_FALSE(frame.empty());
        for (const Args& step : c.steps)
            ASSERT_EQ(Drive(step).exitCode, 0) << step.front();
        EXPECT_GT(ShotOf(frame, std::string("program-") + c.command).colours, 50);
        std::map<UINT, int> found = PicturesIn(frame, c.least);
        for (const auto& [bitmap, count] : c.least)
            EXPECT_GE(found[bitmap], count) << "picture " << bitmap;
        ASSERT_EQ(Drive({"command", std::to_string(ID_TERMINATE)}).exitCode, 0);
        EXPECT_EQ(m_program->Wait(std::chrono::seconds(30)), 0);
    }
}

TEST_F(ProgramWindowsTest, ADraggedRowsPictureFollowsThePointerAndTheRowUnderItIsHighlightedUntilTheDrop)
{
    ASSERT_NO_FATAL_FAILURE(UseListsDrawing());
    std::string frame = StartFrame("funcorder", "");
    ASSERT_FALSE(frame.empty());
    EXPECT_GT(ShotOf(frame, "program-funcorder-before-drag").colours, 50);
    std::vector<std::string> rows;
    {
        std::istringstream in(Drive({"items", IdText(IDC_FUNCORDER_LIST)}).out);
        for (std::string row; std::getline(in, row);)
            rows.push_back(row.substr(0, row.find('\t')));
    }
    ASSERT_EQ(rows.size(), 3u);
    // The rows' tiles, top to bottom.
    const std::vector<std::pair<int, int>> tiles = PlacesIn(frame, IDB_TILE_F, rows.size());
    ASSERT_EQ(tiles.size(), rows.size());
    const int x = tiles[0].first + 40;
    const int first = tiles[0].second + 8;
    const int last = tiles[2].second + 8;

    // The person grabs the first row by its name and moves it down to the last row, holding the button.
    ASSERT_EQ(m_display->Run({"xdotool", "mousemove", "--window", frame, std::to_string(x), std::to_string(first),
                              "mousedown", "1"}),
              0);
    // Where the frame lies on the screen: the pointer is at (x, first) in it.
    std::map<std::string, std::string> pointer = ShellValues({"xdotool", "getmouselocation", "--shell"});
    const int left = std::atoi(pointer["X"].c_str()) - x;
    const int top = std::atoi(pointer["Y"].c_str()) - first;
    // How much of a row's band, right of the row's picture under the pointer, is drawn in the selection's blue, once
    // it is highlighted as expected or time is up.
    auto highlight = [&](size_t row, bool expected) {
        int filled = 0;
        const auto until = testsupport::ScaledDeadline(std::chrono::seconds(10));
        do {
            std::string out;
            if (m_display->Run({XTOOL, "fill", std::to_string(left + tiles[row].first + 150),
                                std::to_string(top + tiles[row].second), "100", "16"},
                               &out) == 0)
                filled = std::atoi(out.c_str());
            if ((filled > 90) == expected)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (Clock::now() < until);
        return filled;
    };
    // The program is busy (stopped) while the pointer makes its last moves, from the middle row on to the last, and
    // then rests there: the moves reach the program late, all at once, and no move follows them.
    struct Busy {
        ChildProcess& program;
        bool stopped = false;
        void Stop()
        {
            program.Kill(SIGSTOP);
            stopped = true;
        }
        void Continue()
        {
            if (stopped)
                program.Kill(SIGCONT);
            stopped = false;
        }
        ~Busy() { Continue(); }
    } busy{*m_program};
    for (int step = 1; step <= 8; ++step) {
        if (step <= 4)
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        const int y = first + step * (last - first) / 8;
        ASSERT_EQ(m_display->Run({"xdotool", "mousemove", "--window", frame, std::to_string(x), std::to_string(y)}), 0);
        // Over the middle row, that row is where the dragged row would drop: it shows as selected.
        if (step == 4) {
            EXPECT_GT(highlight(1, true), 90) << "the middle row under the pointer is not highlighted";
            busy.Stop();
        }
    }
    busy.Continue();
    // Over the last row, the highlight moved there: the middle row shows as before, the dragged row stays selected.
    EXPECT_GT(highlight(2, true), 90) << "the last row under the pointer is not highlighted";
    EXPECT_EQ(highlight(1, false), 0) << "the middle row keeps its highlight";
    EXPECT_GT(highlight(0, true), 90) << "the dragged row lost its selection";
    // Over the list now lies the row's picture, its hot spot (10, 10) on the pointer: the row's tile once, and its
    // text.
    Placed picture;
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
    while (Clock::now() < deadline && (picture.id.empty() || picture.id == frame)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pointer = ShellValues({"xdotool", "getmouselocation", "--shell"});
        picture = WindowAt(std::atoi(pointer["X"].c_str()), std::atoi(pointer["Y"].c_str()));
    }
    ASSERT_FALSE(picture.id.empty() || picture.id == frame) << "no drag picture under the pointer";
    EXPECT_GT(ShotOf("root", "program-funcorder-drag").colours, 50);
    EXPECT_EQ(PicturesIn(picture.id, {{IDB_TILE_F, 1}})[IDB_TILE_F], 1);
    EXPECT_EQ(picture.x, std::atoi(pointer["X"].c_str()) - 10);
    EXPECT_EQ(picture.y, std::atoi(pointer["Y"].c_str()) - 10);
    EXPECT_GT(picture.width, 16 + 40) << "the row's text is missing";
    EXPECT_LT(picture.height, tiles[1].second - tiles[0].second + 8);

    // The drop: the picture is gone and the first function is the last.
    ASSERT_EQ(m_display->Run({"xdotool", "mouseup", "1"}), 0);
    const std::string moved = rows[1] + "\t1\n" + rows[2] + "\t2\n" + rows[0] + "\t3\n";
    std::string items;
    deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
    while (Clock::now() < deadline && (items = Drive({"items", IdText(IDC_FUNCORDER_LIST)}).out) != moved)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(items, moved);
    EXPECT_EQ(WindowAt(std::atoi(pointer["X"].c_str()), std::atoi(pointer["Y"].c_str())).id, frame);
    // Only the moved row, now the last, shows as selected; no row keeps a drop highlight.
    EXPECT_GT(highlight(2, true), 90);
    EXPECT_EQ(highlight(1, false), 0);
    EXPECT_EQ(highlight(0, false), 0);
    EXPECT_GT(ShotOf(frame, "program-funcorder-after-drop").colours, 50);
    ASSERT_EQ(Drive({"command", std::to_string(ID_TERMINATE)}).exitCode, 0);
    EXPECT_EQ(m_program->Wait(std::chrono::seconds(30)), 0);
}

}  // namespace

// What keeps the toolkit from starting as it should is the person's to mend, and each line says what: a GDK_BACKEND
// naming no backend the toolkit has (not a display that cannot be opened), a fault in the person's own style sheet
// (not an installation to be made again). The step followed as the person follows it, "open" shows no line.
TEST_F(ProgramWindowsTest, AToolkitStartThePersonsSettingsHinderSaysWhatToChange)
{
    // A set saved beside the drawing, so that "open" loads it without a box.
    setenv("MORV9274_HEADLESS", "1", 1);
    ASSERT_EQ(m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("save") + "\""}).exitCode, 0);
    unsetenv("MORV9274_HEADLESS");
    const std::string sheet = Path("config/gtk-3.0/gtk.css");
    // A desktop theme whose sheet has a fault in its second line, chosen as the desktop chooses it.
    const std::string theme = Path("data/themes/Faulty/gtk-3.0/gtk.css");
    const auto faultyTheme = [&] {
        std::filesystem::create_directories(Path("data/themes/Faulty/gtk-3.0"));
        Write("data/themes/Faulty/gtk-3.0/gtk.css",
              "@import url(\"resource:///org/gtk/libgtk/theme/Adwaita/gtk-contained.css\");\nlabel { colr: red; }\n");
        setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
        setenv("GTK_THEME", "Faulty", 1);
    };
    const std::string x11 = std::getenv("DISPLAY");
    const struct Case {
        std::string name;
        std::function<void()> provoke;
        std::string line;
        std::function<void()> follow;
        std::string step = {};  // a part of the line's step, where the line above does not reach it
    } cases[] = {
        {"a display backend the toolkit does not have", [] { setenv("GDK_BACKEND", "nosuch", 1); },
         "morv9274: the window toolkit has no display backend named by GDK_BACKEND=nosuch, so it opens no display; "
         "running without windows; let GDK_BACKEND name a backend the toolkit has (x11 or wayland), or leave it unset",
         [] { setenv("GDK_BACKEND", "x11", 1); }},
        // No Wayland display to open, where the X display opens: GDK_BACKEND is what keeps the toolkit from it.
        {"a display backend whose display is not there beside an X display that opens",
         [&] {
             setenv("GDK_BACKEND", "wayland", 1);
             setenv("WAYLAND_DISPLAY", Path("no-compositor").c_str(), 1);
         },
         "morv9274: GDK_BACKEND=wayland keeps the window toolkit from the X display " + x11 +
             " that DISPLAY names, and no display of the backends it names opens; running without windows; remove "
             "GDK_BACKEND from the environment (unset GDK_BACKEND) or let it name x11 (export GDK_BACKEND=x11), then "
             "give the command again\n",
         [] { unsetenv("GDK_BACKEND"); }},
        {"a fault in the person's own style sheet",
         [&] {
             std::filesystem::create_directories(Path("config/gtk-3.0"));
             Write("config/gtk-3.0/gtk.css", "button { colr: red; }\n");
             setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
         },
         "morv9274: the window toolkit reports a fault in the style sheet " + sheet + ": line 1:",
         [&] { ASSERT_EQ(std::system(("mv '" + sheet + "' '" + sheet + ".off'").c_str()), 0); }},
        // The theme's sheet and the person's sound one are both "gtk.css" to the toolkit's own report.
        {"a fault in the desktop theme's sheet beside a sound sheet of the person's own",
         [&] {
             std::filesystem::create_directories(Path("config/gtk-3.0"));
             Write("config/gtk-3.0/gtk.css", "button { color: red; }\n");
             setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
             faultyTheme();
         },
         "morv9274: the window toolkit reports a fault in the style sheet " + theme + ": line 2:",
         [&] { ASSERT_EQ(std::system(("mv '" + theme + "' '" + theme + ".off'").c_str()), 0); },
         "; remove the fault from the sheet, or move it away (mv " + theme + " " + theme + ".off)\n"},
        // Another user's theme, as one installed for every user: the person chooses another.
        {"a fault in the sheet of a theme another user owns",
         [&] {
             faultyTheme();
             ASSERT_EQ(chown(theme.c_str(), 65534, 65534), 0);
         },
         "morv9274: the window toolkit reports a fault in the style sheet " + theme + ": line 2:",
         [] { setenv("GTK_THEME", "Adwaita", 1); },
         "; let GTK_THEME name another theme for this program (export GTK_THEME=Adwaita) or choose another in the "
         "desktop's settings, or ask "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.provoke();
        const ToolResult failed = m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("open") + "\""});
        EXPECT_EQ(failed.exitCode, 0);
        EXPECT_NE(failed.err.find(c.line), std::string::npos) << failed.err;
        EXPECT_NE(failed.err.find(c.step), std::string::npos) << failed.err;
        EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 1) << "one line for one cause\n"
                                                                             << failed.err;
        EXPECT_EQ(failed.err.find("install"), std::string::npos) << failed.err;
        EXPECT_EQ(failed.err.find("the display " + std::string(std::getenv("DISPLAY"))), std::string::npos)
            << failed.err;
        c.follow();
        const ToolResult again = m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("open") + "\""});
        EXPECT_EQ(again.exitCode, 0);
        EXPECT_EQ(again.err, "") << "the step followed";
        for (const char* name : {"GDK_BACKEND", "XDG_CONFIG_HOME", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "GTK_THEME"})
            unsetenv(name);
    }
}

// A Wayland display the toolkit cannot use is told in one line that names WAYLAND_DISPLAY and DISPLAY as they stand,
// with the step that lets the run have its windows: a compositor without a seat (weston's headless one), whose
// windows nobody could type into or click, beside an X display or without one; a WAYLAND_DISPLAY that names no
// compositor, without an X display or beside one that does not open either. The step followed as the person follows
// it (the X display, or the display of a compositor with a keyboard and a mouse: weston in a window of the X server),
// "open" shows no line.
TEST_F(ProgramWindowsTest, AWaylandDisplayTheToolkitCannotUseIsToldInOneLineWithAStepThatWorks)
{
    if (!OnPath("weston"))
        GTEST_SKIP() << "weston is not installed (scripts/install-deps.sh installs it)";
    // A set saved beside the drawing, so that "open" loads it without a box.
    setenv("MORV9274_HEADLESS", "1", 1);
    ASSERT_EQ(m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("save") + "\""}).exitCode, 0);
    unsetenv("MORV9274_HEADLESS");
    const std::unique_ptr<ChildProcess> seatless = LaunchCompositor("headless", "headless");
    ASSERT_TRUE(seatless) << "weston's headless compositor did not come up";
    const std::unique_ptr<ChildProcess> seated = LaunchCompositor("x11", "seated");
    ASSERT_TRUE(seated) << "weston did not come up on the X server";
    const std::string x11 = m_display->Name();
    const std::string headless = CompositorDisplay("headless");
    const std::string nowhere = CompositorDisplay("none");
    const std::string noSeat = "morv9274: the Wayland display " + headless +
        " that WAYLAND_DISPLAY names has no keyboard and no pointer (its compositor offers no seat), so nobody could "
        "use a window there; running without windows; ";
    const struct Case {
        std::string name;
        const char* wayland;  // WAYLAND_DISPLAY
        const char* display;  // DISPLAY, null: not set
        std::string line;
        std::function<void()> follow;
    } cases[] = {
        {"a compositor without a seat beside an X display", headless.c_str(), x11.c_str(),
         noSeat + "let the window toolkit open the X display " + x11 +
             " that DISPLAY names instead (export GDK_BACKEND=x11), then give the command again\n",
         [] { setenv("GDK_BACKEND", "x11", 1); }},
        {"a compositor without a seat and no X display", headless.c_str(), nullptr,
         noSeat + "let WAYLAND_DISPLAY name the display of the desktop session's compositor, or set "
                  "MORV9274_HEADLESS=1 to run without windows\n",
         [&] { setenv("WAYLAND_DISPLAY", CompositorDisplay("seated").c_str(), 1); }},
        {"no compositor and no X display", nowhere.c_str(), nullptr,
         "morv9274: the Wayland display " + nowhere +
             " that WAYLAND_DISPLAY names cannot be opened, and DISPLAY is not set, so no X display takes its place; "
             "running without windows; let WAYLAND_DISPLAY name the display of a compositor that runs for this user, "
             "or DISPLAY an X display this user may open, or set MORV9274_HEADLESS=1 to run without windows\n",
         [&] { setenv("WAYLAND_DISPLAY", CompositorDisplay("seated").c_str(), 1); }},
        {"no compositor and an X display that does not open", nowhere.c_str(), ":65000",
         "morv9274: neither the Wayland display " + nowhere +
             " that WAYLAND_DISPLAY names nor the X display :65000 that DISPLAY names can be opened; running without "
             "windows; let WAYLAND_DISPLAY or DISPLAY name a display this user may open, or set MORV9274_HEADLESS=1 "
             "to run without windows\n",
         [&] { setenv("DISPLAY", x11.c_str(), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setenv("WAYLAND_DISPLAY", c.wayland, 1);
        c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
        const ToolResult failed = m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("open") + "\""});
        EXPECT_EQ(failed.exitCode, 0);
        EXPECT_EQ(failed.err, c.line);
        c.follow();
        const ToolResult again = m_iso.Run({MORV9274_BINARY, "-cmdfile", "\"" + CommandFile("open") + "\""});
        EXPECT_EQ(again.exitCode, 0);
        EXPECT_EQ(again.err, "") << "the step followed";
        unsetenv("GDK_BACKEND");
        unsetenv("WAYLAND_DISPLAY");
        setenv("DISPLAY", x11.c_str(), 1);
    }
}
