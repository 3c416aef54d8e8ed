// The real program and the person's files: working files written whole when a run is killed at the moment of a
// write, a person's set beside the drawing that is never lost, the command file's bounds and the temporaries of
// killed runs.
#include "Accounts.h"
#include "ProgramRun.h"
#include "ThreadCpuTime.h"

#include "platform/HeadlessPrompts.h"
#include "platform/UserLines.h"
#include "platform/Win32File.h"
#include "store/CParaDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::ProgramHome;
using testsupport::ProgramResult;
using testsupport::BoxLine;
using testsupport::JoinLines;
using Keys = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr size_t kParaFileSize = 152150;

unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
}

// The program's hidden temporaries in a folder.
std::vector<std::string> Temporaries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(".morv9274-", 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

class WorkingFilesTest : public ::testing::Test {
protected:
    Keys Command(const char* command) const
    {
        return {{"-cmd", command}, {"-engpath", m_home.Path("plant.evl")}, {"-xmlpath", m_home.Path("VORNA.xml")}};
    }
    ProgramResult Run(const char* command) const { return m_home.RunCommand(Command(command)); }
    // The run is killed (SIGKILL) in the middle of its n-th write to a file.
    ProgramResult RunKilledAtWrite(const char* command, int n) const
    {
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string asanBefore = asan ? asan : "";
        setenv("LD_PRELOAD", KILL_AT_WRITE_LIBRARY, 1);
        setenv("KILL_AT_WRITE", std::to_string(n).c_str(), 1);
        // In the sanitizer build the preloaded library comes before the sanitizer's runtime.
        setenv("ASAN_OPTIONS", (asanBefore + (asan ? ":" : "") + "verify_asan_link_order=0").c_str(), 1);
        ProgramResult result = Run(command);
        unsetenv("LD_PRELOAD");
        unsetenv("KILL_AT_WRITE");
        if (asan)
            setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
        else
            unsetenv("ASAN_OPTIONS");
        return result;
    }
    // The run while another program changes the file named source as the program copies it, or, with when
    // "open", as the program opens it to copy it (ChangeWhileCopied.cpp).
    ProgramResult RunWhileChanged(const char* command, const char* source, const char* change,
                                  const char* when = nullptr)
    {
        m_home.SetEnvironment("CHANGE_SOURCE", source);
        m_home.SetEnvironment("CHANGE_WHILE_COPIED", change);
        m_home.SetEnvironment("CHANGE_WHEN", when ? std::optional<std::string>(when) : std::nullopt);
        ProgramResult result = RunPreloaded(command, CHANGE_WHILE_COPIED_LIBRARY);
        for (const char* name : {"CHANGE_SOURCE", "CHANGE_WHILE_COPIED", "CHANGE_WHEN"})
            m_home.SetEnvironment(name, std::nullopt);
        return result;
    }
    // The run with a library of the tests preloaded.
    ProgramResult RunPreloaded(const char* command, const char* library)
    {
        const char* asan = std::getenv("ASAN_OPTIONS");
        m_home.SetEnvironment("LD_PRELOAD", library);
        // In the sanitizer build the preloaded library comes before the sanitizer's runtime.
        m_home.SetEnvironment("ASAN_OPTIONS",
                              std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0");
        ProgramResult result = Run(command);
        m_home.SetEnvironment("LD_PRELOAD", std::nullopt);
        m_home.SetEnvironment("ASAN_OPTIONS", asan ? std::optional<std::string>(asan) : std::nullopt);
        return result;
    }
    // The person's set beside the drawing: a saved new set with another language code, so that it differs from
    // every set "new" makes.
    std::string MakePersonsSet()
    {
        EXPECT_EQ(JoinLines(Run("new").boxes), "");
        EXPECT_EQ(JoinLines(Run("save").boxes), "");
        EXPECT_TRUE(testsupport::WithParameterFile(m_home, "plant.pvl", true, [](CParaDaten& store) {
            EXPECT_TRUE(store.SetSprache(CParaDaten::kWorkFile, 1));
        }));
        return m_home.ReadFile("plant.pvl");
    }
    // The command for another drawing of the same drawing export.
    Keys CommandFor(const char* command, const std::string& drawing) const
    {
        return {{"-cmd", command}, {"-engpath", m_home.Path(drawing)}, {"-xmlpath", m_home.Path("VORNA.xml")}};
    }
    // A set beside a drawing unlike any other: a new set with a designation of its own.
    std::string SetBeside(const std::string& relative, const std::string& newSet, const char* designation)
    {
        m_home.WriteFile(relative, newSet);
        EXPECT_TRUE(testsupport::WithParameterFile(m_home, relative, true, [&](CParaDaten& store) {
            EXPECT_TRUE(store.SetUserBezeichnung(CParaDaten::kWorkFile, 1, designation));
        }));
        return m_home.ReadFile(relative);
    }
    // Takes away every copy the program folder keeps of the set last stored beside the drawing (the working set, its
    // working copy, the program's own copy), so that "open" has none to keep.
    void DropCopiesOfTheStoredSet() const
    {
        for (const char* copy : {"para/para.par", "para/morv9274.par", "para/stored.par"})
            std::filesystem::remove(m_home.Path(copy));
    }
    bool IsSoundSet(const std::string& relative) const
    {
        bool complete = false;
        testsupport::WithParameterFile(m_home, relative, false, [&](CParaDaten& store) {
            complete = store.IsSoundFile(CParaDaten::kWorkFile);
        });
        return complete && m_home.ReadFile(relative).size() == kParaFileSize;
    }

    ProgramHome m_home;
};

}  // namespace

TEST_F(WorkingFilesTest, ARunKilledAtAnyWriteNeverLetsSaveStoreATornSet)
{
    const std::string persons = MakePersonsSet();
    const std::string newSet = m_home.ReadFile("para/para.par");

    int killed = 0;
    for (int n = 1; n < 50; ++n) {
        SCOPED_TRACE("killed at write " + std::to_string(n));
        ProgramResult run = RunKilledAtWrite("new", n);
        if (run.exitCode == 0)
            break;  // "new" made fewer writes than n
        ASSERT_EQ(run.exitCode, 128 + 9);
        ++killed;
        ASSERT_TRUE(IsSoundSet("para/para.par")) << "working file 1 is whole after the kill";

        ProgramResult save = Run("save");
        if (m_home.ReadFile("para/para.record").find("\norigin loading") != std::string::npos) {
            // The "new" did not end: what the working set holds is no drawing's known set, and no save stores it
            // until a set is made again.
            EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
            EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);
            ASSERT_EQ(JoinLines(Run("new").boxes), "");
            save = Run("save");
        }
        EXPECT_EQ(JoinLines(save.boxes), "");
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == m_home.ReadFile("para/para.par"));
        EXPECT_TRUE(IsSoundSet("plant.pvl")) << "the person's file is replaced only by a whole set";
        EXPECT_TRUE(m_home.ReadFile("plant.pvl.bak") == persons) << "the replaced set is kept";
        EXPECT_TRUE(Temporaries(m_home.Path("para")).empty()) << "the killed run's temporary is gone";
        m_home.WriteFile("plant.pvl", persons);
    }
    EXPECT_GE(killed, 2) << "the creation and the language code are two writes at least";

    // A save killed in the middle of its copies leaves the person's file whole and its temporary behind, which the
    // next start removes (killed at the write that records a temporary, it leaves none).
    int leftBehind = 0;
    for (int n = 1; n < 20; ++n) {
        SCOPED_TRACE("save killed at write " + std::to_string(n));
        m_home.WriteFile("plant.pvl", persons);
        std::filesystem::remove(m_home.Path("plant.pvl.bak"));
        ProgramResult save = RunKilledAtWrite("save", n);
        if (save.exitCode == 0)
            break;
        const std::string stored = m_home.ReadFile("plant.pvl");
        EXPECT_TRUE(stored == persons || stored == newSet);
        if (!Temporaries(m_home.Dir()).empty())
            ++leftBehind;
        // The next start that takes the program folder ("new" makes the same new set again).
        EXPECT_EQ(JoinLines(Run("new").boxes), "");
        EXPECT_TRUE(Temporaries(m_home.Dir()).empty()) << "removed at the next start";
    }
    EXPECT_GE(leftBehind, 2) << "the copy to the \".bak\" and the copy of the set were killed halfway";
}

