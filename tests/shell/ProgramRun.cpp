// Running the program binary in a temporary program directory.
#include "ProgramRun.h"
#include "DefaultSignals.h"
#include "Isolation.h"
#include "TimeScale.h"

#include "platform/Cp1252.h"
#include "platform/OpenedFolder.h"
#include "platform/RemoteWindow.h"
#include "platform/TextFile.h"
#include "platform/UserLines.h"
#include "store/CParaDaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <regex>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts a program in a temporary folder of its own and judges the run by its exit code, its peak
// memory and what it wrote to stderr.txt in that folder. Start forks and execs, and Finish reaps
// the process and turns stderr.txt into a list of boxes; Run, RunCommand and RunWindowCommand join
// the two. Environment, user, start folder and program path are only stored in the home, so they
// must be set before Start. WaitForBoxes and AppearanceWatch follow a run through inotify, and the
// remaining functions read parameter files, sort output lines or drive a window through wnddrive.
extern char** environ;

namespace testsupport {
namespace {

// Picks the box lines out of raw standard error and converts them to Windows-1252. A last line
// without a line end is taken too, unlike in the catalogue checks further down, which look at
// ended lines only.
std::vector<std::string> BoxLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Only message boxes have two tabs: caption, flags, text.
        size_t tab = line.find('\t');
        if (tab != std::string::npos && line.find('\t', tab + 1) != std::string::npos)
            lines.push_back(platform::Utf8ToCp1252(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace

ProgramHome::ProgramHome()
{
    // The process id keeps apart test processes running side by side, the counter the homes within
    // one process.
    static int counter = 0;
    m_dir = std::filesystem::temp_directory_path() /
            ("morv-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so a folder of the same name may be left from an earlier
    // process.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    // A run whose runtime folder is passed over makes its fallback in a temporary folder of this home's.
    m_temporary = MakeTemporaryFolder("morv-e2e-tmp-");
    if (!m_temporary.empty())
        SetEnvironment("TMPDIR", m_temporary.string());
}

ProgramHome::~ProgramHome()
{
    // The error code keeps remove_all from throwing on a file error: an exception leaving a
    // destructor would end the whole test process.
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
    if (!m_temporary.empty())
        std::filesystem::remove_all(m_temporary, ec);
}

void ProgramHome::WriteFile(const std::string& relative, const std::string& bytes) const
{
    std::filesystem::create_directories((m_dir / relative).parent_path());
    platform::WriteFileAtomically(Path(relative).c_str(), bytes);
}

std::string ProgramHome::ReadFile(const std::string& relative) const
{
    std::string bytes;
    // The result of the read is not passed on: a caller that must tell a missing file from an
    // empty one asks Exists.
    platform::ReadWholeFile(Path(relative).c_str(), bytes);
    return bytes;
}

std::string ProgramHome::WriteCommandFile(const std::vector<std::pair<std::string, std::string>>& keys,
                                          const std::string& name) const
{
    // Key and value each take a line of their own: the pair {"a", "b"} becomes "a\r\nb\r\n".
    std::string text;
    for (const auto& [key, value] : keys)
        text += key + "\r\n" + value + "\r\n";
    WriteFile(name, text);
    return Path(name);
}

// Prepares arguments, environment and paths before the fork, because the child may not allocate
// memory safely between fork and exec. Gives the process id once the exec has succeeded, or -1.
// The caller passes the id to Finish, which reaps the process.
pid_t ProgramHome::Start(const std::vector<std::string>& args) const
{
    std::vector<std::string> argv;
    if (m_user != 0) {
        const std::string id = std::to_string(m_user);
        const std::string group = m_group != 0 ? std::to_string(m_group) : id;
        // A change of user clears the death signal asked below: setpriv sets it again after the change.
        argv = {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + group, "--clear-groups", "--pdeathsig=KILL"};
    }
    argv.push_back(m_program.empty() ? MORV9274_BINARY : m_program);
    argv.insert(argv.end(), args.begin(), args.end());
    // The pointers lead into the strings of argv, so argv must not grow or change from here until
    // the fork; the same holds for cenv and env below.
    std::vector<char*> cargv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);

    // A home may run the program on another home's program folder (MORV9274_HOME among its changes).
    std::vector<std::string> env;
    if (std::none_of(m_environment.begin(), m_environment.end(),
                     [](const auto& change) { return change.first == "MORV9274_HOME"; }))
        env.push_back("MORV9274_HOME=" + m_dir.string());
    auto changed = [this](const std::string& entry) {
        if (entry.rfind("MORV9274_HOME=", 0) == 0)
            return true;
        // The "=" belongs to the comparison: a change of TMPDIR replaces "TMPDIR=/tmp" but leaves
        // "TMPDIR_OLD=/x" alone.
        for (const auto& [name, value] : m_environment)
            if (entry.rfind(name + "=", 0) == 0)
                return true;
        return false;
    };
    for (char** e = environ; *e; ++e)
        if (!changed(*e))
            env.push_back(*e);
    // A change without a value was already dropped from the inherited entries above and is not
    // added here, which is how a name is removed.
    for (const auto& [name, value] : m_environment)
        if (value)
            env.push_back(name + "=" + *value);
    std::vector<char*> cenv;
    for (auto& e : env)
        cenv.push_back(e.data());
    cenv.push_back(nullptr);

    // The program ends with the test however the test ends (a crash, ctest's limit): left running, it would keep the
    // test's standard output, and so ctest, waiting. A program that cannot be started gives -1, as a failed exec is
    // told back through a pipe that the exec closes.
    const std::string errPath = Path("stderr.txt");
    const std::string startFolder = m_startFolder.string();
    int told[2];
    if (pipe2(told, O_CLOEXEC) != 0)
        return -1;
    // Taken before the fork for the child's comparison: if the test died before the child asked
    // for its death signal, that signal would never come, and getppid then no longer gives this
    // number.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        int in = -1;
        int err = -1;
        // Standard output stays the test's own. Each start empties stderr.txt, so it holds the
        // latest run only. It is opened before setpriv changes the user, so the other user needs
        // no right to create it.
        if (getppid() == parent && (startFolder.empty() || chdir(startFolder.c_str()) == 0) &&
            (in = open("/dev/null", O_RDONLY)) >= 0 && dup2(in, 0) == 0 &&
            (err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) >= 0 && dup2(err, 2) == 2) {
            // A descriptor numbered 0 to 2 is itself one of the standard streams, as happens when
            // the test was started with one of them closed, and must stay open.
            if (in > 2)
                close(in);
            if (err > 2)
                close(err);
            // Has to come before the exec, since ignored signals stay ignored in the program that
            // is started.
            testsupport::RestoreDefaultSignals();
            execve(cargv[0], cargv.data(), cenv.data());
        }
        const int error = errno;
        [[maybe_unused]] const ssize_t written = write(told[1], &error, sizeof error);
        // Unlike exit, _exit neither runs the exit handlers copied from the test process nor
        // writes out its buffered output a second time.
        _exit(127);
    }
    // While the parent held its own copy of the write end, the read below would never see the end
    // of the pipe after a successful exec.
    close(told[1]);
    if (pid < 0) {
        close(told[0]);
        return -1;
    }
    int error = 0;
    ssize_t n;
    while ((n = read(told[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(told[0]);
    // Bytes in the pipe mean the exec was not reached or failed; the child is reaped here, as the
    // caller gets no id to wait for. With another user set, this exec is setpriv's: a program that
    // setpriv cannot start shows as setpriv's exit code in Finish instead.
    if (n > 0) {
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

void ProgramHome::LeaveKilledRunsTemporary(const std::string& relative) const
{
    WriteFile(relative, "half a file");
    // The file is dated back by an hour, so that it does not look like one a running copy is still
    // writing.
    std::filesystem::last_write_time(Path(relative),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    std::filesystem::create_directories(m_dir / "para");
    // The number is the test's own effective user, not the one set by RunAsUser.
    const std::string record = Path("para/temporaries." + std::to_string(geteuid()));
    const int fd = open(record.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // canonical throws for a path that does not exist, so the file has to be written before this
    // line.
    const std::string line = std::filesystem::canonical(Path(relative)).string() + "\n";
    if (fd >= 0) {
        if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            std::perror(record.c_str());
        close(fd);
    }
}

AppearanceWatch::AppearanceWatch(const std::string& folder, std::string name) : m_name(std::move(name))
{
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0)
        m_watch = inotify_add_watch(m_fd, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    // Looked up after the watch is set: in the other order, a name appearing between the two steps
    // would be seen by neither. A name that was already there counts as appeared.
    m_appeared = std::filesystem::exists(std::filesystem::path(folder) / m_name);
}

AppearanceWatch::~AppearanceWatch()
{
    if (m_fd >= 0)
        close(m_fd);
}

// Reads all waiting events first and sleeps in poll only when the name was not among them. Once
// the name was seen, later calls return true at once, even if the file is gone again. Without an
// inotify descriptor, only the lookup at construction counts.
bool AppearanceWatch::AppearsWithin(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + Scaled(limit);
    while (!m_appeared && m_fd >= 0) {
        alignas(inotify_event) char events[4096];
        ssize_t n;
        while ((n = read(m_fd, events, sizeof events)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && m_name == event->name)
                    m_appeared = true;
                // Events vary in length: len counts the name with its padding of zero bytes. With
                // a header of 16 bytes, "a.txt" padded to 16 puts the next event 32 bytes on.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        // Rounded up, so that 0.4 ms left become a wait of 1 ms; rounded down they would be 0 and
        // end the wait before the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (m_appeared || left.count() <= 0)
            break;
        pollfd ready {m_fd, POLLIN, 0};
        poll(&ready, 1, static_cast<int>(left.count()));
    }
    return m_appeared;
}

void ProgramHome::SetEnvironment(const std::string& name, std::optional<std::string> value)
{
    // Keeps one entry for each name, the last one set; otherwise the program would be given the
    // same variable twice.
    std::erase_if(m_environment, [&](const auto& change) { return change.first == name; });
    m_environment.emplace_back(name, std::move(value));
}

void ProgramHome::Preload(const char* library, const std::vector<std::pair<std::string, std::string>>& settings)
{
    // Read from the test's own environment, not from earlier changes, so repeated calls do not
    // pile up the option. "detect_leaks=0" becomes "detect_leaks=0:verify_asan_link_order=0"; with
    // nothing set, the option stands alone.
    const char* asan = std::getenv("ASAN_OPTIONS");
    SetEnvironment("LD_PRELOAD", library);
    // In the sanitizer build the preloaded library comes before the sanitizer's runtime.
    SetEnvironment("ASAN_OPTIONS", std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0");
    for (const auto& [name, value] : settings)
        SetEnvironment(name, value);
}

// Takes back LD_PRELOAD and the sanitizer option only: the settings handed to Preload stay in the
// program's environment.
void ProgramHome::NoPreload()
{
    const char* asan = std::getenv("ASAN_OPTIONS");
    SetEnvironment("LD_PRELOAD", std::nullopt);
    SetEnvironment("ASAN_OPTIONS", asan ? std::optional<std::string>(asan) : std::nullopt);
}

// Changes the owner of the two folders themselves; files already written into the home keep
// theirs. It does not switch the user of the run, which RunAsUser does. A failed ASSERT returns
// from here at once, leaving XDG_RUNTIME_DIR unset by this call, and the calling test goes on
// unless it checks for the failure.
void ProgramHome::GiveToUser(uid_t user)
{
    const std::filesystem::path runtime = m_dir / "runtime";
    std::filesystem::create_directories(runtime);
    ASSERT_EQ(chown(m_dir.c_str(), user, user), 0);
    ASSERT_EQ(chown(runtime.c_str(), user, user), 0);
    ASSERT_EQ(chmod(runtime.c_str(), 0700), 0);
    SetEnvironment("XDG_RUNTIME_DIR", runtime.string());
}

namespace {

// Whether a line the program printed for the person ("morv9274: ...") is a row of its catalogue with values put in.
bool InCatalogue(const std::string& line)
{
    // Compiled once, on the first call, and shared by the later ones.
    static const std::vector<std::regex> rows = [] {
        std::vector<std::regex> patterns;
        for (const platform::UserLine& row : platform::AllUserLines()) {
            std::string pattern = "morv9274: ";
            for (const char* p : {row.cause, "; ", row.step})
                for (; *p; ++p) {
                    // A "%s" stands for any text, even none; every other character must match as
                    // written. The cause "No file %s." with the step "Choose one" gives the
                    // pattern "morv9274: No file .*\.; Choose one".
                    if (p[0] == '%' && p[1] == 's') {
                        pattern += ".*";
                        ++p;
                    } else {
                        if (std::strchr("\\^$.|?*+()[]{}", *p))
                            pattern += '\\';
                        pattern += *p;
                    }
                }
            patterns.emplace_back(pattern);
        }
        return patterns;
    }();
    // regex_match takes the whole line, so a row with further text before or after it does not
    // pass.
    return std::any_of(rows.begin(), rows.end(), [&](const std::regex& row) { return std::regex_match(line, row); });
}

// Every line a run printed for the person is one of the catalogue's: no line, provoked by any end-to-end test, was
// printed past it.
void ExpectCatalogueLines(const std::string& err)
{
    size_t start = 0;
    for (size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = err.substr(start, end - start);
        if (line.rfind("morv9274: ", 0) == 0) {
            EXPECT_TRUE(InCatalogue(line)) << "a line outside the catalogue of lines: " << line;
            // What a line shows of the drawing (a kind written in Windows-1252) is text as the terminal shows it.
            std::string cp1252;
            EXPECT_TRUE(platform::Utf8ToCp1252Exact(line, cp1252)) << "a line that is no UTF-8 text: " << line;
        }
    }
}

// A box of a failure the person can act on stands beside a line of the catalogue that names its cause and step:
// whichever end-to-end test provokes one of these boxes finds the line in the same run.
void ExpectLinesBesideBoxes(const std::string& err)
{
    static const char* const kToldBoxes[] = {"1.000", "1.002", "1.003", "1.005", "1.007", "1.008",
                                             "1.009", "1.010", "1.015", "1.019", "1.025", "1.029",
                                             "1.030", "1.032", "1.043", "1.046", "1.047", "1.054"};
    // Holds for the whole run: one line of the program satisfies every box, whether it was printed
    // before or after them. That is why the boxes are collected first and judged after the loop.
    bool told = false;
    std::vector<std::string> boxes;
    size_t start = 0;
    for (size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = err.substr(start, end - start);
        told = told || line.rfind("morv9274: ", 0) == 0;
        for (const char* number : kToldBoxes)
            if (line.rfind(std::string("morv9274 - Message: ") + number + "\t", 0) == 0)
                boxes.push_back(number);
    }
    for (const std::string& number : boxes)
        EXPECT_TRUE(told) << "the box " << number << " stands without a line beside it\n" << err;
}

}  // namespace

// Polls for the end of the process every 5 ms for up to 60 s, stretched by the time scale. The
// catalogue checks are made only for a run that ended by itself; a killed one may have been cut
// off before its line was written.
ProgramResult ProgramHome::Finish(pid_t pid) const
{
    ProgramResult result;
    // More than a shortcut: to wait4 an id of -1 means any child, and to kill it means every
    // process that may be signalled.
    if (pid <= 0)
        return result;
    auto deadline = std::chrono::steady_clock::now() + Scaled(std::chrono::seconds(60));
    int status = 0;
    struct rusage usage {};
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The exit code stays at -1, which marks the timeout. The blocking waitpid afterwards
            // reaps the process, so that none is left as a zombie.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            result.boxes = BoxesSoFar();
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A death by signal is told as a shell tells it: signal 11 gives 139.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.peakKilobytes = usage.ru_maxrss;
    result.boxes = BoxesSoFar();
    ExpectCatalogueLines(ReadFile("stderr.txt"));
    ExpectLinesBesideBoxes(ReadFile("stderr.txt"));
    return result;
}

std::vector<std::string> ProgramHome::BoxesSoFar() const
{
    return BoxLines(ReadFile("stderr.txt"));
}

std::vector<std::string> ProgramHome::WaitForBoxes(size_t count, std::chrono::milliseconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + Scaled(limit);
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The file exists by now, because Start returns only after the exec and the child opens
    // stderr.txt before it. The watch comes before the first read, so that a write in between
    // still wakes the poll.
    if (fd >= 0)
        inotify_add_watch(fd, Path("stderr.txt").c_str(), IN_MODIFY | IN_CLOSE_WRITE);
    std::vector<std::string> boxes = BoxesSoFar();
    while (boxes.size() < count) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (fd < 0 || left.count() <= 0)
            break;
        pollfd ready {fd, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) > 0) {
            alignas(inotify_event) char events[4096];
            // Emptied before the file is read again: a write after this point leaves a new event
            // and wakes the next poll, while events left unread would make poll return at once
            // each time.
            while (read(fd, events, sizeof events) > 0) {
            }
        }
        boxes = BoxesSoFar();
    }
    if (fd >= 0)
        close(fd);
    return boxes;
}

ProgramResult ProgramHome::Run(const std::vector<std::string>& args) const
{
    return Finish(Start(args));
}

ProgramResult ProgramHome::RunCommand(const std::vector<std::pair<std::string, std::string>>& keys) const
{
    // No shell takes part, so the quotation marks reach the program as part of the argument.
    return Run({"-cmdfile", "\"" + WriteCommandFile(keys) + "\""});
}

// Looks for the frame every 10 ms for up to 30 s. An atFrame that is given replaces the closing
// message, so it has to see to the program's end itself; otherwise Finish kills the program at its
// own deadline.
ProgramResult ProgramHome::RunWindowCommand(const std::vector<std::pair<std::string, std::string>>& keys,
                                            const std::function<void()>& atFrame) const
{
    pid_t pid = Start({"-cmdfile", "\"" + WriteCommandFile(keys) + "\""});
    if (pid <= 0)
        return ProgramResult {};
    auto deadline = std::chrono::steady_clock::now() + Scaled(std::chrono::seconds(30));
    bool shown = false;
    while (std::chrono::steady_clock::now() < deadline) {
        if (platform::remote::Exists(kFrameTitle)) {
            shown = true;
            break;
        }
        siginfo_t info {};
        // WNOWAIT leaves the ended process to be collected, so Finish can still get its exit code
        // and memory use. With nothing ended, waitid also returns 0, and si_pid then stays 0.
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            break;  // ended without a frame
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (shown) {
        if (atFrame)
            atFrame();
        else
            platform::remote::Post(kFrameTitle, WM_CLOSE, 0, 0);
    }
    return Finish(pid);
}

// Imports the file into a store, hands the store to use and, if asked, exports it over the file
// again. The current directory of the whole test process is changed meanwhile, so nothing else in
// the process may rely on it during the call.
bool WithParameterFile(const ProgramHome& home, const std::string& relative, bool writeBack,
                       const std::function<void(CParaDaten&)>& use)
{
    // The store works relative to the current directory: a program directory of its own, so that the home's
    // working files stay as the program left them.
    ProgramHome reader;
    std::filesystem::create_directories(reader.Dir() / "para");
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd) || chdir(reader.Dir().c_str()) != 0)
        return false;
    bool ok;
    {
        CParaDaten store;
        ok = store.ImportFile(home.Path(relative).c_str(), CParaDaten::kWorkFile);
        if (ok) {
            use(store);
            if (writeBack) {
                const std::filesystem::path target = home.Path(relative);
                ok = store.ExportInto(CParaDaten::kWorkFile, platform::OpenedFolder::Open(target.parent_path().c_str()),
                                      target.filename().c_str());
            }
        }
    }
    CParaDaten::ReleaseFiles();
    // chdir stands first so that the old directory is restored even when the import or export
    // failed; it also comes before reader's destructor deletes the folder.
    return chdir(cwd) == 0 && ok;
}

std::string RecordedOrigin(const ProgramHome& home)
{
    const std::string record = home.ReadFile("para/para.record");
    const size_t at = record.find("\norigin ");
    // 8 is the length of "\norigin ". In "v1\norigin loaded\n" the match is at 2 and the next line
    // end at 16, so 16 - 2 - 8 = 6 characters, "loaded", are taken from 10. The leading line end
    // means an entry on the very first line is not found.
    return at == std::string::npos ? std::string() : record.substr(at + 8, record.find('\n', at + 1) - at - 8);
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    return all;
}

std::vector<std::string> MessageBoxes(const std::vector<std::string>& prompts)
{
    std::vector<std::string> boxes;
    for (const std::string& line : prompts)
        if (line.rfind("morv9274 - Message", 0) == 0)
            boxes.push_back(line);
    return boxes;
}

std::string ProgramLines(const std::string& err)
{
    std::string lines;
    size_t start = 0;
    // The 10 compared characters are the whole prefix "morv9274: "; a box line differs at the
    // ninth, where it has a space for the colon. An unfinished last line is left out.
    for (size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1)
        if (err.compare(start, 10, "morv9274: ") == 0)
            lines += err.substr(start, end + 1 - start);
    return lines;
}

std::string CaseName(const std::string& name)
{
    std::string letters;
    // The cast is needed because isalnum is undefined for negative values, which a plain char
    // above 127 can have. Different names can come out alike: "a-b" and "ab" both give "ab".
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            letters += c;
    return letters;
}

ShellRun RunShellLine(const std::string& line)
{
    ShellRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    // Read to the end before pclose, which waits for the shell: a command still writing into a
    // closed pipe would be stopped by SIGPIPE.
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ShellRun RunWndDrive(const char* wnddrive, const std::vector<std::string>& args)
{
    // Within single quotes the shell takes everything literally except the quote itself, so that
    // one is closed, escaped and opened again: it's becomes 'it'\''s'.
    const auto quoted = [](const std::string& text) {
        std::string out = "'";
        for (char c : text)
            out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    };
    std::string command = quoted(wnddrive) + " --wait " + ScaledMs("10000");
    for (const std::string& a : args)
        command += " " + quoted(a);
    ShellRun run = RunShellLine(command);
    if (!run.out.empty() && run.out.back() == '\n')
        run.out.pop_back();
    return run;
}

// args needs at least one entry, since the message reads args[0] even when the run succeeded.
void ExpectWndDrive(const char* wnddrive, const std::vector<std::string>& args)
{
    const ShellRun run = RunWndDrive(wnddrive, args);
    EXPECT_EQ(run.exitCode, 0) << args[0] << " " << (args.size() > 1 ? args[1] : "") << ": " << run.out;
}

std::string WndDriveText(const char* wnddrive, const std::string& id)
{
    return platform::Utf8ToCp1252(RunWndDrive(wnddrive, {"get", id}).out);
}

// Asks for the frame's tree every 50 ms, at least once, for up to 10 s, stretched by the time
// scale. Only the first line of the tree is searched, so a disabled control listed further down
// does not prolong the wait.
void WaitForTheFrame(const char* wnddrive)
{
    const auto deadline = std::chrono::steady_clock::now() + Scaled(std::chrono::milliseconds(10000));
    do {
        const std::string tree = RunWndDrive(wnddrive, {"--window", "frame", "tree"}).out;
        if (tree.substr(0, tree.find('\n')).find(" disabled") == std::string::npos)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    ADD_FAILURE() << "the frame stays disabled";
}

}  // namespace testsupport
