// Helper processes for tests, on fork and exec with pipes.
#include "ChildProcess.h"

#include "DefaultSignals.h"
#include "TimeScale.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts helper processes with pipes on their input and output, reads their lines against a
// deadline, and ends and reaps them within a bounded time. Start fills in the process number and
// the two pipe ends; the reading methods then share one buffer, so text read beyond a line is kept
// for the next call. Wait and End pass the number to the free functions WaitOrKill and EndProcess
// and then forget it, since a number that has been waited for may be given to another process. The
// last function uses a forked, killed program to check that nothing it started survives it.
extern char** environ;

namespace testsupport {

// Wait and End set the number to -1, so only a helper not yet waited for is killed here. The wait
// after the kill reaps it, so no zombie is left in the test's process.
ChildProcess::~ChildProcess()
{
    if (m_pid > 0) {
        Kill(SIGKILL);
        Wait(std::chrono::seconds(10));
    }
    if (m_in >= 0)
        close(m_in);
    if (m_out >= 0)
        close(m_out);
}

bool ChildProcess::Start(const std::vector<std::string>& argv)
{
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        environment.emplace_back(*e);
    return Start(argv, environment);
}

// Both pipes are close-on-exec, so helpers started later do not inherit these ends and hold them
// open; the copies dup2 makes as 0 and 1 lack the flag and survive the exec. The pointer arrays
// are built before the fork because allocating memory is not allowed in the child. Their entries
// point into the caller's strings, which outlive the execve.
bool ChildProcess::Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
{
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0)
        return false;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return false;
    }
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> env;
    for (const std::string& e : environment)
        env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec. The helper ends with the test however the test ends (a crash,
        // ctest's limit): one left behind keeps the test's standard error open, and ctest waits for that to close.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test may have ended between the fork and the prctl, and the death signal would then
        // never come. A changed parent number shows this.
        if (getppid() != parent)
            _exit(127);
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        RestoreDefaultSignals();
        execve(args[0], args.data(), env.data());
        _exit(127);
    }
    // The child's ends must be closed here: while this process held the writing end of the output
    // pipe, reading it would never reach the end.
    close(toChild[0]);
    close(fromChild[1]);
    if (pid < 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return false;
    }
    m_pid = pid;
    m_in = toChild[1];
    m_out = fromChild[0];
    // Non-blocking, so that a read after poll cannot hang past the deadline.
    fcntl(m_out, F_SETFL, fcntl(m_out, F_GETFL) | O_NONBLOCK);
    return true;
}

bool ChildProcess::ReadLine(std::string& line, std::chrono::milliseconds timeout)
{
    return ReadLineUntil(line, std::chrono::steady_clock::now() + Scaled(timeout));
}

// Takes a line from the buffer first and reads more only when none is complete. A chunk "a\nb"
// gives "a" and leaves "b" until its newline arrives. A last line without a newline is never
// returned, but complete lines still buffered are handed out after the end of output.
bool ChildProcess::ReadLineUntil(std::string& line, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return true;
        }
        if (m_eof || m_out < 0)
            return false;
        // Rounded up: 0.4 ms left would otherwise become 0 and end the wait too early.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd pfd {m_out, POLLIN, 0};
        // After a time-out or an interrupting signal the loop starts again, and the deadline check
        // above decides whether to give up.
        if (poll(&pfd, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char chunk[4096];
        ssize_t n = read(m_out, chunk, sizeof chunk);
        if (n > 0)
            m_buffer.append(chunk, static_cast<size_t>(n));
        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
            m_eof = true;
    }
}

std::string ChildProcess::WaitFor(const std::string& prefix, std::chrono::milliseconds timeout,
                                  std::vector<std::string>* skipped)
{
    // One deadline covers all the lines, so a helper that keeps printing other lines cannot
    // prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + Scaled(timeout);
    std::string line;
    for (;;) {
        if (!ReadLineUntil(line, deadline))
            return std::string();
        if (line.compare(0, prefix.size(), prefix) == 0)
            return line;
        if (skipped)
            skipped->push_back(line);
    }
}