// The drawing tool opens a second drawing (or makes a new one) while the first is open, and the run is ended just
// before any of its first calls that change anything (the stale socket's removal, the locks, the record of the working
// set) or in the middle of any later write: by SIGKILL, or by SIGTERM as the desktop sends it at the end of the
// session. Whatever moment it ends at, no command stores the first drawing's set, or a set loaded halfway, beside the
// second drawing: "save" and "saveas" of the second drawing, and a window command, either work on the second drawing's
// own set (the command ended after it was loaded or made) or are refused with their box and one line that names the
// drawing and the step. The sets beside both drawings stay as they were, and nothing stays stuck: the first drawing
// opens again at once, and the second drawing opened again saves its own set.
TEST_F(WorkingFilesTest, AnOpenOrNewEndedAtAnyMomentLetsNoCommandStoreOrEditAnotherDrawingsSet)
{
    m_home.WriteFile("VORNA.xml", testsupport::kEmptyDrawing);
    ASSERT_EQ(JoinLines(Run("new").boxes), "");
    const std::string newSet = m_home.ReadFile("para/para.par");
    const std::string first = SetBeside("plant.pvl", newSet, "first");
    const std::string second = SetBeside("other.pvl", newSet, "second");
    const std::string other = m_home.Path("other.evl");
    const struct {
        const char* command;
        const char* signal;
        int status;
        const char* at;  // KILL_BEFORE_CHANGE: before the n-th changing call; KILL_AT_WRITE: in the n-th write
        int points;      // how many points at most (the command ends at fewer where it makes fewer)
    } ends[] = {
        {"open", "SIGKILL", 128 + 9, "KILL_BEFORE_CHANGE", 10}, {"open", "SIGTERM", 128 + 15, "KILL_BEFORE_CHANGE", 10},
        {"new", "SIGKILL", 128 + 9, "KILL_BEFORE_CHANGE", 10},  {"new", "SIGTERM", 128 + 15, "KILL_BEFORE_CHANGE", 10},
        {"open", "SIGKILL", 128 + 9, "KILL_AT_WRITE", 100},     {"open", "SIGTERM", 128 + 15, "KILL_AT_WRITE", 100},
        {"new", "SIGKILL", 128 + 9, "KILL_AT_WRITE", 100},      {"new", "SIGTERM", 128 + 15, "KILL_AT_WRITE", 100},
    };
    // The first drawing is open; the program folder's working files as that left them are put back before each end,
    // as a run of "open" of the first drawing leaves them.
    ASSERT_EQ(JoinLines(m_home.RunCommand(Command("open")).boxes), "");
    const std::filesystem::path working = m_home.Path("para");
    const std::filesystem::path opened = m_home.Path("para.opened");
    std::filesystem::copy(working, opened, std::filesystem::copy_options::recursive);
    const auto firstOpen = [&] {
        std::filesystem::remove_all(working);
        std::filesystem::copy(opened, working, std::filesystem::copy_options::recursive);
    };
    for (const auto& end : ends) {
        const std::string command = end.command;
        int refused = 0;
        int ended = 0;
        // Once the command's set is recorded, every later write is the drawing evaluation's, on that set: a few of
        // them in a row whose save stores the second drawing's own set stand for the rest.
        int servedInARow = 0;
        // Ends after the set was loaded or made whose save stored it: the record tells such an end from one before.
        int served = 0;
        for (int n = 1; n <= end.points && servedInARow < 5; ++n) {
            SCOPED_TRACE(command + " ended by " + end.signal + " at " + end.at + "=" + std::to_string(n));
            firstOpen();
            const bool atWrite = std::string(end.at) == "KILL_AT_WRITE";
            m_home.Preload(KILL_AT_WRITE_LIBRARY, {{"KILL_AT_WRITE", atWrite ? std::to_string(n) : "0"},
                                                   {"KILL_BEFORE_CHANGE", atWrite ? "0" : std::to_string(n)},
                                                   {"KILL_SIGNAL", end.signal}});
            const ProgramResult run = m_home.RunCommand(CommandFor(end.command, "other.evl"));
            m_home.NoPreload();
            if (run.exitCode == 0)
                break;  // the command made fewer changes than n
            ASSERT_EQ(run.exitCode, end.status);
            ++ended;
            EXPECT_TRUE(m_home.ReadFile("other.pvl") == second) << "the second drawing's set stays";
            EXPECT_TRUE(m_home.ReadFile("plant.pvl") == first) << "the first drawing's set stays";
            // The save of the second drawing stores its own set (loaded or made new), or nothing.
            const ProgramResult save = m_home.RunCommand(CommandFor("save", "other.evl"));
            const std::string told = testsupport::ProgramLines(m_home.ReadFile("stderr.txt"));
            if (JoinLines(save.boxes).empty()) {
                EXPECT_EQ(told, "");
                EXPECT_TRUE(m_home.ReadFile("other.pvl") == (command == "open" ? second : newSet))
                    << "only the second drawing's own set is stored beside it";
                m_home.WriteFile("other.pvl", second);
                std::filesystem::remove(m_home.Path("other.pvl.bak"));
                ++servedInARow;
                ++served;
                continue;
            }
            EXPECT_EQ(served, 0) << "an end after the set was loaded or made is not told as one before it";
            servedInARow = 0;
            ++refused;
            EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
            // One line, which names the second drawing and the step that loads its set.
            EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
            EXPECT_NE(told.find("the set is not stored beside the drawing " + other + "; give the command open "),
                      std::string::npos)
                << told;
            EXPECT_NE(told.find("for the drawing " + other + ", so that its set is loaded, then give the command again"),
                      std::string::npos)
                << told;
            EXPECT_TRUE(m_home.ReadFile("other.pvl") == second);
            EXPECT_FALSE(m_home.Exists("other.pvl.bak"));
            if (refused <= 2) {
                // Every command that stores or edits the working set is refused alike.
                const ProgramResult saveas = m_home.RunCommand(CommandFor("saveas", "other.evl"));
                EXPECT_EQ(JoinLines(saveas.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
                const ProgramResult parser = m_home.RunCommand(CommandFor("parser", "other.evl"));
                EXPECT_EQ(JoinLines(parser.boxes), BoxLine(messages::kWorkCopyNotPrepared) + "\n");
                EXPECT_NE(testsupport::ProgramLines(m_home.ReadFile("stderr.txt"))
                              .find("the command \"parser\" ends, and nothing is written into the working set"),
                          std::string::npos);
                EXPECT_TRUE(m_home.ReadFile("other.pvl") == second);
                EXPECT_FALSE(m_home.Exists("other.pvl.bak"));
                // Nothing stays stuck: the step followed, the second drawing's own set is stored.
                ASSERT_EQ(JoinLines(m_home.RunCommand(CommandFor("open", "other.evl")).boxes), "");
                EXPECT_EQ(JoinLines(m_home.RunCommand(CommandFor("save", "other.evl")).boxes), "");
                EXPECT_TRUE(m_home.ReadFile("other.pvl") == second);
                EXPECT_TRUE(m_home.ReadFile("other.pvl.bak") == second);
                std::filesystem::remove(m_home.Path("other.pvl.bak"));
            }
        }
        EXPECT_GE(ended, 3) << command << ", " << end.signal << ", " << end.at;
        EXPECT_GE(refused, 1) << command << ", " << end.signal << ", " << end.at;
        // The writes reach past the load; the first changes all come before it.
        if (std::string(end.at) == "KILL_AT_WRITE") {
            EXPECT_GE(served, 1) << command << ", " << end.signal << ", " << end.at;
        }
    }
    // The first drawing opens again at once, and its set stays.
    firstOpen();
    ASSERT_EQ(JoinLines(m_home.RunCommand(Command("open")).boxes), "");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == first);
    // The step followed: the second drawing opened again, its save stores its own set.
    ASSERT_EQ(JoinLines(m_home.RunCommand(CommandFor("open", "other.evl")).boxes), "");
    const ProgramResult saved = m_home.RunCommand(CommandFor("save", "other.evl"));
    EXPECT_EQ(JoinLines(saved.boxes), "");
    EXPECT_EQ(m_home.ReadFile("stderr.txt"), "");
    EXPECT_TRUE(m_home.ReadFile("other.pvl") == second);
    EXPECT_TRUE(m_home.ReadFile("other.pvl.bak") == second);
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == first);
}

