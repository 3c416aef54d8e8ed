// Whether a folder is its user's alone: its owner, its mode, its access control list and the members of its group.
#include "platform/FolderOwnership.h"
#include "Accounts.h"
#include "OtherUsersLocks.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using platform::AclEntry;
using platform::FolderExposure;
using platform::GroupMembers;

namespace {

constexpr uid_t kUser = 1000;
constexpr uid_t kOther = 1001;
// The groups of the table below, by what a lookup finds.
constexpr gid_t kOwnGroup = 2000;       // exactly one member, the user
constexpr gid_t kSharedGroup = 2001;    // other members too
constexpr gid_t kEmptyGroup = 2002;     // listed, no member at all
constexpr gid_t kUnlistedGroup = 2003;  // the databases do not list it
constexpr gid_t kUnreadableGroup = 2004;

GroupMembers FakeMembers(gid_t group, uid_t)
{
    switch (group) {
    case kOwnGroup: return GroupMembers::OnlyTheUser;
    case kSharedGroup: return GroupMembers::Others;
    case kEmptyGroup: return GroupMembers::NoMember;
    case kUnlistedGroup: return GroupMembers::Unlisted;
    default: return GroupMembers::Unreadable;
    }
}

struct stat Examined(uid_t owner, gid_t group, mode_t mode)
{
    struct stat st {};
    st.st_uid = owner;
    st.st_gid = group;
    st.st_mode = S_IFDIR | mode;
    return st;
}

AclEntry Entry(std::uint16_t tag, std::uint16_t perm, std::uint32_t id = 0xFFFFFFFFu)
{
    AclEntry entry;
    entry.tag = tag;
    entry.perm = perm;
    entry.id = id;
    return entry;
}

// A list as `setfacl -m <named>` leaves it on a folder of mode 0755 whose group bits became the mask.
std::vector<AclEntry> ListWith(std::vector<AclEntry> named, std::uint16_t mask, std::uint16_t group = 5)
{
    std::vector<AclEntry> entries = {Entry(AclEntry::UserObj, 7)};
    entries.insert(entries.end(), named.begin(), named.end());
    entries.push_back(Entry(AclEntry::GroupObj, group));
    entries.push_back(Entry(AclEntry::Mask, mask));
    entries.push_back(Entry(AclEntry::Other, 5));
    return entries;
}

}  // namespace

TEST(FolderOwnershipTest, AFolderIsTheUsersAloneWhenNoOtherUserCanWriteIt)
{
    const struct {
        uid_t owner;
        gid_t group;
        mode_t mode;
        FolderExposure expected;
    } cases[] = {
        {kUser, kSharedGroup, 0700, FolderExposure::None},
        {kUser, kSharedGroup, 0750, FolderExposure::None},
        {kUser, kSharedGroup, 0755, FolderExposure::None},
        {kUser, kUnlistedGroup, 0555, FolderExposure::None},
        // umask 002 under a group whose one member is the user.
        {kUser, kOwnGroup, 0770, FolderExposure::None},
        {kUser, kOwnGroup, 0775, FolderExposure::None},
        {kUser, kOwnGroup, 02775, FolderExposure::None},
        // A group that others belong to, or that cannot be shown to have no one else.
        {kUser, kSharedGroup, 0770, FolderExposure::Group},
        {kUser, kSharedGroup, 0775, FolderExposure::Group},
        {kUser, kUnlistedGroup, 0775, FolderExposure::GroupUnknown},
        {kUser, kUnreadableGroup, 0775, FolderExposure::GroupUnknown},
        {kUser, kEmptyGroup, 0775, FolderExposure::GroupWithoutMembers},
        {kUser, kOwnGroup, 0757, FolderExposure::Others},
        {kUser, kSharedGroup, 0757, FolderExposure::Others},
        {kUser, kOwnGroup, 0777, FolderExposure::Others},
        {kUser, kSharedGroup, 0777, FolderExposure::GroupAndOthers},
        {kUser, kUnlistedGroup, 0777, FolderExposure::GroupAndOthers},
        // The system's temporary folder keeps others from renaming what is there, not from making it first.
        {kUser, kSharedGroup, 01777, FolderExposure::GroupAndOthers},
        {kUser, kOwnGroup, 01733, FolderExposure::Others},
        // Whatever its mode now, its owner can change it.
        {kOther, kOwnGroup, 0700, FolderExposure::OtherOwner},
        {kOther, kSharedGroup, 0755, FolderExposure::OtherOwner},
        {kOther, kSharedGroup, 01777, FolderExposure::OtherOwner},
        {0, kSharedGroup, 0755, FolderExposure::OtherOwner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "owner " << c.owner << ", group " << c.group << ", mode " << std::oct
                                        << c.mode);
        EXPECT_EQ(platform::Judge(Examined(c.owner, c.group, c.mode), nullptr, kUser, platform::kWriting, FakeMembers)
                      .exposure,
                  c.expected);
    }
}

