// A test program's runtime folder: a death test's copy of the program runs in the program's folder, makes none of its
// own (a copy that aborts would leave it behind) and leaves the program's folder in place when it ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string AsPattern(const std::string& text)
{
    std::string pattern;
    for (char c : text) {
        if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

TEST(PrivateRuntimeFolderDeathTest, ACopyOfTheProgramRunsInTheProgramsFolderAndLeavesIt)
{
    // Each death test runs in a new run of the program, as a program started by the test would.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(current, nullptr);
    const std::filesystem::path folder = current;
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    std::ofstream(folder / "kept") << "kept";

    EXPECT_DEATH(
        {
            std::fprintf(stderr, "runs in %s\n", std::getenv("XDG_RUNTIME_DIR"));
            std::abort();
        },
        "runs in " + AsPattern(folder.string()) + "\n");
    EXPECT_EXIT(
        {
            std::fprintf(stderr, "runs in %s\n", std::getenv("XDG_RUNTIME_DIR"));
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "runs in " + AsPattern(folder.string()) + "\n");

    EXPECT_TRUE(std::filesystem::exists(folder / "kept"));
}

}  // namespace