// The record of the working set is the run's own file: a folder, a link, a record cut short or one of another user's
// at its name is none. No command then stores or edits the working set, each says why and what helps, and the next
// "open" replaces what stands there (a folder with files in it is named with the step that removes it), after which
// every command works again.
TEST_F(WorkingFilesTest, ARecordThatIsAFolderALinkOrTornCountsAsNoneAndTheNextOpenReplacesIt)
{
    m_home.WriteFile("VORNA.xml", testsupport::kEmptyDrawing);
    ASSERT_EQ(JoinLines(Run("new").boxes), "");
    ASSERT_EQ(JoinLines(Run("save").boxes), "");
    ASSERT_EQ(JoinLines(Run("open").boxes), "");
    const std::string record = "para/para.record";
    const std::string whole = m_home.ReadFile(record);
    const std::string set = m_home.ReadFile("plant.pvl");
    ASSERT_FALSE(whole.empty());
    const struct {
        const char* name;
        std::function<void()> make;
        const char* state;
        bool full;  // a folder with a file in it: "open" names it and the step
    } cases[] = {
        {"missing", [&] { std::filesystem::remove(m_home.Path(record)); }, "is missing", false},
        {"an empty folder", [&] { std::filesystem::create_directory(m_home.Path(record)); }, "is a folder", false},
        {"a folder with a file", [&] {
             std::filesystem::create_directory(m_home.Path(record));
             m_home.WriteFile(record + "/note", "x");
         }, "is a folder", true},
        {"a link to a whole record", [&] {
             m_home.WriteFile("elsewhere.record", whole);
             std::filesystem::create_symlink(m_home.Path("elsewhere.record"), m_home.Path(record));
         }, "is a symbolic link", false},
        {"cut short", [&] { m_home.WriteFile(record, whole.substr(0, whole.size() - 3)); },
         "cannot be read or is not whole", false},
        {"a second name", [&] {
             m_home.WriteFile("elsewhere.record", whole);
             std::filesystem::create_hard_link(m_home.Path("elsewhere.record"), m_home.Path(record));
         }, "has 2 links", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_home.Path(record));
        std::filesystem::remove(m_home.Path("elsewhere.record"));
        c.make();
        const ProgramResult save = Run("save");
        EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
        EXPECT_EQ(testsupport::ProgramLines(m_home.ReadFile("stderr.txt")),
                  "morv9274: " +
                      platform::Compose(platform::LineId::SetUnrecorded,
                                        {m_home.Path("para/para.par"), m_home.Path(record), c.state,
                                         "the set is not stored beside the drawing " + m_home.Path("plant.evl"),
                                         "the drawing " + m_home.Path("plant.evl")}) +
                      "\n");
        EXPECT_EQ(JoinLines(Run("parser").boxes), BoxLine(messages::kWorkCopyNotPrepared) + "\n");
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == set);
        EXPECT_FALSE(m_home.Exists("plant.pvl.bak"));
        ProgramResult open = Run("open");
        if (c.full) {
            EXPECT_EQ(JoinLines(open.boxes), BoxLine(messages::kWorkCopyNotPrepared) + "\n");
            const std::string line = testsupport::ProgramLines(m_home.ReadFile("stderr.txt"));
            const std::string step = "; move that folder away (mv " + m_home.Path(record) + " " +
                m_home.Path(record) + ".away), then give the command again\n";
            ASSERT_GE(line.size(), step.size());
            EXPECT_EQ(line.substr(line.size() - step.size()), step) << line;
            // The step followed: the folder and what it holds stay, away from the record's name.
            ASSERT_EQ(std::system(("mv '" + m_home.Path(record) + "' '" + m_home.Path(record) + ".away'").c_str()), 0);
            open = Run("open");
        }
        EXPECT_EQ(JoinLines(open.boxes), "");
        EXPECT_EQ(m_home.ReadFile("stderr.txt"), "");
        struct stat st {};
        ASSERT_EQ(lstat(m_home.Path(record).c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode) && st.st_nlink == 1);
        EXPECT_TRUE(m_home.ReadFile("elsewhere.record").empty() || m_home.ReadFile("elsewhere.record") == whole)
            << "nothing is written through a link or a second name";
        const ProgramResult again = Run("save");
        EXPECT_EQ(JoinLines(again.boxes), "");
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == set);
        std::filesystem::remove(m_home.Path("plant.pvl.bak"));
    }
}

