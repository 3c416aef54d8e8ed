// CR LF line I/O and the atomic file write.
#include "platform/TextFile.h"
#include "platform/Win32File.h"
#include "ProbeFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Reads the bytes through a stream over the string's own memory. fmemopen takes a non-const
// pointer, so the const is cast away; mode "rb" keeps the bytes from being written.
std::vector<std::string> ReadAllLines(const std::string& bytes)
{
    std::FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    std::vector<std::string> lines;
    CString line;
    while (platform::ReadLine(f, line))
        lines.push_back(line.str());
    std::fclose(f);
    return lines;
}

// The cases that write files, in a folder of their own that goes with the test.
class TextFileFolderTest : public ProbeFolderTest {
protected:
    TextFileFolderTest() : ProbeFolderTest("morv-textfile-") {}
};

}  // namespace

TEST(TextFileTest, ReadLineStripsCrLfOrLfAndKeepsOtherBytes)
{
    // Only "\r\n" or "\n" ends a line, so a lone "\r" stays in the text, in the middle as at the
    // end. Two line ends in a row give two empty lines and not a third after them, while a last
    // line without a line end still counts. The bytes A7 E4, which are no valid UTF-8, come
    // through unchanged.
    struct Case {
        std::string input;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"x\ry\r\n", {"x\ry"}},
        {"last\r", {"last\r"}},
        {"\xA7\xE4\r\n", {"\xA7\xE4"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadAllLines(c.input), c.lines) << "input: " << c.input;
}

TEST(TextFileTest, ReadLineTakesLinesOfAnyLength)
{
    // The short line after it shows that the long one is neither split nor read past its end.
    std::string longLine(100000, 'A');
    EXPECT_EQ(ReadAllLines(longLine + "\r\nB\r\n"), (std::vector<std::string>{longLine, "B"}));
}

TEST(TextFileTest, WriteLineWritesCrLf)
{
    char buffer[64] = {};
    std::FILE* f = fmemopen(buffer, sizeof buffer, "wb");
    // The text goes out as it stands: a "%5d" read as a format would take an argument that is not
    // there.
    ASSERT_TRUE(platform::WriteLine(f, "%5d"));
    ASSERT_TRUE(platform::WriteLine(f, ""));
    // Closing flushes the stream into the buffer, so it comes before the compare. The two lines
    // take 7 of the 64 zeroed bytes, and the zeros after them end the string.
    std::fclose(f);
    EXPECT_EQ(std::string(buffer), "%5d\r\n\r\n");
}

TEST_F(TextFileFolderTest, AtomicWriteReplacesWholeAndKeepsPermissions)
{
    const std::filesystem::path& dir = m_dir;
    std::string path = (dir / "WINDOW.ini").string();
    ASSERT_TRUE(platform::WriteFileAtomically(path.c_str(), "one\r\n"));
    // Set between the two writes, so that the second has a mode to carry over to the new content.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(platform::WriteFileAtomically(path.c_str(), "two\r\n"));
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(path.c_str(), bytes));
    EXPECT_EQ(bytes, "two\r\n");
    struct stat st {};
    stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary file left behind";
    // A missing folder makes the write fail; it is not created on the way.
    EXPECT_FALSE(platform::WriteFileAtomically((dir / "missing" / "x").string().c_str(), "x"));
}

TEST(TextFileTest, ABoundedLineReadTakesLinesUpToTheBoundAndReadsLittleOfALongerOne)
{
    using platform::LineRead;
    // The bound counts the text without its line end: with bound 3, "abc\r\n" fits and "abcd\r\n"
    // does not, and bound 0 still takes an empty line.
    struct Case {
        std::string input;
        size_t bound;
        LineRead read;
        std::string line;
    } cases[] = {
        {"abc\r\nnext", 3, LineRead::Line, "abc"},
        {"abc\nnext", 3, LineRead::Line, "abc"},
        {"abc", 3, LineRead::Line, "abc"},
        {"\r\n", 0, LineRead::Line, ""},
        {"abcd\r\n", 3, LineRead::TooLong, ""},
        {"abc\r", 3, LineRead::TooLong, ""},  // a lone "\r" at the end is no line end
        {"abc\rd\n", 3, LineRead::TooLong, ""},
        {std::string(1000000, 'z') + "\r\n", 4095, LineRead::TooLong, ""},
        {"", 3, LineRead::End, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 20) + " bound " + std::to_string(c.bound));
        std::FILE* f = fmemopen(const_cast<char*>(c.input.data()), c.input.size(), "rb");
        ASSERT_NE(f, nullptr);
        // Filled beforehand, so that a line too long and the end of the input can both be seen to
        // leave it alone.
        CString line("before");
        EXPECT_EQ(platform::ReadLineUpTo(f, line, c.bound), c.read);
        if (c.read == LineRead::Line)
            EXPECT_EQ(line.str(), c.line);
        else
            EXPECT_EQ(line.str(), "before") << "nothing is taken from a line that is too long";
        // For the million bytes with bound 4095 the position may be 4097 at most, so the rest of a
        // long line is not skipped over.
        EXPECT_LE(std::ftell(f), static_cast<long>(c.bound + 2)) << "no more read than the bound and a line end";
        std::fclose(f);
    }
}

TEST_F(TextFileFolderTest, AnotherUsersFileIsNeitherWrittenInPlaceNorReadFromTheOwnFilesFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    const std::filesystem::path dir = m_dir / "own";
    std::filesystem::create_directories(dir);
    const std::string foreign = (dir / "planted").string();
    ASSERT_TRUE(platform::WriteFileAtomically(foreign.c_str(), "theirs"));
    ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
    // Mode 0666 lets everyone write, so the refusals below can only come from the file's owner.
    ASSERT_EQ(chmod(foreign.c_str(), 0666), 0);

    errno = 0;
    // O_TRUNC would empty the file if it were opened before its owner is checked; the last read of
    // the test would show that.
    EXPECT_EQ(platform::OpenOwnFile(foreign.c_str(), O_WRONLY | O_TRUNC), -1);
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(platform::OpenForWriting(foreign.c_str(), "ab"), nullptr);
    // Read wherever it stands, except in the folder whose files are all the run's own.
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(foreign.c_str(), bytes, 64));
    // The same read of the same file, which succeeded just before, now fails because its path
    // contains "/own/".
    platform::SetOwnFilesFolder([](const char* path) { return std::string(path).find("/own/") != std::string::npos; });
    EXPECT_FALSE(platform::ReadWholeFile(foreign.c_str(), bytes, 64));
    // The folder test holds beyond this call, so it is taken back: the read below would be refused
    // otherwise, and later tests would run under it.
    platform::SetOwnFilesFolder(nullptr);

    std::string kept;
    ASSERT_TRUE(platform::ReadWholeFile(foreign.c_str(), kept, 64));
    EXPECT_EQ(kept, "theirs");
}
