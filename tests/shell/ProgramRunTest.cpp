// A program a test starts ends with the test program, however it ends: left running, it would keep the test
// program's standard output open, and ctest, which reads it, would wait for it up to the test's limit. And it meets
// no run of the user's own, not even where its runtime folder is passed over.
#include "ChildProcess.h"
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(ProgramRunTest, AProgramStartedEndsWithTheTestProgramThatWasKilled)
{
    // As the test's own user, and as another (the start then goes through a change of user).
    for (const uid_t user : {uid_t(0), uid_t(65534)}) {
        SCOPED_TRACE("user " + std::to_string(user));
        if (user != 0 && geteuid() != 0)
            continue;
        testsupport::ProgramHome home;
        home.UseProgram("/bin/sleep");
        if (user != 0)
            home.RunAsUser(user);
        EXPECT_EQ(testsupport::StartedEndsWithKilledProgram([&home] { return home.Start({"600"}); }), "");
    }
}

TEST(ProgramRunTest, ARunWhoseRuntimeFolderIsPassedOverKeepsItsObjectsInTheTestsOwnFolder)
{
    // The fallback of a run whose XDG_RUNTIME_DIR others can enter is the user's shared one under the temporary
    // folder: there a test's run would take the single instance, and the DDE service, of a program the user has open.
    testsupport::ProgramHome home;
    ASSERT_FALSE(home.TemporaryFolder().empty());
    const std::filesystem::path open = home.Dir() / "open";
    std::filesystem::create_directories(open);
    ASSERT_EQ(chmod(open.c_str(), 0755), 0);
    home.SetEnvironment("XDG_RUNTIME_DIR", open.string());
    home.WriteFile("VORNA.xml", "<output/>");
    const testsupport::ProgramResult result = home.RunCommand({{"-cmd", "new"}, {"-xmlpath", home.Path("VORNA.xml")}});
    EXPECT_EQ(result.exitCode, 0);
    const std::filesystem::path fallback = home.TemporaryFolder() / ("win32-objects-" + std::to_string(getuid()));
    EXPECT_NE(home.ReadFile("stderr.txt").find("is passed over for " + fallback.string() + ","), std::string::npos)
        << home.ReadFile("stderr.txt");
    std::error_code ec;
    EXPECT_FALSE(std::filesystem::is_empty(fallback, ec)) << "the run's single instance and services are there";
    EXPECT_FALSE(ec) << ec.message();
}

}  // namespace
