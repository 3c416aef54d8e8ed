// A test program with a shard's time (tests/support/ShardBudget.cpp) for the budget's own tests: three cases, each of
// which waits MORV_PROBE_MS milliseconds (the last one, MORV_PROBE_LAST_MS when given).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

void WaitAsTold(const char* name)
{
    const char* text = std::getenv(name);
    if (!text)
        text = std::getenv("MORV_PROBE_MS");
    std::this_thread::sleep_for(std::chrono::milliseconds(text ? std::atoll(text) : 0));
}

TEST(ShardBudgetProbe, First)
{
    WaitAsTold("MORV_PROBE_MS");
}

TEST(ShardBudgetProbe, Second)
{
    WaitAsTold("MORV_PROBE_MS");
}

TEST(ShardBudgetProbe, Last)
{
    WaitAsTold("MORV_PROBE_LAST_MS");
}

}  // namespace
