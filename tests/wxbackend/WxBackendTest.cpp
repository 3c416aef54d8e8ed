// The window backend under Xvfb, as a person uses it: real GTK widgets, typed into and clicked with xdotool, read
// back from the model by the host. Each test has an X server of its own, so the tests run in parallel.
#include "ChildProcess.h"
#include "HostWindows.h"
#include "Isolation.h"
#include "LayoutCheck.h"
#include "TimeScale.h"
#include "XvfbDisplay.h"
#include "wxbackend/WheelGesture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <signal.h>
#include <sstream>
#include <thread>

namespace {

using testsupport::ChildProcess;
using testsupport::Isolation;
using wxtest::XvfbDisplay;

// EN_CHANGE and BN_CLICKED as the host prints them.
const std::string kChanged = " 768";
const std::string kClicked = " 0";

using wxtest::Rect;

class WxBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v Xvfb > /dev/null && command -v xdotool > /dev/null") != 0)
            GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/install-deps.sh installs them)";
        ASSERT_TRUE(m_display.Ok()) << "Xvfb did not start";
        // The host serves its window channel in this test's runtime folder, where wnddrive finds it.
        setenv("XDG_RUNTIME_DIR", m_iso.RuntimeFolder().c_str(), 1);
        m_display.ShowWindowsHere();
        // The keyboard has keys for the characters beyond ASCII that the tests type and for the keypad's Space, as a
        // person's keyboard would: a key xdotool makes for the moment of its press alone is lost on a program that
        // reads the keyboard map after the moment (a busy machine).
        ASSERT_EQ(m_display.Run({XTOOL, "keys", "Greek_OMEGA", "EuroSign", "KP_Space"}), 0);
    }

    // A warning of the toolkit is a fault of the backend's, whatever the test looked at.
    void TearDown() override
    {
        const std::string errors = HostErrors();
        for (const char* kind : {"-CRITICAL", "-WARNING"})
            EXPECT_EQ(errors.find(kind), std::string::npos) << errors;
    }

    // A start that fails is a fatal failure of the case: call these in ASSERT_NO_FATAL_FAILURE, which ends the case.
    void StartHost(const std::string& expected = "ready backend") { StartHostAs(m_host, expected, m_display); }
    void StartHostAs(ChildProcess& host, const std::string& expected, const XvfbDisplay& display)
    {
        // The host's standard error goes to a file of the test, which reads it afterwards.
        ASSERT_TRUE(host.Start({"/bin/sh", "-c", "exec \"$0\" 2>\"$1\"", WXHOST, ErrorFile()}));
        // A host that does not say it is ready is seen as it stands, beside the server and the window manager.
        const std::string ready = host.WaitFor("ready");
        ASSERT_EQ(ready, expected) << "the host (pid " << host.Pid() << ") " << testsupport::ProcessState(host.Pid())
                                   << ", " << display.States() << "; the host's standard error:\n"
                                   << HostErrors();
    }
    std::string ErrorFile() const { return (m_iso.Home() / "host-stderr.txt").string(); }
    std::string HostErrors() const
    {
        std::ifstream in(ErrorFile());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string Ask(const std::string& command, const std::string& answer)
    {
        m_host.WriteLine(command);
        return m_host.WaitFor(answer);
    }

    Rect RectOf(UINT id)
    {
        std::istringstream in(Ask("rect " + std::to_string(id), "rect ").substr(5));
        Rect r;
        in >> r.x >> r.y >> r.w >> r.h;
        return r;
    }

    std::string TextOf(UINT id) { return Ask("get " + std::to_string(id), "text ").substr(5); }

    std::string FrameWindow() { return Ask("wid", "wid ").substr(4); }

    // The mapped windows at the top of the screen that lie on it (the frame, and a drop-down list's menu while it is
    // open). While a menu opens, the toolkit maps a small input-only window beyond the screen's corner for a moment to
    // hand the pointer over: nobody sees it, and it is not the list.
    std::vector<std::string> ShownWindows() const
    {
        std::string out;
        m_display.Run({"xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--name", ""}, &out);
        const Rect screen{0, 0, m_display.Width(), m_display.Height()};
        std::vector<std::string> windows;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && screen.Intersects(GeometryOf(line)))
                windows.push_back(line);
        return windows;
    }

    Rect GeometryOf(const std::string& window) const
    {
        std::string out;
        m_display.Run({"xdotool", "getwindowgeometry", window}, &out);
        Rect r;
        if (std::size_t at = out.find("Position: "); at != std::string::npos)
            std::sscanf(out.c_str() + at, "Position: %d,%d", &r.x, &r.y);
        if (std::size_t at = out.find("Geometry: "); at != std::string::npos)
            std::sscanf(out.c_str() + at, "Geometry: %dx%d", &r.w, &r.h);
        return r;
    }

    // xdotool with the arguments; arguments that begin with "xtool" run the test's own X tool.
    int Xdo(const std::vector<std::string>& args)
    {
        if (!args.empty() && args[0] == "xtool") {
            std::vector<std::string> argv{XTOOL};
            argv.insert(argv.end(), args.begin() + 1, args.end());
            return m_display.Run(argv);
        }
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), args.begin(), args.end());
        return m_display.Run(argv);
    }

    // A person's click in the middle of the control, after the pointer went there.
    void ClickOn(UINT id)
    {
        Rect r = RectOf(id);
        ASSERT_GT(r.w, 0) << "control " << id << " is not on the screen";
        ASSERT_EQ(Xdo({"mousemove", "--sync", std::to_string(r.x + r.w / 2), std::to_string(r.y + r.h / 2)}), 0);
        ASSERT_EQ(Xdo({"click", "1"}), 0);
    }

    void TypeInto(UINT id, const std::string& text)
    {
        ClickOn(id);
        ASSERT_EQ(Xdo({"type", "--delay", "30", text}), 0);
    }

    // Waits for `count` lines that start with `prefix`; every line read meanwhile is kept in `seen`.
    int WaitForLines(const std::string& prefix, int count, std::vector<std::string>& seen)
    {
        int found = 0;
        while (found < count) {
            std::string line;
            if (!m_host.ReadLine(line))
                break;
            seen.push_back(line);
            if (line.rfind(prefix, 0) == 0)
                ++found;
        }
        return found;
    }

    Isolation m_iso;
    XvfbDisplay m_display;
    ChildProcess m_host;
};

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    return all;
}

TEST_F(WxBackendTest, TheFrameAppearsAtItsSizeWithItsControlsDrawn)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    std::string wid = FrameWindow();
    ASSERT_NE(wid, "0");
    std::string shot = std::string(SHOT_DIR) + "/frame.png";
    std::string output;
    ASSERT_EQ(m_display.Run({XTOOL, "shot", wid, shot}, &output), 0);
    std::istringstream in(output);
    int width = 0;
    int height = 0;
    int colours = 0;
    in >> width >> height >> colours;
    EXPECT_EQ(width, 900);
    EXPECT_EQ(height, 560);
    // A blank or single-coloured window has a handful of colours; drawn text and widgets have many.
    EXPECT_GT(colours, 50) << output;
    // Every control of the form is on the screen, inside the frame.
    for (UINT id : {wxhost::IDC_NAME, wxhost::IDC_APPLY, wxhost::IDC_NOTES, wxhost::IDC_CHECK, wxhost::IDC_CHOICE,
                    wxhost::IDC_LIST, wxhost::IDC_TREE, wxhost::IDC_ROWS, wxhost::IDC_TABS, wxhost::IDC_PROGRESS}) {
        Rect r = RectOf(id);
        EXPECT_GT(r.w, 0) << id;
        EXPECT_LE(r.x + r.w, 20 + 900) << id;
    }
}

TEST_F(WxBackendTest, TypingIntoARealEntryArrivesAsThePersonsInput)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    TypeInto(wxhost::IDC_NAME, "Abc");
    std::vector<std::string> seen;
    ASSERT_EQ(WaitForLines("notify 1001" + kChanged, 3, seen), 3) << Joined(seen);
    EXPECT_EQ(TextOf(wxhost::IDC_NAME), "Abc");
}

// A key whose release comes late (a busy machine: the tool that types, or the server, held up between press and
// release) is typed once on the test servers, as the person pressed it once; a server with the keys repeating would
// type it again and again after its repeat delay, which is what the suite's servers are kept from.
TEST_F(WxBackendTest, AKeyReleasedLateIsTypedOnceOnTheTestServers)
{
    const struct {
        bool keyRepeat;
        bool typedOnce;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyRepeat ? "keys repeating" : "the suite's server");
        XvfbDisplay display(c.keyRepeat);
        ASSERT_TRUE(display.Ok());
        display.ShowWindowsHere();
        ChildProcess host;
        ASSERT_NO_FATAL_FAILURE(StartHostAs(host, "ready backend", display));
        host.WriteLine("rect " + std::to_string(wxhost::IDC_NAME));
        std::istringstream in(host.WaitFor("rect ").substr(5));
        Rect r;
        in >> r.x >> r.y >> r.w >> r.h;
        ASSERT_GT(r.w, 0);
        ASSERT_EQ(display.Run({"xdotool", "mousemove", "--sync", std::to_string(r.x + r.w / 2),
                               std::to_string(r.y + r.h / 2), "click", "1"}),
                  0);
        // Held past the server's repeat delay (660 ms), then "b" to mark the end of the typing.
        ASSERT_EQ(display.Run({"xdotool", "keydown", "a", "sleep", "1", "keyup", "a", "type", "b"}), 0);
        std::string text;
        for (int turn = 0; turn < 200 && (text.empty() || text.back() != 'b'); ++turn) {
            if (turn > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            host.WriteLine("settle");
            host.WaitFor("settled");
            host.WriteLine("get " + std::to_string(wxhost::IDC_NAME));
            text = host.WaitFor("text ").substr(5);
        }
        EXPECT_EQ(text == "ab", c.typedOnce) << text;
        EXPECT_GE(text.size(), 2u);
        host.WriteLine("quit");
    }
    m_display.ShowWindowsHere();
}

TEST_F(WxBackendTest, ACharacterWindows1252CannotHoldIsRefusedNotReplaced)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    // Omega (U+03A9) has no Windows-1252 byte; the euro sign has (0x80); the last "z" marks the end of the typing.
    // The texts are UTF-8 bytes, as xdotool and the host speak them.
    TypeInto(wxhost::IDC_NAME, "a\xCE\xA9\xE2\x82\xACz");
    std::vector<std::string> seen;
    ASSERT_EQ(WaitForLines("notify 1001" + kChanged, 3, seen), 3) << Joined(seen);
    EXPECT_EQ(TextOf(wxhost::IDC_NAME), "a\xE2\x82\xACz");
}

