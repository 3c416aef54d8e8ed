// Whole runs of morv9274 as the drawing tool starts them. "new" and "save" beside the floor of starting a process
// that copies the same parameter file ("cp"): the program's own work should stay small next to process creation.
// "open" of the shipped sample and of the large sample drawing (evaluation, commit and, for the large one, hand-over
// to the drawing-tool stand-in) beside a process that only parses the same drawing. After the benchmarks each run is
// timed in pairs with its floor, one after the other (21 pairs), so that a machine busy with other work slows both
// alike; the medians, their ratio and the median ratio of the pairs are printed (goal: 2 or less). A run that hands
// a command file to the drawing tool also waits out the transfer dialog's two closing ticks, which no work of the
// program can shorten: their time counts into the floor of that run (the transfers are counted from the stand-in's
// record), so that the goal is one the program meets or misses by its own work.
#include "bench/BenchSupport.h"
#include "link/CDatentransferDlg.h"
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path Home()
{
    static std::filesystem::path home = [] {
        auto dir = std::filesystem::temp_directory_path() / ("morv-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "para");
        return dir;
    }();
    return home;
}

// Starts a process in the benchmark's program directory, its output discarded; -1 when it cannot start.
pid_t Start(std::vector<std::string> argv)
{
    std::vector<char*> cargv;
    for (auto& a : argv)
        cargv.push_back(a.data());
    cargv.push_back(nullptr);
    std::string homeVar = "MORV9274_HOME=" + Home().string();
    std::vector<char*> env = {homeVar.data()};
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Runs a process to its end; its exit code, or -1.
int Spawn(std::vector<std::string> argv)
{
    const pid_t pid = Start(std::move(argv));
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string CommandFile(const char* command)
{
    std::string path = (Home() / (std::string(command) + ".txt")).string();
    std::string text = std::string("-cmd\r\n") + command + "\r\n-engpath\r\n" + (Home() / "plant.evl").string() +
                       "\r\n-xmlpath\r\n" + (Home() / "VORNA.xml").string() + "\r\n";
    platform::WriteFileAtomically(path.c_str(), text);
    return path;
}

void RunProgram(benchmark::State& state, const char* command)
{
    std::string path = CommandFile(command);
    Spawn({MORV9274_BINARY, "-cmdfile", CommandFile("new")});
    for (auto _ : state) {
        if (Spawn({MORV9274_BINARY, "-cmdfile", path}) != 0)
            state.SkipWithError("the program did not end with 0");
    }
}

void BM_ProgramNew(benchmark::State& state) { RunProgram(state, "new"); }
void BM_ProgramSave(benchmark::State& state) { RunProgram(state, "save"); }

void BM_FloorCopyProcess(benchmark::State& state)
{
    Spawn({MORV9274_BINARY, "-cmdfile", CommandFile("new")});
    std::string from = (Home() / "para" / "para.par").string();
    std::string to = (Home() / "copy.par").string();
    for (auto _ : state) {
        if (Spawn({"cp", from, to}) != 0)
            state.SkipWithError("cp failed");
    }
}

// What the stand-in records of the command files handed to it.
std::filesystem::path StandinRecord()
{
    return Home() / "standin-record.txt";
}

// The drawing tool's stand-in, serving the hand-over of "open" for the whole benchmark.
class Standin {
public:
    Standin()
    {
        const std::string ready = (Home() / "standin-ready").string();
        m_pid = Start({STANDIN_BINARY, "--ready-file", ready, "--run-for", "600000", "--record",
                       StandinRecord().string()});
        for (int i = 0; i < 200 && !std::filesystem::exists(ready); ++i)
            usleep(10000);
    }
    ~Standin()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

private:
    pid_t m_pid = -1;
};

// "open" of the drawing PrepareOpen put beside the set.
int OpenLargeDrawing()
{
    return Spawn({MORV9274_BINARY, "-cmdfile", CommandFile("open")});
}

int BareParseLargeDrawing()
{
    return Spawn({BARE_PARSE_BINARY, LARGE_DRAWING});
}

// A saved parameter set of this language beside the drawing, as after "new" and "save" in the drawing tool; "open"
// then evaluates the drawing, commits and hands the renumbering over (no translation).
void PrepareOpen(const char* drawing = LARGE_DRAWING)
{
    std::filesystem::copy_file(drawing, Home() / "VORNA.xml", std::filesystem::copy_options::overwrite_existing);
    Spawn({MORV9274_BINARY, "-cmdfile", CommandFile("new")});
    Spawn({MORV9274_BINARY, "-cmdfile", CommandFile("save")});
}

void BM_ProgramOpenLargeDrawing(benchmark::State& state)
{
    PrepareOpen();
    for (auto _ : state) {
        if (OpenLargeDrawing() != 0)
            state.SkipWithError("the program did not end with 0");
    }
}

void BM_FloorBareParseProcess(benchmark::State& state)
{
    for (auto _ : state) {
        if (BareParseLargeDrawing() != 0)
            state.SkipWithError("the bare parse failed");
    }
}

}  // namespace

BENCHMARK(BM_FloorCopyProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorBareParseProcess)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramOpenLargeDrawing)->Unit(benchmark::kMillisecond);

// The program's run and its floor, timed one after the other in every pair.
struct PairedTimes {
    std::vector<double> program;
    std::vector<double> floor;
};

template <class Program, class Floor>
PairedTimes TimePairs(Program program, Floor floor, int pairs = 21)
{
    PairedTimes times;
    program();  // unmeasured: caches warm for both
    floor();
    for (int i = 0; i < pairs; ++i) {
        times.program.push_back(bench::MedianSeconds(program, 1));
        times.floor.push_back(bench::MedianSeconds(floor, 1));
    }
    return times;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The command files the stand-in has been handed so far: each ends with "setfilenotuptodate".
int HandedCommandFiles()
{
    std::ifstream in(StandinRecord());
    int count = 0;
    for (std::string line; std::getline(in, line);)
        count += line == "setfilenotuptodate";
    return count;
}

// The transfers one run makes.
template <class Program>
int TransfersOf(Program program)
{
    const int before = HandedCommandFiles();
    program();
    return HandedCommandFiles() - before;
}

// The time a transfer waits whatever the program does: the dialog's two closing ticks.
double TransferWaitSeconds()
{
    return 2 * CDatentransferDlg::Timing{}.closeMs / 1e3;
}

// `transfers`: the transfers of one program run, whose closing ticks count into its floor.
void PrintPairs(const char* what, const char* floorName, const PairedTimes& times, int transfers = 0)
{
    const double waits = transfers * TransferWaitSeconds();
    std::vector<double> ratios;
    for (size_t i = 0; i < times.program.size() && i < times.floor.size(); ++i)
        ratios.push_back(times.program[i] / (times.floor[i] + waits));
    char text[160];
    if (transfers == 1)
        std::snprintf(text, sizeof text, "%s %.1f ms + the transfer's closing ticks %.1f ms", floorName,
                      Median(times.floor) * 1e3, waits * 1e3);
    else if (transfers > 1)
        std::snprintf(text, sizeof text, "%s %.1f ms + the closing ticks of %d transfers %.1f ms", floorName,
                      Median(times.floor) * 1e3, transfers, waits * 1e3);
    else
        std::snprintf(text, sizeof text, "%s %.1f ms", floorName, Median(times.floor) * 1e3);
    std::printf("%s %.1f ms beside %s: ratio %.2f, median ratio of the %zu pairs %.2f (goal: 2.00 or less)\n", what,
                Median(times.program) * 1e3, text, Median(times.program) / (Median(times.floor) + waits),
                ratios.size(), Median(ratios));
}

int main(int argc, char** argv)
{
    Standin standin;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    Spawn({MORV9274_BINARY, "-cmdfile", CommandFile("new")});
    const std::string set = (Home() / "para" / "para.par").string();
    const std::string copy = (Home() / "copy.par").string();
    auto copySet = [&] { return Spawn({"cp", set, copy}); };
    const std::string newFile = CommandFile("new");
    const std::string saveFile = CommandFile("save");
    const auto runNew = [&] { return Spawn({MORV9274_BINARY, "-cmdfile", newFile}); };
    const auto runSave = [&] { return Spawn({MORV9274_BINARY, "-cmdfile", saveFile}); };
    int transfers = TransfersOf(runNew);
    PrintPairs("\"new\"", "cp of the set", TimePairs(runNew, copySet), transfers);
    transfers = TransfersOf(runSave);
    PrintPairs("\"save\"", "cp of the set", TimePairs(runSave, copySet), transfers);

    PrepareOpen(SAMPLE_DRAWING);
    transfers = TransfersOf(OpenLargeDrawing);
    PrintPairs("\"open\" of the shipped sample", "its bare parse",
               TimePairs(OpenLargeDrawing, [] { return Spawn({BARE_PARSE_BINARY, SAMPLE_DRAWING}); }), transfers);
    PrepareOpen();
    transfers = TransfersOf(OpenLargeDrawing);
    PrintPairs("\"open\" of the large drawing", "its bare parse", TimePairs(OpenLargeDrawing, BareParseLargeDrawing),
               transfers);
    benchmark::Shutdown();
    std::filesystem::remove_all(Home());
    return 0;
}
