// Copies of a source that another program changes while it is copied: every copy that replaces a file holds exactly
// the source as it was opened, or fails and replaces nothing. The kernel's copy is played by the tests' own
// copy_file_range (CopyFileRange.h).
#include "CopyFileRange.h"
#include "CopyPaths.h"
#include "ProbeFolder.h"

#include "platform/ApplicationNames.h"
#include "platform/ContentDigest.h"
#include "platform/TextFile.h"
#include "platform/Win32File.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

using copypaths::CopyPath;
using copypaths::Keeping;

namespace {

constexpr size_t kSetSize = 152150;

std::string Pattern(size_t size, int seed)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251 + static_cast<size_t>(seed)) & 0xFF);
    return bytes;
}

class SourceChangedCopyTest : public ProbeFolderTest {
protected:
    SourceChangedCopyTest() : ProbeFolderTest("morv-changedcopy-") {}

    void TearDown() override
    {
        copyrange::Reset();
        ProbeFolderTest::TearDown();
    }
    // The source of a set's size, last written an hour ago (a write during the copy then changes its times for sure),
    // and a target and a backup that hold older files.
    void Prepare()
    {
        Write("source", Pattern(kSetSize, 0));
        const struct timespec now = {time(nullptr), 0};
        const struct timespec times[2] = {{now.tv_sec - 3600, 0}, {now.tv_sec - 3600, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, Path("source").c_str(), times, 0), 0);
        Write("target", "old target\r\n");
        Write("target.bak", "old backup\r\n");
    }
};

// Every copy that replaces a file: the source, the target and the backup by their names in the test folder.
struct CopyCase {
    const char* name;
    std::function<BOOL(const std::string& source, int folder, const std::string& target, const std::string& backup)>
        copy;
};

const CopyCase kCopies[] = {
    {"CopyWholeFile", [](auto& s, int, auto& t, auto&) { return CopyPath(s.c_str(), t.c_str()); }},
    {"CopyWholeFile without a sync",
     [](auto& s, int, auto& t, auto&) {
         return CopyPath(s.c_str(), t.c_str(), Keeping(platform::CopyKeeps::SourceMode, false));
     }},
    {"CopyWholeFile keeping the target's mode",
     [](auto& s, int, auto& t, auto&) {
         return CopyPath(s.c_str(), t.c_str(), Keeping(platform::CopyKeeps::TargetMode));
     }},
    {"CopyWholeFile into a folder",
     [](auto& s, int f, auto&, auto&) {
         return platform::CopyWholeFile({-1, AT_FDCWD, s.c_str()}, f, "target");
     }},
    {"CopyWholeFile into a folder keeping the target's mode",
     [](auto& s, int f, auto&, auto&) {
         return platform::CopyWholeFile({-1, AT_FDCWD, s.c_str()}, f, "target",
                                        Keeping(platform::CopyKeeps::TargetMode));
     }},
    {"CopyWholeFile from a descriptor",
     [](auto& s, int f, auto&, auto&) {
         const int in = open(s.c_str(), O_RDONLY | O_CLOEXEC);
         const BOOL copied = platform::CopyWholeFile({in, AT_FDCWD, nullptr, s.c_str()}, f, "target");
         close(in);
         return copied;
     }},
    {"BackUpFile", [](auto& s, int, auto& t, auto&) { return platform::BackUpFile(s.c_str(), t.c_str()); }},
    {"ReplaceKeepingBackup",
     [](auto& s, int, auto& t, auto& b) { return platform::ReplaceKeepingBackup(s.c_str(), t.c_str(), b.c_str()); }},
    {"ReplaceKeepingBackupIn",
     [](auto& s, int f, auto& t, auto& b) {
         return platform::ReplaceKeepingBackupIn(s.c_str(), f, "target", "target.bak", t.c_str(), b.c_str());
     }},
};

// What another program does to the source (its path) while the copy runs.
struct Change {
    const char* name;
    std::function<void(const std::string& source)> apply;
};

const Change kChanges[] = {
    {"cut to half", [](const std::string& s) { ASSERT_EQ(truncate(s.c_str(), kSetSize / 2), 0); }},
    {"cut to nothing", [](const std::string& s) { ASSERT_EQ(truncate(s.c_str(), 0), 0); }},
    {"grown by a page",
     [](const std::string& s) {
         const int fd = open(s.c_str(), O_WRONLY | O_APPEND);
         ASSERT_GE(fd, 0);
         EXPECT_EQ(write(fd, std::string(4096, 'F').data(), 4096), 4096);
         close(fd);
     }},
    {"rewritten in place",
     [](const std::string& s) {
         const int fd = open(s.c_str(), O_WRONLY);
         ASSERT_GE(fd, 0);
         const std::string other = Pattern(1000, 1);
         EXPECT_EQ(pwrite(fd, other.data(), other.size(), 5000), 1000);
         close(fd);
     }},
};

}  // namespace