// After "new" of a second drawing the working copy held the first drawing's set: with the new working set then cut
// short, the save of the second drawing gives no step that puts that copy back over the working set, and stores
// nothing; the step it gives, followed, stores the second drawing's own set.
TEST_F(WorkingFilesTest, NoStepPutsAnotherDrawingsWorkingCopyOverTheWorkingSet)
{
    m_home.WriteFile("VORNA.xml", testsupport::kEmptyDrawing);
    ASSERT_EQ(JoinLines(Run("new").boxes), "");
    const std::string first = SetBeside("plant.pvl", m_home.ReadFile("para/para.par"), "first");
    ASSERT_EQ(JoinLines(Run("open").boxes), "");
    ASSERT_EQ(JoinLines(m_home.RunCommand(CommandFor("new", "other.evl")).boxes), "");
    const std::string made = m_home.ReadFile("para/para.par");
    m_home.WriteFile("para/para.par", made.substr(0, made.size() / 2));
    const ProgramResult save = m_home.RunCommand(CommandFor("save", "other.evl"));
    EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    const std::string told = testsupport::ProgramLines(m_home.ReadFile("stderr.txt"));
    EXPECT_EQ(told.find("(cp "), std::string::npos) << told;
    EXPECT_NE(told.find("; open the drawing again, so that its set is loaded anew, then save again\n"),
              std::string::npos)
        << told;
    EXPECT_FALSE(m_home.Exists("other.pvl"));
    // The step followed: the drawing opened again (no set stands beside it yet), then saved.
    EXPECT_EQ(JoinLines(m_home.RunCommand(CommandFor("open", "other.evl")).boxes),
              BoxLine(messages::kOpenNotLoaded) + "\n");
    EXPECT_EQ(JoinLines(m_home.RunCommand(CommandFor("save", "other.evl")).boxes), "");
    EXPECT_TRUE(m_home.ReadFile("other.pvl") == m_home.ReadFile("para/para.par"));
    EXPECT_FALSE(m_home.ReadFile("other.pvl") == first);
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == first);
}

// Another program (the person's sync tool or editor, a second program that ignored the lock) cuts, empties, grows or
// rewrites the working set while "save" copies it: the person's set and its backup keep their bytes, the save's box
// and one line say what happened and what to do, and no temporary stays. An unchanged set that the kernel copies in
// parts is stored whole.
TEST_F(WorkingFilesTest, AWorkingSetChangedWhileItIsSavedIsNotStored)
{
    const std::string persons = MakePersonsSet();
    const std::string working = m_home.ReadFile("para/para.par");
    const std::string told = "morv9274: " + m_home.Path("plant.pvl") + " could not be written (the working set " +
        m_home.Path("para/para.par") +
        " changed while it was checked and copied and is no whole parameter set now, and its working copy " +
        m_home.Path("para/morv9274.par") +
        " is missing): the set is not stored beside the drawing, and what was changed since the last save is lost "
        "with the working set and its working copy; open the drawing again, so that its set is loaded anew, then save "
        "again\n";
    for (const char* command : {"save", "saveas"}) {
        for (const char* change : {"cut", "empty", "grow", "rewrite"}) {
            SCOPED_TRACE(std::string(command) + ", working set changed: " + change);
            m_home.WriteFile("para/para.par", working);
            m_home.WriteFile("plant.pvl.bak", "an older set\r\n");
            ProgramResult save = RunWhileChanged(command, "para.par", change);
            EXPECT_EQ(save.exitCode, 0);
            EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
            const std::string err = m_home.ReadFile("stderr.txt");
            const size_t at = err.find(told);
            EXPECT_NE(at, std::string::npos) << err;
            EXPECT_EQ(err.find("plant.pvl", at + told.size()), std::string::npos) << "said once\n" << err;
            EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);
            EXPECT_EQ(m_home.ReadFile("plant.pvl.bak"), "an older set\r\n");
            EXPECT_TRUE(Temporaries(m_home.Dir()).empty());
        }
    }
    m_home.WriteFile("para/para.par", working);
    ProgramResult save = RunWhileChanged("save", "para.par", "short");
    EXPECT_EQ(JoinLines(save.boxes), "");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == working);
    EXPECT_TRUE(m_home.ReadFile("plant.pvl.bak") == persons);
}

