// The folder lock: flocks on the enclosing folder, the folder and an empty file in it, taken with a polling wait.
#include "platform/FolderLock.h"

#include "platform/Win32File.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// Why what stands at the path could not be opened.
std::string OpenRefusal(const std::string& path, int err)
{
    struct stat named {};
    if (err == ELOOP || (lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode)))
        return "is a symbolic link";
    if (err == EISDIR)
        return "is a folder";
    if (err == ENOTDIR)
        return "is no folder";
    return std::string("cannot be opened: ") + std::strerror(err);
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the path still names the file open at fd (without following a link).
bool StillNamed(int fd, const std::string& path)
{
    struct stat locked {};
    struct stat named {};
    return fd >= 0 && fstat(fd, &locked) == 0 && lstat(path.c_str(), &named) == 0 && SameFile(named, locked);
}

// Takes what the group and others may do with a folder of this user.
void MakePrivate(int fd, const struct stat& st)
{
    if (st.st_uid == geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        fchmod(fd, st.st_mode & S_IRWXU);
}

// Whether a process of another user could have opened the file open at fd: it is another user's, or its mode lets
// others read or write it. (Once narrowed, a mode no longer tells whether it ever did.)
bool OthersCouldOpen(int fd)
{
    struct stat st {};
    return fstat(fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH)) != 0;
}

// The effective user of a process; -1 when it cannot be looked at.
long UserOfProcess(pid_t pid)
{
    if (pid <= 0)
        return -1;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Uid:", 0) != 0)
            continue;
        std::istringstream fields(line.substr(4));
        long real = -1;
        long effective = -1;
        fields >> real >> effective;
        return fields ? effective : -1;
    }
    return -1;
}

bool IsThisUsers(const LockHolder& holder)
{
    return holder.uid == static_cast<long>(geteuid());
}

// Whether no holder is a living process of this user: a lock no run of this user's holds, which may never be let go.
// An empty list says nothing: the holder's line may have been missed.
bool NoRunOfThisUserHolds(const std::vector<LockHolder>& holders)
{
    return !holders.empty() && std::none_of(holders.begin(), holders.end(), IsThisUsers);
}

enum class Taken { Now, ByNoRun, ByRun };

// Who holds the lock of fd that flock found taken. A holder that can no longer be looked at may have ended after
// the list was read, taking its lock along, and a run of this user's may have taken the lock since: the list is read
// again while a look at the lock itself does not settle it.
Taken WhoTook(int fd, std::vector<LockHolder>& holders)
{
    for (int look = 0;; ++look) {
        holders = FlockHolders(fd);
        if (!NoRunOfThisUserHolds(holders))
            return Taken::ByRun;
        const bool unknown = std::any_of(holders.begin(), holders.end(), [](const LockHolder& h) { return h.uid < 0; });
        if (!unknown || look == 3)
            return Taken::ByNoRun;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Taken::Now;
    }
}

std::string DescribeAll(const std::vector<LockHolder>& holders)
{
    std::string text;
    for (size_t i = 0; i < holders.size(); ++i)
        text += (i == 0 ? "" : i + 1 == holders.size() ? " and " : ", ") + holders[i].Describe();
    return text;
}

}  // namespace

std::string LockHolder::Describe() const
{
    std::string text = "process " + std::to_string(pid);
    if (ended)
        return text + ", which has ended";
    if (uid < 0)
        return text;
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(static_cast<uid_t>(uid), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return text + " of user " + found->pw_name;
    return text + " of user " + std::to_string(uid);
}

std::vector<LockHolder> FlockHolders(int fd)
{
    std::vector<LockHolder> holders;
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0)
        return holders;
    // "1: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF"; a process waiting for the lock has "->" before its type.
    // The list comes a page per read, each page found again by its line number while other processes take and drop
    // locks: a line may come twice, or not at all.
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, type, kind, access, file;
        long pid = 0;
        if (!(fields >> number >> type >> kind >> access >> pid >> file) || type != "FLOCK")
            continue;
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(file.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3)
            continue;
        const bool listed = std::any_of(holders.begin(), holders.end(),
                                        [pid](const LockHolder& h) { return h.pid == static_cast<pid_t>(pid); });
        if (major == major(st.st_dev) && minor == minor(st.st_dev) && inode == st.st_ino && !listed) {
            LockHolder holder;
            holder.pid = static_cast<pid_t>(pid);
            holder.uid = UserOfProcess(holder.pid);
            // A process whose number is no longer in use; 0 where the system no longer knows it.
            holder.ended = holder.uid < 0 && (holder.pid <= 0 || (kill(holder.pid, 0) != 0 && errno == ESRCH));
            holders.push_back(holder);
        }
    }
    return holders;
}

