// Whether a folder is its user's alone, from its owner, its mode, its access control list and its group's members.
#include "platform/FolderOwnership.h"

#include "platform/AccountNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <mutex>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr std::uint32_t kAclVersion = 2;
constexpr char kAclAttribute[] = "system.posix_acl_access";
constexpr char kDefaultAclAttribute[] = "system.posix_acl_default";

std::uint32_t Little32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t Little16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

bool SharedFolder(const struct stat& st)
{
    return S_ISDIR(st.st_mode) && (st.st_mode & (S_ISVTX | S_IWOTH)) != 0;
}

bool SharedWithOthers(const struct stat& st, uid_t user)
{
    return SharedFolder(st) ||
        (S_ISDIR(st.st_mode) && (st.st_mode & S_IRWXG) != 0 && MembersOf(st.st_gid, user) == GroupMembers::Others);
}

std::string Judgment::Reason() const
{
    const std::string verb = opening ? "open" : "write";
    const std::string number = std::to_string(id);
    // Users and groups by name and number, as `ls -l` and `getfacl -n` show them.
    const std::string user = UserNamed(static_cast<uid_t>(id));
    const std::string group = GroupNamed(static_cast<gid_t>(id));
    if (inherited) {
        switch (exposure) {
        case FolderExposure::None: return {};
        case FolderExposure::AclUnreadable:
            return std::string("its default access control list cannot be read: ") + std::strerror(error);
        case FolderExposure::AclUser:
            return "its default access control list lets user " + user + " " + verb + " what is made in it";
        case FolderExposure::Others:
        case FolderExposure::GroupAndOthers:
            return "its default access control list lets others " + verb + " what is made in it";
        default: return "its default access control list lets group " + group + " " + verb + " what is made in it";
        }
    }
    switch (exposure) {
    case FolderExposure::None: return {};
    case FolderExposure::Unexamined: return std::string("it cannot be examined: ") + std::strerror(error);
    case FolderExposure::OtherOwner: return "it belongs to user " + user;
    case FolderExposure::GroupAndOthers: return "group and others can " + verb + " it";
    case FolderExposure::Group: return "its group " + group + " can " + verb + " it";
    case FolderExposure::GroupUnknown: return "its group " + number + " can " + verb + " it and cannot be looked up";
    case FolderExposure::GroupWithoutMembers:
        return "its group " + group + " can " + verb + " it and lists no member, not even this user";
    case FolderExposure::Others: return "others can " + verb + " it";
    case FolderExposure::AclUser: return "an access control list lets user " + user + " " + verb + " it";
    case FolderExposure::AclGroup: return "an access control list lets group " + group + " " + verb + " it";
    case FolderExposure::AclUnreadable:
        return std::string("its access control list cannot be read: ") + std::strerror(error);
    }
    return {};
}

std::string Judgment::Remedy(const std::string& folder) const
{
    // Narrowing a folder others share (such as /tmp) would take their access away: only another folder helps then.
    if (shared)
        return {};
    if (inherited && exposure != FolderExposure::None && exposure != FolderExposure::AclUnreadable)
        return "remove its default access control list (setfacl -k " + folder + ")";
    const char* bits = nullptr;
    switch (exposure) {
    case FolderExposure::GroupAndOthers: bits = "go-w"; break;
    case FolderExposure::Group:
    case FolderExposure::GroupUnknown:
    case FolderExposure::GroupWithoutMembers: bits = "g-w"; break;
    case FolderExposure::Others: bits = "o-w"; break;
    case FolderExposure::AclUser:
    case FolderExposure::AclGroup: return "remove its access control list (setfacl -b " + folder + ")";
    default: return {};
    }
    return "narrow its mode (chmod " + std::string(bits) + " " + folder + ")";
}

