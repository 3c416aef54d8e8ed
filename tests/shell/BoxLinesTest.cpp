// Every failure box the start-up, the evaluation and the transfer show has one line of the catalogue beside it on
// standard error, which names the cause and a step. Each case provokes its box as a person or the drawing tool
// would, finds the box with exactly one line beside it giving the step, follows the step, and gives the command again:
// then the box and the line are gone.
#include "ProgramRun.h"
#include "StandinFixture.h"
#include "TwoComparisonsDrawing.h"

#include "platform/RemoteWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::kEmptyDrawing;
using testsupport::JoinLines;
using testsupport::ProgramHome;
using testsupport::ProgramResult;
using Keys = std::vector<std::pair<std::string, std::string>>;

namespace {


// One home a case works in, and how its command is given: by a command file with these keys, or (no keys) by these
// arguments as they stand.
struct Home {
    ProgramHome home;
    Keys keys;
    std::vector<std::string> args;
    testsupport::ChildProcess standin;
    bool standinRunning = false;

    ~Home()
    {
        if (standinRunning)
            testsupport::StopStandin(standin);
    }
    Keys Command(const std::string& command, const std::string& drawing = "plant.evl") const
    {
        return {{"-cmd", command}, {"-engpath", home.Path(drawing)}, {"-xmlpath", home.Path("VORNA.xml")}};
    }
    // The command as it stands; a command that goes on to the main frame has the frame closed from outside.
    ProgramResult Run()
    {
        if (keys.empty())
            return home.Run(args);
        const std::string& command = keys.front().second;
        if (command != "param" && command != "parser")
            return home.RunCommand(keys);
        return home.RunWindowCommand(
            keys, [] { EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0)); });
    }
    // The drawing tool, which takes the labels the evaluation sends.
    void StartDrawingTool()
    {
        testsupport::StartStandin(standin, home.Path("record.txt"));
        standinRunning = true;
    }
    // A new set, saved beside the drawing.
    void SavedSet()
    {
        ASSERT_EQ(JoinLines(home.RunCommand(Command("new")).boxes), "");
        ASSERT_EQ(JoinLines(home.RunCommand(Command("save")).boxes), "");
    }
};

struct Case {
    std::string name;
    // Brings the home into the state the box is about and sets the command.
    std::function<void(Home&)> provoke;
    // The caption of the box (up to its end).
    std::string caption;
    // A part of the step the line beside it gives.
    std::string step;
    // The step, done as a person does it.
    std::function<void(Home&)> follow;
};

std::string Caption(const char* number)
{
    return std::string("morv9274 - Message: ") + number;
}

