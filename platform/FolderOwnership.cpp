// Whether a folder is its user's alone, from its owner, its mode and the members of its group.
#include "platform/FolderOwnership.h"

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <cstring>
#include <vector>

namespace platform {

FolderExposure JudgeFolder(uid_t owner, mode_t mode, bool privateGroup, uid_t user)
{
    if (owner != user)
        return FolderExposure::OtherOwner;
    const bool group = (mode & S_IWGRP) != 0 && !privateGroup;
    const bool others = (mode & S_IWOTH) != 0;
    if (group && others)
        return FolderExposure::GroupAndOthers;
    if (group)
        return FolderExposure::Group;
    if (others)
        return FolderExposure::Others;
    return FolderExposure::None;
}

bool GroupHasNoOtherMember(gid_t group, uid_t user)
{
    struct passwd self {};
    struct passwd* selfFound = nullptr;
    std::vector<char> buffer(4096);
    while (getpwuid_r(user, &self, buffer.data(), buffer.size(), &selfFound) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // Listing the user itself as a member lets nobody else in.
    const char* ownName = selfFound && self.pw_name ? self.pw_name : nullptr;
    std::vector<char> groupBuffer(4096);
    struct group entry {};
    struct group* found = nullptr;
    int err;
    while ((err = getgrgid_r(group, &entry, groupBuffer.data(), groupBuffer.size(), &found)) == ERANGE)
        groupBuffer.resize(groupBuffer.size() * 2);
    if (err != 0)
        return false;
    if (found && found->gr_mem) {
        for (char** member = found->gr_mem; *member; ++member) {
            if (!ownName || std::strcmp(*member, ownName) != 0)
                return false;
        }
    }
    // Every user whose primary group it is belongs to it too.
    bool alone = true;
    setpwent();
    struct passwd other {};
    struct passwd* next = nullptr;
    std::vector<char> otherBuffer(4096);
    for (;;) {
        err = getpwent_r(&other, otherBuffer.data(), otherBuffer.size(), &next);
        if (err == ERANGE) {
            otherBuffer.resize(otherBuffer.size() * 2);
            continue;
        }
        if (err != 0 || !next)
            break;
        if (next->pw_gid == group && next->pw_uid != user) {
            alone = false;
            break;
        }
    }
    endpwent();
    return alone;
}

FolderExposure ExposureOf(const struct stat& folder, uid_t user)
{
    const bool privateGroup =
        folder.st_uid != user || (folder.st_mode & S_IWGRP) == 0 || GroupHasNoOtherMember(folder.st_gid, user);
    return JudgeFolder(folder.st_uid, folder.st_mode, privateGroup, user);
}

}  // namespace platform
