// The folder lock: an exclusive flock on a lock file of this user's own, taken with a polling wait.
#include "platform/FolderLock.h"
#include "platform/PathParts.h"

#include "platform/AccountNames.h"
#include "platform/FolderOwnership.h"
#include "platform/Win32File.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

// Why what stands at the path could not be opened (err: the error of the open).
std::string OpenRefusal(int folderFd, const std::string& name, int err)
{
    struct stat named {};
    if (err == ELOOP || (fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(named.st_mode)))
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

// Whether the entry name of the folder open at folderFd is the file open at fd (without following a link).
bool NamedIn(int folderFd, const std::string& name, int fd)
{
    struct stat locked {};
    struct stat named {};
    return fd >= 0 && folderFd >= 0 && fstat(fd, &locked) == 0 &&
        fstatat(folderFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, locked);
}

// Whether the path still names the folder open at fd (without following a last link).
bool StillNamed(int fd, const std::string& path)
{
    struct stat held {};
    struct stat named {};
    return fd >= 0 && fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && SameFile(named, held);
}

// Whether a process of another user could have opened the lock file open at fd: it is another user's, or its mode
// or its access control list lets anyone else read or write it, or its group's bits are set at all. (Once narrowed,
// a mode no longer tells whether it ever did.)
bool OthersCouldOpen(int fd)
{
    struct stat st {};
    return fstat(fd, &st) != 0 || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0 ||
        !JudgeOpenedOnce(fd, geteuid(), kOpening).Alone();
}

constexpr char kHolderFormat[] = "pid %d pidns %llu\n";
// What a holder writes: the same, its numbers padded to their widest, so that every holder's record, and the one that
// says nobody holds the lock (both numbers 0), has one length and takes the place of the one before without the file
// being cut (a cut is a change to the file system's journal, which may have to wait for a commit in progress; an
// earlier version wrote the numbers unpadded and emptied the file).
constexpr char kHolderRecord[] = "pid %10d pidns %20llu\n";
constexpr size_t kHolderRecordLength = 4 + 10 + 7 + 20 + 1;  // "pid ", the number, " pidns ", the number, "\n"
// How long a lock whose file names no holder is tried again after the wait ran out: a process that took it and says
// nothing (a shell's flock) is named for what is known of it only then.
constexpr std::chrono::milliseconds kUnnamedHolderGrace(500);

// Whether the regular file open at fd (examined: st) holds nothing but what a run writes into a lock file: nothing,
// or who holds it. A second name of such a file is none a run gave it (a run makes its lock file with one name): where
// others may link this user's files, anyone who can enter the folder can give it one, and it changes nothing about
// who can open or lock the file. Anything else is some other file linked there, which a lock must not write into.
bool HoldsOnlyAHolder(int fd, const struct stat& st)
{
    if (st.st_size == 0)
        return true;
    char text[96] = {};
    if (st.st_size >= static_cast<off_t>(sizeof text) || pread(fd, text, sizeof text - 1, 0) != st.st_size)
        return false;
    int pid = 0;
    unsigned long long pidNamespace = 0;
    if (std::sscanf(text, kHolderFormat, &pid, &pidNamespace) != 2)
        return false;
    for (const char* format : {kHolderRecord, kHolderFormat}) {
        char again[sizeof text] = {};
        if (std::snprintf(again, sizeof again, format, pid, pidNamespace) == st.st_size &&
            std::strcmp(again, text) == 0)
            return true;
    }
    return false;
}

}  // namespace

unsigned long long OwnPidNamespace()
{
    char link[64] = {};
    const ssize_t n = readlink("/proc/self/ns/pid", link, sizeof link - 1);
    unsigned long long number = 0;
    if (n <= 0 || std::sscanf(link, "pid:[%llu]", &number) != 1)
        return 0;
    return number;
}

std::string LockHolder::Describe() const
{
    // Only this user's processes can hold a lock in a folder that only this user can enter.
    const std::string user = UserNamed(geteuid());
    if (pid <= 0)
        return "a process of user " + user + " that does not say which";
    std::string text = "process " + std::to_string(pid) + " of user " + user;
    const unsigned long long own = OwnPidNamespace();
    if (pidNamespace != 0 && own != 0 && pidNamespace != own)
        text += " in process namespace " + std::to_string(pidNamespace);
    return text;
}

FolderLock::~FolderLock()
{
    Release();
}