// One step of a person at an edit field: xdotool's arguments, the text the field then holds (model and widget alike,
// CR and LF written as \r and \n) and how many EN_CHANGE and EN_MAXTEXT the form received meanwhile.
struct EditStep {
    std::vector<std::string> xdo;
    std::string text;
    int changes = 0;
    int maxText = 0;
};

struct EditCase {
    const char* name;
    UINT id;
    std::vector<std::string> setup;  // host commands before the person clicks into the field
    std::vector<EditStep> steps;
};

// What a person does in an edit field most often: type over what is selected, correct in the middle, delete and paste
// over a selection, run into the field's limit or the form's own filter. The toolkit edits its widget first; the model
// must make the same change of each key, so that after every key the model and the widget hold the same text.
const std::vector<EditCase> kEditCases = {
    {"typed over all of the text",
     wxhost::IDC_NAME,
     {"set 1001 Linea 1"},
     {{{"key", "ctrl+a"}, "Linea 1"},
      {{"type", "--delay", "30", "Riscaldamento"}, "Riscaldamento", 13},
      {{"key", "ctrl+a"}, "Riscaldamento"},
      {{"type", "--delay", "30", "65536"}, "65536", 5}}},
    {"typed over a triple click's selection",
     wxhost::IDC_NAME,
     {"set 1001 0"},
     // Apart from the click into the field, then one triple click, however busy the machine is.
     {{{"sleep", "0.6"}, "0"},
      {{"xtool", "clicks", "3"}, "0"},
      {{"type", "--delay", "30", "20000"}, "20000", 5}}},
    {"typed over part of the text and in the middle",
     wxhost::IDC_NAME,
     {"set 1001 Linea 12"},
     {{{"key", "End", "Left", "shift+Left"}, "Linea 12"},
      {{"type", "3"}, "Linea 32", 1},
      {{"key", "Home", "Right", "Right"}, "Linea 32"},
      {{"type", "--delay", "30", "xy"}, "Lixynea 32", 2}}},
    {"Backspace and Delete over a selection and without one",
     wxhost::IDC_NAME,
     {"set 1001 abcdef"},
     {{{"key", "End", "shift+Left", "shift+Left"}, "abcdef"},
      {{"key", "BackSpace"}, "abcd", 1},
      {{"key", "Home", "shift+Right"}, "abcd"},
      {{"key", "Delete"}, "bcd", 1},
      {{"key", "End", "BackSpace"}, "bc", 1},
      {{"key", "Home", "Delete"}, "c", 1},
      {{"key", "ctrl+a", "BackSpace"}, "", 1}}},
    {"paste and cut over a selection",
     wxhost::IDC_NAME,
     {"set 1001 65536"},
     {{{"key", "ctrl+a", "ctrl+c", "End"}, "65536"},
      {{"type", "--delay", "30", " x"}, "65536 x", 2},
      {{"key", "shift+Left"}, "65536 x"},
      {{"key", "ctrl+v"}, "65536 65536", 1},
      {{"key", "Home", "shift+Right", "shift+Right", "ctrl+x"}, "536 65536", 1},
      {{"key", "End", "ctrl+v"}, "536 6553665", 1}}},
    {"at the field's limit",
     wxhost::IDC_NAME,
     {"set 1001 1234", "limit 1001 5"},
     {{{"key", "End"}, "1234"},
      {{"type", "--delay", "30", "56"}, "12345", 1, 1},
      {{"key", "ctrl+a"}, "12345"},
      {{"type", "9"}, "9", 1},
      {{"type", "--delay", "30", "8765"}, "98765", 4},
      {{"key", "ctrl+a", "ctrl+c", "Left", "Right", "shift+Right"}, "98765"},
      {{"key", "ctrl+v"}, "99765", 1, 1}}},
    {"refused by ES_NUMBER over a selection",
     wxhost::IDC_NAME,
     {"set 1001 12", "number 1001 1"},
     {{{"key", "ctrl+a"}, "12"}, {{"type", "a"}, "12"}, {{"type", "3"}, "3", 1}}},
    {"refused by the form's own filter",
     wxhost::IDC_NAME,
     {"set 1001 12", "digits 1001"},
     {{{"key", "End"}, "12"},
      {{"type", "--delay", "30", "3a4"}, "1234", 4},
      {{"key", "Left", "shift+Left"}, "1234"},
      {{"type", "x"}, "124", 2},
      {{"type", "5"}, "1254", 1}}},
    {"a character without a Windows-1252 byte over a selection",
     wxhost::IDC_NAME,
     {"set 1001 abc"},
     {{{"key", "ctrl+a"}, "abc"}, {{"type", "\xCE\xA9"}, "abc"}, {{"type", "z"}, "z", 1}}},
    {"a multi-line field",
     wxhost::IDC_NOTES,
     {"set 1003"},
     {{{"type", "--delay", "30", "abcde"}, "abcde", 5},
      {{"key", "ctrl+a"}, "abcde"},
      {{"type", "q"}, "q", 1},
      {{"key", "Return"}, "q\\r\\n", 1},
      {{"type", "r"}, "q\\r\\nr", 1},
      {{"key", "shift+Up"}, "q\\r\\nr"},
      {{"type", "s"}, "qs", 1},
      {{"key", "BackSpace", "BackSpace"}, "", 2}}},
};

TEST_F(WxBackendTest, EveryKeyChangesTheModelAsItChangedTheWidget)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    std::vector<std::string> seen;
    auto ask = [&](const std::string& command, const std::string& answer) {
        m_host.WriteLine(command);
        return m_host.WaitFor(answer, std::chrono::seconds(20), &seen);
    };
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.name);
        const std::string id = std::to_string(c.id);
        // The field as the case wants it, whatever the case before left.
        for (const std::string& command : {"limit " + id + " 0", "number " + id + " 0", std::string("digits 0")})
            m_host.WriteLine(command);
        for (const std::string& command : c.setup)
            m_host.WriteLine(command);
        // Away first: the pointer waits to have moved before the click, and the last case left it on this field.
        ASSERT_EQ(Xdo({"mousemove", "0", "0"}), 0);
        ClickOn(c.id);
        ask("settle", "settled");
        std::string model;
        std::string shown;
        for (const EditStep& step : c.steps) {
            seen.clear();
            ASSERT_EQ(Xdo(step.xdo), 0);
            // The toolkit delivers the keys and the model runs what they brought; the field may need a moment more.
            auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(10));
            do {
                ask("settle", "settled");
                model = ask("get " + id, "text ").substr(5);
                shown = ask("shown " + id, "shown ").substr(6);
            } while ((model != step.text || shown != step.text) && std::chrono::steady_clock::now() < deadline);
            const std::string keys = Joined(step.xdo);
            EXPECT_EQ(model, step.text) << "model after " << keys;
            EXPECT_EQ(shown, model) << "widget after " << keys;
            auto count = [&](UINT code) {
                return std::count(seen.begin(), seen.end(), "notify " + id + " " + std::to_string(code));
            };
            EXPECT_EQ(count(EN_CHANGE), step.changes) << keys << Joined(seen);
            EXPECT_EQ(count(EN_MAXTEXT), step.maxText) << keys << Joined(seen);
        }
    }
}

TEST_F(WxBackendTest, TypingIntoADialogsEntryAndEnterEndTheModalDialog)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    m_host.WriteLine("press 0");
    ASSERT_EQ(Xdo({"search", "--sync", "--name", "Finestra di prova"}), 0);
    TypeInto(wxhost::IDC_DIALOG_EDIT, "Ciao");
    // The typing reached the model: wnddrive, from outside, reads it from the dialog by its template number.
    testsupport::ToolResult read;
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
    while (read.out != "Ciao\n" && std::chrono::steady_clock::now() < deadline) {
        read = m_iso.Run({WNDDRIVE, "--window", std::to_string(wxhost::IDD_HOST_DIALOG), "get",
                          std::to_string(wxhost::IDC_DIALOG_EDIT)});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(read.out, "Ciao\n") << read.err;
    ASSERT_EQ(Xdo({"key", "Return"}), 0);
    EXPECT_EQ(m_host.WaitFor("dialog text"), "dialog text Ciao");
    EXPECT_EQ(m_host.WaitFor("dialog ended"), "dialog ended 1");
}

// A read through the window channel right after a person's key sees that key: the program handles the input the X
// server sent it before the request first, so no one has to guess how long a key takes to arrive. Each key is read
// back once, at once, and the Enter that ends the dialog is seen by the next read too.
TEST_F(WxBackendTest, AReadThroughTheChannelSeesEveryKeyPressedBeforeIt)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    m_host.WriteLine("press 0");
    ASSERT_EQ(Xdo({"search", "--sync", "--name", "Finestra di prova"}), 0);
    ClickOn(wxhost::IDC_DIALOG_EDIT);
    const std::string dialog = std::to_string(wxhost::IDD_HOST_DIALOG);
    const std::string edit = std::to_string(wxhost::IDC_DIALOG_EDIT);
    std::string typed;
    for (char c : std::string("Caldaia 24 solare")) {
        ASSERT_EQ(Xdo({"type", std::string(1, c)}), 0);
        typed += c;
        const testsupport::ToolResult read = m_iso.Run({WNDDRIVE, "--wait", "0", "--window", dialog, "get", edit});
        ASSERT_EQ(read.out, typed + "\n") << "read at once after key " << typed.size() << ": " << read.err;
    }
    ASSERT_EQ(Xdo({"key", "Return"}), 0);
    EXPECT_EQ(m_iso.Run({WNDDRIVE, "--wait", "0", "--window", dialog, "tree"}).exitCode, 2)
        << "the dialog is still there right after Enter";
    EXPECT_EQ(m_host.WaitFor("dialog ended"), "dialog ended 1");
}

