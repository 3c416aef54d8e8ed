// The real program started as the drawing tool starts it: the single instance, the command file, the file commands
// and "open" up to the loading and testing of the parameter file. Every run must end with exit code 0.
#include "Accounts.h"
#include "OtherUsersLocks.h"
#include "ProgramRun.h"
#include "TimeScale.h"

#include "platform/Cp1252.h"
#include "platform/EventLoop.h"
#include "platform/FolderLock.h"
#include "platform/HeadlessPrompts.h"
#include "platform/RemoteWindow.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"
#include "platform/Win32Mutex.h"
#include "resources/ResourceIds.h"
#include "store/CParaDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iterator>
#include <grp.h>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

using testsupport::ProgramHome;
using testsupport::ProgramResult;
using testsupport::BoxLine;
using testsupport::JoinLines;
using Keys = std::vector<std::pair<std::string, std::string>>;

namespace {

// The language code of a parameter file of the home.
int LanguageOf(const ProgramHome& home, const std::string& relative)
{
    int code = -2;
    EXPECT_TRUE(testsupport::WithParameterFile(home, relative, false,
                                               [&](CParaDaten& store) { code = store.GetSprache(CParaDaten::kWorkFile); }));
    return code;
}

// Makes the runs of a home work on another home's program folder from a runtime folder of their own, as the runs of
// another login do: they never meet the single instance of that home's runs.
void WorkOnProgramFolderOf(ProgramHome& other, const ProgramHome& home)
{
    const std::filesystem::path runtime = other.Dir() / "runtime";
    std::filesystem::create_directories(runtime);
    ASSERT_EQ(chmod(runtime.c_str(), 0700), 0);
    other.SetEnvironment("MORV9274_HOME", home.Dir().string());
    other.SetEnvironment("XDG_RUNTIME_DIR", runtime.string());
}

// Waits until a started run has shown a message box or ended.
void AwaitFirstBox(const ProgramHome& home, pid_t pid)
{
    const auto ended = [pid] {
        siginfo_t info {};
        return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
    };
    const auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(60));
    while (home.BoxesSoFar().empty() && !ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Where the line of a run that gave up waiting for the program folder stands in its standard error (npos: nowhere): it
// names the process that holds the lock (any number when pid is 0) and its user, the program folder and that it gave
// up.
size_t GaveUpLine(const std::string& err, const std::string& folder, pid_t pid = 0)
{
    const std::string head = "morv9274: another run (process ";
    const std::string tail = " of user " + testsupport::UserText(geteuid()) + ") still works in the program folder " +
        folder +
        "; this run gave up waiting for it; close that run's dialogs and main window, then give this command again\n";
    for (size_t at = err.find(head); at != std::string::npos; at = err.find(head, at + 1)) {
        size_t digits = at + head.size();
        const size_t first = digits;
        while (digits < err.size() && std::isdigit(static_cast<unsigned char>(err[digits])))
            ++digits;
        if (digits > first && err.compare(digits, tail.size(), tail) == 0 &&
            (pid == 0 || err.substr(first, digits - first) == std::to_string(pid)))
            return at;
    }
    return std::string::npos;
}

// The lines of a standard error that are no message box, each with its line end.
std::string PlainLines(const std::string& err)
{
    std::string plain;
    size_t start = 0;
    for (size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = err.substr(start, end - start + 1);
        if (std::count(line.begin(), line.end(), '\t') < 2)
            plain += line;
    }
    return plain;
}

class StartupTest : public ::testing::Test {
protected:
    ProgramResult Run(const Keys& keys) { return m_home.RunCommand(keys); }
    Keys WithXml(Keys keys) const
    {
        keys.push_back({"-xmlpath", m_home.Path("VORNA.xml")});
        return keys;
    }
    // Every run of the owner goes on ("new", "save", "close"), without waiting: a run that waited would say so with
    // message 1.000.
    void ExpectEveryRunGoesOn(const std::string& trace = "")
    {
        for (const char* command : {"new", "save", "close"}) {
            SCOPED_TRACE(trace + command);
            ProgramResult result = Run(WithXml({{"-cmd", command}, {"-engpath", m_home.Path("plant.evl")}}));
            EXPECT_EQ(result.exitCode, 0);
            EXPECT_EQ(JoinLines(result.boxes), "");
            EXPECT_EQ(m_home.ReadFile("stderr.txt"), "");
        }
    }
    // A committed, saved parameter set beside the drawing "plant.evl".
    void SaveNewSet()
    {
        ASSERT_EQ(Run(WithXml({{"-cmd", "new"}})).boxes.size(), 0u);
        ASSERT_EQ(Run(WithXml({{"-cmd", "save"}, {"-engpath", m_home.Path("plant.evl")}})).boxes.size(), 0u);
        ASSERT_TRUE(m_home.Exists("plant.pvl"));
    }
    // The working folder and its lock file open to all, as a folder made by hand with umask 022 and an earlier
    // version's lock file were: the program folder, the working folder and the lock file, which another user can then
    // open and lock.
    std::vector<std::string> OpenTheLockToOthers()
    {
        const std::string folder = m_home.Path("para");
        const std::string lock = m_home.Path("para/morv9274.lock");
        EXPECT_EQ(chmod(folder.c_str(), 0755), 0);
        EXPECT_EQ(chmod(lock.c_str(), 0644), 0);
        return {m_home.Dir().string(), folder, lock};
    }
    // A committed set unlike every new one (language 1), so that a run that made a new set shows; its bytes.
    void CommitSetUnlikeANewOne(std::string& bytes)
    {
        ASSERT_EQ(Run(WithXml({{"-cmd", "new"}})).boxes.size(), 0u);
        ASSERT_TRUE(testsupport::WithParameterFile(m_home, "para/para.par", true, [](CParaDaten& store) {
            EXPECT_TRUE(store.SetSprache(CParaDaten::kWorkFile, 1));
        }));
        bytes = m_home.ReadFile("para/para.par");
    }
    void ReplaceInFile(const std::string& relative, const std::string& from, const std::string& to)
    {
        std::string bytes = m_home.ReadFile(relative);
        size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
        m_home.WriteFile(relative, bytes);
    }
    ProgramHome m_home;
};

}  // namespace

TEST_F(StartupTest, InvalidCallsEndWithTheirMessageAndExitCodeZero)
{
    ProgramResult noArguments = m_home.Run({});
    EXPECT_EQ(noArguments.exitCode, 0);
    EXPECT_EQ(JoinLines(noArguments.boxes), BoxLine(messages::kCommandFileUnreadable) + "\n");

    ProgramResult unreadable = m_home.Run({"-cmdfile", "\"" + m_home.Path("missing.txt") + "\""});
    EXPECT_EQ(JoinLines(unreadable.boxes), BoxLine(messages::kCommandFileUnreadable) + "\n");

    ProgramResult noCmdFile = m_home.Run({"-other"});
    EXPECT_EQ(JoinLines(noCmdFile.boxes), BoxLine(messages::kInvalidCommand) + "\n");

    const Keys calls[] = {
        {{"-cmd", "new"}},                                              // no drawing export
        WithXml({{"-cmd", "Open"}}),                                    // commands are case-sensitive
        WithXml({{"-cmd", "param "}}),                                  // a trailing blank is no command
        WithXml({{"-cmd", "open"}, {"-engpath", m_home.Path("dir/")}}),  // no file name to open
        WithXml({{"-cmd", "save"}}),                                    // no drawing at all
    };
    for (const Keys& keys : calls) {
        ProgramResult result = Run(keys);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kInvalidCommand) + "\n") << keys.front().second;
    }
    EXPECT_FALSE(m_home.Exists("para/para.par")) << "an invalid call touches no working file";
}

// Asked for help at a terminal, the program prints how it is called and where to read more on standard output and
// ends with 0: no box, no line on standard error, nothing made in its program folder. An argument after "-cmdfile" is
// the command file's path, whatever it reads.
TEST_F(StartupTest, HelpPrintsTheUsageOnStandardOutputAndTouchesNothing)
{
    struct HelpCase {
        std::vector<std::string> args;
        bool help;
    };
    const HelpCase cases[] = {
        {{"--help"}, true},
        {{"-h"}, true},
        {{"-?"}, true},
        {{"-cmdfile", "\"command.txt\"", "--help"}, true},
        {{"-cmdfile", "--help"}, false},
    };
    const auto quoted = [](const std::string& text) {
        std::string out = "'";
        for (char c : text)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    ProgramHome scratch;
    for (const HelpCase& c : cases) {
        ProgramHome home;
        const std::string err = scratch.Path("stderr.txt");
        std::string line = "MORV9274_HOME=" + quoted(home.Dir().string()) + " MORV9274_HEADLESS=1 " +
                           quoted(MORV9274_BINARY);
        for (const std::string& arg : c.args)
            line += " " + quoted(arg);
        const testsupport::ShellRun run = testsupport::RunShellLine(line + " 2>" + quoted(err) + " </dev/null");
        const std::string said = c.args.back() + ": stdout:\n" + run.out;
        EXPECT_EQ(run.exitCode, 0) << said;
        if (!c.help) {
            EXPECT_EQ(run.out, "") << said;
            // The command file "--help" is not there: its line, then the box.
            EXPECT_EQ(scratch.ReadFile("stderr.txt"),
                      "morv9274: --help could not be read (No such file or directory): the program has no command to "
                      "serve; give the path of a regular file that stands there, then give the command again\n" +
                          platform::Cp1252ToUtf8(BoxLine(messages::kCommandFileUnreadable)) + "\n")
                << said;
            continue;
        }
        EXPECT_EQ(run.out.rfind("usage: morv9274 -cmdfile \"<path>\"\n", 0), 0u) << said;
        EXPECT_NE(run.out.find("README.md"), std::string::npos) << said;
        // Read whole on a terminal of 80 columns.
        std::istringstream lines(run.out);
        for (std::string text; std::getline(lines, text);)
            EXPECT_LT(text.size(), 80u) << "\"" << text << "\"";
        EXPECT_EQ(scratch.ReadFile("stderr.txt"), "") << said;
        EXPECT_TRUE(std::filesystem::is_empty(home.Dir())) << said;
    }
}

// A call that names no command file (no argument, or only words such as a misspelt help option) shows its box, and
// beside it a line that points to --help; it makes nothing: no para folder in the program folder, no lock in the
// runtime folder.
TEST_F(StartupTest, ACallWithoutACommandFilePointsToTheHelpAndMakesNothing)
{
    struct CallCase {
        std::vector<std::string> args;
        const messages::Message& box;
    };
    const CallCase cases[] = {
        {{}, messages::kCommandFileUnreadable},
        {{"-help"}, messages::kInvalidCommand},
        {{"help"}, messages::kInvalidCommand},
        {{"-cmdfile"}, messages::kInvalidCommand},
    };
    const auto quoted = [](const std::string& text) {
        std::string out = "'";
        for (char c : text)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    ProgramHome scratch;
    for (const CallCase& c : cases) {
        ProgramHome home;
        const std::filesystem::path runtime = scratch.Dir() / "runtime";
        std::filesystem::remove_all(runtime);
        std::filesystem::create_directory(runtime);
        ASSERT_EQ(chmod(runtime.c_str(), 0700), 0);
        const std::string err = scratch.Path("stderr.txt");
        std::string line = "MORV9274_HOME=" + quoted(home.Dir().string()) +
            " XDG_RUNTIME_DIR=" + quoted(runtime.string()) + " MORV9274_HEADLESS=1 " + quoted(MORV9274_BINARY);
        for (const std::string& arg : c.args)
            line += " " + quoted(arg);
        const testsupport::ShellRun run = testsupport::RunShellLine(line + " 2>" + quoted(err) + " </dev/null");
        const std::string said = line + "\nstderr:\n" + scratch.ReadFile("stderr.txt");
        EXPECT_EQ(run.exitCode, 0) << said;
        const std::string stderrText = scratch.ReadFile("stderr.txt");
        EXPECT_NE(stderrText.find(platform::Cp1252ToUtf8(BoxLine(c.box)) + "\n"), std::string::npos) << said;
        EXPECT_NE(stderrText.find("morv9274: the call names no command file"), std::string::npos) << said;
        EXPECT_NE(stderrText.find(std::string(MORV9274_BINARY) + " --help"), std::string::npos) << said;
        EXPECT_TRUE(std::filesystem::is_empty(home.Dir())) << said;
        EXPECT_TRUE(std::filesystem::is_empty(runtime)) << said;
    }
}

TEST_F(StartupTest, NewCreatesAnEmptyItalianSetAndSaveStoresItBesideTheDrawing)
{
    for (const char* command : {"new", "start"}) {
        ProgramResult result = Run(WithXml({{"-cmd", command}}));
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(JoinLines(result.boxes), "") << command;
        EXPECT_EQ(m_home.ReadFile("para/para.par").size(), 152150u) << command;
        EXPECT_EQ(LanguageOf(m_home, "para/para.par"), 3) << "ITA";
        EXPECT_FALSE(m_home.Exists("para/morv9274.par")) << "file commands touch working file 1 only";
    }
    struct {
        const char* drawing;
        const char* parameterFile;
    } saves[] = {{"plant.evl", "plant.pvl"}, {"plant.EVL", "plant.pvl"}, {"other.vsd", "other.par"},
                 {"noext", "noext.par"}};
    for (const auto& save : saves) {
        for (const char* command : {"save", "saveas"}) {
            std::filesystem::remove(m_home.Path(save.parameterFile));
            ProgramResult result = Run(WithXml({{"-cmd", command}, {"-engpath", m_home.Path(save.drawing)}}));
            EXPECT_EQ(JoinLines(result.boxes), "");
            EXPECT_EQ(m_home.ReadFile(save.parameterFile), m_home.ReadFile("para/para.par")) << save.drawing;
        }
    }
}

TEST_F(StartupTest, SaveOverAReadOnlyFileWarnsAndKeepsIt)
{
    SaveNewSet();
    m_home.WriteFile("plant.pvl", "kept");
    ASSERT_TRUE(SetFileAttributesA(m_home.Path("plant.pvl").c_str(), FILE_ATTRIBUTE_READONLY));
    ProgramResult result = Run(WithXml({{"-cmd", "save"}, {"-engpath", m_home.Path("plant.evl")}}));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    EXPECT_EQ(m_home.ReadFile("plant.pvl"), "kept");
}

TEST_F(StartupTest, CloseEndsWithoutTouchingTheProgramFolder)
{
    ProgramResult result = Run(WithXml({{"-cmd", "close"}}));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.boxes.empty());
    EXPECT_EQ(m_home.ReadFile("stderr.txt"), "");
    // No working folder and no lock file: a close takes no turn at the program folder.
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(m_home.Dir()))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"command.txt", "stderr.txt"}));
}

