// Members of a team folder with the sticky bit (mode 3770 as the README recommends, or 1777 as /tmp) save the
// drawing there, each from the user's own program folder, as two real users where the tests run as root. A save the
// folder's sticky bit refuses leaves nothing behind (no backup, no second name, no temporary), and what another
// member or root left beside the drawing never fails its owner's save with an untrue cause: the save is refused with
// its true cause and a step, and once the step is followed the save stores the set.
#include "Accounts.h"
#include "OtherUsersLocks.h"
#include "ProgramRun.h"

#include "platform/TextFile.h"
#include "platform/UserLines.h"
#include "resources/Messages.h"
#include "store/CParaDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::BoxLine;
using testsupport::JoinLines;
using testsupport::ProgramHome;
using testsupport::ProgramLines;
using testsupport::ProgramResult;

namespace fs = std::filesystem;

namespace {

constexpr size_t kDrawingsOwner = 0;   // the member whose drawing it is
constexpr size_t kMember = 1;  // another member of the team
constexpr size_t kRoot = 2;    // root, who may give files away

class StickyTeamFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "two users and a team group need root";
        m_users = {testsupport::kNobody, testsupport::NamelessId(), 0};
        m_group = testsupport::NamelessId(std::max<unsigned>(m_users[kMember] + 1, 47101));
        m_team = fs::temp_directory_path() / ("morv-sticky-" + std::to_string(getpid()));
        fs::remove_all(m_team);
        fs::create_directories(m_team);
        for (size_t i = 0; i < m_homes.size(); ++i) {
            ProgramHome& home = m_homes[i];
            // The user's own program folder and runtime folder.
            ASSERT_NO_FATAL_FAILURE(home.GiveToUser(m_users[i]));
            // Both members belong to the team's group.
            home.RunAsUser(m_users[i], m_group);
            ASSERT_EQ(JoinLines(home.RunCommand(Command("new")).boxes), "");
        }
    }
    void TearDown() override { fs::remove_all(m_team); }

    std::vector<std::pair<std::string, std::string>> Command(const char* command) const
    {
        return {{"-cmd", command},
                {"-engpath", (m_team / "plant.evl").string()},
                {"-xmlpath", (m_team / "VORNA.xml").string()}};
    }
    // The team folder as a fresh one of the mode, root's, in the team's group.
    void MakeTeamFolder(mode_t mode)
    {
        fs::remove_all(m_team);
        fs::create_directories(m_team);
        ASSERT_EQ(chown(m_team.c_str(), 0, m_group), 0);
        ASSERT_EQ(chmod(m_team.c_str(), mode), 0);
    }
    // Member i's working set, told apart from every other by a byte.
    void GiveWorkingSet(size_t i, BYTE mark)
    {
        const BYTE marks[1] = {mark};
        ASSERT_TRUE(testsupport::WithParameterFile(m_homes[i], "para/para.par", true, [&](CParaDaten& store) {
            EXPECT_TRUE(store.WriteBytes(CParaDaten::kWorkFile, 0, 10, 1, marks));
        }));
        ASSERT_EQ(chown(m_homes[i].Path("para/para.par").c_str(), m_users[i], m_users[i]), 0);
        ASSERT_EQ(chmod(m_homes[i].Path("para/para.par").c_str(), 0600), 0);
    }
    std::string WorkingSet(size_t i) const { return m_homes[i].ReadFile("para/para.par"); }
    ProgramResult Save(size_t i) const { return m_homes[i].RunCommand(Command("save")); }
    std::string Team(const char* name) const
    {
        std::string bytes;
        platform::ReadWholeFile((m_team / name).c_str(), bytes);
        return bytes;
    }
    std::string TeamPath(const char* name) const { return (m_team / name).string(); }
    // What stands in the team folder, by name and owner.
    std::vector<std::string> TeamFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_team)) {
            struct stat st {};
            lstat(entry.path().c_str(), &st);
            names.push_back(entry.path().filename().string() + " of " + std::to_string(st.st_uid));
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // A file put into the team folder as user owner, with the bytes.
    void Put(const char* name, const std::string& bytes, uid_t owner, mode_t mode)
    {
        ASSERT_TRUE(platform::WriteFileAtomically(TeamPath(name).c_str(), bytes));
        ASSERT_EQ(chown(TeamPath(name).c_str(), owner, m_group), 0);
        ASSERT_EQ(chmod(TeamPath(name).c_str(), mode), 0);
    }
    // Runs a shell line as the user (root: 0), in the team's group; its exit status.
    int As(uid_t user, const std::string& line) const
    {
        const std::string command = user == 0 ? line
                                              : "setpriv --reuid=" + std::to_string(user) +
                " --regid=" + std::to_string(m_group) + " --clear-groups sh -c '" + line + "'";
        return std::system(command.c_str());
    }
    // The line a save refused for a file of owner's in the sticky folder prints, as its catalogue row composes it.
    std::string KeptLine(const char* name, uid_t owner, const std::string& consequence) const
    {
        const std::string who = testsupport::UserText(owner);
        const std::string reason = "it belongs to user " + who +
            ", and the sticky bit of its folder lets only its owner, the folder's owner or root replace or remove it "
            "there";
        // The team folder is root's.
        const std::string whom = owner == 0
            ? "user " + who + ", the folder's owner"
            : "user " + who + " or the folder's owner, user " + testsupport::UserText(0);
        return "morv9274: " +
            platform::Compose(platform::LineId::UnwrittenKeptBySticky,
                              {TeamPath(name), reason, consequence, whom, TeamPath(name), TeamPath(name)}) +
            "\n";
    }

    // What stands at the name in the team folder: owner, group and permission bits.
    struct stat Examined(const char* name) const
    {
        struct stat st {};
        lstat(TeamPath(name).c_str(), &st);
        return st;
    }

    std::array<ProgramHome, 3> m_homes;
    std::array<uid_t, 3> m_users{};
    gid_t m_group = 0;
    fs::path m_team;
};

}  // namespace