// Another program changes the working set after the save checked it and before the copy opens it: the copy finds
// the file as it is then and sees no change while it copies, yet what it holds is not the set checked. The person's
// set and its backup keep their bytes (or no set appears where there was none), and the box and the line say so.
TEST_F(WorkingFilesTest, AWorkingSetChangedBetweenItsCheckAndItsCopyIsNotStored)
{
    const std::string persons = MakePersonsSet();
    const std::string working = m_home.ReadFile("para/para.par");
    const std::string told = "morv9274: " + m_home.Path("plant.pvl") + " could not be written (the working set " +
        m_home.Path("para/para.par") + " changed while it was checked and copied";
    for (const char* command : {"save", "saveas"}) {
        for (const bool replaces : {true, false}) {
            for (const char* change : {"rewrite", "cut"}) {
                SCOPED_TRACE(std::string(command) + (replaces ? ", over the person's set" : ", no set there") +
                             ", working set changed: " + change);
                m_home.WriteFile("para/para.par", working);
                std::filesystem::remove(m_home.Path("plant.pvl"));
                std::filesystem::remove(m_home.Path("plant.pvl.bak"));
                if (replaces) {
                    m_home.WriteFile("plant.pvl", persons);
                    m_home.WriteFile("plant.pvl.bak", "an older set\r\n");
                }
                ProgramResult save = RunWhileChanged(command, "para.par", change, "open");
                EXPECT_EQ(save.exitCode, 0);
                EXPECT_FALSE(m_home.ReadFile("para/para.par") == working) << "the working set was changed";
                EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
                const std::string err = m_home.ReadFile("stderr.txt");
                EXPECT_NE(err.find(told), std::string::npos) << err;
                if (replaces) {
                    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);
                    EXPECT_EQ(m_home.ReadFile("plant.pvl.bak"), "an older set\r\n");
                } else {
                    EXPECT_FALSE(m_home.Exists("plant.pvl"));
                    EXPECT_FALSE(m_home.Exists("plant.pvl.bak"));
                }
                EXPECT_TRUE(Temporaries(m_home.Dir()).empty());
            }
        }
    }
}

// Another run stores its set beside the drawing after this save found what stood there (the person's set, or nothing)
// and before this one replaces it: the other run's set stays, and so does the backup; this run's set stays in its
// working copy, the box and one line say so, and no temporary stays.
TEST_F(WorkingFilesTest, ASetAnotherRunStoresWhileThisOneSavesStaysAndTheSaveSaysSo)
{
    const std::string persons = MakePersonsSet();
    const std::string working = m_home.ReadFile("para/para.par");
    const std::string others = "the set another run stored\r\n";
    const std::string step = "; open the drawing again to work on what stands there, or save again to store this "
                             "run's set in its place (what stands there then becomes the backup)\n";
    m_home.SetEnvironment("CHANGE_WITH", m_home.Path("others.pvl"));
    m_home.SetEnvironment("CHANGE_TARGET", m_home.Path("plant.pvl"));
    for (const char* command : {"save", "saveas"}) {
        for (const bool replaces : {true, false}) {
            SCOPED_TRACE(std::string(command) + (replaces ? ", over the person's set" : ", no set there"));
            std::filesystem::remove(m_home.Path("plant.pvl"));
            std::filesystem::remove(m_home.Path("plant.pvl.bak"));
            if (replaces) {
                m_home.WriteFile("plant.pvl", persons);
                m_home.WriteFile("plant.pvl.bak", "an older set\r\n");
            }
            m_home.WriteFile("others.pvl", others);
            ProgramResult save = RunWhileChanged(command, "para.par", "replace");
            EXPECT_FALSE(m_home.Exists("others.pvl")) << "the other run stored its set";
            EXPECT_EQ(save.exitCode, 0);
            EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
            const std::string reason = replaces ? "another run replaced it after this run opened it"
                                                : "another run stored a file there after this run found none";
            const std::string told = "morv9274: " + m_home.Path("plant.pvl") + " could not be written (" + reason +
                "; the file there now belongs to user " + testsupport::UserText(geteuid()) +
                "): what stands there stays, and this run's set is not stored beside the drawing and stays in its "
                "working copy" +
                step;
            const std::string err = m_home.ReadFile("stderr.txt");
            EXPECT_NE(err.find(told), std::string::npos) << err;
            EXPECT_EQ(m_home.ReadFile("plant.pvl"), others);
            if (replaces)
                EXPECT_EQ(m_home.ReadFile("plant.pvl.bak"), "an older set\r\n");
            else
                EXPECT_FALSE(m_home.Exists("plant.pvl.bak"));
            EXPECT_TRUE(m_home.ReadFile("para/para.par") == working) << "this run's set stays in its working copy";
            EXPECT_TRUE(Temporaries(m_home.Dir()).empty());
        }
    }
    m_home.SetEnvironment("CHANGE_WITH", std::nullopt);
    m_home.SetEnvironment("CHANGE_TARGET", std::nullopt);
}

// The umask is read without setting it (umask(2) sets it for an instant, and a file another thread makes then gets
// the wrong mode), and a file a run makes anew still gets the mode the umask gives it.
TEST_F(WorkingFilesTest, ARunReadsItsUmaskWithoutSettingIt)
{
    const std::string calls = m_home.Path("umask-calls");
    m_home.SetEnvironment("UMASK_CALLS", calls);
    const mode_t before = umask(027);
    const ProgramResult created = RunPreloaded("new", UMASK_CALLS_LIBRARY);
    const ProgramResult saved = RunPreloaded("save", UMASK_CALLS_LIBRARY);
    umask(before);
    m_home.SetEnvironment("UMASK_CALLS", std::nullopt);
    EXPECT_EQ(JoinLines(created.boxes), "");
    EXPECT_EQ(JoinLines(saved.boxes), "");
    // Both runs had the library, and neither called umask.
    EXPECT_EQ(m_home.ReadFile("umask-calls"), "loaded\nloaded\n");
    // The set beside the drawing is a file the save made anew.
    EXPECT_EQ(ModeOf(m_home.Path("plant.pvl")), 0640u);
}