// A read-only edit is drawn on the face of its form or dialog, as the original platform draws it, whether it was made
// read-only in its template or later by code; made editable again it is white again.
TEST_F(WxBackendTest, AReadOnlyEditIsDrawnOnTheFaceOfItsFormOrDialog)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    auto pixel = [&](int x, int y) {
        std::string out;
        EXPECT_EQ(m_display.Run({XTOOL, "pixel", std::to_string(x), std::to_string(y)}, &out), 0);
        return out.substr(0, out.find('\n'));
    };
    // Inside the field at its right end, where no text is; and the face a few pixels to its left or right.
    auto inside = [&](UINT id) {
        Rect r = RectOf(id);
        return pixel(r.x + r.w - 6, r.y + r.h / 2);
    };
    // The toolkit may draw a change a moment after the model made it.
    auto insideOnceItIs = [&](UINT id, const std::string& want) {
        auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(5));
        std::string got = inside(id);
        while (got != want && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            Ask("settle", "settled");
            got = inside(id);
        }
        return got;
    };

    Ask("settle", "settled");
    Rect name = RectOf(wxhost::IDC_NAME);
    const std::string formFace = pixel(name.x + name.w + 4, name.y + name.h / 2);
    const std::string editable = inside(wxhost::IDC_NAME);
    ASSERT_NE(editable, formFace) << "an editable field is not drawn on the face";
    m_host.WriteLine("readonly " + std::to_string(wxhost::IDC_NAME) + " 1");
    EXPECT_EQ(insideOnceItIs(wxhost::IDC_NAME, formFace), formFace) << "made read-only by code";
    m_host.WriteLine("readonly " + std::to_string(wxhost::IDC_NAME) + " 0");
    EXPECT_EQ(insideOnceItIs(wxhost::IDC_NAME, editable), editable) << "made editable again by code";

    m_host.WriteLine("press 0");
    ASSERT_EQ(Xdo({"search", "--sync", "--name", "Finestra di prova"}), 0);
    Ask("settle", "settled");
    Rect path = RectOf(wxhost::IDC_DIALOG_PATH);
    ASSERT_GT(path.w, 0);
    const std::string dialogFace = pixel(path.x - 6, path.y + path.h / 2);
    EXPECT_EQ(inside(wxhost::IDC_DIALOG_EDIT), editable) << "the dialog's editable field";
    EXPECT_EQ(insideOnceItIs(wxhost::IDC_DIALOG_PATH, dialogFace), dialogFace) << "read-only in its template";
    ASSERT_EQ(Xdo({"key", "Escape"}), 0);
    EXPECT_EQ(m_host.WaitFor("dialog ended"), "dialog ended 2");
}

TEST_F(WxBackendTest, AClickOnARealButtonRunsItsHandler)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    ClickOn(wxhost::IDC_APPLY);
    std::vector<std::string> seen;
    ASSERT_EQ(WaitForLines("notify 1002" + kClicked, 1, seen), 1) << Joined(seen);
    ClickOn(wxhost::IDC_CHECK);
    ASSERT_EQ(WaitForLines("notify 1004" + kClicked, 1, seen), 1) << Joined(seen);
}

// A form's handler that throws under the module's dispatch of a person's click: the module's boundary ends the run
// there, in the process's first throw, and std::terminate's handler names the exception. (With a second C++ runtime
// in the program the run aborts without a word of it.)
TEST_F(WxBackendTest, AHandlerThatThrowsUnderTheModulesDispatchEndsTheRunNamingTheException)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    ASSERT_EQ(Ask("throwing 1002", "throwing"), "throwing 1002");
    ClickOn(wxhost::IDC_APPLY);
    std::vector<std::string> seen;
    ASSERT_EQ(WaitForLines("notify 1002" + kClicked, 1, seen), 1) << Joined(seen);
    EXPECT_EQ(m_host.Wait(), 128 + SIGABRT);
    const std::string errors = HostErrors();
    EXPECT_NE(errors.find("terminate called after throwing an instance of 'std::runtime_error'\n"
                          "  what():  the host form's handler of control 1002 failed\n"),
              std::string::npos)
        << errors;
}

// The toolkit paints a list view from the model, whose custom draw runs the form's handler: an exception there ends
// the run named, as under the module's dispatch. (The toolkit's paint would catch it and the run go on.)
TEST_F(WxBackendTest, AnExceptionWhileTheToolkitPaintsAListEndsTheRunNamingIt)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    ASSERT_EQ(Ask("drawthrows " + std::to_string(wxhost::IDC_ROWS), "drawthrows"),
              "drawthrows " + std::to_string(wxhost::IDC_ROWS));
    EXPECT_EQ(m_host.WaitFor("drawing"), "drawing " + std::to_string(wxhost::IDC_ROWS));
    EXPECT_EQ(m_host.Wait(), 128 + SIGABRT);
    const std::string errors = HostErrors();
    EXPECT_NE(errors.find("terminate called after throwing an instance of 'std::runtime_error'\n"
                          "  what():  the host form's custom draw of control " +
                          std::to_string(wxhost::IDC_ROWS) + " failed\n"),
              std::string::npos)
        << errors;
}

TEST_F(WxBackendTest, ChangesMadeByCodeSendNoNotification)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    std::vector<std::string> before;
    m_host.WriteLine("code");
    ASSERT_EQ(WaitForLines("code done", 1, before), 1);
    // A person's click afterwards is the first notification the form gets: nothing the mirroring raised came
    // before it, however late the toolkit delivered it.
    ClickOn(wxhost::IDC_APPLY);
    std::vector<std::string> after;
    ASSERT_EQ(WaitForLines("notify 1002" + kClicked, 1, after), 1) << Joined(after);
    before.insert(before.end(), after.begin(), after.end() - 1);
    for (const std::string& line : before)
        EXPECT_NE(line.rfind("notify", 0), 0u) << "a change by code reached the model as " << line;
    EXPECT_EQ(TextOf(wxhost::IDC_NOTES), "riga uno\\r\\nriga due");
}