bool FolderLock::Open(const char* lockFile, FolderUse use)
{
    Release();
    m_refusal.clear();
    m_folderRefused = false;
    m_holders.clear();
    m_use = use;
    m_path = lockFile ? lockFile : "";
    m_folder = FolderToOpen(m_path, kSlashOnly);
    m_name = m_path.substr(NameStart(m_path, kSlashOnly));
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
    if (m_folderFd >= 0)
        close(m_folderFd);
    m_folderFd = -1;
    // A folder made here is private whatever the umask; one that stands there (a link too) is left to the checks.
    if (m_use == FolderUse::MakePrivate && mkdir(m_folder.c_str(), 0700) != 0 && errno != EEXIST) {
        Refuse(true, std::string("cannot be made: ") + std::strerror(errno),
               errno == EROFS ? Remedy::Mount : Remedy::Make);
        return false;
    }
    const int fd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        const std::string refusal = OpenRefusal(AT_FDCWD, m_folder, err);
        Refuse(true, refusal, refusal.rfind("cannot", 0) == 0 ? Remedy::Open : Remedy::Remove);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        Refuse(true, std::string("cannot be examined: ") + std::strerror(errno), Remedy::Open);
    } else if (const uid_t me = geteuid(); st.st_uid != me) {
        // Its owner could let others in again at any time.
        Refuse(true, "belongs to user " + UserNamed(st.st_uid) + ", not to this user " + UserNamed(me), Remedy::Remove);
    } else {
        // Narrowing the mode narrows the mask of an access control list too, which takes every named entry's rights.
        if (m_use == FolderUse::MakePrivate && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
            fchmod(fd, st.st_mode & S_IRWXU);
        const Judgment judgment = JudgeOpenedOnce(fd, me, kWriting);
        if (!judgment.Alone())
            Refuse(true, "is not this user's alone (" + judgment.Reason() + ")", Remedy::Narrow);
    }
    if (!m_refusal.empty()) {
        close(fd);
        return false;
    }
    m_folderFd = fd;
    char resolved[PATH_MAX];
    m_resolvedFolder = realpath(m_folder.c_str(), resolved) ? resolved : m_folder;
    return true;
}

