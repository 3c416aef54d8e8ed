// An exception that crosses the boundary of the XML import module, in a fresh process that has thrown none before:
// thrown by the program's code under the module's parse (a box the parser's handler shows through the program), it
// is caught at the module's entry and told in one line naming it; thrown by the parser library's code under the
// program's (the box's code calls into the library), the library catches it and takes it for an error of the
// document. Either way the run goes on and the parse ends with a failure: one C++ runtime handles the throw and the
// catch. With a second runtime in the program the run aborts without a word of the exception.
#include "drawing/ParseXml.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct ProbeRun {
    int status = -1;  // waitpid's status
    std::string out;
    std::string err;
};

std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class XmlBoundaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
            ("xml-boundary-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "para");
        // An element that ends another's tag: the parser reports a fatal error, which the handler shows as a box.
        std::ofstream(m_dir / "broken.xml") << "<?xml version=\"1.0\"?>\n<output><object></output>\n";
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The probe with the arguments given, then the document.
    ProbeRun Run(std::vector<std::string> args)
    {
        std::string program = XML_BOUNDARY_PROBE;
        args.insert(args.begin(), program);
        args.push_back((m_dir / "broken.xml").string());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const std::string out = (m_dir / "out").string();
        const std::string err = (m_dir / "err").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The exchange files go to "para" of the current directory.
        const std::filesystem::path before = std::filesystem::current_path();
        std::filesystem::current_path(m_dir);
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        std::filesystem::current_path(before);
        posix_spawn_file_actions_destroy(&actions);
        ProbeRun run;
        if (spawned != 0 || waitpid(pid, &run.status, 0) != pid)
            ADD_FAILURE() << "the probe did not run: " << program;
        run.out = Read(out);
        run.err = Read(err);
        return run;
    }

    std::filesystem::path m_dir;
};

// How the run ended, for a failure's message.
std::string Ending(const ProbeRun& run)
{
    if (WIFSIGNALED(run.status))
        return "killed by signal " + std::to_string(WTERMSIG(run.status));
    return "exit " + std::to_string(WEXITSTATUS(run.status));
}

// The probe loads the module from its own folder: that file is the module the build made last (a second name for
// it, or its copy), not one left from an earlier build, else every run below tests an old module.
TEST(XmlBoundaryModuleTest, TheModuleBesideTheProbeIsTheModuleBuilt)
{
    const std::filesystem::path beside =
        std::filesystem::path(XML_BOUNDARY_PROBE).parent_path() / std::filesystem::path(XML_MODULE).filename();
    struct stat built {};
    struct stat used {};
    ASSERT_EQ(stat(XML_MODULE, &built), 0) << XML_MODULE;
    ASSERT_EQ(stat(beside.c_str(), &used), 0) << beside;
    if (built.st_dev == used.st_dev && built.st_ino == used.st_ino)
        return;
    EXPECT_TRUE(Read(XML_MODULE) == Read(beside)) << beside << " differs from " << XML_MODULE;
}

TEST_F(XmlBoundaryTest, TheProgramsExceptionUnderTheParseIsCaughtAtTheModulesEntryAndNamed)
{
    const ProbeRun run = Run({"program"});
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
        << Ending(run) << "\nout: " << run.out << "\nerr: " << run.err;
    EXPECT_EQ(run.out, "parse " + std::to_string(drawing::kParseAusnahme) + "\n");
    EXPECT_NE(run.err.find("ended at an exception: the probe's first box cannot be shown; the drawing is taken as "
                           "unreadable; export the drawing again from the drawing tool, then give the command again\n"),
              std::string::npos)
        << run.err;
}

TEST_F(XmlBoundaryTest, TheLibrarysExceptionUnderTheProgramsCodeIsCaughtInTheLibrary)
{
    const ProbeRun run = Run({"library"});
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
        << Ending(run) << "\nout: " << run.out << "\nerr: " << run.err;
    // The parser library caught its own exception and took it for an error of the document.
    EXPECT_EQ(run.out, "parse " + std::to_string(drawing::kParseFehler) + "\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace

// The parser library starts on a thread of its own beside the program's start. An allocation that fails at any point
// of that start (each of the first, then one in so many), in the module's code or the library's, ends neither the thread nor the run: the start is told failed
// in one line naming it, no parse runs on a library made halfway, and the drawing is taken as unreadable; where the
// library itself gets over the failure, the parse runs as without it.
TEST_F(XmlBoundaryTest, AnAllocationFailingAnywhereInTheParsersStartIsToldInOneLine)
{
    std::filesystem::create_directory(m_dir / "children");
    const ProbeRun probe = Run({"oom", (m_dir / "children").string()});
    ASSERT_TRUE(WIFEXITED(probe.status) && WEXITSTATUS(probe.status) == 0) << Ending(probe) << "\n" << probe.err;
    std::istringstream lines(probe.out);
    std::string line;
    int runs = 0;
    int told = 0;
    while (std::getline(lines, line)) {
        long n = 0, exit = 0, parse = 0, count = 0;
        int err = 0;
        if (std::sscanf(line.c_str(), "run %ld exit %ld parse %ld lines %ld err %n", &n, &exit, &parse, &count, &err) !=
            4)
            continue;
        ++runs;
        const std::string errText = line.substr(static_cast<size_t>(err));
        SCOPED_TRACE("allocation " + std::to_string(n) + " failed: " + line);
        ASSERT_EQ(exit, 0);
        if (parse == drawing::kParseInitFehler) {
            ++told;
            EXPECT_EQ(count, 1);
            EXPECT_NE(errText.find("the parser library of the XML import cannot start ("), std::string::npos);
            EXPECT_NE(errText.find("the drawing is taken as unreadable"), std::string::npos);
        } else {
            EXPECT_EQ(parse, drawing::kParseFehler);
            EXPECT_EQ(count, 0);
        }
    }
    // The last run failed no allocation: the start made fewer than its number.
    EXPECT_NE(probe.out.find("\nallocations "), std::string::npos) << probe.out;
    EXPECT_GT(runs, 300) << probe.out;
    EXPECT_GT(told, 0) << "no failed allocation stopped the parser's start";
}