TEST_F(WorkingFilesTest, SaveRefusesAWorkingFileThatIsNotAWholeSet)
{
    const std::string persons = MakePersonsSet();
    // A working file cut short, as a crash of an earlier version could leave it.
    std::string torn = m_home.ReadFile("para/para.par");
    torn.resize(100000);
    m_home.WriteFile("para/para.par", torn);
    for (const char* command : {"save", "saveas"}) {
        ProgramResult result = Run(command);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(JoinLines(result.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n") << command;
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons) << command;
        EXPECT_FALSE(m_home.Exists("plant.pvl.bak")) << command;
    }
    // "open" takes a damaged parameter file for what it is: no parameter set. Cut, a line doubled (the last one
    // dropped, so its length is right), data after its end.
    const std::string line = persons.substr(298 + 73 * 200, 73);
    const std::string damaged[] = {
        torn,
        persons.substr(0, 298 + 73 * 200) + line + persons.substr(298 + 73 * 200, persons.size() - 298 - 73 * 201),
        persons + std::string(1 << 20, 'F'),
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        m_home.WriteFile("plant.pvl", bytes);
        // No copy of the set the program last stored there is left to keep.
        DropCopiesOfTheStoredSet();
        ProgramResult open = Run("open");
        ASSERT_FALSE(open.boxes.empty());
        EXPECT_EQ(open.boxes[0], BoxLine(messages::kOpenWrongFile));
        EXPECT_TRUE(IsSoundSet("para/para.par")) << "an empty set in its place";
        EXPECT_EQ(testsupport::RecordedOrigin(m_home), "placeholder");
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == bytes);
    }
}

// One byte of the header flipped, in the working set ("save") or in the person's set ("open"): a letter of the
// magic, a line end, a size digit turned into a letter, a version digit turned into a letter, a blank, a letter of
// DATA. Each is refused as a damaged set is, and no file of the person changes.
TEST_F(WorkingFilesTest, ASetWithOneHeaderByteFlippedIsNeitherOpenedNorSaved)
{
    const std::string persons = MakePersonsSet();
    const std::string working = m_home.ReadFile("para/para.par");
    const struct {
        size_t at;
        char mask;
    } flips[] = {{20, 0x01}, {33, 0x40}, {55, 0x01}, {107, 0x40}, {200, 0x01}, {297, 0x01}};
    for (const char* command : {"save", "open"}) {
        for (const auto& flip : flips) {
            SCOPED_TRACE(std::string(command) + " header byte " + std::to_string(flip.at));
            const bool open = std::string(command) == "open";
            std::string damaged = open ? persons : working;
            damaged[flip.at] ^= flip.mask;
            m_home.WriteFile("plant.pvl", open ? damaged : persons);
            m_home.WriteFile("para/para.par", open ? working : damaged);
            // No copy of the set the program last stored there is left to keep.
            if (open)
                DropCopiesOfTheStoredSet();
            ProgramResult result = Run(command);
            EXPECT_EQ(result.exitCode, 0);
            ASSERT_FALSE(result.boxes.empty());
            EXPECT_EQ(result.boxes[0], BoxLine(open ? messages::kOpenWrongFile : messages::kSaveBesideDrawingFailed));
            EXPECT_TRUE(m_home.ReadFile("plant.pvl") == (open ? damaged : persons));
            EXPECT_FALSE(m_home.Exists("plant.pvl.bak"));
            if (open) {
                EXPECT_TRUE(IsSoundSet("para/para.par")) << "an empty set in its place";
                EXPECT_EQ(testsupport::RecordedOrigin(m_home), "placeholder");
            } else {
                EXPECT_EQ(result.boxes.size(), 1u);
                EXPECT_TRUE(m_home.ReadFile("para/para.par") == damaged);
            }
        }
    }
}

TEST_F(WorkingFilesTest, ASetThatWasNotLoadedNeverReplacesThePersonsSetUnasked)
{
    const std::string persons = MakePersonsSet();
    const std::string asked = BoxLine(messages::kSavePlaceholder);

    // The person's set cannot be loaded as one ("open" replaces it by an empty set): "save" asks, and the answer
    // of a box nobody can answer is no, so the person's set stays.
    std::string foreign = persons;
    foreign.replace(0, 32, "KAVELMOR_STEUERKONTORE_DATA_FILE");
    m_home.WriteFile("plant.pvl", foreign);
    DropCopiesOfTheStoredSet();
    ASSERT_EQ(Run("open").boxes.size(), 2u);  // 1.004, then 1.009 for the missing drawing export
    ProgramResult save = Run("save");
    EXPECT_EQ(JoinLines(save.boxes), asked + "\n");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == foreign);
    EXPECT_FALSE(m_home.Exists("plant.pvl.bak"));

    // Beside a drawing without a set there is nothing to lose: the set is stored and is the drawing's own from then.
    std::filesystem::remove(m_home.Path("plant.pvl"));
    EXPECT_EQ(JoinLines(Run("save").boxes), "");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == m_home.ReadFile("para/para.par"));
    m_home.WriteFile("plant.pvl", persons);
    EXPECT_EQ(JoinLines(Run("save").boxes), "");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl.bak") == persons) << "replaced, and kept beside it";

    // A set that is missing: the same question. After "new" the set is the person's choice again.
    std::filesystem::rename(m_home.Path("plant.pvl"), m_home.Path("plant.kept"));
    DropCopiesOfTheStoredSet();
    Run("open");
    std::filesystem::rename(m_home.Path("plant.kept"), m_home.Path("plant.pvl"));
    EXPECT_EQ(JoinLines(Run("save").boxes), asked + "\n");
    EXPECT_EQ(JoinLines(Run("new").boxes), "");
    EXPECT_EQ(JoinLines(Run("save").boxes), "");
}