namespace {

// Whether a run holds its turn at the program folder of the home: the lock file in its working folder is taken.
bool TurnIsTaken(const ProgramHome& home)
{
    const int fd = open(home.Path("para/morv9274.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool taken = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd);
    return taken;
}

}  // namespace

TEST_F(StartupTest, CloseEndsWithoutWaitingWhileAnotherRunShowsADialogAndItsFrameThenCloses)
{
    std::string working;
    ASSERT_NO_FATAL_FAILURE(CommitSetUnlikeANewOne(working));
    m_home.WriteFile("VORNA.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n</output>\n");
    // Runs of the same login on the same program folder: they meet the first run at the single instance too. Each
    // keeps its standard error in a folder of its own.
    ProgramHome closing;
    ProgramHome waiting;
    for (ProgramHome* home : {&closing, &waiting})
        home->SetEnvironment("MORV9274_HOME", m_home.Dir().string());
    const auto firstLine = [](const std::string& text) { return text.substr(0, text.find('\n')); };
    const std::string about = "#32770 0 \"Informazione su morv9274\"";
    // The first run shows a modal dialog, the about box, and holds its turn at the program folder.
    const auto showDialog = [&] {
        testsupport::ExpectWndDrive(WNDDRIVE, {"--window", "frame", "command", std::to_string(ID_APP_ABOUT)});
        EXPECT_EQ(firstLine(testsupport::RunWndDrive(WNDDRIVE, {"tree"}).out), about);
        EXPECT_TRUE(TurnIsTaken(m_home));
    };

    ProgramResult closed;
    bool shown = false;
    const ProgramResult first = m_home.RunWindowCommand(WithXml({{"-cmd", "parser"}}), [&] {
        shown = true;
        showDialog();
        // "close" ends while the first run still holds its turn and still shows the dialog: it waited for nothing,
        // and says nothing.
        closed = closing.RunCommand(WithXml({{"-cmd", "close"}}));
        EXPECT_EQ(closed.exitCode, 0);
        EXPECT_EQ(JoinLines(closed.boxes), "");
        EXPECT_EQ(closing.ReadFile("stderr.txt"), "");
        EXPECT_TRUE(TurnIsTaken(m_home)) << "the first run still holds its turn";
        EXPECT_EQ(firstLine(testsupport::RunWndDrive(WNDDRIVE, {"tree"}).out), about) << "the dialog still shows";
        // Once the person ends the dialog, the frame carries out the close it was sent: the first run ends, with no
        // other close (a run that does not end is killed after a minute, exit code -1).
        testsupport::ExpectWndDrive(WNDDRIVE, {"key", "-", "ESC"});
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(first.exitCode, 0) << "the first run ended on the close";
    EXPECT_EQ(JoinLines(first.boxes), "");
    EXPECT_TRUE(m_home.ReadFile("para/para.par") == working);

    // A run of another command still waits for such a run, and says so with message 1.000; it does its work once
    // the dialog is ended and its own close has ended that run.
    ProgramResult second;
    shown = false;
    const ProgramResult again = m_home.RunWindowCommand(WithXml({{"-cmd", "parser"}}), [&] {
        shown = true;
        showDialog();
        const pid_t pid =
            waiting.Start({"-cmdfile", "\"" + waiting.WriteCommandFile(WithXml({{"-cmd", "new"}})) + "\""});
        ASSERT_GT(pid, 0);
        EXPECT_EQ(JoinLines(waiting.WaitForBoxes(1, std::chrono::seconds(30))),
                  BoxLine(messages::kAlreadyRunning) + "\n");
        siginfo_t info {};
        EXPECT_EQ(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT), 0);
        EXPECT_EQ(info.si_pid, 0) << "the second run still waits";
        EXPECT_TRUE(m_home.ReadFile("para/para.par") == working);
        testsupport::ExpectWndDrive(WNDDRIVE, {"key", "-", "ESC"});
        second = waiting.Finish(pid);
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(JoinLines(second.boxes), BoxLine(messages::kAlreadyRunning) + "\n");
    EXPECT_EQ(LanguageOf(m_home, "para/para.par"), 3) << "the waiting run's new set";
}

TEST_F(StartupTest, OpenLoadsAndTestsTheParameterFile)
{
    const std::string noXml = BoxLine(messages::kCannotEvaluate);
    SaveNewSet();
    const Keys open = WithXml({{"-cmd", "open"}, {"-engpath", m_home.Path("plant.evl")}});

    // A current, Italian set: nothing to say but that the drawing export is missing.
    EXPECT_EQ(JoinLines(Run(open).boxes), noXml + "\n");
    EXPECT_EQ(m_home.ReadFile("para/morv9274.par"), m_home.ReadFile("para/para.par")) << "working copy prepared";
    m_home.WriteFile("VORNA.xml", "<output/>");
    ProgramResult quiet = Run(open);
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(JoinLines(quiet.boxes), "");

    ReplaceInFile("plant.pvl", "P1.00", "P0.90");
    EXPECT_EQ(JoinLines(Run(open).boxes), BoxLine(messages::kOpenOlderFormat) + "\n");
    ReplaceInFile("plant.pvl", "P0.90", "P1.10");
    EXPECT_EQ(JoinLines(Run(open).boxes), BoxLine(messages::kOpenNewerFormat) + "\n");

    // A file there that is no set, or none: the set the program last stored there is kept and opened; without any
    // copy of it left, an empty set takes its place.
    ReplaceInFile("plant.pvl", "KAVELMOR_STEUERKONTORE_PARA_FILE", "KAVELMOR_STEUERKONTORE_DATA_FILE");
    EXPECT_EQ(JoinLines(Run(open).boxes), BoxLine(messages::kOpenWrongFileKept) + "\n");
    EXPECT_EQ(m_home.ReadFile("para/para.par").size(), 152150u) << "the set kept";
    for (const char* copy : {"para/para.par", "para/morv9274.par", "para/stored.par"})
        std::filesystem::remove(m_home.Path(copy));
    EXPECT_EQ(JoinLines(Run(open).boxes), BoxLine(messages::kOpenWrongFile) + "\n");
    EXPECT_EQ(m_home.ReadFile("para/para.par").size(), 152150u) << "replaced by an empty set";

    SaveNewSet();
    std::filesystem::remove(m_home.Path("plant.pvl"));
    EXPECT_EQ(JoinLines(Run(open).boxes), BoxLine(messages::kOpenNotLoadedKept) + "\n");
    for (const char* copy : {"para/para.par", "para/morv9274.par", "para/stored.par"})
        std::filesystem::remove(m_home.Path(copy));
    EXPECT_EQ(JoinLines(Run(open).boxes), BoxLine(messages::kOpenNotLoaded) + "\n");
}

// The program loads no library of its own under another library's name: the parser library loads the curl library
// it names from the system, so that every library loaded later that needs curl finds the whole of it. Nothing but
// the program's modules is loaded from the program's own folder.
TEST_F(StartupTest, OpenLoadsTheParserWithTheSystemsOwnLibraries)
{
    SaveNewSet();
    m_home.WriteFile("VORNA.xml", "<output/>");
    m_home.SetEnvironment("LD_DEBUG", "files");
    m_home.SetEnvironment("LD_DEBUG_OUTPUT", m_home.Path("loader"));
    const ProgramResult run = Run(WithXml({{"-cmd", "open"}, {"-engpath", m_home.Path("plant.evl")}}));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(JoinLines(run.boxes), "");

    std::string loaded = "\n";  // one file a line
    for (const auto& entry : std::filesystem::directory_iterator(m_home.Dir())) {
        if (entry.path().filename().string().rfind("loader.", 0) != 0)
            continue;
        const std::string lines = m_home.ReadFile(entry.path().filename().string());
        for (size_t at = lines.find("file="); at != std::string::npos; at = lines.find("file=", at + 1)) {
            const size_t end = lines.find('\n', at);
            const std::string line = lines.substr(at, end - at);
            if (line.find("generating link map") != std::string::npos)
                loaded += line.substr(5, line.find(' ') - 5) + "\n";
        }
    }
    EXPECT_NE(loaded.find("libxerces-c"), std::string::npos) << loaded;
    EXPECT_NE(loaded.find("\nlibcurl"), std::string::npos) << "the curl library the parser names\n" << loaded;
    const std::string programFolder = std::filesystem::path(MORV9274_BINARY).parent_path().string() + "/";
    for (size_t at = loaded.find("\n" + programFolder); at != std::string::npos;
         at = loaded.find("\n" + programFolder, at + 1)) {
        const std::string name =
            loaded.substr(at + 1 + programFolder.size(), loaded.find('\n', at + 1) - at - 1 - programFolder.size());
        EXPECT_TRUE(name == "morv9274-xml.so" || name == "morv9274-wx.so")
            << "loaded from the program's folder: " << name;
    }
}

TEST_F(StartupTest, ParamAcceptsOnlyTheKnownObjectKinds)
{
    const Keys lower = WithXml({{"-cmd", "param"}, {"-name", "zähler$1"}});
    EXPECT_EQ(JoinLines(Run(lower).boxes), BoxLine(messages::kCannotParameterise) + "\n");
    // A known kind goes on to the drawing evaluation, which needs the drawing export.
    ASSERT_EQ(Run(WithXml({{"-cmd", "new"}})).boxes.size(), 0u);
    for (const char* kind : {"Zähler$1", "Wärmemengenzähler$2", "Signal_Übergabe", "Netzwerkausgang"}) {
        ProgramResult result = Run(WithXml({{"-cmd", "param"}, {"-name", kind}}));
        ASSERT_EQ(result.boxes.size(), 1u) << kind;
        EXPECT_EQ(result.boxes[0], BoxLine(messages::kCannotEvaluate)) << kind;
    }
}

TEST_F(StartupTest, EvaluatedCommandsNeedACommittedSet)
{
    ProgramResult result = Run(WithXml({{"-cmd", "funcview"}}));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kWorkCopyNotPrepared) + "\n");
}

TEST_F(StartupTest, EvaluatedCommandsEmptyTheDrawingToolsCommandFile)
{
    ASSERT_EQ(Run(WithXml({{"-cmd", "new"}})).boxes.size(), 0u);
    m_home.WriteFile("drawing/para/SCCmd.tmp", "setfilenotuptodate\r\n");
    ProgramResult result =
        Run({{"-cmd", "funcview"}, {"-xmlpath", m_home.Path("drawing/VORNA.xml")}});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(m_home.ReadFile("drawing/para/SCCmd.tmp"), "");
}

TEST_F(StartupTest, ASecondStartClosesTheRunningWindowAndWaitsForTheFirstInstance)
{
    // This test plays a first instance that is still in its start-up: it owns the mutex and shows the main window.
    HANDLE mutex = CreateMutexA(nullptr, TRUE, "morv9274 Mutex String");
    ASSERT_NE(mutex, nullptr);
    int closes = 0;
    ASSERT_TRUE(platform::remote::Publish("Vorna - morv9274", [&](UINT message, WPARAM, LPARAM) {
        if (message == WM_CLOSE)
            ++closes;
    }));
    testsupport::AppearanceWatch workingFolder(m_home.Dir().string(), "para");
    ASSERT_TRUE(workingFolder.Ready());
    pid_t second = m_home.Start({"-cmdfile", m_home.WriteCommandFile(WithXml({{"-cmd", "new"}}))});
    ASSERT_GT(second, 0);

    auto& loop = platform::EventLoop::Current();
    auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(30));
    loop.RunUntil([&] { return closes > 0 || std::chrono::steady_clock::now() > deadline; }, false);
    EXPECT_EQ(closes, 1) << "WM_CLOSE posted to the window titled \"Vorna - morv9274\"";
    EXPECT_EQ(JoinLines(m_home.BoxesSoFar()), BoxLine(messages::kAlreadyRunning) + "\n");
    // While this instance still holds the mutex, the second one keeps its hands off the working files: its working
    // folder does not appear while the second waits (a run that went on would make it at once).
    EXPECT_FALSE(workingFolder.AppearsWithin(std::chrono::milliseconds(300)));
    EXPECT_FALSE(m_home.Exists("para/para.par"));

    ReleaseMutex(mutex);
    ProgramResult result = m_home.Finish(second);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(m_home.Exists("para/para.par"));
    platform::remote::Unpublish("Vorna - morv9274");
    CloseHandle(mutex);
}

TEST_F(StartupTest, RunsOfTwoRuntimeFoldersOnOneProgramFolderTakeTurns)
{
    // Two users of one installation, or one user logged in twice: each run has a runtime folder of its own, so the
    // single instance never meets the other run, yet both work on the program folder's working files.
    std::string before;
    ASSERT_NO_FATAL_FAILURE(CommitSetUnlikeANewOne(before));
    m_home.WriteFile("VORNA.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n</output>\n");

    ProgramHome other;
    ASSERT_NO_FATAL_FAILURE(WorkOnProgramFolderOf(other, m_home));
    const std::string commandFile = other.WriteCommandFile(WithXml({{"-cmd", "new"}}));

    ProgramResult second;
    bool shown = false;
    ProgramResult first = m_home.RunWindowCommand(WithXml({{"-cmd", "parser"}}), [&] {
        shown = true;
        // While the first run shows its window, the second waits for it, says so after the single instance's
        // 2000 ms, and keeps its hands off the working files.
        const pid_t pid = other.Start({"-cmdfile", "\"" + commandFile + "\""});
        ASSERT_GT(pid, 0);
        EXPECT_EQ(JoinLines(other.WaitForBoxes(1, std::chrono::seconds(30))),
                  BoxLine(messages::kAlreadyRunning) + "\n");
        siginfo_t info {};
        EXPECT_EQ(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT), 0);
        EXPECT_EQ(info.si_pid, 0) << "the second run still waits";
        EXPECT_TRUE(m_home.ReadFile("para/para.par") == before);
        // Once the first run has ended, the second does its work.
        EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
        second = other.Finish(pid);
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.boxes.size(), 1u) << JoinLines(second.boxes);
    EXPECT_EQ(LanguageOf(m_home, "para/para.par"), 3) << "the second run's new set";
}

TEST_F(StartupTest, AFallbackRuntimeFolderOthersCouldUseIsRefusedWithItsReason)
{
    // Without XDG_RUNTIME_DIR the per-user objects would live in ${TMPDIR}/win32-objects-<uid>. A folder there that
    // another user made first, or that others can enter, is not used: the program says why on its standard error,
    // once, and goes on without its single-instance lock and its link to the drawing tool.
    struct Case {
        const char* name;
        unsigned mode;
        uid_t owner;
        uid_t runAs;  // the user the program runs as
        std::string reason;
        std::string step;  // what else the user can do, after setting XDG_RUNTIME_DIR
    };
    const uid_t me = getuid();
    const std::string tmp = m_home.Path("tmp");
    std::vector<Case> cases = {{"open to others", 0755, me, me,
                                "has mode 0755; it must be 0700, so that no other user can enter it",
                                ", or narrow it (chmod 700 " + tmp + "/win32-objects-" + std::to_string(me) + ")"}};
    // Only root can give a folder to another user, and run the program as yet another one, who cannot even open it.
    if (me == 0) {
        const std::string nobody = testsupport::UserText(65534);
        const std::string root = testsupport::UserText(0);
        cases.push_back({"another user's", 0700, 65534, 0, "belongs to user " + nobody + ", not to this user " + root,
                         ", or ask user " + nobody + " or root to remove it"});
        cases.push_back({"another user's, for a user who cannot open it", 0700, 0, 65534,
                         "belongs to user " + root + ", not to this user " + nobody, ", or ask root to remove it"});
    }
    // A drawing with one comparison that the set does not know yet: "open" renames it through the drawing tool.
    m_home.WriteFile("VORNA.xml",
                     "<?xml version=\"1.0\"?>\n<output><object><type>rectangle</type><id>500</id><name>"
                     "Vergleich$3</name><groupobject><type>rectangle</type><id>501</id><name>Biblio-Vers "
                     "11</name></groupobject></object></output>\n");
    m_home.SetEnvironment("XDG_RUNTIME_DIR", std::nullopt);
    m_home.SetEnvironment("TMPDIR", tmp);
    for (const Case& c : cases) {
        const std::string folder = tmp + "/win32-objects-" + std::to_string(c.runAs);
        std::filesystem::remove_all(tmp);
        std::filesystem::create_directories(folder);
        ASSERT_EQ(chmod(tmp.c_str(), 0755), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.mode), 0);
        ASSERT_EQ(chown(folder.c_str(), c.owner, static_cast<gid_t>(-1)), 0);

        m_home.RunAsUser(c.runAs);
        ProgramResult result = Run(WithXml({{"-cmd", "open"}, {"-engpath", m_home.Path("plant.evl")}}));
        m_home.RunAsUser(0);
        EXPECT_EQ(result.exitCode, 0) << c.name;
        const std::string refusal = "morv9274: the runtime folder " + folder + " " + c.reason +
            "; set XDG_RUNTIME_DIR to a private folder of this user" + c.step + "\n";
        const std::string err = m_home.ReadFile("stderr.txt");
        ASSERT_NE(err.find(refusal), std::string::npos) << c.name << "\n" << err;
        EXPECT_EQ(err.find(refusal, err.find(refusal) + 1), std::string::npos) << c.name << ": said once";
        if (c.runAs != me)
            continue;  // the rest of its run is that of a program folder that is not its own
        ASSERT_FALSE(result.boxes.empty()) << c.name;
        // The server's name could not be registered: the start-up says so before anything else.
        EXPECT_EQ(result.boxes.front(), BoxLine(messages::kServerNotStarted)) << c.name;
        EXPECT_EQ(result.boxes.back(), BoxLine(messages::kNoConnection)) << c.name;
        // Nothing is made in the folder, and it keeps its mode.
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.name;
        struct stat st {};
        ASSERT_EQ(stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
    }

    // An XDG_RUNTIME_DIR that others can enter is passed over for the fallback, and the run says so, once: the runs
    // that take it as it is meant meet this one no more.
    std::filesystem::remove_all(tmp);
    const std::string xdg = tmp + "/xdg";
    std::filesystem::create_directories(xdg);
    ASSERT_EQ(chmod(xdg.c_str(), 0755), 0);
    m_home.SetEnvironment("XDG_RUNTIME_DIR", xdg);
    const ProgramResult passed = Run(WithXml({{"-cmd", "new"}}));
    EXPECT_EQ(JoinLines(passed.boxes), "");
    const std::string fallback = tmp + "/win32-objects-" + std::to_string(me);
    EXPECT_EQ(PlainLines(m_home.ReadFile("stderr.txt")),
              "morv9274: XDG_RUNTIME_DIR names " + xdg +
                  ", which has mode 0755; it must be 0700, so that no other user can enter it; it is passed over for " +
                  fallback +
                  ", where this run meets only the runs that pass it over too, the drawing tool's "
                  "included; let XDG_RUNTIME_DIR name a private folder of this user (mode 0700) or narrow it (chmod "
                  "700 " +
                  xdg + ")\n");
    EXPECT_TRUE(std::filesystem::is_directory(fallback));
}

namespace {

// What a run without the program folder shows: the failure of its own command, as when it cannot work on the
// working files. "close" needs no program folder: it ends as it always does, without a box and without a word.
struct CommandFailure {
    const char* command;
    std::string box;
};

std::vector<CommandFailure> CommandFailures()
{
    return {{"new", BoxLine(messages::kNewSetNotCreated)},
            {"save", BoxLine(messages::kSaveBesideDrawingFailed)},
            {"funcview", BoxLine(messages::kWorkCopyNotPrepared)},
            {"close", ""}};
}

// Whether the command looks at the program folder at all.
bool UsesProgramFolder(const CommandFailure& failure)
{
    return std::string(failure.command) != "close";
}

}  // namespace

TEST_F(StartupTest, ALockFileThatCannotBeTakenEndsTheRunWithTheCommandsOwnFailure)
{
    SaveNewSet();
    // Working file 1 differs from every new set, so that a "new" that went on would show.
    ASSERT_TRUE(testsupport::WithParameterFile(m_home, "para/para.par", true, [](CParaDaten& store) {
        EXPECT_TRUE(store.SetSprache(CParaDaten::kWorkFile, 1));
    }));
    const std::string working = m_home.ReadFile("para/para.par");
    const std::string persons = m_home.ReadFile("plant.pvl");
    m_home.WriteFile("diary", "private");
    ASSERT_EQ(chmod(m_home.Path("diary").c_str(), 0600), 0);
    const std::string lock = m_home.Path("para/morv9274.lock");
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(lock); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }},
        {"a link", [&] { std::filesystem::create_symlink(m_home.Path("diary"), lock); }},
        {"a dangling link", [&] { std::filesystem::create_symlink(m_home.Path("nowhere"), lock); }},
        {"a hard link to a private file", [&] { ASSERT_EQ(link(m_home.Path("diary").c_str(), lock.c_str()), 0); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(lock);
        c.plant();
        for (const CommandFailure& failure : CommandFailures()) {
            SCOPED_TRACE(std::string(c.name) + ", " + failure.command);
            ProgramResult result = Run(WithXml({{"-cmd", failure.command}, {"-engpath", m_home.Path("plant.evl")}}));
            EXPECT_EQ(result.exitCode, 0);
            EXPECT_EQ(JoinLines(result.boxes), failure.box.empty() ? "" : failure.box + "\n");
            if (UsesProgramFolder(failure))
                EXPECT_NE(m_home.ReadFile("stderr.txt").find("morv9274.lock"), std::string::npos) << "says why";
            else
                EXPECT_EQ(m_home.ReadFile("stderr.txt"), "");
            EXPECT_TRUE(m_home.ReadFile("para/para.par") == working);
            EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);
            EXPECT_FALSE(m_home.Exists("plant.pvl.bak"));
            EXPECT_FALSE(m_home.Exists("para/morv9274.par")) << "no working copy prepared";
        }
    }
    struct stat st {};
    ASSERT_EQ(stat(m_home.Path("diary").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u) << "the private file stays private";
    EXPECT_FALSE(m_home.Exists("nowhere"));
}

TEST_F(StartupTest, AnotherUsersWorkingFolderEndsTheRunWithTheCommandsOwnFailure)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    std::string working;
    ASSERT_NO_FATAL_FAILURE(CommitSetUnlikeANewOne(working));
    const std::filesystem::path runtime = m_home.Dir() / "runtime-nobody";
    std::filesystem::create_directories(runtime);
    ASSERT_EQ(chown(runtime.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(runtime.c_str(), 0700), 0);
    m_home.SetEnvironment("XDG_RUNTIME_DIR", runtime.string());
    // The program folder is the other user's own; only its working folder, which every user of the installation
    // may work in, is the first user's.
    ASSERT_EQ(chown(m_home.Dir().c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(m_home.Path("para").c_str(), 0777), 0);
    m_home.RunAsUser(65534);
    ProgramResult result = Run(WithXml({{"-cmd", "new"}}));
    m_home.RunAsUser(0);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kNewSetNotCreated) + "\n");
    const std::string reason = "the working folder " + m_home.Path("para") + " belongs to user " +
        testsupport::UserText(0) + ", not to this user " + testsupport::UserText(65534) +
        "; no run can work in this program folder; ask root to remove it, or let MORV9274_HOME name a folder of the "
        "user's own into which the drawing tool writes its export (VORNA.xml)\n";
    EXPECT_NE(m_home.ReadFile("stderr.txt").find(reason), std::string::npos) << m_home.ReadFile("stderr.txt");
    EXPECT_TRUE(m_home.ReadFile("para/para.par") == working);
}