// Every item of a drop-down list is picked by a person's click on its row of the opened list: the items the list was
// built with, and an item added by code afterwards. The rows stand one under the other; clicks a few pixels apart down
// the opened list (opened again by a click on the box before each) meet every row, in the list's order.
TEST_F(WxBackendTest, EveryItemOfADropDownListIsPickedByAClickOnItsRow)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    // The host answers in UTF-8 ("ì" is C3 AC there); the test's own literals are compiled to Windows-1252.
    const std::vector<std::string> built{"Luned\xC3\xAC", "Marted\xC3\xAC", "Mercoled\xC3\xAC"};
    for (const std::vector<std::string>& items :
         {built, std::vector<std::string>{built[0], built[1], built[2], "Gioved\xC3\xAC"}}) {
        if (items.size() > built.size()) {
            std::vector<std::string> seen;
            m_host.WriteLine("code");
            ASSERT_EQ(WaitForLines("code done", 1, seen), 1);
        }
        std::vector<std::string> picked;
        for (int step = 0;; ++step) {
            const std::vector<std::string> before = ShownWindows();
            // The pointer comes to the box from elsewhere, as a person's does (it may rest on the box already).
            ASSERT_EQ(Xdo({"mousemove", "--sync", "5", "5"}), 0);
            ClickOn(wxhost::IDC_CHOICE);
            std::string menu;
            for (int i = 0; i < 100 && menu.empty(); ++i) {
                for (const std::string& window : ShownWindows())
                    if (std::find(before.begin(), before.end(), window) == before.end())
                        menu = window;
                if (menu.empty())
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
            ASSERT_FALSE(menu.empty()) << "the list did not open at step " << step;
            const Rect list = GeometryOf(menu);
            const int rows = static_cast<int>(items.size());
            const int y = list.y + 1 + step * list.h / (3 * rows);
            if (y >= list.Bottom() - 1) {
                ASSERT_EQ(Xdo({"key", "Escape"}), 0);
                break;
            }
            // Not waiting for the pointer to arrive: the row may lie where the pointer already is, over the box.
            ASSERT_EQ(Xdo({"mousemove", std::to_string(list.x + list.w / 2), std::to_string(y)}), 0);
            ASSERT_EQ(Xdo({"click", "1"}), 0);
            // A click beside the rows (on the list's edge) leaves the list open; Escape closes it then.
            for (int i = 0; i < 30 && ShownWindows().size() > before.size(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            if (ShownWindows().size() > before.size()) {
                ASSERT_EQ(Xdo({"key", "Escape"}), 0);
            }
            for (int i = 0; i < 100 && ShownWindows().size() > before.size(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            Ask("settle", "settled");
            const std::string text = TextOf(wxhost::IDC_CHOICE);

            if (!text.empty() && (picked.empty() || picked.back() != text))
                picked.push_back(text);
        }
        // The first click may meet the item shown already, which changes nothing.
        if (!picked.empty() && picked.front() != items.front())
            picked.insert(picked.begin(), items.front());
        EXPECT_EQ(picked, items);
    }
}

// The control of a line of wnddrive's tree, focus or taborder: its class and id ("ComboBox 1008").
std::string ControlOfLine(const std::string& line)
{
    std::istringstream in(line);
    std::string kind;
    std::string id;
    in >> kind >> id;
    return kind + " " + id;
}

// The controls of wnddrive's taborder, in their order.
std::vector<std::string> TabStops(const std::string& taborder)
{
    std::vector<std::string> stops;
    std::istringstream order(taborder);
    for (std::string line; std::getline(order, line);)
        if (!line.empty())
            stops.push_back(ControlOfLine(line));
    return stops;
}

// The codes of the notifications of control `id` among the host's lines, each followed by a blank.
std::string NotifiedCodes(const std::vector<std::string>& lines, UINT id)
{
    const std::string prefix = "notify " + std::to_string(id) + " ";
    std::string codes;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0)
            codes += line.substr(prefix.size()) + " ";
    return codes;
}

// A person's click on any control that takes the focus gives it the focus, in the model and in the toolkit alike (the
// keys go where the person clicked), and Tab and Shift+Tab go on from it to the neighbouring stops of the form's tab
// order. The cases are the form's own stops.
TEST_F(WxBackendTest, AClickOnAnyControlGivesItTheFocusAndTabGoesOnFromIt)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    const std::vector<std::string> stops = TabStops(m_iso.Run({WNDDRIVE, "--window", "frame", "taborder"}).out);
    ASSERT_GE(stops.size(), 8u);
    auto focus = [&] { return m_iso.Run({WNDDRIVE, "--window", "frame", "focus"}).out; };
    for (size_t i = 0; i < stops.size(); ++i) {
        SCOPED_TRACE(stops[i]);
        const UINT id = static_cast<UINT>(std::stoul(stops[i].substr(stops[i].find(' ') + 1)));
        ASSERT_EQ(Xdo({"mousemove", "--sync", "0", "0"}), 0);
        ClickOn(id);
        // A click on a drop-down list opens it; Escape closes it again.
        if (id == wxhost::IDC_CHOICE) {
            ASSERT_EQ(Xdo({"key", "Escape"}), 0);
        }
        std::string now = focus();
        EXPECT_EQ(ControlOfLine(now), stops[i]) << now;
        EXPECT_EQ(now.find("keys-elsewhere"), std::string::npos) << now;
        ASSERT_EQ(Xdo({"key", "Tab"}), 0);
        now = focus();
        EXPECT_EQ(ControlOfLine(now), stops[(i + 1) % stops.size()]) << "after Tab: " << now;
        ASSERT_EQ(Xdo({"key", "shift+Tab"}), 0);
        now = focus();
        EXPECT_EQ(ControlOfLine(now), stops[i]) << "after Shift+Tab: " << now;
        EXPECT_EQ(now.find("keys-elsewhere"), std::string::npos) << now;
    }
}

// A form that comes up while the window manager is slow gives the focus to a control and fills its tab row in before
// the frame is on the screen (the toolkit shows it once the window manager has answered): the keys are where the
// program put the focus once the frame shows, not on the tab row, and the person's first Tab goes on from there.
TEST_F(WxBackendTest, AFormFilledInBeforeTheWindowManagerShowsTheFrameKeepsTheKeysOnItsFocus)
{
    ASSERT_TRUE(m_display.StartWindowManager());
    wxtest::WindowManagerHold hold(m_display);
    ASSERT_TRUE(hold.Held());
    ASSERT_NO_FATAL_FAILURE(StartHost());
    const std::string tree = "SysTreeView32 " + std::to_string(wxhost::IDC_TREE);
    ASSERT_EQ(Ask("refill " + std::to_string(wxhost::IDC_TREE), "refill"), "refilled");
    ASSERT_TRUE(hold.Release());
    // Until the frame is on the screen with the keys on the tree, or the time is up.
    auto focus = [&] { return m_iso.Run({WNDDRIVE, "--window", "frame", "focus"}).out; };
    const std::string frame = FrameWindow();
    auto shown = [&] {
        std::string out;
        m_display.Run({"xwininfo", "-id", frame}, &out);
        return out.find("IsViewable") != std::string::npos;
    };
    std::string now;
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(10));
    while (std::chrono::steady_clock::now() < deadline) {
        Ask("settle", "settled");
        now = focus();
        if (shown() && ControlOfLine(now) == tree && now.find("keys-elsewhere") == std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(shown());
    EXPECT_EQ(ControlOfLine(now), tree) << now;
    EXPECT_EQ(now.find("keys-elsewhere"), std::string::npos) << now;
    const std::vector<std::string> stops = TabStops(m_iso.Run({WNDDRIVE, "--window", "frame", "taborder"}).out);
    const auto at = std::find(stops.begin(), stops.end(), tree);
    ASSERT_NE(at, stops.end());
    ASSERT_EQ(Xdo({"key", "Tab"}), 0);
    Ask("settle", "settled");
    now = focus();
    EXPECT_EQ(ControlOfLine(now), std::next(at) == stops.end() ? stops.front() : *std::next(at)) << now;
}

// A frame shown while the window manager, just started, is held up (a stalled machine at logon), the program's start
// perhaps held up too right after the show: the toolkit holds the show back until the window manager answers its
// question of the frame's edges, or until its own wait for the answer is over, and the window manager that goes on
// then may never map the frame. Once both go on, the frame is on the screen within seconds. So also where the window
// manager that was asked to map the frame ended before it answered (it crashed, or the session started it anew) and
// the one started in its place knows nothing of the frame: the program's request to map it went to the one that
// ended, as the X server shows.
TEST_F(WxBackendTest, AFrameShownWhileTheStartAndTheWindowManagerAreHeldUpComesOnTheScreen)
{
    if (std::system("command -v openbox > /dev/null && command -v xprop > /dev/null && command -v xwininfo > "
                    "/dev/null") != 0)
        GTEST_SKIP() << "openbox, xprop or xwininfo is not installed (scripts/install-deps.sh installs them)";
    const struct {
        const char* why;
        bool hostHeld;  // the host held up right after the show, let go after the window manager
        std::chrono::milliseconds managerHeld;  // how long the window manager stays held after the show
        std::chrono::milliseconds hostAfter;    // how long the host stays held after the window manager went on
        // The held window manager ends once the program has asked the X server to map the frame, and another starts.
        bool managerReplaced = false;
    } rounds[] = {
        {"the window manager held past the toolkit's wait", false, std::chrono::milliseconds(2000),
         std::chrono::milliseconds(0)},
        {"the start held past the toolkit's wait", true, std::chrono::milliseconds(0), std::chrono::milliseconds(1500)},
        {"both held past the toolkit's wait", true, std::chrono::milliseconds(1500), std::chrono::milliseconds(1500)},
        {"the window manager asked to map the frame ended, another in its place", false, std::chrono::milliseconds(0),
         std::chrono::milliseconds(0), true},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.why);
        // A window manager just started, on a server of the round's own.
        XvfbDisplay display;
        ASSERT_TRUE(display.Ok());
        ASSERT_TRUE(display.StartWindowManager()) << "openbox did not start";
        display.ShowWindowsHere();
        wxtest::WindowManagerHold hold(display);
        ASSERT_TRUE(hold.Held());
        // What the program asks the X server, from before its start.
        ChildProcess requests;
        if (round.managerReplaced) {
            ASSERT_TRUE(requests.Start({XTOOL, "maps"}));
            ASSERT_EQ(requests.WaitFor("recording"), "recording");
        }
        ChildProcess host;
        if (round.hostHeld)
            setenv("WXHOST_STOP_AFTER_SHOW", "1", 1);
        const bool started = host.Start({"/bin/sh", "-c", "exec \"$0\" 2>\"$1\"", WXHOST, ErrorFile()});
        unsetenv("WXHOST_STOP_AFTER_SHOW");
        ASSERT_TRUE(started);
        const std::string said = host.WaitFor(round.hostHeld ? "shown" : "ready");
        ASSERT_EQ(said, round.hostHeld ? "shown" : "ready backend")
            << "the host (pid " << host.Pid() << ") " << testsupport::ProcessState(host.Pid()) << ", "
            << display.States() << "; its standard error:\n"
            << HostErrors();
        if (round.hostHeld) {
            auto stoppedBy = testsupport::ScaledDeadline(std::chrono::seconds(10));
            while (testsupport::ProcessState(host.Pid()) != "stopped" && std::chrono::steady_clock::now() < stoppedBy)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_EQ(testsupport::ProcessState(host.Pid()), "stopped");
        }
        std::string frame;
        auto askFrame = [&] {
            host.WriteLine("wid");
            const std::string answer = host.WaitFor("wid ");
            ASSERT_GT(answer.size(), 4u) << "the host named no frame window";
            frame = answer.substr(4);
        };
        if (round.managerReplaced) {
            ASSERT_NO_FATAL_FAILURE(askFrame());
            // The request reached the X server, which handed it to the held window manager, the one client that
            // may map a top-level window: that request ends with it.
            ASSERT_EQ(requests.WaitFor("map " + frame), "map " + frame) << display.States();
            ASSERT_TRUE(display.EndWindowManager());
            ASSERT_TRUE(display.StartWindowManager()) << "openbox did not start again";
        }
        std::this_thread::sleep_for(round.managerHeld);
        ASSERT_TRUE(hold.Release());
        if (round.hostHeld) {
            std::this_thread::sleep_for(round.hostAfter);
            ASSERT_EQ(kill(host.Pid(), SIGCONT), 0);
            ASSERT_EQ(host.WaitFor("ready"), "ready backend") << HostErrors();
        }
        if (frame.empty()) {
            ASSERT_NO_FATAL_FAILURE(askFrame());
        }
        std::string info;
        auto shown = [&] {
            display.Run({"xwininfo", "-id", frame}, &info);
            return info.find("IsViewable") != std::string::npos;
        };
        bool viewable = false;
        auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(30));
        while (!(viewable = shown()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(viewable) << "the frame " << frame << " is not on the screen:\n" << info;
        host.WriteLine("quit");
        EXPECT_EQ(host.Wait(), 0) << "its standard error:\n" << HostErrors();
    }
    m_display.ShowWindowsHere();
}

// The person goes to another desktop as soon as the frame is on the screen, and the program shows a dialog meanwhile,
// which the window manager puts beside its frame on the desktop the person left. However long the person stays away,
// the program asks the X server to map neither window again once the window manager has taken it: the window manager
// keeps both off the screen on purpose. Back on the first desktop, the person finds the dialog there and ends it.
TEST_F(WxBackendTest, WindowsOnTheDesktopThePersonLeftAreNotAskedForWhileThePersonStaysAway)
{
    if (std::system("command -v openbox > /dev/null && command -v xwininfo > /dev/null") != 0)
        GTEST_SKIP() << "openbox or xwininfo is not installed (scripts/install-deps.sh installs them)";
    ASSERT_TRUE(m_display.StartWindowManager()) << "openbox did not start";
    ChildProcess requests;
    ASSERT_TRUE(requests.Start({XTOOL, "maps"}));
    ASSERT_EQ(requests.WaitFor("recording"), "recording");
    ASSERT_NO_FATAL_FAILURE(StartHost());
    const std::string frame = FrameWindow();
    auto mapState = [&](const std::string& window) {
        std::string info;
        m_display.Run({"xwininfo", "-id", window}, &info);
        const size_t at = info.find("Map State: ");
        return at == std::string::npos ? std::string() : info.substr(at + 11, info.find('\n', at) - at - 11);
    };
    auto waitForState = [&](const std::string& window, const std::string& state) {
        const auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
        while (mapState(window) != state && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return mapState(window);
    };
    ASSERT_EQ(waitForState(frame, "IsViewable"), "IsViewable") << m_display.States();
    // To the desktop on the right, with the window manager's keys.
    ASSERT_EQ(Xdo({"key", "ctrl+alt+Right"}), 0);
    ASSERT_EQ(waitForState(frame, "IsUnMapped"), "IsUnMapped") << "the frame stays on the screen";
    m_host.WriteLine("press 0");
    // What the program and the window manager ask of the X server while the person is away: every window the
    // window manager has taken, and each map the program asks for one of them since.
    std::set<std::string> taken;
    std::map<std::string, int> askedAgain;
    std::string dialog;
    auto read = [&](const std::string& line) {
        if (line.rfind("managed ", 0) == 0) {
            taken.insert(line.substr(8));
            if (line.substr(8) != frame && dialog.empty())
                dialog = line.substr(8);
        } else if (line.rfind("map ", 0) == 0 && taken.count(line.substr(4))) {
            ++askedAgain[line.substr(4)];
        }
    };
    for (std::string line; dialog.empty() && requests.ReadLine(line);)
        read(line);
    ASSERT_FALSE(dialog.empty()) << "the window manager took no dialog";
    // The person stays away as long as the program would have looked four times at a window it showed.
    const auto away = testsupport::ScaledDeadline(std::chrono::seconds(6));
    for (std::string line; std::chrono::steady_clock::now() < away;)
        if (requests.ReadLine(line, std::chrono::milliseconds(100)))
            read(line);
    EXPECT_EQ(mapState(dialog), "IsUnMapped") << "the dialog shows on the desktop the person looks at";
    EXPECT_EQ(askedAgain, (std::map<std::string, int>{})) << "maps asked for, frame " << frame << ", dialog " << dialog;
    // Back: the window manager shows both.
    ASSERT_EQ(Xdo({"key", "ctrl+alt+Left"}), 0);
    EXPECT_EQ(waitForState(dialog, "IsViewable"), "IsViewable");
    EXPECT_EQ(waitForState(frame, "IsViewable"), "IsViewable");
    ASSERT_EQ(Xdo({"windowfocus", "--sync", dialog}), 0);
    ASSERT_EQ(Xdo({"key", "Escape"}), 0);
    EXPECT_EQ(m_host.WaitFor("dialog ended"), "dialog ended 2");
    m_host.WriteLine("quit");
    EXPECT_EQ(m_host.Wait(), 0);
}

// A key the X server gave a dialog just before the dialog ended, which the toolkit reads only once the dialog's
// window has gone (the X server learns of it late), reaches the control the focus goes back to, as a key typed
// ahead does on the original platform; Tab goes on from there, round after round.
TEST_F(WxBackendTest, AKeyTheServerGaveADialogAsItEndedGoesToTheFocusGivenBack)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    const std::vector<std::string> stops = TabStops(m_iso.Run({WNDDRIVE, "--window", "frame", "taborder"}).out);
    const std::string name = "Edit " + std::to_string(wxhost::IDC_NAME);
    const auto at = std::find(stops.begin(), stops.end(), name);
    ASSERT_NE(at, stops.end());
    const std::string next = at + 1 == stops.end() ? stops.front() : *(at + 1);
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ClickOn(wxhost::IDC_NAME);
        m_host.WriteLine("press 0");
        ASSERT_EQ(Xdo({"search", "--sync", "--onlyvisible", "--name", "Finestra di prova"}), 0);
        // The pointer on the dialog: the X server gives it the keys.
        ClickOn(wxhost::IDC_DIALOG_EDIT);
        ASSERT_EQ(Ask("late Tab", "late "), "late sent");
        EXPECT_EQ(m_host.WaitFor("dialog ended"), "dialog ended 2");
        std::string focus;
        for (int ask = 0; ask < 100 && ControlOfLine(focus) != next; ++ask) {
            focus = m_iso.Run({WNDDRIVE, "--window", "frame", "focus"}).out;
            std::this_thread::sleep_for(std::chrono::milliseconds(ask == 0 ? 0 : 50));
        }
        EXPECT_EQ(ControlOfLine(focus), next) << "after the Tab the dialog was given: " << focus;
    }
}

// The wheel over a form that reaches beyond the frame scrolls it, a drop-down list under the pointer included, as
// long as the list has no focus; turns that follow with the pointer resting keep scrolling the form when the focused
// list comes under it. Over the focused list the wheel selects the neighbouring item, as Up and Down in the closed
// box do, with their notifications.
TEST_F(WxBackendTest, TheWheelScrollsTheFormAndTurnsOnlyTheFocusedListUnderThePointer)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    ASSERT_EQ(Xdo({"windowsize", FrameWindow(), "600", "330"}), 0);
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
    while (Ask("place", "place ") != "place 1 600 330" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A person's pointer comes to rest before the wheel turns, for as long as a double-click takes at the least (the
    // toolkit's default, 400 ms): by then the toolkit has taken the pointer's entry and laid out what the last resize
    // or scroll changed, which a turn that came with them would miss.
    auto pointerRests = [&] {
        Ask("settle", "settled");
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        Ask("settle", "settled");
    };
    std::vector<std::string> seen;
    auto turn = [&](int x, int y, const char* button, int turns) {
        ASSERT_EQ(Xdo({"mousemove", std::to_string(x), std::to_string(y)}), 0);
        pointerRests();
        ASSERT_EQ(Xdo({"click", "--repeat", std::to_string(turns), "--delay", "60", button}), 0);
        seen.clear();
        m_host.WriteLine("settle");
        ASSERT_EQ(m_host.WaitFor("settled", std::chrono::seconds(20), &seen), "settled");
    };
    auto notified = [&] { return NotifiedCodes(seen, wxhost::IDC_CHOICE); };
    const std::string monday = "Luned\xC3\xAC";
    const std::string tuesday = "Marted\xC3\xAC";

    const Rect start = RectOf(wxhost::IDC_CHOICE);
    ASSERT_GT(start.w, 0);
    const int x = start.x + start.w / 2;
    const int y = start.y + start.h / 2;
    turn(x, y, "5", 1);
    EXPECT_EQ(TextOf(wxhost::IDC_CHOICE), monday) << "the wheel turned the list it has no focus";
    EXPECT_EQ(notified(), "");
    const int step = start.y - RectOf(wxhost::IDC_CHOICE).y;
    ASSERT_GT(step, 0) << "the wheel over the list did not scroll the form";
    turn(x, y, "4", 1);
    EXPECT_EQ(RectOf(wxhost::IDC_CHOICE).y, start.y) << "the wheel back did not scroll the form back";
    EXPECT_EQ(TextOf(wxhost::IDC_CHOICE), monday);

    // The list gets the focus with a click (Escape closes it again). The pointer rests above it, where the first
    // turn brings it: the form takes the turns of the gesture, down and back up to where the list stands under the
    // pointer. The turns go in one go, one gesture by the server's stamps however busy the machine is.
    ASSERT_EQ(Xdo({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}), 0);
    ASSERT_EQ(Xdo({"key", "Escape"}), 0);
    auto gesture = [&](std::vector<std::string> buttons) {
        ASSERT_EQ(Xdo({"mousemove", std::to_string(x), std::to_string(y - step)}), 0);
        pointerRests();
        buttons.insert(buttons.begin(), {"xtool", "turns"});
        ASSERT_EQ(Xdo(buttons), 0);
        seen.clear();
        m_host.WriteLine("settle");
        ASSERT_EQ(m_host.WaitFor("settled", std::chrono::seconds(20), &seen), "settled");
    };
    gesture({"5", "5", "4"});
    EXPECT_EQ(TextOf(wxhost::IDC_CHOICE), monday) << "the list the form brought under the pointer took the turn";
    EXPECT_EQ(notified(), "");
    EXPECT_EQ(RectOf(wxhost::IDC_CHOICE).y, start.y - step);
    // The wheel at rest for longer than a gesture lasts: the next turn, the pointer still over the focused list, is
    // the list's, and so are the turns of its gesture.
    std::this_thread::sleep_for(std::chrono::milliseconds(wxbackend::kWheelRestMs + 100));
    gesture({"5"});
    EXPECT_EQ(TextOf(wxhost::IDC_CHOICE), tuesday) << "a gesture begun over the focused list did not turn it";
    EXPECT_EQ(notified(), "9 1 ") << "CBN_SELENDOK and CBN_SELCHANGE";
    EXPECT_EQ(RectOf(wxhost::IDC_CHOICE).y, start.y - step) << "the turn the list took scrolled the form too";
    gesture({"4"});
    EXPECT_EQ(TextOf(wxhost::IDC_CHOICE), monday);
    EXPECT_EQ(RectOf(wxhost::IDC_CHOICE).y, start.y - step);

    // The pointer moved onto the focused list: a turn down selects the next item, one up the item before.
    const Rect now = RectOf(wxhost::IDC_CHOICE);
    turn(now.x + now.w / 2, now.y + now.h / 2, "5", 1);
    EXPECT_EQ(TextOf(wxhost::IDC_CHOICE), tuesday);
    EXPECT_EQ(notified(), "9 1 ") << "CBN_SELENDOK and CBN_SELCHANGE";
    EXPECT_EQ(RectOf(wxhost::IDC_CHOICE).y, now.y) << "the turn the list took scrolled the form too";
    turn(now.x + now.w / 2, now.y + now.h / 2, "4", 1);
    EXPECT_EQ(TextOf(wxhost::IDC_CHOICE), monday);
    EXPECT_EQ(notified(), "9 1 ");
}

// A person types into the focused drop-down list: the first item after the selection that begins with the letter,
// the next one at the same letter again, a new search after a pause, a prefix of letters in quick succession; each
// change notifies as Up and Down in the closed box do, and a letter that finds nothing changes nothing.
TEST_F(WxBackendTest, AFocusedListSelectsTheItemThatBeginsWithTheTypedLetters)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    ClickOn(wxhost::IDC_CHOICE);
    ASSERT_EQ(Xdo({"key", "Escape"}), 0);
    ASSERT_EQ(Ask("settle", "settled"), "settled");
    struct Step {
        std::vector<std::string> xdo;
        std::string text;
        std::string notified;
    };
    const Step steps[] = {
        {{"type", "m"}, "Marted\xC3\xAC", "9 1 "},
        {{"type", "M"}, "Mercoled\xC3\xAC", "9 1 "},
        {{"type", "m"}, "Marted\xC3\xAC", "9 1 "},
        {{"sleep", "1.2", "type", "l"}, "Luned\xC3\xAC", "9 1 "},
        {{"sleep", "1.2", "type", "--delay", "30", "me"}, "Mercoled\xC3\xAC", "9 1 9 1 "},
        {{"type", "x"}, "Mercoled\xC3\xAC", ""},
    };
    for (const Step& step : steps) {
        const std::string keys = Joined(step.xdo);
        ASSERT_EQ(Xdo(step.xdo), 0);
        std::vector<std::string> seen;
        m_host.WriteLine("settle");
        ASSERT_EQ(m_host.WaitFor("settled", std::chrono::seconds(20), &seen), "settled");
        EXPECT_EQ(TextOf(wxhost::IDC_CHOICE), step.text) << keys;
        EXPECT_EQ(NotifiedCodes(seen, wxhost::IDC_CHOICE), step.notified) << keys;
    }
}

// A key that opens the focused drop-down list opens it however long the person holds it (or a busy machine holds its
// release back): the list comes up with the press that opened it and the toolkit has nothing to complain of. A
// release later than the toolkit's own activation time once opened the list from a timer, with no event behind it.
TEST_F(WxBackendTest, AKeyHeldDownOnAFocusedListOpensItWithoutAWarning)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    ClickOn(wxhost::IDC_CHOICE);
    ASSERT_EQ(Xdo({"key", "Escape"}), 0);
    ASSERT_EQ(Ask("settle", "settled"), "settled");
    for (const char* key : {"space", "KP_Space"}) {
        SCOPED_TRACE(key);
        const std::vector<std::string> before = ShownWindows();
        // The program is held up while the press goes in, as on a busy machine: it reads the press late.
        ASSERT_EQ(kill(m_host.Pid(), SIGSTOP), 0);
        const int pressed = Xdo({"keydown", key});
        ASSERT_EQ(kill(m_host.Pid(), SIGCONT), 0);
        ASSERT_EQ(pressed, 0);
        ASSERT_EQ(Xdo({"sleep", "0.6", "keyup", key}), 0);
        bool opened = false;
        for (int i = 0; i < 100 && !opened; ++i) {
            opened = ShownWindows().size() > before.size();
            if (!opened)
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        EXPECT_TRUE(opened) << "the list did not open";
        ASSERT_EQ(Xdo({"key", "Escape"}), 0);
        for (int i = 0; i < 100 && ShownWindows().size() > before.size(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ASSERT_EQ(Ask("settle", "settled"), "settled");
        EXPECT_EQ(HostErrors().find("-WARNING"), std::string::npos) << HostErrors();
    }
}

// Letters typed in quick succession are one prefix however late the program handles them: the pause that starts a
// new search lies between the keys' own times. The form's handler of the selection the first letter makes takes
// longer than the pause, as on a busy machine, and the second letter, typed 30 ms after the first, waits meanwhile.
TEST_F(WxBackendTest, LettersTypedInQuickSuccessionStayOnePrefixWhenTheProgramIsBusyBetweenThem)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    ClickOn(wxhost::IDC_CHOICE);
    ASSERT_EQ(Xdo({"key", "Escape"}), 0);
    ASSERT_EQ(Ask("settle", "settled"), "settled");
    ASSERT_EQ(Ask("slow " + std::to_string(wxhost::IDC_CHOICE) + " 1500", "slow "),
              "slow " + std::to_string(wxhost::IDC_CHOICE));
    ASSERT_EQ(Xdo({"type", "--delay", "30", "me"}), 0);
    std::vector<std::string> seen;
    m_host.WriteLine("settle");
    ASSERT_EQ(m_host.WaitFor("settled", std::chrono::seconds(20), &seen), "settled");
    EXPECT_EQ(TextOf(wxhost::IDC_CHOICE), "Mercoled\xC3\xAC") << Joined(seen);
}

TEST_F(WxBackendTest, LongWorkDrawsItsProgressWhileItRuns)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    Rect bar = RectOf(wxhost::IDC_PROGRESS);
    ASSERT_GT(bar.w, 0);
    m_host.WriteLine("work");
    ASSERT_EQ(m_host.WaitFor("work at 70"), "work at 70");
    // The host is inside its work and serves nothing: what the screen shows was drawn during the work.
    std::string output;
    ASSERT_EQ(m_display.Run({XTOOL, "fill", std::to_string(bar.x), std::to_string(bar.y), std::to_string(bar.w),
                             std::to_string(bar.h)},
                            &output),
              0);
    int filled = std::atoi(output.c_str());
    EXPECT_GE(filled, 60) << output;
    EXPECT_LE(filled, 80) << output;
    m_host.WriteLine("go on");
    EXPECT_EQ(m_host.WaitFor("work done"), "work done");
}

// The toolkit draws a thin bar; it stands in the middle of the bar's place, where the classic bar that fills the
// place has its middle, not at its bottom edge.
TEST_F(WxBackendTest, AProgressBarIsDrawnInTheMiddleOfItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    Ask("settle", "settled");
    const Rect bar = RectOf(wxhost::IDC_PROGRESS);
    ASSERT_GT(bar.h, 8);
    // The rows of the place where the filled part is drawn.
    int first = -1;
    int last = -1;
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(5));
    while (first < 0 && std::chrono::steady_clock::now() < deadline) {
        for (int row = 0; row < bar.h; ++row) {
            std::string out;
            ASSERT_EQ(m_display.Run({XTOOL, "fill", std::to_string(bar.x), std::to_string(bar.y + row),
                                     std::to_string(bar.w), "1"},
                                    &out),
                      0);
            if (std::atoi(out.c_str()) > 0) {
                first = first < 0 ? row : first;
                last = row;
            }
        }
    }
    ASSERT_GE(first, 0) << "no filled part drawn";
    EXPECT_LE(std::abs((first + last) - (bar.h - 1)), 2)
        << "filled rows " << first << ".." << last << " of a place " << bar.h << " high";
}

