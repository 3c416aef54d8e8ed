// Another user's file in the place of the working set (para/para.par), met by a form or the parser after a change
// made in a form and committed, run by a user of its own and by root. The command shows its box and one line, which
// names the file's owner and asks only that the file be removed and the command given again; followed as written
// (rm, the command again, then "save"), the change stands beside the drawing. Where the working copy does not hold
// the set as it was last stored, the line of the file's open stands alone and loads the set anew.
#include "Accounts.h"
#include "ChildProcess.h"
#include "DriveLine.h"
#include "FormRunFixture.h"
#include "ProgramRun.h"
#include "WndDriveSession.h"

#include "store/VergleichParam.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using testsupport::BoxLine;
using testsupport::DriveLine;
using testsupport::JoinLines;
using testsupport::ProgramResult;

namespace {

// The user whose file stands in the working set's place, and a user of its own for the runs that are not root's.
constexpr uid_t kNobody = 65534;
constexpr uid_t kUser = 65533;

// The program's own lines of a standard error, the boxes' echo left out.
std::vector<std::string> OwnLines(const std::string& err)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end = 0; start < err.size(); start = end + 1) {
        end = std::min(err.find('\n', start), err.size());
        const std::string line = err.substr(start, end - start);
        if (line.rfind("morv9274: ", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

struct Case {
    const char* name;
    uid_t user;           // who runs the program and follows the step
    const char* command;  // "param" (on the comparison whose form made the change) or "parser"
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class OthersWorkingSetTest : public ::testing::TestWithParam<Case> {
protected:
    using Keys = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "needs root to give a file to another user and to run as one";
        m_user = GetParam().user;
        // The program folder and its runtime folder are the user's; the drawing tool, wnddrive and every step of the
        // person's run as that user there.
        ASSERT_NO_FATAL_FAILURE(m_home.GiveToUser(m_user));
        if (m_user != 0)
            m_home.RunAsUser(m_user);
        const std::string as = "exec setpriv --reuid=" + std::to_string(m_user) + " --regid=" + std::to_string(m_user) +
            " --clear-groups env XDG_RUNTIME_DIR='" + m_home.Path("runtime") + "' ";
        m_home.WriteFile("as-user/wnddrive", "#!/bin/sh\n" + as + "'" WNDDRIVE "' \"$@\"\n");
        m_home.WriteFile("as-user/standin", "#!/bin/sh\n" + as + "'" VORNA_STANDIN "' \"$@\"\n");
        for (const char* tool : {"as-user/wnddrive", "as-user/standin"})
            ASSERT_EQ(chmod(m_home.Path(tool).c_str(), 0755), 0);
        ASSERT_TRUE(m_standin.Start({m_home.Path("as-user/standin"), "--record", m_home.Path("record.txt")}));
        ASSERT_EQ(m_standin.WaitFor("vorna-standin ready"), "vorna-standin ready vorna");
        std::string drawing;
        ASSERT_TRUE(platform::ReadWholeFile(FORMS_DATA "/logic_time.xml", drawing));
        m_home.WriteFile("VORNA.xml", drawing);
        ASSERT_EQ(chown(m_home.Path("VORNA.xml").c_str(), m_user, m_user), 0);

        // A set saved beside the drawing and opened, then a change made in the comparison's form and committed.
        for (const char* command : {"new", "save", "open"})
            ASSERT_EQ(JoinLines(m_home.RunCommand(Command(command)).boxes), "") << command;
        ASSERT_NE(StoredOn("plant.pvl"), kChanged);
        const ProgramResult form =
            InForm(Command("param"), {{DriveLine("pick", IDC_VERGLEICH_ON, "148")}, {testsupport::kSave}});
        ASSERT_EQ(form.exitCode, 0);
        ASSERT_EQ(JoinLines(form.boxes), "");
        ASSERT_EQ(StoredOn("para/para.par"), kChanged);
    }
    void TearDown() override
    {
        if (m_standin.Pid() > 0) {
            m_standin.Kill(SIGTERM);
            m_standin.Wait();
        }
    }

    Keys Command(const std::string& command) const
    {
        Keys keys = {{"-cmd", command}, {"-engpath", m_home.Path("plant.evl")}, {"-xmlpath", m_home.Path("VORNA.xml")}};
        if (command == "param") {
            keys.push_back({"-name", "Vergleich$0"});
            keys.push_back({"-id", "1000"});
        }
        return keys;
    }
    // A window command, its frame reached and driven by wnddrive as the user once it shows.
    ProgramResult InForm(const Keys& keys, const std::vector<testsupport::Step>& steps) const
    {
        const pid_t pid = m_home.Start({"-cmdfile", "\"" + m_home.WriteCommandFile(keys) + "\""});
        EXPECT_GT(pid, 0);
        if (pid <= 0)
            return {};
        {
            testsupport::WndDriveSession session(m_home.Path("as-user/wnddrive").c_str());
            const testsupport::ToolResult shown = session.Call({"--wait", "30000", "--window", "frame", "tree"});
            EXPECT_EQ(shown.exitCode, 0) << "the frame shows\n" << shown.out << shown.err;
            for (const testsupport::Step& step : shown.exitCode == 0 ? steps : std::vector<testsupport::Step>{}) {
                const testsupport::ToolResult run = session.CallLine(step.args);
                EXPECT_EQ(run.exitCode, step.exitCode) << step.args << ": " << run.out;
            }
        }
        return m_home.Finish(pid);
    }
    // The comparison's "DIFF.ON" as the set at the path holds it.
    int StoredOn(const std::string& file) const
    {
        int on = -1;
        EXPECT_TRUE(testsupport::WithParameterFile(m_home, file, false, [&](CParaDaten& para) {
            const BYTE slot = para.FindFuncSlot(CParaDaten::kWorkFile, 1000);
            VergleichParam record;
            if (slot != 0 && para.GetVergleich(CParaDaten::kWorkFile, slot, record, false))
                on = record.onDifference;
        }));
        return on;
    }
    // The user's shell line, as the user types it.
    bool AsUser(const std::string& line) const
    {
        const std::string as = "setpriv --reuid=" + std::to_string(m_user) + " --regid=" + std::to_string(m_user) +
            " --clear-groups sh -c \"" + line + "\" </dev/null";
        return std::system(as.c_str()) == 0;
    }
    // Another user's set put in the working set's place: the set beside the drawing as that user has it.
    void OthersFileAsWorkingSet() const
    {
        const std::string working = m_home.Path("para/para.par");
        m_home.WriteFile("others.par", m_home.ReadFile("plant.pvl"));
        ASSERT_EQ(chown(m_home.Path("others.par").c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chmod(m_home.Path("others.par").c_str(), 0644), 0);
        fs::rename(m_home.Path("others.par"), working);
    }
    std::string OthersLine(const std::string& step) const
    {
        const std::string working = m_home.Path("para/para.par");
        return "morv9274: " + working + " belongs to user " + testsupport::UserText(kNobody) + ", not to this user " +
            testsupport::UserText(m_user) + "; this run neither reads nor writes it; remove it (rm " + working +
            "): it stands in the user's own folder; " + step;
    }

    // The value the set holds after the change (code 148: 2.0 K).
    static constexpr int kChanged = 20;
    uid_t m_user = 0;
    testsupport::ProgramHome m_home;
    testsupport::ChildProcess m_standin;
};

TEST_P(OthersWorkingSetTest, OneLineWhoseStepFollowedAsWrittenKeepsTheChange)
{
    const std::string command = GetParam().command;
    const std::string working = m_home.Path("para/para.par");
    ASSERT_NO_FATAL_FAILURE(OthersFileAsWorkingSet());

    // Every command that begins a working copy from the working set meets the file alike: its box, one line.
    std::vector<std::string> commands = {command};
    if (command == "param")
        commands.insert(commands.end(),
                        {"paraimport", "funcview", "funcorder", "msgorder", "canlogging", "onlineschema"});
    for (const std::string& met : commands) {
        SCOPED_TRACE(met);
        const ProgramResult failed = m_home.RunCommand(Command(met));
        EXPECT_EQ(failed.exitCode, 0);
        EXPECT_EQ(JoinLines(failed.boxes), BoxLine(messages::kWorkCopyNotPrepared) + "\n");
        EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))), OthersLine("then give the command again") + "\n");
        struct stat st {};
        ASSERT_EQ(lstat(working.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kNobody) << "the file is neither replaced nor given away";
    }
    EXPECT_EQ(StoredOn("para/morv9274.par"), kChanged);

    // The step as written: the file removed, the command given again; the working set is taken back from the
    // working copy, change and all, and said so.
    ASSERT_TRUE(AsUser("rm '" + working + "'"));
    const ProgramResult again = command == "param" ? InForm(Command(command), {{testsupport::kSave}})
                                                   : InForm(Command(command), {{"--window frame close"}});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(JoinLines(again.boxes), "");
    const std::vector<std::string> told = OwnLines(m_home.ReadFile("stderr.txt"));
    ASSERT_EQ(told.size(), 1u) << JoinLines(told);
    EXPECT_NE(told[0].find(working + " is missing; it is taken back from its working copy " +
                           m_home.Path("para/morv9274.par")),
              std::string::npos)
        << told[0];
    struct stat st {};
    ASSERT_EQ(lstat(working.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, m_user);
    EXPECT_EQ(StoredOn("para/para.par"), kChanged);

    // Then the save: the change stands beside the drawing.
    const ProgramResult saved = m_home.RunCommand(Command("save"));
    EXPECT_EQ(JoinLines(saved.boxes), "");
    EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))), "");
    EXPECT_EQ(StoredOn("plant.pvl"), kChanged) << "the change made in the form is stored";
}

