// A folder opened once, and the files made through it.
#include "platform/OpenedFolder.h"
#include "platform/UserLines.h"

#include "platform/TextFile.h"
#include "platform/Win32File.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <linux/openat2.h>
#include <pwd.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

struct OpenedFolder::Handle {
    explicit Handle(int descriptor) : fd(descriptor) {}
    ~Handle() { close(fd); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int fd;
};

namespace {

// Only a way to the folder: a folder the user may search and write but not list takes files as before.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// The most links one way may pass, as the kernel counts them.
constexpr int kMaxLinks = 40;

std::string UserName(uid_t uid)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    const std::string number = std::to_string(uid);
    if (getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return std::string(found->pw_name) + " (" + number + ")";
    return number + " (not in the user database)";
}

// Says once a run why the link at shown (examined as link) in a folder of owner folderOwner is not followed.
void TellRefusedLink(const std::string& shown, const struct stat& link, uid_t folderOwner)
{
    static std::set<std::string> told;
    if (!told.insert(shown).second)
        return;
    Tell(LineId::RefusedLink, {shown, UserName(link.st_uid), UserName(folderOwner)});
}

// The parts of a path, in order ("" and "." left out).
void AddParts(std::deque<std::string>& parts, const std::string& path)
{
    std::deque<std::string> added;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            added.push_back(part);
        start = end + 1;
    }
    parts.insert(parts.begin(), added.begin(), added.end());
}

// The folder at path opened part by part (O_PATH), each link judged before it is read and followed.
int WalkToFolder(const std::string& path, bool* refused)
{
    int at = open(path[0] == '/' ? "/" : ".", kFolderFlags);
    if (at < 0)
        return -1;
    std::string shown = path[0] == '/' ? "" : ".";
    std::deque<std::string> parts;
    AddParts(parts, path);
    int links = 0;
    while (!parts.empty()) {
        const std::string part = parts.front();
        parts.pop_front();
        const int next = openat(at, part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat st {};
        if (next < 0 || fstat(next, &st) != 0) {
            const int err = errno;
            if (next >= 0)
                close(next);
            close(at);
            errno = err;
            return -1;
        }
        const std::string here = shown + "/" + part;
        if (!S_ISLNK(st.st_mode)) {
            close(at);
            at = next;
            if (part == "..") {
                const size_t slash = shown.find_last_of('/');
                if (slash != std::string::npos)
                    shown.erase(slash);
            } else {
                shown = here;
            }
            continue;
        }
        struct stat folder {};
        const bool trusted =
            fstat(at, &folder) == 0 && (st.st_uid == geteuid() || st.st_uid == 0 || st.st_uid == folder.st_uid);
        char target[PATH_MAX];
        const ssize_t n = trusted ? readlinkat(next, "", target, sizeof target - 1) : -1;
        const int err = errno;
        close(next);
        if (!trusted || n <= 0 || ++links > kMaxLinks) {
            if (!trusted) {
                TellRefusedLink(here, st, folder.st_uid);
                if (refused)
                    *refused = true;
            }
            close(at);
            errno = !trusted ? EACCES : n <= 0 ? (n == 0 ? ENOENT : err) : ELOOP;
            return -1;
        }
        const std::string to(target, static_cast<size_t>(n));
        AddParts(parts, to);
        if (to[0] == '/') {
            close(at);
            at = open("/", kFolderFlags);
            if (at < 0)
                return -1;
            shown.clear();
        }
    }
    struct stat st {};
    const bool folder = fstat(at, &st) == 0;
    if (!folder || !S_ISDIR(st.st_mode)) {
        const int err = folder ? ENOTDIR : errno;
        close(at);
        errno = err;
        return -1;
    }
    return at;
}

}  // namespace

int OpenFolderFollowingTrustedLinks(const char* path, int flags, bool* refused)
{
    if (refused)
        *refused = false;
    if (!path || !*path) {
        errno = ENOENT;
        return -1;
    }
    flags |= O_DIRECTORY | O_CLOEXEC;
    // Most ways pass no link at all: one call opens the folder then.
    struct open_how how {};
    how.flags = static_cast<unsigned long long>(flags);
    how.resolve = RESOLVE_NO_SYMLINKS;
    const long fd = syscall(SYS_openat2, AT_FDCWD, path, &how, sizeof how);
    if (fd >= 0 || (errno != ELOOP && errno != ENOSYS && errno != EPERM && errno != EAGAIN))
        return static_cast<int>(fd);
    const int walked = WalkToFolder(path, refused);
    if (walked < 0 || (flags & O_PATH))
        return walked;
    const int opened = openat(walked, ".", flags);
    const int err = errno;
    close(walked);
    errno = err;
    return opened;
}

OpenedFolder::OpenedFolder(int fd, const CString& name) : m_fd(std::make_shared<const Handle>(fd)), m_name(name)
{}

OpenedFolder OpenedFolder::Open(const CString& path, bool* refused)
{
    if (refused)
        *refused = false;
    if (path.IsEmpty()) {
        errno = ENOENT;
        return OpenedFolder();
    }
    const int fd = OpenFolderFollowingTrustedLinks(path.GetString(), kFolderFlags, refused);
    return fd < 0 ? OpenedFolder() : OpenedFolder(fd, path);
}

OpenedFolder OpenedFolder::Entered(const CString& name)
{
    const int fd = open(".", kFolderFlags);
    return fd < 0 ? OpenedFolder() : OpenedFolder(fd, name);
}

OpenedFolder OpenedFolder::Below(const CString& relative, const CString& shownName) const
{
    if (!IsOpen() || relative.IsEmpty()) {
        errno = ENOENT;
        return OpenedFolder();
    }
    const int fd = openat(m_fd->fd, relative.GetString(), kFolderFlags);
    return fd < 0 ? OpenedFolder() : OpenedFolder(fd, shownName);
}

bool OpenedFolder::Removed() const
{
    struct stat st {};
    return IsOpen() && (fstat(m_fd->fd, &st) != 0 || st.st_nlink == 0);
}

int OpenedFolder::Descriptor() const
{
    return m_fd ? m_fd->fd : -1;
}

CString OpenedFolder::PathOf(const CString& file) const
{
    return m_name + "/" + file;
}

bool OpenedFolder::MakeSubfolder(const CString& name) const
{
    if (!IsOpen() || name.IsEmpty()) {
        errno = ENOENT;
        return false;
    }
    if (!MayWrite(PathOf(name).GetString()))
        return false;
    if (mkdirat(m_fd->fd, name.GetString(), 0777) == 0)
        return true;
    const int err = errno;
    struct stat st {};
    if (err == EEXIST && fstatat(m_fd->fd, name.GetString(), &st, 0) == 0 && S_ISDIR(st.st_mode))
        return true;
    errno = err;
    return false;
}

OpenedFolder OpenedFolder::Subfolder(const CString& name) const
{
    return Below(name, PathOf(name));
}

bool OpenedFolder::Exists(const CString& file) const
{
    struct stat st {};
    return IsOpen() && !file.IsEmpty() && fstatat(m_fd->fd, file.GetString(), &st, 0) == 0;
}

bool OpenedFolder::Examine(const CString& file, struct stat& st) const
{
    if (!IsOpen() || file.IsEmpty()) {
        errno = ENOENT;
        return false;
    }
    return fstatat(m_fd->fd, file.GetString(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

int OpenedFolder::OpenOwnFile(const CString& file, int flags) const
{
    if (!IsOpen() || file.IsEmpty()) {
        errno = ENOENT;
        return -1;
    }
    return OpenOwnFileIn(m_fd->fd, file.GetString(), PathOf(file).GetString(), flags);
}

bool OpenedFolder::Remove(const CString& file) const
{
    if (!IsOpen() || file.IsEmpty()) {
        errno = ENOENT;
        return false;
    }
    return MayWrite(PathOf(file).GetString()) && unlinkat(m_fd->fd, file.GetString(), 0) == 0;
}

bool OpenedFolder::WriteWhole(const CString& file, const std::string& bytes) const
{
    if (!IsOpen() || file.IsEmpty()) {
        errno = ENOENT;
        return false;
    }
    return MayWrite(PathOf(file).GetString()) && WriteFileAtomicallyIn(m_fd->fd, file.GetString(), bytes);
}

bool OpenedFolder::CopyInto(const char* source, const CString& file, bool keepTarget) const
{
    if (!IsOpen() || file.IsEmpty() || !source) {
        errno = ENOENT;
        return false;
    }
    if (!MayWrite(PathOf(file).GetString()))
        return false;
    return keepTarget ? CopyFileKeepingTargetInto(source, m_fd->fd, file.GetString()) != FALSE
                      : CopyFileInto(source, m_fd->fd, file.GetString(), FALSE) != FALSE;
}

}  // namespace platform
