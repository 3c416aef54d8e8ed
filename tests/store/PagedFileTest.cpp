// The page cache of an open file: a step that fails leaves errno naming its own cause, never one a clean-up after it
// or an earlier call left.
#include "StoreTestFolder.h"

#include "platform/TextFile.h"
#include "store/PagedFile.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class PagedFileTest : public StoreTestFolder {};

TEST_F(PagedFileTest, AFailedStepLeavesItsOwnCauseInErrno)
{
    const std::string bytes(3 * 4096, 'x');
    const struct {
        const char* name;
        bool replaceWhole;
        // Makes the step fail for the cause; true when it failed.
        std::function<bool(PagedFile&)> fail;
        int cause;
    } cases[] = {
        {"a read past the end of a file cut since it was opened", false,
         [](PagedFile& file) {
             char out[16];
             return truncate("file.dat", 4096) == 0 && !file.ReadPast(8192, out, sizeof out);
         },
         ENODATA},
        {"a read of a file that is not open", false,
         [](PagedFile& file) {
             char out[16];
             file.Close();
             return !file.ReadPast(0, out, sizeof out);
         },
         EBADF},
        {"a file replaced whole whose copy reaches the size limit", true,
         [](PagedFile& file) {
             struct rlimit limit {};
             limit.rlim_cur = limit.rlim_max = 4096;
             return setrlimit(RLIMIT_FSIZE, &limit) == 0 && !file.Write(0, "y", 1);
         },
         EFBIG},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(platform::WriteFileAtomically("file.dat", bytes));
        // In a process of its own: the size limit stays there.
        const pid_t pid = fork();
        if (pid == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            PagedFile file;
            if (!file.Open("file.dat", O_RDWR, 0666, c.replaceWhole))
                _exit(100);
            // An earlier call's cause, which the step must not leave standing.
            errno = EEXIST;
            if (!c.fail(file))
                _exit(101);
            _exit(errno);
        }
        int status = -1;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), c.cause) << "errno after the step (100: not opened, 101: did not fail)";
    }
}

}  // namespace
