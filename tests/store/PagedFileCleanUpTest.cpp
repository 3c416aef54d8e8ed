// A file replaced whole whose step fails, and whose clean-up after it (removing the temporary, closing it) fails too:
// errno still names the step's own cause, which is what the person is told. This program has system calls of its own
// in place of the C library's that fail for the temporaries while a case asks them to; they are the reason these cases
// run in a program of their own.
#include "StoreTestFolder.h"

#include "platform/ApplicationNames.h"
#include "platform/TextFile.h"
#include "store/PagedFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr char kTemporaryPrefix[] = ".cleanup-";

// The errno each call gives for a temporary while a case asks for it (0: the call as the system makes it), and how
// many calls of the clean-up failed so.
struct Faults {
    int pwrite = 0;
    int fsync = 0;
    int rename = 0;
    int unlink = 0;
    int close = 0;
};
Faults g_faults;
int g_failedCleanUps = 0;

bool IsTemporary(const char* path)
{
    const std::string text = path ? path : "";
    const size_t slash = text.find_last_of('/');
    return text.compare(slash == std::string::npos ? 0 : slash + 1, sizeof kTemporaryPrefix - 1, kTemporaryPrefix) == 0;
}

bool IsTemporary(int fd)
{
    char path[PATH_MAX];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    if (n <= 0)
        return false;
    path[n] = '\0';
    return IsTemporary(path);
}

long Fail(int err)
{
    errno = err;
    return -1;
}

}  // namespace

extern "C" {

ssize_t pwrite(int fd, const void* data, size_t length, off_t at)
{
    return g_faults.pwrite && IsTemporary(fd) ? Fail(g_faults.pwrite) : syscall(SYS_pwrite64, fd, data, length, at);
}

int fsync(int fd)
{
    return static_cast<int>(g_faults.fsync && IsTemporary(fd) ? Fail(g_faults.fsync) : syscall(SYS_fsync, fd));
}

int rename(const char* from, const char* to)
{
    return static_cast<int>(g_faults.rename && IsTemporary(from) ? Fail(g_faults.rename)
                                                                 : syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

int unlink(const char* path)
{
    if (g_faults.unlink && IsTemporary(path)) {
        ++g_failedCleanUps;
        return static_cast<int>(Fail(g_faults.unlink));
    }
    return static_cast<int>(syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

// Closed all the same, as the system closes a descriptor whose close reports an error.
int close(int fd)
{
    const bool fail = g_faults.close && IsTemporary(fd);
    const long closed = syscall(SYS_close, fd);
    if (!fail)
        return static_cast<int>(closed);
    ++g_failedCleanUps;
    return static_cast<int>(Fail(g_faults.close));
}

}  // extern "C"

namespace {

class PagedFileCleanUpTest : public StoreTestFolder {
protected:
    void SetUp() override
    {
        StoreTestFolder::SetUp();
        platform::SetApplicationNames({"", "", "", kTemporaryPrefix});
    }
    void TearDown() override
    {
        g_faults = {};
        platform::SetApplicationNames({});
        StoreTestFolder::TearDown();
    }
};

TEST_F(PagedFileCleanUpTest, AFailedCleanUpLeavesTheStepsOwnCause)
{
    // Every clean-up step fails for a cause of its own, unlike any step's.
    constexpr Faults kCleanUpFails = {0, 0, 0, EROFS, EIO};
    const struct {
        const char* name;
        // Fails the step for its cause, with the clean-up after it failing too; true when the step failed.
        std::function<bool(PagedFile&)> fail;
        int cause;
    } cases[] = {
        {"the copy of the file into its temporary",
         [&](PagedFile& file) {
             g_faults = kCleanUpFails;
             g_faults.pwrite = ENOSPC;
             errno = EEXIST;  // an earlier call's cause, which must not stand either
             return !file.Write(0, "y", 1);
         },
         ENOSPC},
        {"a write into the temporary, told when it is closed",
         [&](PagedFile& file) {
             const bool first = file.Write(0, "y", 1);
             g_faults.pwrite = EFBIG;
             const bool second = file.Write(1, "z", 1);
             g_faults = kCleanUpFails;
             errno = EEXIST;
             return first && !second && !file.Close();
         },
         EFBIG},
        {"the sync of the temporary",
         [&](PagedFile& file) {
             const bool written = file.Write(0, "y", 1);
             g_faults = kCleanUpFails;
             g_faults.fsync = EDQUOT;
             return written && !file.Close();
         },
         EDQUOT},
        {"the rename of the temporary into the file's place",
         [&](PagedFile& file) {
             const bool written = file.Write(0, "y", 1);
             g_faults = kCleanUpFails;
             g_faults.rename = EXDEV;
             return written && !file.Close();
         },
         EXDEV},
    };
    const std::string bytes(3 * 4096, 'x');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::WriteFileAtomically("file.dat", bytes));
        g_failedCleanUps = 0;
        PagedFile file;
        ASSERT_TRUE(file.Open("file.dat", O_RDWR, 0666, true));
        const bool failed = c.fail(file);
        const int err = errno;
        g_faults = {};
        ASSERT_TRUE(failed);
        EXPECT_EQ(err, c.cause) << "errno after the step: " << std::strerror(err);
        EXPECT_EQ(g_failedCleanUps, 2) << "the removal and the close of the temporary both failed";
        file.Close();
        EXPECT_TRUE(ReadFile("file.dat") == bytes) << "the file stays as it was";
    }
}

}  // namespace
