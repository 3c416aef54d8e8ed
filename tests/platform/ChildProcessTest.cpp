// A helper process ends with the test program that started it, however the program ends: one left behind would keep
// the program's standard error open, and ctest, which reads it, would wait for it up to the test's limit.
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

namespace {

TEST(ChildProcessTest, AHelperEndsWithTheTestProgramThatWasKilled)
{
    EXPECT_EQ(testsupport::StartedEndsWithKilledProgram([] {
                  // Never ended by the killed program: it has no clean-up.
                  auto* helper = new testsupport::ChildProcess;
                  return helper->Start({"/bin/sleep", "600"}) ? helper->Pid() : -1;
              }),
              "");
}

// Ending a process is asked only of a child of the test's that has not been waited for: a number already waited for
// is handed out again once the numbers wrap (at 32768 by default, a few minutes into a busy run), and a signal sent
// to it would stop, go on with or end another test's program. A process that is not the test's own child stands for
// such a number here.
TEST(ChildProcessTest, OnlyAChildNotYetWaitedForIsEnded)
{
    testsupport::ChildProcess parent;
    // The other process holds none of the test's output, so that one left running keeps no reader of it waiting.
    ASSERT_TRUE(parent.Start({"/bin/sh", "-c", "sleep 600 </dev/null >/dev/null 2>&1 & echo \"other $!\"; wait"}));
    const std::string said = parent.WaitFor("other ");
    ASSERT_FALSE(said.empty());
    const pid_t other = static_cast<pid_t>(std::stoi(said.substr(6)));
    auto runs = [other] { return testsupport::ProcessState(other).rfind("running", 0) == 0; };
    // Ended however the case ends; it is killed only while it still runs, when its number is surely its own.
    struct EndOther {
        pid_t pid;
        std::function<bool()> runs;
        ~EndOther()
        {
            if (runs())
                kill(pid, SIGKILL);
        }
    } endOther{other, runs};
    ASSERT_TRUE(runs()) << testsupport::ProcessState(other);

    EXPECT_EQ(testsupport::EndProcess(other, std::chrono::milliseconds(200)), -1);
    EXPECT_TRUE(runs()) << "a process of another's was ended: " << testsupport::ProcessState(other);

    // The test's own child is ended, and its number is not signalled again once it has been waited for.
    const pid_t child = parent.Pid();
    EXPECT_EQ(parent.End(), 128 + SIGTERM);
    EXPECT_EQ(testsupport::EndProcess(child), -1);
    EXPECT_TRUE(runs()) << testsupport::ProcessState(other);
}

}  // namespace
