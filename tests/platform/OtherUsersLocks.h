// A process of another local user that holds locks on folders and files, as another user's program could.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// A process of another user (root only) that opened folders and files while their modes let it, and holds a shared
// flock on each for as long as this object lives, as another local user's program could.
// Where takerEnds, the locks are taken by a short-lived process of its own, which ends at once, while it keeps the
// descriptors, as a shell does after `exec 9<DIR; flock -s 9`.
class OtherUsersLocks {
public:
    OtherUsersLocks(uid_t user, const std::vector<std::string>& paths, bool takerEnds = false);
    ~OtherUsersLocks();
    OtherUsersLocks(const OtherUsersLocks&) = delete;
    OtherUsersLocks& operator=(const OtherUsersLocks&) = delete;

    // The process that keeps the descriptors.
    pid_t Pid() const { return m_pid; }
    // How many of the paths it holds a lock on; -1 when it could not be started.
    int Held() const { return m_held; }
    // The process that took the locks: Pid(), or the one that ended at once (takerEnds), whose number is free now.
    pid_t Taker() const { return m_taker; }

private:
    pid_t m_pid = -1;
    int m_stay = -1;
    int m_held = -1;
    pid_t m_taker = -1;
};

// A process of the user that has the process number given, as any process may get a number that has become free
// (root hands it out at once through /proc/sys/kernel/ns_last_pid). It waits for as long as this object lives.
class ProcessWithNumber {
public:
    ProcessWithNumber(pid_t number, uid_t user);
    ~ProcessWithNumber();
    ProcessWithNumber(const ProcessWithNumber&) = delete;
    ProcessWithNumber& operator=(const ProcessWithNumber&) = delete;

    // Whether it got the number; false where the system hands out no chosen number or another process took it.
    bool Got() const { return m_pid > 0; }

private:
    pid_t m_pid = -1;
    int m_stay = -1;
};

// Who keeps a lock that no living run of this user's holds: another user's process, or a process of either user
// that took the lock and ended while another keeps its descriptors.
struct StaleHolder {
    const char* name;
    uid_t user;
    bool takerEnds;
};
inline constexpr uid_t kNobody = 65534;
inline constexpr StaleHolder kStaleHolders[] = {
    {"another user's process", kNobody, false},
    {"another user's ended process", kNobody, true},
    {"this user's ended process", 0, true},
};

}  // namespace testsupport
