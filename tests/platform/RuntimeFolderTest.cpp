// The per-user runtime folder: only a private folder of this user is used, and a name left behind by a crashed run
// is taken over.
#include "Accounts.h"

#include "platform/EventLoop.h"
#include "platform/LocalSocket.h"
#include "platform/RemoteWindow.h"
#include "platform/RuntimeFolder.h"
#include "platform/Win32Mutex.h"

#include "LoopUntil.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::RunLoopUntil;

namespace {

constexpr uid_t kNobody = 65534;

// Each test runs with a base folder of its own as TMPDIR and without XDG_RUNTIME_DIR, so the fallback is
// "<base>/win32-objects-<uid>"; the environment is put back afterwards.
class RuntimeFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Save("XDG_RUNTIME_DIR", m_xdg);
        Save("TMPDIR", m_tmp);
        m_base = fs::temp_directory_path() / ("runtime-folder-" + std::to_string(getpid()));
        fs::remove_all(m_base);
        ASSERT_EQ(mkdir(m_base.c_str(), 0700), 0);
        unsetenv("XDG_RUNTIME_DIR");
        setenv("TMPDIR", m_base.c_str(), 1);
        m_fallback = m_base / ("win32-objects-" + std::to_string(getuid()));
    }
    void TearDown() override
    {
        Restore("XDG_RUNTIME_DIR", m_xdg);
        Restore("TMPDIR", m_tmp);
        fs::remove_all(m_base);
    }
    static void Save(const char* name, std::optional<std::string>& slot)
    {
        if (const char* value = std::getenv(name))
            slot = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot)
    {
        if (slot)
            setenv(name, slot->c_str(), 1);
        else
            unsetenv(name);
    }
    static unsigned ModeOf(const fs::path& path)
    {
        struct stat st {};
        return lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    std::optional<std::string> m_xdg;
    std::optional<std::string> m_tmp;
    fs::path m_base;
    fs::path m_fallback;
};

}  // namespace

