// A helper process ends with the test program that started it, however the program ends: one left behind would keep
// the program's standard error open, and ctest, which reads it, would wait for it up to the test's limit.
#include "ChildProcess.h"
#include "TimeScale.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ChildProcessTest, AHelperEndsWithTheTestProgramThatCrashed)
{
    int err[2];
    int told[2];
    ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(told, O_CLOEXEC), 0);
    // A test program, its standard error a pipe as ctest gives it, starts a helper and is killed with no clean-up.
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        dup2(err[1], 2);
        testsupport::ChildProcess helper;
        if (!helper.Start({"/bin/sleep", "600"}))
            _exit(3);
        const pid_t pid = helper.Pid();
        if (write(told[1], &pid, sizeof pid) != sizeof pid)
            _exit(4);
        raise(SIGKILL);
    }
    close(err[1]);
    close(told[1]);
    pid_t helper = -1;
    const bool toldPid = read(told[0], &helper, sizeof helper) == sizeof helper;
    close(told[0]);
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the program ended with status " << status;
    ASSERT_TRUE(toldPid) << "the program did not start its helper";
    // Its standard error closes once the helper, its last holder, has ended.
    pollfd end{err[0], POLLIN, 0};
    const int ready = poll(&end, 1, static_cast<int>(testsupport::Scaled(std::chrono::seconds(20)).count()));
    char byte = 0;
    const bool closed = ready == 1 && read(err[0], &byte, 1) == 0;
    close(err[0]);
    EXPECT_TRUE(closed) << "the helper " << helper << " outlived the program, holding its standard error open";
    // Still holding it, the helper has not ended, so its number is still its own.
    if (!closed)
        kill(helper, SIGKILL);
}

}  // namespace
