// The Win32 file calls on POSIX: copies, attributes, folder search, program directory.
#include "platform/Win32File.h"
#include "CopyPaths.h"
#include "TimeScale.h"
#include "platform/ApplicationNames.h"
#include "platform/LastError.h"
#include "platform/StaleTemporaries.h"
#include "platform/TemporaryRecord.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

using copypaths::CopyPath;
using copypaths::Keeping;

class Win32FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("morv-win32file-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // A program's names, as a program gives them at start.
        platform::SetApplicationNames({"PROBE_HOME", "", "", ".probe-"});
    }
    void TearDown() override
    {
        platform::SetApplicationNames({});
        std::error_code ec;
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_dir);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    void Write(const char* name, const std::string& bytes)
    {
        ASSERT_TRUE(platform::WriteFileAtomically(Path(name).c_str(), bytes));
    }
    std::string Read(const char* name) const
    {
        std::string bytes;
        platform::ReadWholeFile(Path(name).c_str(), bytes);
        return bytes;
    }
    fs::path m_dir;
};

TEST_F(Win32FileTest, CopyReplacesTargetWholeAndKeepingTheSourceTakesItsReadOnlyAttribute)
{
    Write("a.par", "source\r\n");
    Write("b.par", "old target, longer than the source\r\n");
    ASSERT_TRUE(CopyPath(Path("a.par").c_str(), Path("b.par").c_str()));
    EXPECT_EQ(Read("b.par"), "source\r\n");

    ASSERT_TRUE(SetFileAttributesA(Path("a.par").c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(CopyPath(Path("a.par").c_str(), Path("c.par").c_str(), Keeping(platform::CopyKeeps::SourceMode)));
    EXPECT_EQ(GetFileAttributesA(Path("c.par").c_str()), FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(SetFileAttributesA(Path("c.par").c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA(Path("c.par").c_str()), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Win32FileTest, CopyFailuresLeaveTheTargetAsItWas)
{
    Write("src", "new");
    Write("ro", "kept");
    ASSERT_TRUE(SetFileAttributesA(Path("ro").c_str(), FILE_ATTRIBUTE_READONLY));
    // Tests run as root in CI, where permission bits do not stop a write: the attribute itself must refuse.
    EXPECT_FALSE(CopyPath(Path("src").c_str(), Path("ro").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Read("ro"), "kept");

    EXPECT_FALSE(CopyPath(Path("missing").c_str(), Path("x").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetFileAttributesA(Path("x").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(CopyPath(Path("src").c_str(), (m_dir / "no" / "x").string().c_str()));

    int entries = static_cast<int>(std::distance(fs::directory_iterator(m_dir), {}));
    EXPECT_EQ(entries, 2) << "no temporary file left behind";
}

// Every byte arrives, whatever the size, both where the kernel copies between the files (one file system) and where
// the bytes go through the program (from a folder on another file system, when the machine has one at /dev/shm).
TEST_F(Win32FileTest, ACopyHoldsEveryByteOfTheSourceWithinAndAcrossFileSystems)
{
    std::vector<fs::path> sources = {m_dir};
    struct stat here {};
    struct stat shm {};
    const fs::path other = fs::path("/dev/shm") / ("morv-win32file-" + std::to_string(getpid()));
    if (stat(m_dir.c_str(), &here) == 0 && stat("/dev/shm", &shm) == 0 && shm.st_dev != here.st_dev &&
        fs::create_directories(other))
        sources.push_back(other);
    for (const fs::path& folder : sources) {
        for (const size_t size : {0ul, 1ul, 65536ul, 65537ul, 152150ul, 300001ul}) {
            SCOPED_TRACE(folder.string() + ", " + std::to_string(size) + " bytes");
            std::string bytes(size, '\0');
            for (size_t i = 0; i < size; ++i)
                bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
            const std::string source = (folder / "source.par").string();
            ASSERT_TRUE(platform::WriteFileAtomically(source.c_str(), bytes));
            Write("target.par", "old");
            ASSERT_TRUE(CopyPath(source.c_str(), Path("target.par").c_str()));
            EXPECT_TRUE(Read("target.par") == bytes);
        }
    }
    fs::remove_all(other);
}

TEST_F(Win32FileTest, MkdirRefusesAnExistingFolder)
{
    EXPECT_EQ(_mkdir(Path("sub").c_str()), 0);
    EXPECT_EQ(_mkdir(Path("sub").c_str()), -1) << "an existing folder";
}

TEST_F(Win32FileTest, ProgramDirectoryIsHomeOrExecutableFolder)
{
    char exe[4096];
    ASSERT_GT(GetModuleFileNameA(nullptr, exe, sizeof exe), 0u);
    std::string exeDir = fs::path(exe).parent_path().string();

    setenv("PROBE_HOME", (m_dir.string() + "/").c_str(), 1);
    EXPECT_EQ(platform::ProgramDirectory(), m_dir.string().c_str());
    // Without a program's names the platform reads no variable.
    platform::SetApplicationNames({});
    EXPECT_EQ(platform::ProgramDirectory(), exeDir.c_str());
    platform::SetApplicationNames({"PROBE_HOME", "", "", ".probe-"});
    setenv("PROBE_HOME", "", 1);
    EXPECT_EQ(platform::ProgramDirectory(), exeDir.c_str());
    unsetenv("PROBE_HOME");

    char tiny[4];
    EXPECT_EQ(GetModuleFileNameA(nullptr, tiny, sizeof tiny), 3u);
    EXPECT_EQ(tiny[3], '\0');
}

TEST_F(Win32FileTest, CopyKeepingTheTargetKeepsItsPermissions)
{
    Write("src", "new");
    Write("shared", "old");
    ASSERT_EQ(chmod(Path("shared").c_str(), 0640), 0);
    ASSERT_TRUE(CopyPath(Path("src").c_str(), Path("shared").c_str(), Keeping(platform::CopyKeeps::TargetMode)));
    EXPECT_EQ(Read("shared"), "new");
    struct stat st {};
    ASSERT_EQ(stat(Path("shared").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    ASSERT_EQ(chmod(Path("src").c_str(), 0600), 0);
    ASSERT_TRUE(CopyPath(Path("src").c_str(), Path("fresh").c_str(), Keeping(platform::CopyKeeps::TargetMode)));
    ASSERT_EQ(stat(Path("fresh").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & 07777, 0600u) << "a new target gets a new file's permissions, not the source's";
    EXPECT_TRUE(fs::directory_iterator(m_dir) != fs::directory_iterator());
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_NE(entry.path().filename().string().rfind(".probe-", 0), 0u) << "no temporary left";
}

// Every write over a file, whatever writes it, leaves the file with the permission bits, owner and group it had: a
// file kept at 0600 or 0640 is no more open afterwards (as root, which may give files away, another user's file stays
// that user's).
TEST_F(Win32FileTest, EveryWriteOverAFileKeepsItsModeAndOwner)
{
    Write("src", "new\r\n");
    ASSERT_EQ(chmod(Path("src").c_str(), 0644), 0);
    const int folder = open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    struct Way {
        const char* name;
        std::function<bool()> write;
    };
    const std::vector<Way> ways = {
        {"a copy with the default options", [&] { return CopyPath(Path("src").c_str(), Path("file").c_str()) != 0; }},
        {"a copy into a folder",
         [&] {
             return platform::CopyWholeFile({-1, AT_FDCWD, Path("src").c_str()}, folder, "file") != 0;
         }},
        {"a whole write", [&] { return platform::WriteFileAtomically(Path("file").c_str(), "new\r\n"); }},
        {"a whole write into a folder", [&] { return platform::WriteFileAtomicallyIn(folder, "file", "new\r\n"); }},
        {"a replace that keeps a backup",
         [&] {
             return platform::ReplaceKeepingBackup(Path("src").c_str(), Path("file").c_str(), Path("bak").c_str());
         }},
    };
    const bool root = geteuid() == 0;
    const uid_t owner = root ? 65534 : geteuid();
    const gid_t group = root ? 65534 : getegid();
    // Root gives the file back to its owner wherever it stands, in the owner's folder or in root's; only in the
    // folder whose files are all the run's own (its working folder) another user's file gives way to one of the run's.
    for (const bool own : {false, true}) {
        const uid_t folderOwner = own ? geteuid() : owner;
        ASSERT_EQ(chown(m_dir.c_str(), folderOwner, static_cast<gid_t>(-1)), 0);
        static std::string ownFolder;
        ownFolder = m_dir.string();
        platform::SetOwnFilesFolder(own ? +[](const char* path) { return std::string(path).rfind(ownFolder, 0) == 0; }
                                        : platform::WriteCheck(nullptr));
        for (const Way& way : ways) {
            for (const mode_t mode : {0600u, 0640u}) {
                SCOPED_TRACE(std::string(way.name) + ", " + std::to_string(mode) + ", folder of uid " +
                             std::to_string(folderOwner));
                Write("file", "old\r\n");
                ASSERT_EQ(chown(Path("file").c_str(), owner, group), 0);
                ASSERT_EQ(chmod(Path("file").c_str(), mode), 0);
                ASSERT_TRUE(way.write());
                EXPECT_EQ(Read("file"), "new\r\n");
                struct stat st {};
                ASSERT_EQ(stat(Path("file").c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 07777, mode);
                EXPECT_EQ(st.st_uid, own ? geteuid() : owner);
                EXPECT_EQ(st.st_gid, group);
            }
        }
    }
    platform::SetOwnFilesFolder(nullptr);
    close(folder);
}

// A copy reads the file named, never what a link in its place leads to, whose permission bits it keeps.
TEST_F(Win32FileTest, ACopyNeverReadsThroughALinkInItsSourcesPlace)
{
    Write("private", "someone's\r\n");
    fs::create_symlink(Path("private"), Path("link"));
    for (const platform::CopyKeeps keeps :
         {platform::CopyKeeps::TargetMode, platform::CopyKeeps::SourceMode, platform::CopyKeeps::SourceOwnership}) {
        SCOPED_TRACE(static_cast<int>(keeps));
        errno = 0;
        EXPECT_FALSE(CopyPath(Path("link").c_str(), Path("copy").c_str(), Keeping(keeps)));
        EXPECT_EQ(errno, ELOOP);
        EXPECT_FALSE(fs::exists(Path("copy")));
    }
}

namespace {

// A temporary as a run killed in the middle of its copy leaves it: made and recorded, written halfway, no longer
// locked, last changed an hour ago.
std::string KilledRunsTemporary(const std::string& beside, const struct timespec& now)
{
    std::string name;
    const int fd = platform::CreateTemporaryBeside(beside.c_str(), name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, "partial", 7), 7);
    const struct timespec times[2] = {{now.tv_sec - 3600, 0}, {now.tv_sec - 3600, 0}};
    EXPECT_EQ(futimens(fd, times), 0);
    close(fd);
    return name;
}

}  // namespace

TEST_F(Win32FileTest, StaleTemporariesAreRemovedOnlyWhereTheRecordNamesThem)
{
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    fs::create_directory(Path("other"));
    ASSERT_TRUE(platform::RecordTemporariesIn(Path("record").c_str()));
    // What killed runs left in two folders.
    const std::string killed[] = {KilledRunsTemporary(Path("target"), now), KilledRunsTemporary(Path("other/x"), now)};
    // Files of the same naming that no run of this record made: a person's own, one like a killed run's.
    for (const char* name : {".probe-backup", ".probe-Ab12Cd", "other/.probe-Ab12Cd", ".probe-Ab12Cd.keep"}) {
        Write(name, "someone's");
        fs::last_write_time(Path(name), old);
    }
    // Recorded, but still being written or made after this run began.
    std::string live;
    const int liveFd = platform::CreateTemporaryBeside(Path("target").c_str(), live);
    ASSERT_GE(liveFd, 0);
    const struct timespec times[2] = {{now.tv_sec - 3600, 0}, {now.tv_sec - 3600, 0}};
    ASSERT_EQ(futimens(liveFd, times), 0);
    std::string young;
    const int youngFd = platform::CreateTemporaryBeside(Path("target").c_str(), young);
    ASSERT_GE(youngFd, 0);
    close(youngFd);
    fs::last_write_time(young, fs::file_time_type::clock::now() + std::chrono::hours(1));
    // Recorded and given a second name since (as a backup's link leaves a temporary, killed before its rename): the
    // temporary's name goes, the file stays under the other.
    const std::string linked = KilledRunsTemporary(Path("target"), now);
    fs::create_hard_link(linked, Path("kept-link"));
    // One recorded file that is another user's now (only root can give it away).
    std::string foreign;
    if (geteuid() == 0) {
        foreign = KilledRunsTemporary(Path("target"), now);
        ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
    }

    const size_t recorded = Read("record").size();
    EXPECT_EQ(platform::RemoveStaleTemporaries(now), 3);
    for (const std::string& name : {killed[0], killed[1], linked})
        EXPECT_FALSE(fs::exists(name)) << name;
    EXPECT_EQ(Read("kept-link"), "partial");
    for (const char* name : {".probe-backup", ".probe-Ab12Cd", "other/.probe-Ab12Cd", ".probe-Ab12Cd.keep"})
        EXPECT_EQ(Read(name), "someone's") << name;
    for (const std::string& name : {live, young, foreign})
        EXPECT_TRUE(name.empty() || fs::exists(name)) << name;

    close(liveFd);
    EXPECT_EQ(platform::RemoveStaleTemporaries(now), 1) << "once its run lets go";
    EXPECT_FALSE(fs::exists(live));
    // The record keeps only what may still be taken later: the young temporary. The others are crossed out where
    // they stand; the record was not cut.
    EXPECT_EQ(platform::TemporaryRecord::OfProcess().Entries(), std::vector<std::string>{young});
    const std::string record = Read("record");
    EXPECT_EQ(record.size(), recorded);
    for (size_t start = 0, end; (end = record.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_TRUE(record.compare(start, end - start, young) == 0 || record[start] == '-')
            << record.substr(start, end - start);
    EXPECT_EQ(platform::RemoveStaleTemporaries(now), 0);
    EXPECT_EQ(Read("record"), record);

    // A record grown long with crossed-out lines is written afresh with its entries only.
    const size_t added = platform::TemporaryRecord::kCompactBytes / young.size() + 1;
    for (size_t i = 0; i < added; ++i)
        KilledRunsTemporary(Path("target"), now);
    EXPECT_EQ(platform::RemoveStaleTemporaries(now), static_cast<int>(added));
    EXPECT_EQ(Read("record"), young + "\n");
    ASSERT_TRUE(platform::RecordTemporariesIn(""));
}

// The folder a recorded temporary stood in is replaced by another user's link to a folder of this user's, where a
// file of the same name stands: the removal goes through the folder only as the rule for links lets it, so that file
// stays, and the link is named with its owner. The user's own link is followed.
TEST_F(Win32FileTest, AStaleTemporaryIsRemovedOnlyThroughAFolderItsUserTrusts)
{
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    for (const uid_t owner : {static_cast<uid_t>(65534), geteuid()}) {
        SCOPED_TRACE(owner);
        fs::remove_all(Path("team"));
        fs::remove_all(Path("private"));
        fs::create_directory(Path("team"));
        fs::create_directory(Path("private"));
        ASSERT_TRUE(platform::RecordTemporariesIn(Path("record").c_str()));
        const std::string left = KilledRunsTemporary(Path("team/x"), now);
        const std::string name = fs::path(left).filename().string();
        fs::rename(left, Path("private") + "/" + name);
        fs::remove(Path("team"));
        fs::create_directory_symlink(Path("private"), Path("team"));
        ASSERT_EQ(lchown(Path("team").c_str(), owner, owner), 0);
        testing::internal::CaptureStderr();
        const int removed = platform::RemoveStaleTemporaries(now);
        const std::string told = testing::internal::GetCapturedStderr();
        const bool trusted = owner == geteuid();
        EXPECT_EQ(removed, trusted ? 1 : 0);
        EXPECT_EQ(fs::exists(Path("private") + "/" + name), !trusted);
        EXPECT_EQ(told.find("the symbolic link " + Path("team") + " belongs to user ") != std::string::npos, !trusted)
            << told;
        ASSERT_TRUE(platform::RecordTemporariesIn(""));
        fs::remove(Path("record"));
    }
}

TEST_F(Win32FileTest, ARecordThatCannotBeUsedIsNamedOnceAndOneOnlyTooLongIsStartedAfresh)
{
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::string program = program_invocation_short_name;
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_symlink(Path("nowhere"), Path("link"));
    fs::create_directory(Path("folder"));
    const struct {
        const char* name;
        std::string reason;
    } refused[] = {{"fifo", "is no regular file"}, {"link", "is a symbolic link"}, {"folder", "is a folder"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(platform::RecordTemporariesIn(Path(c.name).c_str()));
        KilledRunsTemporary(Path("target"), now);
        KilledRunsTemporary(Path("target"), now);
        EXPECT_EQ(platform::RemoveStaleTemporaries(now), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  program + ": the record of temporaries " + Path(c.name) + " " + c.reason +
                      "; what runs killed halfway leave stays until it is removed; remove it (rm -r " + Path(c.name) +
                      "), so that the next run makes it anew\n");
        EXPECT_FALSE(fs::exists(Path("nowhere"))) << "nothing made where the link points";
    }
    EXPECT_TRUE(fs::is_fifo(Path("fifo")));

    // This user's own record, grown beyond what is read: started afresh, and the temporaries are recorded again.
    Write("long", std::string(platform::TemporaryRecord::kMaxBytes, 'x') + "\n");
    ASSERT_EQ(chmod(Path("long").c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(platform::RecordTemporariesIn(Path("long").c_str()));
    const std::string killed = KilledRunsTemporary(Path("target"), now);
    EXPECT_EQ(platform::RemoveStaleTemporaries(now), 1);
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              program + ": the record of temporaries " + Path("long") + " held more than " +
                  std::to_string(platform::TemporaryRecord::kMaxBytes) +
                  " bytes and is started afresh; the files it named stay; remove the program's leftover temporaries "
                  "(names beginning with " +
                  platform::GetApplicationNames().temporaryPrefix + ") by hand\n");
    ASSERT_TRUE(platform::RecordTemporariesIn(""));
}

TEST_F(Win32FileTest, ARecordThatIsNotThisUsersOwnFileIsNotUsed)
{
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    Write("elsewhere", "");
    fs::create_symlink(Path("elsewhere"), Path("link"));
    fs::create_directory(Path("folder"));
    Write("shared", "");
    fs::create_hard_link(Path("shared"), Path("hard"));
    Write("open", "");
    fs::permissions(Path("open"), fs::perms::others_write, fs::perm_options::add);
    std::vector<const char*> refused = {"link", "folder", "hard", "open"};
    if (geteuid() == 0) {
        Write("foreign", "");
        ASSERT_EQ(chown(Path("foreign").c_str(), 65534, 65534), 0);
        refused.push_back("foreign");
    }
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(platform::RecordTemporariesIn(Path(name).c_str()));
        // Temporaries are still made, and the file there stays as it was.
        Write("made", "x");
        EXPECT_EQ(platform::RemoveStaleTemporaries(now), 0);
    }
    EXPECT_EQ(Read("elsewhere"), "");
    EXPECT_EQ(Read("shared"), "");
    EXPECT_EQ(Read("open"), "");
    ASSERT_TRUE(platform::RecordTemporariesIn(""));
}

namespace {

// Where a link points, or "" when the path is no link.
std::string LinkTarget(const std::string& path)
{
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec)) ? fs::read_symlink(path, ec).string() : std::string();
}

}  // namespace

TEST_F(Win32FileTest, EveryWriterRefusesALinkInItsTargetsPlaceAndLeavesLinkAndFileAsTheyWere)
{
    Write("src", "ours\r\n");
    Write("theirs", "not ours\r\n");
    ASSERT_EQ(chmod(Path("theirs").c_str(), 0644), 0);
    const struct {
        const char* name;
        std::function<bool(const std::string&)> write;
    } writers[] = {
        {"CopyWholeFile", [&](const std::string& to) { return CopyPath(Path("src").c_str(), to.c_str()) != 0; }},
        {"CopyWholeFile keeping the target's mode",
         [&](const std::string& to) {
             return CopyPath(Path("src").c_str(), to.c_str(), Keeping(platform::CopyKeeps::TargetMode)) != 0;
         }},
        {"BackUpFile",
         [&](const std::string& to) { return platform::BackUpFile(Path("src").c_str(), to.c_str()) != 0; }},
        {"WriteFileAtomically", [](const std::string& to) { return platform::WriteFileAtomically(to.c_str(), "x"); }},
        {"OpenForWriting wb",
         [](const std::string& to) {
             std::FILE* f = platform::OpenForWriting(to.c_str(), "wb");
             return f && std::fclose(f) == 0;
         }},
        {"OpenForWriting ab",
         [](const std::string& to) {
             std::FILE* f = platform::OpenForWriting(to.c_str(), "ab");
             return f && std::fputs("x", f) >= 0 && std::fclose(f) == 0;
         }},
    };
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        // A link to a file, and one to where no file is yet (a write through it would make that file).
        for (const char* pointsTo : {"theirs", "nothing-yet"}) {
            fs::remove(Path("place"));
            fs::create_symlink(Path(pointsTo), Path("place"));
            EXPECT_FALSE(writer.write(Path("place"))) << pointsTo;
            EXPECT_EQ(LinkTarget(Path("place")), Path(pointsTo));
        }
        EXPECT_EQ(Read("theirs"), "not ours\r\n");
        EXPECT_FALSE(fs::exists(Path("nothing-yet")));
        // A file in the place is written as before.
        fs::remove(Path("place"));
        EXPECT_TRUE(writer.write(Path("place")));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Path("place"))));
    }
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_NE(entry.path().filename().string().rfind(".probe-", 0), 0u) << "no temporary left";
}

TEST_F(Win32FileTest, ABackupNeverReadsThroughALinkAndIsNoMoreOpenThanTheFile)
{
    fs::create_directory(Path("private"));
    Write("private/secret", "secret\r\n");
    ASSERT_EQ(chmod(Path("private/secret").c_str(), 0644), 0);
    ASSERT_EQ(chmod(Path("private").c_str(), 0700), 0);
    fs::create_symlink(Path("private/secret"), Path("plant.pvl"));
    EXPECT_FALSE(platform::BackUpFile(Path("plant.pvl").c_str(), Path("plant.pvl.bak").c_str()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("plant.pvl.bak"))));

    // The backup takes the file's permissions, also over an older backup open to more people.
    fs::remove(Path("plant.pvl"));
    Write("plant.pvl", "set\r\n");
    Write("plant.pvl.bak", "older\r\n");
    ASSERT_EQ(chmod(Path("plant.pvl").c_str(), 0600), 0);
    ASSERT_EQ(chmod(Path("plant.pvl.bak").c_str(), 0644), 0);
    ASSERT_TRUE(platform::BackUpFile(Path("plant.pvl").c_str(), Path("plant.pvl.bak").c_str()));
    EXPECT_EQ(Read("plant.pvl.bak"), "set\r\n");
    struct stat st {};
    ASSERT_EQ(stat(Path("plant.pvl.bak").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(Win32FileTest, ReadersRefuseWhatIsNoRegularFileWithoutWaitingOnIt)
{
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    Write("big", std::string(100, 'b'));
    // Opening a FIFO for reading without a writer would wait for good: the alarm ends the test instead.
    alarm(static_cast<unsigned>(testsupport::Scaled(std::chrono::seconds(20)).count() / 1000));
    for (const std::string& path : {Path("fifo"), std::string("/dev/zero"), Path("folder")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(platform::OpenRegularFile(path.c_str()), -1);
        EXPECT_EQ(errno, EINVAL);
        EXPECT_EQ(platform::OpenRegularForReading(path.c_str()), nullptr);
        std::string bytes;
        EXPECT_FALSE(platform::ReadWholeFile(path.c_str(), bytes));
        EXPECT_FALSE(CopyPath(path.c_str(), Path("copy").c_str()));
        EXPECT_FALSE(platform::BackUpFile(path.c_str(), Path("copy").c_str()));
        EXPECT_FALSE(fs::exists(Path("copy")));
    }
    alarm(0);
    // A regular file is read up to the bound given, and refused beyond it after reading one byte more.
    std::string bytes;
    EXPECT_TRUE(platform::ReadWholeFile(Path("big").c_str(), bytes, 100));
    EXPECT_EQ(bytes.size(), 100u);
    EXPECT_FALSE(platform::ReadWholeFile(Path("big").c_str(), bytes, 88));
    EXPECT_EQ(bytes.size(), 89u);
    EXPECT_TRUE(platform::ReadWholeFile(Path("big").c_str(), bytes));
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_NE(entry.path().filename().string().rfind(".probe-", 0), 0u) << "no temporary left";
}

TEST_F(Win32FileTest, WritesInPlaceTakeOnlyARegularFileWithOneNameAndNeverWaitOnIt)
{
    Write("theirs", "not ours\r\n");
    ASSERT_EQ(link(Path("theirs").c_str(), Path("linked").c_str()), 0);
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    // A FIFO with a reader takes an open for writing at once; without one a blocking open waits for good.
    const int reader = open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(mkfifo(Path("lonely-fifo").c_str(), 0600), 0);
    // Should an open wait after all, the alarm ends the test instead of the suite waiting for good.
    alarm(static_cast<unsigned>(testsupport::Scaled(std::chrono::seconds(20)).count() / 1000));
    const struct {
        const char* name;
        int error;
    } refused[] = {{"linked", EMLINK}, {"fifo", EINVAL}, {"lonely-fifo", EINVAL}, {"folder", EISDIR}};
    for (const auto& r : refused) {
        for (const char* mode : {"wb", "ab"}) {
            SCOPED_TRACE(std::string(r.name) + " " + mode);
            errno = 0;
            EXPECT_EQ(platform::OpenForWriting(Path(r.name).c_str(), mode), nullptr);
            EXPECT_EQ(errno, r.error);
        }
        for (const int flags : {O_RDWR, O_RDWR | O_CREAT, O_WRONLY | O_TRUNC}) {
            SCOPED_TRACE(std::string(r.name) + " flags " + std::to_string(flags));
            EXPECT_EQ(platform::OpenOwnFile(Path(r.name).c_str(), flags), -1);
        }
    }
    EXPECT_EQ(platform::OpenForWriting("/dev/null", "ab"), nullptr);
    alarm(0);
    close(reader);
    // Neither name of the linked file was cut or written.
    EXPECT_EQ(Read("theirs"), "not ours\r\n");
    EXPECT_EQ(Read("linked"), "not ours\r\n");

    // A file of one name is cut, appended to and rewritten in place as before.
    Write("own", "old\r\n");
    std::FILE* f = platform::OpenForWriting(Path("own").c_str(), "ab");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fputs("more\r\n", f), 1);
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_EQ(Read("own"), "old\r\nmore\r\n");
    f = platform::OpenForWriting(Path("own").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fclose(f), 0);
    EXPECT_EQ(Read("own"), "");
    const int fd = platform::OpenOwnFile(Path("new").c_str(), O_RDWR | O_CREAT);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(pwrite(fd, "abc", 3, 0), 3);
    EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    close(fd);
    EXPECT_EQ(Read("new"), "abc");
}

TEST_F(Win32FileTest, AnUnwrittenFileIsToldOnStandardErrorAndAFileWrittenPieceByPieceOnce)
{
    testing::internal::CaptureStderr();
    platform::ReportUnwrittenFileOnce("para/probe-a.tmp", EMLINK, "what is lost");
    platform::ReportUnwrittenFileOnce("para/probe-a.tmp", EMLINK, "what is lost");
    platform::ReportUnwrittenFileOnce("para/probe-b.tmp", EINVAL, "more");
    platform::ReportUnwrittenFile("probe.ini", EACCES, "again");
    platform::ReportUnwrittenFile("probe.ini", EACCES, "again");
    const std::string told = testing::internal::GetCapturedStderr();
    const std::string program = program_invocation_short_name;
    const std::string again = program + ": probe.ini could not be written (" + std::strerror(EACCES) +
        "): again; let this user write it and its folder, then give the command again\n";
    const std::string once = program + ": para/probe-a.tmp could not be written (" + std::strerror(EMLINK) +
        "): what is lost; remove the cause named, then give the command again\n" + program +
        ": para/probe-b.tmp could not be written (" + std::strerror(EINVAL) +
        "): more; remove the cause named, then give the command again\n";
    EXPECT_EQ(told, once + again + again);
}

TEST_F(Win32FileTest, AnUnwrittenFileIsToldWithTheStepThatFitsTheReason)
{
    const struct {
        int error;
        std::string told;
    } cases[] = {
        {ENOSPC, std::string(std::strerror(ENOSPC)) + "): lost; free space on the disc that holds it"},
        {EDQUOT, std::string(std::strerror(EDQUOT)) + "): lost; free space on the disc that holds it"},
        {EACCES, std::string(std::strerror(EACCES)) + "): lost; let this user write it and its folder"},
        {EPERM, std::string(std::strerror(EPERM)) + "): lost; let this user write it and its folder"},
        {EROFS, std::string(std::strerror(EROFS)) + "): lost; mount its file system for writing"},
        {EISDIR, "a folder stands there): lost; remove or rename the folder that stands there"},
        {ELOOP, "a symbolic link stands there): lost; remove the symbolic link that stands there (rm /d/f)"},
        {EIO, std::string(std::strerror(EIO)) + "): lost; remove the cause named"},
    };
    std::string told;
    std::string expected;
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        platform::ReportUnwrittenFile("/d/f", c.error, "lost");
        told += testing::internal::GetCapturedStderr();
        expected += std::string(program_invocation_short_name) + ": /d/f could not be written (" + c.told +
            ", then give the command again\n";
    }
    EXPECT_EQ(told, expected);
}

// A refusal is told by the kind of its cause, never by its error alone: what stands there (a FIFO, a device), a flag
// that keeps the file, a file replaced meanwhile (with a backup, the save's step), an access list that shuts someone
// out; where only the backup stands in the way, the line names the backup with what stands there and its step.
TEST_F(Win32FileTest, ARefusalIsToldByTheKindOfItsCause)
{
    const auto of = [](int error, platform::CauseKind kind, mode_t type = 0) {
        platform::WriteCause cause = platform::WriteCause::Of(error, kind, {geteuid(), 0, getegid()});
        cause.type = type;
        return cause;
    };
    platform::WriteCause replacedSave = of(EEXIST, platform::CauseKind::ReplacedMeanwhile);
    replacedSave.withBackup = true;
    platform::WriteCause shutOut = of(EOPNOTSUPP, platform::CauseKind::AccessListNotKept);
    shutOut.shutOut = "user nobody (65534)";
    shutOut.letsIn = "o-r";
    const auto onBackup = [](platform::WriteCause cause) {
        cause.withBackup = true;
        cause.fileKept = false;
        cause.backup = "/d/f.bak";
        return cause;
    };
    const struct {
        const char* name;
        platform::WriteCause cause;
        std::string told;
    } cases[] = {
        {"a FIFO", of(EACCES, platform::CauseKind::NoFile, S_IFIFO),
         "/d/f could not be written (a FIFO stands there): lost; remove what stands there (rm /d/f)"},
        {"a device", of(EACCES, platform::CauseKind::NoFile, S_IFCHR),
         "/d/f could not be written (a character device stands there): lost; remove what stands there (rm /d/f)"},
        {"an immutable file", of(EPERM, platform::CauseKind::Immutable),
         "/d/f could not be written (it is immutable (its inode flag i), so no one may change, replace or remove it, "
         "not even root): lost; let root remove the flag, which lsattr /d/f shows (chattr -i /d/f)"},
        {"an append-only file", of(EPERM, platform::CauseKind::AppendOnly),
         "/d/f could not be written (it is append-only (its inode flag a), so no one may replace it or write in it "
         "but at its end, not even root): lost; let root remove the flag, which lsattr /d/f shows (chattr -a /d/f)"},
        {"a file replaced meanwhile", of(EEXIST, platform::CauseKind::ReplacedMeanwhile),
         "/d/f could not be written (another run or program replaced it while this run wrote the file that was to "
         "take its place): lost; check what stands there now, which stays as it is, then give the command again to "
         "write this run's file in its place"},
        {"a set replaced meanwhile", replacedSave,
         "/d/f could not be written (another run replaced it after this run opened it): lost; open the drawing again"},
        {"an access list that shuts someone out", shutOut,
         "/d/f could not be written (its access control list, which shuts out user nobody (65534), cannot be given to "
         "the file that would take its place: " +
             std::string(std::strerror(EOPNOTSUPP)) +
             "): lost; move the file to a file system that keeps access control lists; or take away the bits by which "
             "they would get in without the list, then remove the list (chmod o-r /d/f; setfacl -b /d/f)"},
        {"a FIFO at the backup", onBackup(of(EACCES, platform::CauseKind::NoFile, S_IFIFO)),
         "/d/f.bak could not be written (a FIFO stands there): /d/f is not replaced, so that it keeps a backup; remove "
         "what stands there (rm /d/f.bak)"},
        {"a read-only backup", onBackup(of(EACCES, platform::CauseKind::ReadOnly)),
         "/d/f.bak could not be written (it is read-only): /d/f is not replaced, so that it keeps a backup; make it "
         "writable (chmod u+w /d/f.bak), then save again"},
        {"an immutable backup", onBackup(of(EPERM, platform::CauseKind::Immutable)),
         "/d/f.bak could not be written (it is immutable (its inode flag i)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        platform::ReportUnwritten("/d/f", c.cause, "lost");
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(told.rfind(std::string(program_invocation_short_name) + ": " + c.told, 0), 0u) << told;
        EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    }
}

// A write the run's check refuses is told by the check alone: by its cause, and by the path of a write that failed
// with an error alone. The same error without the check's refusal (a file handle gone stale on a network disc, as
// the system says) is told as the system's.
TEST_F(Win32FileTest, AWriteTheCheckRefusesIsToldByTheCheckAlone)
{
    platform::SetWriteCheck([](const char* path) { return std::strstr(path, "refused") == nullptr; });
    std::string told;
    testing::internal::CaptureStderr();
    platform::WriteCause refused;
    EXPECT_FALSE(platform::MayWrite("/d/refused", &refused));
    EXPECT_EQ(refused.kind, platform::CauseKind::RefusedByCheck);
    EXPECT_TRUE(platform::RefusedByWriteCheck("/d/refused"));
    EXPECT_FALSE(platform::RefusedByWriteCheck("/d/taken"));
    platform::ReportUnwritten("/d/refused", refused, "lost");
    platform::ReportUnwrittenFile("/d/refused", EACCES, "lost");
    platform::ReportUnwrittenFile("/d/taken", ESTALE, "lost");
    told = testing::internal::GetCapturedStderr();
    platform::SetWriteCheck(nullptr);
    EXPECT_EQ(told,
              std::string(program_invocation_short_name) + ": /d/taken could not be written (" + std::strerror(ESTALE) +
                  "): lost; remove the cause named, then give the command again\n");
}
