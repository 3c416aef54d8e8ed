// A target of the compile or of the documentation export that their write would refuse is refused before the person
// is asked whether it is replaced: a yes could not be done. The person's own read-only file, another member's
// read-only file in a team folder without the sticky bit (2770), a read-only file where root runs the program, and
// a link or a folder in the target's place: no question, the failure box and one line that names the cause and the
// step, and the target stays as it was. The real program on the "parser" command beside the drawing-tool stand-in,
// driven by wnddrive, as the person (real users where the tests run as root).
#include "Accounts.h"
#include "ChildProcess.h"
#include "ProgramRun.h"

#include "DriveLine.h"

#include "platform/RemoteWindow.h"
#include "platform/UserLines.h"
#include "platform/WindowTypes.h"
#include "resources/Messages.h"
#include "resources/ProductionIds.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using testsupport::BoxLine;
using testsupport::IdText;
using testsupport::JoinLines;
using testsupport::ProgramHome;
using testsupport::ProgramLines;
using testsupport::ProgramResult;

namespace fs = std::filesystem;

namespace {

constexpr const char* kExportForm = "251";
constexpr const char* kShowExport = "32900";
constexpr uid_t kPerson = 65534;  // the person, where the tests run as root
const std::string kKept = "what stood there before\r\n";

void Do(const std::vector<std::string>& args)
{
    testsupport::ExpectWndDrive(WNDDRIVE, args);
}

std::string Get(const std::vector<std::string>& window, const std::string& id)
{
    std::vector<std::string> args = window;
    args.insert(args.end(), {"get", id});
    return testsupport::RunWndDrive(WNDDRIVE, args).out;
}

// The test process as another user for a while, in the group given alone: the programs it starts (the program, the
// stand-in, wnddrive) are that user's, and the windows it reaches are those in that user's runtime folder. Itself
// again at the end (the saved user stays root meanwhile).
class AsUser {
public:
    AsUser(uid_t user, gid_t group, const std::string& runtime)
    {
        if (user == geteuid())
            return;
        m_active = true;
        const char* xdg = std::getenv("XDG_RUNTIME_DIR");
        m_xdg = xdg ? std::optional<std::string>(xdg) : std::nullopt;
        getresuid(&m_uid[0], &m_uid[1], &m_uid[2]);
        getresgid(&m_gid[0], &m_gid[1], &m_gid[2]);
        m_groups.resize(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
        m_groups.resize(static_cast<size_t>(std::max(getgroups(static_cast<int>(m_groups.size()), m_groups.data()), 0)));
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        m_switched = setgroups(1, &group) == 0 && setresgid(group, group, m_gid[2]) == 0 &&
            setresuid(user, user, m_uid[2]) == 0;
    }
    ~AsUser()
    {
        if (!m_active)
            return;
        // Whatever failed, the test process must not stay another user: later tests would run as that user.
        if (setresuid(m_uid[0], m_uid[1], m_uid[2]) != 0 || setresgid(m_gid[0], m_gid[1], m_gid[2]) != 0 ||
            setgroups(m_groups.size(), m_groups.data()) != 0)
            std::abort();
        if (m_xdg)
            setenv("XDG_RUNTIME_DIR", m_xdg->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }
    AsUser(const AsUser&) = delete;
    AsUser& operator=(const AsUser&) = delete;
    bool Switched() const { return !m_active || m_switched; }

private:
    bool m_active = false;
    bool m_switched = false;
    uid_t m_uid[3] = {};
    gid_t m_gid[3] = {};
    std::vector<gid_t> m_groups;
    std::optional<std::string> m_xdg;
};

// Who runs the program: the person in a folder of the person's own, the person as a member of a team in the team's
// folder, root in the team's folder.
enum class Runner { Person, Member, Root };

// What stands in the target's place before the run, and what the line says of it.
struct Case {
    const char* name;
    Runner runner;
    // Makes what stands at the target (a path), of the owner's, in the group.
    std::function<void(const std::string& target, uid_t owner, gid_t group)> make;
    // The row of the line and the cause it names (for another user's file, up to the user's name).
    platform::LineId line;
    const char* cause;
};

// A read-only file of the owner's, in the group.
void ReadOnlyFile(const std::string& target, uid_t owner, gid_t group)
{
    fs::remove_all(target);
    std::FILE* file = std::fopen(target.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(kKept.data(), 1, kKept.size(), file);
    std::fclose(file);
    ASSERT_EQ(chown(target.c_str(), owner, group), 0);
    ASSERT_EQ(chmod(target.c_str(), 0440), 0);
}

// One way through the parser's window that writes a file into the folder chosen.
struct Production {
    const char* name;
    const char* extension;
    // Chooses the target (a path without its extension) and starts the write.
    std::function<void(const std::string& chosen)> use;
    const messages::Message* failed;
    std::string lost;
};

const Production kCompile{"the compile", "dat",
                          [](const std::string& chosen) {
                              Do({"file", chosen});
                              Do({"click", IdText(IDC_COMPILER_CHOOSE)});
                              EXPECT_EQ(Get({}, IdText(IDC_COMPILER_TARGET)), chosen + ".dat");
                              Do({"click", IdText(IDC_COMPILER_CONVERT)});
                              EXPECT_EQ(Get({}, IdText(IDC_COMPILER_STATUS)),
                                        "Errore di conversione / compilatore pronto");
                          },
                          &messages::kCompileFailed, "nothing is compiled"};
const Production kExport{"the export", "txt",
                         [](const std::string& chosen) {
                             Do({"--window", "frame", "command", kShowExport});
                             Do({"file", chosen});
                             Do({"--window", kExportForm, "click", IdText(IDC_TARGET_CHOOSE)});
                             testsupport::WaitForTheFrame(WNDDRIVE);
                             EXPECT_EQ(Get({"--window", kExportForm}, IdText(IDC_TARGET_PATH)), chosen + ".txt");
                             Do({"--window", kExportForm, "click", IdText(IDC_EXPORT_RUN)});
                             testsupport::WaitForTheFrame(WNDDRIVE);
                             EXPECT_EQ(Get({"--window", kExportForm}, IdText(IDC_STATUS_TEXT)),
                                       "Errore di esportazione / convertitore pronto");
                         },
                         &messages::kExportFailed, "the documentation is not written"};

class RefusedTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = geteuid() == 0;
        m_person = m_root ? kPerson : geteuid();
        m_member = testsupport::NamelessId();
        m_group = testsupport::NamelessId(std::max<unsigned>(m_member + 1, 47201));
    }

    // Runs the parser as the user (in the team's group), beside a stand-in of the user's, from a program folder of
    // the user's own made anew; the production chooses chosen as its target and writes it.
    ProgramResult RunAs(uid_t user, const Production& production, const std::string& chosen, ProgramHome& home)
    {
        if (user != geteuid())
            home.GiveToUser(user);
        home.WriteFile("VORNA.xml", testsupport::kEmptyDrawing);
        EXPECT_EQ(chown(home.Path("VORNA.xml").c_str(), user, user), 0);
        const AsUser as(user, user == 0 ? 0 : m_group, home.Path("runtime"));
        EXPECT_TRUE(as.Switched());
        if (!as.Switched())
            return {};
        testsupport::ChildProcess standin;
        EXPECT_TRUE(standin.Start({VORNA_STANDIN, "--record", home.Path("record.txt")}));
        EXPECT_EQ(standin.WaitFor("vorna-standin ready"), "vorna-standin ready vorna");
        const std::vector<std::pair<std::string, std::string>> keys = {
            {"-engpath", home.Path("plant.evl")}, {"-xmlpath", home.Path("VORNA.xml")}};
        auto command = [&](const char* name) {
            auto all = keys;
            all.insert(all.begin(), {"-cmd", name});
            return all;
        };
        EXPECT_EQ(JoinLines(home.RunCommand(command("new")).boxes), "");
        ProgramResult result = home.RunWindowCommand(command("parser"), [&] {
            production.use(chosen);
            EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
        });
        standin.Kill(SIGTERM);
        standin.Wait();
        return result;
    }

    bool m_root = false;
    uid_t m_person = 0;
    uid_t m_member = 0;
    gid_t m_group = 0;
};

}  // namespace

TEST_F(RefusedTargetTest, ATargetTheWriteWouldRefuseIsRefusedWithoutAQuestion)
{
    const std::vector<Case> cases = {
        {"the person's own read-only file", Runner::Person, ReadOnlyFile, platform::LineId::UnwrittenReadOnlyAgain,
         "it is read-only"},
        {"another member's read-only file in a 2770 team folder", Runner::Member, ReadOnlyFile,
         platform::LineId::UnwrittenReadOnlyOfOther, "it is read-only and belongs to user "},
        {"a read-only file where root runs the program", Runner::Root, ReadOnlyFile,
         platform::LineId::UnwrittenReadOnlyAgain, "it is read-only"},
        {"the person's own link to a file of the person's", Runner::Person,
         [](const std::string& target, uid_t owner, gid_t) {
             const std::string elsewhere = fs::path(target).parent_path() / "elsewhere";
             ReadOnlyFile(elsewhere, owner, owner);
             ASSERT_EQ(chmod(elsewhere.c_str(), 0640), 0);
             fs::remove_all(target);
             fs::create_symlink(elsewhere, target);
             ASSERT_EQ(lchown(target.c_str(), owner, owner), 0);
         },
         platform::LineId::UnwrittenLinkThere, "a symbolic link stands there"},
        {"a folder of the person's in the target's place", Runner::Person,
         [](const std::string& target, uid_t owner, gid_t) {
             fs::remove_all(target);
             fs::create_directories(target + "/inside");
             ASSERT_EQ(chown(target.c_str(), owner, owner), 0);
         },
         platform::LineId::UnwrittenFolderThere, "a folder stands there"},
    };
    for (const Production& production : {kCompile, kExport}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(production.name) + ", " + c.name);
            if (c.runner != Runner::Person && !m_root) {
                std::printf("skipped: %s needs root to play two users\n", c.name);
                continue;
            }
            const uid_t runner = c.runner == Runner::Root ? 0 : m_person;
            // The person's own file lies in a folder of the person's own; another member's, and the file where root
            // runs the program, in a team folder without the sticky bit, root's, in the team's group.
            const uid_t owner = c.runner == Runner::Person ? m_person : m_member;
            ProgramHome home;
            const bool team = c.runner != Runner::Person;
            const std::string folder = home.Path(team ? "team" : "mine");
            fs::create_directories(folder);
            ASSERT_EQ(chown(folder.c_str(), team ? 0 : m_person, team ? m_group : m_person), 0);
            ASSERT_EQ(chmod(folder.c_str(), team ? 02770 : 0755), 0);
            const std::string chosen = folder + "/plant";
            const std::string target = chosen + "." + production.extension;
            ASSERT_NO_FATAL_FAILURE(c.make(target, owner, team ? m_group : m_person));
            struct stat before {};
            ASSERT_EQ(lstat(target.c_str(), &before), 0);

            const ProgramResult result = RunAs(runner, production, chosen, home);
            EXPECT_EQ(result.exitCode, 0);
            // No question, the failure box alone.
            EXPECT_EQ(JoinLines(testsupport::MessageBoxes(result.boxes)),
                      BoxLine(*production.failed, fs::path(target).filename().c_str()) + "\n");
            // One line: the cause, what is lost and the step.
            const std::string named = "user " + testsupport::UserText(owner);
            const std::string cause = c.line == platform::LineId::UnwrittenReadOnlyOfOther
                ? std::string(c.cause) + testsupport::UserText(owner)
                : std::string(c.cause);
            const std::string line = c.line == platform::LineId::UnwrittenReadOnlyOfOther
                ? platform::Compose(c.line, {target, cause, production.lost, named, target})
                : platform::Compose(c.line, {target, cause, production.lost, target, target});
            EXPECT_EQ(ProgramLines(home.ReadFile("stderr.txt")), "morv9274: " + line + "\n");
            // The target as it stood.
            struct stat after {};
            ASSERT_EQ(lstat(target.c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_uid, before.st_uid);
            EXPECT_EQ(after.st_mtime, before.st_mtime);
            if (S_ISREG(after.st_mode)) {
                EXPECT_EQ(home.ReadFile(target.substr(home.Dir().string().size() + 1)), kKept);
            }
            if (S_ISLNK(after.st_mode)) {
                EXPECT_EQ(home.ReadFile(fs::path(target).parent_path().filename() / "elsewhere"), kKept);
            }
        }
    }
}
