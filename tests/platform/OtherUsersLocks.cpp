// A process of another local user that holds locks on folders and files.
#include "OtherUsersLocks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

OtherUsersLocks::OtherUsersLocks(uid_t user, const std::vector<std::string>& paths)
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
        char held = 0;
        for (const std::string& path : paths) {
            const int fd = open(path.c_str(), O_RDONLY);
            if (fd >= 0 && flock(fd, LOCK_SH | LOCK_NB) == 0)
                ++held;
        }
        if (write(ready[1], &held, 1) != 1)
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
    if (m_pid > 0 && read(ready[0], &held, 1) == 1)
        m_held = held;
    close(ready[0]);
}

OtherUsersLocks::~OtherUsersLocks()
{
    if (m_stay >= 0)
        close(m_stay);  // the process ends, and its locks with it
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
}

}  // namespace testsupport
