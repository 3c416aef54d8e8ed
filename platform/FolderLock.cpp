// The folder lock: a flock on an empty file, taken with a polling wait.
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

FolderLock::~FolderLock()
{
    Release();
}

bool FolderLock::Open(const char* lockFile)
{
    Release();
    m_refusal.clear();
    m_path = lockFile ? lockFile : "";
    int fd = open(lockFile, O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST)
        fd = open(lockFile, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat named {};
        if (err == ELOOP || (lstat(lockFile, &named) == 0 && S_ISLNK(named.st_mode)))
            m_refusal = "is a symbolic link";
        else if (err == EISDIR)
            m_refusal = "is a folder";
        else
            m_refusal = std::string("cannot be opened: ") + std::strerror(err);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0)
        m_refusal = std::string("cannot be examined: ") + std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        m_refusal = "is a folder";
    else if (!S_ISREG(st.st_mode))
        m_refusal = "is no regular file";
    else if (st.st_nlink != 1)
        m_refusal = "has " + std::to_string(st.st_nlink) + " links; a lock file has one";
    if (!m_refusal.empty()) {
        close(fd);
        return false;
    }
    // One that an earlier version left readable for everyone is narrowed, but only when it is this user's own.
    if (st.st_uid == geteuid() && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        fchmod(fd, st.st_mode & S_IRWXU);
    m_fd = fd;
    return true;
}

bool FolderLock::Acquire(DWORD timeoutMs)
{
    if (m_held)
        return true;
    if (m_fd < 0)
        return false;
    // A lock let go by another process wakes nobody, so the wait polls, backing off from 1 ms to 20 ms.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            if (StillNamed()) {
                m_held = true;
                return true;
            }
            // The file was removed (or replaced) while this run waited for it: a run started since then has made
            // the lock file that stands there now and may hold it. That one is the lock.
            const std::string path = m_path;
            if (!Open(path.c_str()))
                return false;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

bool FolderLock::StillNamed() const
{
    struct stat locked {};
    struct stat named {};
    return fstat(m_fd, &locked) == 0 && lstat(m_path.c_str(), &named) == 0 && named.st_dev == locked.st_dev &&
        named.st_ino == locked.st_ino;
}

void FolderLock::Release()
{
    if (m_fd >= 0)
        close(m_fd);  // drops the lock with the descriptor
    m_fd = -1;
    m_held = false;
}

}  // namespace platform
