// The one factor by which every deadline the tests give an event is stretched: a window to show, a program to end,
// an answer to come. The suite sets it (MORV_TEST_TIME_SCALE in the tests' environment) from how busy it finds the
// machine; 1 on a quiet one. Deadlines for an event only: a test never bounds how long the code took (a test that
// shows the code did no slow thing counts what it did, tests/support/ThreadCpuTime.h).
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>

namespace testsupport {

// The factor, at least 1.
inline double TimeScale()
{
    static const double scale = [] {
        const char* text = std::getenv("MORV_TEST_TIME_SCALE");
        const double value = text ? std::strtod(text, nullptr) : 1.0;
        return value > 1.0 ? value : 1.0;
    }();
    return scale;
}

// A deadline for an event, stretched by the factor.
inline std::chrono::milliseconds Scaled(std::chrono::milliseconds deadline)
{
    return std::chrono::milliseconds(static_cast<long long>(static_cast<double>(deadline.count()) * TimeScale()));
}

// The same for a deadline written as milliseconds in a tool's arguments ("--wait 60000").
inline std::string ScaledMs(const std::string& milliseconds)
{
    return std::to_string(Scaled(std::chrono::milliseconds(std::atoll(milliseconds.c_str()))).count());
}

}  // namespace testsupport