TEST_F(StickyTeamFolderTest, ARefusedSaveLeavesNothingAndWhatOthersLeftNeverBlocksTheOwnersSave)
{
    const std::string setKept = "it stays as it is, and nothing is stored in its place";
    const std::string backupKept = TeamPath("plant.pvl") + " is not replaced, so that it keeps a backup";
    const std::string theirs = "the set of another";
    struct Case {
        const char* name;
        mode_t folder;
        // What stands beside the drawing before the save.
        std::function<void()> before;
        size_t saver;
        // The refused file, its owner and what the line says follows.
        const char* refused;
        uid_t owner;
        std::string consequence;
        // The step of the line, followed by the user it names (the file moved out of the way).
        uid_t stepBy;
    };
    const std::vector<Case> cases = {
        {"another member's save of the owner's drawing in a 3770 team folder", 03770,
         [&] { Put("plant.pvl", theirs, m_users[kDrawingsOwner], 0640); }, kMember, "plant.pvl", m_users[kDrawingsOwner], setKept,
         m_users[kDrawingsOwner]},
        {"the same in a 1777 folder", 01777, [&] { Put("plant.pvl", theirs, m_users[kDrawingsOwner], 0666); }, kMember,
         "plant.pvl", m_users[kDrawingsOwner], setKept, m_users[kDrawingsOwner]},
        {"a backup another member left beside the owner's set", 03770,
         [&] {
             Put("plant.pvl", "the owner's last set", m_users[kDrawingsOwner], 0660);
             Put("plant.pvl.bak", "the member's copy", m_users[kMember], 0660);
         },
         kDrawingsOwner, "plant.pvl.bak", m_users[kMember], backupKept, m_users[kMember]},
        {"a set of root's beside the drawing", 01777, [&] { Put("plant.pvl", theirs, 0, 0666); }, kDrawingsOwner, "plant.pvl",
         0, setKept, 0},
    };
    BYTE mark = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(MakeTeamFolder(c.folder));
        c.before();
        const std::vector<std::string> standing = TeamFiles();
        const std::string refusedBytes = Team(c.refused);
        ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(c.saver, mark++));
        const std::string set = WorkingSet(c.saver);

        const ProgramResult refused = Save(c.saver);
        EXPECT_EQ(refused.exitCode, 0);
        EXPECT_EQ(JoinLines(refused.boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
        EXPECT_EQ(ProgramLines(m_homes[c.saver].ReadFile("stderr.txt")), KeptLine(c.refused, c.owner, c.consequence))
            << "the true cause and a step the user can take";
        EXPECT_EQ(TeamFiles(), standing) << "nothing left behind: no backup, no second name, no temporary";
        EXPECT_TRUE(Team(c.refused) == refusedBytes);
        EXPECT_TRUE(WorkingSet(c.saver) == set) << "the set stays in the working copy";

        // The step: whom the line names moves the file out of the way, and the save stores the set; the moved file
        // keeps what it held.
        const std::string moved = std::string(c.refused) + ".old";
        ASSERT_EQ(As(c.stepBy, "mv " + TeamPath(c.refused) + " " + TeamPath(moved.c_str())), 0);
        const ProgramResult again = Save(c.saver);
        EXPECT_EQ(JoinLines(again.boxes), "");
        EXPECT_EQ(ProgramLines(m_homes[c.saver].ReadFile("stderr.txt")), "");
        EXPECT_TRUE(Team("plant.pvl") == set) << "the save stored the set";
        EXPECT_TRUE(Team(moved.c_str()) == refusedBytes);
        for (const std::string& file : TeamFiles())
            EXPECT_NE(file.rfind(".morv9274-", 0), 0u) << "no temporary stays: " << file;
    }
}

