// Linked into every test program that ctest runs in shards: a shard given a time of its own (MORV_SHARD_SECONDS in its
// environment, which the build sets below ctest's limit of the test) starts no further case once that time, stretched
// by the factor ctest's limit was stretched by (the configured one, TimeScale.h), has passed. It says how far it came,
// "ran out after N of M cases", and ends failed after the case that was running has torn down, so that its X server and
// programs end with it instead of at ctest's limit, which stays as the backstop for a case that hangs.
#include "TimeScale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class ShardBudget : public ::testing::EmptyTestEventListener {
public:
    explicit ShardBudget(double seconds) : m_seconds(seconds * testsupport::ConfiguredTimeScale()), m_base(seconds) {}

    void OnTestProgramStart(const ::testing::UnitTest& unit) override
    {
        m_began = std::chrono::steady_clock::now();
        m_cases = unit.test_to_run_count();
    }
    // Called before GoogleTest's own line of the case's end, which the exit leaves out: the line says how it ended.
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        ++m_done;
        const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_began).count();
        if (spent <= m_seconds || m_done >= m_cases)
            return;
        std::printf("ran out after %d of %d cases (the last, %s.%s, %s): %.0f s, the shard's time %g s times %g\n",
                    m_done, m_cases, info.test_suite_name(), info.name(), info.result()->Failed() ? "failed" : "passed",
                    spent, m_base, testsupport::ConfiguredTimeScale());
        std::fflush(stdout);
        std::exit(1);
    }

private:
    double m_seconds;
    double m_base;
    std::chrono::steady_clock::time_point m_began;
    int m_cases = 0;
    int m_done = 0;
};

// Registered before main, as GoogleTest's own printer is; it takes the listener.
const bool g_registered = [] {
    const char* text = std::getenv("MORV_SHARD_SECONDS");
    const double seconds = text ? std::strtod(text, nullptr) : 0.0;
    if (seconds > 0)
        ::testing::UnitTest::GetInstance()->listeners().Append(new ShardBudget(seconds));
    return true;
}();

}  // namespace
