// Whether a folder is its user's alone: its owner, its mode and the members of its group.
#include "platform/FolderOwnership.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>

using platform::FolderExposure;

namespace {

constexpr uid_t kUser = 1000;
constexpr uid_t kOther = 1001;

}  // namespace

TEST(FolderOwnershipTest, AFolderIsTheUsersAloneWhenNoOtherUserCanWriteIt)
{
    const struct {
        uid_t owner;
        mode_t mode;
        bool privateGroup;
        FolderExposure expected;
    } cases[] = {
        {kUser, 0700, false, FolderExposure::None},
        {kUser, 0750, false, FolderExposure::None},
        {kUser, 0755, false, FolderExposure::None},
        {kUser, 0555, false, FolderExposure::None},
        // umask 002 under a group of the user's own.
        {kUser, 0770, true, FolderExposure::None},
        {kUser, 0775, true, FolderExposure::None},
        {kUser, 02775, true, FolderExposure::None},
        // A group that others belong to.
        {kUser, 0770, false, FolderExposure::Group},
        {kUser, 0775, false, FolderExposure::Group},
        {kUser, 0757, true, FolderExposure::Others},
        {kUser, 0757, false, FolderExposure::Others},
        {kUser, 0777, true, FolderExposure::Others},
        {kUser, 0777, false, FolderExposure::GroupAndOthers},
        // The system's temporary folder keeps others from renaming what is there, not from making it first.
        {kUser, 01777, false, FolderExposure::GroupAndOthers},
        {kUser, 01733, true, FolderExposure::Others},
        // Whatever its mode now, its owner can change it.
        {kOther, 0700, true, FolderExposure::OtherOwner},
        {kOther, 0755, false, FolderExposure::OtherOwner},
        {kOther, 01777, false, FolderExposure::OtherOwner},
        {0, 0755, false, FolderExposure::OtherOwner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "owner " << c.owner << ", mode " << std::oct << c.mode << ", private group "
                                        << c.privateGroup);
        EXPECT_EQ(platform::JudgeFolder(c.owner, c.mode, c.privateGroup, kUser), c.expected);
    }
}

TEST(FolderOwnershipTest, AGroupHasAnotherMemberWhenItIsAnotherUsersPrimaryGroupOrListsAnotherUser)
{
    const passwd* someone = getpwuid(0);
    ASSERT_NE(someone, nullptr);
    const gid_t primary = someone->pw_gid;
    // Its own user alone, unless the system gives the group to others too; for any other user, never alone.
    EXPECT_FALSE(platform::GroupHasNoOtherMember(primary, 4242));

    // A group with members listed (where the system has one) is nobody's alone but theirs.
    setgrent();
    while (const group* listed = getgrent()) {
        if (listed->gr_mem && listed->gr_mem[0]) {
            const passwd* member = getpwnam(listed->gr_mem[0]);
            if (!member)
                continue;
            EXPECT_FALSE(platform::GroupHasNoOtherMember(listed->gr_gid, member->pw_uid + 1)) << listed->gr_name;
            break;
        }
    }
    endgrent();

    // A group number nobody uses: nobody else can belong to it.
    gid_t unused = 47000;
    for (;; ++unused) {
        bool used = getgrgid(unused) != nullptr;
        setpwent();
        while (const passwd* user = getpwent())
            used = used || user->pw_gid == unused;
        endpwent();
        if (!used)
            break;
    }
    EXPECT_TRUE(platform::GroupHasNoOtherMember(unused, 4242));
}

TEST(FolderOwnershipTest, TheGroupIsLookedAtOnlyWhereItCanWrite)
{
    struct stat folder {};
    folder.st_uid = kUser;
    // The group of the user "root" is the primary group of a user other than kUser.
    const passwd* someone = getpwuid(0);
    ASSERT_NE(someone, nullptr);
    folder.st_gid = someone->pw_gid;
    folder.st_mode = S_IFDIR | 0755;
    EXPECT_EQ(platform::ExposureOf(folder, kUser), FolderExposure::None);
    folder.st_mode = S_IFDIR | 0775;
    EXPECT_EQ(platform::ExposureOf(folder, kUser), FolderExposure::Group);
    folder.st_uid = kOther;
    EXPECT_EQ(platform::ExposureOf(folder, kUser), FolderExposure::OtherOwner);
}