// The owner's own saves in a sticky team folder go on as ever, the replaced set kept as the backup, whatever another
// member's refused save tried in between.
TEST_F(StickyTeamFolderTest, TheOwnersSavesGoOnAfterAnotherMembersRefusedSave)
{
    ASSERT_NO_FATAL_FAILURE(MakeTeamFolder(03770));
    ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(kDrawingsOwner, 1));
    ASSERT_EQ(JoinLines(Save(kDrawingsOwner).boxes), "");
    // The team may read the set, but only its owner may write it.
    ASSERT_EQ(chmod(TeamPath("plant.pvl").c_str(), 0640), 0);
    ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(kMember, 2));
    EXPECT_EQ(JoinLines(Save(kMember).boxes), BoxLine(messages::kSaveBesideDrawingFailed) + "\n");
    for (BYTE round = 3; round < 6; ++round) {
        SCOPED_TRACE(round);
        const std::string before = Team("plant.pvl");
        ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(kDrawingsOwner, round));
        const ProgramResult saved = Save(kDrawingsOwner);
        EXPECT_EQ(JoinLines(saved.boxes), "");
        EXPECT_EQ(ProgramLines(m_homes[kDrawingsOwner].ReadFile("stderr.txt")), "");
        EXPECT_TRUE(Team("plant.pvl") == WorkingSet(kDrawingsOwner));
        EXPECT_TRUE(Team("plant.pvl.bak") == before) << "the replaced set is the backup";
        EXPECT_EQ(TeamFiles(),
                  (std::vector<std::string>{"plant.pvl of " + std::to_string(m_users[kDrawingsOwner]),
                                            "plant.pvl.bak of " + std::to_string(m_users[kDrawingsOwner])}));
    }
}

