// The main of end-to-end test programs: every test suite starts in an environment of its own (see Isolation.h), also
// when ctest runs several suites of the program in one process. The suite, not the test, since a suite may set up
// what its tests share (a DDE server in the runtime folder) once for all of them.
#include "Isolation.h"

#include <gtest/gtest.h>

namespace {

class FreshEnvironmentPerSuite : public ::testing::EmptyTestEventListener {
    // Called before the suite's SetUpTestSuite, so that already sees the new folders.
    void OnTestSuiteStart(const ::testing::TestSuite&) override { testsupport::Isolation::RenewThisProcess(); }
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!::testing::GTEST_FLAG(list_tests)) {
        testsupport::Isolation::IsolateThisProcess();
        ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEnvironmentPerSuite);
    }
    return RUN_ALL_TESTS();
}
