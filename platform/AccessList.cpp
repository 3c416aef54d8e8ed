// Access control lists carried from a replaced file to the one that replaces it, through libacl.
#include "platform/AccessList.h"

#include "platform/AccountNames.h"

#include <acl/libacl.h>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/acl.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The name under which the system keeps a file's access list.
constexpr char kAccessListName[] = "system.posix_acl_access";

bool NoListsKept(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// An entry's permissions as mode bits of one class (4 read, 2 write, 1 execute).
mode_t BitsOf(acl_entry_t entry)
{
    acl_permset_t set = nullptr;
    if (acl_get_permset(entry, &set) != 0)
        return 0;
    return (acl_get_perm(set, ACL_READ) == 1 ? 4 : 0) | (acl_get_perm(set, ACL_WRITE) == 1 ? 2 : 0) |
        (acl_get_perm(set, ACL_EXECUTE) == 1 ? 1 : 0);
}

std::string Letters(mode_t bits)
{
    std::string letters;
    if (bits & 4)
        letters += 'r';
    if (bits & 2)
        letters += 'w';
    if (bits & 1)
        letters += 'x';
    return letters;
}

// Whether the user is in the group (as the user's own or one of its others); known false where the user database
// has no entry for the user.
bool Member(uid_t user, gid_t group, bool& known)
{
    known = false;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return false;
    known = true;
    if (found->pw_gid == group)
        return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    if (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<size_t>(count));
        if (getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0)
            return false;
    }
    for (int i = 0; i < count; ++i)
        if (groups[static_cast<size_t>(i)] == group)
            return true;
    return false;
}

// Whom the list of a file of owner and group shuts out from what the file's group or others could do without it, and
// the bits that would let them in once it is gone. Without its list the file's group has what the list gives the
// group's entry within the mask (as setfacl -b leaves it), and others what the list gives others; with it, a named
// user has the entry's permissions within the mask in place of what its class would give, and a member of a named
// group that is not in the file's group has that entry's in place of the others'.
void FindShutOut(acl_t list, uid_t owner, gid_t group, ListNotKept& why)
{
    struct Named {
        bool user;
        id_t id;
        mode_t bits;
    };
    std::vector<Named> named;
    mode_t groupBits = 0;
    mode_t otherBits = 0;
    mode_t mask = 7;
    acl_entry_t entry = nullptr;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(list, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (acl_get_tag_type(entry, &tag) != 0)
            continue;
        const mode_t bits = BitsOf(entry);
        if (tag == ACL_GROUP_OBJ) {
            groupBits = bits;
        } else if (tag == ACL_OTHER) {
            otherBits = bits;
        } else if (tag == ACL_MASK) {
            mask = bits;
        } else if (tag == ACL_USER || tag == ACL_GROUP) {
            void* qualifier = acl_get_qualifier(entry);
            if (!qualifier)
                continue;
            const id_t id = tag == ACL_USER ? static_cast<id_t>(*static_cast<uid_t*>(qualifier))
                                            : static_cast<id_t>(*static_cast<gid_t*>(qualifier));
            acl_free(qualifier);
            named.push_back({tag == ACL_USER, id, bits});
        }
    }
    // The group's bits once the list is gone: setfacl -b leaves the group's entry within the mask.
    const mode_t groupAfter = groupBits & mask;
    mode_t fromGroup = 0;
    mode_t fromOthers = 0;
    std::vector<std::string> whom;
    for (const Named& n : named) {
        const mode_t within = n.bits & mask;
        mode_t byGroup = 0;
        mode_t byOthers = 0;
        if (n.user) {
            if (static_cast<uid_t>(n.id) == owner)
                continue;
            bool known = false;
            const bool member = Member(static_cast<uid_t>(n.id), group, known);
            // A user the system does not know may be in the group or not: both classes are looked at.
            if (member || !known)
                byGroup = groupAfter & ~within;
            if (!member)
                byOthers = otherBits & ~within;
        } else {
            if (static_cast<gid_t>(n.id) == group)
                continue;
            byOthers = otherBits & ~within;
        }
        if (!byGroup && !byOthers)
            continue;
        fromGroup |= byGroup;
        fromOthers |= byOthers;
        whom.push_back(n.user ? "user " + UserNamed(static_cast<uid_t>(n.id))
                              : "group " + GroupNamed(static_cast<gid_t>(n.id)));
    }
    why.shutOut.clear();
    for (size_t i = 0; i < whom.size(); ++i)
        why.shutOut += (i == 0 ? "" : i + 1 == whom.size() ? " and " : ", ") + whom[i];
    why.letsIn.clear();
    if (fromGroup)
        why.letsIn = "g-" + Letters(fromGroup);
    if (fromOthers)
        why.letsIn += (why.letsIn.empty() ? "o-" : ",o-") + Letters(fromOthers);
}

// Gives to the list read from the file open as from; wayOnly: a descriptor opened only as a way to the file (O_PATH),
// which reads its list through its name in /proc.
bool CopyList(int from, int to, ListNotKept* why, bool wayOnly = false)
{
    const std::string path = "/proc/self/fd/" + std::to_string(from);
    acl_t list = wayOnly ? acl_get_file(path.c_str(), ACL_TYPE_ACCESS) : acl_get_fd(from);
    if (!list)
        return NoListsKept(errno);
    // A list that says no more than the mode is no list: what the new file has is removed, a folder's default too.
    const bool extended = acl_equiv_mode(list, nullptr) != 0;
    bool ok = true;
    if (extended) {
        ok = acl_set_fd(to, list) == 0;
    } else if (fremovexattr(to, kAccessListName) != 0 && errno != ENODATA) {
        ok = NoListsKept(errno);
    }
    const int err = errno;
    // A list read that cannot be set: whom it shuts out is named, since without it they would get in.
    struct stat st {};
    if (!ok && extended && why && fstat(from, &st) == 0)
        FindShutOut(list, st.st_uid, st.st_gid, *why);
    acl_free(list);
    errno = ok ? 0 : err;
    return ok;
}

}  // namespace

bool KeepAccessList(int at, const char* name, const struct stat& replaced, int to, ListNotKept* why)
{
    // Opened for reading where this user may, else only as a way to it (another user's file this user may not read).
    bool wayOnly = false;
    int from = openat(at, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0 && errno == EACCES) {
        wayOnly = true;
        from = openat(at, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    }
    if (from < 0) {
        // The file examined is gone: nothing stands there to give its list.
        if (errno == ENOENT && why)
            why->replaced = true;
        return false;
    }
    struct stat st {};
    bool ok = fstat(from, &st) == 0;
    // Only the file examined gives its list: another put in its place since gives none.
    if (ok && (st.st_dev != replaced.st_dev || st.st_ino != replaced.st_ino)) {
        ok = false;
        errno = EEXIST;
        if (why)
            why->replaced = true;
    }
    ok = ok && CopyList(from, to, why, wayOnly);
    const int err = errno;
    close(from);
    errno = ok ? 0 : err;
    return ok;
}

bool KeepAccessListOf(int from, int to, ListNotKept* why)
{
    return CopyList(from, to, why);
}

}  // namespace platform