FolderLock::~FolderLock()
{
    Release();
}

bool FolderLock::Open(const char* lockFile, const char* enclosingFolder)
{
    Release();
    m_refusal.clear();
    m_folderRefused = false;
    m_holders.clear();
    m_path = lockFile ? lockFile : "";
    const size_t slash = m_path.rfind('/');
    m_folder = slash == std::string::npos ? "." : slash == 0 ? "/" : m_path.substr(0, slash);
    if (enclosingFolder)
        m_enclosing.fd = open(enclosingFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (OpenFolder() && OpenLockFile())
        return true;
    Release();
    return false;
}

void FolderLock::Refuse(bool folder, std::string refusal, Remedy remedy)
{
    m_refusal = std::move(refusal);
    m_folderRefused = folder;
    m_remedy = remedy;
}

bool FolderLock::OpenFolder()
{
    if (m_folderHold.fd >= 0)
        close(m_folderHold.fd);  // with its lock
    m_folderHold = FolderHold{};
    // A folder made here is private whatever the umask; one that stands there (a link too) is left to the checks.
    if (mkdir(m_folder.c_str(), 0700) != 0 && errno != EEXIST) {
        Refuse(true, std::string("cannot be made: ") + std::strerror(errno), Remedy::Make);
        return false;
    }
    const int fd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        const std::string refusal = OpenRefusal(m_folder, err);
        Refuse(true, refusal, refusal.rfind("cannot", 0) == 0 ? Remedy::Open : Remedy::Remove);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0)
        Refuse(true, std::string("cannot be examined: ") + std::strerror(errno), Remedy::Open);
    else if (const uid_t me = geteuid(); st.st_uid != me)
        // Its owner could let others in again at any time.
        Refuse(true, "belongs to user " + std::to_string(st.st_uid) + ", not to this user (" + std::to_string(me) + ")",
               Remedy::Remove);
    if (!m_refusal.empty()) {
        close(fd);
        return false;
    }
    MakePrivate(fd, st);
    m_folderHold.fd = fd;
    char resolved[PATH_MAX];
    m_resolvedFolder = realpath(m_folder.c_str(), resolved) ? resolved : m_folder;
    return true;
}

bool FolderLock::OpenLockFile()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    const char* path = m_path.c_str();
    int fd = open(path, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST)
        fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // Another user's file in this user's own folder that this user may not even open: no run of this user's can hold
    // it, so nothing is lost when a lock file of this user's takes its place.
    struct stat foreign {};
    if (fd < 0 && errno == EACCES && lstat(path, &foreign) == 0 && S_ISREG(foreign.st_mode) && foreign.st_nlink == 1 &&
        foreign.st_uid != geteuid() && ReplaceUnopenable(foreign))
        fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat named {};
        if (lstat(path, &named) != 0 && errno == ENOENT)
            Refuse(false, std::string("cannot be made: ") + std::strerror(err), Remedy::Make);
        else
            Refuse(false, OpenRefusal(m_path, err), Remedy::Remove);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0)
        Refuse(false, std::string("cannot be examined: ") + std::strerror(errno), Remedy::Open);
    else if (S_ISDIR(st.st_mode))
        Refuse(false, "is a folder", Remedy::Remove);
    else if (!S_ISREG(st.st_mode))
        Refuse(false, "is no regular file", Remedy::Remove);
    else if (st.st_nlink != 1)
        Refuse(false, "has " + std::to_string(st.st_nlink) + " links; a lock file has one", Remedy::Remove);
    if (!m_refusal.empty()) {
        close(fd);
        return false;
    }
    // One that others could open (an earlier version's, readable for everyone) is replaced once it is locked.
    m_fd = fd;
    return true;
}

