// A run that cannot go on says so in one line naming what it was doing: a fatal signal in the middle of the parse of
// the drawing export ends the run as that signal does, after the line; a lack of memory is told as such and the run
// ends through its one exit path, never with the run-time library's report of an exception nobody caught.
#include "ProgramRun.h"
#include "StandinFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

using testsupport::ProgramResult;

namespace {

// A drawing of one comparison.
const std::string kDrawing =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<output>\n<object><type>rectangle</type><id>500</id><name>"
    "Vergleich$0</name><groupobject><type>rectangle</type><id>501</id><name>Biblio-Vers 11</name></groupobject>"
    "</object>\n</output>\n";

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class FatalEndTest : public testsupport::StandinFixture {
protected:
    // Preloads the library into the program's runs from now on; in the sanitizer build it comes before the
    // sanitizer's runtime.
    void Preload(const char* library)
    {
        const char* asan = std::getenv("ASAN_OPTIONS");
        m_home.SetEnvironment("LD_PRELOAD", library);
        m_home.SetEnvironment("ASAN_OPTIONS",
                              std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0");
    }
};

}  // namespace

// Each fatal signal, met for real in the middle of a read of the drawing export by the parse, is told in one line that
// names the signal and the file the run was reading, and the run then ends as that signal ends it.
TEST_F(FatalEndTest, AFatalSignalInTheParseIsToldAndEndsTheRunAsTheSignalDoes)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's runtime handles the faults of the run itself";
#endif
    const struct {
        const char* name;
        int number;
    } signals[] = {{"SIGSEGV", 11}, {"SIGBUS", 7}, {"SIGFPE", 8}, {"SIGILL", 4}, {"SIGABRT", 6}};
    m_home.WriteFile("VORNA.xml", kDrawing);
    Preload(FAULT_AT_READ_LIBRARY);
    m_home.SetEnvironment("FAULT_READ_OF", "VORNA.xml");
    for (const auto& signal : signals) {
        SCOPED_TRACE(signal.name);
        m_home.SetEnvironment("FAULT_SIGNAL", signal.name);
        const ProgramResult result = m_home.RunCommand(Command("open"));
        const std::string err = m_home.ReadFile("stderr.txt");
        EXPECT_EQ(result.exitCode, 128 + signal.number) << err;
        const std::string line =
            "morv9274: the run ended at signal " + std::to_string(signal.number) + " (" + signal.name + ", ";
        EXPECT_EQ(Count(err, "morv9274: the run ended at signal"), 1u) << err;
        EXPECT_EQ(Count(err, line), 1u) << err;
        EXPECT_NE(err.find(") while reading the drawing export " + m_home.Path("VORNA.xml") +
                           "; the command is not carried out to its end; give the command again"),
                  std::string::npos)
            << err;
    }
}

// Under a limit of the address space too small for the whole of an "open", the run that meets an allocation it cannot
// make says that memory ran out, and what it was doing, and ends through its one exit path (exit code 0, as every run
// ends): never with "terminate called after throwing an instance of 'std::bad_alloc'", and never at a signal.
TEST_F(FatalEndTest, ALackOfMemoryIsToldAndTheRunEndsThroughItsExitPath)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's runtime reserves more address space than the limits give";
#endif
    m_home.WriteFile("VORNA.xml", kDrawing);
    // The program started by a shell that limits its address space first, as "ulimit -v" in a terminal does.
    const std::string limited = m_home.Path("limited.sh");
    m_home.WriteFile("limited.sh",
                     "#!/bin/sh\nulimit -v \"$MEMORY_LIMIT_KB\" || exit 99\nexec \"" + std::string(MORV9274_BINARY) +
                         "\" \"$@\"\n");
    ASSERT_EQ(chmod(limited.c_str(), 0700), 0);
    m_home.UseProgram(limited);
    int toldShort = 0;
    for (int megabytes = 60; megabytes <= 100; megabytes += 4) {
        SCOPED_TRACE(std::to_string(megabytes) + " MB");
        m_home.SetEnvironment("MEMORY_LIMIT_KB", std::to_string(megabytes * 1024));
        const ProgramResult result = m_home.RunCommand(Command("open"));
        const std::string err = m_home.ReadFile("stderr.txt");
        EXPECT_EQ(result.exitCode, 0) << err;
        EXPECT_EQ(err.find("terminate called"), std::string::npos) << err;
        EXPECT_EQ(err.find("the run ended at signal"), std::string::npos) << err;
        const size_t told = Count(err, "morv9274: not enough memory to go on ");
        EXPECT_LE(told, 1u) << err;
        toldShort += static_cast<int>(told);
        if (told == 1) {
            EXPECT_NE(err.find("; the command is not carried out to its end; close other programs or let the run use "
                               "more memory (ulimit -v), then give the command again"),
                      std::string::npos)
                << err;
        }
    }
    EXPECT_GT(toldShort, 0) << "no limit was short enough for the run to meet an allocation it could not make";
}
