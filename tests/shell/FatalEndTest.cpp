// A run that cannot go on says so in one line naming what it was doing: a fatal signal in the middle of the parse of
// the drawing export ends the run as that signal does, after the line; so does a request to end from outside in the
// middle of a write, which leaves the files whole; a lack of memory, at any point of the start too, is told as such
// and the run ends through its one exit path, never with the run-time library's report of an exception nobody caught.
#include "ProgramRun.h"
#include "StandinFixture.h"

#include "store/CParaDaten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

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

// The lines the program wrote on standard error.
std::vector<std::string> Lines(const std::string& err)
{
    std::vector<std::string> lines;
    for (size_t at = 0, end = 0; at < err.size(); at = end + 1) {
        end = err.find('\n', at);
        if (end == std::string::npos)
            end = err.size();
        lines.push_back(err.substr(at, end - at));
    }
    return lines;
}

class FatalEndTest : public testsupport::StandinFixture {
protected:
    // Whether the file is a whole parameter set.
    bool IsSoundSet(const std::string& relative) const
    {
        bool sound = false;
        testsupport::WithParameterFile(m_home, relative, false, [&](CParaDaten& store) {
            sound = store.IsSoundFile(CParaDaten::kWorkFile);
        });
        return sound;
    }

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
                           "; the command is not carried out to its end and what was typed into an open form and not "
                           "saved is gone; give the command again"),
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
        // One cause, one line: the memory the limit leaves, not a parser that "failed to start before" nor an export
        // to be made again.
        EXPECT_LE(Count(err, "morv9274: ") - Count(err, "morv9274: no parameter set stands beside the drawing"), 1u)
            << err;
        EXPECT_EQ(err.find("failed to start before"), std::string::npos) << err;
        EXPECT_EQ(err.find("bad_alloc"), std::string::npos) << err;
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

// SIGTERM as the desktop sends it at the end of the session, SIGHUP as a closed terminal sends it, and SIGINT (Ctrl+C),
// met in the middle of each write of a "new" and of a "save": each is told in one line that names the signal, the
// command the run was carrying out and what to do, and the run then ends as the signal ends it; the working set and
// the person's set beside the drawing are left whole (the person's as it was, or the working set stored whole).
TEST_F(FatalEndTest, ARequestToEndInTheMiddleOfAWriteIsToldAndLeavesTheFilesWhole)
{
    const struct {
        const char* name;
        int number;
    } signals[] = {{"SIGTERM", 15}, {"SIGHUP", 1}, {"SIGINT", 2}};
    m_home.WriteFile("VORNA.xml", kDrawing);
    ASSERT_EQ(m_home.RunCommand(Command("new")).exitCode, 0);
    const std::string newSet = m_home.ReadFile("para/para.par");
    ASSERT_EQ(m_home.RunCommand(Command("save")).exitCode, 0);
    // The person's set differs from every set "new" makes.
    ASSERT_TRUE(testsupport::WithParameterFile(m_home, "plant.pvl", true, [](CParaDaten& store) {
        EXPECT_TRUE(store.SetSprache(CParaDaten::kWorkFile, 1));
    }));
    const std::string persons = m_home.ReadFile("plant.pvl");
    ASSERT_NE(persons, newSet);
    // The steps a write of each command is made in: the start's (the program folder's lock, the record of the
    // temporaries), the command's own, and the store beside the drawing.
    const std::map<std::string, std::set<std::string>> steps = {
        {"new", {"starting", "carrying out the command \"new\""}},
        {"save",
         {"starting", "carrying out the command \"save\"", "storing the set beside the drawing " + m_home.Path("plant.pvl")}},
    };
    for (const auto& signal : signals) {
        for (const char* command : {"new", "save"}) {
            int ended = 0;
            std::set<std::string> met;
            for (int n = 1; n < 50; ++n) {
                SCOPED_TRACE(std::string(signal.name) + " in write " + std::to_string(n) + " of \"" + command + "\"");
                m_home.WriteFile("plant.pvl", persons);
                m_home.Preload(KILL_AT_WRITE_LIBRARY, {{"KILL_AT_WRITE", std::to_string(n)}, {"KILL_SIGNAL", signal.name}});
                const ProgramResult result = m_home.RunCommand(Command(command));
                m_home.NoPreload();
                const std::string err = m_home.ReadFile("stderr.txt");
                if (result.exitCode == 0 && err.empty())
                    break;  // the command made fewer writes than n
                ++ended;
                EXPECT_EQ(result.exitCode, 128 + signal.number) << err;
                const std::vector<std::string> lines = Lines(err);
                ASSERT_EQ(lines.size(), 1u) << err;
                const std::string begin = "morv9274: the run was ended by signal " + std::to_string(signal.number) +
                                          " (" + signal.name + ", ";
                const std::string end = "; the command is not carried out to its end and what was typed into an "
                                        "open form and not saved is gone; give the command again once the session or "
                                        "the person that ended the run lets it run to its end";
                const size_t whileAt = lines[0].find(") while ");
                ASSERT_TRUE(lines[0].rfind(begin, 0) == 0 && whileAt != std::string::npos &&
                            lines[0].size() > end.size() && lines[0].ends_with(end))
                    << err;
                const std::string step = lines[0].substr(whileAt + 8, lines[0].size() - end.size() - whileAt - 8);
                EXPECT_EQ(steps.at(command).count(step), 1u) << step;
                met.insert(step);
                EXPECT_TRUE(IsSoundSet("para/para.par")) << "the working set is whole";
                const std::string stored = m_home.ReadFile("plant.pvl");
                EXPECT_TRUE(stored == persons || stored == newSet) << "the person's set is whole";
            }
            EXPECT_EQ(met, steps.at(command)) << "a write in each step met the signal";
            // The next run finds the working set as the ended one left it and goes on with it.
            m_home.WriteFile("plant.pvl", persons);
            ASSERT_EQ(m_home.RunCommand(Command("new")).exitCode, 0);
            EXPECT_EQ(m_home.ReadFile("stderr.txt"), "");
        }
    }
}