bool FolderLock::OpenLockFile()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
    m_exposed = false;
    const char* name = m_name.c_str();
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // Usually it is there; one made here is made for its owner alone, and one made meanwhile by another run is opened.
    int fd = openat(m_folderFd, name, kFlags);
    if (fd < 0 && errno == ENOENT) {
        fd = openat(m_folderFd, name, kFlags | O_CREAT | O_EXCL, 0600);
        if (fd < 0 && errno == EEXIST)
            fd = openat(m_folderFd, name, kFlags);
    }
    int err = fd < 0 ? errno : 0;
    // Another user's file in this user's own folder that this user may not even open: no run of this user's can hold
    // it, so nothing is lost when a lock file of this user's takes its place.
    struct stat foreign {};
    if (fd < 0 && err == EACCES && fstatat(m_folderFd, name, &foreign, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(foreign.st_mode) && foreign.st_nlink == 1 && foreign.st_uid != geteuid()) {
        if (ReplaceUnopenable(foreign))
            fd = openat(m_folderFd, name, kFlags);
        err = fd < 0 ? errno : 0;
    }
    if (fd < 0) {
        struct stat named {};
        const bool there = fstatat(m_folderFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0;
        if (!there && errno == ENOENT) {
            Refuse(false, std::string("cannot be made: ") + std::strerror(err),
                   err == EROFS ? Remedy::Mount : Remedy::Make);
            return false;
        }
        // What the system refuses is not helped by removing the file: a disc mounted read-only keeps it, and a file
        // of this user's own that it may not open wants its permissions back.
        Remedy remedy = Remedy::Remove;
        if (err == EROFS)
            remedy = Remedy::Mount;
        else if ((err == EACCES || err == EPERM) && there && S_ISREG(named.st_mode) && named.st_uid == geteuid())
            remedy = Remedy::Open;
        Refuse(false, OpenRefusal(m_folderFd, m_name, err), remedy);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0)
        Refuse(false, std::string("cannot be examined: ") + std::strerror(errno), Remedy::Open);
    else if (S_ISDIR(st.st_mode))
        Refuse(false, "is a folder", Remedy::Remove);
    else if (!S_ISREG(st.st_mode))
        Refuse(false, "is no regular file", Remedy::Remove);
    else if (st.st_nlink != 1 && !HoldsOnlyAHolder(fd, st))
        Refuse(false, "has " + std::to_string(st.st_nlink) + " links and holds what no run writes into a lock file",
               Remedy::Remove);
    if (!m_refusal.empty()) {
        close(fd);
        return false;
    }
    m_fd = fd;
    m_exposed = OthersCouldOpen(fd);
    // Only a file longer than a record (a file that was no lock) is cut when the lock is taken.
    m_longer = st.st_size > static_cast<off_t>(kHolderRecordLength);
    return true;
}

bool FolderLock::ReplaceUnopenable(const struct ::stat& examined)
{
    std::string temp;
    const int fresh = CreateTemporaryBeside(m_path.c_str(), temp);
    if (fresh < 0)
        return false;
    // Not held: the lock is taken once the file is open as any other.
    close(fresh);
    const std::string tempName = temp.substr(temp.rfind('/') + 1);
    bool moved = renameat2(m_folderFd, tempName.c_str(), m_folderFd, m_name.c_str(), RENAME_EXCHANGE) == 0;
    if (moved) {
        // What came out of the place must be the file examined; one another run put there first goes back (and is
        // the one opened), unless it cannot, when it is left where it is rather than removed.
        struct stat out {};
        if (fstatat(m_folderFd, tempName.c_str(), &out, AT_SYMLINK_NOFOLLOW) == 0 && !SameFile(out, examined) &&
            renameat2(m_folderFd, tempName.c_str(), m_folderFd, m_name.c_str(), RENAME_EXCHANGE) != 0)
            return true;
    } else if (errno == EINVAL) {
        // A file system that cannot exchange two names: the new file simply takes the place.
        moved = renameat(m_folderFd, tempName.c_str(), m_folderFd, m_name.c_str()) == 0;
    }
    const int err = errno;
    unlinkat(m_folderFd, tempName.c_str(), 0);
    errno = err;
    return moved;
}

void FolderLock::WriteHolder(int fd, bool nobody, bool cut)
{
    char text[96];
    const int length = std::snprintf(text, sizeof text, kHolderRecord, nobody ? 0 : static_cast<int>(getpid()),
                                     nobody ? 0ull : OwnPidNamespace());
    if (length > 0 && pwrite(fd, text, static_cast<size_t>(length), 0) == length && cut)
        (void)!ftruncate(fd, length);
}

FolderLock::Step FolderLock::TryLock()
{
    // The folder was moved away or replaced: the one that stands there now is where the runs meet.
    if (!StillNamed(m_folderFd, m_folder))
        return OpenFolder() && OpenLockFile() ? Step::Again : Step::Failed;
    if (m_exposed) {
        const Step replaced = ReplaceLockFile();
        if (replaced != Step::Failed)
            return replaced;
        const int err = errno;
        // A file that cannot be replaced keeps every other run out as long as this one holds it, and is narrowed
        // so that nobody else opens it anew; one that is taken may be held by anyone who once could open it.
        if (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            Refuse(false,
                   std::string("could be opened by other users, is taken, and cannot be replaced: ") +
                       std::strerror(err),
                   Remedy::Replace);
            return Step::Failed;
        }
        fchmod(m_fd, S_IRUSR | S_IWUSR);
        m_exposed = false;
    } else if (flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK || errno == EINTR)
            return Step::Busy;
        Refuse(false, std::string("cannot be locked: ") + std::strerror(errno), Remedy::Open);
        return Step::Failed;
    }
    // The file was removed (or replaced) while this run waited for it: a run started since then has made the lock
    // file that stands there now and may hold it. That one is the lock.
    if (!NamedIn(m_folderFd, m_name, m_fd)) {
        flock(m_fd, LOCK_UN);
        return OpenLockFile() ? Step::Again : Step::Failed;
    }
    WriteHolder(m_fd, false, m_longer);
    m_longer = false;
    return Step::Held;
}

