// The folder lock: flocks on a folder and an empty file in it, taken with a polling wait.
#include "platform/FolderLock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// Whether the path still names the file open at fd (without following a link).
bool StillNamed(int fd, const std::string& path)
{
    struct stat locked {};
    struct stat named {};
    return fstat(fd, &locked) == 0 && lstat(path.c_str(), &named) == 0 && named.st_dev == locked.st_dev &&
        named.st_ino == locked.st_ino;
}

// Takes what the group and others may do with a file of this user.
void MakePrivate(int fd, const struct stat& st)
{
    if (st.st_uid == geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        fchmod(fd, st.st_mode & S_IRWXU);
}

}  // namespace

FolderLock::~FolderLock()
{
    Release();
}

bool FolderLock::Open(const char* lockFile)
{
    Release();
    m_refusal.clear();
    m_folderRefused = false;
    m_path = lockFile ? lockFile : "";
    const size_t slash = m_path.rfind('/');
    m_folder = slash == std::string::npos ? "." : slash == 0 ? "/" : m_path.substr(0, slash);
    if (OpenFolder() && OpenLockFile())
        return true;
    Release();
    return false;
}

void FolderLock::Refuse(bool folder, std::string refusal)
{
    m_refusal = std::move(refusal);
    m_folderRefused = folder;
}

bool FolderLock::OpenFolder()
{
    if (m_folderFd >= 0)
        close(m_folderFd);  // with its lock
    m_folderFd = -1;
    m_folderHeld = false;
    // A folder made here is private whatever the umask; one that stands there (a link too) is left to the checks.
    if (mkdir(m_folder.c_str(), 0700) != 0 && errno != EEXIST) {
        Refuse(true, std::string("cannot be made: ") + std::strerror(errno));
        return false;
    }
    const int fd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        Refuse(true, OpenRefusal(m_folder, errno));
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0)
        Refuse(true, std::string("cannot be examined: ") + std::strerror(errno));
    else if (const uid_t me = geteuid(); st.st_uid != me)
        // Its owner could let others in again at any time.
        Refuse(true,
               "belongs to user " + std::to_string(st.st_uid) + ", not to this user (" + std::to_string(me) + ")");
    if (!m_refusal.empty()) {
        close(fd);
        return false;
    }
    MakePrivate(fd, st);
    m_folderFd = fd;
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
    if (fd < 0) {
        Refuse(false, OpenRefusal(m_path, errno));
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0)
        Refuse(false, std::string("cannot be examined: ") + std::strerror(errno));
    else if (S_ISDIR(st.st_mode))
        Refuse(false, "is a folder");
    else if (!S_ISREG(st.st_mode))
        Refuse(false, "is no regular file");
    else if (st.st_nlink != 1)
        Refuse(false, "has " + std::to_string(st.st_nlink) + " links; a lock file has one");
    if (!m_refusal.empty()) {
        close(fd);
        return false;
    }
    // One that an earlier version left readable for everyone is narrowed, but only when it is this user's own.
    MakePrivate(fd, st);
    m_fd = fd;
    return true;
}

FolderLock::Step FolderLock::TryLock()
{
    const auto busy = [] { return errno == EWOULDBLOCK || errno == EINTR ? Step::Busy : Step::Failed; };
    if (!m_folderHeld) {
        if (flock(m_folderFd, LOCK_EX | LOCK_NB) != 0)
            return busy();
        // The folder was moved away or replaced: the one that stands there now is where the runs meet.
        if (!StillNamed(m_folderFd, m_folder))
            return OpenFolder() ? Step::Again : Step::Failed;
        m_folderHeld = true;
    }
    if (flock(m_fd, LOCK_EX | LOCK_NB) != 0)
        return busy();
    // The file was removed (or replaced) while this run waited for it: a run started since then has made the lock
    // file that stands there now and may hold it. That one is the lock.
    if (!StillNamed(m_fd, m_path))
        return OpenLockFile() ? Step::Again : Step::Failed;
    return Step::Held;
}

bool FolderLock::Acquire(DWORD timeoutMs)
{
    if (m_held)
        return true;
    if (m_fd < 0 || m_folderFd < 0)
        return false;
    // A lock let go by another process wakes nobody, so the wait polls, backing off from 1 ms to 20 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        const Step step = TryLock();
        if (step == Step::Held) {
            m_held = true;
            return true;
        }
        if (step == Step::Again)
            continue;
        const auto now = std::chrono::steady_clock::now();
        if (step == Step::Failed || now >= deadline) {
            // A run that does not get both holds neither: it keeps no one out while it waits no longer.
            if (m_folderHeld && m_folderFd >= 0)
                flock(m_folderFd, LOCK_UN);
            m_folderHeld = false;
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

void FolderLock::Release()
{
    if (m_fd >= 0)
        close(m_fd);  // drops the lock with the descriptor
    if (m_folderFd >= 0)
        close(m_folderFd);
    m_fd = -1;
    m_folderFd = -1;
    m_folderHeld = false;
    m_held = false;
}

}  // namespace platform