TEST(FolderOwnershipTest, AFolderOthersShareIsNeverToBeNarrowed)
{
    // Narrowing a sticky folder, one open to all (such as /tmp) or a team's (its group has other members) would take
    // the others' access away: only another folder helps there. A folder open to a group of no one else is the user's
    // to narrow.
    const struct {
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool shared;
        std::string remedy;
    } cases[] = {
        {kUser, kSharedGroup, 0775, true, ""},
        {kUser, kEmptyGroup, 0775, false, "narrow its mode (chmod g-w F)"},
        {kUser, kUnlistedGroup, 0775, false, "narrow its mode (chmod g-w F)"},
        {kUser, kOwnGroup, 0757, true, ""},
        {kUser, kSharedGroup, 0777, true, ""},
        {kUser, kSharedGroup, 01777, true, ""},
        {kUser, kSharedGroup, 01775, true, ""},
        {0, kSharedGroup, 01777, true, ""},
        {kOther, kSharedGroup, 0755, false, ""},
    };
    for (const auto& c : cases) {
        const platform::Judgment judgment =
            platform::Judge(Examined(c.owner, c.group, c.mode), nullptr, kUser, platform::kWriting, FakeMembers);
        EXPECT_EQ(judgment.shared, c.shared) << std::oct << c.mode;
        EXPECT_EQ(judgment.Remedy("F"), c.remedy) << std::oct << c.mode;
    }
}

