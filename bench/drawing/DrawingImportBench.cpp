// The import of the large sample drawing into the exchange files, beside two measures of what it cannot do without:
// the parser's bare SAX parse of the same file with empty handlers, and its floor, that bare parse followed by plain
// writes of the exchange files' bytes (each file opened, truncated, written in one write and closed: no temporary, no
// rename, no sync). After the benchmarks the import and the floor are timed in pairs, one after the other (31 pairs),
// so that a machine busy with other work slows both alike; it prints the medians, the import's ratio to the bare parse
// (goal: 2.00 or less) and to its floor (goal: 1.50 or less), with the median ratio of the pairs beside each.
#include "bench/BenchFolder.h"
#include "bench/BenchSupport.h"
#include "drawing/ParseXml.h"

#include <benchmark/benchmark.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string g_xml;
// The exchange files one import of the drawing writes, name and bytes.
std::vector<std::pair<std::string, std::string>> g_files;

void BareParse()
{
    if (bench::BareSaxParse(g_xml.c_str()) != 0)
        std::abort();
}

void Import()
{
    if (drawing::ParseXml(g_xml.c_str()) != 0)
        std::abort();
}

// The exchange files' bytes, each written over the file of its name in "plain" as a plain program writes a file.
void PlainWrites()
{
    for (const auto& [name, bytes] : g_files) {
        const int fd = ::open(("plain/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            std::abort();
        ::close(fd);
    }
}

void Floor()
{
    BareParse();
    PlainWrites();
}

// Imports once and keeps what the import wrote into "para".
void ReadExchangeFiles()
{
    Import();
    g_files.clear();
    for (const auto& file : fs::directory_iterator("para")) {
        std::ifstream in(file.path(), std::ios::binary);
        g_files.emplace_back(file.path().filename().string(),
                             std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    std::sort(g_files.begin(), g_files.end());
    fs::create_directories("plain");
}

void BM_BareSaxParse(benchmark::State& state)
{
    for (auto _ : state)
        BareParse();
}
BENCHMARK(BM_BareSaxParse)->Unit(benchmark::kMillisecond);

void BM_PlainWrites(benchmark::State& state)
{
    for (auto _ : state)
        PlainWrites();
}
BENCHMARK(BM_PlainWrites)->Unit(benchmark::kMillisecond);

void BM_Floor(benchmark::State& state)
{
    for (auto _ : state)
        Floor();
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

void BM_DrawingImport(benchmark::State& state)
{
    for (auto _ : state)
        Import();
}
BENCHMARK(BM_DrawingImport)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The medians of the import's and the other's times, timed in pairs, and the median of the pairs' ratios.
struct Pairs {
    double import;
    double other;
    double ratio;
};

template <class Other>
Pairs TimePairs(Other other, int pairs = 31)
{
    std::vector<double> imports, others, ratios;
    for (int i = 0; i < pairs; ++i) {
        imports.push_back(bench::MedianSeconds(Import, 1));
        others.push_back(bench::MedianSeconds(other, 1));
        ratios.push_back(imports.back() / others.back());
    }
    return {Median(imports), Median(others), Median(ratios)};
}

}  // namespace

int main(int argc, char** argv)
{
    // Every side is timed warm: what one run frees stays with the process for the next. Left to itself the C library
    // decides by the size of the last large block freed whether to give freed memory back to the system, to be faulted
    // in again page by page at the next run; the import's large buffers cross those bounds where the bare parse's
    // small blocks do not, which tells nothing of the work of either (MORV_BENCH_MALLOC_DEFAULTS=1 leaves them).
    if (!std::getenv("MORV_BENCH_MALLOC_DEFAULTS")) {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
    }
    g_xml = std::string(MORV_SOURCE_DIR) + "/samples/drawings/gross.xml";
    // The import writes into "para" of the current directory: a temporary program directory of its own.
    const bench::BenchFolder folder("drawing-bench", bench::BenchFolder::Drawing::None);
    // Held for the whole run, as the program holds the library while it parses; both sides parse under it.
    xercesc::XMLPlatformUtils::Initialize();
    ReadExchangeFiles();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    size_t bytes = 0;
    for (const auto& file : g_files)
        bytes += file.second.size();
    const double writes = bench::MedianSeconds(PlainWrites, 31);
    const Pairs bare = TimePairs(BareParse);
    const Pairs floor = TimePairs(Floor);
    std::printf("bare SAX parse %.3f ms, import %.3f ms, ratio %.2f, median ratio of the %d pairs %.2f "
                "(goal: 2.00 or less)\n",
                bare.other * 1e3, bare.import * 1e3, bare.import / bare.other, 31, bare.ratio);
    std::printf("floor %.3f ms (the bare parse and plain writes of the %zu exchange files, %zu bytes, %.3f ms alone), "
                "import %.3f ms, ratio %.2f, median ratio of the %d pairs %.2f (goal: 1.50 or less)\n",
                floor.other * 1e3, g_files.size(), bytes, writes * 1e3, floor.import * 1e3, floor.import / floor.other,
                31, floor.ratio);
    benchmark::Shutdown();

    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