// Root saving a member's drawing in a team folder, root's or another member's, stores the set as the member's own:
// the set keeps its owner, group and mode (a 0600 set stays readable to its owner), and its owner reads and saves it
// as before.
TEST_F(StickyTeamFolderTest, RootsSaveOverAMembersSetKeepsItTheMembers)
{
    const uid_t owner = m_users[kDrawingsOwner];
    struct Case {
        const char* name;
        mode_t folder;
        uid_t folderOwner;
        // Whether the set's owner may write in the folder, and saves there afterwards.
        bool ownerSaves;
    };
    const std::vector<Case> cases = {
        {"root's team folder 2770", 02770, 0, true},
        {"root's sticky team folder 3770", 03770, 0, true},
        {"another member's folder 2775", 02775, m_users[kMember], false},
    };
    BYTE mark = 1;
    for (const Case& c : cases) {
        for (const mode_t mode : {0600u, 0640u}) {
            SCOPED_TRACE(std::string(c.name) + ", a set of mode " + std::to_string(mode));
            ASSERT_NO_FATAL_FAILURE(MakeTeamFolder(c.folder));
            ASSERT_EQ(chown(m_team.c_str(), c.folderOwner, m_group), 0);
            ASSERT_EQ(chmod(m_team.c_str(), c.folder), 0);
            Put("plant.pvl", "the member's set", owner, mode);
            ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(kRoot, mark++));
            const std::string set = WorkingSet(kRoot);

            const ProgramResult saved = Save(kRoot);
            EXPECT_EQ(JoinLines(saved.boxes), "");
            EXPECT_EQ(ProgramLines(m_homes[kRoot].ReadFile("stderr.txt")), "");
            EXPECT_TRUE(Team("plant.pvl") == set) << "the save stored root's set";
            EXPECT_EQ(Team("plant.pvl.bak"), "the member's set");
            for (const char* name : {"plant.pvl", "plant.pvl.bak"}) {
                const struct stat st = Examined(name);
                EXPECT_EQ(st.st_uid, owner) << name << " stays the member's";
                EXPECT_EQ(st.st_gid, m_group) << name;
                EXPECT_EQ(st.st_mode & 07777, mode) << name;
            }
            EXPECT_EQ(TeamFiles(), (std::vector<std::string>{"plant.pvl of " + std::to_string(owner),
                                                             "plant.pvl.bak of " + std::to_string(owner)}))
                << "nothing left behind";
            EXPECT_EQ(As(owner, "cat " + TeamPath("plant.pvl") + " >/dev/null"), 0) << "its owner still reads it";
            if (!c.ownerSaves)
                continue;
            ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(kDrawingsOwner, mark++));
            const ProgramResult again = Save(kDrawingsOwner);
            EXPECT_EQ(JoinLines(again.boxes), "");
            EXPECT_EQ(ProgramLines(m_homes[kDrawingsOwner].ReadFile("stderr.txt")), "");
            EXPECT_TRUE(Team("plant.pvl") == WorkingSet(kDrawingsOwner)) << "its owner's next save stores the set";
            EXPECT_TRUE(Team("plant.pvl.bak") == set);
            EXPECT_EQ(Examined("plant.pvl").st_uid, owner);
        }
    }
}

// Root's first save beside a member's drawing in a sticky team folder makes the new set the drawing owner's, in the
// drawing's group, as a set root replaces keeps its owner: the member's next save replaces it and keeps it as the
// backup.
TEST_F(StickyTeamFolderTest, RootsFirstSaveBesideAMembersDrawingIsTheDrawingOwners)
{
    const uid_t owner = m_users[kDrawingsOwner];
    ASSERT_NO_FATAL_FAILURE(MakeTeamFolder(03770));
    Put("plant.evl", "the member's drawing", owner, 0640);
    ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(kRoot, 1));
    const std::string set = WorkingSet(kRoot);

    const ProgramResult saved = Save(kRoot);
    EXPECT_EQ(JoinLines(saved.boxes), "");
    EXPECT_EQ(ProgramLines(m_homes[kRoot].ReadFile("stderr.txt")), "");
    EXPECT_TRUE(Team("plant.pvl") == set) << "the save stored root's set";
    EXPECT_EQ(Examined("plant.pvl").st_uid, owner) << "the drawing owner's set";
    EXPECT_EQ(Examined("plant.pvl").st_gid, m_group);

    ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(kDrawingsOwner, 2));
    const ProgramResult again = Save(kDrawingsOwner);
    EXPECT_EQ(JoinLines(again.boxes), "");
    EXPECT_EQ(ProgramLines(m_homes[kDrawingsOwner].ReadFile("stderr.txt")), "");
    EXPECT_TRUE(Team("plant.pvl") == WorkingSet(kDrawingsOwner)) << "the member's next save stores the set";
    EXPECT_TRUE(Team("plant.pvl.bak") == set) << "root's set is the backup";
}

