// Copies and replaces met by another program at their last moments: a file renamed over the target right before the
// new file takes its name, a source renamed over after the copy opened it, a system that takes fewer bytes per write
// than asked. The moments are played by the tests' own renameat2 and write (CallMoments.h) and copy_file_range
// (CopyFileRange.h).
#include "CallMoments.h"
#include "CopyFileRange.h"
#include "ProbeFolder.h"

#include "platform/ApplicationNames.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr size_t kSetSize = 152150;

std::string Pattern(size_t size, int seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13 + i / 509 + static_cast<size_t>(seed)) & 0xFF);
    return bytes;
}

const char* LastName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

class CopyMomentsTest : public ProbeFolderTest {
protected:
    CopyMomentsTest() : ProbeFolderTest("morv-copymoments-") {}

    void TearDown() override
    {
        moments::Reset();
        copyrange::Reset();
        ProbeFolderTest::TearDown();
    }
};

// A replace by path and one through the opened folder, each with a backup.
struct ReplaceCase {
    const char* name;
    std::function<BOOL(const CopyMomentsTest& test, int folder, bool* toldWhy, platform::WriteCause* cause)> replace;
};

}  // namespace

// The last moment of a replace: its checks under the lock have passed, and the new file is about to take the target's
// name, when another program that takes no lock renames its own file over the target, removes the target, or puts a
// file where none stood. The replace gives back whatever it took out of the name that is not the file it found, stores
// nothing and says so (a cause of kind ReplacedMeanwhile); the other program's file stands where it was put, the backup holds the file
// the replace found (a second name of it, or a copy where the file system gives none), and no temporary stays.
TEST_F(CopyMomentsTest, AFileRenamedOverTheTargetRightBeforeTheNewFileTakesItsNameStays)
{
    const std::string persons = Pattern(kSetSize, 1);
    const std::string others = "another program's set\r\n";
    const std::string ours = Pattern(kSetSize, 2);
    const ReplaceCase replaces[] = {
        {"by path",
         [](const CopyMomentsTest& t, int, bool* toldWhy, platform::WriteCause* cause) {
             return platform::ReplaceKeepingBackup(t.Path("new").c_str(), t.Path("target").c_str(),
                                                   t.Path("target.bak").c_str(), toldWhy, cause);
         }},
        {"through the folder",
         [](const CopyMomentsTest& t, int folder, bool* toldWhy, platform::WriteCause* cause) {
             return platform::ReplaceKeepingBackupIn(t.Path("new").c_str(), folder, "target", "target.bak",
                                                     t.Path("target").c_str(), t.Path("target.bak").c_str(), toldWhy,
                                                     nullptr, nullptr, nullptr, nullptr, cause);
         }},
    };
    const struct {
        const char* name;
        bool targetStood;  // a target stood there when the replace began
        bool othersPut;    // else the target is removed
    } moves[] = {
        {"another file renamed over the target", true, true},
        {"the target removed", true, false},
        {"a file put where none stood", false, true},
    };
    for (const bool secondNames : {true, false}) {
        for (const ReplaceCase& replace : replaces) {
            for (const auto& move : moves) {
                SCOPED_TRACE(std::string(move.name) + ", " + replace.name +
                             (secondNames ? "" : ", on a file system without second names"));
                Write("new", ours);
                Write("others", others);
                Write("target.bak", "old backup\r\n");
                std::error_code gone;
                fs::remove(Path("target"), gone);
                if (move.targetStood)
                    Write("target", persons);
                copyrange::Behaviour copies;
                copies.noSecondNames = !secondNames;
                copyrange::Set(copies);
                bool moved = false;
                moments::Behaviour behaviour;
                behaviour.beforeRename = [&](int, const char*, int, const char* to, unsigned flags) {
                    if (moved || std::strcmp(LastName(to), "target") != 0 ||
                        !(flags & (RENAME_EXCHANGE | RENAME_NOREPLACE)))
                        return;
                    moved = move.othersPut ? rename(Path("others").c_str(), Path("target").c_str()) == 0
                                           : unlink(Path("target").c_str()) == 0;
                };
                moments::Set(behaviour);
                bool toldWhy = false;
                errno = 0;
                platform::WriteCause cause;
                const BOOL replaced = replace.replace(*this, m_folder, &toldWhy, &cause);
                const int err = errno;
                moments::Reset();
                copyrange::Reset();
                ASSERT_TRUE(moved) << "the other program acted at the last moment";
                EXPECT_FALSE(replaced) << "a replace that stored its file over another program's counts as done";
                EXPECT_EQ(cause.kind, platform::CauseKind::ReplacedMeanwhile) << std::strerror(err);
                EXPECT_EQ(cause.error, err);
                EXPECT_FALSE(toldWhy);
                if (move.othersPut)
                    EXPECT_TRUE(Read("target") == others) << "the other program's file is no longer in its place";
                else
                    EXPECT_FALSE(Exists("target"));
                EXPECT_TRUE(Read("target.bak") == (move.targetStood ? persons : std::string("old backup\r\n")))
                    << "the backup holds the file the replace found";
                EXPECT_TRUE(Read("new") == ours) << "the file to be stored stays where it was";
                EXPECT_EQ(Temporaries(), std::vector<std::string>{});
            }
        }
    }
}

