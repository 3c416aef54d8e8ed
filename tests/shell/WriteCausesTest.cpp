// What stands where the real program writes a file, or comes there while it writes, told as it is, by the program run
// as the user the line speaks to: a target another program replaces while a writer makes the file that is to take its
// place; an immutable or append-only set or backup; a FIFO, a device or a read-only file where the backup, the
// window's placement or the commands for the drawing tool go; a set whose access control list the file system cannot
// keep. Where the line gives a step, the step is followed as that user, and the command works again.
#include "Accounts.h"
#include "OtherUsersLocks.h"
#include "ProgramRun.h"
#include "StandinFixture.h"

#include "DriveLine.h"
#include "platform/RemoteWindow.h"
#include "platform/WindowTypes.h"
#include "resources/Messages.h"
#include "resources/ProductionIds.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

using testsupport::BoxLine;
using testsupport::IdText;
using testsupport::JoinLines;
using testsupport::kEmptyDrawing;
using testsupport::kNobody;
using testsupport::ProgramLines;
using testsupport::ProgramResult;
using testsupport::UserText;

namespace fs = std::filesystem;

namespace write_causes {

constexpr const char* kExportForm = "251";
constexpr const char* kShowExport = "32900";

void Do(const std::vector<std::string>& args)
{
    testsupport::ExpectWndDrive(WNDDRIVE, args);
}

bool Sh(const std::string& line)
{
    return std::system(line.c_str()) == 0;
}

// Runs a shell line as the user (root: 0), in the user's own group alone; whether it succeeded.
bool As(uid_t user, const std::string& line)
{
    if (user == 0)
        return Sh(line);
    std::string quoted;
    for (const char c : line)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return Sh("setpriv --reuid=" + std::to_string(user) + " --regid=" + std::to_string(user) +
              " --clear-groups sh -c '" + quoted + "'");
}

// The lines of the program's own, one string each.
std::vector<std::string> Lines(const std::string& err)
{
    std::vector<std::string> lines;
    const std::string own = ProgramLines(err);
    size_t start = 0;
    for (size_t end; (end = own.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(own.substr(start, end - start));
    return lines;
}

// The commands of a line's step in its parentheses (rm, chmod, chattr, setfacl, ...), in order, as a shell runs them.
std::string StepCommands(const std::string& line, const char* verbs)
{
    std::smatch step;
    const std::regex commands(std::string("\\(((") + verbs + ") [^)]*)\\)");
    return std::regex_search(line, step, commands) ? step[1].str() : std::string();
}

class WriteCausesTest : public testsupport::StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_home.SetEnvironment("MORV9274_HEADLESS", "1");
        m_home.WriteFile("VORNA.xml", kEmptyDrawing);
    }
    // A new set, saved beside the drawing twice, so that its backup stands there too.
    void SavedSet()
    {
        ASSERT_EQ(JoinLines(m_home.RunCommand(Command("new")).boxes), "");
        ASSERT_EQ(JoinLines(m_home.RunCommand(Command("save")).boxes), "");
        ASSERT_EQ(JoinLines(m_home.RunCommand(Command("save")).boxes), "");
        ASSERT_TRUE(m_home.Exists("plant.pvl.bak"));
    }
    std::vector<std::string> Told() const { return Lines(m_home.ReadFile("stderr.txt")); }
    // Runs the parser command, uses its frame, then closes it.
    ProgramResult Parser(const std::function<void()>& use)
    {
        return m_home.RunWindowCommand(Command("parser"), [&] {
            use();
            EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
        });
    }
    // What stands in the home, by name and owner (the runtime folder left out), and the bytes of the files named.
    std::vector<std::string> Standing() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_home.Dir())) {
            struct stat st {};
            lstat(entry.path().c_str(), &st);
            const std::string name = entry.path().filename().string();
            if (name != "stderr.txt" && name != "runtime")
                names.push_back(name + " of " + std::to_string(st.st_uid));
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The same with every run of the program as the user the test is given (root, or the owner of the files, who is
// not): the program folder is the user's, with a runtime folder of its own, where the drawing tool's stand-in runs as
// that user too.
class WriteCausesAsUserTest : public WriteCausesTest, public ::testing::WithParamInterface<uid_t> {
protected:
    void SetUp() override
    {
        const uid_t user = GetParam();
        if (user != 0 && geteuid() != 0)
            GTEST_SKIP() << "another user needs root";
        WriteCausesTest::SetUp();
        if (HasFatalFailure() || user == 0)
            return;
        ASSERT_NO_FATAL_FAILURE(m_home.GiveToUser(user));
        m_home.RunAsUser(user, user);
        testsupport::StopStandin(m_standin);
        std::error_code gone;
        fs::remove(m_home.Path("record.txt"), gone);
        std::vector<std::string> environment;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("XDG_RUNTIME_DIR=", 0) != 0)
                environment.emplace_back(*e);
        environment.push_back("XDG_RUNTIME_DIR=" + m_home.Path("runtime"));
        const std::string id = std::to_string(user);
        ASSERT_TRUE(m_usersStandin.Start({"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups",
                                          VORNA_STANDIN, "--record", m_home.Path("record.txt")},
                                         environment));
        ASSERT_EQ(m_usersStandin.WaitFor("vorna-standin ready"), "vorna-standin ready vorna");
    }
    void TearDown() override
    {
        testsupport::StopStandin(m_usersStandin);
        WriteCausesTest::TearDown();
    }
    // Runs a window command and closes its frame as the person would, from a process of the user's: only those reach
    // the frame.
    ProgramResult RunWindowCommand(const Keys& keys) const
    {
        if (GetParam() == 0)
            return m_home.RunWindowCommand(keys);
        const pid_t run = m_home.Start({"-cmdfile", "\"" + m_home.WriteCommandFile(keys) + "\""});
        EXPECT_GT(run, 0);
        if (run <= 0)
            return {};
        EXPECT_TRUE(As(GetParam(),
                       "XDG_RUNTIME_DIR='" + m_home.Path("runtime") + "' '" + WNDDRIVE +
                           "' --wait 30000 --window frame close"));
        return m_home.Finish(run);
    }
    testsupport::ChildProcess m_usersStandin;
};

std::string UserCaseName(const ::testing::TestParamInfo<uid_t>& info)
{
    return info.param == 0 ? "AsRoot" : "AsTheOwner";
}

// Another program renames its own file over the target just as a writer makes the temporary that is to take the
// target's place (it has looked at the target, and found it takes the file): the writer stores nothing, the other
// program's file stays, and the one line says that another run replaced the file meanwhile, never that the file's
// access control list cannot be kept.
TEST_F(WriteCausesTest, ATargetReplacedWhileAWriterWritesStaysAndIsToldAsReplaced)
{
    ASSERT_NO_FATAL_FAILURE(SavedSet());
    const std::string others = "another run's file\r\n";
    const struct {
        const char* name;
        std::string target;  // relative to the home; a file of its own stands there before
        std::function<ProgramResult()> write;
        const char* step;  // what the line asks
    } cases[] = {
        {"the save of the set beside the drawing", "plant.pvl", [this] { return m_home.RunCommand(Command("save")); },
         "open the drawing again to work on what stands there"},
        {"the compile's function data", "KRX9274_Funktionsdaten/plant.dat",
         [this] {
             return Parser([] {
                 Do({"answer", "YES"});
                 Do({"click", IdText(IDC_COMPILER_CONVERT)});
             });
         },
         "check what stands there now"},
        {"the documentation", "KRX9274_Doku/plant.txt",
         [this] {
             return Parser([] {
                 Do({"--window", "frame", "command", kShowExport});
                 Do({"answer", "YES"});
                 Do({"--window", kExportForm, "click", IdText(IDC_EXPORT_RUN)});
                 testsupport::WaitForTheFrame(WNDDRIVE);
             });
         },
         "check what stands there now"},
        {"the welcome template", "templates/Vorlage.bgs",
         [this] {
             return Parser([this] {
                 Do({"click", IdText(IDC_COMPILER_WELCOME)});
                 Do({"click", IdText(IDC_BEGR_CUSTOM)});
                 Do({"file", m_home.Path("templates/Vorlage")});
                 Do({"click", IdText(IDC_BEGR_SAVE)});
                 Do({"click", "1"});
             });
         },
         "check what stands there now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = m_home.Path(c.target);
        // The set beside the drawing is the one saved before; every other writer finds a file of its own.
        if (!m_home.Exists(c.target))
            m_home.WriteFile(c.target, "the file the writer finds\r\n");
        m_home.WriteFile("others", others);
        m_home.Preload(CHANGE_WHILE_COPIED_LIBRARY,
                       {{"CHANGE_WHEN", "temporary"},
                        {"CHANGE_WHILE_COPIED", "replace"},
                        {"CHANGE_WITH", m_home.Path("others")},
                        {"CHANGE_TARGET", target}});
        const ProgramResult result = c.write();
        m_home.NoPreload();
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_FALSE(m_home.Exists("others")) << "the other program's file was renamed over the target";
        EXPECT_EQ(m_home.ReadFile(c.target), others) << "the file put there meanwhile stays";
        // One line tells the refusal (beside the question whether the file is to be replaced, where one is asked).
        std::vector<std::string> told = Told();
        told.erase(std::remove_if(told.begin(), told.end(),
                                  [](const std::string& line) {
                                      return line.find(" could not be written (") == std::string::npos;
                                  }),
                   told.end());
        ASSERT_EQ(told.size(), 1u) << JoinLines(Told());
        EXPECT_NE(told[0].find(target + " could not be written (another run"), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(c.step), std::string::npos) << told[0];
        EXPECT_EQ(told[0].find("access control list"), std::string::npos) << told[0];
        EXPECT_EQ(told[0].find("setfacl"), std::string::npos) << told[0];
    }
}

// The file system of the home keeps the inode flags chattr sets: the flag cases need them.
std::string NoInodeFlagsIn(const fs::path& folder)
{
    const fs::path probe = folder / "flag-probe";
    Sh("touch '" + probe.string() + "'");
    const bool kept = Sh("chattr +i '" + probe.string() + "' 2>/dev/null");
    Sh("chattr -i '" + probe.string() + "' 2>/dev/null; rm -f '" + probe.string() + "'");
    return kept ? std::string() : "the file system of " + folder.string() + " keeps no inode flags (chattr +i fails)";
}

// A set or a backup made immutable or append-only (chattr +i, +a) is no file a save may replace, whoever saves, root
// included: the save is refused before it makes anything, the set and its backup stay as they are, and the line names
// the flag and how root removes it (lsattr shows it). Once root has, the save stores the set.
TEST_P(WriteCausesAsUserTest, AnImmutableOrAppendOnlySetOrBackupIsRefusedBeforeAnythingIsMade)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root sets and removes inode flags";
    const uid_t user = GetParam();
    if (const std::string none = NoInodeFlagsIn(m_home.Dir()); !none.empty())
        GTEST_SKIP() << none;
    const struct {
        const char* file;
        char flag;
        const char* named;
    } flags[] = {
        {"plant.pvl", 'i', "it is immutable (its inode flag i)"},
        {"plant.pvl.bak", 'i', "it is immutable (its inode flag i)"},
        {"plant.pvl", 'a', "it is append-only (its inode flag a)"},
        {"plant.pvl.bak", 'a', "it is append-only (its inode flag a)"},
    };
    ASSERT_NO_FATAL_FAILURE(SavedSet());
    for (const auto& f : flags) {
        SCOPED_TRACE(std::string(f.file) + " +" + f.flag + (user == 0 ? ", saved by root" : ", saved by its owner"));
        const std::string path = m_home.Path(f.file);
        // A backup told apart from the set, whose bytes and inode show whether anything took its place.
        m_home.WriteFile("plant.pvl.bak", "the set before the last save\r\n");
        ASSERT_EQ(chown(m_home.Path("plant.pvl.bak").c_str(), user, user), 0);
        const std::string set = m_home.ReadFile("plant.pvl");
        const std::string backup = m_home.ReadFile("plant.pvl.bak");
        const auto inodes = [this] {
            struct stat file {};
            struct stat kept {};
            lstat(m_home.Path("plant.pvl").c_str(), &file);
            lstat(m_home.Path("plant.pvl.bak").c_str(), &kept);
            return std::make_pair(file.st_ino, kept.st_ino);
        };
        const auto inodesBefore = inodes();
        ASSERT_TRUE(Sh(std::string("chattr +") + f.flag + " '" + path + "'"));
        const std::vector<std::string> before = Standing();
        const ProgramResult refused = m_home.RunCommand(Command("save"));
        const std::vector<std::string> told = Told();
        const std::vector<std::string> after = Standing();
        const std::string set2 = m_home.ReadFile("plant.pvl");
        const std::string backup2 = m_home.ReadFile("plant.pvl.bak");
        const auto inodesAfter = inodes();
        // The flag goes whatever the line said, so that the home can be removed.
        const std::string step = told.size() == 1 ? StepCommands(told[0], "chattr") : std::string();
        EXPECT_EQ(step, std::string("chattr -") + f.flag + " " + path);
        ASSERT_TRUE(Sh(std::string("chattr -") + f.flag + " '" + path + "'"));
        EXPECT_EQ(JoinLines(refused.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
        ASSERT_EQ(told.size(), 1u) << JoinLines(told);
        const std::string keeps = std::string(f.file) == "plant.pvl"
            ? "the set is not stored beside the drawing"
            : m_home.Path("plant.pvl") + " is not replaced, so that it keeps a backup";
        EXPECT_EQ(told[0].rfind("morv9274: " + path + " could not be written (" + f.named, 0), 0u) << told[0];
        EXPECT_NE(told[0].find(keeps), std::string::npos) << told[0];
        EXPECT_NE(told[0].find("let root remove the flag, which lsattr " + path + " shows"), std::string::npos)
            << told[0];
        EXPECT_EQ(after, before) << "nothing is made";
        EXPECT_TRUE(set2 == set) << "the set stays as it was";
        EXPECT_TRUE(backup2 == backup) << "the backup stays as it was";
        EXPECT_EQ(inodesAfter, inodesBefore) << "no file takes the place of the set or of its backup";
        // The flag removed, the save stores the set; what stood there becomes the backup.
        const ProgramResult saved = m_home.RunCommand(Command("save"));
        EXPECT_EQ(JoinLines(saved.boxes), "");
        EXPECT_EQ(JoinLines(Told()), "");
        EXPECT_TRUE(m_home.ReadFile("plant.pvl.bak") == set);
    }
}

// What stands where a file of the run goes: a FIFO, a device or a read-only file at the backup of the set beside the
// drawing, at the window's placement (WINDOW.ini) and at the commands for the drawing tool (para/SCCmd.tmp). Each is
// told as what it is, with a step the user can take, whether the user is the file's owner or root: a FIFO or a
// device is removed, a read-only file of the user's own made writable, and another's made writable by its owner,
// whom the line asks. Followed as the user it speaks to, the step lets the command work.
TEST_P(WriteCausesAsUserTest, WhatStandsWhereTheRunWritesIsToldAsWhatItIsWithAStepThatWorks)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "devices and other users need root";
    const uid_t user = GetParam();
    enum class Stands { Fifo, Device, ReadOnly, OthersReadOnly };
    struct Place {
        const char* name;
        const char* file;  // relative to the home
        std::function<ProgramResult()> write;
        const char* lost;
    };
    const std::vector<Place> places = {
        {"the backup of the set", "plant.pvl.bak", [this] { return m_home.RunCommand(Command("save")); },
         "is not replaced, so that it keeps a backup"},
        {"the window's placement", "WINDOW.ini", [this] { return RunWindowCommand(Command("funcview")); },
         "the window's placement is not kept for the next run"},
        {"the commands for the drawing tool", "para/SCCmd.tmp", [this] { return m_home.RunCommand(Command("open")); },
         "the drawing tool does not receive the commands of this run"},
    };
    const struct {
        const char* name;
        Stands stands;
        const char* reason;
    } kinds[] = {
        {"a FIFO", Stands::Fifo, "a FIFO stands there"},
        {"a device", Stands::Device, "a character device stands there"},
        {"a read-only file", Stands::ReadOnly, "it is read-only"},
        {"another user's read-only file", Stands::OthersReadOnly, "it is read-only and belongs to user "},
    };
    ASSERT_NO_FATAL_FAILURE(SavedSet());
    for (const Place& place : places) {
        for (const auto& kind : kinds) {
            // Another user's file in the run's own folders gives way to one of the run's own.
            if (kind.stands == Stands::OthersReadOnly && (user == 0 || std::string(place.file) != "plant.pvl.bak"))
                continue;
            SCOPED_TRACE(std::string(kind.name) + " at " + place.name +
                         (user == 0 ? ", written by root" : ", written by its owner"));
            const std::string path = m_home.Path(place.file);
            std::error_code gone;
            fs::remove(path, gone);
            const uid_t owner = kind.stands == Stands::OthersReadOnly ? 0 : user;
            switch (kind.stands) {
            case Stands::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
            case Stands::Device: ASSERT_EQ(mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0); break;
            case Stands::ReadOnly:
            case Stands::OthersReadOnly:
                m_home.WriteFile(place.file, "what stands there\r\n");
                ASSERT_EQ(chmod(path.c_str(), 0444), 0);
                break;
            }
            ASSERT_EQ(lchown(path.c_str(), owner, owner), 0);
            m_home.WriteFile("VORNA.xml", kEmptyDrawing);
            const ProgramResult first = place.write();
            EXPECT_EQ(first.exitCode, 0);
            const std::vector<std::string> told = Told();
            ASSERT_EQ(told.size(), 1u) << JoinLines(told);
            EXPECT_EQ(told[0].rfind("morv9274: " + path + " could not be written (" + kind.reason, 0), 0u) << told[0];
            EXPECT_NE(told[0].find(place.lost), std::string::npos) << told[0];
            const std::string expected = kind.stands == Stands::Fifo || kind.stands == Stands::Device
                ? "remove what stands there (rm " + path + ")"
                : kind.stands == Stands::ReadOnly
                ? "make it writable (chmod u+w " + path + ")"
                : "ask user " + UserText(owner) + " to make it writable (chmod u+w " + path + ")";
            EXPECT_NE(told[0].find(expected), std::string::npos) << told[0];
            // The step, followed as the user it speaks to: the user, or the owner the line asks.
            const std::string step = StepCommands(told[0], "rm|chmod");
            ASSERT_FALSE(step.empty()) << told[0];
            EXPECT_TRUE(As(kind.stands == Stands::OthersReadOnly ? owner : user, step)) << step;
            const ProgramResult next = place.write();
            EXPECT_EQ(next.exitCode, 0);
            EXPECT_EQ(JoinLines(Told()), "") << "the command works once the step is followed";
            struct stat st {};
            EXPECT_EQ(lstat(path.c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode)) << "the file is written";
        }
    }
}

// The access control list of the set beside the drawing shuts a user out whom the others' bits let in; the file
// system reads lists but keeps none (a preload refuses every list set). The save is refused, and its line names whom
// the list shuts out and gives a step that keeps them out: followed as written, the set is stored without its list,
// and the user shut out still cannot read it, nor its backup.
TEST_F(WriteCausesTest, AnAccessListThatCannotBeKeptIsNamedWithWhomItShutsOut)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's read needs root";
    // The drawing in a folder every user may enter, so that only the file's own bits and list keep anyone out.
    const fs::path drawings = fs::temp_directory_path() / ("morv-lists-" + std::to_string(getpid()));
    fs::remove_all(drawings);
    fs::create_directories(drawings);
    ASSERT_EQ(chmod(drawings.c_str(), 0755), 0);
    const auto removeDrawings = [&drawings] { fs::remove_all(drawings); };
    struct Cleanup {
        std::function<void()> run;
        ~Cleanup() { run(); }
    } cleanup{removeDrawings};
    const Keys keys = {
        {"-cmd", "save"}, {"-engpath", (drawings / "plant.evl").string()}, {"-xmlpath", m_home.Path("VORNA.xml")}};
    Keys fresh = keys;
    fresh[0].second = "new";
    ASSERT_EQ(JoinLines(m_home.RunCommand(fresh).boxes), "");
    ASSERT_EQ(JoinLines(m_home.RunCommand(keys).boxes), "");
    const std::string set = (drawings / "plant.pvl").string();
    ASSERT_EQ(chmod(set.c_str(), 0644), 0);
    if (!Sh("setfacl -m u:" + std::to_string(kNobody) + ":--- '" + set + "' 2>/dev/null"))
        GTEST_SKIP() << "the file system of " << drawings << " keeps no access control lists";
    const std::string readable = "cat '" + set + "' >/dev/null 2>&1";
    ASSERT_FALSE(As(kNobody, readable)) << "the list shuts the user out";

    m_home.Preload(KEEPS_NO_LISTS_LIBRARY, {});
    const ProgramResult refused = m_home.RunCommand(keys);
    EXPECT_EQ(JoinLines(refused.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    const std::vector<std::string> told = Told();
    ASSERT_EQ(told.size(), 1u) << JoinLines(told);
    EXPECT_NE(told[0].find(set + " could not be written (its access control list, which shuts out user " +
                           UserText(kNobody) + ", cannot be given"),
              std::string::npos)
        << told[0];
    // The step as written: the bits that let the user in go, then the list.
    const std::string step = StepCommands(told[0], "chmod|setfacl");
    EXPECT_EQ(step, "chmod o-r " + set + "; setfacl -b " + set);
    ASSERT_NE(step.find("setfacl -b"), std::string::npos) << told[0];
    ASSERT_TRUE(Sh(step));

    const ProgramResult saved = m_home.RunCommand(keys);
    EXPECT_EQ(JoinLines(saved.boxes), "");
    EXPECT_EQ(JoinLines(Told()), "") << "the set without a list is stored";
    EXPECT_FALSE(As(kNobody, readable)) << "the user the list shut out reads the set stored";
    EXPECT_FALSE(As(kNobody, "cat '" + set + ".bak' >/dev/null 2>&1")) << "nor its backup";
}

INSTANTIATE_TEST_SUITE_P(RootAndOwner, WriteCausesAsUserTest, ::testing::Values(uid_t{0}, kNobody), UserCaseName);

}  // namespace write_causes
