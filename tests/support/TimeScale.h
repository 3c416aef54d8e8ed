// The one factor by which every deadline the tests give an event is stretched: a window to show, a program to end, an
// answer to come. The build configures one (MORV_TEST_TIME_SCALE, which scripts/test.sh sets from how busy it finds the
// machine; 1 on a quiet one) and ctest hands it to every test as MORV_TEST_TIME_SCALE_CONFIGURED; a factor set in the
// environment the tests are run from (MORV_TEST_TIME_SCALE=4 ctest ...) wins over it, for ctest's own limits too
// (tests/limits). Which text is a factor is for the one reader of the factor to say (tests/support/time_factor.py, which
// the scripts, CMake and the walks ask too): a test program asks it once. Deadlines for an event only: a test never
// bounds how long the code took (a test that shows the code did no slow thing counts what it did,
// tests/support/ThreadCpuTime.h).
#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

// What the reader of the factor answers for an environment: the factor, or the line that refuses it (factor 0).
struct TimeFactor {
    double factor = 0.0;
    std::string problem;
};

// The reader's answer for the environment of this process with the factor set where the tests run and the configured
// one replaced by these (null: not set).
inline TimeFactor AskTimeFactor(const char* set, const char* configured)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "MORV_TEST_TIME_SCALE=", 21) != 0 &&
            std::strncmp(*entry, "MORV_TEST_TIME_SCALE_CONFIGURED=", 32) != 0)
            variables.emplace_back(*entry);
    if (set)
        variables.push_back(std::string("MORV_TEST_TIME_SCALE=") + set);
    if (configured)
        variables.push_back(std::string("MORV_TEST_TIME_SCALE_CONFIGURED=") + configured);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    char python[] = MORV_PYTHON;
    char reader[] = MORV_TIME_FACTOR_READER;
    char* argv[] = {python, reader, nullptr};
    int out[2];
    if (pipe(out) != 0)
        return {0.0, "the reader of the factor of the tests' deadlines cannot be started: no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execve(python, argv, envp.data());
        _exit(127);
    }
    close(out[1]);
    std::string told;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;)
        if (n > 0)
            told.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR)
            break;
    close(out[0]);
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    while (!told.empty() && told.back() == '\n')
        told.pop_back();
    if (child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {std::strtod(told.c_str(), nullptr), {}};
    if (child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 2)
        return {0.0, told};
    return {0.0, std::string("the reader of the factor of the tests' deadlines (") + reader + ") failed: " + told};
}

// The factor chosen from the one set where the tests were run from and the configured one; -1 when the reader refuses
// it.
inline double ChosenTimeScale(const char* set, const char* configured)
{
    const TimeFactor answer = AskTimeFactor(set, configured);
    return answer.problem.empty() ? answer.factor : -1.0;
}

// The reader's answer, handed down to the processes this one starts (the tools a walk or a test starts again and
// again), keyed by the two variables it was given: a process whose variables are the same takes the answer as it
// stands, one whose variables differ asks the reader again. Only a factor is handed down; a refusal ends the process.
inline constexpr const char* kTimeFactorAnswered = "MORV_TEST_TIME_FACTOR_ANSWERED";

// The key of the answer for these variables (null: not set; the reader takes an empty one as not set).
inline std::string TimeFactorKey(const char* set, const char* configured)
{
    return std::string(set ? set : "") + '\n' + (configured ? configured : "") + '\n';
}

// The reader's answer for this process's environment, asked once (or taken from the process that started this one).
inline const TimeFactor& TimeFactorHere()
{
    static const TimeFactor answer = [] {
        const char* set = std::getenv("MORV_TEST_TIME_SCALE");
        const char* configured = std::getenv("MORV_TEST_TIME_SCALE_CONFIGURED");
        const std::string key = TimeFactorKey(set, configured);
        const char* answered = std::getenv(kTimeFactorAnswered);
        if (answered && std::strncmp(answered, key.c_str(), key.size()) == 0) {
            char* end = nullptr;
            const double factor = std::strtod(answered + key.size(), &end);
            if (end != answered + key.size() && *end == '\0')
                return TimeFactor{factor, {}};
        }
        TimeFactor asked = AskTimeFactor(set, configured);
        if (asked.problem.empty()) {
            char text[64];
            std::snprintf(text, sizeof text, "%.17g", asked.factor);
            setenv(kTimeFactorAnswered, (key + text).c_str(), 1);
        }
        return asked;
    }();
    return answer;
}

// The factor every deadline is stretched by (-1 when the reader refuses it: every test program then stops at its start
// with the reader's line, tests/support/ShardBudget.cpp).
inline double TimeScale()
{
    return TimeFactorHere().problem.empty() ? TimeFactorHere().factor : -1.0;
}

// The reader's line that refuses the factor of this environment; empty where it is one.
inline std::string TimeScaleProblem()
{
    return TimeFactorHere().problem;
}

// The load average of the last minute per processor, read from stand (a file in /proc/loadavg's form, which the tests
// of the deadlines name in place of the machine's) or, where stand is empty, from the machine as it is now.
inline double LoadPerProcessor(const std::string& stand)
{
    double load = 0.0;
    if (!stand.empty()) {
        if (FILE* file = std::fopen(stand.c_str(), "r")) {
            if (std::fscanf(file, "%lf", &load) != 1)
                load = 0.0;
            std::fclose(file);
        }
    } else {
        double average[1] = {0.0};
        load = getloadavg(average, 1) == 1 ? average[0] : 0.0;
    }
    const long cores = sysconf(_SC_NPROCESSORS_ONLN);
    return cores > 0 ? load / static_cast<double>(cores) : 0.0;
}

// A deadline for an event, stretched by the factor, or by the load per processor where the load has risen above it
// since the run began: a machine that grew busy while the tests ran gives every event made to wait from then on as
// much longer as it now takes. MORV_TEST_LOADAVG names a stand-in for the machine's load (read once, on the first
// deadline: cases change the environment while other threads make deadlines).
inline std::chrono::milliseconds Scaled(std::chrono::milliseconds deadline)
{
    static const std::string stand = [] {
        const char* named = std::getenv("MORV_TEST_LOADAVG");
        return std::string(named ? named : "");
    }();
    const double factor = TimeScale();
    const double now = factor < 0 ? factor : std::max(factor, LoadPerProcessor(stand));
    return std::chrono::milliseconds(static_cast<long long>(static_cast<double>(deadline.count()) * now));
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
