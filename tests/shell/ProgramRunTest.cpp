// A program a test starts ends with the test program, however it ends: left running, it would keep the test
// program's standard output open, and ctest, which reads it, would wait for it up to the test's limit.
#include "ChildProcess.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(ProgramRunTest, AProgramStartedEndsWithTheTestProgramThatWasKilled)
{
    // As the test's own user, and as another (the start then goes through a change of user).
    for (const uid_t user : {uid_t(0), uid_t(65534)}) {
        SCOPED_TRACE("user " + std::to_string(user));
        if (user != 0 && geteuid() != 0)
            continue;
        testsupport::ProgramHome home;
        home.UseProgram("/bin/sleep");
        if (user != 0)
            home.RunAsUser(user);
        EXPECT_EQ(testsupport::StartedEndsWithKilledProgram([&home] { return home.Start({"600"}); }), "");
    }
}

}  // namespace
