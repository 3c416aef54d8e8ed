// A read of the working set, or of the compiled data, that fails at each of its reads in turn while the real program
// compiles and exports through its forms (driven by wnddrive beside the drawing-tool stand-in): the run either writes
// what a run without the failure writes, or stops with its box and a line naming the cause, and writes and commits
// nothing. A target that cannot be written ends the run with its box and a line too.
#include "ProgramRun.h"
#include "StandinFixture.h"
#include "TwoComparisonsDrawing.h"

#include "DriveLine.h"
#include "platform/RemoteWindow.h"
#include "platform/WindowTypes.h"
#include "resources/ProductionIds.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using testsupport::IdText;
using testsupport::ProgramResult;

namespace {

constexpr const char* kShowExport = "32900";
constexpr const char* kExportForm = "251";
// What stands at the target before each run: a failed run leaves it.
const std::string kEarlier = "what an earlier run wrote";
// More reads than any run of these makes.
constexpr int kMostReads = 400;

void Do(const std::vector<std::string>& args)
{
    testsupport::ExpectWndDrive(WNDDRIVE, args);
}

// One way through the forms that writes a file from the working set.
struct Production {
    const char* name;
    const char* target;  // relative to the program folder
    std::function<void()> use;
    std::vector<std::string> failureBoxes;  // each a box a stopped run may end with
    // The box of a run whose file is written whole from a set read whole, but whose own settings, stored into the
    // working copy afterwards, could not be committed; empty where the file is written last.
    std::string settingsBox;
    // The file in "para" whose reads fail.
    const char* unread = "morv9274.par";
    // A run stopped by that file may have committed the set as a clean run does: the file is read after the commit.
    bool readAfterCommit = false;
    // Whether the line of a run stopped at the compile says that the target, the function-data file, is not made.
    bool tellsNotMade = false;
};

Production Compile(const char* unread = "morv9274.par")
{
    return {"the compile",
            "KRX9274_Funktionsdaten/plant.dat",
            [] {
                // The evaluation's messages show the protocol first; the toolbar switches to the compiler.
                Do({"command", IdText(ID_SHOW_COMPILER)});
                Do({"answer", "YES"});
                Do({"click", IdText(IDC_COMPILER_CONVERT)});
            },
            {testsupport::BoxLine(messages::kCompileFailed, "plant.dat"),
             testsupport::BoxLine(messages::kWorkCopyNotPrepared)},
            {},
            unread,
            std::string(unread) == "datFile.dat",
            // A failed read of the compiled data names the target it is not copied to.
            std::string(unread) == "morv9274.par"};
}

Production Export()
{
    return {"the export",
            "KRX9274_Doku/plant.txt",
            [] {
                Do({"answer", "YES"});
                Do({"--window", "frame", "command", kShowExport});
                Do({"--window", kExportForm, "click", IdText(IDC_EXPORT_RUN)});
                testsupport::WaitForTheFrame(WNDDRIVE);
            },
            {testsupport::BoxLine(messages::kExportFailed, "plant.txt"),
             testsupport::BoxLine(messages::kWorkCopyNotPrepared)},
            testsupport::BoxLine(messages::kFunctionSaveFailed)};
}

// The program's own lines in a standard error, which holds the boxes' echo too: they begin with its name.
std::vector<std::string> ProgramLines(const std::string& err)
{
    std::vector<std::string> lines;
    for (size_t start = 0, end = 0; start < err.size(); start = end + 1) {
        end = std::min(err.find('\n', start), err.size());
        if (err.compare(start, 10, "morv9274: ") == 0)
            lines.push_back(err.substr(start, end - start));
    }
    return lines;
}

class WorkingSetReadTest : public testsupport::StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(m_home.RunCommand(Command("new")).exitCode, 0);
        // A drawing of two comparisons: their records are read, repaired and written back by the compile and the export.
        m_home.WriteFile("VORNA.xml", testsupport::TwoComparisonsDrawing());
        // The first run evaluates the drawing into the set: its functions are made and committed.
        ASSERT_EQ(m_home.RunWindowCommand(Command("parser")).exitCode, 0);
    }

    ProgramResult Run(const Production& production)
    {
        return m_home.RunWindowCommand(Command("parser"), [&] {
            production.use();
            EXPECT_TRUE(platform::remote::Post(testsupport::kFrameTitle, WM_CLOSE, 0, 0));
        });
    }

    // Every read of the working set in turn fails, in a run of its own from the same files.
    void FailEachRead(const Production& production)
    {
        m_home.WriteFile(production.target, kEarlier);
        const std::string committed = m_home.ReadFile("para/para.par");
        const std::string working = m_home.ReadFile("para/morv9274.par");
        const ProgramResult clean = Run(production);
        ASSERT_EQ(clean.exitCode, 0);
        const std::string cleanTarget = m_home.ReadFile(production.target);
        const std::string cleanCommitted = m_home.ReadFile("para/para.par");
        ASSERT_NE(cleanTarget, kEarlier) << testsupport::JoinLines(clean.boxes);

        const std::string injected = m_home.Path("injected");
        m_home.SetEnvironment("LD_PRELOAD", EIO_AT_READ_LIBRARY);
        // In the sanitizer build the preloaded library comes before the sanitizer's runtime.
        const char* asan = std::getenv("ASAN_OPTIONS");
        m_home.SetEnvironment("ASAN_OPTIONS",
                              std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0");
        m_home.SetEnvironment("EIO_READ_OF", production.unread);
        m_home.SetEnvironment("EIO_INJECTED", injected);
        int stopped = 0;
        int read = 1;
        for (; read <= kMostReads; ++read) {
            m_home.WriteFile("para/para.par", committed);
            m_home.WriteFile("para/morv9274.par", working);
            m_home.WriteFile(production.target, kEarlier);
            std::filesystem::remove(injected);
            m_home.SetEnvironment("EIO_AT_READ", std::to_string(read));
            const ProgramResult result = Run(production);
            if (!std::filesystem::exists(injected))
                break;
            const std::string err = m_home.ReadFile("stderr.txt");
            const std::string target = m_home.ReadFile(production.target);
            const std::string set = m_home.ReadFile("para/para.par");
            SCOPED_TRACE(std::string(production.name) + ", read " + std::to_string(read) + " of " + production.unread +
                         " failed; standard error:\n" + err);
            EXPECT_EQ(result.exitCode, 0);
            EXPECT_EQ(err.find("could not be written"), std::string::npos) << "a read is told as a write";
            // One failed read is one cause: told by one line, whichever steps of the run met it.
            const size_t unread = err.find(" could not be read (");
            EXPECT_TRUE(unread == std::string::npos ||
                        err.find(" could not be read (", unread + 1) == std::string::npos)
                << "one line for one cause";
            if (target == cleanTarget && set == cleanCommitted) {
                EXPECT_EQ(err.find("could not be read"), std::string::npos);
                continue;
            }
            const bool told = err.find("/para/" + std::string(production.unread) +
                                       " could not be read (Input/output error): ") != std::string::npos;
            const auto boxed = [&](const std::vector<std::string>& wanted) {
                for (const std::string& box : result.boxes)
                    if (std::find(wanted.begin(), wanted.end(), box) != wanted.end())
                        return true;
                return false;
            };
            ++stopped;
            if (target == cleanTarget && !production.settingsBox.empty()) {
                // Written whole before the settings' commit failed: that commit is refused and told.
                EXPECT_TRUE(told);
                EXPECT_TRUE(boxed({production.settingsBox})) << testsupport::JoinLines(result.boxes);
                EXPECT_EQ(set.size(), committed.size());
                continue;
            }
            EXPECT_TRUE(target == kEarlier) << "the target is written from a set read in part";
            EXPECT_TRUE(set == committed || (production.readAfterCommit && set == cleanCommitted))
                << "a set read in part is committed";
            EXPECT_TRUE(told);
            EXPECT_TRUE(boxed(production.failureBoxes)) << testsupport::JoinLines(result.boxes);
            // A read that fails at the compile (after the question whether the target is replaced) is told with
            // what the stop leaves undone: the function-data file, and nothing else. The set loses nothing by it:
            // what the compile writes back are its repairs, which the next compile makes again.
            const size_t asked = err.find("which exists already: yes ");
            if (production.tellsNotMade && asked != std::string::npos && err.find(" could not be read (") > asked) {
                EXPECT_NE(err.find("the function-data file " + m_home.Path(production.target) + " is not made", asked),
                          std::string::npos);
                EXPECT_EQ(err.find("not stored in the set", asked), std::string::npos);
            }
        }
        EXPECT_LT(read, kMostReads) << "the reads did not end";
        EXPECT_GT(stopped, 0) << "no read that failed stopped the run";
        std::printf("%s: %d reads of %s, %d of them stopped the run when they failed\n", production.name, read - 1,
                    production.unread, stopped);
    }
};