TEST_F(StartupTest, ARunThatGivesUpWaitingForTheProgramFolderReportsItsCommandsFailure)
{
    SaveNewSet();
    const std::string working = m_home.ReadFile("para/para.par");
    const std::string persons = m_home.ReadFile("plant.pvl");
    // Another run works on the program folder for longer than anyone waits: this process, which holds the lock of
    // the working folder as a run does.
    platform::FolderLock held;
    ASSERT_TRUE(held.Open(m_home.Path("para/morv9274.lock").c_str()));
    ASSERT_TRUE(held.Acquire(0));
    // The runs wait side by side, each of its own runtime folder, so they never meet at the single instance.
    std::vector<std::unique_ptr<ProgramHome>> homes;
    std::vector<pid_t> runs;
    for (const CommandFailure& failure : CommandFailures()) {
        auto home = std::make_unique<ProgramHome>();
        ASSERT_NO_FATAL_FAILURE(WorkOnProgramFolderOf(*home, m_home));
        const std::string file =
            home->WriteCommandFile(WithXml({{"-cmd", failure.command}, {"-engpath", m_home.Path("plant.evl")}}));
        runs.push_back(home->Start({"-cmdfile", "\"" + file + "\""}));
        ASSERT_GT(runs.back(), 0);
        homes.push_back(std::move(home));
    }
    const std::vector<CommandFailure> failures = CommandFailures();
    int namingThisProcess = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(failures[i].command);
        ProgramResult result = homes[i]->Finish(runs[i]);
        EXPECT_EQ(result.exitCode, 0);
        const std::string err = homes[i]->ReadFile("stderr.txt");
        if (!UsesProgramFolder(failures[i])) {
            // A close waits for no turn: it has ended without a word while the lock is still held.
            EXPECT_EQ(JoinLines(result.boxes), "");
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kAlreadyRunning) + "\n" + failures[i].box + "\n");
        EXPECT_NE(GaveUpLine(err, m_home.Dir().string()), std::string::npos) << err;
        namingThisProcess += GaveUpLine(err, m_home.Dir().string(), getpid()) != std::string::npos;
    }
    // The run that got furthest waited for this process's lock of the lock file; the others waited for it.
    EXPECT_GE(namingThisProcess, 1);
    held.Release();
    EXPECT_TRUE(m_home.ReadFile("para/para.par") == working);
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);
    EXPECT_FALSE(m_home.Exists("plant.pvl.bak"));
    EXPECT_FALSE(m_home.Exists("para/morv9274.par"));
}