// Where the working copy holds a change no commit stored, removing the file would not bring the set back: the open's
// line, which loads the set anew from beside the drawing, is the only one.
TEST_P(OthersWorkingSetTest, BesideAWorkingCopyThatIsNotTheSetLastStoredTheOpensLineStandsAlone)
{
    const std::string command = GetParam().command;
    ASSERT_TRUE(testsupport::WithParameterFile(m_home, "para/morv9274.par", true, [](CParaDaten& para) {
        EXPECT_TRUE(para.SetSprache(CParaDaten::kWorkFile, 1));
    }));
    ASSERT_EQ(chown(m_home.Path("para/morv9274.par").c_str(), m_user, m_user), 0);
    ASSERT_NO_FATAL_FAILURE(OthersFileAsWorkingSet());
    const ProgramResult failed = m_home.RunCommand(Command(command));
    EXPECT_EQ(JoinLines(failed.boxes), BoxLine(messages::kWorkCopyNotPrepared) + "\n");
    EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))),
              OthersLine("then open the drawing again, so that its set is loaded anew, and give the command again") +
                  "\n");

    // The step as written: the file removed, the drawing opened, the command given again.
    ASSERT_TRUE(AsUser("rm '" + m_home.Path("para/para.par") + "'"));
    EXPECT_EQ(JoinLines(m_home.RunCommand(Command("open")).boxes), "");
    const ProgramResult again = InForm(Command(command), {{"--window frame close"}});
    EXPECT_EQ(JoinLines(again.boxes), "");
    EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))), "");
}