TEST_F(WorkingFilesTest, WithoutRoomForTheRecordOfTheWorkingSetNoSaveStoresIt)
{
    // This drawing's set cannot be loaded, and the disc has no room for the record of the working set: the record of
    // before goes, the empty set made in the set's place is recorded nowhere, and no working set reaches the person's
    // file, unasked or asked. With room made again, "open" and "save" work as ever.
    MakePersonsSet();
    std::string foreign = m_home.ReadFile("plant.pvl");
    foreign.replace(0, 32, "KAVELMOR_STEUERKONTORE_DATA_FILE");
    m_home.WriteFile("plant.pvl", foreign);

    m_home.Preload(NO_ROOM_FOR_LIBRARY, {{"NO_ROOM_AT", "para/para.record"}});
    ProgramResult open = Run("open");
    m_home.NoPreload();
    EXPECT_EQ(open.exitCode, 0);
    // 1.004 (no parameter set), 1.009 (no drawing export).
    ASSERT_EQ(open.boxes.size(), 2u) << JoinLines(open.boxes);
    EXPECT_EQ(open.boxes[0], BoxLine(messages::kOpenWrongFile));
    EXPECT_EQ(open.boxes[1].substr(0, 25), "morv9274 - Message: 1.009");
    EXPECT_NE(testsupport::ProgramLines(m_home.ReadFile("stderr.txt"))
                  .find("morv9274: the record of the working set " + m_home.Path("para/para.record") +
                        " could not be written (No space left on device): the set is opened, but no command "
                        "stores or edits the working set until it is recorded; free space on the disc"),
              std::string::npos)
        << m_home.ReadFile("stderr.txt");
    EXPECT_FALSE(m_home.Exists("para/para.record"));

    for (const char* command : {"save", "saveas"}) {
        EXPECT_EQ(JoinLines(Run(command).boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n") << command;
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == foreign) << command;
        EXPECT_FALSE(m_home.Exists("plant.pvl.bak")) << command;
    }
    m_home.WriteFile("VORNA.xml", testsupport::kEmptyDrawing);
    EXPECT_EQ(JoinLines(Run("open").boxes), BoxLine(messages::kOpenWrongFile) + "\n");
    EXPECT_EQ(JoinLines(Run("save").boxes), BoxLine(messages::kSavePlaceholder) + "\n");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == foreign);
}