bool FolderLock::ReplaceUnopenable(const struct ::stat& examined)
{
    std::string temp;
    const int fresh = CreateTemporaryBeside(m_path.c_str(), temp);
    if (fresh < 0)
        return false;
    // Not held: the runs take the file's lock after the folders'.
    close(fresh);
    bool moved = renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, m_path.c_str(), RENAME_EXCHANGE) == 0;
    if (moved) {
        // What came out of the place must be the file examined; one another run put there first goes back (and is
        // the one opened), unless it cannot, when it is left where it is rather than removed.
        struct stat out {};
        if (lstat(temp.c_str(), &out) == 0 && !SameFile(out, examined) &&
            renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, m_path.c_str(), RENAME_EXCHANGE) != 0)
            return true;
    } else if (errno == EINVAL) {
        // A file system that cannot exchange two names: the new file simply takes the place.
        moved = rename(temp.c_str(), m_path.c_str()) == 0;
    }
    unlink(temp.c_str());
    return moved;
}

FolderLock::Step FolderLock::TryFolder(FolderHold& hold)
{
    if (hold.fd < 0 || hold.held || hold.leftAside)
        return Step::Held;
    if (flock(hold.fd, LOCK_EX | LOCK_NB) == 0) {
        hold.held = true;
        return Step::Held;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
        Refuse(&hold == &m_folderHold, std::string("cannot be locked: ") + std::strerror(errno), Remedy::Open);
        return Step::Failed;
    }
    std::vector<LockHolder> holders;
    switch (WhoTook(hold.fd, holders)) {
    case Taken::Now: hold.held = true; return Step::Held;
    case Taken::ByNoRun:
        // No run of this user's holds it: the other lock keeps out nobody, and this one's no one either.
        hold.leftAside = true;
        return Step::Held;
    case Taken::ByRun: break;
    }
    m_holders = std::move(holders);
    return Step::Busy;
}

FolderLock::Step FolderLock::TryLock()
{
    Step step = TryFolder(m_enclosing);
    if (step != Step::Held)
        return step;
    const bool folderLocked = m_folderHold.held || m_folderHold.leftAside;
    step = TryFolder(m_folderHold);
    if (step != Step::Held)
        return step;
    // The folder was moved away or replaced: the one that stands there now is where the runs meet.
    if (!folderLocked && !StillNamed(m_folderHold.fd, m_folder))
        return OpenFolder() ? Step::Again : Step::Failed;

    if (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            Refuse(false, std::string("cannot be locked: ") + std::strerror(errno), Remedy::Open);
            return Step::Failed;
        }
        std::vector<LockHolder> holders;
        switch (WhoTook(m_fd, holders)) {
        case Taken::Now: break;
        case Taken::ByNoRun: return ReplaceLockFile(holders);
        case Taken::ByRun: m_holders = std::move(holders); return Step::Busy;
        }
    }
    // The file was removed (or replaced) while this run waited for it: a run started since then has made the lock
    // file that stands there now and may hold it. That one is the lock.
    if (!StillNamed(m_fd, m_path))
        return OpenLockFile() ? Step::Again : Step::Failed;
    // Held, but by a file another user could have opened and could lock once this run lets go.
    if (OthersCouldOpen(m_fd))
        return ReplaceLockFile({});
    return Step::Held;
}

FolderLock::Step FolderLock::ReplaceLockFile(const std::vector<LockHolder>& foreignHolders)
{
    // The new file is this user's alone from its making on, and locked before any run can find it.
    std::string temp;
    const int fresh = CreateTemporaryBeside(m_path.c_str(), temp);
    struct stat examined {};
    // Nobody else knows the new file yet, so its lock is this run's at once.
    int err = fresh < 0 ? errno
        : flock(fresh, LOCK_EX | LOCK_NB) != 0 || fstat(m_fd, &examined) != 0 ? errno
                                                                             : 0;
    if (err != 0 && fresh >= 0)
        unlink(temp.c_str());
    bool placed = false;
    if (err == 0 && renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, m_path.c_str(), RENAME_EXCHANGE) == 0) {
        // What came out of the place must be the file examined; one another run put there first goes back.
        struct stat out {};
        placed = lstat(temp.c_str(), &out) == 0 && SameFile(out, examined);
        if (!placed && renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, m_path.c_str(), RENAME_EXCHANGE) != 0) {
            close(fresh);
            return OpenLockFile() ? Step::Again : Step::Failed;
        }
        unlink(temp.c_str());
        if (!placed) {
            close(fresh);
            return OpenLockFile() ? Step::Again : Step::Failed;
        }
    } else if (err == 0) {
        err = errno;
        // Removed meanwhile: the new file takes the free place unless another run's came first.
        if (err == ENOENT) {
            placed = renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, m_path.c_str(), RENAME_NOREPLACE) == 0;
            if (!placed) {
                unlink(temp.c_str());
                close(fresh);
                return OpenLockFile() ? Step::Again : Step::Failed;
            }
        } else if (err == EINVAL && rename(temp.c_str(), m_path.c_str()) == 0) {
            // A file system that cannot exchange two names: the new file simply takes the place.
            placed = true;
        } else {
            unlink(temp.c_str());
        }
    }
    if (placed) {
        close(m_fd);  // with the lock of the old file, for whoever waits for it to find the new one
        m_fd = fresh;
        return Step::Again;
    }
    if (fresh >= 0)
        close(fresh);
    // A file only this run holds keeps every other run out while it does; one held by another user is given up.
    if (foreignHolders.empty())
        return Step::Held;
    m_holders = foreignHolders;
    Refuse(false, "is held by " + DescribeAll(foreignHolders) + " and cannot be replaced: " + std::strerror(err),
           Remedy::HolderEnds);
    return Step::Failed;
}

