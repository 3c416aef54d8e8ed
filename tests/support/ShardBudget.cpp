// Linked into every test program that ctest runs in shards:
//  - a factor of the deadlines that is not a number (TimeScale.h) stops the program at its start, with one line;
//  - a shard given a time of its own (MORV_SHARD_SECONDS in its environment: seconds of a quiet machine, which the
//    build sets below ctest's limit of the test) counts the time that passes at the machine's pace: each second of
//    the clock counts as one over the machine's factor of that moment (MachinePace), looked at every second, so that a
//    load that rises during the run stretches the rest of it. It starts no further case once that time has passed,
//    says how far it came, "ran out after N of M cases", and ends failed after the case that was running has torn
//    down, so that its X server and programs end with it;
//  - a case that alone takes the shard's whole time at the machine's pace, or that still runs shortly before ctest's
//    own limit of the test (MORV_TEST_LIMIT, which ctest's reading of the tests sets, tests/limits), is taken for
//    hung: the program names it and ends, before ctest's limit, which stays the backstop for a process that cannot.
#include "TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point then)
{
    return std::chrono::duration<double>(Clock::now() - then).count();
}

// How many times longer than on a quiet machine a thread's work takes now: the factor of the deadlines, the load
// average of the last minute per processor, and what a short busy loop got of the processor it ran on (its
// wall-clock time over its processor time; looked at every tenth call), whichever is highest. The budget's own tests
// name a file in /proc/loadavg's form to read the load from instead (MORV_TEST_LOADAVG), and no busy loop is run.
// The environment is read once, when the pace is made on the program's main thread: the watch asks for the factor on
// a thread of its own while the cases set and unset variables, and reading the environment while another thread
// changes it reads freed memory.
class MachinePace {
public:
    MachinePace()
    {
        if (const char* stand = std::getenv("MORV_TEST_LOADAVG"))
            m_stand = stand;
    }

    double Factor()
    {
        const bool stand = !m_stand.empty();
        if (!stand && m_calls++ % 10 == 0)
            m_share = BusyLoopShare();
        return std::max({testsupport::TimeScale(), testsupport::LoadPerProcessor(m_stand), m_share});
    }

private:
    static double ThreadSeconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    static double BusyLoopShare()
    {
        const Clock::time_point start = Clock::now();
        const double cpu = ThreadSeconds();
        while (SecondsSince(start) < 0.02) {
        }
        return SecondsSince(start) / std::max(ThreadSeconds() - cpu, 1e-3);
    }

    std::string m_stand;
    unsigned m_calls = 0;
    double m_share = 1.0;
};

class ShardBudget : public ::testing::EmptyTestEventListener {
public:
    ShardBudget(double seconds, double limit) : m_seconds(seconds), m_limit(limit) {}

    ~ShardBudget() override { StopWatching(); }

    void OnTestProgramStart(const ::testing::UnitTest& unit) override
    {
        m_began = m_counted = Clock::now();
        m_factor = testsupport::TimeScale();
        m_cases = unit.test_to_run_count();
        m_watch = std::thread([this, pace = MachinePace()]() mutable { Watch(pace); });
    }

    void OnTestStart(const ::testing::TestInfo& info) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_case = std::string(info.test_suite_name()) + "." + info.name();
        Count();
        m_caseBegan = Clock::now();
        m_caseUsed = 0.0;
    }

    // Called before GoogleTest's own line of the case's end, which the exit leaves out: the line says how it ended.
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        Count();
        m_case.clear();
        ++m_done;
        if (m_seconds <= 0 || m_used <= m_seconds || m_done >= m_cases)
            return;
        lock.unlock();
        StopWatching();
        std::printf("ran out after %d of %d cases (the last, %s.%s, %s): %.0f s, %.0f s at the machine's pace (the "
                    "factor now %.1f), the shard's time %g s\n",
                    m_done, m_cases, info.test_suite_name(), info.name(), info.result()->Failed() ? "failed" : "passed",
                    SecondsSince(m_began), m_used, m_factor, m_seconds);
        std::fflush(stdout);
        std::exit(1);
    }

    void OnTestProgramEnd(const ::testing::UnitTest&) override { StopWatching(); }

private:
    void StopWatching()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_watch.joinable())
            m_watch.join();
    }

    // Adds the time since the last count, at the machine's factor last looked at, to the shard's and the case's
    // (m_mutex held).
    void Count()
    {
        const Clock::time_point now = Clock::now();
        const double quiet = std::chrono::duration<double>(now - m_counted).count() / m_factor;
        m_counted = now;
        m_used += quiet;
        m_caseUsed += quiet;
    }

    // Every second: the time that passed, at the machine's pace, is added to the shard's and the case's; a case
    // taken for hung ends the program.
    void Watch(MachinePace& pace)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_stopping; })) {
            m_factor = pace.Factor();
            Count();
            if (m_case.empty())
                continue;
            const double whole = SecondsSince(m_began);
            const double grace = std::min(30.0 * testsupport::TimeScale(), m_limit / 10);
            if (m_seconds > 0 && m_caseUsed > m_seconds) {
                std::printf("the case %s has not ended after %.0f s, %.0f s at the machine's pace (the factor now "
                            "%.1f): more than the shard's whole time, %g s, taken for hung\n",
                            m_case.c_str(), SecondsSince(m_caseBegan), m_caseUsed, m_factor, m_seconds);
            } else if (m_limit > 0 && whole > m_limit - grace) {
                std::printf("the case %s has not ended after %.0f s, %.0f s at the machine's pace (the factor now "
                            "%.1f), and the shard ran %.0f s: ended before ctest's limit of %g s\n",
                            m_case.c_str(), SecondsSince(m_caseBegan), m_caseUsed, m_factor, whole, m_limit);
            } else {
                continue;
            }
            std::fflush(stdout);
            _exit(1);
        }
    }

    const double m_seconds;
    const double m_limit;
    Clock::time_point m_began;
    int m_cases = 0;
    std::thread m_watch;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    // Guarded by m_mutex.
    Clock::time_point m_counted;
    double m_used = 0.0;
    double m_factor = 1.0;
    std::string m_case;
    Clock::time_point m_caseBegan;
    double m_caseUsed = 0.0;
    int m_done = 0;
};

double SecondsIn(const char* name)
{
    const char* text = std::getenv(name);
    return text ? std::strtod(text, nullptr) : 0.0;
}

// Registered before main, as GoogleTest's own printer is; it takes the listener.
const bool g_registered = [] {
    if (const std::string problem = testsupport::TimeScaleProblem(); !problem.empty()) {
        std::printf("%s\n", problem.c_str());
        std::fflush(stdout);
        std::_Exit(2);
    }
    const double seconds = SecondsIn("MORV_SHARD_SECONDS");
    const double limit = SecondsIn("MORV_TEST_LIMIT");
    if (seconds > 0 || limit > 0)
        ::testing::UnitTest::GetInstance()->listeners().Append(new ShardBudget(seconds, limit));
    return true;
}();

}  // namespace