TEST_F(StartupTest, AProgramFolderThatCannotBeEnteredEndsTheRunWithTheCommandsOwnFailureAndWritesNothing)
{
    // The runs start in a folder of their own, which must stay empty: a run works in its program folder or nowhere.
    const std::filesystem::path started = m_home.Dir() / "started";
    std::filesystem::create_directories(started);
    m_home.StartIn(started);
    m_home.WriteFile("plain", "a plain file");
    const struct {
        const char* name;
        std::string folder;
        std::string reason;
        std::string step;
    } cases[] = {
        {"a missing folder", m_home.Path("missing"), std::strerror(ENOENT),
         "make it (mkdir -m 700 " + m_home.Path("missing") +
             ") or let MORV9274_HOME name the folder the drawing tool writes its export into"},
        {"a plain file", m_home.Path("plain"), std::strerror(ENOTDIR),
         "let MORV9274_HOME name a folder of the user's own into which the drawing tool writes its export "
         "(VORNA.xml)"},
    };
    for (const auto& c : cases) {
        m_home.SetEnvironment("MORV9274_HOME", c.folder);
        for (const CommandFailure& failure : CommandFailures()) {
            SCOPED_TRACE(std::string(c.name) + ", " + failure.command);
            ProgramResult result = Run(WithXml({{"-cmd", failure.command}, {"-engpath", m_home.Path("plant.evl")}}));
            EXPECT_EQ(result.exitCode, 0);
            EXPECT_EQ(JoinLines(result.boxes), failure.box.empty() ? "" : failure.box + "\n");
            const std::string err = m_home.ReadFile("stderr.txt");
            if (UsesProgramFolder(failure))
                EXPECT_NE(err.find("morv9274: the program folder " + c.folder + " cannot be entered: " + c.reason +
                                   "; no run can work without it; " + c.step + "\n"),
                          std::string::npos)
                    << err;
            else
                EXPECT_EQ(err, "");
            EXPECT_TRUE(std::filesystem::is_empty(started)) << "nothing made where the run was started";
            EXPECT_FALSE(m_home.Exists("missing"));
            EXPECT_EQ(m_home.ReadFile("plain"), "a plain file");
            EXPECT_FALSE(m_home.Exists("para"));
            EXPECT_FALSE(m_home.Exists("plant.pvl"));
        }
    }
}