TEST_F(RuntimeFolderTest, AMissingFallbackIsCreatedPrivateAndAPrivateXdgFolderWins)
{
    platform::RuntimeFolderCheck check = platform::CheckRuntimeFolder();
    EXPECT_EQ(check.error, "");
    EXPECT_EQ(check.path, m_fallback.string());
    EXPECT_EQ(ModeOf(m_fallback), 0700u);

    fs::path xdg = m_base / "xdg";
    ASSERT_EQ(mkdir(xdg.c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
    EXPECT_EQ(platform::CheckRuntimeFolder().path, (xdg / "win32-objects").string());
    EXPECT_EQ(ModeOf(xdg / "win32-objects"), 0700u);
    // Sockets and lock files of every kind live there.
    EXPECT_EQ(platform::LocalSocket::Address("dde", "vorna"), (xdg / "win32-objects" / "dde.vorna.sock").string());

    EXPECT_EQ(platform::CheckRuntimeFolder().passedOver, "");

    // An XDG_RUNTIME_DIR that others can enter is no runtime folder: the private fallback is used instead, and the
    // check says which folder was passed over, why, and what to do.
    ASSERT_EQ(chmod(xdg.c_str(), 0755), 0);
    const platform::RuntimeFolderCheck passed = platform::CheckRuntimeFolder();
    EXPECT_EQ(passed.path, m_fallback.string());
    EXPECT_EQ(passed.passedOver.rfind("XDG_RUNTIME_DIR names " + xdg.string() + ", which has mode 0755", 0), 0u)
        << passed.passedOver;
    EXPECT_NE(passed.passedOver.find("(chmod 700 " + xdg.string() + ")"), std::string::npos) << passed.passedOver;
}

TEST_F(RuntimeFolderTest, AFolderVerifiedOnceIsVerifiedAgainOnceItIsChangedOrReplaced)
{
    // A run asks for the folder many times and verifies it once while it stays as it was.
    ASSERT_EQ(platform::RuntimeFolder(), m_fallback.string());
    EXPECT_EQ(platform::RuntimeFolder(), m_fallback.string());
    // Opened to others since: refused (its line goes to standard error).
    ASSERT_EQ(chmod(m_fallback.c_str(), 0755), 0);
    EXPECT_EQ(platform::RuntimeFolder(), "");
    ASSERT_EQ(chmod(m_fallback.c_str(), 0700), 0);
    EXPECT_EQ(platform::RuntimeFolder(), m_fallback.string());
    // Replaced by a link to a private folder: refused.
    fs::rename(m_fallback, m_base / "moved");
    ASSERT_EQ(symlink((m_base / "moved").c_str(), m_fallback.c_str()), 0);
    EXPECT_EQ(platform::RuntimeFolder(), "");
    ASSERT_EQ(unlink(m_fallback.c_str()), 0);
    // Another XDG_RUNTIME_DIR: the folder there.
    const fs::path xdg = m_base / "xdg";
    ASSERT_EQ(mkdir(xdg.c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", xdg.c_str(), 1);
    EXPECT_EQ(platform::RuntimeFolder(), (xdg / "win32-objects").string());
    EXPECT_EQ(platform::RuntimeFolder(), (xdg / "win32-objects").string());
    // XDG_RUNTIME_DIR opened to others since: the fallback, made anew.
    ASSERT_EQ(chmod(xdg.c_str(), 0755), 0);
    EXPECT_EQ(platform::RuntimeFolder(), m_fallback.string());
}

TEST_F(RuntimeFolderTest, AFallbackThatIsNotPrivateToThisUserIsRefusedWithItsReason)
{
    struct Case {
        const char* what;
        std::function<bool()> make;  // false: cannot be set up here
        std::string reason;
    };
    const std::string path = m_fallback.string();
    const Case cases[] = {
        {"another user's folder",
         [&] { return mkdir(path.c_str(), 0700) == 0 && chown(path.c_str(), kNobody, kNobody) == 0; },
         "belongs to user " + testsupport::UserText(kNobody) + ", not to this user " +
             testsupport::UserText(geteuid())},
        {"open to the group and others",
         [&] { return mkdir(path.c_str(), 0700) == 0 && chmod(path.c_str(), 0755) == 0; },
         "has mode 0755; it must be 0700, so that no other user can enter it"},
        {"writable by everybody", [&] { return mkdir(path.c_str(), 0700) == 0 && chmod(path.c_str(), 01777) == 0; },
         "has mode 1777; it must be 0700, so that no other user can enter it"},
        {"a link to a private folder",
         [&] {
             return mkdir((m_base / "real").c_str(), 0700) == 0 &&
                 symlink((m_base / "real").c_str(), path.c_str()) == 0;
         },
         "is a symbolic link"},
        {"a file",
         [&] {
             int fd = creat(path.c_str(), 0600);
             return fd >= 0 && close(fd) == 0;
         },
         "is not a folder"},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_fallback);
        fs::remove_all(m_base / "real");
        if (std::string(c.what) == "another user's folder" && getuid() != 0)
            continue;  // only root can give a folder away
        if (!c.make()) {
            ADD_FAILURE() << "cannot set up " << c.what << ": " << std::strerror(errno);
            continue;
        }
        platform::RuntimeFolderCheck check = platform::CheckRuntimeFolder();
        EXPECT_EQ(check.path, "") << c.what;
        EXPECT_EQ(check.error, "the runtime folder " + path + " " + c.reason) << c.what;
        // Nothing that needs the folder works, and nothing is created in the refused folder.
        EXPECT_EQ(platform::LocalSocket::Address("window", "Vorna - morv9274"), "") << c.what;
        errno = 0;
        EXPECT_FALSE(platform::LocalSocket::Listen(platform::LocalSocket::Address("window", "x")).IsValid());
        EXPECT_EQ(errno, EACCES) << c.what;
        EXPECT_EQ(CreateMutexA(nullptr, FALSE, "refused runtime folder"), nullptr) << c.what;
        EXPECT_FALSE(fs::exists(m_fallback / "refused%20runtime%20folder.mutex")) << c.what;
    }
}

// An XDG_RUNTIME_DIR that is not private is passed over, and the line says what to do about it: narrowing it, where
// it is this user's own; never where others share it (sticky, such as /tmp, or writable by everybody), since that
// would take their access away.
TEST_F(RuntimeFolderTest, AFolderOthersShareIsPassedOverWithoutBeingToldToBeNarrowed)
{
    struct Case {
        const char* what;
        std::string path;  // made with mode unless it is /tmp
        unsigned mode;
        bool passedOver;
        bool narrow;  // the line asks to narrow it (chmod 700)
    };
    const Case cases[] = {
        {"/tmp", "/tmp", 0, true, false},
        {"sticky and writable by everybody", (m_base / "sticky-all").string(), 01777, true, false},
        {"writable by everybody, not sticky", (m_base / "all").string(), 0777, true, false},
        {"written by others only", (m_base / "others").string(), 0703, true, false},
        {"sticky, open to its group", (m_base / "sticky-group").string(), 01770, true, false},
        {"writable by its group", (m_base / "group").string(), 0770, true, true},
        {"readable by everybody", (m_base / "readable").string(), 0755, true, true},
        {"private", (m_base / "private").string(), 0700, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mode != 0) {
            ASSERT_EQ(mkdir(c.path.c_str(), 0700), 0);
            ASSERT_EQ(chmod(c.path.c_str(), c.mode), 0);
        }
        setenv("XDG_RUNTIME_DIR", c.path.c_str(), 1);
        const platform::RuntimeFolderCheck check = platform::CheckRuntimeFolder();
        EXPECT_EQ(check.error, "");
        EXPECT_EQ(check.path, c.passedOver ? m_fallback.string() : c.path + "/win32-objects");
        EXPECT_EQ(check.passedOver.rfind("XDG_RUNTIME_DIR names " + c.path + ", which ", 0) == 0, c.passedOver)
            << check.passedOver;
        EXPECT_EQ(check.passedOver.find("chmod 700") != std::string::npos, c.narrow) << check.passedOver;
        if (c.narrow) {
            EXPECT_NE(check.passedOver.find("(chmod 700 " + c.path + ")"), std::string::npos) << check.passedOver;
        }
        // The line the run prints says the same.
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(platform::RuntimeFolder(), check.path);
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(told.find("chmod 700") != std::string::npos, c.narrow) << told;
        EXPECT_EQ(told.find("XDG_RUNTIME_DIR names " + c.path + ", which ") != std::string::npos, c.passedOver) << told;
    }
}

TEST_F(RuntimeFolderTest, ASocketFileLeftByACrashedRunIsTakenOverAndALiveOneIsNot)
{
    CString title = ("Vorna - stale " + std::to_string(getpid())).c_str();
    std::string address = platform::LocalSocket::Address("window", title.str());
    ASSERT_NE(address, "");
    // A run that crashed while it listened: its socket file stays, nobody accepts on it and nobody holds its lock.
    {
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, address.c_str(), sizeof addr.sun_path - 1);
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ASSERT_EQ(listen(fd, 1), 0);
        close(fd);
    }
    ASSERT_TRUE(fs::exists(address));
    EXPECT_FALSE(platform::remote::Exists(title)) << "a socket file alone is no window";

    std::vector<UINT> received;
    ASSERT_TRUE(platform::remote::Publish(title, [&](UINT m, WPARAM, LPARAM) { received.push_back(m); }));
    ASSERT_TRUE(platform::remote::Post(title, WM_USER, 0, 0));
    EXPECT_TRUE(RunLoopUntil([&] { return !received.empty(); }));

    // While this process serves the name, nobody else can take it, and its socket file stays.
    errno = 0;
    EXPECT_FALSE(platform::LocalSocket::Listen(address).IsValid());
    EXPECT_EQ(errno, EADDRINUSE);
    EXPECT_TRUE(platform::remote::Exists(title));
    platform::remote::Unpublish(title);
    EXPECT_FALSE(fs::exists(address)) << "an ended listener removes its socket file";
    EXPECT_FALSE(platform::remote::Exists(title));
}