TEST_F(WxBackendTest, AFormShownLaterShowsWhatItWasGivenWhileHiddenAndTakesClicks)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    ASSERT_EQ(Ask("second", "second "), "second shown");
    // The second form's progress bar, moved by code while the form was hidden, is drawn where it stands now (the
    // first form's, at the same place, stands at 40), once the toolkit has drawn the switch.
    Rect bar = RectOf(wxhost::IDC_PROGRESS);
    ASSERT_GT(bar.w, 0);
    int filled = 0;
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(10));
    while ((filled < 60 || filled > 80) && std::chrono::steady_clock::now() < deadline) {
        std::string output;
        ASSERT_EQ(m_display.Run({XTOOL, "fill", std::to_string(bar.x), std::to_string(bar.y), std::to_string(bar.w),
                                 std::to_string(bar.h)},
                                &output),
                  0);
        filled = std::atoi(output.c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_GE(filled, 60);
    EXPECT_LE(filled, 80);
    // Its controls answer a person as the first form's did.
    ClickOn(wxhost::IDC_APPLY);
    std::vector<std::string> seen;
    EXPECT_EQ(WaitForLines("notify 1002" + kClicked, 1, seen), 1) << Joined(seen);
}

TEST_F(WxBackendTest, AFrameThePersonResizesTellsTheModelItsPlacement)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    ASSERT_EQ(Ask("place", "place "), "place 1 900 560");
    ASSERT_EQ(Xdo({"windowsize", FrameWindow(), "700", "450"}), 0);
    // The window manager's resize reaches the model as the person's; it is what WINDOW.ini keeps.
    std::string placement;
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
    while (placement != "place 1 700 450" && std::chrono::steady_clock::now() < deadline) {
        placement = Ask("place", "place ");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(placement, "place 1 700 450");
}

// The window manager carries out the program's sizing of its frame later than the program asks, and what the X server
// told the program before may reach it only after it asked (a busy machine, whose window manager framed the frame at
// the toolkit's least size before the program had sized it): a size the frame passes through on its way is no size
// the person gave, and the model keeps the one the program gave. A person's resize afterwards is the model's again.
TEST_F(WxBackendTest, ASizeTheFramePassesOnItsWayIsNotTakenForThePersons)
{
    if (std::system("command -v openbox > /dev/null && command -v xprop > /dev/null") != 0)
        GTEST_SKIP() << "openbox or xprop is not installed (scripts/install-deps.sh installs them)";
    ASSERT_TRUE(m_display.StartWindowManager()) << "openbox did not start";
    ASSERT_NO_FATAL_FAILURE(StartHost());
    const std::string frame = FrameWindow();
    // The frame's size with the edges the window manager draws around it, as the model keeps it ("W H").
    auto outerSize = [&] {
        const Rect window = GeometryOf(frame);
        std::string extents;
        m_display.Run({"xprop", "-id", frame, "_NET_FRAME_EXTENTS"}, &extents);
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
        const size_t equals = extents.find("= ");
        if (equals == std::string::npos ||
            std::sscanf(extents.c_str() + equals, "= %d, %d, %d, %d", &left, &right, &top, &bottom) != 4 || top <= 0)
            return std::string("unframed");
        return std::to_string(window.w + left + right) + " " + std::to_string(window.h + top + bottom);
    };
    // Until the frame stands as the model places it, once the burst of the toolkit's events is over.
    auto settledAt = [&](const std::string& size) {
        std::string seen;
        auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
        while (std::chrono::steady_clock::now() < deadline) {
            Ask("settle", "settled");
            seen = Ask("place", "place ") + " / " + outerSize();
            if (seen == "place 1 " + size + " / " + size)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return seen;
    };
    const std::string shown = Ask("place", "place ").substr(8);
    ASSERT_EQ(settledAt(shown), "place 1 " + shown + " / " + shown);

    m_host.WriteLine("resize 800 500");
    ASSERT_EQ(m_host.WaitFor("resize"), "resize waits");
    ASSERT_EQ(Xdo({"windowsize", "--sync", frame, "400", "300"}), 0);
    wxtest::WindowManagerHold hold(m_display);
    ASSERT_TRUE(hold.Held());
    ASSERT_EQ(Ask("go on", "resized"), "resized");
    Ask("settle", "settled");
    EXPECT_EQ(Ask("place", "place "), "place 1 800 500");
    ASSERT_TRUE(hold.Release());
    EXPECT_EQ(settledAt("800 500"), "place 1 800 500 / 800 500");

    ASSERT_EQ(Xdo({"windowsize", "--sync", frame, "700", "450"}), 0);
    const std::string resized = outerSize();
    EXPECT_NE(resized, "800 500");
    EXPECT_EQ(settledAt(resized), "place 1 " + resized + " / " + resized);

    // Given a size below its least size (a WINDOW.ini of another desktop), the frame stands at its least size and the
    // model keeps the size given; the person's next resize is the person's.
    m_host.WriteLine("resize 60 40");
    ASSERT_EQ(m_host.WaitFor("resize"), "resize waits");
    ASSERT_EQ(Ask("go on", "resized"), "resized");
    std::string least;
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
    while (std::chrono::steady_clock::now() < deadline && (least == "" || least == resized || least == "unframed")) {
        Ask("settle", "settled");
        least = outerSize();
    }
    Ask("settle", "settled");
    EXPECT_EQ(Ask("place", "place "), "place 1 60 40") << "the frame stands at " << least;
    ASSERT_EQ(Xdo({"windowsize", "--sync", frame, "650", "420"}), 0);
    const std::string again = outerSize();
    EXPECT_NE(again, least);
    EXPECT_EQ(settledAt(again), "place 1 " + again + " / " + again);
}

TEST_F(WxBackendTest, TheWindowManagersCloseBoxPostsWmClose)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    ASSERT_EQ(m_display.Run({XTOOL, "close", FrameWindow()}), 0);
    EXPECT_EQ(m_host.WaitFor("WM_CLOSE"), "WM_CLOSE");
    EXPECT_EQ(m_host.WaitFor("ended"), "ended");
    EXPECT_EQ(m_host.Wait(), 0);
}

// A frame that closes while the X server has yet to tell of its last move (a move the program made, or the window
// manager's late answer on a busy machine) ends the run cleanly: the news reaches a window that has already left the
// model, whose handlers must not run.
TEST_F(WxBackendTest, AFrameClosedBeforeTheNewsOfItsMoveEndsTheRunCleanly)
{
    if (std::system("command -v openbox > /dev/null") != 0)
        GTEST_SKIP() << "openbox is not installed (scripts/install-deps.sh installs it)";
    ASSERT_TRUE(m_display.StartWindowManager()) << "openbox did not start";
    ASSERT_NO_FATAL_FAILURE(StartHost());
    const std::string frame = FrameWindow();
    Ask("settle", "settled");
    const Rect before = GeometryOf(frame);
    ASSERT_EQ(Ask("heldquit", "quit waits"), "quit waits");
    // The window manager moves the frame and tells the host, which reads nothing meanwhile.
    ASSERT_EQ(m_display.Run({"xdotool", "windowmove", frame, std::to_string(before.x + 40),
                             std::to_string(before.y + 30)}),
              0);
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(10));
    while (GeometryOf(frame).x == before.x && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(GeometryOf(frame).x, before.x) << "the window manager did not move the frame";
    m_host.WriteLine("go on");
    EXPECT_EQ(m_host.WaitFor("WM_CLOSE"), "WM_CLOSE");
    EXPECT_EQ(m_host.WaitFor("ended"), "ended");
    EXPECT_EQ(m_host.Wait(), 0) << HostErrors();
    EXPECT_EQ(HostErrors().find("ERROR"), std::string::npos) << HostErrors();
}

TEST_F(WxBackendTest, AMessageBoxWaitsForItsAnswerFromOutside)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    m_host.WriteLine("box 0x24");
    // The box is a real window with its caption; the model's loop keeps serving the host's input meanwhile.
    ASSERT_EQ(Xdo({"search", "--sync", "--name", "Messaggio 1.010"}), 0);
    EXPECT_EQ(Ask("answer 2", "answered"), "answered 0");  // a yes/no box has no Cancel
    EXPECT_EQ(Ask("answer 7", "answered"), "answered 1");
    EXPECT_EQ(m_host.WaitFor("box "), "box 7");
}

