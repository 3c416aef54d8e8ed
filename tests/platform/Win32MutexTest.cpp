// Named mutexes across processes: existence apart from ownership, timed waits, release at process death.
#include "platform/LastError.h"
#include "platform/Win32Mutex.h"

#include "ChildProcess.h"
#include "TimeScale.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using testsupport::ChildProcess;

namespace {

// Checks named mutexes from two sides: the test calls the Win32 functions itself, while a
// MutexPeer starts a helper process that does the same on command and answers each command with
// one line. The fixture first points XDG_RUNTIME_DIR and TMPDIR at a fresh folder; a peer must
// start after that, so that a name leads both processes to the same lock file. Names carry the
// process id, the test's name and a tag, which keeps concurrent runs apart. Answers are compared
// as whole strings: 258 in them is WAIT_TIMEOUT, 183 is ERROR_ALREADY_EXISTS.
std::string UniqueName(const char* what)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string("ipc-test ") + std::to_string(getpid()) + " " + info->name() + " " + what;
}

// A second process that holds the mutex; its answers are checked line by line.
class MutexPeer {
public:
    // A constructor cannot report a failed ASSERT to the test, so a helper that does not start
    // leaves started false and created empty; the test's comparison with "created 1 0" then fails.
    MutexPeer(const std::string& name, bool own)
    {
        started = process.Start({IPC_PEER, "mutex", name, own ? "own" : "none"});
        if (started)
            process.ReadLine(created);
    }
    // Waits for the answer, so the peer has carried out the command when this returns. A broken
    // pipe becomes text such as "no answer to release", which fails the caller's comparison and
    // names the command.
    std::string Ask(const std::string& command)
    {
        std::string answer;
        if (!process.WriteLine(command) || !process.ReadLine(answer))
            return "no answer to " + command;
        return answer;
    }
    // Public because some tests kill the peer, or send a command and act before reading its
    // answer, which Ask cannot do.
    ChildProcess process;
    bool started = false;
    std::string created;
};

// CreateMutexA returns a usable handle for a new and for an existing mutex alike; the error beside
// it tells which of the two it was.
struct Created {
    HANDLE handle;
    DWORD error;
};

Created Create(const std::string& name, BOOL own)
{
    HANDLE h = CreateMutexA(nullptr, own, name.c_str());
    // Read directly after the creation, before another call can overwrite the thread's last error.
    return {h, GetLastError()};
}

// Every test gets a runtime folder of its own (the helper processes inherit it), and a temporary folder of its own
// for the fallback of a runtime folder passed over, so no lock file outlives it.
class Win32MutexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() / ("ipc-runtime-" + std::to_string(getpid()));
        // A run that crashed under the same process id may have left the folder behind, and mkdir
        // fails on an existing one.
        std::filesystem::remove_all(m_folder);
        ASSERT_EQ(mkdir(m_folder.c_str(), 0700), 0);
        m_temporary = m_folder / "tmp";
        ASSERT_EQ(mkdir(m_temporary.c_str(), 0700), 0);
        Set("XDG_RUNTIME_DIR", m_folder);
        Set("TMPDIR", m_temporary);
    }
    void TearDown() override
    {
        // Restores in the order of saving, so a test should set each variable once: of two entries
        // for one name, the later, holding the test's own value, would win.
        for (const auto& [name, value] : m_saved)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        std::filesystem::remove_all(m_folder);
    }
    void Set(const std::string& name, const std::filesystem::path& value)
    {
        const char* old = std::getenv(name.c_str());
        // Copied before setenv, which may invalidate the pointer from getenv. The empty optional
        // marks a variable that was not set, so that TearDown unsets it instead of leaving it
        // blank.
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }
    std::filesystem::path m_folder;
    std::filesystem::path m_temporary;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

}  // namespace

TEST_F(Win32MutexTest, ExistsWhileAnotherProcessHoldsItOpenEvenAfterItReleasedOwnership)
{
    std::string name = UniqueName("mutex");
    MutexPeer first(name, true);
    ASSERT_TRUE(first.started);
    ASSERT_EQ(first.created, "created 1 0") << "the first process creates the mutex";

    // TRUE asks for initial ownership, but that is granted to the creator alone; hence the
    // time-out and ERROR_NOT_OWNER below.
    Created second = Create(name, TRUE);
    ASSERT_NE(second.handle, nullptr);
    EXPECT_EQ(second.error, ERROR_ALREADY_EXISTS);
    EXPECT_EQ(WaitForSingleObject(second.handle, 30), WAIT_TIMEOUT) << "the first process still owns it";
    EXPECT_EQ(ReleaseMutex(second.handle), FALSE) << "releasing what this process does not own";
    EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);

    // The first instance releases ownership when its window is up but keeps its handle.
    ASSERT_EQ(first.Ask("release"), "release 1 0");
    // Leaves the peer's handle as the last one open, so ERROR_ALREADY_EXISTS from the next
    // creation proves existence without an owner.
    ASSERT_TRUE(CloseHandle(second.handle));
    Created third = Create(name, TRUE);
    EXPECT_EQ(third.error, ERROR_ALREADY_EXISTS) << "still held open by the first process";
    EXPECT_EQ(WaitForSingleObject(third.handle, 2000), WAIT_OBJECT_0);
    EXPECT_EQ(first.Ask("wait 0"), "wait 258") << "now this process owns it";
    EXPECT_TRUE(ReleaseMutex(third.handle));
    EXPECT_EQ(first.Ask("wait 2000"), "wait 0");

    // Once nobody holds it open, it no longer exists.
    EXPECT_EQ(first.Ask("close"), "close 1");
    ASSERT_TRUE(CloseHandle(third.handle));
    Created fresh = Create(name, TRUE);
    EXPECT_EQ(fresh.error, ERROR_SUCCESS);
    EXPECT_TRUE(ReleaseMutex(fresh.handle)) << "the creator owns a new mutex";
    CloseHandle(fresh.handle);
}

