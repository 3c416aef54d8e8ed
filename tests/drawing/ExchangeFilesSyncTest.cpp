// Which whole writes wait for the disc: the import renames its exchange files into place without a sync (they are
// scratch files every parse makes anew), while every other whole write still syncs before its rename. This program
// has an fsync and an fdatasync of its own in place of the C library's that count the calls and then make them; they
// are the reason these cases run in a program of their own.
#include "DrawingTestSupport.h"

#include "platform/TextFile.h"

#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int g_syncs = 0;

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

}  // extern "C"

using namespace drawingtest;

namespace {

class ExchangeFilesSyncTest : public InTempFolder {};

TEST_F(ExchangeFilesSyncTest, OnlyTheImportsScratchFilesGoUnsynced)
{
    const std::string sample = ReadFile(std::string(MORV_SOURCE_DIR) + "/samples/VORNA.xml");
    ASSERT_FALSE(sample.empty());
    // The files of an earlier import stand in "para", as before every parse but the first.
    ASSERT_EQ(Parse(sample), 0);
    const std::string earlier = ReadFile("para/KS_Objects.tmp");
    ASSERT_FALSE(earlier.empty());
    WriteFile("para/KS_Objects.tmp", "from an earlier drawing\r\n");
    const struct {
        const char* what;
        std::function<bool()> write;
        int syncs;
    } cases[] = {
        {"the import of the shipped sample over the files of an earlier one",
         [&] { return Parse(sample) == 0 && ReadFile("para/KS_Objects.tmp") == earlier; }, 0},
        {"a whole write of a file by default",
         [] { return platform::WriteFileAtomicallyIn(AT_FDCWD, "other.txt", std::string("new\r\n")); }, 1},
        {"a whole write of a file written piece by piece, synced",
         [] {
             return platform::WriteFileAtomicallyIn(AT_FDCWD, "pieces.txt",
                                                    [](platform::FileWriter& out) { out.Append("new\r\n"); });
         },
         1},
        {"a whole write of a scratch file",
         [] {
             return platform::WriteFileAtomicallyIn(
                 AT_FDCWD, "scratch.txt", [](platform::FileWriter& out) { out.Append("new\r\n"); }, nullptr,
                 platform::WriteSync::Unsynced);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_syncs = 0;
        EXPECT_TRUE(c.write());
        EXPECT_EQ(g_syncs, c.syncs);
    }
    EXPECT_EQ(ReadFile("other.txt") + ReadFile("pieces.txt") + ReadFile("scratch.txt"), "new\r\nnew\r\nnew\r\n");
}

}  // namespace
