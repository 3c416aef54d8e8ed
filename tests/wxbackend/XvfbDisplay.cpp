// Starting Xvfb with -displayfd, and running X clients against it.
#include "XvfbDisplay.h"

#include "ChildProcess.h"
#include "TimeScale.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wxtest {

XvfbDisplay::XvfbDisplay(bool keyRepeat, int width, int height)
    : m_keyRepeat(keyRepeat), m_width(width), m_height(height)
{
    // Servers starting side by side can pick the same free display number; the one that loses exits at once.
    // A few fresh starts end that race.
    for (int attempt = 0; attempt < 5 && !Ok(); ++attempt) {
        if (attempt > 0)
            usleep(200000 * attempt);
        Start();
    }
}

void XvfbDisplay::Start()
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return;
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid == 0) {
        // The server ends with the test however the test ends (a failed set-up, a crash, ctest's time limit).
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        close(pipeFds[0]);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::string fd = std::to_string(pipeFds[1]);
        const std::string screen = std::to_string(m_width) + "x" + std::to_string(m_height) + "x24";
        // "-r": no auto-repeat, "r": the server's own.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", m_keyRepeat ? "r" : "-r", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string number;
    pollfd p {pipeFds[0], POLLIN, 0};
    // The server writes its display number once it accepts clients; the bound only ends a failing start.
    const int startMs = static_cast<int>(testsupport::Scaled(std::chrono::seconds(20)).count());
    while (poll(&p, 1, startMs) > 0) {
        char c = 0;
        if (read(pipeFds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    close(pipeFds[0]);
    if (!number.empty()) {
        m_name = ":" + number;
        return;
    }
    testsupport::EndProcess(m_pid);
    m_pid = -1;
}

bool XvfbDisplay::Running() const
{
    // A server that ended is not waited for here: its number stays its own until the display ends it.
    siginfo_t info{};
    return Ok() && m_pid > 0 &&
        waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

void XvfbDisplay::ShowWindowsHere() const
{
    setenv("DISPLAY", m_name.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("MORV9274_HEADLESS");
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
}

bool XvfbDisplay::HoldWindowManager(bool held) const
{
    if (!testsupport::OwnChild(m_managerPid) || kill(m_managerPid, held ? SIGSTOP : SIGCONT) != 0)
        return false;
    m_held = held;
    return true;
}

bool XvfbDisplay::EndWindowManager()
{
    if (!testsupport::OwnChild(m_managerPid))
        return false;
    kill(m_managerPid, SIGKILL);
    waitpid(m_managerPid, nullptr, 0);
    m_managerPid = -1;
    m_held = false;
    return true;
}

std::string XvfbDisplay::States() const
{
    std::string states = "the X server (pid " + std::to_string(m_pid) + ") " + testsupport::ProcessState(m_pid);
    if (m_managerPid > 0)
        states += ", the window manager (pid " + std::to_string(m_managerPid) + ") " +
            testsupport::ProcessState(m_managerPid) + (m_held ? ", held up by the test" : "");
    else
        states += ", no window manager";
    return states;
}

bool XvfbDisplay::StartWindowManager()
{
    if (!Ok() || m_managerPid > 0)
        return m_managerPid > 0;
    const pid_t parent = getpid();
    m_managerPid = fork();
    if (m_managerPid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 1);
        dup2(devnull, 2);
        setenv("DISPLAY", m_name.c_str(), 1);
        execlp("openbox", "openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // Ready once it has claimed the screen.
    const auto end = testsupport::ScaledDeadline(std::chrono::seconds(20));
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (m_managerPid <= 0 || waitpid(m_managerPid, &status, WNOHANG) != 0)
            break;
        std::string root;
        if (Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, &root) == 0 &&
            root.find("window id") != std::string::npos)
            return true;
        usleep(50000);
    }
    // Waited for above where it ended by itself.
    if (testsupport::OwnChild(m_managerPid)) {
        kill(m_managerPid, SIGKILL);
        waitpid(m_managerPid, nullptr, 0);
    }
    m_managerPid = -1;
    return false;
}

XvfbDisplay::~XvfbDisplay()
{
    // Each ends in a bounded time however it stands (a window manager a failed case left held up included).
    testsupport::EndProcess(m_managerPid);
    testsupport::EndProcess(m_pid);
}

bool XvfbDisplay::ParkPointer() const
{
    const std::string x = std::to_string(m_width - 1), y = std::to_string(m_height - 1);
    // xdotool's synchronous move waits for the pointer to move, which it never does where it already stands (for
    // many seconds, at each picture): the place is asked first.
    std::string where;
    if (Run({"xdotool", "getmouselocation", "--shell"}, &where) == 0 &&
        where.find("X=" + x + "\nY=" + y + "\n") != std::string::npos)
        return true;
    return Run({"xdotool", "mousemove", "--sync", x, y}) == 0;
}

int XvfbDisplay::Run(const std::vector<std::string>& argv, std::string* output, std::chrono::milliseconds timeout) const
{
    int outFds[2];
    if (pipe2(outFds, O_CLOEXEC) != 0)
        return -1;
    const pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        dup2(outFds[1], 1);
        setenv("DISPLAY", m_name.c_str(), 1);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(outFds[1]);
    if (pid < 0) {
        close(outFds[0]);
        return -1;
    }
    const auto deadline = testsupport::ScaledDeadline(timeout);
    std::string text;
    char buffer[4096];
    pollfd p{outFds[0], POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) == 0)
            break;
        const ssize_t n = read(outFds[0], buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(outFds[0]);
    // The output's end is the program's end, or near it; past the deadline it is killed.
    if (std::chrono::steady_clock::now() >= deadline)
        kill(pid, SIGKILL);
    const int status = testsupport::WaitOrKill(pid, std::chrono::seconds(5));
    if (output)
        *output = text;
    return status >= 0 && status < 128 ? status : -1;
}

}  // namespace wxtest
