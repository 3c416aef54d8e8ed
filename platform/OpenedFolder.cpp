// A folder opened once, and the files made through it.
#include "platform/OpenedFolder.h"
#include "platform/UserLines.h"

#include "platform/AccountNames.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <linux/openat2.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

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

// Says once a run why the link at shown (examined as link) in the folder open at holderFd (examined as holder) is not
// followed, and who can remove it: this user where it may change the folder, else whoever the kernel lets (in a
// sticky folder the link's owner too, and always the folder's owner and root); file: it stands where a file is read or
// written, not on the way to one.
void TellRefusedLink(const std::string& shown, const struct stat& link, int holderFd, const struct stat& holder,
                     bool file)
{
    static std::set<std::string> told;
    if (!told.insert(shown).second)
        return;
    const char* kind = file ? "file" : "folder";
    const uid_t me = geteuid();
    const std::string folder = "/proc/self/fd/" + std::to_string(holderFd);
    const bool sticky = (holder.st_mode & S_ISVTX) != 0;
    const bool removable = me == 0 || me == holder.st_uid ||
        (!sticky && faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0);
    if (removable) {
        Tell(LineId::RefusedLink, {shown, UserNamed(link.st_uid), UserNamed(holder.st_uid), shown, kind});
        return;
    }
    std::string who;
    if (sticky && link.st_uid != 0)
        who = "its owner, user " + UserNamed(link.st_uid) + (holder.st_uid != 0 ? ", " : " or ");
    if (holder.st_uid != 0)
        who += "the folder's owner, user " + UserNamed(holder.st_uid) + " or ";
    who += "root";
    Tell(LineId::RefusedLinkAsk, {shown, UserNamed(link.st_uid), UserNamed(holder.st_uid), who, shown, kind});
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

// Opens a path from the folder open as start (AT_FDCWD: the current folder), shown as shown, as O_PATH part by
// part, each link judged before it is read and followed: a link is followed only when it belongs to this user, to
// root or to the owner of the folder it stands in. A path that begins with "/" starts at the root, shown from there.
// With folder, what the path leads to must be a folder (ENOTDIR). -1 with errno set (EACCES and refused set for a
// link refused, whose line is on standard error).
int Walk(int start, std::string shown, const std::string& path, bool folder, bool* refused)
{
    int at = -1;
    if (path[0] == '/') {
        at = open("/", kFolderFlags);
        shown.clear();
    } else if (start == AT_FDCWD) {
        at = open(".", kFolderFlags);
    } else {
        at = fcntl(start, F_DUPFD_CLOEXEC, 0);
    }
    if (at < 0)
        return -1;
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
        struct stat holder {};
        const bool trusted =
            fstat(at, &holder) == 0 && (st.st_uid == geteuid() || st.st_uid == 0 || st.st_uid == holder.st_uid);
        char target[PATH_MAX];
        const ssize_t n = trusted ? readlinkat(next, "", target, sizeof target - 1) : -1;
        const int err = errno;
        close(next);
        if (!trusted || n <= 0 || ++links > kMaxLinks) {
            if (!trusted) {
                TellRefusedLink(here, st, at, holder, !folder && parts.empty());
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
    const bool examined = fstat(at, &st) == 0;
    if (!examined || (folder && !S_ISDIR(st.st_mode))) {
        const int err = examined ? ENOTDIR : errno;
        close(at);
        errno = err;
        return -1;
    }
    return at;
}

// Opens path from the folder open as start (AT_FDCWD: the current folder; shown as shown), every link on the way, the
// last name's too, followed only as Walk follows it. flags as open takes them (O_CLOEXEC is added); with folder,
// O_DIRECTORY is added and only a folder opens. Most ways pass no link at all: one call opens them then.
int OpenJudgingLinks(int start, const std::string& shown, const char* path, int flags, bool folder, bool* refused)
{
    if (refused)
        *refused = false;
    if (!path || !*path) {
        errno = ENOENT;
        return -1;
    }
    flags |= O_CLOEXEC | (folder ? O_DIRECTORY : 0);
    struct open_how how {};
    how.flags = static_cast<unsigned long long>(flags);
    how.resolve = RESOLVE_NO_SYMLINKS;
    const long fd = syscall(SYS_openat2, start, path, &how, sizeof how);
    if (fd >= 0 || (errno != ELOOP && errno != ENOSYS && errno != EPERM && errno != EAGAIN))
        return static_cast<int>(fd);
    const int walked = Walk(start, shown, path, folder, refused);
    if (walked < 0 || (flags & O_PATH))
        return walked;
    // The file or folder the walk reached is opened again as itself, not by a name someone could change meanwhile.
    const std::string reached = "/proc/self/fd/" + std::to_string(walked);
    const int opened = folder ? openat(walked, ".", flags) : open(reached.c_str(), flags);
    const int err = errno;
    close(walked);
    errno = err;
    return opened;
}

// Whether path leads somewhere from start as OpenJudgingLinks leads (a link refused is told, and leads nowhere).
bool Reaches(int start, const std::string& shown, const char* path, int flags, bool folder)
{
    const int fd = OpenJudgingLinks(start, shown, path, flags, folder, nullptr);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

// A folder of the names below an opened folder, and the last name in it: the folder holding that name, reached as
// OpenJudgingLinks reaches it (held only while this lives); the opened folder itself for a name without "/".
class Parent {
public:
    Parent(int folder, const std::string& shown, const std::string& name)
    {
        std::string path = name;
        while (path.size() > 1 && path.back() == '/')
            path.pop_back();
        const size_t slash = path.find_last_of('/');
        if (slash == std::string::npos) {
            m_fd = folder;
            m_last = path;
            return;
        }
        m_last = path.substr(slash + 1);
        m_owned = OpenJudgingLinks(folder, shown, slash == 0 ? "/" : path.substr(0, slash).c_str(), kFolderFlags, true,
                                   nullptr);
        m_fd = m_owned;
    }
    ~Parent()
    {
        if (m_owned >= 0)
            close(m_owned);
    }
    Parent(const Parent&) = delete;
    Parent& operator=(const Parent&) = delete;
    // The folder holding the last name (-1 with errno set when it cannot be reached).
    int Fd() const { return m_fd; }
    const char* Last() const { return m_last.c_str(); }

private:
    int m_fd = -1;
    int m_owned = -1;
    std::string m_last;
};

}  // namespace

int OpenFolderFollowingTrustedLinks(const char* path, int flags, bool* refused)
{
    const bool relative = path && path[0] != '/';
    return OpenJudgingLinks(AT_FDCWD, relative ? "." : "", path, flags, true, refused);
}

namespace {

// A regular file opened for reading from the folder open as start (shown as shown), every link on the way and in its
// own place followed only as Walk follows it, without waiting on it; what is no regular file is refused (EINVAL),
// and so is another user's file in the program's own folder (EACCES, told, refused set).
int OpenRegularJudgingLinks(int start, const std::string& shown, const char* path, const char* named, bool* refused)
{
    const int fd = OpenJudgingLinks(start, shown, path, O_RDONLY | O_NONBLOCK, false, refused);
    if (fd < 0)
        return -1;
    struct stat st {};
    errno = 0;
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const bool othersFile = regular && OthersFileInOwnFolder(named, st);
    if (!regular || othersFile) {
        const int err = errno ? errno : EINVAL;
        close(fd);
        // Another user's file in the program's own folder has been told, as a refused link is.
        if (othersFile && refused)
            *refused = true;
        errno = err;
        return -1;
    }
    // A regular file never blocks; reads go on as usual.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

int OpenFileFollowingTrustedLinks(const char* path, bool* refused)
{
    const bool relative = path && path[0] != '/';
    return OpenRegularJudgingLinks(AT_FDCWD, relative ? "." : "", path, path, refused);
}

OpenedFolder::OpenedFolder(int fd, const CString& name) : m_fd(std::make_shared<const Handle>(fd)), m_name(name)
{}

OpenedFolder OpenedFolder::NotOpened(const CString& name, bool refused, int error)
{
    OpenedFolder none;
    none.m_name = name;
    none.m_refused = refused;
    none.m_error = error;
    errno = error;
    return none;
}

bool OpenedFolder::NotOpen() const
{
    errno = m_error != 0 ? m_error : ENOENT;
    return false;
}

OpenedFolder OpenedFolder::Open(const CString& path, bool* refused)
{
    if (refused)
        *refused = false;
    if (path.IsEmpty()) {
        errno = ENOENT;
        return OpenedFolder();
    }
    bool told = false;
    const int fd = OpenFolderFollowingTrustedLinks(path.GetString(), kFolderFlags, &told);
    if (refused)
        *refused = told;
    return fd < 0 ? NotOpened(path, told, errno) : OpenedFolder(fd, path);
}

OpenedFolder OpenedFolder::Entered(const CString& name)
{
    const int fd = open(".", kFolderFlags);
    return fd < 0 ? OpenedFolder() : OpenedFolder(fd, name);
}

OpenedFolder OpenedFolder::Below(const CString& relative, const CString& shownName, bool* refused) const
{
    if (refused)
        *refused = false;
    if (!IsOpen() || relative.IsEmpty()) {
        errno = ENOENT;
        return OpenedFolder();
    }
    bool told = false;
    const int fd = OpenJudgingLinks(m_fd->fd, m_name.str(), relative.GetString(), kFolderFlags, true, &told);
    if (refused)
        *refused = told;
    return fd < 0 ? NotOpened(shownName, told, errno) : OpenedFolder(fd, shownName);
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
    const Parent parent(m_fd->fd, m_name.str(), name.str());
    if (parent.Fd() < 0)
        return false;
    if (mkdirat(parent.Fd(), parent.Last(), 0777) == 0)
        return true;
    const int err = errno;
    // What stands there is looked at without following it: a folder is the subfolder, a link leads to one only as
    // the links on the way lead.
    struct stat st {};
    if (err != EEXIST || fstatat(parent.Fd(), parent.Last(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        errno = err;
        return false;
    }
    if (S_ISDIR(st.st_mode))
        return true;
    if (!S_ISLNK(st.st_mode)) {
        errno = EEXIST;
        return false;
    }
    return Reaches(m_fd->fd, m_name.str(), name.GetString(), kFolderFlags, true);
}

OpenedFolder OpenedFolder::Subfolder(const CString& name, bool* refused) const
{
    return Below(name, PathOf(name), refused);
}

bool OpenedFolder::Exists(const CString& file) const
{
    if (!IsOpen() || file.IsEmpty())
        return false;
    return Reaches(m_fd->fd, m_name.str(), file.GetString(), O_PATH, false);
}

int OpenedFolder::OpenForReading(const CString& file, bool* refused) const
{
    if (refused)
        *refused = false;
    if (!IsOpen() || file.IsEmpty()) {
        errno = ENOENT;
        return -1;
    }
    return OpenRegularJudgingLinks(m_fd->fd, m_name.str(), file.GetString(), PathOf(file).GetString(), refused);
}

bool OpenedFolder::Examine(const CString& file, struct stat& st) const
{
    if (!IsOpen() || file.IsEmpty()) {
        errno = ENOENT;
        return false;
    }
    const Parent parent(m_fd->fd, m_name.str(), file.str());
    return parent.Fd() >= 0 && fstatat(parent.Fd(), parent.Last(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

int OpenedFolder::OpenOwnFile(const CString& file, int flags) const
{
    if (!IsOpen() || file.IsEmpty()) {
        errno = ENOENT;
        return -1;
    }
    const Parent parent(m_fd->fd, m_name.str(), file.str());
    return parent.Fd() < 0 ? -1 : OpenOwnFileIn(parent.Fd(), parent.Last(), PathOf(file).GetString(), flags);
}

bool OpenedFolder::Remove(const CString& file) const
{
    if (!IsOpen() || file.IsEmpty()) {
        errno = ENOENT;
        return false;
    }
    if (!MayWrite(PathOf(file).GetString()))
        return false;
    const Parent parent(m_fd->fd, m_name.str(), file.str());
    return parent.Fd() >= 0 && unlinkat(parent.Fd(), parent.Last(), 0) == 0;
}

Written OpenedFolder::Outcome(bool ok, const CString& file, const CString& shown, const WriteCause& met) const
{
    if (ok)
        return {};
    const int err = errno;
    WriteCause cause = met;
    if (met.error == 0 || met.kind == CauseKind::System) {
        cause = CauseOfFailure(err, Shown(file, shown).GetString());
        cause.withBackup = met.withBackup;
    }
    Written failed(cause);
    errno = err;
    return failed;
}

Written OpenedFolder::WriteWholeTelling(const CString& file, const std::string& bytes, const char* consequence) const
{
    Written written = WriteWhole(file, bytes);
    if (!written) {
        TellUnwritten(file, written.Cause(), consequence);
        errno = written.Cause().error;
    }
    return written;
}

bool OpenedFolder::TellClosedToGroup(const CString& file, int error, const char* consequence) const
{
    struct stat folder {};
    if ((error != EACCES && error != EPERM) || !IsOpen() || fstat(m_fd->fd, &folder) != 0 ||
        folder.st_uid == geteuid() || (folder.st_mode & S_IWGRP) || !InGroup(folder.st_gid))
        return false;
    const std::string owner = "user " + UserNamed(folder.st_uid);
    const std::string reason = "its folder " + m_name.str() + " belongs to " + owner +
        " and does not let its group, which this user is in, write in it";
    Tell(LineId::UnwrittenFolderClosedToGroup,
         {PathOf(file).str(), reason, consequence ? consequence : "", owner, m_name.str()});
    errno = error;
    return true;
}

void OpenedFolder::TellUnwritten(const CString& file, const WriteCause& cause, const char* consequence,
                                 const CString& named) const
{
    if (Refused() || TellClosedToGroup(file, cause.error, consequence))
        return;
    const CString shown = Shown(file, named);
    // A folder the person may not write in takes no new file, not even the one that would replace a file kept with
    // a backup (a set beside the drawing).
    const bool denied =
        cause.kind == CauseKind::System && (cause.error == EACCES || cause.error == EPERM || cause.error == EROFS);
    if (cause.withBackup && denied && IsOpen() && faccessat(m_fd->fd, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        const int err = errno;
        const std::string reason = "its folder " + m_name.str() + " takes no new file: " + std::strerror(err);
        ReportUnwrittenFileBecause(shown.GetString(), reason.c_str(), consequence,
                                   err == EROFS ? LineId::UnwrittenReadOnlyDisc : LineId::UnwrittenFolderClosed);
        return;
    }
    ReportUnwritten(shown.GetString(), cause, consequence);
}

template <typename Write>
Written OpenedFolder::Through(const CString& file, const CString& shown, Write write) const
{
    if (!IsOpen())
        return Outcome(NotOpen(), file, shown);
    if (file.IsEmpty()) {
        errno = ENOENT;
        return Outcome(false, file, shown);
    }
    if (!MayWrite(Shown(file, shown).GetString()))
        return Outcome(false, file, shown);
    const Parent parent(m_fd->fd, m_name.str(), file.str());
    WriteCause cause;
    const bool ok = parent.Fd() >= 0 && write(parent.Fd(), parent.Last(), cause);
    return Outcome(ok, file, shown, cause);
}

Written OpenedFolder::WriteWhole(const CString& file, const std::string& bytes) const
{
    return Through(file, CString(), [&](int folder, const char* name, WriteCause& cause) {
        return WriteFileAtomicallyIn(folder, name, bytes, &cause);
    });
}

Written OpenedFolder::CopyInto(const CopySource& source, const CString& file, const CopyOptions& options) const
{
    return Through(file, CString(), [&](int folder, const char* name, WriteCause& cause) {
        if (source.fd < 0 && !source.name) {
            errno = ENOENT;
            return false;
        }
        CopyOptions told = options;
        told.cause = &cause;
        return CopyWholeFile(source, folder, name, told) != FALSE;
    });
}

Written OpenedFolder::ReplaceKeepingBackup(const char* source, const CString& file, const BackupReplace& how) const
{
    const bool backup = !how.backup.IsEmpty();
    return Through(file, how.shown, [&](int folder, const char* name, WriteCause& cause) {
        cause.withBackup = backup;
        if (!source) {
            errno = ENOENT;
            return false;
        }
        const CString shownBackup = backup ? Shown(how.backup, how.shownBackup) : CString();
        const bool replaced = ReplaceKeepingBackupIn(source, folder, name, backup ? how.backup.GetString() : nullptr,
                                                     Shown(file, how.shown).GetString(), shownBackup.GetString(),
                                                     how.toldWhy, how.expected, how.found, how.sourceUnread, how.judged,
                                                     &cause, how.newOwner) != FALSE;
        cause.withBackup = backup;
        return replaced;
    });
}

PlaceVerdict OpenedFolder::JudgePlace(const CString& file) const
{
    PlaceVerdict verdict;
    if (!IsOpen() || file.IsEmpty()) {
        if (IsOpen())
            errno = ENOENT;
        else
            NotOpen();
        verdict.cause = WriteCause::Of(errno);
        return verdict;
    }
    const Parent parent(m_fd->fd, m_name.str(), file.str());
    if (parent.Fd() < 0) {
        verdict.cause = CauseOfFailure(errno, PathOf(file).GetString());
        return verdict;
    }
    return platform::JudgePlace(parent.Fd(), parent.Last());
}

ReplaceVerdict OpenedFolder::JudgeReplace(const CString& file, const BackupReplace& how) const
{
    if (!IsOpen()) {
        ReplaceVerdict none;
        NotOpen();
        none.file.cause = CauseOfFailure(errno, Shown(file, how.shown).GetString());
        return none;
    }
    const bool backup = !how.backup.IsEmpty();
    return platform::JudgeReplace(m_fd->fd, file.GetString(), backup ? how.backup.GetString() : nullptr,
                                  backup ? Shown(how.backup, how.shownBackup).GetString() : nullptr);
}

}  // namespace platform
