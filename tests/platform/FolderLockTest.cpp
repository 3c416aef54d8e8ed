// The folder lock: what it takes for a lock file, and what it leaves alone.
#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("morv-folderlock-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    void Write(const char* name, const std::string& bytes, unsigned mode)
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        ASSERT_EQ(chmod(Path(name).c_str(), mode), 0);
    }
    unsigned ModeOf(const char* name) const
    {
        struct stat st {};
        return lstat(Path(name).c_str(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
    }
    fs::path m_dir;
};

constexpr uid_t kNobody = 65534;

// What a process of another user can open of a locked folder and its lock file, and so hold a lock on: 0 nothing,
// 1 the folder, 2 the lock file, 3 both.
int OpenableByAnotherUser(const std::string& folder, const std::string& lockFile)
{
    const pid_t child = fork();
    if (child == 0) {
        if (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0)
            _exit(100);
        int opened = 0;
        const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0 && flock(dir, LOCK_SH | LOCK_NB) == 0)
            opened |= 1;
        const int file = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (file >= 0 && flock(file, LOCK_SH | LOCK_NB) == 0)
            opened |= 2;
        _exit(opened);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace

TEST_F(FolderLockTest, ALockFileIsItsOwnersAloneSoThatNoOtherUserCanHoldALockOnIt)
{
    // Whatever the umask, no one but the owner may open it (another user's shared lock would keep every run out).
    const mode_t mask = umask(0);
    platform::FolderLock lock;
    ASSERT_TRUE(lock.Open(Path("new.lock").c_str()));
    umask(mask);
    EXPECT_TRUE(lock.Acquire(0));
    EXPECT_EQ(ModeOf("new.lock"), 0600u);
    lock.Release();

    // One of this user that an earlier version left readable for everyone is made private; a private one stays so.
    for (const unsigned mode : {0644u, 0666u, 0600u}) {
        Write("old.lock", "", mode);
        ASSERT_TRUE(lock.Open(Path("old.lock").c_str())) << mode;
        EXPECT_TRUE(lock.Acquire(0));
        EXPECT_EQ(ModeOf("old.lock"), 0600u) << mode;
        lock.Release();
    }
}

TEST_F(FolderLockTest, TheLockedFolderIsItsOwnersAloneSoThatNoOtherUserCanHoldALockOnIt)
{
    // A folder the lock makes is private whatever the umask; one of this user open to others is made private.
    const struct {
        const char* name;
        unsigned mode;  // 0: missing
    } cases[] = {{"made", 0}, {"open", 0755}, {"shared", 0777}, {"private", 0700}};
    for (const auto& c : cases) {
        if (c.mode != 0) {
            fs::create_directory(Path(c.name));
            ASSERT_EQ(chmod(Path(c.name).c_str(), c.mode), 0);
        }
        const std::string lockFile = Path(c.name) + "/x.lock";
        const mode_t mask = umask(0);
        platform::FolderLock lock;
        const bool opened = lock.Open(lockFile.c_str());
        umask(mask);
        ASSERT_TRUE(opened) << c.name << ": " << lock.Refusal();
        EXPECT_EQ(ModeOf(c.name), 0700u) << c.name;
        if (geteuid() == 0) {  // only root can play another user
            EXPECT_EQ(OpenableByAnotherUser(Path(c.name), lockFile), 0) << c.name;
        }
        EXPECT_TRUE(lock.Acquire(0)) << c.name;
    }
}

TEST_F(FolderLockTest, RemovingTheLockFileLetsNoSecondRunInBesideTheHolder)
{
    // Another user's run would open its own descriptions of the same files, as a second object here does.
    fs::create_directory(Path("work"));
    platform::FolderLock holder;
    ASSERT_TRUE(holder.Open(Path("work/x.lock").c_str()));
    ASSERT_TRUE(holder.Acquire(0));
    ASSERT_EQ(unlink(Path("work/x.lock").c_str()), 0);

    platform::FolderLock second;
    ASSERT_TRUE(second.Open(Path("work/x.lock").c_str())) << "a new lock file, as a run makes it";
    EXPECT_FALSE(second.Acquire(50)) << "the holder still works in the folder";
    EXPECT_EQ(second.Refusal(), "") << "only held, nothing refused";
    holder.Release();
    EXPECT_TRUE(second.Acquire(0)) << "the holder has let go";
}

TEST_F(FolderLockTest, WhatIsNoLockFileOfItsOwnIsRefusedAndLeftAsItWas)
{
    // Someone's private file, linked into the lock file's place.
    Write("diary", "private", 0600);
    ASSERT_EQ(link(Path("diary").c_str(), Path("hard.lock").c_str()), 0);
    fs::create_directory(Path("folder.lock"));
    ASSERT_EQ(mkfifo(Path("fifo.lock").c_str(), 0644), 0);
    fs::create_symlink(Path("diary"), Path("link.lock"));
    fs::create_symlink(Path("missing"), Path("dangling.lock"));
    // Folders the lock file would be in: a link to someone's folder, a plain file, another user's folder.
    fs::create_directory(Path("elsewhere"));
    ASSERT_EQ(chmod(Path("elsewhere").c_str(), 0755), 0);
    fs::create_symlink(Path("elsewhere"), Path("linked"));
    Write("plain", "", 0644);
    fs::create_directory(Path("foreign"));
    ASSERT_EQ(chmod(Path("foreign").c_str(), 0777), 0);
    const struct {
        const char* name;
        const char* refusal;
        bool folder;
    } cases[] = {
        {"hard.lock", "has 2 links; a lock file has one", false},
        {"folder.lock", "is a folder", false},
        {"fifo.lock", "is no regular file", false},
        {"link.lock", "is a symbolic link", false},
        {"dangling.lock", "is a symbolic link", false},
        {"linked/x.lock", "is a symbolic link", true},
        {"plain/x.lock", "is no folder", true},
        {"foreign/x.lock", "belongs to user 65534, not to this user (0)", true},
    };
    for (const auto& c : cases) {
        if (std::string(c.name) == "foreign/x.lock") {
            if (geteuid() != 0)  // only root can give a folder to another user
                continue;
            ASSERT_EQ(chown(Path("foreign").c_str(), kNobody, kNobody), 0);
        }
        platform::FolderLock lock;
        EXPECT_FALSE(lock.Open(Path(c.name).c_str())) << c.name;
        EXPECT_EQ(lock.Refusal(), c.refusal) << c.name;
        EXPECT_EQ(lock.FolderRefused(), c.folder) << c.name;
        EXPECT_FALSE(lock.Acquire(0)) << c.name;
    }
    EXPECT_EQ(ModeOf("diary"), 0600u) << "never opened to others";
    EXPECT_FALSE(fs::exists(Path("missing"))) << "nothing made where a dangling link points";
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Path("dangling.lock"))));
    for (const char* folder : {"elsewhere", "foreign"}) {
        EXPECT_TRUE(fs::is_empty(Path(folder))) << folder << ": nothing made in it";
        EXPECT_EQ(ModeOf(folder), folder == std::string("foreign") ? 0777u : 0755u) << folder << ": mode kept";
    }
}
