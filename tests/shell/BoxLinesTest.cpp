// Every box the start-up, the file commands, the evaluation and the transfer show has one line of the catalogue beside
// it on standard error, which names the cause and a step (for a question, what each answer does). Each case provokes
// its box as a person or the drawing tool would, finds the box with exactly one line beside it giving the step,
// follows the step, and gives the command again (or the command the step leads to): then the box and the line are
// gone.
#include "ProgramRun.h"
#include "StandinFixture.h"
#include "TwoComparisonsDrawing.h"

#include "platform/RemoteWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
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
    // Another run's hold on the working folder's lock, let go of by this thread.
    std::thread otherRun;

    ~Home()
    {
        if (otherRun.joinable())
            otherRun.join();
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
    void StartDrawingTool(const std::vector<std::string>& options = {})
    {
        if (standinRunning)
            testsupport::StopStandin(standin);
        testsupport::StartStandin(standin, home.Path("record.txt"), options);
        standinRunning = true;
    }
    // A set of the two comparisons' drawing, evaluated and saved beside it, with the drawing tool running.
    void SavedComparisonsSet()
    {
        ASSERT_NO_FATAL_FAILURE(SavedSet());
        home.WriteFile("VORNA.xml", testsupport::TwoComparisonsDrawing());
        ASSERT_NO_FATAL_FAILURE(StartDrawingTool());
        ASSERT_EQ(JoinLines(home.RunCommand(Command("open")).boxes), "");
        ASSERT_EQ(JoinLines(home.RunCommand(Command("save")).boxes), "");
    }
    // The set beside the drawing marked with another file format.
    void FormatOfSet(const std::string& format)
    {
        std::string bytes = home.ReadFile("plant.pvl");
        const size_t at = bytes.find("P1.00");
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, 5, "P" + format);
        home.WriteFile("plant.pvl", bytes);
    }
    // Another run that holds the working folder for a while, as a run that is still starting does.
    void OtherRunFor(std::chrono::milliseconds hold)
    {
        const int fd = open(home.Path("para/morv9274.lock").c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(flock(fd, LOCK_EX), 0);
        otherRun = std::thread([fd, hold] {
            std::this_thread::sleep_for(hold);
            close(fd);
        });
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
    // The command the step leads to, where it is not the one given again (keys of a command file).
    std::function<Keys(const Home&)> next = nullptr;
    // Whether the command, once it works, goes on to a dialog that is no failure (the online page's save dialog).
    bool dialogAfter = false;
};

std::string Caption(const char* number)
{
    return std::string("morv9274 - Message: ") + number;
}

std::vector<Case> Cases()
{
    const auto withCommandFile = [](Home& h) { h.keys = h.Command("new"); };
    const auto quoted = [](const std::string& path) { return "\"" + path + "\""; };
    // An open of the two comparisons' set marked with another file format; the step checks an object's form.
    const auto setOfFormat = [](const std::string& format) {
        return [format](Home& h) {
            ASSERT_NO_FATAL_FAILURE(h.SavedComparisonsSet());
            ASSERT_NO_FATAL_FAILURE(h.FormatOfSet(format));
            h.keys = h.Command("open");
        };
    };
    const std::string checkInForms = "check the parameters of the drawing's objects in their forms (param)";
    const auto paramOn = [](const std::string& name, const std::string& id) {
        return [name, id](const Home& h) {
            Keys keys = h.Command("param");
            keys.push_back({"-name", name});
            keys.push_back({"-id", id});
            return keys;
        };
    };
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
        {"an empty command file",
         [quoted](Home& h) {
             h.home.WriteFile("empty.txt", "");
             h.args = {"-cmdfile", quoted(h.home.Path("empty.txt"))};
         },
         Caption("1.003"),
         "gives no command (the line after -cmd is empty or missing); no command is served; give one "
         "of start,",
         [](Home& h) { h.home.WriteCommandFile(h.Command("new"), "empty.txt"); }},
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
        {"the first open of a new drawing",
         [](Home& h) {
             ASSERT_EQ(JoinLines(h.home.RunCommand(h.Command("new")).boxes), "");
             h.keys = h.Command("open");
         },
         Caption("1.043"), "set them in the forms, then save: the first save stores the new set as ",
         [](Home& h) { ASSERT_EQ(JoinLines(h.home.RunCommand(h.Command("save")).boxes), ""); }},
        {"a save after an open that could not load the set",
         [](Home& h) {
             h.SavedSet();
             ASSERT_EQ(chmod(h.home.Path("plant.pvl").c_str(), 0), 0);
             h.home.RunCommand(h.Command("open"));
             ASSERT_EQ(chmod(h.home.Path("plant.pvl").c_str(), 0600), 0);
             h.keys = h.Command("save");
         },
         Caption("1.054"), "open the drawing again once the cause its open named is mended",
         [](Home& h) { ASSERT_EQ(JoinLines(h.home.RunCommand(h.Command("open")).boxes), ""); }},
        {"an open of a set of an older format", setOfFormat("0.90"), Caption("1.005"), checkInForms, [](Home&) {},
         paramOn("Vergleich$0", "500")},
        {"an open of a set of a newer format", setOfFormat("1.10"), Caption("1.007"), checkInForms, [](Home&) {},
         paramOn("Vergleich$1", "520")},
        {"a transfer the drawing tool does not acknowledge",
         [](Home& h) {
             h.SavedSet();
             h.home.WriteFile("VORNA.xml", testsupport::TwoComparisonsDrawing());
             ASSERT_NO_FATAL_FAILURE(h.StartDrawingTool({"--no-ack"}));
             h.keys = h.Command("open");
         },
         Caption("1.019"), "give the command again once the drawing tool shows no dialog of its own",
         [](Home& h) { h.StartDrawingTool(); }},
        {"an online page of a drawing without its frame",
         [](Home& h) {
             h.SavedSet();
             h.keys = h.Command("onlineschema");
         },
         Caption("1.046"), "give the drawing exactly one frame of the online page in the drawing tool",
         [](Home& h) { h.home.WriteFile("VORNA.xml", testsupport::kOneFrameDrawing); }, nullptr, true},
        {"a run while another keeps the program folder",
         [](Home& h) {
             h.SavedSet();
             // Longer than the first wait, within the second.
             ASSERT_NO_FATAL_FAILURE(h.OtherRunFor(std::chrono::milliseconds(4000)));
             h.keys = h.Command("save");
         },
         Caption("1.000"), "give the drawing tool's commands one at a time, each once the run before it has ended",
         [](Home& h) { h.otherRun.join(); }},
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
    if (c.next)
        h.keys = c.next(h);
    const ProgramResult next = h.Run();
    EXPECT_EQ(next.exitCode, 0);
    const std::string after = h.home.ReadFile("stderr.txt");
    if (!c.dialogAfter) {
        EXPECT_EQ(after, "") << "the command works once the step is followed";
    } else {
        EXPECT_EQ(JoinLines(ProgramLines(after)), "") << "the command works once the step is followed";
        EXPECT_FALSE(ShowsBox(next, "morv9274 - Message")) << after;
        EXPECT_FALSE(next.boxes.empty()) << "the dialog the command goes on to";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBox, BoxLinesTest, ::testing::Range<size_t>(0, Cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return testsupport::CaseName(Cases()[info.param].name);
                         });

}  // namespace
