// Runtime folders, program folders and network namespaces of their own for end-to-end tests.
#include "Isolation.h"

#include "DefaultSignals.h"
#include "TimeScale.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sched.h>
#include <set>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testsupport {

namespace {

std::filesystem::path MakePrivateFolder(const char* prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp makes the folder with mode 0700.
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern;
}

// Makes this process the only one that uses the folder, from the first call to the process's end: a lock (flock) on
// a file beside the folder, "<folder>.lock", whose descriptor stays open and is not inherited by the programs the
// process starts. Not on the folder itself nor on anything in it: the program locks its folder, and a lock the test
// held there would keep every run of the program waiting. Another process that holds it is waited for, with one line
// on standard error. The file is never removed, so that every process locks the same one.
void HoldForThisProcess(const std::filesystem::path& folder)
{
    static std::mutex guard;
    static std::set<std::filesystem::path> held;
    std::lock_guard<std::mutex> lock(guard);
    if (held.count(folder))
        return;
    const std::string file = folder.lexically_normal().string();
    const std::string path = (file.size() > 1 && file.back() == '/' ? file.substr(0, file.size() - 1) : file) + ".lock";
    const int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::fprintf(stderr, "the lock file %s cannot be opened: %s\n", path.c_str(), std::strerror(errno));
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        std::fprintf(stderr, "another process uses %s: waiting until it ends\n", folder.c_str());
        while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    held.insert(folder);
}

// Removes what the folder holds, and leaves the folder.
void Empty(const std::filesystem::path& folder)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace

std::filesystem::path MakeTemporaryFolder(const char* prefix)
{
    std::filesystem::path folder = MakePrivateFolder(prefix);
    if (!folder.empty() && chmod(folder.c_str(), 01777) != 0) {
        std::error_code ec;
        std::filesystem::remove(folder, ec);
        return {};
    }
    return folder;
}

Isolation::Isolation()
    : m_runtime(MakePrivateFolder("morv-rt-")), m_home(MakePrivateFolder("morv-home-")),
      m_temporary(MakeTemporaryFolder("morv-tmp-"))
{}

Isolation::Isolation(const std::filesystem::path& home)
    : m_runtime(MakePrivateFolder("morv-rt-")), m_home(home.empty() ? MakePrivateFolder("morv-home-") : home),
      m_temporary(MakeTemporaryFolder("morv-tmp-")), m_fixedHome(!home.empty())
{
    if (home.empty())
        return;
    std::error_code ec;
    std::filesystem::create_directories(m_home, ec);
    HoldForThisProcess(m_home);
    Empty(m_home);
    std::filesystem::permissions(m_home, std::filesystem::perms::owner_all, ec);
}

Isolation::~Isolation()
{
    std::error_code ec;
    std::filesystem::remove_all(m_runtime, ec);
    if (!m_temporary.empty())
        std::filesystem::remove_all(m_temporary, ec);
    if (m_fixedHome)
        Empty(m_home);
    else
        std::filesystem::remove_all(m_home, ec);
}

std::vector<std::string> Isolation::Environment() const
{
    std::vector<std::string> env = {"XDG_RUNTIME_DIR=" + m_runtime.string(), "MORV9274_HOME=" + m_home.string()};
    if (!m_temporary.empty())
        env.push_back("TMPDIR=" + m_temporary.string());
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("XDG_RUNTIME_DIR=", 0) != 0 && entry.rfind("MORV9274_HOME=", 0) != 0 &&
            (m_temporary.empty() || entry.rfind("TMPDIR=", 0) != 0))
            env.push_back(entry);
    }
    return env;
}

bool Isolation::Start(ChildProcess& process, const std::vector<std::string>& argv) const
{
    return process.Start(argv, Environment());
}

ToolResult Isolation::Run(const std::vector<std::string>& argv, std::chrono::milliseconds timeout) const
{
    ToolResult result;
    int out[2];
    int err[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return result;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return result;
    }
    std::vector<std::string> env = Environment();
    std::vector<char*> cargv;
    for (const std::string& a : argv)
        cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    std::vector<char*> cenv;
    for (const std::string& e : env)
        cenv.push_back(const_cast<char*>(e.c_str()));
    cenv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    pid_t pid = -1;
    const DefaultSignalAttributes signals;
    if (posix_spawn(&pid, cargv[0], &actions, signals.attributes(), cargv.data(), cenv.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    const auto deadline = ScaledDeadline(timeout);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = pid > 0 ? 2 : 0;
    while (open > 0) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        if (poll(fds, 2, static_cast<int>(left.count())) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char chunk[4096];
            ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                sinks[i]->append(chunk, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open;
            }
        }
    }
    close(out[0]);
    close(err[0]);
    if (pid <= 0)
        return result;
    int status = 0;
    if (open > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return result;
    }
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

bool Isolation::EnterNetworkNamespace()
{
    return unshare(CLONE_NEWNET) == 0;
}

namespace {

// The isolation of this process; removed when the next one takes its place or the process ends.
std::unique_ptr<Isolation>& ProcessIsolation()
{
    static std::unique_ptr<Isolation> own;
    return own;
}

}  // namespace

void Isolation::IsolateThisProcess()
{
    EnterNetworkNamespace();
    RenewThisProcess();
    std::atexit([] { ProcessIsolation().reset(); });
}

void Isolation::RenewThisProcess()
{
    std::unique_ptr<Isolation>& own = ProcessIsolation();
    own.reset();
    own = std::make_unique<Isolation>();
    setenv("XDG_RUNTIME_DIR", own->RuntimeFolder().c_str(), 1);
    setenv("MORV9274_HOME", own->Home().c_str(), 1);
}

}  // namespace testsupport
