// The factor of the tests' deadlines: one set where the tests are run from wins over the one the build configured; a
// text that is not a number of at least 1 is refused. A deadline for an event grows with the factor a test program
// finds in its environment, and with the load per processor where that has risen above the factor.
#include "TimeScale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(TimeScaleTest, TheFactorSetWhereTheTestsRunWinsAndATextIsNoFactor)
{
    const struct {
        const char* name;
        const char* set;
        const char* configured;
        double factor;
    } cases[] = {
        {"set and configured", "4", "2.5", 4.0},
        {"set below the configured one", "1.5", "3", 1.5},
        {"configured only", nullptr, "2.5", 2.5},
        {"set empty", "", "3", 3.0},
        {"set only", "6", nullptr, 6.0},
        {"neither", nullptr, nullptr, 1.0},
        {"below 1", "0.5", nullptr, -1.0},
        {"zero", "0", "2", -1.0},
        {"configured below 1", nullptr, "0.5", -1.0},
        {"no number", "fast", "2", -1.0},
        {"a comma", "3,5", "2", -1.0},
        {"a point without digits", "3.", nullptr, -1.0},
        {"configured no number", nullptr, "abc", -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(testsupport::ChosenTimeScale(c.set, c.configured), c.factor);
    }
}

// Run only by the case below, in a process of its own with a factor in its environment: a bound of 20 s as the tests
// stretch it, and whether the deadline made of it lies that far from the moment it was made.
TEST(TimeScaleTest, DISABLED_ShowTheStretchedBound)
{
    const auto before = std::chrono::steady_clock::now();
    const auto deadline = testsupport::ScaledDeadline(std::chrono::seconds(20));
    const auto after = std::chrono::steady_clock::now();
    const std::chrono::milliseconds bound = testsupport::Scaled(std::chrono::seconds(20));
    std::printf("bound %lld ms, deadline %s\n", static_cast<long long>(bound.count()),
                before + bound <= deadline && deadline <= after + bound ? "that far" : "elsewhere");
}

TEST(TimeScaleTest, ABoundGrowsWithTheFactorInTheTestsEnvironment)
{
    // Loads that stand in for the machine's: none, and one of 5 per processor, which rose above the factor.
    const std::string stem =
        (std::filesystem::temp_directory_path() / ("morv-loadavg-" + std::to_string(getpid()))).string();
    const std::string quiet = stem + "-quiet";
    const std::string busy = stem + "-busy";
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    std::FILE* file = std::fopen(quiet.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("0.00 0.00 0.00 1/100 1\n", file);
    std::fclose(file);
    file = std::fopen(busy.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fprintf(file, "%ld.00 0.00 0.00 1/100 1\n", 5 * cores);
    std::fclose(file);
    const std::string onQuiet = "MORV_TEST_LOADAVG=" + quiet + " ";
    const struct {
        const char* name;
        std::string environment;
        const char* shown;
    } cases[] = {
        {"set where the tests run", onQuiet + "MORV_TEST_TIME_SCALE=4 MORV_TEST_TIME_SCALE_CONFIGURED=2",
         "bound 80000 ms"},
        {"configured by the build", onQuiet + "MORV_TEST_TIME_SCALE_CONFIGURED=2.5", "bound 50000 ms"},
        {"none", onQuiet, "bound 20000 ms"},
        {"a load that rose above the factor since the run began",
         "MORV_TEST_LOADAVG=" + busy + " MORV_TEST_TIME_SCALE_CONFIGURED=2", "bound 100000 ms"},
        {"a load below the factor", "MORV_TEST_LOADAVG=" + busy + " MORV_TEST_TIME_SCALE_CONFIGURED=6",
         "bound 120000 ms"},
    };
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FILE* pipe =
            popen(("env -u MORV_TEST_TIME_SCALE -u MORV_TEST_TIME_SCALE_CONFIGURED -u GTEST_TOTAL_SHARDS "
                   "-u GTEST_SHARD_INDEX -u MORV_SHARD_SECONDS " +
                   c.environment + " '" + self +
                   "' --gtest_also_run_disabled_tests --gtest_filter=TimeScaleTest.DISABLED_ShowTheStretchedBound "
                   "2>&1")
                      .c_str(),
                  "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
        EXPECT_NE(out.find(std::string(c.shown) + ", deadline that far\n"), std::string::npos) << out;
    }
    std::remove(quiet.c_str());
    std::remove(busy.c_str());
}

}  // namespace