bool FolderLock::Acquire(DWORD timeoutMs)
{
    if (m_held)
        return true;
    if (m_fd < 0 || m_folderHold.fd < 0)
        return false;
    m_refusal.clear();
    m_holders.clear();
    // A lock let go by another process wakes nobody, so the wait polls, backing off from 1 ms to 20 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto pause = std::chrono::milliseconds(1);
    int again = 0;
    for (;;) {
        Step step = TryLock();
        if (step == Step::Held) {
            m_held = true;
            return true;
        }
        // Paths that change under the run are followed at once, but not for ever.
        if (step == Step::Again && ++again < 100)
            continue;
        const auto now = std::chrono::steady_clock::now();
        // The holders are read again at the end; a lock that lists no holder then may have been let go meanwhile, or
        // its holder's line missed: it is tried again, a few times, before the run gives up.
        for (int last = 0; step != Step::Failed && now >= deadline && last < 4; ++last) {
            step = TryLock();
            if (step == Step::Busy && !m_holders.empty())
                break;
        }
        if (step == Step::Held) {
            m_held = true;
            return true;
        }
        if (step == Step::Failed || now >= deadline) {
            // A run that does not get every lock holds none: it keeps no one out while it waits no longer.
            LetGo(m_enclosing);
            LetGo(m_folderHold);
            flock(m_fd, LOCK_UN);
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

void FolderLock::LetGo(FolderHold& hold)
{
    if (hold.held && hold.fd >= 0)
        flock(hold.fd, LOCK_UN);
    hold.held = false;
    hold.leftAside = false;
}

void FolderLock::Release()
{
    if (m_fd >= 0)
        close(m_fd);  // drops the lock with the descriptor
    for (FolderHold* hold : {&m_enclosing, &m_folderHold}) {
        if (hold->fd >= 0)
            close(hold->fd);
        *hold = FolderHold{};
    }
    m_fd = -1;
    m_held = false;
}

bool FolderLock::HeldByThisUser() const
{
    return std::any_of(m_holders.begin(), m_holders.end(), IsThisUsers);
}

FolderLock::Change FolderLock::WhatChanged() const
{
    if (!StillNamed(m_folderHold.fd, m_folder))
        return Change::Folder;
    // The lock file is looked for in the folder held, and the folder looked at again: a folder swapped meanwhile is
    // no lock file changed.
    struct stat locked {};
    struct stat named {};
    const std::string name = m_path.substr(m_path.rfind('/') + 1);
    const bool fileNamed = m_fd >= 0 && fstat(m_fd, &locked) == 0 &&
        fstatat(m_folderHold.fd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, locked);
    if (!StillNamed(m_folderHold.fd, m_folder))
        return Change::Folder;
    return fileNamed ? Change::None : Change::LockFile;
}

bool FolderLock::InFolder(const char* path) const
{
    if (!path || m_folder.empty())
        return false;
    const auto namesFolder = [this](std::string folder) {
        while (folder.size() > 2 && folder.compare(0, 2, "./") == 0)
            folder.erase(0, 2);
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        if (folder == m_folder || folder == m_resolvedFolder)
            return true;
        char resolved[PATH_MAX];
        return realpath(folder.c_str(), resolved) && m_resolvedFolder == resolved;
    };
    const std::string text(path);
    const size_t slash = text.find_last_of('/');
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
    return namesFolder(text) || namesFolder(parent);
}

}  // namespace platform