TEST(FolderOwnershipTest, AnAccessControlListLetsInWhomItsEntriesLetWriteUnderItsMask)
{
    const struct {
        const char* name;
        std::vector<AclEntry> acl;
        mode_t mode;  // its group bits are the mask
        FolderExposure expected;
        unsigned long id;
    } cases[] = {
        {"another user may write", ListWith({Entry(AclEntry::User, 7, kOther)}, 7), 0775, FolderExposure::AclUser,
         kOther},
        {"another user may write, the mask lets only read", ListWith({Entry(AclEntry::User, 7, kOther)}, 5), 0755,
         FolderExposure::None, 0},
        {"another user may read", ListWith({Entry(AclEntry::User, 5, kOther)}, 7), 0775, FolderExposure::None, 0},
        {"an entry for the owner itself", ListWith({Entry(AclEntry::User, 7, kUser)}, 7), 0775, FolderExposure::None,
         0},
        {"a shared group may write", ListWith({Entry(AclEntry::Group, 7, kSharedGroup)}, 7), 0775,
         FolderExposure::AclGroup, kSharedGroup},
        {"a group that cannot be looked up may write", ListWith({Entry(AclEntry::Group, 6, kUnlistedGroup)}, 7), 0775,
         FolderExposure::AclGroup, kUnlistedGroup},
        {"the user's own group may write", ListWith({Entry(AclEntry::Group, 7, kOwnGroup)}, 7), 0775,
         FolderExposure::None, 0},
        // The owning group's own entry decides for it, not the mask shown as the group bits.
        {"only the mask lets write", ListWith({Entry(AclEntry::User, 5, kOther)}, 7, 5), 0775, FolderExposure::None, 0},
        {"the owning group may write", ListWith({Entry(AclEntry::User, 5, kOther)}, 7, 7), 0775, FolderExposure::Group,
         kSharedGroup},
        {"the owning group may write, the mask does not let it", ListWith({}, 5, 7), 0755, FolderExposure::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Judgment judgment =
            platform::Judge(Examined(kUser, kSharedGroup, c.mode), &c.acl, kUser, platform::kWriting, FakeMembers);
        EXPECT_EQ(judgment.exposure, c.expected);
        if (!judgment.Alone()) {
            EXPECT_EQ(judgment.id, c.id);
        }
    }
}

TEST(FolderOwnershipTest, TheStoredFormOfAnAccessControlListIsReadAsTheSystemWritesIt)
{
    const std::vector<AclEntry> entries =
        ListWith({Entry(AclEntry::User, 7, 1001), Entry(AclEntry::Group, 6, 70000)}, 7);
    const std::string bytes = platform::AclBytes(entries);
    // Version 2, little-endian, eight bytes an entry: the user entry of 1001 with rwx is 02 00 07 00 e9 03 00 00.
    ASSERT_EQ(bytes.size(), 4u + 8u * entries.size());
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(12, 8), std::string("\x02\x00\x07\x00\xe9\x03\x00\x00", 8));
    std::vector<AclEntry> parsed;
    ASSERT_TRUE(platform::ParseAcl(bytes.data(), bytes.size(), parsed));
    ASSERT_EQ(parsed.size(), entries.size());
    EXPECT_EQ(parsed[2].tag, AclEntry::Group);
    EXPECT_EQ(parsed[2].perm, 6);
    EXPECT_EQ(parsed[2].id, 70000u);
    // What is no such list is not taken for one.
    const std::string wrongVersion = "\x01" + bytes.substr(1);
    const std::string unknownTag = bytes.substr(0, 4) + std::string("\x40\x00\x07\x00\x00\x00\x00\x00", 8);
    for (const std::string& broken : {bytes.substr(0, 3), bytes.substr(0, bytes.size() - 1), wrongVersion, unknownTag})
        EXPECT_FALSE(platform::ParseAcl(broken.data(), broken.size(), parsed)) << broken.size();
}

