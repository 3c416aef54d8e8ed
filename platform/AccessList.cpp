// Access control lists carried from a replaced file to the one that replaces it, through libacl.
#include "platform/AccessList.h"

#include <acl/libacl.h>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/acl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

// The name under which the system keeps a file's access list.
constexpr char kAccessListName[] = "system.posix_acl_access";

bool NoListsKept(int error)
{
    return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// Gives to the list read from the file open as from; wayOnly: a descriptor opened only as a way to the file (O_PATH),
// which reads its list through its name in /proc.
bool CopyList(int from, int to, bool wayOnly = false)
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
    acl_free(list);
    errno = ok ? 0 : err;
    return ok;
}

}  // namespace

bool KeepAccessList(int at, const char* name, const struct stat& replaced, int to, int replacedError)
{
    // Opened for reading where this user may, else only as a way to it (another user's file this user may not read).
    bool wayOnly = false;
    int from = openat(at, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0 && errno == EACCES) {
        wayOnly = true;
        from = openat(at, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    }
    if (from < 0)
        return false;
    struct stat st {};
    bool ok = fstat(from, &st) == 0;
    // Only the file examined gives its list: another put in its place since gives none.
    if (ok && (st.st_dev != replaced.st_dev || st.st_ino != replaced.st_ino)) {
        ok = false;
        errno = replacedError;
    }
    ok = ok && CopyList(from, to, wayOnly);
    const int err = errno;
    close(from);
    errno = ok ? 0 : err;
    return ok;
}

bool KeepAccessListOf(int from, int to)
{
    return CopyList(from, to);
}

}  // namespace platform