TEST_F(WorkingFilesTest, ThePermissionsOfThePersonsFileStayAsTheyWere)
{
    const std::string persons = MakePersonsSet();
    // A set the person shares with a group keeps its permissions when it is replaced; its backup takes them too.
    ASSERT_EQ(chmod(m_home.Path("plant.pvl").c_str(), 0640), 0);
    EXPECT_EQ(JoinLines(Run("save").boxes), "");
    EXPECT_EQ(ModeOf(m_home.Path("plant.pvl")), 0640u);
    EXPECT_EQ(ModeOf(m_home.Path("plant.pvl.bak")), 0640u);

    // A read-only set loads and stays read-only; storing over it is reported, not forced.
    m_home.WriteFile("plant.pvl", persons);
    ASSERT_EQ(chmod(m_home.Path("plant.pvl").c_str(), 0444), 0);
    EXPECT_EQ(Run("open").boxes.size(), 1u);  // 1.009: no drawing export, the set itself loaded
    EXPECT_EQ(ModeOf(m_home.Path("plant.pvl")), 0444u);
    EXPECT_EQ(JoinLines(Run("save").boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    EXPECT_EQ(ModeOf(m_home.Path("plant.pvl")), 0444u);

    // A set the person made unreadable is not loaded (whoever runs the program), and keeps its mode.
    ASSERT_EQ(chmod(m_home.Path("plant.pvl").c_str(), 0), 0);
    ProgramResult open = Run("open");
    ASSERT_FALSE(open.boxes.empty());
    EXPECT_EQ(open.boxes[0].substr(0, 25), "morv9274 - Message: 1.043");
    EXPECT_EQ(ModeOf(m_home.Path("plant.pvl")), 0u);
    EXPECT_EQ(JoinLines(Run("save").boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    EXPECT_EQ(ModeOf(m_home.Path("plant.pvl")), 0u);
    ASSERT_EQ(chmod(m_home.Path("plant.pvl").c_str(), 0644), 0);
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons);
}

TEST_F(WorkingFilesTest, ACommandFileWithoutLineEndsEndsAtOnce)
{
    const std::string invalid = BoxLine(messages::kCommandFileUnreadable);
    // The measure of memory: a run of an ordinary command file. A started program's peak counts the test process's
    // own size at the start, which grows in a long run of tests, so only the difference tells.
    ProgramResult measure = m_home.RunCommand({{"-cmd", "close"}, {"-xmlpath", m_home.Path("VORNA.xml")}});
    EXPECT_EQ(JoinLines(measure.boxes), "");
    // A run that read on would read without end, its processor busy until it is killed after a minute.
    const double started = testsupport::ChildrenCpuSeconds();
    ProgramResult endless = m_home.Run({"-cmdfile", "\"/dev/zero\""});
    const double took = testsupport::ChildrenCpuSeconds() - started;
    EXPECT_EQ(endless.exitCode, 0);
    EXPECT_EQ(JoinLines(endless.boxes), invalid + "\n");
    EXPECT_LT(took, 10.0) << "seconds of processor time";
    EXPECT_LT(endless.peakKilobytes, measure.peakKilobytes + 64 * 1024)
        << "kilobytes at the peak of the run, beside " << measure.peakKilobytes << " with an ordinary command file";

    // A path as long as a path can be is still read; one byte more is no command file.
    const std::string longest(PATH_MAX - 1, 'p');
    ProgramResult fits = m_home.RunCommand(
        {{"-cmd", "close"}, {"-engpath", "\"" + longest + "\""}, {"-xmlpath", m_home.Path("VORNA.xml")}});
    EXPECT_EQ(JoinLines(fits.boxes), "");
    ProgramResult tooLong = m_home.RunCommand(
        {{"-cmd", "close"}, {"-engpath", "\"" + longest + "xx\""}, {"-xmlpath", m_home.Path("VORNA.xml")}});
    EXPECT_EQ(JoinLines(tooLong.boxes), invalid + "\n");
}

TEST_F(WorkingFilesTest, TheNextStartRemovesOnlyTheStaleTemporariesItsRunsMade)
{
    std::filesystem::create_directories(m_home.Path("para"));
    std::filesystem::create_directories(m_home.Path("plant"));
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    auto make = [&](const std::string& relative) {
        m_home.WriteFile(relative, "partial");
        std::filesystem::last_write_time(m_home.Path(relative), old);
    };
    // What killed runs of this program folder left, wherever they wrote.
    const std::vector<std::string> stale = {".morv9274-a1B2c3", "para/.morv9274-Zz9Yy8", "plant/.morv9274-000000"};
    for (const std::string& name : stale)
        m_home.LeaveKilledRunsTemporary(name);
    // Files no run made: other names, and a person's own of exactly the temporaries' pattern beside the drawing.
    std::vector<std::string> kept = {
        "para/.morv9274-short", "plant/.morv9274-a1B2c3.par", "plant/morv9274-a1B2c3", ".tmp-copy-a1B2c3",
        "plant/notes.txt",      "plant/.morv9274-backup",     "para/.morv9274-Ab12Cd"};
    for (const std::string& name : kept)
        make(name);
    // In a drawing folder open to everyone, another user's file of the same pattern (only root can make one).
    if (geteuid() == 0) {
        ASSERT_EQ(chmod(m_home.Path("plant").c_str(), 0777), 0);
        make("plant/.morv9274-attk01");
        ASSERT_EQ(chown(m_home.Path("plant/.morv9274-attk01").c_str(), 65534, 65534), 0);
        kept.push_back("plant/.morv9274-attk01");
    }
    // One still being written by a live run (locked).
    m_home.LeaveKilledRunsTemporary("plant/.morv9274-LiVe01");
    int live = open(m_home.Path("plant/.morv9274-LiVe01").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(flock(live, LOCK_EX), 0);

    // A close touches nothing of the program folder: it removes nothing either.
    ProgramResult closed = m_home.RunCommand({{"-cmd", "close"}, {"-xmlpath", m_home.Path("VORNA.xml")}});
    EXPECT_EQ(closed.exitCode, 0);
    for (const std::string& name : stale)
        EXPECT_TRUE(m_home.Exists(name)) << "close: " << name;

    for (const char* command : {"new", "save"}) {
        ProgramResult result = m_home.RunCommand(
            {{"-cmd", command}, {"-engpath", m_home.Path("plant/plant.evl")}, {"-xmlpath", m_home.Path("VORNA.xml")}});
        EXPECT_EQ(result.exitCode, 0);
        for (const std::string& name : stale)
            EXPECT_FALSE(m_home.Exists(name)) << name;
        for (const std::string& name : kept)
            EXPECT_EQ(m_home.ReadFile(name), "partial") << command << ": " << name;
        EXPECT_TRUE(m_home.Exists("plant/.morv9274-LiVe01")) << "a live run's temporary";
    }
    close(live);
}

TEST_F(WorkingFilesTest, AWriteBeyondTheFileSizeLimitIsReportedLikeAFullDisc)
{
    // A file-size limit below the size of a set: every write that would pass it fails, and the run says so as it
    // does for a full disc, instead of being ended by the system in the middle of its write.
    const std::string persons = MakePersonsSet();
    const std::string working = m_home.ReadFile("para/para.par");
    struct Case {
        const char* command;
        std::string box;
    } cases[] = {
        {"new", BoxLine(messages::kNewSetNotCreated)},
        {"save", BoxLine(messages::kSaveBesideDrawingFailed)},
    };
    for (const Case& c : cases) {
        const std::string commandFile = m_home.WriteCommandFile(Command(c.command));
        struct rlimit unlimited {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        struct rlimit limited = unlimited;
        limited.rlim_cur = 64 * 1024;
        // The limit passes to the started program only; this process gets its own back at once.
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const pid_t pid = m_home.Start({"-cmdfile", "\"" + commandFile + "\""});
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
        ProgramResult result = m_home.Finish(pid);
        EXPECT_EQ(result.exitCode, 0) << c.command;
        ASSERT_FALSE(result.boxes.empty()) << c.command;
        EXPECT_EQ(result.boxes.front(), c.box) << c.command;
        EXPECT_TRUE(m_home.ReadFile("para/para.par") == working) << c.command;
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons) << c.command;
        EXPECT_FALSE(m_home.Exists("plant.pvl.bak")) << c.command;
    }
}

// A working set made read-only, or without any permission: "open" and "new" cannot make the working set in its place.
// Each names the file and a step, the step followed as written lets the command work, and nothing stays refused.
TEST_F(WorkingFilesTest, AReadOnlyWorkingSetIsNamedWithAStepThatLetsTheCommandWork)
{
    m_home.WriteFile("VORNA.xml", testsupport::kEmptyDrawing);
    ASSERT_EQ(JoinLines(Run("new").boxes), "");
    ASSERT_EQ(JoinLines(Run("save").boxes), "");
    const std::string set = m_home.ReadFile("plant.pvl");
    const std::string workingSet = m_home.Path("para/para.par");
    for (const char* command : {"open", "new"}) {
        for (const unsigned mode : {0444u, 0u}) {
            SCOPED_TRACE(std::string(command) + " over a working set of mode " + std::to_string(mode));
            ASSERT_EQ(chmod(workingSet.c_str(), mode), 0);
            const ProgramResult refused = Run(command);
            EXPECT_EQ(refused.exitCode, 0);
            const std::string told = testsupport::ProgramLines(m_home.ReadFile("stderr.txt"));
            const std::string line = "morv9274: " + workingSet + " could not be written (it is read-only): ";
            const std::string step = "; let this user write it and its folder, then give the command again\n";
            EXPECT_EQ(told.substr(0, std::min(told.size(), line.size())), line) << told;
            EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
            ASSERT_GE(told.size(), step.size());
            EXPECT_EQ(told.substr(told.size() - step.size()), step) << told;
            EXPECT_TRUE(m_home.ReadFile("plant.pvl") == set);
            // The step followed: this user may write it again.
            ASSERT_EQ(std::system(("chmod u+w '" + workingSet + "'").c_str()), 0);
            EXPECT_EQ(JoinLines(Run(command).boxes), "");
            EXPECT_EQ(JoinLines(Run("save").boxes), "");
            EXPECT_TRUE(IsSoundSet("plant.pvl"));
            ASSERT_EQ(chmod(workingSet.c_str(), 0644), 0);
        }
    }
}
