// A helper process ends with the test program that started it, however the program ends: one left behind would keep
// the program's standard error open, and ctest, which reads it, would wait for it up to the test's limit.
#include "ChildProcess.h"

#include <gtest/gtest.h>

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

}  // namespace
