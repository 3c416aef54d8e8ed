// An isolation with its program folder at a fixed path (the gallery's): two processes never use one such folder at
// once. The later one waits until the first has ended and then finds the folder empty but for its own; processes
// with folders of their own do not wait for each other. The lock the processes take among themselves is none the
// program takes in its folder.
#include "ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testsupport::ChildProcess;
using namespace std::chrono_literals;

namespace {

struct FixedHomeCase {
    const char* name;
    bool sameFolder;
};

void PrintTo(const FixedHomeCase& c, std::ostream* out)
{
    *out << c.name;
}

class FixedHomeTest : public ::testing::TestWithParam<FixedHomeCase> {
protected:
    void SetUp() override
    {
        m_base = fs::temp_directory_path() / ("fixed-home-" + std::to_string(getpid()));
        fs::remove_all(m_base);
        fs::create_directories(m_base);
    }
    void TearDown() override { fs::remove_all(m_base); }

    fs::path m_base;
};

TEST_P(FixedHomeTest, LaterProcessWaitsForTheFolder)
{
    const FixedHomeCase& c = GetParam();
    const fs::path first = m_base / "home";
    const fs::path second = c.sameFolder ? first : m_base / "other";
    ChildProcess a;
    ChildProcess b;
    ASSERT_TRUE(a.Start({IPC_PEER, "home", first.string()}));
    ASSERT_EQ(a.WaitFor("home"), "home ready");
    // The program locks its folder: the process's hold leaves that lock free.
    {
        const int folder = open(first.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        EXPECT_EQ(flock(folder, LOCK_EX | LOCK_NB), 0) << "the process holds the program's lock on its folder";
        close(folder);
    }
    ASSERT_TRUE(b.Start({IPC_PEER, "home", second.string()}));
    const std::string mine = "list " + std::to_string(a.Pid());
    std::string line;
    if (c.sameFolder) {
        // The first process's folder stays as it left it while the second is there.
        EXPECT_FALSE(b.ReadLine(line, 700ms)) << "the second process took the folder at once: " << line;
        ASSERT_TRUE(a.WriteLine("list"));
        EXPECT_EQ(a.WaitFor("list"), mine);
        ASSERT_TRUE(a.WriteLine("exit"));
        EXPECT_EQ(a.Wait(), 0);
    }
    EXPECT_EQ(b.WaitFor("home"), "home ready");
    ASSERT_TRUE(b.WriteLine("list"));
    EXPECT_EQ(b.WaitFor("list"), "list " + std::to_string(b.Pid()));
    if (!c.sameFolder) {
        ASSERT_TRUE(a.WriteLine("list"));
        EXPECT_EQ(a.WaitFor("list"), mine);
        ASSERT_TRUE(a.WriteLine("exit"));
        EXPECT_EQ(a.Wait(), 0);
    }
    ASSERT_TRUE(b.WriteLine("exit"));
    EXPECT_EQ(b.Wait(), 0);
    // The folder outlives its processes, empty.
    EXPECT_TRUE(fs::is_directory(second));
    EXPECT_TRUE(fs::is_empty(second));
}

INSTANTIATE_TEST_SUITE_P(Folders, FixedHomeTest,
                         ::testing::Values(FixedHomeCase{"SameFolder", true}, FixedHomeCase{"FoldersOfTheirOwn", false}),
                         [](const ::testing::TestParamInfo<FixedHomeCase>& info) { return info.param.name; });

}  // namespace
