// A process of another local user that holds locks on folders and files, as another user's program could.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// A process of another user (root only) that opened folders and files while their modes let it, and holds a shared
// flock on each for as long as this object lives, as another local user's program could.
class OtherUsersLocks {
public:
    OtherUsersLocks(uid_t user, const std::vector<std::string>& paths);
    ~OtherUsersLocks();
    OtherUsersLocks(const OtherUsersLocks&) = delete;
    OtherUsersLocks& operator=(const OtherUsersLocks&) = delete;

    pid_t Pid() const { return m_pid; }
    // How many of the paths it holds a lock on; -1 when it could not be started.
    int Held() const { return m_held; }

private:
    pid_t m_pid = -1;
    int m_stay = -1;
    int m_held = -1;
};

}  // namespace testsupport