// Escape, the window manager's close box and Alt+F4 answer a box as the original platform does: with its Cancel
// button, with OK on a box that has only OK; a box with neither (Yes/No, Abort/Retry/Ignore) stays up, waiting for
// one of its buttons, and is never hidden while its program waits.
TEST_F(WxBackendTest, EscapeTheCloseBoxAndAltF4AnswerEachKindOfBoxAsTheOriginalDoes)
{
    constexpr int kStays = 0;
    const struct {
        const char* kind;
        unsigned flags;
        int closeAnswer;  // kStays: the box stays up
        int button;       // a button that ends a box that stayed
    } kinds[] = {
        {"OK", MB_OK, IDOK, IDOK},
        {"OK/Cancel", MB_OKCANCEL, IDCANCEL, IDOK},
        {"Abort/Retry/Ignore", MB_ABORTRETRYIGNORE, kStays, IDIGNORE},
        {"Yes/No/Cancel", MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL, IDNO},
        {"Yes/No", MB_YESNO | MB_ICONQUESTION, kStays, IDNO},
        {"Retry/Cancel", MB_RETRYCANCEL, IDCANCEL, IDRETRY},
    };
    ASSERT_NO_FATAL_FAILURE(StartHost());
    for (const char* way : {"Escape", "close box", "Alt+F4"}) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(std::string(k.kind) + ", " + way);
            m_host.WriteLine("box " + std::to_string(k.flags));
            std::string window;
            ASSERT_EQ(
                m_display.Run({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Messaggio 1.010"}, &window),
                0);
            window = window.substr(0, window.find('\n'));
            // The box has the keyboard focus once it is mapped; the person acts after it came up.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            if (std::string(way) == "close box")
                ASSERT_EQ(m_display.Run({XTOOL, "close", window}), 0);
            else
                ASSERT_EQ(Xdo({"key", std::string(way) == "Escape" ? "Escape" : "alt+F4"}), 0);
            if (k.closeAnswer != kStays) {
                EXPECT_EQ(m_host.WaitFor("box "), "box " + std::to_string(k.closeAnswer));
                continue;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            EXPECT_EQ(m_display.Run({"xdotool", "search", "--onlyvisible", "--name", "Messaggio 1.010"}), 0)
                << "the box is no longer shown";
            std::vector<std::string> skipped;
            m_host.WriteLine("answer " + std::to_string(k.button));
            EXPECT_EQ(m_host.WaitFor("answered", std::chrono::seconds(20), &skipped), "answered 1");
            EXPECT_EQ(Joined(skipped), "") << "the box answered before its button was pressed";
            EXPECT_EQ(m_host.WaitFor("box "), "box " + std::to_string(k.button));
        }
    }
}

// While a box is up, its owner is drawn as it was (the toolkit would grey every control of an insensitive window and
// empty its progress bar) and takes none of the person's clicks and keys; once the box is answered, with Enter,
// Escape or the close box, the owner works again. So does a frame disabled by code with no box over it. A control
// disabled by code is still drawn greyed.
TEST_F(WxBackendTest, UnderABoxItsOwnerKeepsItsLookAndRefusesThePersonsInput)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    auto pixel = [&](int x, int y) {
        std::string out;
        EXPECT_EQ(m_display.Run({XTOOL, "pixel", std::to_string(x), std::to_string(y)}, &out), 0);
        return out.substr(0, out.find('\n'));
    };
    auto fill = [&](const Rect& r) {
        std::string out;
        EXPECT_EQ(m_display.Run({XTOOL, "fill", std::to_string(r.x), std::to_string(r.y), std::to_string(r.w),
                                 std::to_string(r.h)},
                                &out),
                  0);
        return std::atoi(out.c_str());
    };
    // The toolkit may draw a change a moment after the model made it: reads until the value is (or, with `differ`,
    // is no longer) `want`, for up to 5 s.
    auto settled = [&](const std::function<std::string()>& read, const std::string& want, bool differ = false) {
        auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(5));
        std::string got = read();
        while ((got == want) == differ && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            Ask("settle", "settled");
            got = read();
        }
        return got;
    };
    const std::string name = std::to_string(wxhost::IDC_NAME);
    Ask("settle", "settled");
    const Rect field = RectOf(wxhost::IDC_NAME);
    const Rect bar = RectOf(wxhost::IDC_PROGRESS);
    ASSERT_GT(field.w, 0);
    ASSERT_GT(bar.w, 0);
    auto inside = [&] { return pixel(field.x + field.w - 6, field.y + field.h / 2); };
    const std::string editable = inside();
    const int filled = fill(bar);
    ASSERT_GE(filled, 30) << "the bar stands at 40";

    // A control disabled by code is greyed, and white again once enabled.
    m_host.WriteLine("enable " + name + " 0");
    EXPECT_NE(settled(inside, editable, true), editable) << "a disabled field is drawn as an enabled one";
    m_host.WriteLine("enable " + name + " 1");
    EXPECT_EQ(settled(inside, editable), editable);

    // A click on the button or a change of the field's text that reached the model.
    auto took = [&](const std::vector<std::string>& lines) {
        std::string taken;
        for (const std::string& line : lines)
            if (line == "notify 1002" + kClicked || line == "notify " + name + kChanged)
                taken += line + "\n";
        return taken;
    };
    const struct {
        const char* way;
        int answer;  // 0: no box; the frame is disabled by code
    } ways[] = {{"Enter", IDOK}, {"Escape", IDCANCEL}, {"close box", IDCANCEL}, {"by code", 0}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        const std::string before = TextOf(wxhost::IDC_NAME);
        std::string box;
        if (w.answer) {
            m_host.WriteLine("box " + std::to_string(MB_OKCANCEL));
            ASSERT_EQ(
                m_display.Run({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Messaggio 1.010"}, &box), 0);
            box = box.substr(0, box.find('\n'));
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        } else {
            m_host.WriteLine("enable 0 0");
        }
        Ask("settle", "settled");
        EXPECT_EQ(settled(inside, editable), editable) << "the owner's field is drawn greyed under the box";
        EXPECT_EQ(fill(bar), filled) << "the owner's progress bar is drawn otherwise under the box";

        // Clicks on the owner's button and field, and typing after them, reach neither the model nor the widgets
        // (the field does not even take the toolkit's focus); nor do keys when the owner has the display's keyboard
        // focus, as a window manager gives it on a click.
        auto focus = [&] { return m_iso.Run({WNDDRIVE, "--window", "frame", "focus"}).out; };
        const std::string focusBefore = focus();
        ClickOn(wxhost::IDC_APPLY);
        EXPECT_EQ(focus(), focusBefore) << "after a click on the button";
        ClickOn(wxhost::IDC_NAME);
        ASSERT_EQ(Xdo({"windowfocus", "--sync", FrameWindow()}), 0);
        ASSERT_EQ(Xdo({"type", "--delay", "30", "zq"}), 0);
        ASSERT_EQ(Xdo({"key", "BackSpace", "Delete"}), 0);
        std::vector<std::string> seen;
        m_host.WriteLine("settle");
        EXPECT_EQ(m_host.WaitFor("settled", std::chrono::seconds(20), &seen), "settled");
        EXPECT_EQ(TextOf(wxhost::IDC_NAME), before);
        EXPECT_EQ(Ask("shown " + name, "shown "), "shown " + before);
        EXPECT_EQ(focus(), focusBefore);

        if (!w.answer) {
            m_host.WriteLine("enable 0 1");
            m_host.WriteLine("settle");
            EXPECT_EQ(m_host.WaitFor("settled", std::chrono::seconds(20), &seen), "settled");
        } else if (std::string(w.way) == "close box") {
            ASSERT_EQ(m_display.Run({XTOOL, "close", box}), 0);
        } else {
            ASSERT_EQ(Xdo({"key", std::string(w.way) == "Enter" ? "Return" : "Escape"}), 0);
        }
        if (w.answer) {
            EXPECT_EQ(m_host.WaitFor("box ", std::chrono::seconds(20), &seen), "box " + std::to_string(w.answer));
        }
        EXPECT_EQ(took(seen), "") << "the owner took this while the box was up";

        // The owner is the person's again.
        ClickOn(wxhost::IDC_APPLY);
        seen.clear();
        ASSERT_EQ(WaitForLines("notify 1002" + kClicked, 1, seen), 1) << Joined(seen);
        seen.pop_back();
        EXPECT_EQ(took(seen), "") << "the owner took this while the box was up";
        TypeInto(wxhost::IDC_NAME, "k");
        EXPECT_EQ(settled([&] { return TextOf(wxhost::IDC_NAME); }, before + "k"), before + "k");
    }
}

// A message box's buttons have the classic size (50 by 14 dialog units, wider only for a longer label) and stand
// centred in one row at the bottom of the box, the classic spacing apart; the person's click on one answers the box.
TEST_F(WxBackendTest, AMessageBoxsButtonsHaveTheirClassicSizeCentredInARowAtTheBottom)
{
    const struct {
        const char* kind;
        unsigned flags;
        int click;  // the button the person clicks
    } kinds[] = {
        {"OK", MB_OK | MB_ICONEXCLAMATION, IDOK},
        {"OK/Cancel", MB_OKCANCEL, IDCANCEL},
        {"Yes/No", MB_YESNO | MB_ICONQUESTION, IDNO},
        {"Yes/No/Cancel", MB_YESNOCANCEL | MB_ICONQUESTION, IDYES},
        {"Abort/Retry/Ignore", MB_ABORTRETRYIGNORE | MB_ICONSTOP, IDRETRY},
    };
    ASSERT_NO_FATAL_FAILURE(StartHost());
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        m_host.WriteLine("box " + std::to_string(k.flags));
        ASSERT_EQ(Xdo({"search", "--sync", "--onlyvisible", "--name", "Messaggio 1.010"}), 0);
        const testsupport::ToolResult read =
            m_iso.Run({WNDDRIVE, "--wait", testsupport::ScaledMs("5000"), "boxlayout"});
        ASSERT_EQ(read.exitCode, 0) << read.err;
        const std::string& report = read.out;
        const wxtest::LayoutReport layout = wxtest::ReadLayoutReport(report);
        const Rect& box = layout.top;
        const int unitX = layout.unitX;
        const int unitY = layout.unitY;
        // A button's id is the answer it gives.
        const std::vector<wxtest::ReportControl>& buttons = layout.controls;
        ASSERT_FALSE(box.Empty()) << report;
        ASSERT_FALSE(buttons.empty()) << report;
        const int classicW = 50 * unitX / 4;
        const int classicH = 14 * unitY / 8;
        const int gap = 4 * unitX / 4;
        // The classic width, or as wide as the longest label asks, and all of one width.
        int longest = 0;
        for (const wxtest::ReportControl& b : buttons)
            longest = std::max(longest, b.naturalW);
        std::string wrong;
        for (size_t i = 0; i < buttons.size(); ++i) {
            const wxtest::ReportControl& b = buttons[i];
            const std::string at = "\n  button " + std::to_string(b.id) + " at " + std::to_string(b.alloc.x) + "," +
                std::to_string(b.alloc.y) + " " + std::to_string(b.alloc.w) + "x" + std::to_string(b.alloc.h);
            const bool classic = longest <= classicW ? std::abs(b.alloc.w - classicW) <= 1 : b.alloc.w >= longest;
            if (!classic || b.alloc.w != buttons.front().alloc.w || std::abs(b.alloc.h - classicH) > 1)
                wrong += at + ": not " + std::to_string(classicW) + "x" + std::to_string(classicH) +
                    " (or as wide as the longest label, " + std::to_string(longest) + "), as wide as the first";
            if (b.alloc.y != buttons.front().alloc.y)
                wrong += at + ": not in the row of the first";
            if (i > 0 && std::abs(b.alloc.x - buttons[i - 1].alloc.Right() - gap) > 1)
                wrong += at + ": not " + std::to_string(gap) + " pixels after the one before";
        }
        const int left = buttons.front().alloc.x;
        const int right = box.w - buttons.back().alloc.Right();
        if (std::abs(left - right) > 2)
            wrong += "\n  the row stands " + std::to_string(left) + " pixels from the left and " +
                std::to_string(right) + " from the right";
        if (box.h - buttons.front().alloc.Bottom() > classicH)
            wrong += "\n  the row stands " + std::to_string(box.h - buttons.front().alloc.Bottom()) +
                " pixels above the bottom";
        EXPECT_TRUE(wrong.empty()) << "box " << box.w << "x" << box.h << ":" << wrong << "\n" << report;

        // A person's click in the middle of a button answers the box with it.
        auto clicked = std::find_if(buttons.begin(), buttons.end(),
                                    [&](const wxtest::ReportControl& b) { return static_cast<int>(b.id) == k.click; });
        ASSERT_NE(clicked, buttons.end()) << report;
        ASSERT_EQ(Xdo({"mousemove", "--sync", std::to_string(box.x + clicked->alloc.x + clicked->alloc.w / 2),
                       std::to_string(box.y + clicked->alloc.y + clicked->alloc.h / 2)}),
                  0);
        ASSERT_EQ(Xdo({"click", "1"}), 0);
        EXPECT_EQ(m_host.WaitFor("box "), "box " + std::to_string(k.click));
    }
}

// The toolkit's own words on a box's buttons follow the desktop's language, as the original platform's boxes follow
// the system's: on an Italian desktop a Yes/No box reads the toolkit's Italian words. The program's own texts (the
// caption) stay as they are.
TEST_F(WxBackendTest, ABoxsButtonsReadTheToolkitsWordsInTheDesktopsLanguage)
{
    // The Italian locale, made for the test where the system has not generated it.
    if (std::system("locale -a | grep -qix 'it_IT.utf8'") != 0) {
        const std::string locales = (m_iso.Home() / "locales").string();
        const std::string make = "mkdir -p '" + locales + "' && localedef -i it_IT -f UTF-8 '" + locales +
            "/it_IT.UTF-8' > /dev/null 2>&1; test -d '" + locales + "/it_IT.UTF-8/LC_MESSAGES'";
        ASSERT_EQ(std::system(make.c_str()), 0) << "no Italian locale (scripts/install-deps.sh installs locales)";
        setenv("LOCPATH", locales.c_str(), 1);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        unsetenv(name);
    setenv("LANG", "it_IT.UTF-8", 1);
    ASSERT_NO_FATAL_FAILURE(StartHost());
    unsetenv("LANG");
    unsetenv("LOCPATH");
    m_host.WriteLine("box " + std::to_string(MB_YESNO | MB_ICONQUESTION));
    ASSERT_EQ(Xdo({"search", "--sync", "--onlyvisible", "--name", "Messaggio 1.010"}), 0);
    const testsupport::ToolResult read = m_iso.Run({WNDDRIVE, "--wait", testsupport::ScaledMs("5000"), "boxlayout"});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    std::map<unsigned, std::string> words;
    for (const wxtest::ReportControl& button : wxtest::ReadLayoutReport(read.out).controls)
        words[button.id] = button.text;
    // GTK's Italian for "Yes" and "No" (the report is UTF-8).
    EXPECT_EQ(words, (std::map<unsigned, std::string>{{IDYES, "S\xc3\xac"}, {IDNO, "No"}})) << read.out;
    m_host.WriteLine("answer " + std::to_string(IDNO));
    EXPECT_EQ(m_host.WaitFor("box "), "box " + std::to_string(IDNO));
}

// The program may close a box's owner while the box waits (a WM_CLOSE another instance posts is served by the box's
// loop): the box ends with the program, and the closed owner is not brought to the front again (the toolkit would
// warn of a window that is gone).
TEST_F(WxBackendTest, ABoxWhoseOwnerClosesMeanwhileEndsWithoutAWarning)
{
    ASSERT_NO_FATAL_FAILURE(StartHost());
    m_host.WriteLine("box " + std::to_string(MB_YESNO | MB_ICONQUESTION));
    ASSERT_EQ(Xdo({"search", "--sync", "--onlyvisible", "--name", "Messaggio 1.010"}), 0);
    m_host.WriteLine("quit");
    EXPECT_EQ(m_host.WaitFor("WM_CLOSE"), "WM_CLOSE");
    EXPECT_EQ(m_host.WaitFor("box ").rfind("box ", 0), 0u);
    EXPECT_EQ(m_host.WaitFor("ended"), "ended");
    EXPECT_EQ(m_host.Wait(), 0);
}

TEST_F(WxBackendTest, AskedWithoutADisplayOrWhenItCannotBeOpenedTheModelStaysHeadless)
{
    const struct {
        const char* why;
        const char* headless;  // MORV9274_HEADLESS, null: unset
        const char* display;   // DISPLAY, null: unset (WAYLAND_DISPLAY is unset throughout)
        const char* errors;    // what the host writes to standard error
    } cases[] = {
        {"asked", "1", m_display.Name().c_str(), ""},
        {"no display", nullptr, nullptr, ""},
        {"display cannot be opened", nullptr, ":65000",
         "wxhost: the display :65000 cannot be opened; running without windows; let DISPLAY name a display this user "
         "may open, or set MORV9274_HEADLESS=1 to run without windows\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.headless ? setenv("MORV9274_HEADLESS", c.headless, 1) : unsetenv("MORV9274_HEADLESS");
        c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
        ChildProcess host;
        ASSERT_NO_FATAL_FAILURE(StartHostAs(host, "ready headless", m_display));
        host.WriteLine("quit");
        EXPECT_EQ(host.Wait(), 0);
        EXPECT_EQ(HostErrors(), c.errors);
    }
}

}  // namespace