TEST_F(StartupTest, ARunThatGetsTheLockOfARemovedLockFileWaitsForTheLockFileThatStandsThere)
{
    std::string working;
    ASSERT_NO_FATAL_FAILURE(CommitSetUnlikeANewOne(working));
    // A run holds the program folder, and a second one, of a runtime folder of its own, waits for its lock file.
    const std::string lock = m_home.Path("para/morv9274.lock");
    const int first = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(first, 0);
    ASSERT_EQ(flock(first, LOCK_EX), 0);
    ProgramHome waiting;
    ASSERT_NO_FATAL_FAILURE(WorkOnProgramFolderOf(waiting, m_home));
    const pid_t pid = waiting.Start({"-cmdfile", "\"" + waiting.WriteCommandFile(WithXml({{"-cmd", "new"}})) + "\""});
    ASSERT_GT(pid, 0);
    // Once it says that it waits, it has the lock file open.
    AwaitFirstBox(waiting, pid);
    ASSERT_EQ(JoinLines(waiting.BoxesSoFar()), BoxLine(messages::kAlreadyRunning) + "\n");
    // The lock file is removed; a run started since makes a new one and holds it; then the first run ends.
    ASSERT_EQ(unlink(lock.c_str()), 0);
    const int third = open(lock.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(third, 0);
    ASSERT_EQ(flock(third, LOCK_EX), 0);
    close(first);
    // The waiting run's lock is of a file no run finds any more: it waits for the third run instead, and gives up.
    ProgramResult result = waiting.Finish(pid);
    close(third);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(JoinLines(result.boxes),
              BoxLine(messages::kAlreadyRunning) + "\n" + BoxLine(messages::kNewSetNotCreated) + "\n");
    EXPECT_TRUE(m_home.ReadFile("para/para.par") == working) << "no run worked beside the third";
}

TEST_F(StartupTest, ASecondNameGivenToTheProgramFoldersLockFileStopsNoRunAndLetsNoSecondRunIn)
{
    // Where the system lets anyone link others' files (fs.protected_hardlinks=0), anyone who can enter the program
    // folder can give its lock file a name in a folder of their own; here root gives it one.
    SaveNewSet();
    const std::string lockFile = m_home.Path(".morv9274.lock");
    const std::filesystem::path elsewhere =
        std::filesystem::temp_directory_path() / ("morv-elsewhere-" + std::to_string(getpid()));
    std::filesystem::remove_all(elsewhere);
    std::filesystem::create_directories(elsewhere);
    ASSERT_EQ(link(lockFile.c_str(), (elsewhere / "lock").c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(ExpectEveryRunGoesOn());
    // Another run works on the program folder for longer than anyone waits: this process, which holds the lock file
    // with its two names as a run does. A run of another runtime folder waits for it, says so, and gives up.
    platform::FolderLock held;
    ASSERT_TRUE(held.Open(lockFile.c_str(), platform::FolderLock::FolderUse::AsIs)) << held.Refusal();
    ASSERT_TRUE(held.Acquire(0));
    const std::string working = m_home.ReadFile("para/para.par");
    ProgramHome other;
    ASSERT_NO_FATAL_FAILURE(WorkOnProgramFolderOf(other, m_home));
    ProgramResult result = other.RunCommand(WithXml({{"-cmd", "new"}}));
    held.Release();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(JoinLines(result.boxes),
              BoxLine(messages::kAlreadyRunning) + "\n" + BoxLine(messages::kNewSetNotCreated) + "\n");
    const std::string err = other.ReadFile("stderr.txt");
    EXPECT_NE(GaveUpLine(err, m_home.Dir().string(), getpid()), std::string::npos) << err;
    EXPECT_TRUE(m_home.ReadFile("para/para.par") == working) << "no run worked beside the holder";
    struct stat st {};
    ASSERT_EQ(stat(lockFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u) << "both names left as they were";
    std::filesystem::remove_all(elsewhere);
}

TEST_F(StartupTest, ARunWhoseLockFileWasRemovedStillKeepsTheNextRunOut)
{
    std::string working;
    ASSERT_NO_FATAL_FAILURE(CommitSetUnlikeANewOne(working));
    m_home.WriteFile("VORNA.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n</output>\n");
    // Runs of other logins on the same program folder.
    ProgramHome refused;
    ProgramHome waiting;
    ASSERT_NO_FATAL_FAILURE(WorkOnProgramFolderOf(refused, m_home));
    ASSERT_NO_FATAL_FAILURE(WorkOnProgramFolderOf(waiting, m_home));

    ProgramResult gaveUp;
    ProgramResult second;
    bool shown = false;
    ProgramResult first = m_home.RunWindowCommand(WithXml({{"-cmd", "parser"}}), [&] {
        shown = true;
        // While the first run shows its window, a clean-up takes its lock file for a stale one.
        ASSERT_EQ(unlink(m_home.Path("para/morv9274.lock").c_str()), 0);
        // A run started now makes a lock file again, but waits for the first run all the same, and gives up.
        gaveUp = refused.RunCommand(WithXml({{"-cmd", "new"}}));
        EXPECT_TRUE(m_home.ReadFile("para/para.par") == working) << "no run worked beside the first";
        // One that waits when the first run ends goes on.
        const std::string commandFile = waiting.WriteCommandFile(WithXml({{"-cmd", "new"}}));
        const pid_t pid = waiting.Start({"-cmdfile", "\"" + commandFile + "\""});
        ASSERT_GT(pid, 0);
        AwaitFirstBox(waiting, pid);
        EXPECT_EQ(JoinLines(waiting.BoxesSoFar()), BoxLine(messages::kAlreadyRunning) + "\n");
        EXPECT_TRUE(m_home.ReadFile("para/para.par") == working) << "no run worked beside the first";
        EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
        second = waiting.Finish(pid);
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(gaveUp.exitCode, 0);
    EXPECT_EQ(JoinLines(gaveUp.boxes),
              BoxLine(messages::kAlreadyRunning) + "\n" + BoxLine(messages::kNewSetNotCreated) + "\n");
    const std::string err = refused.ReadFile("stderr.txt");
    const size_t told = GaveUpLine(err, m_home.Dir().string());
    ASSERT_NE(told, std::string::npos) << err;
    EXPECT_EQ(GaveUpLine(err.substr(told + 1), m_home.Dir().string()), std::string::npos) << "said once\n" << err;
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(JoinLines(second.boxes), BoxLine(messages::kAlreadyRunning) + "\n");
    EXPECT_EQ(LanguageOf(m_home, "para/para.par"), 3) << "the waiting run's new set";
}

TEST_F(StartupTest, ABackupThatCannotBeReplacedKeepsTheSetAndIsNamedWithTheReason)
{
    SaveNewSet();
    const std::string persons = m_home.ReadFile("plant.pvl");
    m_home.WriteFile("plant.pvl.bak", "older");
    ASSERT_TRUE(SetFileAttributesA(m_home.Path("plant.pvl.bak").c_str(), FILE_ATTRIBUTE_READONLY));
    ProgramResult result = Run(WithXml({{"-cmd", "save"}, {"-engpath", m_home.Path("plant.evl")}}));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    const std::string err = m_home.ReadFile("stderr.txt");
    const std::string told = "morv9274: " + m_home.Path("plant.pvl.bak") + " could not be written (it is read-only): " +
        m_home.Path("plant.pvl") + " is not replaced";
    const size_t at = err.find(told);
    EXPECT_NE(at, std::string::npos) << err;
    // Its step names it again in the same line, and no line after it does.
    EXPECT_EQ(err.find("plant.pvl.bak", err.find('\n', at)), std::string::npos) << "said once\n" << err;
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);
    EXPECT_EQ(m_home.ReadFile("plant.pvl.bak"), "older");
}

namespace {

using testsupport::kNobody;

// A runtime folder of its own for a run as another user.
void GiveRuntimeFolder(ProgramHome& home, const std::string& name, uid_t user)
{
    const std::filesystem::path runtime = home.Dir() / name;
    std::filesystem::create_directories(runtime);
    ASSERT_EQ(chown(runtime.c_str(), user, user), 0);
    ASSERT_EQ(chmod(runtime.c_str(), 0700), 0);
    home.SetEnvironment("XDG_RUNTIME_DIR", runtime.string());
}

bool StillRuns(pid_t pid)
{
    siginfo_t info {};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

ino_t InodeOf(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST_F(StartupTest, AWorkingFolderReplacedUnderARunLetsNoSecondRunInAndTheFirstWritesNothingThere)
{
    // A drawing with a mixer control; its set made and opened.
    std::string drawing;
    ASSERT_TRUE(platform::ReadWholeFile(FORMS_DATA "/mixer_logic.xml", drawing));
    m_home.WriteFile("VORNA.xml", drawing);
    const Keys open = WithXml({{"-cmd", "open"}, {"-engpath", m_home.Path("plant.evl")}});
    ASSERT_EQ(Run(WithXml({{"-cmd", "new"}})).exitCode, 0);
    ASSERT_EQ(Run(open).exitCode, 0);
    const std::string committed = m_home.ReadFile("para/para.par");
    ASSERT_EQ(committed.size(), 152150u);

    ProgramHome other;  // a run of another login
    ASSERT_NO_FATAL_FAILURE(WorkOnProgramFolderOf(other, m_home));
    const std::string copyCommand = "cd '" + m_home.Dir().string() +
        "' && cp -a para para.copy && mv para para.moved && mv para.copy para";
    bool shown = false;
    ProgramResult second;
    const Keys param = WithXml({{"-cmd", "param"},
                                {"-engpath", m_home.Path("plant.evl")},
                                {"-name", "Mischerregelfunktion$0"},
                                {"-id", "200"}});
    ProgramResult first = m_home.RunWindowCommand(param, [&] {
        shown = true;
        // While the form is open, the working folder is restored from a copy of itself, as from a backup.
        ASSERT_EQ(std::system(copyCommand.c_str()), 0);
        const std::string restored = m_home.ReadFile("para/para.par");
        const std::string commandFile = other.WriteCommandFile(WithXml({{"-cmd", "new"}}));
        const pid_t pid = other.Start({"-cmdfile", "\"" + commandFile + "\""});
        ASSERT_GT(pid, 0);
        // The second run waits for the first all the same, and keeps its hands off the working files.
        AwaitFirstBox(other, pid);
        EXPECT_EQ(JoinLines(other.BoxesSoFar()), BoxLine(messages::kAlreadyRunning) + "\n");
        EXPECT_TRUE(StillRuns(pid)) << "the second run still waits";
        EXPECT_TRUE(m_home.ReadFile("para/para.par") == restored);

        // The first run's save finds a folder and a lock file that it does not hold: it is refused, and says so.
        EXPECT_EQ(testsupport::RunWndDrive(WNDDRIVE, {"pick", std::to_string(IDC_MISCHER_SETPOINT), "55"}).exitCode, 0);
        EXPECT_EQ(testsupport::RunWndDrive(WNDDRIVE, {"command", std::to_string(ID_SAVE_AND_CLOSE)}).exitCode, 0);
        const std::vector<std::string> boxes = m_home.BoxesSoFar();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back(), BoxLine(messages::kFunctionSaveFailed)) << JoinLines(boxes);
        EXPECT_TRUE(m_home.ReadFile("para/para.par") == restored) << "nothing written where the first run holds nothing";
        EXPECT_TRUE(m_home.ReadFile("para.moved/para.par") == committed) << "nor committed in the folder moved away";
        EXPECT_TRUE(StillRuns(pid)) << "the second run still waits";
        // Once the first run has ended, the second does its work.
        EXPECT_EQ(testsupport::RunWndDrive(WNDDRIVE, {"command", std::to_string(ID_TERMINATE)}).exitCode, 0);
        second = other.Finish(pid);
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(first.exitCode, 0);
    const std::string folder = m_home.Path("para");
    const std::string told = "morv9274: the working folder " + folder +
        " is no longer the one this run locked (it was renamed, removed or replaced); this run writes nothing more in "
        "the working folder " +
        folder +
        "; give the command again, so that a run works in the program folder as it "
        "stands now\n";
    const std::string err = m_home.ReadFile("stderr.txt");
    ASSERT_NE(err.find(told), std::string::npos) << err;
    EXPECT_EQ(err.find(told, err.find(told) + 1), std::string::npos) << "said once\n" << err;
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(JoinLines(second.boxes), BoxLine(messages::kAlreadyRunning) + "\n");
    EXPECT_EQ(LanguageOf(m_home, "para/para.par"), 3) << "the second run's new set";
}

TEST_F(StartupTest, OldDescriptorsOfTheProgramFolderThatNoLivingRunOfThisUserKeepsHoldNoRun)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play another local user";
    // The working folder made by hand with umask 022, and the lock file an earlier version made, readable for all:
    // another local user opens both and the program folder, and keeps a lock on each; or a process that took the
    // locks has ended while another keeps its descriptors (`exec 9<para; flock -s 9` in a shell), of any user.
    const auto& holders = testsupport::kStaleHolders;
    const std::string folder = m_home.Path("para");
    const std::string lock = m_home.Path("para/morv9274.lock");
    for (const auto& h : holders) {
        std::filesystem::remove_all(folder);
        std::filesystem::remove(m_home.Path("plant.pvl"));
        std::filesystem::create_directories(folder);
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        m_home.WriteFile("para/morv9274.lock", "");
        ASSERT_EQ(chmod(lock.c_str(), 0644), 0);
        const ino_t old = InodeOf(lock);
        testsupport::OtherUsersLocks other(h.user, {folder, lock, m_home.Dir().string()}, h.takerEnds);
        ASSERT_EQ(other.Held(), 3);

        // No run of the owner waits for what no run of the owner's holds.
        ExpectEveryRunGoesOn(std::string(h.name) + ", ");
        SCOPED_TRACE(h.name);
        EXPECT_EQ(m_home.ReadFile("para/para.par").size(), 152150u);
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == m_home.ReadFile("para/para.par"));
        // The lock file relied on is a new one, which only its owner has ever been able to open.
        EXPECT_NE(InodeOf(lock), old);
        struct stat st {};
        ASSERT_EQ(stat(lock.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        ASSERT_EQ(stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
    }
}

TEST_F(StartupTest, AnotherUsersLockFileTheOwnerCannotOpenInItsWorkingFolderMakesWayForOneOfItsOwn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    // The owner's program and working folders, and in the latter a lock file of root's that the owner may not even
    // open.
    const std::string lock = m_home.Path("para/morv9274.lock");
    std::filesystem::create_directories(m_home.Path("para"));
    m_home.WriteFile("para/morv9274.lock", "");
    ASSERT_EQ(chmod(lock.c_str(), 0600), 0);
    ASSERT_EQ(chown(m_home.Dir().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(m_home.Path("para").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(m_home.Path("para").c_str(), 0700), 0);
    const ino_t old = InodeOf(lock);
    ASSERT_NO_FATAL_FAILURE(GiveRuntimeFolder(m_home, "runtime-nobody", kNobody));
    m_home.RunAsUser(kNobody);
    ProgramResult result = Run(WithXml({{"-cmd", "new"}}));
    m_home.RunAsUser(0);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(JoinLines(result.boxes), "");
    EXPECT_EQ(m_home.ReadFile("stderr.txt"), "");
    EXPECT_EQ(LanguageOf(m_home, "para/para.par"), 3) << "the run's new set";
    struct stat st {};
    ASSERT_EQ(lstat(lock.c_str(), &st), 0);
    EXPECT_NE(st.st_ino, old) << "a lock file of the owner's own";
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(StartupTest, ALockFileOthersCouldOpenThatIsTakenAndCannotBeReplacedEndsTheRunAtOnceSayingWhy)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play two other local users";
    // The owner may not write in its working folder, so the lock file another user holds cannot be replaced.
    constexpr uid_t kOwner = 65533;
    std::string working;
    ASSERT_NO_FATAL_FAILURE(CommitSetUnlikeANewOne(working));
    const std::string folder = m_home.Path("para");
    const std::string lock = m_home.Path("para/morv9274.lock");
    ASSERT_EQ(chmod(lock.c_str(), 0644), 0);
    for (const std::string& path : {m_home.Dir().string(), folder, lock, m_home.Path("para/para.par")})
        ASSERT_EQ(chown(path.c_str(), kOwner, kOwner), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    testsupport::OtherUsersLocks other(kNobody, {lock});
    ASSERT_EQ(other.Held(), 1);
    ASSERT_NO_FATAL_FAILURE(GiveRuntimeFolder(m_home, "runtime-owner", kOwner));
    m_home.RunAsUser(kOwner);
    ProgramResult result = Run(WithXml({{"-cmd", "new"}}));
    m_home.RunAsUser(0);
    EXPECT_EQ(result.exitCode, 0);
    // Given up at once: a run that waited would say so with message 1.000 first.
    EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kNewSetNotCreated) + "\n");
    const std::string told = "morv9274: the lock file " + lock +
        " could be opened by other users, is taken, and cannot be replaced: " + std::strerror(EACCES) +
        "; no run can work in this program folder; let this user write in the folder that holds it, or let "
        "MORV9274_HOME name a folder of the user's own into which the drawing tool writes its export (VORNA.xml)\n";
    EXPECT_EQ(PlainLines(m_home.ReadFile("stderr.txt")), told);
    EXPECT_TRUE(m_home.ReadFile("para/para.par") == working);
}

TEST_F(StartupTest, EveryRefusedSaveSaysWhy)
{
    SaveNewSet();
    const std::string persons = m_home.ReadFile("plant.pvl");
    const std::string set = m_home.Path("plant.pvl");
    const std::string backup = m_home.Path("plant.pvl.bak");
    const std::string keeps = set + " is not replaced, so that it keeps a backup";
    const std::string notStored = "the set is not stored beside the drawing";
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::string told;
    };
    const Case cases[] = {
        {"a read-only backup",
         [&] {
             m_home.WriteFile("plant.pvl.bak", "older");
             ASSERT_TRUE(SetFileAttributesA(backup.c_str(), FILE_ATTRIBUTE_READONLY));
         },
         backup + " could not be written (it is read-only): " + keeps + "; make it writable (chmod u+w " + backup +
             "), then save again"},
        {"a folder at the backup's place", [&] { std::filesystem::create_directory(backup); },
         backup + " could not be written (a folder stands there): " + keeps +
             "; remove or rename the folder that stands there, then give the command again"},
        {"a read-only set", [&] { ASSERT_TRUE(SetFileAttributesA(set.c_str(), FILE_ATTRIBUTE_READONLY)); },
         set + " could not be written (it is read-only): " + notStored + "; make it writable (chmod u+w " + set +
             "), then save again"},
        {"a link in the set's place",
         [&] {
             std::filesystem::rename(set, set + ".moved");
             std::filesystem::create_symlink(set + ".moved", set);
         },
         set + " could not be written (a symbolic link stands there): " + notStored +
             "; remove the symbolic link that stands there (rm " + set + "), then give the command again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(backup);
        ASSERT_TRUE(SetFileAttributesA(set.c_str(), FILE_ATTRIBUTE_NORMAL));
        c.plant();
        ProgramResult result = Run(WithXml({{"-cmd", "save"}, {"-engpath", m_home.Path("plant.evl")}}));
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
        EXPECT_EQ(PlainLines(m_home.ReadFile("stderr.txt")), "morv9274: " + c.told + "\n");
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);
    }
}

TEST_F(StartupTest, ASaveOrARunRefusedForWantOfPermissionSaysWhereAndWhy)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as a user without write permission";
    ASSERT_NO_FATAL_FAILURE(GiveRuntimeFolder(m_home, "runtime-nobody", kNobody));
    m_home.RunAsUser(kNobody);
    // A program folder of this user's that it may not write in: the working folder cannot be made.
    ASSERT_EQ(chown(m_home.Dir().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(m_home.Dir().c_str(), 0555), 0);
    ProgramResult unmade = Run(WithXml({{"-cmd", "new"}}));
    ASSERT_EQ(chmod(m_home.Dir().c_str(), 0755), 0);
    ASSERT_EQ(chown(m_home.Dir().c_str(), 0, 0), 0);
    EXPECT_EQ(JoinLines(unmade.boxes), BoxLine(messages::kNewSetNotCreated) + "\n");
    EXPECT_EQ(PlainLines(m_home.ReadFile("stderr.txt")),
              "morv9274: the working folder " + m_home.Path("para") + " cannot be made: " + std::strerror(EACCES) +
                  "; no run can work in this program folder; let this user write in the folder that holds it, or let "
                  "MORV9274_HOME name a folder of the user's own into which the drawing tool writes its export "
                  "(VORNA.xml)\n");

    // The working folder is this user's own, but the user took away its own write permission: the set cannot be
    // made, and besides the box a line says which file, why, and what helps.
    ASSERT_EQ(chown(m_home.Dir().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(JoinLines(Run(WithXml({{"-cmd", "new"}})).boxes), "");
    ASSERT_EQ(chmod(m_home.Path("para").c_str(), 0500), 0);
    for (const char* command : {"new", "start"}) {
        SCOPED_TRACE(command);
        const ProgramResult unwritable = Run(WithXml({{"-cmd", command}}));
        EXPECT_EQ(JoinLines(unwritable.boxes), BoxLine(messages::kNewSetNotCreated) + "\n");
        EXPECT_EQ(PlainLines(m_home.ReadFile("stderr.txt")),
                  "morv9274: " + m_home.Path("para/para.record") + " could not be written (" +
                      std::strerror(EACCES) +
                      "): no new set is made, and the working set stays as it is; let this user write it and its "
                      "folder, then give the command again\n");
    }
    ASSERT_EQ(chmod(m_home.Path("para").c_str(), 0700), 0);
    ASSERT_EQ(chown(m_home.Dir().c_str(), 0, 0), 0);

    // A program folder of its own, and a drawing in a folder this user may not write in.
    const std::filesystem::path home = m_home.Dir() / "home-nobody";
    const std::filesystem::path drawings = m_home.Dir() / "drawings";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(drawings);
    ASSERT_EQ(chown(home.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(drawings.c_str(), 0755), 0);
    m_home.SetEnvironment("MORV9274_HOME", home.string());
    ASSERT_EQ(JoinLines(Run(WithXml({{"-cmd", "new"}})).boxes), "");
    ProgramResult refused = Run(WithXml({{"-cmd", "save"}, {"-engpath", (drawings / "plant.evl").string()}}));
    m_home.RunAsUser(0);
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_EQ(JoinLines(refused.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    EXPECT_EQ(PlainLines(m_home.ReadFile("stderr.txt")),
              "morv9274: " + (drawings / "plant.pvl").string() + " could not be written (its folder " +
                  drawings.string() + " takes no new file: " + std::strerror(EACCES) +
                  "): the set is not stored beside the drawing; let this user write in that folder, or save the "
                  "drawing into a folder of the user's own\n");
    EXPECT_TRUE(std::filesystem::is_empty(drawings));
}

TEST_F(StartupTest, AProgramFolderReachedThroughAnotherUsersLinkIsNotEntered)
{
    // The program folder is named through a team folder without the sticky bit, where another member has put a
    // link of theirs to a folder of the user's.
    const std::filesystem::path team = m_home.Dir() / "team";
    const std::filesystem::path mine = m_home.Dir() / "mine";
    std::filesystem::create_directories(team);
    std::filesystem::create_directories(mine);
    ASSERT_EQ(chmod(team.c_str(), 0777), 0);
    ASSERT_EQ(chmod(mine.c_str(), 0755), 0);
    std::filesystem::create_symlink(mine, team / "program");
    ASSERT_EQ(lchown((team / "program").c_str(), kNobody, kNobody), 0);
    m_home.SetEnvironment("MORV9274_HOME", (team / "program").string());
    const ProgramResult refused = Run(WithXml({{"-cmd", "new"}}));
    EXPECT_EQ(JoinLines(refused.boxes), BoxLine(messages::kNewSetNotCreated) + "\n");
    EXPECT_EQ(PlainLines(m_home.ReadFile("stderr.txt")),
              "morv9274: the symbolic link " + (team / "program").string() + " belongs to user " +
                  testsupport::UserText(kNobody) +
                  ", who is neither this user nor root nor the owner of the folder it stands in (user " +
                  testsupport::UserText(geteuid()) +
                  "), so it is not followed and nothing is read or written through it; remove it (rm " +
                  (team / "program").string() +
                  ") and put a folder or a link of the user's own in its place, then give the command again\n");
    EXPECT_TRUE(std::filesystem::is_empty(mine));

    // The user's own link leads there as ever.
    ASSERT_EQ(lchown((team / "program").c_str(), geteuid(), getegid()), 0);
    EXPECT_EQ(JoinLines(Run(WithXml({{"-cmd", "new"}})).boxes), "");
    EXPECT_TRUE(std::filesystem::is_regular_file(mine / "para/para.par"));
}

TEST_F(StartupTest, TheDrawingToolsCommandFolderReplacedByAnotherMembersLinkGetsNoCommand)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play another local user";
    // The drawing export lies in a team folder of the owner's, whose group the owner shares with another member.
    constexpr gid_t kTeam = 47000;
    const std::filesystem::path team = m_home.Dir() / "team";
    const std::filesystem::path theirs = m_home.Dir() / "theirs";
    std::filesystem::create_directories(team / "para");
    m_home.WriteFile("team/VORNA.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n</output>\n");
    // The run reads it from the program folder, where the drawing tool writes it too.
    m_home.WriteFile("VORNA.xml", m_home.ReadFile("team/VORNA.xml"));
    ASSERT_EQ(chown(team.c_str(), geteuid(), kTeam), 0);
    ASSERT_EQ(chmod(team.c_str(), 02770), 0);
    std::filesystem::create_directories(theirs);
    ASSERT_EQ(chown(theirs.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(theirs.c_str(), 0777), 0);
    const Keys open = {
        {"-cmd", "open"}, {"-engpath", (team / "plant.evl").string()}, {"-xmlpath", (team / "VORNA.xml").string()}};
    ASSERT_EQ(Run(WithXml({{"-cmd", "new"}})).boxes.size(), 0u);
    // The drawing's set beside it, so that "open" loads it without a word.
    ASSERT_EQ(Run({{"-cmd", "save"},
                   {"-engpath", (team / "plant.evl").string()},
                   {"-xmlpath", (team / "VORNA.xml").string()}})
                  .boxes.size(),
              0u);
    // Left alone, the run hands its commands over in the team folder's "para".
    const ProgramResult alone = Run(open);
    EXPECT_EQ(alone.exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(team / "para/SCCmd.tmp"));
    EXPECT_EQ(PlainLines(m_home.ReadFile("stderr.txt")), "");

    // The other member renames "para" away and puts a link to a folder of their own in its place.
    const std::string para = (team / "para").string();
    const std::string link = theirs.string();
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(1, &kTeam) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(100);
        _exit(rename(para.c_str(), (para + "-away").c_str()) == 0 && symlink(link.c_str(), para.c_str()) == 0 ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    struct stat placed {};
    ASSERT_EQ(lstat(para.c_str(), &placed), 0);
    ASSERT_EQ(placed.st_uid, kNobody);

    const ProgramResult refused = Run(open);
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_empty(theirs)) << "no command goes through the other member's link";
    const std::string told = m_home.ReadFile("stderr.txt");
    EXPECT_NE(told.find("morv9274: the symbolic link " + para +
                        " belongs to user " + testsupport::UserText(kNobody) +
                        ", who is neither this user nor root nor the owner of the folder it stands in (user " +
                        testsupport::UserText(geteuid()) + "), so it is not followed"),
              std::string::npos)
        << told;
}

namespace {

// The users and groups the system lists while the runs of AProgramFolderThatAnotherUserCanChange... work: root,
// nobody, and the owner (65533) with a group of its own; "nogroup" is nobody's primary group; "shared" lists nobody,
// "solo" lists the owner alone, "empty" lists no one, and 47001 is not listed at all (a group of a directory service
// that is down, say).
constexpr uid_t kOwner = 65533;
constexpr gid_t kOwnersGroup = 65533;
constexpr gid_t kNoGroup = 65534;
constexpr gid_t kShared = 47000;
constexpr gid_t kUnlisted = 47001;
constexpr gid_t kEmpty = 47002;
constexpr gid_t kSolo = 47003;
const char kPasswd[] = "root:x:0:0:root:/root:/bin/sh\n"
                       "owner:x:65533:65533:owner:/nonexistent:/usr/sbin/nologin\n"
                       "nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin\n";
const char kGroups[] = "root:x:0:\nowner:x:65533:\nnogroup:x:65534:\nshared:x:47000:nobody\nempty:x:47002:\n"
                       "solo:x:47003:owner\n";

// Makes the runs of a home start in a mount namespace of their own, in which the test's files stand for the user
// and group databases, and run there as the user with the group given. False where the system makes no such
// namespace.
bool RunWithOwnDatabases(ProgramHome& home, uid_t user, gid_t group)
{
    home.WriteFile("db/passwd", kPasswd);
    home.WriteFile("db/group", kGroups);
    for (const char* file : {"db/passwd", "db/group"})
        if (chmod(home.Path(file).c_str(), 0644) != 0)
            return false;
    const std::string script = "#!/bin/sh\n"
                               "exec unshare -m --propagation private /bin/sh -c 'mount --bind \"$1\" /etc/passwd && "
                               "mount --bind \"$2\" /etc/group && shift 2 && exec setpriv --reuid=" +
        std::to_string(user) + " --regid=" + std::to_string(group) + " --clear-groups \"$@\"' sh '" +
        home.Path("db/passwd") + "' '" + home.Path("db/group") + "' '" MORV9274_BINARY "' \"$@\"\n";
    home.WriteFile("db/run", script);
    if (chmod(home.Path("db/run").c_str(), 0755) != 0)
        return false;
    home.UseProgram(home.Path("db/run"));
    home.RunAsUser(0);
    return std::system("unshare -m --propagation private true 2>/dev/null") == 0;
}

// What a set of bytes a system writes for `setfacl -m <tag>:<id>:rwx` on a folder of mode 0755: the mask rwx.
std::string AclLettingWrite(bool user, unsigned id)
{
    std::string bytes("\x02\x00\x00\x00", 4);
    const auto entry = [&bytes](unsigned tag, unsigned perm, unsigned entryId) {
        const unsigned char e[8] = {static_cast<unsigned char>(tag), 0, static_cast<unsigned char>(perm), 0,
                                    static_cast<unsigned char>(entryId), static_cast<unsigned char>(entryId >> 8),
                                    static_cast<unsigned char>(entryId >> 16), static_cast<unsigned char>(entryId >> 24)};
        bytes.append(reinterpret_cast<const char*>(e), 8);
    };
    entry(0x01, 7, 0xFFFFFFFFu);
    if (user)
        entry(0x02, 7, id);
    entry(0x04, 5, 0xFFFFFFFFu);
    if (!user)
        entry(0x08, 7, id);
    entry(0x10, 7, 0xFFFFFFFFu);
    entry(0x20, 5, 0xFFFFFFFFu);
    return bytes;
}

// Whether "nobody", with the groups shared, unlisted and empty as well, can make an entry in the folder: what the
// other user of the attacks can do there.
bool IntruderCanWrite(const std::filesystem::path& folder)
{
    const std::string command = "setpriv --reuid=65534 --regid=65534 --groups=47000,47001,47002 mkdir '" +
        (folder / "intruder").string() + "' 2>/dev/null";
    const bool made = std::system(command.c_str()) == 0;
    std::filesystem::remove(folder / "intruder");
    return made;
}

}  // namespace

TEST_F(StartupTest, AProgramFolderThatAnotherUserCanChangeIsRefusedWithItsReasonAndGetsNothingWritten)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play two other local users";
    ASSERT_NO_FATAL_FAILURE(GiveRuntimeFolder(m_home, "runtime-owner", kOwner));
    if (!RunWithOwnDatabases(m_home, kOwner, kOwnersGroup))
        GTEST_SKIP() << "the system makes no mount namespace here";
    const std::filesystem::path sticky = m_home.Dir() / "tmp";
    std::filesystem::create_directories(sticky);
    ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
    const std::filesystem::path folder = sticky / "program";
    const std::string name = folder.string();
    const std::string ownFolder = "); no run works in it; let MORV9274_HOME name a folder of the user's own into which "
                                  "the drawing tool writes its export (VORNA.xml)";
    const auto narrow = [&](const std::string& bits) {
        return ownFolder + " or narrow its mode (chmod " + bits + " " + name + ")\n";
    };
    const std::string dropList = ownFolder + " or remove its access control list (setfacl -b " + name + ")\n";
    const std::string dropDefaults =
        ownFolder + " or remove its default access control list (setfacl -k " + name + ")\n";
    // A folder writable by all, or sticky, is one others share: it is left as it is.
    const std::string shared = ownFolder + ", and leave " + name + " as it is: others share it\n";
    // The user's own folder that anyone may write: whether others keep files there is the user's to know.
    const std::string openToAll =
        ownFolder + "; narrow " + name + " only where no one else keeps files in it, since anyone may write there\n";
    const struct {
        const char* name;
        uid_t owner;
        gid_t group;
        mode_t mode;
        std::string acl;   // the folder's access control list as stored; empty: none
        std::string told;  // empty: the run works
        bool inherited = false;  // the list is the folder's default list, which what is made in it gets
    } cases[] = {
        {"private", kOwner, kOwnersGroup, 0700, "", ""},
        {"open to read", kOwner, kNoGroup, 0755, "", ""},
        {"umask 002 under a group of its own", kOwner, kOwnersGroup, 0775, "", ""},
        {"umask 002 under a group that lists the owner alone", kOwner, kSolo, 0775, "", ""},
        // A team's folder: narrowing it would take the other members' write away.
        {"a group shared with others", kOwner, kNoGroup, 0770, "", "its group nogroup (65534) can write it" + shared},
        {"umask 002 under a shared group", kOwner, kShared, 0775, "", "its group shared (47000) can write it" + shared},
        {"umask 002 under a group the databases do not list", kOwner, kUnlisted, 0775, "",
         "its group 47001 can write it and cannot be looked up" + narrow("g-w")},
        {"umask 002 under a group without members", kOwner, kEmpty, 0775, "",
         "its group empty (47002) can write it and lists no member, not even this user" + narrow("g-w")},
        {"an access control list for another user", kOwner, kOwnersGroup, 0755, AclLettingWrite(true, 65534),
         "an access control list lets user nobody (65534) write it" + dropList},
        {"an access control list for a shared group", kOwner, kOwnersGroup, 0755, AclLettingWrite(false, kShared),
         "an access control list lets group shared (47000) write it" + dropList},
        {"a default access control list for another user", kOwner, kOwnersGroup, 0755, AclLettingWrite(true, 65534),
         "its default access control list lets user nobody (65534) write what is made in it" + dropDefaults, true},
        {"a default access control list for a shared group", kOwner, kOwnersGroup, 0755,
         AclLettingWrite(false, kShared),
         "its default access control list lets group shared (47000) write what is made in it" + dropDefaults, true},
        {"a default access control list for a group that lists the owner alone", kOwner, kOwnersGroup, 0755,
         AclLettingWrite(false, kSolo), "", true},
        {"others may write", kOwner, kOwnersGroup, 0757, "", "others can write it" + openToAll},
        {"everyone may write, under a group of its own", kOwner, kOwnersGroup, 0777, "",
         "others can write it" + openToAll},
        {"sticky and open to all, under a group of its own", kOwner, kOwnersGroup, 01777, "",
         "others can write it" + openToAll},
        {"everyone may write", kOwner, kNoGroup, 0777, "", "group and others can write it" + shared},
        {"sticky and open to all", kOwner, kNoGroup, 01777, "", "group and others can write it" + shared},
        {"sticky, open to its group", kOwner, kNoGroup, 01775, "", "its group nogroup (65534) can write it" + shared},
        // Another user made the folder first in the sticky folder, even one that others may not write.
        {"another user's", kNobody, kNoGroup, 0755, "", "it belongs to user nobody (65534)" + ownFolder + "\n"},
        {"another user's, open to all", kNobody, kNoGroup, 0777, "", "it belongs to user nobody (65534)" + shared},
    };
    m_home.SetEnvironment("MORV9274_HOME", name);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        ASSERT_EQ(chown(folder.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.mode), 0);
        const char* list = c.inherited ? "system.posix_acl_default" : "system.posix_acl_access";
        if (!c.acl.empty()) {
            ASSERT_EQ(setxattr(folder.c_str(), list, c.acl.data(), c.acl.size(), 0), 0) << std::strerror(errno);
        }
        // Refused exactly where the other user can indeed change what stands in the folder, or in a folder made there
        // as the run makes its own.
        ASSERT_EQ(mkdir((folder / "made").c_str(), 0777), 0);
        EXPECT_EQ(IntruderCanWrite(folder) || IntruderCanWrite(folder / "made"), !c.told.empty());
        std::filesystem::remove_all(folder / "made");
        ProgramResult result = Run(WithXml({{"-cmd", "new"}}));
        EXPECT_EQ(result.exitCode, 0);
        if (c.told.empty()) {
            EXPECT_EQ(JoinLines(result.boxes), "");
            EXPECT_EQ(m_home.ReadFile("stderr.txt"), "");
            EXPECT_TRUE(std::filesystem::exists(folder / "para/para.par"));
            continue;
        }
        EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kNewSetNotCreated) + "\n");
        EXPECT_EQ(PlainLines(m_home.ReadFile("stderr.txt")),
                  "morv9274: the program folder " + name + " is not this user's alone (" + c.told);
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << "nothing written: no working folder, no lock file";
    }
    // Every other command ends with its own failure, as without a program folder.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    ASSERT_EQ(chown(folder.c_str(), kOwner, kNoGroup), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0775), 0);
    ProgramResult save = Run(WithXml({{"-cmd", "save"}, {"-engpath", m_home.Path("plant.evl")}}));
    ProgramResult param = Run(WithXml({{"-cmd", "param"}, {"-name", "HzkrReg"}}));
    EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    EXPECT_EQ(JoinLines(param.boxes), BoxLine(messages::kWorkCopyNotPrepared) + "\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(m_home.Exists("plant.pvl"));
}

TEST_F(StartupTest, TheSharedTmpAsProgramFolderIsLeftAsItIsAndAnotherFolderIsAskedFor)
{
    // /tmp as the system makes it: sticky, open to all. Narrowing it would break every other program of the machine.
    struct stat tmp {};
    ASSERT_EQ(stat("/tmp", &tmp), 0);
    if ((tmp.st_mode & 01777) != 01777 || (tmp.st_uid != geteuid() && tmp.st_uid != 0))
        GTEST_SKIP() << "/tmp is not the usual sticky folder open to all here";
    const bool working = access("/tmp/para", F_OK) == 0;
    m_home.SetEnvironment("MORV9274_HOME", "/tmp");
    const ProgramResult result = Run(WithXml({{"-cmd", "new"}}));
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kNewSetNotCreated) + "\n");
    const std::string told = PlainLines(m_home.ReadFile("stderr.txt"));
    // Who else can write it depends on /tmp's group here; the step never does.
    const std::string head = "morv9274: the program folder /tmp is not this user's alone (";
    const std::string tail = "); no run works in it; let MORV9274_HOME name a folder of the user's own into which the "
                             "drawing tool writes its export (VORNA.xml), and leave /tmp as it is: others share it\n";
    EXPECT_TRUE(told.size() > head.size() + tail.size() && told.rfind(head, 0) == 0 &&
                told.compare(told.size() - tail.size(), tail.size(), tail) == 0 &&
                std::count(told.begin(), told.end(), '\n') == 1)
        << told;
    EXPECT_EQ(told.find("chmod"), std::string::npos) << told;
    EXPECT_EQ(told.find("setfacl"), std::string::npos) << told;
    struct stat after {};
    ASSERT_EQ(stat("/tmp", &after), 0);
    EXPECT_EQ(after.st_mode, tmp.st_mode);
    EXPECT_EQ(access("/tmp/para", F_OK) == 0, working) << "no working folder made in /tmp";
}

TEST_F(StartupTest, AnotherUsersFileInTheWorkingFolderIsNeitherReadNorWritten)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play another local user";
    SaveNewSet();
    const std::string persons = m_home.ReadFile("plant.pvl");
    // Another user's whole set, open to all, planted as the committed set while the working folder was open to
    // others.
    std::string planted;
    ASSERT_NO_FATAL_FAILURE(CommitSetUnlikeANewOne(planted));
    ASSERT_NE(planted, persons);
    ASSERT_EQ(chown(m_home.Path("para/para.par").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(m_home.Path("para/para.par").c_str(), 0666), 0);

    // Not taken for the set to save beside the drawing.
    ProgramResult save = Run(WithXml({{"-cmd", "save"}, {"-engpath", m_home.Path("plant.evl")}}));
    EXPECT_EQ(save.exitCode, 0);
    EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);
    EXPECT_FALSE(m_home.Exists("plant.pvl.bak"));
    EXPECT_TRUE(m_home.ReadFile("para/para.par") == planted);

    // Nor written into: a new set takes its place as a file of this user's own.
    ProgramResult made = Run(WithXml({{"-cmd", "new"}}));
    EXPECT_EQ(JoinLines(made.boxes), "");
    struct stat st {};
    ASSERT_EQ(stat(m_home.Path("para/para.par").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(LanguageOf(m_home, "para/para.par"), 3);
}

TEST_F(StartupTest, AnEndedLockersNumberTakenByAProcessOfTheOwnersHoldsNoRun)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play another local user and to hand out a process number";
    // Another user opened the program folder, the working folder and the lock file while they were open to all (a
    // shell's `exec 9<DIR; flock -s 9`), and the process that took the locks has ended; a process of the owner's has
    // its number by now.
    SaveNewSet();
    testsupport::OtherUsersLocks other(kNobody, OpenTheLockToOthers(), true);
    ASSERT_EQ(other.Held(), 3);
    testsupport::ProcessWithNumber owners(other.Taker(), 0);
    if (!owners.Got())
        GTEST_SKIP() << "the system hands out no chosen process number here";
    const std::string persons = m_home.ReadFile("plant.pvl");
    ExpectEveryRunGoesOn();
    EXPECT_EQ(LanguageOf(m_home, "para/para.par"), 3) << "the new set";
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == m_home.ReadFile("para/para.par")) << "and it was saved";
}

namespace {

// Makes the runs of a home start as the first process of a process namespace of their own, with its own /proc, as
// in a sandbox or a container that shares the home. False where the system makes no such namespace.
bool RunInOwnPidNamespace(ProgramHome& home)
{
    home.WriteFile("pidns/run", "#!/bin/sh\nexec unshare -p -f --mount-proc '" MORV9274_BINARY "' \"$@\"\n");
    if (chmod(home.Path("pidns/run").c_str(), 0755) != 0)
        return false;
    home.UseProgram(home.Path("pidns/run"));
    return std::system("unshare -p -f --mount-proc true 2>/dev/null") == 0;
}

}  // namespace

TEST_F(StartupTest, ARunInAProcessNamespaceOfItsOwnWaitsOnlyForARunOfThisUserAndNamesItTruly)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play another local user and to make a process namespace";
    if (!RunInOwnPidNamespace(m_home))
        GTEST_SKIP() << "the system makes no process namespace here";
    // Beside another user's ended locker, the run goes on.
    SaveNewSet();
    {
        testsupport::OtherUsersLocks other(kNobody, OpenTheLockToOthers(), true);
        ASSERT_EQ(other.Held(), 3);
        ExpectEveryRunGoesOn();
    }

    // Beside a run of its own user outside the namespace, it waits, gives up, and names that run as it is.
    std::string working;
    ASSERT_NO_FATAL_FAILURE(CommitSetUnlikeANewOne(working));
    m_home.WriteFile("VORNA.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n</output>\n");
    ProgramHome inside;
    ASSERT_NO_FATAL_FAILURE(WorkOnProgramFolderOf(inside, m_home));
    ASSERT_TRUE(RunInOwnPidNamespace(inside));
    m_home.UseProgram(MORV9274_BINARY);
    ProgramResult second;
    bool shown = false;
    const std::string head = "morv9274: another run (process ";
    const std::string tail = " of user " + testsupport::UserText(geteuid()) + " in process namespace " +
        std::to_string(platform::OwnPidNamespace()) + ") still works in the program folder " + m_home.Dir().string() +
        "; this run gave up waiting for it; close that run's dialogs and main window, then give this command again\n";
    ProgramResult first = m_home.RunWindowCommand(WithXml({{"-cmd", "parser"}}), [&] {
        shown = true;
        second = inside.RunCommand(WithXml({{"-cmd", "new"}}));
        EXPECT_TRUE(m_home.ReadFile("para/para.par") == working) << "no run worked beside the first";
        const std::string err = inside.ReadFile("stderr.txt");
        const size_t at = err.find(head);
        const size_t end = at == std::string::npos ? at : err.find(tail, at);
        EXPECT_NE(end, std::string::npos) << err;
        if (end != std::string::npos) {
            // The number is one in this namespace, of the run of this program that shows its window.
            const std::string pid = err.substr(at + head.size(), end - at - head.size());
            char exe[4096] = {};
            EXPECT_GT(readlink(("/proc/" + pid + "/exe").c_str(), exe, sizeof exe - 1), 0) << pid;
            EXPECT_EQ(std::filesystem::path(exe), std::filesystem::canonical(MORV9274_BINARY));
            EXPECT_EQ(err.find(head, at + 1), std::string::npos) << "named once\n" << err;
        }
        EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(JoinLines(second.boxes),
              BoxLine(messages::kAlreadyRunning) + "\n" + BoxLine(messages::kNewSetNotCreated) + "\n");
}

TEST_F(StartupTest, AnotherUsersWorkingFilesAreNamedOrGiveWayToFilesOfTheRunsOwn)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to play another local user";
    // A run as another user left its exchange files in the working folder, before it was this user's alone.
    SaveNewSet();
    m_home.WriteFile("VORNA.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n</output>\n");
    const Keys open = WithXml({{"-cmd", "open"}, {"-engpath", m_home.Path("plant.evl")}});
    ASSERT_EQ(JoinLines(Run(open).boxes), "");
    std::vector<std::string> exchange;
    for (const auto& entry : std::filesystem::directory_iterator(m_home.Path("para")))
        if (entry.path().extension() == ".tmp")
            exchange.push_back(entry.path().string());
    ASSERT_FALSE(exchange.empty());
    for (const std::string& file : exchange) {
        ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    }
    // The exchange files are made anew by every evaluation: new ones of this user's take their places.
    ProgramResult evaluated = Run(open);
    EXPECT_EQ(evaluated.exitCode, 0);
    EXPECT_EQ(JoinLines(evaluated.boxes), "");
    EXPECT_EQ(m_home.ReadFile("stderr.txt"), "");
    for (const std::string& file : exchange) {
        struct stat st {};
        ASSERT_EQ(lstat(file.c_str(), &st), 0) << file;
        EXPECT_EQ(st.st_uid, 0u) << file;
    }
    // The working set is no file to be made anew: it is named, with its owner and what to do.
    ASSERT_EQ(chown(m_home.Path("para/para.par").c_str(), kNobody, kNobody), 0);
    const std::string persons = m_home.ReadFile("plant.pvl");
    ProgramResult save = Run(WithXml({{"-cmd", "save"}, {"-engpath", m_home.Path("plant.evl")}}));
    EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    EXPECT_EQ(PlainLines(m_home.ReadFile("stderr.txt")),
              "morv9274: " + m_home.Path("para/para.par") + " belongs to user " + testsupport::UserText(kNobody) +
                  ", not to this user " + testsupport::UserText(geteuid()) +
                  "; this run neither reads nor writes it; remove it (rm " + m_home.Path("para/para.par") +
                  "): it stands in the user's own folder; then give the command again\n");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);
}

// A command file that is not there, or that cannot be read as one, gives the program no command: the run shows its box
// and makes nothing in the program folder (no working folder, no lock file).
TEST_F(StartupTest, ARunWhoseCommandFileIsMissingMakesNothingInTheProgramFolder)
{
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"missing", [] {}},
        {"a folder", [this] { std::filesystem::create_directories(m_home.Path("commands.txt")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_home.Path("commands.txt"));
        c.make();
        const auto before = std::filesystem::directory_iterator(m_home.Dir());
        std::vector<std::string> was;
        for (const auto& entry : before)
            was.push_back(entry.path().filename().string());
        const ProgramResult result = m_home.Run({"-cmdfile", "\"" + m_home.Path("commands.txt") + "\""});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kCommandFileUnreadable) + "\n");
        EXPECT_FALSE(m_home.Exists("para"));
        EXPECT_FALSE(m_home.Exists(".morv9274.lock"));
        std::vector<std::string> now;
        for (const auto& entry : std::filesystem::directory_iterator(m_home.Dir()))
            now.push_back(entry.path().filename().string());
        std::sort(was.begin(), was.end());
        std::sort(now.begin(), now.end());
        // The run's own output files of the test (its standard error) aside, nothing new stands there.
        std::vector<std::string> made;
        std::set_difference(now.begin(), now.end(), was.begin(), was.end(), std::back_inserter(made));
        made.erase(std::remove_if(made.begin(), made.end(),
                                  [](const std::string& name) { return name.rfind("std", 0) == 0; }),
                   made.end());
        EXPECT_TRUE(made.empty()) << made.front();
    }
}