// Where the kernel copies (one file system) and where the bytes go through the program (another), a source cut, grown
// or rewritten while it is copied fails every copy with EAGAIN, whose words say what happened; the target and the
// backup keep their bytes and no temporary stays.
TEST_F(SourceChangedCopyTest, ASourceChangedWhileItIsCopiedReplacesNothing)
{
    EXPECT_NE(platform::WriteRefusalReason(EAGAIN).find("changed while it was copied"), std::string::npos);
    for (const bool kernelCopies : {true, false}) {
        for (const CopyCase& copy : kCopies) {
            for (const Change& change : kChanges) {
                SCOPED_TRACE(std::string(copy.name) + ", " + change.name +
                             (kernelCopies ? ", the kernel copies" : ", through a buffer"));
                Prepare();
                const std::string source = Path("source");
                bool changed = false;
                copyrange::Set({[&](int) { changed = changed || (change.apply(source), true); }, !kernelCopies});
                errno = 0;
                const BOOL copied = copy.copy(source, m_folder, Path("target"), Path("target.bak"));
                const int err = errno;
                EXPECT_GE(copyrange::Calls(), 1) << "the copy went through the tests' copy_file_range";
                copyrange::Reset();
                EXPECT_FALSE(copied);
                EXPECT_EQ(err, EAGAIN);
                EXPECT_EQ(Read("target"), "old target\r\n");
                EXPECT_EQ(Read("target.bak"), "old backup\r\n");
                EXPECT_EQ(Temporaries(), std::vector<std::string>{});
            }
        }
    }
}

// The kernel may copy less than asked, or at some point nothing at all where a file system copies in parts: of a
// source that stays as it is, the copy still holds every byte, once.
TEST_F(SourceChangedCopyTest, TheKernelsShortAnswersStillGiveAWholeCopy)
{
    const copyrange::Behaviour answers[] = {
        {nullptr, false, 1000, 0},
        {nullptr, false, 50000, 2},
        {nullptr, false, 0, 1},
    };
    for (const CopyCase& copy : kCopies) {
        for (const copyrange::Behaviour& answer : answers) {
            SCOPED_TRACE(std::string(copy.name) + ", at most " + std::to_string(answer.atMost) +
                         ", nothing from call " + std::to_string(answer.nothingFrom));
            Prepare();
            copyrange::Set(answer);
            EXPECT_TRUE(copy.copy(Path("source"), m_folder, Path("target"), Path("target.bak")));
            copyrange::Reset();
            EXPECT_TRUE(Read("target") == Pattern(kSetSize, 0));
            EXPECT_EQ(Temporaries(), std::vector<std::string>{});
        }
    }
}

// A copy told what it must hold (a set as its check read it) replaces nothing unless it holds exactly that: a source
// changed after it was checked, though unchanged while it is copied, is refused with EAGAIN.
TEST_F(SourceChangedCopyTest, ACopyToldWhatItMustHoldReplacesNothingElse)
{
    const std::string checked = Pattern(kSetSize, 0);
    platform::ContentDigest digest;
    digest.Add(checked.data(), checked.size());
    const platform::ExpectedContent expected{static_cast<off_t>(checked.size()), digest.Value()};
    const struct {
        const char* name;
        std::string source;
        bool stored;
    } sources[] = {
        {"the set checked", checked, true},
        {"a byte changed", Pattern(kSetSize, 0).replace(76000, 1, "x"), false},
        {"cut", checked.substr(0, kSetSize / 2), false},
        {"grown", checked + "\r\n", false},
        {"empty", "", false},
    };
    const std::function<BOOL(int, const std::string&)> copies[] = {
        [&](int f, const std::string& s) {
            platform::CopyOptions options = Keeping(platform::CopyKeeps::TargetMode);
            options.expected = &expected;
            return platform::CopyWholeFile({-1, AT_FDCWD, s.c_str()}, f, "target", options);
        },
        [&](int f, const std::string& s) {
            return platform::ReplaceKeepingBackupIn(s.c_str(), f, "target", "target.bak", "target", "target.bak",
                                                    nullptr, &expected);
        },
    };
    for (size_t c = 0; c < std::size(copies); ++c) {
        for (const auto& source : sources) {
            SCOPED_TRACE(std::string(c == 0 ? "a copy" : "a copy with a backup") + " of " + source.name);
            Write("source", source.source);
            Write("target", "old target\r\n");
            Write("target.bak", "old backup\r\n");
            errno = 0;
            const BOOL stored = copies[c](m_folder, Path("source"));
            EXPECT_EQ(stored != FALSE, source.stored);
            if (source.stored) {
                EXPECT_TRUE(Read("target") == checked);
                EXPECT_EQ(Read("target.bak"), c == 0 ? "old backup\r\n" : "old target\r\n");
            } else {
                EXPECT_EQ(errno, EAGAIN);
                EXPECT_EQ(Read("target"), "old target\r\n");
                EXPECT_EQ(Read("target.bak"), "old backup\r\n");
            }
            EXPECT_EQ(Temporaries(), std::vector<std::string>{});
        }
    }
}