TEST_F(WorkingSetReadTest, AFailedReadStopsTheCompileWithItsCause)
{
    FailEachRead(Compile());
}

TEST_F(WorkingSetReadTest, AFailedReadOfTheCompiledDataStopsTheCompileWithItsCause)
{
    FailEachRead(Compile("datFile.dat"));
}

TEST_F(WorkingSetReadTest, AFailedReadStopsTheExportWithItsCause)
{
    FailEachRead(Export());
}

// A disc without room for a new file in the target's folder: the run ends with its box and one line that names the
// target and the cause, and the target stays as it was.
TEST_F(WorkingSetReadTest, ATargetThatCannotBeWrittenEndsTheRunWithItsLine)
{
    for (const Production& production : {Compile(), Export()}) {
        SCOPED_TRACE(production.name);
        const std::string folder = std::filesystem::path(production.target).parent_path();
        m_home.WriteFile(production.target, kEarlier);
        m_home.SetEnvironment("LD_PRELOAD", NO_ROOM_FOR_LIBRARY);
        const char* asan = std::getenv("ASAN_OPTIONS");
        m_home.SetEnvironment("ASAN_OPTIONS",
                              std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0");
        m_home.SetEnvironment("NO_ROOM_IN", folder);
        const ProgramResult result = Run(production);
        m_home.SetEnvironment("NO_ROOM_IN", std::nullopt);
        m_home.SetEnvironment("LD_PRELOAD", std::nullopt);
        m_home.SetEnvironment("ASAN_OPTIONS", asan ? std::optional<std::string>(asan) : std::nullopt);
        const std::string err = m_home.ReadFile("stderr.txt");
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(m_home.ReadFile(production.target), kEarlier);
        ASSERT_FALSE(result.boxes.empty());
        EXPECT_EQ(result.boxes.back(), production.failureBoxes.front()) << testsupport::JoinLines(result.boxes);
        // The question before the target is replaced has its line first.
        std::vector<std::string> lines = ProgramLines(err);
        ASSERT_EQ(lines.size(), 2u) << err;
        EXPECT_NE(lines[0].find("which exists already: yes "), std::string::npos) << err;
        lines.erase(lines.begin());
        const std::string cause =
            "morv9274: " + m_home.Path(production.target) + " could not be written (No space left on device): ";
        EXPECT_EQ(lines[0].substr(0, cause.size()), cause) << err;
    }
}

// A symbolic link of the user's own that points to nothing where the default folder of the compile or the export goes
// (KRX9274_Funktionsdaten, KRX9274_Doku beside the drawing export): the run ends with its box and one line that names
// the link and where it points, and each step the line gives, followed as given, lets the next run write the file.
TEST_F(WorkingSetReadTest, ADanglingLinkWhereTheDefaultFolderGoesIsNamedWithStepsThatWork)
{
    namespace fs = std::filesystem;
    for (const Production& production : {Compile(), Export()}) {
        const std::string folder = fs::path(production.target).parent_path();
        const std::string link = m_home.Path(folder);
        const std::string target = m_home.Path("elsewhere/" + folder);
        const std::string steps[] = {"rm " + link + "; mkdir " + link, "mkdir -p " + target};
        for (const std::string& step : steps) {
            SCOPED_TRACE(std::string(production.name) + ", " + step);
            fs::remove_all(link);
            fs::remove_all(m_home.Path("elsewhere"));
            fs::create_symlink(target, link);
            const ProgramResult failed = Run(production);
            const std::string err = m_home.ReadFile("stderr.txt");
            EXPECT_EQ(failed.exitCode, 0);
            ASSERT_FALSE(failed.boxes.empty());
            EXPECT_EQ(failed.boxes.back(), production.failureBoxes.front()) << testsupport::JoinLines(failed.boxes);
            const std::vector<std::string> lines = ProgramLines(err);
            ASSERT_EQ(lines.size(), 1u) << err;
            const std::string reason =
                "the symbolic link " + link + ", where a folder goes, points to " + target + ", which is not there";
            EXPECT_NE(lines[0].find(" could not be written (" + reason + "): "), std::string::npos) << err;
            EXPECT_NE(lines[0].find("; remove the link and make the folder in its place (" + steps[0] +
                                    "), or make the folder it points to (" + steps[1] +
                                    "), then give the command again"),
                      std::string::npos)
                << err;
            ASSERT_EQ(std::system(step.c_str()), 0) << step;
            const ProgramResult again = Run(production);
            EXPECT_EQ(again.exitCode, 0);
            EXPECT_EQ(testsupport::JoinLines(again.boxes), "");
            EXPECT_EQ(m_home.ReadFile("stderr.txt"), "") << "the step followed";
            EXPECT_TRUE(m_home.Exists(production.target));
        }
    }
}

}  // namespace
