// A shard's time (ShardBudget.cpp), run in a probe program: it counts at the pace of the factor of the deadlines set
// where the tests run, or of the load when that is higher, looked at while the shard runs (a factor of 4 makes 3 s of
// waiting 0.75 s of a quiet machine); past its time the shard starts no further case and says how far it came; a case that alone takes the shard's whole time, or runs on towards
// ctest's limit, ends the program with its name before that limit. A factor that is not a number stops the program
// at its start with one line.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct ProbeRun {
    int status = -1;
    std::string out;
    double seconds = 0;
};

// A load average file (as /proc/loadavg) that the probe reads instead of the machine's: the load it names is
// written per processor.
class StandInLoad {
public:
    StandInLoad() { Set(0); }
    ~StandInLoad() { std::filesystem::remove(m_path); }
    void Set(double perProcessor) const
    {
        const std::string next = m_path + ".next";
        std::ofstream(next) << perProcessor * static_cast<double>(sysconf(_SC_NPROCESSORS_ONLN)) << " 0 0 1/1 1\n";
        std::filesystem::rename(next, m_path);
    }
    std::string Setting() const { return "MORV_TEST_LOADAVG=" + m_path; }

private:
    static inline int s_made = 0;
    std::string m_path = (std::filesystem::temp_directory_path() /
                          ("morv-loadavg-" + std::to_string(getpid()) + "-" + std::to_string(s_made++)))
                             .string();
};

ProbeRun RunProbe(const std::string& environment)
{
    ProbeRun run;
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen(("env -u MORV_TEST_TIME_SCALE -u MORV_TEST_TIME_SCALE_CONFIGURED -u MORV_SHARD_SECONDS "
                        "-u MORV_TEST_LIMIT -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX " +
                        environment + " " SHARD_BUDGET_PROBE " 2>&1")
                           .c_str(),
                       "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

bool Holds(const std::string& out, const std::string& part)
{
    return out.find(part) != std::string::npos;
}

TEST(ShardBudgetTest, TheShardsTimeCountsAtThePaceOfTheFactorOrOfTheLoadAsItRises)
{
    const StandInLoad load;
    const std::string probe = load.Setting() + " MORV_PROBE_MS=1000 MORV_SHARD_SECONDS=1.5";
    // Three cases of a second each against a time of 1.5 s: on a quiet machine at a factor of 1 the third does not
    // start.
    const ProbeRun quiet = RunProbe(probe);
    EXPECT_EQ(quiet.status, 1) << quiet.out;
    const std::string ranOut = "ran out after 2 of 3 cases (the last, ShardBudgetProbe.Second, passed)";
    EXPECT_TRUE(Holds(quiet.out, ranOut)) << quiet.out;
    // Set where the tests run, a factor of 4 makes the three seconds 0.75 s of a quiet machine, whatever the build
    // configured.
    const ProbeRun set = RunProbe(probe + " MORV_TEST_TIME_SCALE=4 MORV_TEST_TIME_SCALE_CONFIGURED=1");
    EXPECT_EQ(set.status, 0) << set.out;
    EXPECT_TRUE(Holds(set.out, "[  PASSED  ] 3 tests.")) << set.out;
    // Started quiet, the machine gets busy (a load of 8 a processor) half a second in: the rest counts at its pace.
    std::thread rise([&load] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        load.Set(8);
    });
    const ProbeRun busy = RunProbe(probe);
    rise.join();
    EXPECT_EQ(busy.status, 0) << busy.out;
    EXPECT_TRUE(Holds(busy.out, "[  PASSED  ] 3 tests.")) << busy.out;
}

// The watch counts on its own thread while the cases change the environment for the programs they start: it reads
// the environment only at the program's start (a read while a case's change moves the variables crashed the program),
// so a case's change does not reach it.
TEST(ShardBudgetTest, TheWatchKeepsTheLoadItWasStartedWithWhenACaseChangesTheEnvironment)
{
    const StandInLoad busy;
    busy.Set(8);
    const StandInLoad quiet;
    // Three cases of two seconds against a time of 1.5 s: they all run at a load of 8 a processor (6 s count 0.75
    // s), while at the quiet load the first case set, the second would have run the time out.
    const ProbeRun run = RunProbe(busy.Setting() + " MORV_PROBE_MS=2000 MORV_SHARD_SECONDS=1.5 MORV_PROBE_SETS=" +
                                  quiet.Setting());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(Holds(run.out, "[  PASSED  ] 3 tests.")) << run.out;
}

TEST(ShardBudgetTest, ACaseThatDoesNotEndIsNamedBeforeCtestsLimit)
{
    const StandInLoad load;
    // A case that takes more than the shard's whole time alone is taken for hung within about that time.
    const ProbeRun hung = RunProbe(load.Setting() + " MORV_PROBE_MS=0 MORV_PROBE_LAST_MS=60000 MORV_SHARD_SECONDS=2");
    EXPECT_EQ(hung.status, 1) << hung.out;
    EXPECT_TRUE(Holds(hung.out, "the case ShardBudgetProbe.Last has not ended after ")) << hung.out;
    EXPECT_TRUE(Holds(hung.out, "more than the shard's whole time, 2 s, taken for hung")) << hung.out;
    EXPECT_LT(hung.seconds, 50) << "ended by the case's own end, not the watch";
    // Without a time of its own, a case that runs on towards ctest's limit ends the program before it.
    const ProbeRun late = RunProbe(load.Setting() + " MORV_PROBE_MS=0 MORV_PROBE_LAST_MS=60000 MORV_TEST_LIMIT=5");
    EXPECT_EQ(late.status, 1) << late.out;
    EXPECT_TRUE(Holds(late.out, "the case ShardBudgetProbe.Last has not ended after ")) << late.out;
    EXPECT_TRUE(Holds(late.out, "ended before ctest's limit of 5 s")) << late.out;
    EXPECT_LT(late.seconds, 50) << "ended by the case's own end, not the watch";
}

TEST(ShardBudgetTest, AFactorThatIsNotANumberStopsTheProgramWithOneLine)
{
    for (const char* factor : {"abc", "3,5"}) {
        const ProbeRun run = RunProbe(std::string("MORV_TEST_TIME_SCALE=") + factor);
        EXPECT_EQ(run.status, 2) << run.out;
        const std::string line = std::string("MORV_TEST_TIME_SCALE=") + factor +
            " is not a number of at least 1: the factor of the tests' deadlines is one such as 2 or 3.5\n";
        EXPECT_EQ(run.out, line);
    }
}

}  // namespace