// In a team folder without the sticky bit, where members store one drawing in turn, the drawing owner's set is cut
// short where it stands, beside the whole backup of the save before. Every member's save (and root's) judges the
// file as the owner's own save does, whoever owns it: it asks before the cut file takes the whole backup's place, and
// the answer no (nobody answers a box here) leaves both as they were.
TEST_F(StickyTeamFolderTest, AMembersSaveOverAnotherMembersCutSetAsksAsTheOwnersSaveDoes)
{
    ASSERT_NO_FATAL_FAILURE(MakeTeamFolder(02770));
    for (const BYTE mark : {0x11, 0x22}) {
        ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(kDrawingsOwner, mark));
        ASSERT_EQ(JoinLines(Save(kDrawingsOwner).boxes), "");
    }
    // The team's sets are the team's to read.
    for (const char* name : {"plant.pvl", "plant.pvl.bak"})
        ASSERT_EQ(chmod(TeamPath(name).c_str(), 0660), 0);
    const std::string backup = Team("plant.pvl.bak");
    ASSERT_EQ(truncate(TeamPath("plant.pvl").c_str(), 1000), 0);
    const std::string cut = Team("plant.pvl");
    const std::string pvl = TeamPath("plant.pvl");
    for (const size_t who : {kDrawingsOwner, kMember, kRoot}) {
        SCOPED_TRACE("member " + std::to_string(who));
        const ProgramResult save = Save(who);
        EXPECT_EQ(JoinLines(save.boxes), BoxLine(messages::kSaveOverDamaged) + "\n");
        EXPECT_EQ(ProgramLines(m_homes[who].ReadFile("stderr.txt")),
                  "morv9274: " + platform::Compose(platform::LineId::SaveOverDamagedAsked, {pvl, pvl, pvl}) + "\n");
        EXPECT_TRUE(Team("plant.pvl") == cut) << "the cut file stays until the question is answered yes";
        EXPECT_TRUE(Team("plant.pvl.bak") == backup) << "the whole backup stays";
    }
}

// A member's "open" of a set another member keeps to itself (0600 in a 2770 team folder) names the set's owner and
// asks them, as only they may change its bits. Followed as written (the owner gives the group read and write), the
// member's next open loads the set, and the member's change is stored beside the drawing.
TEST_F(StickyTeamFolderTest, AnotherMembersUnreadableSetAtOpenNamesItsOwnerWhoseStepLoadsIt)
{
    const uid_t owner = m_users[kDrawingsOwner];
    ASSERT_NO_FATAL_FAILURE(MakeTeamFolder(02770));
    // The drawing tool's export in each member's program folder, its command folder the team's.
    for (const size_t member : {kDrawingsOwner, kMember})
        m_homes[member].WriteFile("VORNA.xml", testsupport::kEmptyDrawing);
    fs::create_directories(m_team / "para");
    ASSERT_EQ(chown((m_team / "para").c_str(), 0, m_group), 0);
    ASSERT_EQ(chmod((m_team / "para").c_str(), 02770), 0);
    ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(kDrawingsOwner, 0x33));
    ASSERT_EQ(JoinLines(Save(kDrawingsOwner).boxes), "");
    ASSERT_EQ(As(owner, "chmod 600 " + TeamPath("plant.pvl")), 0);
    const std::string ownersSet = Team("plant.pvl");

    const std::string pvl = TeamPath("plant.pvl");
    const ProgramResult refused = m_homes[kMember].RunCommand(Command("open"));
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_EQ(JoinLines(refused.boxes), BoxLine(messages::kOpenNotLoaded) + "\n");
    EXPECT_EQ(ProgramLines(m_homes[kMember].ReadFile("stderr.txt")),
              "morv9274: " +
                  platform::Compose(platform::LineId::SetDeniedOthers,
                                    {pvl, std::strerror(EACCES),
                                     "an empty set is opened in its place, and no save replaces the file unasked",
                                     testsupport::UserText(owner), pvl}) +
                  "\n")
        << "the owner named, and a step the owner can take";
    EXPECT_NE(As(m_users[kMember], "chmod u+rw " + pvl + " 2>/dev/null"), 0) << "only the owner may change its bits";

    // The step, taken by the owner it names; then the member's open, a change, and the save.
    ASSERT_EQ(As(owner, "chmod g+rw " + pvl), 0);
    const ProgramResult opened = m_homes[kMember].RunCommand(Command("open"));
    EXPECT_EQ(JoinLines(opened.boxes), "");
    EXPECT_EQ(ProgramLines(m_homes[kMember].ReadFile("stderr.txt")), "");
    EXPECT_TRUE(WorkingSet(kMember) == ownersSet) << "the owner's set is loaded";
    ASSERT_NO_FATAL_FAILURE(GiveWorkingSet(kMember, 0x44));
    const ProgramResult saved = Save(kMember);
    EXPECT_EQ(JoinLines(saved.boxes), "");
    EXPECT_EQ(ProgramLines(m_homes[kMember].ReadFile("stderr.txt")), "");
    EXPECT_TRUE(Team("plant.pvl") == WorkingSet(kMember)) << "the member's change is stored";
    EXPECT_TRUE(Team("plant.pvl.bak") == ownersSet) << "the owner's set is the backup";
}
