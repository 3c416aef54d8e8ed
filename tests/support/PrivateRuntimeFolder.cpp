// Linked into every test program: the process, and every program it starts, use a runtime folder of their own that
// goes away with the process. Servers, mutexes and windows of the tests leave their socket and lock files there
// (a killed peer, on purpose, leaves its socket too) instead of in the user's runtime folder. Programs that isolate
// each test suite (isolated_test_main) set a folder of their own on top of this one.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Names the folder a test program made, for the copies of the program that it starts (GoogleTest's death tests run
// the statement in a new run of the program).
constexpr const char* kOwnFolder = "MORV_TEST_RUNTIME_FOLDER";

struct PrivateRuntimeFolder {
    std::string path;
    pid_t owner = getpid();

    PrivateRuntimeFolder()
    {
        // A test program started by a test program (a death test's copy of it) uses the folder it was given: it may
        // end through abort() or a signal, which would leave a folder of its own behind, and the folder it was given
        // goes away with the program that made it.
        const char* made = std::getenv(kOwnFolder);
        std::error_code ec;
        if (made && std::filesystem::is_directory(made, ec))
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "morv-test-rt-XXXXXX").string();
        // mkdtemp makes the folder with mode 0700, as a runtime folder must be.
        if (!mkdtemp(pattern.data()))
            return;
        path = pattern;
        setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
        setenv(kOwnFolder, path.c_str(), 1);
    }

    ~PrivateRuntimeFolder()
    {
        // A forked child that ends through exit() leaves the folder to the test program.
        if (path.empty() || getpid() != owner)
            return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Made before main, while the process has one thread.
const PrivateRuntimeFolder g_folder;

}  // namespace