TEST_F(Win32MutexTest, DeathOfTheOwnerReleasesOwnershipAndLeavesNothingStale)
{
    std::string name = UniqueName("mutex");
    auto peer = std::make_unique<MutexPeer>(name, true);
    ASSERT_EQ(peer->created, "created 1 0");
    Created mine = Create(name, FALSE);
    ASSERT_EQ(mine.error, ERROR_ALREADY_EXISTS);
    // Shows that the peer really owns the mutex; without this, the acquisition after its death
    // would prove nothing.
    ASSERT_EQ(WaitForSingleObject(mine.handle, 20), WAIT_TIMEOUT);

    peer->process.Kill(SIGKILL);
    // A process ended by a signal is reported as 128 plus its number, here 128 + 9 = 137. Waiting
    // also makes sure the peer is gone before the mutex is tried.
    EXPECT_EQ(peer->process.Wait(), 128 + SIGKILL);
    // Lock release at death cannot be told from an ordinary release: an ordinary acquisition.
    EXPECT_EQ(WaitForSingleObject(mine.handle, 10000), WAIT_OBJECT_0);
    EXPECT_TRUE(ReleaseMutex(mine.handle));
    // Has to come before the next creation: this handle alone would keep the mutex in existence
    // and turn ERROR_SUCCESS into ERROR_ALREADY_EXISTS.
    CloseHandle(mine.handle);

    Created next = Create(name, TRUE);
    EXPECT_EQ(next.error, ERROR_SUCCESS) << "a crashed holder leaves no existence behind";
    CloseHandle(next.handle);
}

TEST_F(Win32MutexTest, WaiterGetsTheMutexWhenTheOwnerReleasesItAndTimesOutOtherwise)
{
    std::string name = UniqueName("mutex");
    Created mine = Create(name, TRUE);
    ASSERT_EQ(mine.error, ERROR_SUCCESS);
    MutexPeer peer(name, true);
    ASSERT_EQ(peer.created, "created 1 183") << "exists; initial ownership is not granted";
    EXPECT_EQ(peer.Ask("wait 150"), "wait 258");

    // The peer waits up to 20 s (stretched by the factor of the deadlines); releasing here ends its wait with
    // ownership.
    ASSERT_TRUE(peer.process.WriteLine("wait " + testsupport::ScaledMs("20000")));
    // The release may come before or after the peer begins to wait; either way the peer ends up as
    // the owner, so no synchronisation is needed here.
    auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(ReleaseMutex(mine.handle));
    std::string answer;
    ASSERT_TRUE(peer.process.ReadLine(answer, 30s));
    EXPECT_EQ(answer, "wait 0");
    // 15 s is below the peer's 20 s and both are scaled alike, so a wait that ran to its end
    // cannot pass.
    EXPECT_LT(std::chrono::steady_clock::now() - before, testsupport::Scaled(15s))
        << "the release ends the wait, not the time-out";
    EXPECT_EQ(WaitForSingleObject(mine.handle, 0), WAIT_TIMEOUT);
    CloseHandle(mine.handle);
}

TEST_F(Win32MutexTest, TimedWaitLastsItsTimeOut)
{
    std::string name = UniqueName("mutex");
    MutexPeer owner(name, true);
    ASSERT_EQ(owner.created, "created 1 0");
    Created mine = Create(name, FALSE);
    auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForSingleObject(mine.handle, 200), WAIT_TIMEOUT);
    // Leaves 5 ms for clock rounding. There is no upper bound, because a loaded machine may wake
    // the thread late.
    EXPECT_GE(std::chrono::steady_clock::now() - before, 195ms);
    CloseHandle(mine.handle);
}