GroupMembers MembersOf(gid_t group, uid_t user)
{
    struct passwd self {};
    struct passwd* selfFound = nullptr;
    std::vector<char> buffer(4096);
    int err;
    while ((err = getpwuid_r(user, &self, buffer.data(), buffer.size(), &selfFound)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // Without the user's own entry, neither its primary group nor its name among the members can be told.
    if (err != 0 || !selfFound || !self.pw_name)
        return GroupMembers::Unreadable;
    std::vector<char> groupBuffer(4096);
    struct group entry {};
    struct group* found = nullptr;
    while ((err = getgrgid_r(group, &entry, groupBuffer.data(), groupBuffer.size(), &found)) == ERANGE)
        groupBuffer.resize(groupBuffer.size() * 2);
    if (err != 0)
        return GroupMembers::Unreadable;
    if (!found)
        return GroupMembers::Unlisted;
    bool userBelongs = self.pw_gid == group;
    for (char** member = found->gr_mem; member && *member; ++member) {
        if (std::strcmp(*member, self.pw_name) != 0)
            return GroupMembers::Others;
        userBelongs = true;
    }
    // Every user whose primary group it is belongs to it too; a list that breaks off tells nothing of the rest.
    GroupMembers members = userBelongs ? GroupMembers::OnlyTheUser : GroupMembers::NoMember;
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
        if (err == ENOENT || (err == 0 && !next))
            break;
        if (err != 0) {
            members = GroupMembers::Unreadable;
            break;
        }
        if (next->pw_gid == group && next->pw_uid != user) {
            members = GroupMembers::Others;
            break;
        }
    }
    endpwent();
    return members;
}

bool ParseAcl(const void* bytes, size_t size, std::vector<AclEntry>& entries)
{
    entries.clear();
    const auto* p = static_cast<const unsigned char*>(bytes);
    if (size < 4 || (size - 4) % 8 != 0 || Little32(p) != kAclVersion)
        return false;
    for (size_t at = 4; at < size; at += 8) {
        AclEntry entry;
        entry.tag = Little16(p + at);
        entry.perm = Little16(p + at + 2);
        entry.id = Little32(p + at + 4);
        switch (entry.tag) {
        case AclEntry::UserObj:
        case AclEntry::User:
        case AclEntry::GroupObj:
        case AclEntry::Group:
        case AclEntry::Mask:
        case AclEntry::Other: break;
        default: return false;
        }
        entries.push_back(entry);
    }
    return true;
}

std::string AclBytes(const std::vector<AclEntry>& entries)
{
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(kAclVersion, 4);
    for (const AclEntry& entry : entries) {
        put(entry.tag, 2);
        put(entry.perm, 2);
        put(entry.id, 4);
    }
    return bytes;
}

Judgment Judge(const struct stat& st, const std::vector<AclEntry>* acl, uid_t user, unsigned access,
               MembersLookup members)
{
    Judgment judgment;
    judgment.opening = (access & 4) != 0;
    judgment.shared = SharedFolder(st);
    if (st.st_uid != user) {
        judgment.exposure = FolderExposure::OtherOwner;
        judgment.id = st.st_uid;
        return judgment;
    }
    // With an access control list, the group bits of the mode are its mask: the owning group has its own entry.
    unsigned mask = 7;
    unsigned groupBits = (st.st_mode >> 3) & 7;
    if (acl) {
        for (const AclEntry& entry : *acl)
            if (entry.tag == AclEntry::Mask)
                mask = entry.perm & 7;
        for (const AclEntry& entry : *acl)
            if (entry.tag == AclEntry::GroupObj)
                groupBits = entry.perm & mask;
    }
    const bool others = (st.st_mode & access) != 0;
    GroupMembers owningGroup = GroupMembers::OnlyTheUser;
    if ((groupBits & access) != 0)
        owningGroup = members(st.st_gid, user);
    const bool group = owningGroup != GroupMembers::OnlyTheUser;
    // A team's folder: narrowing it would take the other members' access away as it takes that of others.
    if (S_ISDIR(st.st_mode) && owningGroup == GroupMembers::Others)
        judgment.shared = true;
    judgment.id = st.st_gid;
    if (group && others)
        judgment.exposure = FolderExposure::GroupAndOthers;
    else if (others)
        judgment.exposure = FolderExposure::Others;
    else if (owningGroup == GroupMembers::Others)
        judgment.exposure = FolderExposure::Group;
    else if (owningGroup == GroupMembers::NoMember)
        judgment.exposure = FolderExposure::GroupWithoutMembers;
    else if (group)
        judgment.exposure = FolderExposure::GroupUnknown;
    if (!judgment.Alone() || !acl)
        return judgment;
    judgment.id = 0;
    for (const AclEntry& entry : *acl) {
        if ((entry.perm & mask & access) == 0)
            continue;
        // A named entry for the owner itself lets nobody else in: the owner's own entry decides for the owner.
        if (entry.tag == AclEntry::User && entry.id != user) {
            judgment.exposure = FolderExposure::AclUser;
            judgment.id = entry.id;
            return judgment;
        }
        if (entry.tag == AclEntry::Group && members(entry.id, user) != GroupMembers::OnlyTheUser) {
            judgment.exposure = FolderExposure::AclGroup;
            judgment.id = entry.id;
            return judgment;
        }
    }
    return judgment;
}

Judgment JudgeMade(const struct stat& folder, const std::vector<AclEntry>& defaults, uid_t user, gid_t group,
                   unsigned access, MembersLookup members)
{
    // The umask counts for nothing where a default list is: the owner's, the owning group's and the others' entries
    // are what the mode of a new entry gets (at most).
    struct stat made {};
    made.st_uid = user;
    made.st_gid = (folder.st_mode & S_ISGID) != 0 ? folder.st_gid : group;
    made.st_mode = S_IFREG;
    for (const AclEntry& entry : defaults) {
        if (entry.tag == AclEntry::UserObj)
            made.st_mode |= (entry.perm & 7u) << 6;
        else if (entry.tag == AclEntry::GroupObj)
            made.st_mode |= (entry.perm & 7u) << 3;
        else if (entry.tag == AclEntry::Other)
            made.st_mode |= entry.perm & 7u;
    }
    Judgment judgment = Judge(made, &defaults, user, access, members);
    judgment.inherited = !judgment.Alone();
    judgment.shared = SharedFolder(folder);
    return judgment;
}

namespace {

// Reads the access control list in the attribute named of what is open at fd: 1 with the entries, 0 where there is
// none (or the file system keeps none), -1 with errno where it cannot be read.
int ReadAcl(int fd, const char* attribute, std::vector<AclEntry>& entries)
{
    entries.clear();
    // A list of the usual length is read at once; a longer one is asked for its size first.
    std::vector<unsigned char> bytes(4 + 8 * 32);
    ssize_t size = fgetxattr(fd, attribute, bytes.data(), bytes.size());
    if (size < 0 && errno == ERANGE) {
        const ssize_t needed = fgetxattr(fd, attribute, nullptr, 0);
        if (needed > 0) {
            bytes.resize(static_cast<size_t>(needed));
            size = fgetxattr(fd, attribute, bytes.data(), bytes.size());
        }
    }
    if (size < 0)
        return errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP ? 0 : -1;
    if (!ParseAcl(bytes.data(), static_cast<size_t>(size), entries)) {
        errno = EBADMSG;
        return -1;
    }
    return 1;
}

}  // namespace

namespace {

// The judgment of what is open at fd, examined as st.
Judgment JudgeExamined(int fd, const struct stat& st, uid_t user, unsigned access)
{
    Judgment judgment;
    judgment.opening = (access & 4) != 0;
    std::vector<AclEntry> entries;
    const int found = ReadAcl(fd, kAclAttribute, entries);
    if (found < 0) {
        judgment.exposure = FolderExposure::AclUnreadable;
        judgment.error = errno;
        return judgment;
    }
    // No list, or a file system without lists: the mode says it all.
    judgment = Judge(st, found > 0 ? &entries : nullptr, user, access);
    if (!judgment.Alone() || !S_ISDIR(st.st_mode))
        return judgment;
    const int inherited = ReadAcl(fd, kDefaultAclAttribute, entries);
    if (inherited < 0) {
        judgment.exposure = FolderExposure::AclUnreadable;
        judgment.error = errno;
        judgment.inherited = true;
        return judgment;
    }
    return inherited > 0 ? JudgeMade(st, entries, user, getegid(), access) : judgment;
}

// What was found the user's alone in this process: the folder or file and what the judgment saw of it.
struct JudgedAlone {
    dev_t device;
    ino_t inode;
    struct timespec changed;
    mode_t mode;
    uid_t owner;
    gid_t group;
    uid_t user;
    unsigned access;
};

bool Examined(int fd, struct stat& st, Judgment& judgment)
{
    if (fstat(fd, &st) == 0)
        return true;
    judgment.exposure = FolderExposure::Unexamined;
    judgment.error = errno;
    return false;
}

}  // namespace

Judgment JudgeOpened(int fd, uid_t user, unsigned access)
{
    Judgment judgment;
    judgment.opening = (access & 4) != 0;
    struct stat st {};
    return Examined(fd, st, judgment) ? JudgeExamined(fd, st, user, access) : judgment;
}

Judgment JudgeOpenedOnce(int fd, uid_t user, unsigned access)
{
    static std::mutex lock;
    static std::vector<JudgedAlone> alone;
    Judgment judgment;
    judgment.opening = (access & 4) != 0;
    struct stat st {};
    if (!Examined(fd, st, judgment))
        return judgment;
    const JudgedAlone seen{st.st_dev, st.st_ino, st.st_ctim, st.st_mode, st.st_uid, st.st_gid, user, access};
    const auto same = [&seen](const JudgedAlone& other) {
        return other.device == seen.device && other.inode == seen.inode &&
            other.changed.tv_sec == seen.changed.tv_sec && other.changed.tv_nsec == seen.changed.tv_nsec &&
            other.mode == seen.mode && other.owner == seen.owner && other.group == seen.group &&
            other.user == seen.user && other.access == seen.access;
    };
    {
        std::lock_guard<std::mutex> guard(lock);
        if (std::any_of(alone.begin(), alone.end(), same))
            return judgment;
    }
    judgment = JudgeExamined(fd, st, user, access);
    if (judgment.Alone()) {
        std::lock_guard<std::mutex> guard(lock);
        alone.push_back(seen);
    }
    return judgment;
}

}  // namespace platform
