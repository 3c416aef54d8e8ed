// Isolation of end-to-end tests: each test runs the real programs (the program, the drawing-tool stand-in, wnddrive,
// test hosts) in an environment of its own, so tests run in parallel and never meet another program of this user.
//
// The environment is a runtime folder of its own (XDG_RUNTIME_DIR: every mutex, DDE service, window title and the
// window channel live there), a program folder of its own (MORV9274_HOME) and, where root allows it, a network
// namespace of its own for the whole test process (abstract sockets, which toolkits and desktop services use, belong
// to a network namespace). Test programs that link the isolating main (isolated_test_main) enter a network namespace
// when they start and a fresh runtime folder and program folder before each test suite, since ctest runs a shard of
// a program's tests in one process.
#pragma once

#include "ChildProcess.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A folder in the temporary folder that stands in for it (TMPDIR) for the programs a test starts, open to every
// user as /tmp is (mode 1777): a run whose runtime folder is passed over makes its fallback there, where no run of
// the user's own meets it, instead of in the one the user's runs share. Empty where it cannot be made.
std::filesystem::path MakeTemporaryFolder(const char* prefix);

struct ToolResult {
    int exitCode = -1;  // -1: did not end in time (killed)
    std::string out;
    std::string err;
};

class Isolation {
public:
    // A fresh runtime folder (mode 0700) and program folder, both removed with the object.
    Isolation();
    // The same with the program folder at a fixed path, emptied first (an empty path: a fresh one): what the program
    // shows of its folder is the same in every run (the gallery's pictures). The first such isolation of a process
    // makes the folder this process's until it ends: a process that started later waits until then. The folder is
    // emptied, not removed, at the end.
    explicit Isolation(const std::filesystem::path& home);
    ~Isolation();
    Isolation(const Isolation&) = delete;
    Isolation& operator=(const Isolation&) = delete;

    const std::filesystem::path& RuntimeFolder() const { return m_runtime; }
    const std::filesystem::path& Home() const { return m_home; }
    // The programs' temporary folder (TMPDIR; MakeTemporaryFolder), empty where none could be made.
    const std::filesystem::path& TemporaryFolder() const { return m_temporary; }
    // The test's environment with XDG_RUNTIME_DIR, MORV9274_HOME and TMPDIR of this isolation.
    std::vector<std::string> Environment() const;

    // Starts a program in this environment (standard input and output as pipes; see ChildProcess).
    bool Start(ChildProcess& process, const std::vector<std::string>& argv) const;
    // Runs a program in this environment to its end and collects its output; one that has not ended within the
    // timeout (stretched by the factor of the deadlines, TimeScale.h) is killed.
    ToolResult Run(const std::vector<std::string>& argv,
                   std::chrono::milliseconds timeout = std::chrono::seconds(60)) const;

    // Puts the calling process into a network namespace of its own when it may (root); false otherwise. Only
    // before threads are started.
    static bool EnterNetworkNamespace();
    // Makes this whole process isolated: a network namespace when possible and XDG_RUNTIME_DIR and MORV9274_HOME
    // of an isolation that lives until the next RenewThisProcess or the end of the process.
    static void IsolateThisProcess();
    // Gives this process a fresh runtime folder and program folder and removes the ones it had, with whatever the
    // last tests left in them; the network namespace stays.
    static void RenewThisProcess();

private:
    std::filesystem::path m_runtime;
    std::filesystem::path m_home;
    std::filesystem::path m_temporary;
    bool m_fixedHome = false;
};

}  // namespace testsupport