// "open" makes the working set anew from the set beside the drawing: a new file of the user's own takes the place of
// the other user's, without a word about it.
TEST_P(OthersWorkingSetTest, AnOpenLoadsTheSetInPlaceOfAnotherUsersFileWithoutAWord)
{
    ASSERT_NO_FATAL_FAILURE(OthersFileAsWorkingSet());
    const ProgramResult opened = m_home.RunCommand(Command("open"));
    EXPECT_EQ(opened.exitCode, 0);
    EXPECT_EQ(JoinLines(opened.boxes), "");
    EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))), "");
    struct stat st {};
    ASSERT_EQ(lstat(m_home.Path("para/para.par").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, m_user);
    // The set beside the drawing, the drawing's comparison added by the evaluation.
    EXPECT_EQ(StoredOn("plant.pvl"), -1);
    EXPECT_NE(StoredOn("para/para.par"), -1);
    const ProgramResult form = InForm(Command(GetParam().command), {{"--window frame close"}});
    EXPECT_EQ(JoinLines(form.boxes), "");
    EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))), "");
}

// A working copy that is a symbolic link (here the user's own, to the set beside the drawing) is no working copy of
// the program's. Where the working set is then cut short, the change made in the form is in no file the program keeps,
// and the line says so. Followed as written (the link removed, the drawing opened, the command given again, then
// "save"), the set beside the drawing is the one last stored, as the line said, and the link's target stays as it was.
TEST_P(OthersWorkingSetTest, ALinkedWorkingCopyBesideACutWorkingSetTellsTheChangeLost)
{
    const std::string command = GetParam().command;
    const std::string working = m_home.Path("para/para.par");
    const std::string copy = m_home.Path("para/morv9274.par");
    const std::string stored = m_home.ReadFile("plant.pvl");
    ASSERT_TRUE(AsUser("rm '" + copy + "' && ln -s '" + m_home.Path("plant.pvl") + "' '" + copy + "'"));
    ASSERT_TRUE(AsUser("truncate -s 1000 '" + working + "'"));

    const ProgramResult failed = m_home.RunCommand(Command(command));
    EXPECT_EQ(failed.exitCode, 0);
    EXPECT_EQ(JoinLines(failed.boxes), BoxLine(messages::kWorkCopyNotPrepared) + "\n");
    const std::vector<std::string> told = OwnLines(m_home.ReadFile("stderr.txt"));
    ASSERT_EQ(told.size(), 1u) << JoinLines(told);
    EXPECT_NE(told[0].find("its working copy " + copy + " is a symbolic link"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("what was changed since the last save went with the working set; remove the link (rm " +
                           copy + "), then open the drawing again"),
              std::string::npos)
        << told[0];
    EXPECT_TRUE(m_home.ReadFile("plant.pvl") == stored) << "the link is not followed";

    // The step as written, then the save.
    ASSERT_TRUE(AsUser("rm '" + copy + "'"));
    EXPECT_EQ(JoinLines(m_home.RunCommand(Command("open")).boxes), "");
    const ProgramResult again = InForm(Command(command), {{"--window frame close"}});
    EXPECT_EQ(JoinLines(again.boxes), "");
    EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))), "");
    const ProgramResult saved = m_home.RunCommand(Command("save"));
    EXPECT_EQ(JoinLines(saved.boxes), "");
    EXPECT_EQ(JoinLines(OwnLines(m_home.ReadFile("stderr.txt"))), "");
    EXPECT_TRUE(m_home.ReadFile("plant.pvl.bak") == stored);
    EXPECT_NE(StoredOn("plant.pvl"), kChanged) << "the change went with the working set, as the line said";
    EXPECT_NE(StoredOn("plant.pvl"), -1) << "the set the open loaded and evaluated is stored";
}

INSTANTIATE_TEST_SUITE_P(ByUser, OthersWorkingSetTest,
                         ::testing::Values(Case{"AUserOfItsOwnInParam", kUser, "param"},
                                           Case{"AUserOfItsOwnInTheParser", kUser, "parser"},
                                           Case{"RootInParam", 0, "param"}, Case{"RootInTheParser", 0, "parser"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