FolderLock::Step FolderLock::ReplaceLockFile()
{
    // The new file is this user's alone from its making on, and locked and signed before any run can find it.
    std::string temp;
    const int fresh = CreateTemporaryBeside(m_path.c_str(), temp);
    if (fresh < 0)
        return Step::Failed;
    const std::string tempName = temp.substr(temp.rfind('/') + 1);
    struct stat examined {};
    int err = flock(fresh, LOCK_EX | LOCK_NB) != 0 || fstat(m_fd, &examined) != 0 ? errno : 0;
    if (err == 0)
        WriteHolder(fresh);
    bool placed = false;
    if (err == 0 && renameat2(m_folderFd, tempName.c_str(), m_folderFd, m_name.c_str(), RENAME_EXCHANGE) == 0) {
        // What came out of the place must be the file examined; one another run put there first goes back.
        struct stat out {};
        placed = fstatat(m_folderFd, tempName.c_str(), &out, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(out, examined);
        if (!placed) {
            const bool back = renameat2(m_folderFd, tempName.c_str(), m_folderFd, m_name.c_str(), RENAME_EXCHANGE) == 0;
            if (back)
                unlinkat(m_folderFd, tempName.c_str(), 0);
            close(fresh);
            return OpenLockFile() ? Step::Again : Step::Failed;
        }
        unlinkat(m_folderFd, tempName.c_str(), 0);
    } else if (err == 0) {
        err = errno;
        if (err == ENOENT) {
            // Removed meanwhile: the new file takes the free place unless another run's came first.
            placed = renameat2(m_folderFd, tempName.c_str(), m_folderFd, m_name.c_str(), RENAME_NOREPLACE) == 0;
            if (!placed) {
                unlinkat(m_folderFd, tempName.c_str(), 0);
                close(fresh);
                return OpenLockFile() ? Step::Again : Step::Failed;
            }
        } else if (err == EINVAL && renameat(m_folderFd, tempName.c_str(), m_folderFd, m_name.c_str()) == 0) {
            // A file system that cannot exchange two names: the new file simply takes the place.
            placed = true;
        }
    }
    if (!placed) {
        unlinkat(m_folderFd, tempName.c_str(), 0);
        close(fresh);
        errno = err;
        return Step::Failed;
    }
    close(m_fd);  // the old file, which no run relies on any more
    m_fd = fresh;
    m_exposed = false;
    return Step::Held;
}

bool FolderLock::Acquire(DWORD timeoutMs)
{
    if (m_held)
        return true;
    m_refusal.clear();
    m_holders.clear();
    m_pauses = 0;
    if (m_fd < 0 || m_folderFd < 0)
        return false;
    // A lock let go by another process wakes nobody, so the wait polls, backing off from 1 ms to 20 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto pause = std::chrono::milliseconds(1);
    int again = 0;
    for (;;) {
        const Step step = TryLock();
        if (step == Step::Held) {
            m_held = true;
            return true;
        }
        if (step == Step::Failed)
            return false;
        // Paths that change under the run are followed at once, but not for ever.
        if (step == Step::Again && ++again < 100)
            continue;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            // Who holds it is read as the holder wrote it. A file that names nobody was read between a holder's lock
            // and its record, or after the holder let go since the last try: the lock is tried again for a moment,
            // so that a run that gives up names the run it waited for, and a lock that came free is taken.
            char text[128] = {};
            const ssize_t n = pread(m_fd, text, sizeof text - 1, 0);
            LockHolder holder;
            int pid = 0;
            if (n > 0 && std::sscanf(text, kHolderFormat, &pid, &holder.pidNamespace) == 2 && pid > 0)
                holder.pid = pid;
            if (holder.pid == 0 && now < deadline + kUnnamedHolderGrace) {
                ++m_pauses;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            m_holders = {holder};
            return false;
        }
        ++m_pauses;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

void FolderLock::Release()
{
    if (m_fd >= 0) {
        // Nobody holds it any more: the file says so before the lock goes.
        if (m_held)
            WriteHolder(m_fd, true);
        close(m_fd);  // drops the lock with the descriptor
    }
    if (m_folderFd >= 0)
        close(m_folderFd);
    m_fd = -1;
    m_folderFd = -1;
    m_held = false;
}

FolderLock::Change FolderLock::WhatChanged() const
{
    if (!StillNamed(m_folderFd, m_folder))
        return Change::Folder;
    // The lock file is looked for in the folder held, and the folder looked at again: a folder swapped meanwhile is
    // no lock file changed.
    const bool fileNamed = NamedIn(m_folderFd, m_name, m_fd);
    if (!StillNamed(m_folderFd, m_folder))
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
    return namesFolder(text) || namesFolder(FolderToOpen(text, kSlashOnly));
}

}  // namespace platform
