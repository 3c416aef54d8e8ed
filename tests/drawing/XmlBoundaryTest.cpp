// An exception that crosses the boundary of the XML import module, in a fresh process that has thrown none before:
// thrown by the program's code under the module's parse (a box the parser's handler shows through the program), it
// is caught at the module's entry and told in one line naming it; thrown by the parser library's code under the
// program's (the box's code calls into the library), the library catches it and takes it for an error of the
// document. Either way the run goes on and the parse ends with a failure: one C++ runtime handles the throw and the
// catch. With a second runtime in the program the run aborts without a word of the exception.
#include "drawing/ParseXml.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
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

    ProbeRun Run(const char* mode)
    {
        std::string program = XML_BOUNDARY_PROBE;
        std::string modeArg = mode;
        std::string document = (m_dir / "broken.xml").string();
        std::vector<char*> argv = {program.data(), modeArg.data(), document.data(), nullptr};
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

TEST_F(XmlBoundaryTest, TheProgramsExceptionUnderTheParseIsCaughtAtTheModulesEntryAndNamed)
{
    const ProbeRun run = Run("program");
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
    const ProbeRun run = Run("library");
    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
        << Ending(run) << "\nout: " << run.out << "\nerr: " << run.err;
    // The parser library caught its own exception and took it for an error of the document.
    EXPECT_EQ(run.out, "parse " + std::to_string(drawing::kParseFehler) + "\n");
    EXPECT_EQ(run.err, "");
}

}  // namespace
