// The commit and the compile's export copy a working file that another program changes after the copy's check read
// it and before the copy opens it: the copy finds the changed file as it opens it and sees no change while it copies,
// yet it is not the file checked, so nothing is replaced. This program has an openat of its own in place of the C
// library's, which changes the file named at its open while a case asks it to; that is why these cases run in a
// program of their own.
#include "GoldenImage.h"
#include "StoreTestFolder.h"

#include "platform/OpenedFolder.h"

#include <cerrno>
#include <cstdarg>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// What happens to the file of that last name when it is next opened for reading, once.
struct Change {
    std::string name;
    std::function<void(const char* path)> apply;
};
Change g_change;

bool EndsIn(const char* path, const std::string& name)
{
    const std::string text = path ? path : "";
    const size_t slash = text.find_last_of('/');
    return text.substr(slash == std::string::npos ? 0 : slash + 1) == name;
}

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, unsigned));
        va_end(args);
    }
    if (!g_change.name.empty() && (flags & O_ACCMODE) == O_RDONLY && EndsIn(path, g_change.name)) {
        const Change change = g_change;
        g_change = {};
        change.apply(path);
    }
    return static_cast<int>(syscall(SYS_openat, folder, path, flags, mode));
}

namespace {

class CheckedCopyTest : public StoreTestFolder {};

// The program's temporaries in a folder.
int Temporaries(const std::string& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().rfind(".morv9274-", 0) == 0;
    return count;
}

}  // namespace

TEST_F(CheckedCopyTest, AWorkingFileChangedBetweenItsCheckAndItsCopyReplacesNothing)
{
    const struct {
        const char* name;
        std::function<void(const char* path)> apply;
    } changes[] = {
        {"cut to 50,000 bytes", [](const char* path) { ASSERT_EQ(truncate(path, 50000), 0); }},
        {"a byte rewritten",
         [](const char* path) {
             const int fd = open(path, O_WRONLY | O_CLOEXEC);
             ASSERT_GE(fd, 0);
             EXPECT_EQ(pwrite(fd, "7", 1, 76000), 1);
             close(fd);
         }},
    };
    const struct {
        const char* name;
        const char* source;  // the working file's last name
        const char* target;  // what the copy would replace
        std::function<bool(CParaDaten&)> copy;
    } copies[] = {
        {"the commit", "morv9274.par", "para/para.par", [](CParaDaten& p) { return p.CommitWorkFile(); }},
        {"the compile's export", "datFile.dat", "out/plant.dat",
         [](CParaDaten& p) {
             return p.ExportInto(CParaDaten::kDatFile, platform::OpenedFolder::Open("out"), "plant.dat");
         }},
    };
    for (const auto& copy : copies) {
        for (const auto& change : changes) {
            SCOPED_TRACE(std::string(copy.name) + ", " + change.name);
            std::filesystem::remove_all("para");
            std::filesystem::remove_all("out");
            std::filesystem::create_directories("para");
            std::filesystem::create_directories("out");
            CParaDaten para;
            ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kParaFile));
            ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kWorkFile));
            ASSERT_TRUE(para.SetSprache(CParaDaten::kWorkFile, 1));
            ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kDatFile));
            WriteFile("out/plant.dat", "the person's compiled data\r\n");
            const std::string before = ReadFile(copy.target);
            g_change = {copy.source, change.apply};
            testing::internal::CaptureStderr();
            errno = 0;
            const bool copied = copy.copy(para);
            const int err = errno;
            testing::internal::GetCapturedStderr();
            EXPECT_TRUE(g_change.name.empty()) << "the copy opened its source";
            g_change = {};
            EXPECT_FALSE(copied);
            EXPECT_EQ(err, EAGAIN);
            EXPECT_TRUE(ReadFile(copy.target) == before) << "the target keeps its bytes";
            EXPECT_EQ(Temporaries("para") + Temporaries("out"), 0);
        }
    }
    // Unchanged, both copies are made.
    CParaDaten para;
    ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kWorkFile));
    ASSERT_TRUE(para.CreateEmptyFile(CParaDaten::kDatFile));
    EXPECT_TRUE(para.CommitWorkFile());
    EXPECT_TRUE(ReadFile("para/para.par") == ReadFile("para/morv9274.par"));
    EXPECT_TRUE(para.ExportInto(CParaDaten::kDatFile, platform::OpenedFolder::Open("out"), "plant.dat"));
    EXPECT_TRUE(ReadFile("out/plant.dat") == golden::DataFile());
}
