// The signal dispositions a test starts a process with: each signal's default, none blocked, whatever the test itself
// was started with. A suite started under nohup, or from a shell that ignores SIGINT, would hand an ignored SIGHUP or
// SIGINT on to every process it starts (an exec keeps what is ignored and what is blocked), and the program rightly
// keeps an ignored signal ignored: a test of how it ends on that signal would then test the caller's shell.
#pragma once

#include <csignal>
#include <spawn.h>

namespace testsupport {

// In a child between fork and exec: only async-signal-safe calls.
inline void RestoreDefaultSignals()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal)
        if (signal != SIGKILL && signal != SIGSTOP)
            sigaction(signal, &action, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The same for posix_spawn: pass attributes() as its attributes.
class DefaultSignalAttributes {
public:
    DefaultSignalAttributes()
    {
        posix_spawnattr_init(&m_attributes);
        sigset_t all;
        sigfillset(&all);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&m_attributes, &all);
        posix_spawnattr_setsigmask(&m_attributes, &none);
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    }
    ~DefaultSignalAttributes() { posix_spawnattr_destroy(&m_attributes); }
    DefaultSignalAttributes(const DefaultSignalAttributes&) = delete;
    DefaultSignalAttributes& operator=(const DefaultSignalAttributes&) = delete;
    const posix_spawnattr_t* attributes() const { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
};

}  // namespace testsupport