TEST(FolderOwnershipTest, AGroupIsTheUsersAloneOnlyWhenItIsListedWithTheUserAsItsOneMember)
{
    // root's group lists no member and is the primary group of root alone.
    const passwd* root = getpwuid(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(platform::MembersOf(root->pw_gid, 0), GroupMembers::OnlyTheUser);
    const gid_t rootsGroup = root->pw_gid;
    // A listed group that is the primary group of another listed user: another user belongs to it.
    gid_t othersGroup = rootsGroup;
    setpwent();
    while (const passwd* user = getpwent()) {
        if (user->pw_uid != 0 && user->pw_gid != rootsGroup && getgrgid(user->pw_gid)) {
            othersGroup = user->pw_gid;
            break;
        }
    }
    endpwent();
    ASSERT_NE(othersGroup, rootsGroup) << "the user database lists no user but root with a listed group of its own";
    EXPECT_EQ(platform::MembersOf(othersGroup, 0), GroupMembers::Others) << othersGroup;
    // A user the databases do not list cannot be told apart from the group's members.
    EXPECT_EQ(platform::MembersOf(rootsGroup, testsupport::NamelessId()), GroupMembers::Unreadable);

    // A group number nobody uses: not listed, so nothing says who else belongs to it.
    gid_t unused = 47000;
    while (getgrgid(unused))
        ++unused;
    EXPECT_EQ(platform::MembersOf(unused, 0), GroupMembers::Unlisted);
    // A group listed with no member, not even the user (as setgid programs' groups are).
    const group* empty = nullptr;
    setgrent();
    while (const group* listed = getgrent()) {
        bool primary = false;
        setpwent();
        while (const passwd* user = getpwent())
            primary = primary || user->pw_gid == listed->gr_gid;
        endpwent();
        if (!primary && (!listed->gr_mem || !listed->gr_mem[0])) {
            empty = listed;
            break;
        }
    }
    if (empty) {
        const gid_t gid = empty->gr_gid;
        endgrent();
        EXPECT_EQ(platform::MembersOf(gid, 0), GroupMembers::NoMember);
    } else {
        endgrent();
    }
}

TEST(FolderOwnershipTest, TheListOnTheOpenedFolderIsJudged)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can play the user the list names";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morv-ownership-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(platform::JudgeOpened(fd, 0).Alone());
    // What `setfacl -m u:nobody:rwx` writes: the mask becomes rwx, and `ls -l` shows drwxrwxr-x+.
    const std::string acl = platform::AclBytes(ListWith({Entry(AclEntry::User, 7, testsupport::kNobody)}, 7));
    if (fsetxattr(fd, "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
        close(fd);
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "the file system keeps no access control lists: " << std::strerror(errno);
    }
    struct stat st {};
    ASSERT_EQ(fstat(fd, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0775u);
    // The other user can indeed make entries in it.
    const pid_t child = fork();
    if (child == 0) {
        if (setresgid(testsupport::kNobody, testsupport::kNobody, testsupport::kNobody) != 0 ||
            setresuid(testsupport::kNobody, testsupport::kNobody, testsupport::kNobody) != 0)
            _exit(2);
        _exit(mkdir((folder / "planted").c_str(), 0755) == 0 ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << "the list lets the other user write";
    const platform::Judgment judgment = platform::JudgeOpened(fd, 0);
    EXPECT_EQ(judgment.exposure, FolderExposure::AclUser);
    EXPECT_EQ(judgment.Reason(),
              "an access control list lets user " + testsupport::UserText(testsupport::kNobody) + " write it");
    EXPECT_EQ(judgment.Remedy("F"), "remove its access control list (setfacl -b F)");
    // Narrowing the mode narrows the mask, and the entry lets nobody write any more.
    ASSERT_EQ(fchmod(fd, 0755), 0);
    EXPECT_TRUE(platform::JudgeOpened(fd, 0).Alone());
    close(fd);
    std::filesystem::remove_all(folder);
}

TEST(FolderOwnershipTest, WhatIsMadeInAFolderIsJudgedByItsDefaultAccessControlList)
{
    // What `setfacl -d -m <entry>` leaves as a folder's default list: the mask rwx unless given.
    const auto defaults = [](std::vector<AclEntry> named, std::uint16_t mask = 7, std::uint16_t group = 5,
                             std::uint16_t other = 5) {
        std::vector<AclEntry> entries = {Entry(AclEntry::UserObj, 7)};
        entries.insert(entries.end(), named.begin(), named.end());
        entries.push_back(Entry(AclEntry::GroupObj, group));
        entries.push_back(Entry(AclEntry::Mask, mask));
        entries.push_back(Entry(AclEntry::Other, other));
        return entries;
    };
    const struct {
        const char* name;
        std::vector<AclEntry> acl;
        mode_t folderMode;  // set-group-ID: what is made takes the folder's group (shared), else the user's own
        FolderExposure expected;
        unsigned long id;
    } cases[] = {
        {"another user may write", defaults({Entry(AclEntry::User, 7, kOther)}), 0755, FolderExposure::AclUser, kOther},
        {"another user may write, the mask lets only read", defaults({Entry(AclEntry::User, 7, kOther)}, 5), 0755,
         FolderExposure::None, 0},
        {"another user may read", defaults({Entry(AclEntry::User, 5, kOther)}), 0755, FolderExposure::None, 0},
        {"a shared group may write", defaults({Entry(AclEntry::Group, 6, kSharedGroup)}), 0755,
         FolderExposure::AclGroup, kSharedGroup},
        {"the user's own group may write", defaults({Entry(AclEntry::Group, 7, kOwnGroup)}), 0755, FolderExposure::None,
         0},
        {"others may write", defaults({}, 7, 5, 7), 0755, FolderExposure::Others, 0},
        {"the owning group may write, in the user's own group", defaults({}, 7, 7), 0755, FolderExposure::None, 0},
        {"the owning group may write, in the folder's shared group", defaults({}, 7, 7), 02755, FolderExposure::Group,
         kSharedGroup},
        {"nothing lets anyone else write", defaults({}), 02755, FolderExposure::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Judgment judgment = platform::JudgeMade(Examined(kUser, kSharedGroup, c.folderMode), c.acl,
                                                                kUser, kOwnGroup, platform::kWriting, FakeMembers);
        EXPECT_EQ(judgment.exposure, c.expected);
        EXPECT_EQ(judgment.inherited, !judgment.Alone());
        if (!judgment.Alone()) {
            if (c.id != 0) {  // the user or group named
                EXPECT_EQ(judgment.id, c.id);
            }
            EXPECT_EQ(judgment.Remedy("F"), "remove its default access control list (setfacl -k F)");
        }
    }
    platform::Judgment judgment;
    judgment.inherited = true;
    judgment.exposure = FolderExposure::AclUser;
    // A user and a group that the databases do not name are named by their number.
    const unsigned nameless = testsupport::NamelessId();
    judgment.id = nameless;
    EXPECT_EQ(judgment.Reason(),
              "its default access control list lets user " + std::to_string(nameless) + " write what is made in it");
    judgment.exposure = FolderExposure::AclGroup;
    EXPECT_EQ(judgment.Reason(),
              "its default access control list lets group " + std::to_string(nameless) + " write what is made in it");
    judgment.exposure = FolderExposure::Others;
    EXPECT_EQ(judgment.Reason(), "its default access control list lets others write what is made in it");
}

TEST(FolderOwnershipTest, TheDefaultListOnTheOpenedFolderIsJudged)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can play the user the list names";
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morv-ownership-default-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // What `setfacl -d -m u:nobody:rwx` writes: the folder's own mode and list stay as they were.
    // Judged once a run: alone, and so again while nothing about it changes.
    EXPECT_TRUE(platform::JudgeOpenedOnce(fd, 0).Alone());
    EXPECT_TRUE(platform::JudgeOpenedOnce(fd, 0).Alone());
    const std::string acl = platform::AclBytes(ListWith({Entry(AclEntry::User, 7, testsupport::kNobody)}, 7));
    if (fsetxattr(fd, "system.posix_acl_default", acl.data(), acl.size(), 0) != 0) {
        close(fd);
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "the file system keeps no access control lists: " << std::strerror(errno);
    }
    struct stat st {};
    ASSERT_EQ(fstat(fd, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // A folder made in it, as a run makes one, lets the other user make entries there.
    ASSERT_EQ(mkdir((folder / "made").c_str(), 0777), 0);
    const pid_t child = fork();
    if (child == 0) {
        if (setresgid(testsupport::kNobody, testsupport::kNobody, testsupport::kNobody) != 0 ||
            setresuid(testsupport::kNobody, testsupport::kNobody, testsupport::kNobody) != 0)
            _exit(2);
        _exit(mkdir((folder / "made" / "planted").c_str(), 0755) == 0 ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << "the default list lets the other user write what is made in the folder";
    const platform::Judgment judgment = platform::JudgeOpened(fd, 0);
    EXPECT_EQ(judgment.exposure, FolderExposure::AclUser);
    EXPECT_TRUE(judgment.inherited);
    EXPECT_EQ(judgment.Reason(),
              "its default access control list lets user " + testsupport::UserText(testsupport::kNobody) +
                  " write what is made in it");
    EXPECT_EQ(judgment.Remedy("F"), "remove its default access control list (setfacl -k F)");
    // A list set since it was judged alone is judged anew, though the mode stayed as it was.
    EXPECT_EQ(platform::JudgeOpenedOnce(fd, 0).exposure, FolderExposure::AclUser);
    // The folder made there has the list as its own access list.
    const int made = open((folder / "made").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(made, 0);
    EXPECT_EQ(platform::JudgeOpened(made, 0).exposure, FolderExposure::AclUser);
    close(made);
    // Removing the default list (setfacl -k) leaves a folder that is the user's alone.
    ASSERT_EQ(fremovexattr(fd, "system.posix_acl_default"), 0);
    EXPECT_TRUE(platform::JudgeOpened(fd, 0).Alone());
    EXPECT_TRUE(platform::JudgeOpenedOnce(fd, 0).Alone());
    close(fd);
    std::filesystem::remove_all(folder);
}