std::vector<Case> Cases()
{
    const auto withCommandFile = [](Home& h) { h.keys = h.Command("new"); };
    const auto quoted = [](const std::string& path) { return "\"" + path + "\""; };
    return {
        {"the program started without arguments", [](Home& h) { h.args = {}; }, Caption("1.002"),
         "morv9274 --help\" for how to call it by hand", withCommandFile},
        {"a command file that is not there",
         [quoted](Home& h) {
             h.args = {"-cmdfile", quoted(h.home.Path("gone.txt"))};
         },
         Caption("1.002"), "give the path of a regular file that stands there",
         [](Home& h) { h.home.WriteCommandFile(h.Command("new"), "gone.txt"); }},
        {"a folder named as the command file",
         [quoted](Home& h) {
             fs::create_directories(h.home.Path("commands"));
             h.args = {"-cmdfile", quoted(h.home.Path("commands"))};
         },
         Caption("1.002"), "give the path of a regular file that stands there",
         [](Home& h) {
             fs::remove(h.home.Path("commands"));
             h.home.WriteCommandFile(h.Command("new"), "commands");
         }},
        {"a file with a line longer than any path as the command file",
         [quoted](Home& h) {
             h.home.WriteFile("long.txt", "-cmd\r\n" + std::string(8192, 'x') + "\r\n");
             h.args = {"-cmdfile", quoted(h.home.Path("long.txt"))};
         },
         Caption("1.002"), "give the path of the command file the drawing tool wrote",
         [](Home& h) { h.home.WriteCommandFile(h.Command("new"), "long.txt"); }},
        {"an option other than -cmdfile", [](Home& h) { h.args = {"-other"}; }, Caption("1.003"),
         "morv9274 --help\" for how to call it by hand", withCommandFile},
        {"a command the program does not know", [](Home& h) { h.keys = h.Command("Open"); }, Caption("1.003"),
         "give one of start, close, new, open,", withCommandFile},
        {"a command file without the drawing export",
         [](Home& h) {
             h.keys = {{"-cmd", "new"}};
         },
         Caption("1.003"), "on the line after -xmlpath", withCommandFile},
        {"a save without a drawing file",
         [](Home& h) {
             ASSERT_EQ(JoinLines(h.home.RunCommand(h.Command("new")).boxes), "");
             h.keys = h.Command("save", "drawings/");
         },
         Caption("1.003"), "on the line after -engpath",
         [](Home& h) {
             fs::create_directories(h.home.Path("drawings"));
             h.keys = h.Command("save", "drawings/plant.evl");
         }},
        {"a param for a kind without parameters",
         [](Home& h) {
             h.SavedSet();
             h.home.WriteFile("VORNA.xml", testsupport::TwoComparisonsDrawing());
             ASSERT_NO_FATAL_FAILURE(h.StartDrawingTool());
             h.keys = h.Command("param");
             h.keys.push_back({"-name", "zähler$1"});
         },
         Caption("1.008"), "give param only for an object with forms of its own",
         [](Home& h) {
             h.keys = h.Command("param");
             h.keys.push_back({"-name", "Vergleich$0"});
             h.keys.push_back({"-id", "500"});
         }},
        {"a param whose object the drawing gives another kind",
         [](Home& h) {
             h.SavedSet();
             h.home.WriteFile("VORNA.xml", testsupport::TwoComparisonsDrawing());
             ASSERT_NO_FATAL_FAILURE(h.StartDrawingTool());
             h.keys = h.Command("param");
             h.keys.push_back({"-name", "Zähler$1"});
             h.keys.push_back({"-id", "500"});
         },
         Caption("1.008"), "export the drawing again from the drawing tool and give the command again from the object",
         [](Home& h) {
             h.keys = h.Command("param");
             h.keys.push_back({"-name", "Vergleich$0"});
             h.keys.push_back({"-id", "500"});
         }},
        {"no drawing export in the program folder",
         [](Home& h) {
             h.SavedSet();
             fs::remove(h.home.Path("VORNA.xml"));
             h.keys = h.Command("parser");
         },
         Caption("1.009"), "let the drawing tool export the drawing into the program folder",
         [](Home& h) { h.home.WriteFile("VORNA.xml", kEmptyDrawing); }},
        {"a drawing export the disc fails to read",
         [](Home& h) {
             h.SavedSet();
             h.home.Preload(EIO_AT_READ_LIBRARY, {{"EIO_READ_OF", "VORNA.xml"}, {"EIO_AT_READ", "1"}});
             h.keys = h.Command("open");
         },
         "XML-Parsing", "let the disc's fault be mended", [](Home& h) { h.home.NoPreload(); }},
        {"an exchange file of the parse without room on the disc",
         [](Home& h) {
             h.SavedSet();
             h.home.Preload(NO_ROOM_FOR_LIBRARY, {{"NO_ROOM_AT", "para/KS_Objects.tmp"}});
             h.keys = h.Command("open");
         },
         "XML-Parsing Error", "free space on the disc that holds it", [](Home& h) { h.home.NoPreload(); }},
        {"a transfer without the drawing tool",
         [](Home& h) {
             h.SavedSet();
             // The drawing's comparisons are new to the set: the open renames them through the drawing tool.
             h.home.WriteFile("VORNA.xml", testsupport::TwoComparisonsDrawing());
             h.keys = h.Command("open");
         },
         Caption("1.015"), "start the drawing tool", [](Home& h) { h.StartDrawingTool(); }},
    };
}

// The lines of standard error that the program printed itself (not the echo of its boxes).
std::vector<std::string> ProgramLines(const std::string& err)
{
    std::vector<std::string> lines;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("morv9274: ", 0) == 0)
            lines.push_back(line);
    return lines;
}

bool ShowsBox(const ProgramResult& result, const std::string& caption)
{
    return std::any_of(result.boxes.begin(), result.boxes.end(),
                       [&](const std::string& box) { return box.rfind(caption, 0) == 0; });
}

class BoxLinesTest : public ::testing::TestWithParam<size_t> {};

TEST_P(BoxLinesTest, EachBoxHasOneLineBesideItWhoseStepMakesTheCommandWork)
{
    const Case c = Cases()[GetParam()];
    SCOPED_TRACE(c.name);
    Home h;
    h.home.WriteFile("VORNA.xml", kEmptyDrawing);
    h.home.SetEnvironment("MORV9274_HEADLESS", "1");
    ASSERT_NO_FATAL_FAILURE(c.provoke(h));
    const ProgramResult first = h.Run();
    EXPECT_EQ(first.exitCode, 0);
    const std::string err = h.home.ReadFile("stderr.txt");
    EXPECT_TRUE(ShowsBox(first, c.caption)) << c.caption << "\n" << err;
    const std::vector<std::string> lines = ProgramLines(err);
    ASSERT_EQ(lines.size(), 1u) << "one line beside the box\n" << err;
    EXPECT_NE(lines[0].find(c.step), std::string::npos) << "the step \"" << c.step << "\" is given\n" << err;

    ASSERT_NO_FATAL_FAILURE(c.follow(h));
    const ProgramResult next = h.Run();
    EXPECT_EQ(next.exitCode, 0);
    EXPECT_EQ(h.home.ReadFile("stderr.txt"), "") << "the command works once the step is followed";
}

INSTANTIATE_TEST_SUITE_P(EveryBox, BoxLinesTest, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return testsupport::CaseName(Cases()[info.param].name);
                         });

}  // namespace