// An allocation that fails at any point of the start, from the first the program makes (before main, in the making of
// its static objects) to the first of the command's own work, is told in the one line of a lack of memory, naming the
// start as what the run was doing, and the run ends through its one exit path with the working set and the person's
// set as they were: never with the run-time library's "terminate called", never without a word.
TEST_F(FatalEndTest, AnAllocationFailingAnywhereInTheStartIsToldAndLeavesTheFilesAsTheyWere)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's runtime makes the allocations of the run itself";
#endif
    m_home.WriteFile("VORNA.xml", kDrawing);
    ASSERT_EQ(m_home.RunCommand(Command("new")).exitCode, 0);
    ASSERT_EQ(m_home.RunCommand(Command("save")).exitCode, 0);
    const std::string working = m_home.ReadFile("para/para.par");
    const std::string persons = m_home.ReadFile("plant.pvl");
    const std::string told = "morv9274: not enough memory to go on starting; the command is not carried out to its "
                             "end; close other programs or let the run use more memory (ulimit -v), then give the "
                             "command again";
    int started = 0;
    for (int n = 1; n < 5000; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n) + " fails");
        m_home.Preload(FAIL_NEW_AT_LIBRARY, {{"FAIL_NEW_AT", std::to_string(n)}});
        const ProgramResult result = m_home.RunCommand(Command("new"));
        m_home.NoPreload();
        const std::string err = m_home.ReadFile("stderr.txt");
        // The start is over once the run is at a step of its own.
        if (err.find("morv9274: not enough memory to go on ") != std::string::npos && err.find(told) == std::string::npos)
            break;
        ++started;
        EXPECT_EQ(err, told + "\n");
        EXPECT_EQ(result.exitCode, 0) << err;
        EXPECT_TRUE(result.boxes.empty());
        EXPECT_TRUE(m_home.ReadFile("para/para.par") == working) << "the working set is as it was";
        EXPECT_TRUE(m_home.ReadFile("plant.pvl") == persons) << "the person's set is as it was";
        if (HasFailure())
            break;  // one start that ends without its line is enough to show; the next would show the same
    }
    EXPECT_GE(started, 20) << "the start made fewer allocations than it does";
}
