// Which whole writes wait for the disc: the import puts its exchange files in place without a sync and without renaming
// a file over another (which makes file systems such as ext4 start writing the new file out at once); they are scratch
// files every parse makes anew. Every other whole write still syncs before it renames. This program has an fsync, an
// fdatasync and a renameat of its own in place of the C library's that count the calls and then make them; they are
// the reason these cases run in a program of their own.
#include "DrawingTestSupport.h"

#include "platform/TextFile.h"

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int g_syncs = 0;
int g_renamesOver = 0;

}  // namespace

extern "C" {

int fsync(int fd)
{
    ++g_syncs;
    return static_cast<int>(syscall(SYS_fsync, fd));
}

int fdatasync(int fd)
{
    ++g_syncs;
    return static_cast<int>(syscall(SYS_fdatasync, fd));
}

int renameat(int fromAt, const char* from, int toAt, const char* to) noexcept
{
    struct stat st {};
    if (fstatat(toAt, to, &st, AT_SYMLINK_NOFOLLOW) == 0)
        ++g_renamesOver;
    return static_cast<int>(syscall(SYS_renameat, fromAt, from, toAt, to));
}

}  // extern "C"

using namespace drawingtest;

namespace {

class ExchangeFilesSyncTest : public InTempFolder {};

TEST_F(ExchangeFilesSyncTest, OnlyTheImportsScratchFilesGoUnsynced)
{
    const std::string sample = ReadFile(std::string(MORV_SOURCE_DIR) + "/samples/VORNA.xml");
    ASSERT_FALSE(sample.empty());
    // The files of an earlier import stand in "para", as before every parse but the first; so do the other files.
    ASSERT_EQ(Parse(sample), 0);
    const std::string made = ReadFile("para/KS_Objects.tmp");
    ASSERT_FALSE(made.empty());
    WriteFile("para/KS_Objects.tmp", "from an earlier drawing\r\n");
    for (const char* name : {"other.txt", "pieces.txt", "scratch.txt"})
        WriteFile(name, "old\r\n");
    const struct {
        const char* what;
        std::function<bool()> write;
        int syncs;
        int renamesOver;
    } cases[] = {
        {"the import of the shipped sample over the files of an earlier one",
         [&] { return Parse(sample) == 0 && ReadFile("para/KS_Objects.tmp") == made; }, 0, 0},
        {"a whole write of a file by default",
         [] { return platform::WriteFileAtomicallyIn(AT_FDCWD, "other.txt", std::string("new\r\n")); }, 1, 1},
        {"a whole write of a file written piece by piece, synced",
         [] {
             return platform::WriteFileAtomicallyIn(AT_FDCWD, "pieces.txt",
                                                    [](platform::FileWriter& out) { out.Append("new\r\n"); });
         },
         1, 1},
        {"a whole write of a scratch file",
         [] {
             return platform::WriteFileAtomicallyIn(
                 AT_FDCWD, "scratch.txt", [](platform::FileWriter& out) { out.Append("new\r\n"); }, nullptr,
                 platform::WriteSync::Unsynced);
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_syncs = 0;
        g_renamesOver = 0;
        EXPECT_TRUE(c.write());
        EXPECT_EQ(g_syncs, c.syncs);
        EXPECT_EQ(g_renamesOver, c.renamesOver);
    }
    EXPECT_EQ(ReadFile("other.txt") + ReadFile("pieces.txt") + ReadFile("scratch.txt"), "new\r\nnew\r\nnew\r\n");
    // Nothing but the files themselves stays behind: the files they replaced are gone.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator("para")) {
        EXPECT_EQ(entry.path().filename().string().rfind(".", 0), std::string::npos) << entry.path();
        ++entries;
    }
    EXPECT_EQ(entries, 13);
}

}  // namespace
