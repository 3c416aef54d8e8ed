// A helper process for tests: started with pipes on its standard input and output, read line by line with time-outs.
//
// Time-outs only bound failures; a test waits for the line it expects, never for a fixed time. Each is stretched by the
// factor of the tests' deadlines (tests/support/TimeScale.h).
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv[0] (a path) with the arguments. Standard error stays the test's own. The process is killed when the
    // thread that started it ends, as when the test program ends however it ends: start it from the test's own thread.
    bool Start(const std::vector<std::string>& argv);
    // The same with this environment ("NAME=value" entries) instead of the test's own.
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment);

    // The next line of standard output without its "\n"; false on time-out or end of output.
    bool ReadLine(std::string& line, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Reads lines until one starts with `prefix`; returns it (empty on time-out or end). Lines before it are kept in
    // `skipped` when given.
    std::string WaitFor(const std::string& prefix, std::chrono::milliseconds timeout = std::chrono::seconds(20),
                        std::vector<std::string>* skipped = nullptr);

    bool WriteLine(const std::string& line);
    void CloseInput();

    // The exit code (0..255), 128+signal when killed by a signal, or -1 when it did not end in time (it is then
    // killed).
    int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Ends the process however it stands (EndProcess) and returns its status as Wait does.
    int End(std::chrono::milliseconds grace = std::chrono::seconds(10));
    void Kill(int signal);
    pid_t Pid() const { return m_pid; }

private:
    bool ReadLineUntil(std::string& line, std::chrono::steady_clock::time_point deadline);

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
    bool m_eof = false;
};

// Waits up to `timeout` (stretched by the factor) for the process to end, then kills it (SIGKILL) and reaps it: the
// exit code, 128+signal when a signal ended it, -1 when it was killed for its time.
int WaitOrKill(pid_t pid, std::chrono::milliseconds timeout);
// True while `pid` is a child of this process not yet waited for: only then is the number surely its process's. A
// number already waited for is handed out again once the numbers wrap (at 32768 by default, minutes into a busy
// run), and may by then be another test's program.
bool OwnChild(pid_t pid);
// Ends a process this one started, on every path in a bounded time: lets it go on when it is stopped (SIGCONT), asks
// it to end (SIGTERM), waits up to `grace` (stretched), then kills it. The status as WaitOrKill gives it; -1, and no
// signal sent, for a number that is no child of this process's not yet waited for.
int EndProcess(pid_t pid, std::chrono::milliseconds grace = std::chrono::seconds(10));
// How a process of this one stands, for a failure message: "running", "running (waiting)", "stopped", "exited, not
// yet waited for", "ended" (reaped, or no such process) or "not started".
std::string ProcessState(pid_t pid);

// The number of descriptors this process has open.
int OpenDescriptorCount();

// Forks a test program whose standard output and error are one pipe, as ctest gives them; it calls `start`, which
// starts a process that would run on (returning its number, or -1), and is then killed with no clean-up. What
// `start` started must end with it: empty when the pipe then reached its end, else what went wrong (the process
// left running is then killed).
std::string StartedEndsWithKilledProgram(const std::function<pid_t()>& start);

}  // namespace testsupport
