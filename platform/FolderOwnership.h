// Whether a folder is its user's alone: whether anyone else could add, rename or remove what stands in it.
//
// A folder another user owns can be opened to others by that user at any time; one that others or a group with
// other members may write lets them put their own files and folders in the place of the user's (a sticky folder
// keeps them from renaming the user's entries, but not from making the names first). A group that has no member but
// the user (a private group, as systems give each user one, which umask 002 lets write) keeps nobody else in.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

enum class FolderExposure {
    None,            // only its owner, the user, can change it
    OtherOwner,      // it belongs to another user
    GroupAndOthers,  // its group, which has other members, and others can write it
    Group,           // its group, which has other members, can write it
    Others,          // others can write it
};

// What a folder with this owner and mode exposes to others, for the user; privateGroup tells whether its group has no
// member but the user.
FolderExposure JudgeFolder(uid_t owner, mode_t mode, bool privateGroup, uid_t user);

// Whether no user but the given one belongs to the group: no member listed for it in the group database and no other
// user with it as primary group. False when the databases cannot be read.
bool GroupHasNoOtherMember(gid_t group, uid_t user);

// JudgeFolder for a folder as examined, looking the group up only where its mode lets the group write.
FolderExposure ExposureOf(const struct stat& folder, uid_t user);

}  // namespace platform