// A copy given the file it opened (and checked) reads that file: another program that then renames its own file over
// the name, removes the name or puts a link there changes nothing about what the copy holds, whatever the source's
// name and folder say.
TEST_F(CopyMomentsTest, ACopyFromAnOpenedFileHoldsThatFileWhateverItsNameNamesByNow)
{
    const std::string opened = Pattern(kSetSize, 3);
    const std::string others = "another program's file\r\n";
    const struct {
        const char* name;
        std::function<void(const CopyMomentsTest& test)> apply;
    } changes[] = {
        {"another file renamed over it",
         [](const CopyMomentsTest& t) { ASSERT_EQ(rename(t.Path("others").c_str(), t.Path("source").c_str()), 0); }},
        {"its name removed", [](const CopyMomentsTest& t) { ASSERT_EQ(unlink(t.Path("source").c_str()), 0); }},
        {"a link to another file in its place",
         [](const CopyMomentsTest& t) {
             ASSERT_EQ(unlink(t.Path("source").c_str()), 0);
             ASSERT_EQ(symlink(t.Path("others").c_str(), t.Path("source").c_str()), 0);
         }},
    };
    for (const auto& change : changes) {
        for (const bool named : {false, true}) {
            SCOPED_TRACE(std::string(change.name) + (named ? ", its name and folder given too" : ", shown by path"));
            std::error_code gone;
            fs::remove(Path("source"), gone);
            Write("source", opened);
            Write("others", others);
            Write("target", "old target\r\n");
            const int in = open(Path("source").c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(in, 0);
            change.apply(*this);
            const std::string shown = Path("source");
            const platform::CopySource source = named ? platform::CopySource{in, m_folder, "source", shown.c_str()}
                                                      : platform::CopySource{in, AT_FDCWD, nullptr, shown.c_str()};
            const BOOL copied = platform::CopyWholeFile(source, m_folder, "target");
            close(in);
            EXPECT_TRUE(copied) << std::strerror(errno);
            EXPECT_TRUE(Read("target") == opened) << "the copy holds what stands at the name, not the file opened";
            EXPECT_EQ(Temporaries(), std::vector<std::string>{});
        }
    }
}

// Where the bytes go through the program (the kernel copies nothing between the files), the system may take fewer
// bytes per write than asked: every copy and every backup still holds every byte of its source, once.
TEST_F(CopyMomentsTest, ShortWritesOnTheBufferPathStillGiveAWholeCopy)
{
    const std::string source = Pattern(kSetSize, 4);
    const std::string persons = Pattern(kSetSize, 5);
    const struct {
        const char* name;
        bool backup;  // the target's old content is to be kept as its backup
        std::function<BOOL(const CopyMomentsTest& test, int folder)> copy;
    } copies[] = {
        {"CopyWholeFile by path", false,
         [](const CopyMomentsTest& t, int) {
             return platform::CopyWholeFile({-1, AT_FDCWD, t.Path("source").c_str()}, AT_FDCWD,
                                            t.Path("target").c_str());
         }},
        {"CopyWholeFile from a descriptor into a folder", false,
         [](const CopyMomentsTest& t, int folder) {
             const int in = open(t.Path("source").c_str(), O_RDONLY | O_CLOEXEC);
             const BOOL copied =
                 platform::CopyWholeFile({in, AT_FDCWD, nullptr, t.Path("source").c_str()}, folder, "target");
             close(in);
             return copied;
         }},
        {"BackUpFile", false,
         [](const CopyMomentsTest& t, int) {
             return platform::BackUpFile(t.Path("source").c_str(), t.Path("target").c_str());
         }},
        {"ReplaceKeepingBackup", true,
         [](const CopyMomentsTest& t, int) {
             return platform::ReplaceKeepingBackup(t.Path("source").c_str(), t.Path("target").c_str(),
                                                   t.Path("target.bak").c_str());
         }},
        {"ReplaceKeepingBackupIn", true,
         [](const CopyMomentsTest& t, int folder) {
             return platform::ReplaceKeepingBackupIn(t.Path("source").c_str(), folder, "target", "target.bak",
                                                     t.Path("target").c_str(), t.Path("target.bak").c_str());
         }},
    };
    for (const size_t atMost : {size_t{1000}, size_t{65535}}) {
        for (const bool secondNames : {true, false}) {
            for (const auto& copy : copies) {
                SCOPED_TRACE(std::string(copy.name) + ", at most " + std::to_string(atMost) + " bytes a write" +
                             (secondNames ? "" : ", the backup copied"));
                Write("source", source);
                Write("target", persons);
                Write("target.bak", "old backup\r\n");
                copyrange::Behaviour kernel;
                kernel.refuse = true;
                kernel.noSecondNames = !secondNames;
                copyrange::Set(kernel);
                moments::Behaviour behaviour;
                behaviour.writeAtMost = atMost;
                moments::Set(behaviour);
                const BOOL copied = copy.copy(*this, m_folder);
                const int shortened = moments::ShortWrites();
                moments::Reset();
                copyrange::Reset();
                EXPECT_GT(shortened, 0) << "the copy wrote through the tests' write";
                EXPECT_TRUE(copied) << std::strerror(errno);
                const std::string target = Read("target");
                EXPECT_TRUE(target == source)
                    << "the copy holds " << target.size() << " of " << source.size() << " bytes, or other bytes";
                const std::string backup = Read("target.bak");
                EXPECT_TRUE(backup == (copy.backup ? persons : std::string("old backup\r\n")))
                    << "the backup holds " << backup.size() << " bytes";
                EXPECT_EQ(Temporaries(), std::vector<std::string>{});
            }
        }
    }
}
