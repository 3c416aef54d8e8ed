// A test program with a shard's time (tests/support/ShardBudget.cpp) for the budget's own tests: three cases, each of
// which waits MORV_PROBE_MS milliseconds (the last one, MORV_PROBE_LAST_MS when given). The first sets the variable
// that MORV_PROBE_SETS gives as "NAME=value" before it waits, as a case sets one for the programs it starts.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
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
    if (const char* sets = std::getenv("MORV_PROBE_SETS")) {
        const std::string setting = sets;
        const size_t equals = setting.find('=');
        ASSERT_NE(equals, std::string::npos) << setting;
        setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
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
