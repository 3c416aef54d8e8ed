// The one factor by which every deadline the tests give an event is stretched: a window to show, a program to end, an
// answer to come. The build configures one (MORV_TEST_TIME_SCALE, which scripts/test.sh sets from how busy it finds the
// machine; 1 on a quiet one) and ctest hands it to every test as MORV_TEST_TIME_SCALE_CONFIGURED; a factor set in the
// environment the tests are run from (MORV_TEST_TIME_SCALE=4 ctest ...) wins over it, for ctest's own limits too
// (tests/limits). Deadlines for an event only: a test never bounds how long the code took (a test that shows the code
// did no slow thing counts what it did, tests/support/ThreadCpuTime.h).
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>

namespace testsupport {

// The factor a text gives, at least 1; 0 for none (a null or empty text); -1 for a text that is not a number (digits,
// with a point and more digits after it).
inline double TimeScaleOf(const char* text)
{
    if (!text || !*text)
        return 0.0;
    const char* p = text;
    bool digits = false;
    while (*p >= '0' && *p <= '9')
        ++p, digits = true;
    if (digits && *p == '.') {
        digits = false;
        for (++p; *p >= '0' && *p <= '9'; ++p)
            digits = true;
    }
    if (!digits || *p)
        return -1.0;
    const double value = std::strtod(text, nullptr);
    return value > 1.0 ? value : 1.0;
}

// The factor chosen from the one set where the tests were run from and the configured one: the set one wins; 1 when
// neither is given; -1 when the one that counts is not a number.
inline double ChosenTimeScale(const char* set, const char* configured)
{
    const double chosen = TimeScaleOf(set);
    if (chosen != 0.0)
        return chosen;
    const double built = TimeScaleOf(configured);
    return built != 0.0 ? built : 1.0;
}

// The factor every deadline is stretched by (-1 when the one set is not a number: every test program then stops at
// its start with a line that says so, tests/support/ShardBudget.cpp).
inline double TimeScale()
{
    static const double scale =
        ChosenTimeScale(std::getenv("MORV_TEST_TIME_SCALE"), std::getenv("MORV_TEST_TIME_SCALE_CONFIGURED"));
    return scale;
}

// The line that tells a factor set in the environment that is not a number; empty where the factor is one.
inline std::string TimeScaleProblem()
{
    if (TimeScale() >= 0)
        return {};
    const char* set = std::getenv("MORV_TEST_TIME_SCALE");
    const bool fromEnvironment = set && *set;
    const char* name = fromEnvironment ? "MORV_TEST_TIME_SCALE" : "MORV_TEST_TIME_SCALE_CONFIGURED";
    const char* text = fromEnvironment ? set : std::getenv(name);
    return std::string(name) + "=" + (text ? text : "") +
           " is not a number: the factor of the tests' deadlines is a number of at least 1, such as 2 or 3.5";
}

// A deadline for an event, stretched by the factor.
inline std::chrono::milliseconds Scaled(std::chrono::milliseconds deadline)
{
    return std::chrono::milliseconds(static_cast<long long>(static_cast<double>(deadline.count()) * TimeScale()));
}

// The moment a wait for an event that starts now gives up: `wait` from now, stretched by the factor.
inline std::chrono::steady_clock::time_point ScaledDeadline(std::chrono::milliseconds wait)
{
    return std::chrono::steady_clock::now() + Scaled(wait);
}

// The same for a deadline written as milliseconds in a tool's arguments ("--wait 60000").
inline std::string ScaledMs(const std::string& milliseconds)
{
    return std::to_string(Scaled(std::chrono::milliseconds(std::atoll(milliseconds.c_str()))).count());
}

}  // namespace testsupport
