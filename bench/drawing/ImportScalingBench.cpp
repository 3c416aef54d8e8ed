// How the drawing import's cost grows: with the size of a flat export (lines of one point each, 10,000 to 80,000,
// fitted to a linear cost), and with the depth at which the same number of elements stands (side by side, then
// nested 8, 32, 128 and 255 levels deep), the whole parse and the handler alone. Measured: seven times the processor
// time for eight times the lines (a handler that looked each object up among those before it took eighty times); the
// handler alone 0.9 to 1.0 times the processor time nested as side by side (one that looked for an open object through
// the open levels at each element took 1.7 to 2.2 times, one that built each element's path through them fifty-five).
#include "bench/BenchFolder.h"
#include "drawing/CSaxHandler.h"
#include "drawing/ParseXml.h"

#include <benchmark/benchmark.h>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void WriteExport(const std::string& xml)
{
    std::ofstream("VORNA.xml", std::ios::binary) << xml;
}

std::string Lines(long count)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n";
    for (long i = 0; i < count; ++i)
        xml += "<object><type>polylinie</type><id>" + std::to_string(1000 + i) +
            "</id><name>Linie</name><point><x>1</x><y>2</y></point></object>\n";
    return xml + "</output>\n";
}

// About 400,000 elements "g" inside "output", in blocks nested `levels` deep.
std::string Nested(long levels)
{
    std::string block;
    for (long i = 0; i < levels; ++i)
        block += "<g>";
    for (long i = 0; i < levels; ++i)
        block += "</g>";
    std::string xml = "<?xml version=\"1.0\"?>\n<output>";
    for (long b = 0; b < 400'000 / levels; ++b)
        xml += block;
    return xml + "</output>";
}

void Import(benchmark::State& state)
{
    for (auto _ : state)
        if (drawing::ParseXml("VORNA.xml") != 0)
            std::abort();
}

void BM_ImportFlatLines(benchmark::State& state)
{
    WriteExport(Lines(state.range(0)));
    Import(state);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ImportFlatLines)
    ->RangeMultiplier(2)
    ->Range(10'000, 80'000)
    ->Complexity(benchmark::oN)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_ImportNestedElements(benchmark::State& state)
{
    WriteExport(Nested(state.range(0)));
    Import(state);
}
BENCHMARK(BM_ImportNestedElements)
    ->Arg(1)
    ->Arg(8)
    ->Arg(32)
    ->Arg(128)
    ->Arg(255)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The handler alone over the elements of Nested(levels), from the start of "output" to its end: the parser's own
// lookups through the open levels cost it more nested, within the nesting bound, and hide the handler's share.
void BM_HandlerNestedElements(benchmark::State& state)
{
    const long levels = state.range(0);
    const std::u16string output = u"output", g = u"g";
    for (auto _ : state) {
        CSaxHandler handler;
        handler.OnXmlEvent(CSaxHandler::kStart, output.data(), output.size());
        for (long b = 0; b < 400'000 / levels; ++b) {
            for (long i = 0; i < levels; ++i) handler.OnXmlEvent(CSaxHandler::kStart, g.data(), g.size());
            for (long i = 0; i < levels; ++i) handler.OnXmlEvent(CSaxHandler::kEnde, g.data(), g.size());
        }
        handler.OnXmlEvent(CSaxHandler::kEnde, output.data(), output.size());
    }
}
BENCHMARK(BM_HandlerNestedElements)
    ->Arg(1)
    ->Arg(CSaxHandler::kMaxTiefe - 1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The import writes into "para" of the current directory: a temporary program directory of its own.
    const bench::BenchFolder folder("import-scaling-bench", bench::BenchFolder::Drawing::None);
    xercesc::XMLPlatformUtils::Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    xercesc::XMLPlatformUtils::Terminate();
    return 0;
}