bool ChildProcess::WriteLine(const std::string& line)
{
    if (m_in < 0)
        return false;
    std::string text = line + "\n";
    return write(m_in, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

void ChildProcess::CloseInput()
{
    if (m_in >= 0) {
        close(m_in);
        m_in = -1;
    }
}

int ChildProcess::Wait(std::chrono::milliseconds timeout)
{
    if (m_pid <= 0)
        return -1;
    const int status = WaitOrKill(m_pid, timeout);
    m_pid = -1;
    return status;
}

int ChildProcess::End(std::chrono::milliseconds grace)
{
    if (m_pid <= 0)
        return -1;
    const int status = EndProcess(m_pid, grace);
    m_pid = -1;
    return status;
}

// Polls with pauses of 1, 2, 4, 8, 16 and then 20 ms, so a quick end is noticed quickly and a long
// wait costs little. The process is asked about before the deadline is checked, so even a zero
// time-out collects one that has already ended. An end by SIGTERM (15) gives 143.
int WaitOrKill(pid_t pid, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + Scaled(timeout);
    std::chrono::milliseconds pause(1);
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            if (WIFEXITED(status))
                return WEXITSTATUS(status);
            return 128 + WTERMSIG(status);
        }
        if (r < 0)
            return -1;
        if (std::chrono::steady_clock::now() >= deadline) {
            // A kill reaches a stopped process too, and ends it at once.
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return -1;
        }
        usleep(static_cast<useconds_t>(pause.count() * 1000));
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

bool OwnChild(pid_t pid)
{
    // Asked without waiting for it: an ended child stays a zombie, and keeps its number, until it is waited for.
    siginfo_t info{};
    // WNOHANG makes the call succeed for a child still running, and WNOWAIT leaves an ended one to
    // be reaped later. It fails for a number that is no child of this process.
    return pid > 0 && waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

int EndProcess(pid_t pid, std::chrono::milliseconds grace)
{
    if (!OwnChild(pid))
        return -1;
    // A stopped process would keep a SIGTERM pending until it goes on.
    kill(pid, SIGCONT);
    kill(pid, SIGTERM);
    return WaitOrKill(pid, grace);
}

std::string ProcessState(pid_t pid)
{
    if (pid <= 0)
        return "not started";
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat))
        return "ended";
    // "pid (name) S ...": the name may hold blanks and parentheses, the state follows the last ")".
    const size_t close = stat.rfind(')');
    // In "12 (a) b) S 1" the last ")" is followed by a blank and then the state, hence the offset
    // of 2.
    const char state = close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '?';
    switch (state) {
    case 'T':
    case 't': return "stopped";
    case 'Z':
    case 'X': return "exited, not yet waited for";
    case 'R': return "running";
    case 'S':
    case 'D':
    case 'I': return "running (waiting)";
    default: return std::string("in state ") + state;
    }
}

void ChildProcess::Kill(int signal)
{
    if (m_pid > 0)
        kill(m_pid, signal);
}

int OpenDescriptorCount()
{
    int count = 0;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return -1;
    while (dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.')
            ++count;
    closedir(dir);
    return count - 1;  // the directory stream's own descriptor
}

std::string StartedEndsWithKilledProgram(const std::function<pid_t()>& start)
{
    int output[2];
    int told[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return "no pipe";
    if (pipe2(told, O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        return "no pipe";
    }
    const pid_t program = fork();
    if (program == 0) {
        dup2(output[1], 1);
        dup2(output[1], 2);
        const pid_t started = start();
        // The number goes through a second pipe because the first one must carry nothing but the
        // question of who still holds it.
        if (write(told[1], &started, sizeof started) != sizeof started)
            _exit(4);
        raise(SIGKILL);
    }
    // With its own writing ends open, this process would wait for ever on a program that died
    // before telling the number, and would never see the output pipe end.
    close(output[1]);
    close(told[1]);
    pid_t started = -1;
    const bool toldNumber = program > 0 && read(told[0], &started, sizeof started) == sizeof started;
    close(told[0]);
    int status = 0;
    if (program > 0)
        waitpid(program, &status, 0);
    std::string problem;
    if (!toldNumber || started <= 0) {
        problem = "the test program started nothing";
    } else if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        problem = "the test program ended with status " + std::to_string(status) + ", not killed";
    } else {
        // The pipe ends once the started process, its last holder, has ended.
        pollfd end{output[0], POLLIN, 0};
        char byte = 0;
        const int ready = poll(&end, 1, static_cast<int>(Scaled(std::chrono::seconds(20)).count()));
        // Poll also reports a hang-up as ready; only a read of 0 bytes proves that no writer is
        // left.
        if (ready != 1 || read(output[0], &byte, 1) != 0) {
            problem = "the process " + std::to_string(started) +
                      " outlived the killed test program, holding its standard output and error open";
            // Still holding the pipe, it has not ended, so its number is still its own.
            kill(started, SIGKILL);
        }
    }
    close(output[0]);
    return problem;
}

}  // namespace testsupport
