// Whether a folder (or a file) is its user's alone: whether anyone else could add, rename or remove what stands in
// it (or, for a lock file, open it).
//
// One judgment for every place a run relies on (the program folder, its working folder, the runtime folder, lock
// files), made on what is open, never on a path looked up again. Anyone else gets in when
//  - another user owns it (that user can open it to others at any time);
//  - its mode lets others write it;
//  - its access control list has an entry for a named user, or a named group with another member, that may write
//    it under a mask that lets it (`ls -l` shows the mask as the group bits, so the mode alone does not tell);
//  - its group may write it and that group has any member but the user. A group is the user's alone only when it is
//    listed and has exactly one member, the user: it lists no member but the user, or it is the user's primary group
//    and no other user has it as primary group and it lists no other member. A group the databases do not list or
//    cannot be read (a directory service that is down), and one with no member at all, count as open to others.
// A sticky folder keeps others from renaming the user's entries, but not from making the names first, so it counts
// like any other. A folder's default access control list is what every folder and file made in it gets in place of
// the umask: where it lets anyone else in by the same rules, what a run makes there is open to them, and the folder
// counts as open as well.
#pragma once

#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace platform {

// What lets someone other than the user in, the first found.
enum class FolderExposure {
    None,                 // only its owner, the user, can change it
    Unexamined,           // it cannot be examined
    OtherOwner,           // it belongs to another user
    GroupAndOthers,       // its group, which is not the user's alone, and others can write it
    Group,                // its group, which has other members, can write it
    GroupUnknown,         // its group can write it, and the databases do not list it or cannot be read
    GroupWithoutMembers,  // its group can write it, and lists no member, not even the user
    Others,               // others can write it
    AclUser,              // an access control list lets another user write it
    AclGroup,             // an access control list lets a group that is not the user's alone write it
    AclUnreadable,        // its access control list cannot be read
};

// The judgment of one folder or file for one user.
struct Judgment {
    FolderExposure exposure = FolderExposure::None;
    // The owner (OtherOwner), the group (Group*), or the user or group of the access control list entry (Acl*).
    unsigned long id = 0;
    // The system's reason (Unexamined, AclUnreadable).
    int error = 0;
    // Whether reading (opening) counts as well as writing: the words then say "open" for "write".
    bool opening = false;
    // Whether it is the folder's default access control list that lets others in: what is made in the folder.
    bool inherited = false;
    // Whether it is a folder others share (SharedFolder, or one its group with other members may change): what takes
    // their access away is no remedy then.
    bool shared = false;

    bool Alone() const { return exposure == FolderExposure::None; }
    // What lets others in, as words after "not this user's alone (": "its group can write it", "an access control
    // list lets user 1001 write it", "its group 5000 cannot be looked up", ...
    std::string Reason() const;
    // What takes it away, as an action for the folder named: "narrow its mode (chmod g-w F)", "remove its access
    // control list (setfacl -b F)"; empty where only another folder helps, a folder others share among them.
    std::string Remedy(const std::string& folder) const;
};

// Whether the folder examined (st) is one that others share: sticky (such as /tmp) or writable by all. Narrowing it
// would take their access away, so no step ever asks for that.
bool SharedFolder(const struct stat& st);
// SharedFolder, or a folder whose group, with members other than the user, has any access to it (a team's folder).
bool SharedWithOthers(const struct stat& st, uid_t user);

// Who belongs to a group, as far as the user is concerned.
enum class GroupMembers {
    OnlyTheUser,  // exactly one member, the user
    Others,       // another user belongs to it
    NoMember,     // it is listed with no member at all, not even the user
    Unlisted,     // the group database does not list it
    Unreadable,   // a database cannot be read (or the user is not listed)
};
GroupMembers MembersOf(gid_t group, uid_t user);

// One entry of a POSIX access control list, as the system stores it in the attribute "system.posix_acl_access".
struct AclEntry {
    enum Tag : std::uint16_t {
        UserObj = 0x01,
        User = 0x02,
        GroupObj = 0x04,
        Group = 0x08,
        Mask = 0x10,
        Other = 0x20,
    };
    std::uint16_t tag = 0;
    std::uint16_t perm = 0;  // 4 read, 2 write, 1 execute
    std::uint32_t id = 0;    // the user or group of a User or Group entry
};
// Parses the attribute's bytes (a little-endian version 2 header, then eight bytes an entry); false when they are no
// such list.
bool ParseAcl(const void* bytes, size_t size, std::vector<AclEntry>& entries);
// The attribute's bytes for the entries (for tests that have no setfacl).
std::string AclBytes(const std::vector<AclEntry>& entries);

// The permission bits whose grant to others counts: writing, for a folder; reading or writing, for a lock file.
constexpr unsigned kWriting = 2;
constexpr unsigned kOpening = 6;

// The judgment of what was examined (st) and its access control list (null: none), for the user; members tells who
// belongs to a group (MembersOf; tests give their own).
using MembersLookup = GroupMembers (*)(gid_t group, uid_t user);
Judgment Judge(const struct stat& st, const std::vector<AclEntry>* acl, uid_t user, unsigned access = kWriting,
               MembersLookup members = MembersOf);

// The judgment of what the user makes in a folder (folder: the folder examined) that has the default access control
// list given: an entry of the user's with the list's permissions, in the folder's group where the folder hands its
// group down (set-group-ID) and else in the user's group (group); one that is not the user's alone is inherited.
Judgment JudgeMade(const struct stat& folder, const std::vector<AclEntry>& defaults, uid_t user, gid_t group,
                   unsigned access = kWriting, MembersLookup members = MembersOf);

// The judgment of the folder or file open at fd: examined with fstat and its access control lists (a folder's
// default one too) read with fgetxattr, all on the descriptor.
Judgment JudgeOpened(int fd, uid_t user, unsigned access = kWriting);
// The same, judged once a process: what was found the user's alone is not judged again while it is unchanged (the
// same folder or file with the same mode, owner, group and change time: a change of an access control list changes
// the change time too). A run opens its folders several times (the lock, the working folder, the runtime folder).
Judgment JudgeOpenedOnce(int fd, uid_t user, unsigned access = kWriting);

}  // namespace platform
