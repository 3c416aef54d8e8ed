// A process of another local user that holds locks on folders and files.
#include "OtherUsersLocks.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

OtherUsersLocks::OtherUsersLocks(uid_t user, const std::vector<std::string>& paths, bool takerEnds)
{
    int ready[2];
    int stay[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        return;
    if (pipe2(stay, O_CLOEXEC) != 0) {
        close(ready[0]);
        close(ready[1]);
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        // Only system calls from here on: the test process may have other threads.
        close(ready[0]);
        close(stay[1]);
        if (setresgid(user, user, user) != 0 || setresuid(user, user, user) != 0)
            _exit(100);
        int fds[16];
        int opened = 0;
        for (const std::string& path : paths) {
            if (opened < 16)
                fds[opened++] = open(path.c_str(), O_RDONLY);
        }
        const auto lockAll = [&fds, opened] {
            char held = 0;
            for (int i = 0; i < opened; ++i)
                held += fds[i] >= 0 && flock(fds[i], LOCK_SH | LOCK_NB) == 0;
            return held;
        };
        char held = 0;
        pid_t taker = getpid();
        if (!takerEnds) {
            held = lockAll();
        } else {
            // The locks belong to the descriptors, which this process keeps; the process listed as their holder ends.
            taker = fork();
            if (taker == 0)
                _exit(lockAll());
            int status = 0;
            if (taker < 0 || waitpid(taker, &status, 0) != taker || !WIFEXITED(status))
                _exit(102);
            held = static_cast<char>(WEXITSTATUS(status));
        }
        if (write(ready[1], &held, 1) != 1 || write(ready[1], &taker, sizeof taker) != sizeof taker)
            _exit(101);
        char end = 0;
        while (read(stay[0], &end, 1) < 0 && errno == EINTR) {
        }
        _exit(0);
    }
    close(ready[1]);
    close(stay[0]);
    m_stay = stay[1];
    char held = 0;
    pid_t taker = -1;
    if (m_pid > 0 && read(ready[0], &held, 1) == 1 && read(ready[0], &taker, sizeof taker) == sizeof taker) {
        m_held = held;
        m_taker = taker;
    }
    close(ready[0]);
}

OtherUsersLocks::~OtherUsersLocks()
{
    if (m_stay >= 0)
        close(m_stay);  // the process ends, and its locks with it
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
}

ProcessWithNumber::ProcessWithNumber(pid_t number, uid_t user)
{
    // Other processes of the machine take numbers too: a child that did not get the number ends, and another try
    // is made.
    for (int attempt = 0; attempt < 200 && m_pid < 0; ++attempt) {
        int stay[2];
        if (pipe2(stay, O_CLOEXEC) != 0)
            return;
        const int last = open("/proc/sys/kernel/ns_last_pid", O_WRONLY | O_CLOEXEC);
        if (last < 0) {
            close(stay[0]);
            close(stay[1]);
            return;
        }
        const std::string text = std::to_string(number - 1);
        const bool handed = write(last, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        const pid_t child = handed ? fork() : -1;
        close(last);
        if (child == 0) {
            // Only system calls from here on: the test process may have other threads.
            close(stay[1]);
            if (getpid() != number || setresgid(user, user, user) != 0 || setresuid(user, user, user) != 0)
                _exit(1);
            char end = 0;
            while (read(stay[0], &end, 1) < 0 && errno == EINTR) {
            }
            _exit(0);
        }
        close(stay[0]);
        if (child == number) {
            m_pid = child;
            m_stay = stay[1];
            return;
        }
        close(stay[1]);
        if (child > 0)
            waitpid(child, nullptr, 0);
        if (!handed)
            return;
    }
}

ProcessWithNumber::~ProcessWithNumber()
{
    if (m_stay >= 0)
        close(m_stay);
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
}

}  // namespace testsupport