// Where the file system gives no second names, the replaced file is copied to its backup: a file changed while it is
// copied there leaves the file, the backup and the new set's place as they were, and the backup is named with the
// reason.
TEST_F(SourceChangedCopyTest, AFileChangedWhileItIsCopiedToItsBackupIsNotReplaced)
{
    const std::string persons = Pattern(kSetSize, 2);
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        Prepare();
        Write("target", persons);
        const struct timespec times[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, Path("target").c_str(), times, 0), 0);
        const std::string target = Path("target");
        bool changed = false;
        copyrange::Behaviour behaviour;
        behaviour.noSecondNames = true;
        // Only the copy of the replaced file: the new set's copy stays as it is.
        behaviour.before = [&](int source) {
            struct stat from {};
            struct stat replaced {};
            if (!changed && fstat(source, &from) == 0 && stat(target.c_str(), &replaced) == 0 &&
                from.st_ino == replaced.st_ino)
                changed = (change.apply(target), true);
        };
        copyrange::Set(behaviour);
        bool toldWhy = false;
        testing::internal::CaptureStderr();
        errno = 0;
        const BOOL replaced = platform::ReplaceKeepingBackup(Path("source").c_str(), target.c_str(),
                                                             Path("target.bak").c_str(), &toldWhy);
        const int err = errno;
        const std::string told = testing::internal::GetCapturedStderr();
        copyrange::Reset();
        EXPECT_TRUE(changed);
        EXPECT_FALSE(replaced);
        EXPECT_EQ(err, EAGAIN);
        EXPECT_TRUE(toldWhy);
        EXPECT_NE(told.find(Path("target.bak") + " could not be written (" + platform::WriteRefusalReason(EAGAIN) +
                            "): " + target + " is not replaced"),
                  std::string::npos)
            << told;
        EXPECT_EQ(Read("target.bak"), "old backup\r\n");
        EXPECT_EQ(Temporaries(), std::vector<std::string>{});
    }
}

// Another program that takes no lock renames its file over the one a replace opened, after the replace looked at it
// (a file system without second names, where the backup is a copy): before the backup is made, the replace fails
// with a cause of kind ReplacedMeanwhile and leaves the backup as it was, rather than copying what the name holds
// then; while the file
// opened is copied to its backup, the copy sees the file opened lose its name and fails as a changed source does.
// Either way the other program's file stays where it was put, and no temporary stays.
TEST_F(SourceChangedCopyTest, AFileRenamedOverTheOneOpenedStaysAndTheBackupHoldsTheOneOpened)
{
    const std::string persons = Pattern(kSetSize, 2);
    const std::string others = "another program's file\r\n";
    platform::WriteCause meanwhile = platform::WriteCause::Of(EEXIST, platform::CauseKind::ReplacedMeanwhile);
    meanwhile.withBackup = true;
    EXPECT_EQ(platform::WriteRefusalReason(meanwhile), "another run replaced it after this run opened it");
    const struct {
        const char* name;
        bool duringBackup;  // else at the copy of the new file
        int err;
        platform::CauseKind kind;
    } moments[] = {
        {"before the backup", false, EEXIST, platform::CauseKind::ReplacedMeanwhile},
        {"while the file opened is copied to the backup", true, EAGAIN, platform::CauseKind::System},
    };
    for (const bool inFolder : {false, true}) {
        for (const auto& moment : moments) {
            SCOPED_TRACE(std::string(moment.name) + (inFolder ? ", through the folder" : ", by path"));
            Prepare();
            Write("target", persons);
            Write("others", others);
            const std::string target = Path("target");
            bool renamed = false;
            copyrange::Behaviour behaviour;
            behaviour.noSecondNames = true;
            behaviour.before = [&](int source) {
                struct stat from {};
                struct stat replaced {};
                const bool backupCopy =
                    fstat(source, &from) == 0 && stat(target.c_str(), &replaced) == 0 && from.st_ino == replaced.st_ino;
                if (!renamed && backupCopy == moment.duringBackup)
                    renamed = rename(Path("others").c_str(), target.c_str()) == 0;
            };
            copyrange::Set(behaviour);
            bool toldWhy = false;
            testing::internal::CaptureStderr();
            errno = 0;
            platform::WriteCause cause;
            const BOOL replaced = inFolder
                ? platform::ReplaceKeepingBackupIn(Path("source").c_str(), m_folder, "target", "target.bak",
                                                   target.c_str(), Path("target.bak").c_str(), &toldWhy, nullptr,
                                                   nullptr, nullptr, nullptr, &cause)
                : platform::ReplaceKeepingBackup(Path("source").c_str(), target.c_str(), Path("target.bak").c_str(),
                                                 &toldWhy, &cause);
            const int err = errno;
            testing::internal::GetCapturedStderr();
            copyrange::Reset();
            EXPECT_TRUE(renamed);
            EXPECT_FALSE(replaced);
            EXPECT_EQ(err, moment.err);
            EXPECT_EQ(cause.kind == platform::CauseKind::ReplacedMeanwhile,
                      moment.kind == platform::CauseKind::ReplacedMeanwhile);
            EXPECT_EQ(toldWhy, moment.err == EAGAIN) << "a backup that could not be made is told";
            EXPECT_EQ(Read("target"), others);
            EXPECT_EQ(Read("target.bak"), "old backup\r\n");
            EXPECT_EQ(Temporaries(), std::vector<std::string>{});
        }
    }
}