TEST_F(Win32MutexTest, OwnershipInOneProcessIsRecursiveAndPerHandleObject)
{
    std::string name = UniqueName("mutex");
    Created a = Create(name, TRUE);
    ASSERT_EQ(a.error, ERROR_SUCCESS);
    Created b = Create(name, TRUE);
    EXPECT_EQ(b.error, ERROR_ALREADY_EXISTS) << "this process already holds it open";
    // Second level: the creation of a gave the first, that of b none as the mutex existed.
    // Releasing through a leaves 2 - 1 = 1 and through b 0, after which the peer's wait succeeds.
    EXPECT_EQ(WaitForSingleObject(b.handle, 0), WAIT_OBJECT_0) << "the owning thread acquires again";

    MutexPeer peer(name, false);
    ASSERT_EQ(peer.created, "created 1 183");
    EXPECT_TRUE(ReleaseMutex(a.handle));
    EXPECT_EQ(peer.Ask("wait 0"), "wait 258") << "one of two levels released";
    EXPECT_TRUE(ReleaseMutex(b.handle));
    EXPECT_EQ(peer.Ask("wait 5000"), "wait 0");
    EXPECT_FALSE(ReleaseMutex(a.handle));
    EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);
    EXPECT_TRUE(CloseHandle(a.handle));
    EXPECT_TRUE(CloseHandle(b.handle));
}

TEST_F(Win32MutexTest, InvalidHandlesFail)
{
    // A readable address that CreateMutexA never returned; the calls must recognise it as foreign
    // instead of using what it points to.
    int notAHandle = 0;
    EXPECT_EQ(WaitForSingleObject(&notAHandle, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(ReleaseMutex(&notAHandle));
    EXPECT_FALSE(CloseHandle(&notAHandle));
    HANDLE h = CreateMutexA(nullptr, FALSE, UniqueName("closed").c_str());
    ASSERT_TRUE(CloseHandle(h));
    EXPECT_FALSE(CloseHandle(h)) << "a handle closes once";
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(Win32MutexTest, NamesAreExactBytesAndNeverCollide)
{
    // Names whose escaped file names could be confused, and bytes outside ASCII.
    const std::string base = UniqueName("");
    // The escaped form of "a/b" would equal "a%2Fb" if the percent sign were not escaped too, and
    // "A/b" differs by case alone. The last two names differ in their final byte and exceed the
    // usual 255-byte limit of a file name, so cutting them off would merge them.
    const std::string names[] = {base + "a/b", base + "a%2Fb", base + "A/b", base + "\xE4\xA7", base + "..",
                                 base + std::string(300, 'x'), base + std::string(299, 'x') + "y"};
    // The handles stay open until the end, because a collision shows as ERROR_ALREADY_EXISTS only
    // while the earlier mutex still exists.
    std::vector<HANDLE> handles;
    for (const std::string& name : names) {
        Created c = Create(name, FALSE);
        ASSERT_NE(c.handle, nullptr) << name;
        EXPECT_EQ(c.error, ERROR_SUCCESS) << "a distinct mutex: " << name;
        handles.push_back(c.handle);
    }
    MutexPeer peer(names[0], false);
    EXPECT_EQ(peer.created, "created 1 183") << "the same name reaches the same mutex in another process";
    for (HANDLE h : handles)
        CloseHandle(h);
}

TEST_F(Win32MutexTest, UnnamedMutexesAreNeverShared)
{
    Created a = Create("", TRUE);
    // Created while a is still open: one shared object would report ERROR_ALREADY_EXISTS here.
    Created b = Create("", TRUE);
    EXPECT_EQ(a.error, ERROR_SUCCESS);
    EXPECT_EQ(b.error, ERROR_SUCCESS);
    EXPECT_TRUE(ReleaseMutex(a.handle));
    EXPECT_TRUE(ReleaseMutex(b.handle));
    CloseHandle(a.handle);
    CloseHandle(b.handle);
}

TEST_F(Win32MutexTest, LockFilesStayInAPrivateRuntimeFolder)
{
    HANDLE h = CreateMutexA(nullptr, FALSE, "ipc lock files");
    ASSERT_NE(h, nullptr);
    std::filesystem::path folder = m_folder / "win32-objects";
    struct stat st {};
    // lstat does not follow a symbolic link, so the mode checked is that of the entry itself.
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(std::filesystem::exists(folder / "ipc%20lock%20files.mutex"));
    CloseHandle(h);

    // A runtime folder that others can write into is not used: the fallback in the temporary folder is.
    ASSERT_EQ(chmod(m_folder.c_str(), 0777), 0);
    // The folder used before still exists, so the missing file in it shows that the runtime folder
    // is judged again at this creation and not remembered from the first.
    HANDLE other = CreateMutexA(nullptr, FALSE, "ipc lock files elsewhere");
    EXPECT_NE(other, nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder / "ipc%20lock%20files%20elsewhere.mutex"));
    EXPECT_TRUE(std::filesystem::exists(m_temporary / ("win32-objects-" + std::to_string(getuid())) /
                                        "ipc%20lock%20files%20elsewhere.mutex"));
    CloseHandle(other);
}
