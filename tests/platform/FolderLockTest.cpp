// The folder lock: what it takes for a lock file, and what it leaves alone.
#include "platform/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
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

TEST_F(FolderLockTest, WhatIsNoLockFileOfItsOwnIsRefusedAndLeftAsItWas)
{
    // Someone's private file, linked into the lock file's place.
    Write("diary", "private", 0600);
    ASSERT_EQ(link(Path("diary").c_str(), Path("hard.lock").c_str()), 0);
    fs::create_directory(Path("folder.lock"));
    ASSERT_EQ(mkfifo(Path("fifo.lock").c_str(), 0644), 0);
    fs::create_symlink(Path("diary"), Path("link.lock"));
    fs::create_symlink(Path("missing"), Path("dangling.lock"));
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"hard.lock", "has 2 links; a lock file has one"},
        {"folder.lock", "is a folder"},
        {"fifo.lock", "is no regular file"},
        {"link.lock", "is a symbolic link"},
        {"dangling.lock", "is a symbolic link"},
    };
    for (const auto& c : cases) {
        platform::FolderLock lock;
        EXPECT_FALSE(lock.Open(Path(c.name).c_str())) << c.name;
        EXPECT_EQ(lock.Refusal(), c.refusal) << c.name;
        EXPECT_FALSE(lock.Acquire(0)) << c.name;
    }
    EXPECT_EQ(ModeOf("diary"), 0600u) << "never opened to others";
    EXPECT_FALSE(fs::exists(Path("missing"))) << "nothing made where a dangling link points";
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Path("dangling.lock"))));
}
