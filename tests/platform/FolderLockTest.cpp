// The folder lock: what it takes for a lock file, and what it leaves alone.
#include "platform/FolderLock.h"
#include "Accounts.h"
#include "OtherUsersLocks.h"
#include "TimeScale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <poll.h>
#include <sched.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("morv-folderlock-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    void Write(const char* name, const std::string& bytes, unsigned mode)
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        ASSERT_EQ(chmod(Path(name).c_str(), mode), 0);
    }
    unsigned ModeOf(const char* name) const
    {
        struct stat st {};
        return lstat(Path(name).c_str(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
    }
    fs::path m_dir;
};

using testsupport::kNobody;

// What a process of another user can open of a locked folder and its lock file, and so hold a lock on: 0 nothing,
// 1 the folder, 2 the lock file, 3 both.
int OpenableByAnotherUser(const std::string& folder, const std::string& lockFile)
{
    const pid_t child = fork();
    if (child == 0) {
        if (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0)
            _exit(100);
        int opened = 0;
        const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0 && flock(dir, LOCK_SH | LOCK_NB) == 0)
            opened |= 1;
        const int file = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (file >= 0 && flock(file, LOCK_SH | LOCK_NB) == 0)
            opened |= 2;
        _exit(opened);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// What this process writes into a lock file it holds: the numbers padded to their widest, so that every record, and
// the one that says nobody holds it, has one length.
std::string OwnHolderRecord()
{
    char record[64];
    std::snprintf(record, sizeof record, "pid %10d pidns %20llu\n", static_cast<int>(getpid()),
                  platform::OwnPidNamespace());
    return record;
}

}  // namespace

TEST_F(FolderLockTest, ALockFileIsItsOwnersAloneSoThatNoOtherUserCanHoldALockOnIt)
{
    // Whatever the umask, no one but the owner may open it (another user's shared lock would keep every run out).
    const mode_t mask = umask(0);
    platform::FolderLock lock;
    ASSERT_TRUE(lock.Open(Path("new.lock").c_str()));
    umask(mask);
    EXPECT_TRUE(lock.Acquire(0));
    EXPECT_EQ(ModeOf("new.lock"), 0600u);
    lock.Release();

    // One of this user that an earlier version left readable for everyone is made private; a private one stays so.
    for (const unsigned mode : {0644u, 0666u, 0600u}) {
        Write("old.lock", "", mode);
        ASSERT_TRUE(lock.Open(Path("old.lock").c_str())) << mode;
        EXPECT_TRUE(lock.Acquire(0));
        EXPECT_EQ(ModeOf("old.lock"), 0600u) << mode;
        lock.Release();
    }
}

TEST_F(FolderLockTest, TheLockedFolderIsItsOwnersAloneSoThatNoOtherUserCanHoldALockOnIt)
{
    // A folder the lock makes is private whatever the umask; one of this user open to others is made private.
    const struct {
        const char* name;
        unsigned mode;  // 0: missing
    } cases[] = {{"made", 0}, {"open", 0755}, {"shared", 0777}, {"private", 0700}};
    for (const auto& c : cases) {
        if (c.mode != 0) {
            fs::create_directory(Path(c.name));
            ASSERT_EQ(chmod(Path(c.name).c_str(), c.mode), 0);
        }
        const std::string lockFile = Path(c.name) + "/x.lock";
        const mode_t mask = umask(0);
        platform::FolderLock lock;
        const bool opened = lock.Open(lockFile.c_str());
        umask(mask);
        ASSERT_TRUE(opened) << c.name << ": " << lock.Refusal();
        EXPECT_EQ(ModeOf(c.name), 0700u) << c.name;
        if (geteuid() == 0) {  // only root can play another user
            EXPECT_EQ(OpenableByAnotherUser(Path(c.name), lockFile), 0) << c.name;
        }
        EXPECT_TRUE(lock.Acquire(0)) << c.name;
    }
}

TEST_F(FolderLockTest, WhatIsNoLockFileOfItsOwnIsRefusedAndLeftAsItWas)
{
    // Someone's private file, linked into the lock file's place.
    Write("diary", "private", 0600);
    ASSERT_EQ(link(Path("diary").c_str(), Path("hard.lock").c_str()), 0);
    fs::create_directory(Path("folder.lock"));
    ASSERT_EQ(mkfifo(Path("fifo.lock").c_str(), 0644), 0);
    fs::create_symlink(Path("diary"), Path("link.lock"));
    fs::create_symlink(Path("missing"), Path("dangling.lock"));
    // Folders the lock file would be in: a link to someone's folder, a plain file, another user's folder.
    fs::create_directory(Path("elsewhere"));
    ASSERT_EQ(chmod(Path("elsewhere").c_str(), 0755), 0);
    fs::create_symlink(Path("elsewhere"), Path("linked"));
    Write("plain", "", 0644);
    fs::create_directory(Path("foreign"));
    ASSERT_EQ(chmod(Path("foreign").c_str(), 0777), 0);
    const std::string foreign =
        "belongs to user " + testsupport::UserText(kNobody) + ", not to this user " + testsupport::UserText(geteuid());
    const struct {
        const char* name;
        std::string refusal;
        bool folder;
    } cases[] = {
        {"hard.lock", "has 2 links and holds what no run writes into a lock file", false},
        {"folder.lock", "is a folder", false},
        {"fifo.lock", "is no regular file", false},
        {"link.lock", "is a symbolic link", false},
        {"dangling.lock", "is a symbolic link", false},
        {"linked/x.lock", "is a symbolic link", true},
        {"plain/x.lock", "is no folder", true},
        {"foreign/x.lock", foreign, true},
    };
    for (const auto& c : cases) {
        if (std::string(c.name) == "foreign/x.lock") {
            if (geteuid() != 0)  // only root can give a folder to another user
                continue;
            ASSERT_EQ(chown(Path("foreign").c_str(), kNobody, kNobody), 0);
        }
        platform::FolderLock lock;
        EXPECT_FALSE(lock.Open(Path(c.name).c_str())) << c.name;
        EXPECT_EQ(lock.Refusal(), c.refusal) << c.name;
        EXPECT_EQ(lock.FolderRefused(), c.folder) << c.name;
        EXPECT_FALSE(lock.Acquire(0)) << c.name;
    }
    EXPECT_EQ(ModeOf("diary"), 0600u) << "never opened to others";
    EXPECT_FALSE(fs::exists(Path("missing"))) << "nothing made where a dangling link points";
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Path("dangling.lock"))));
    for (const char* folder : {"elsewhere", "foreign"}) {
        EXPECT_TRUE(fs::is_empty(Path(folder))) << folder << ": nothing made in it";
        EXPECT_EQ(ModeOf(folder), folder == std::string("foreign") ? 0777u : 0755u) << folder << ": mode kept";
    }
}

namespace {

// Copies a folder's regular files into a new folder, as a backup tool copies it (cp -a).
void CopyFolder(const fs::path& from, const fs::path& to)
{
    fs::create_directory(to);
    fs::permissions(to, fs::status(from).permissions());
    for (const auto& entry : fs::directory_iterator(from))
        fs::copy_file(entry.path(), to / entry.path().filename());
}

ino_t InodeOf(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

namespace {

// The locks of a run, as a run takes them: one in a folder that stays where it is (the program folder), then the one
// in the working folder.
struct RunLocks {
    platform::FolderLock outer;
    platform::FolderLock inner;
    bool Open(const fs::path& home)
    {
        return outer.Open((home / ".x.lock").c_str(), platform::FolderLock::FolderUse::AsIs) &&
            inner.Open((home / "para" / "x.lock").c_str());
    }
};

}  // namespace

TEST_F(FolderLockTest, NothingRenamedRemovedOrReplacedInTheWorkingFolderLetsASecondHolderIn)
{
    const fs::path home = m_dir / "home";
    const std::string lockFile = (home / "para" / "x.lock").string();
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"the folder replaced by a copy of itself",
         [&] {
             CopyFolder(home / "para", home / "para.copy");
             fs::rename(home / "para", home / "para.moved");
             fs::rename(home / "para.copy", home / "para");
         }},
        {"the folder moved away", [&] { fs::rename(home / "para", home / "para.moved"); }},
        {"the folder removed with the lock file", [&] { fs::remove_all(home / "para"); }},
        {"the lock file removed", [&] { fs::remove(lockFile); }},
        {"the lock file replaced by a copy of itself",
         [&] {
             fs::copy_file(lockFile, lockFile + ".copy");
             fs::rename(lockFile + ".copy", lockFile);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(home);
        fs::create_directories(home);
        RunLocks holder;
        ASSERT_TRUE(holder.Open(home)) << holder.outer.Refusal() << holder.inner.Refusal();
        ASSERT_TRUE(holder.outer.Acquire(0));
        ASSERT_TRUE(holder.inner.Acquire(0));
        EXPECT_EQ(holder.inner.WhatChanged(), platform::FolderLock::Change::None);
        c.change();
        EXPECT_NE(holder.inner.WhatChanged(), platform::FolderLock::Change::None)
            << "the holder finds that the paths name what it does not hold";
        EXPECT_TRUE(holder.inner.InFolder(lockFile.c_str()));

        RunLocks second;
        ASSERT_TRUE(second.Open(home)) << second.outer.Refusal() << second.inner.Refusal();
        EXPECT_FALSE(second.outer.Acquire(50)) << "the holder still works in the program folder";
        EXPECT_EQ(second.outer.Refusal(), "") << "only held, nothing refused";
        ASSERT_EQ(second.outer.Holders().size(), 1u);
        EXPECT_EQ(second.outer.Holders()[0].pid, getpid()) << "named as the holder wrote itself in";
        holder.inner.Release();
        holder.outer.Release();
        EXPECT_TRUE(second.outer.Acquire(0)) << "the holder has let go";
        EXPECT_TRUE(second.inner.Acquire(0)) << second.inner.Refusal();
        EXPECT_EQ(second.inner.WhatChanged(), platform::FolderLock::Change::None);
    }
}

TEST_F(FolderLockTest, ASecondNameGivenToALockFileFromOutsideKeepsNoRunOutAndLetsNoSecondHolderIn)
{
    // Where the system lets anyone link others' files (fs.protected_hardlinks=0), anyone who can enter the program
    // folder can give its lock file a name of their own. The file stays one only its owner can open: it is still the
    // lock, free or held, and the names are left as they are.
    const fs::path home = m_dir / "home";
    fs::create_directories(home);
    {
        RunLocks first;
        ASSERT_TRUE(first.Open(home));
    }
    const std::string outer = (home / ".x.lock").string();
    const std::string inner = (home / "para" / "x.lock").string();
    ASSERT_EQ(link(outer.c_str(), Path("outer-elsewhere").c_str()), 0);
    ASSERT_EQ(link(inner.c_str(), Path("inner-elsewhere").c_str()), 0);
    const ino_t outerInode = InodeOf(outer);
    const ino_t innerInode = InodeOf(inner);

    RunLocks holder;
    ASSERT_TRUE(holder.Open(home)) << holder.outer.Refusal() << holder.inner.Refusal();
    ASSERT_TRUE(holder.outer.Acquire(0)) << holder.outer.Refusal();
    ASSERT_TRUE(holder.inner.Acquire(0)) << holder.inner.Refusal();
    // Held, the files hold who holds them: a second run opens them as well and waits.
    RunLocks second;
    ASSERT_TRUE(second.Open(home)) << second.outer.Refusal() << second.inner.Refusal();
    EXPECT_FALSE(second.outer.Acquire(50)) << "the holder still works in the program folder";
    EXPECT_EQ(second.outer.Refusal(), "");
    ASSERT_EQ(second.outer.Holders().size(), 1u);
    EXPECT_EQ(second.outer.Holders()[0].pid, getpid());
    EXPECT_FALSE(second.inner.Acquire(50));
    EXPECT_EQ(second.inner.Refusal(), "");
    holder.inner.Release();
    holder.outer.Release();
    EXPECT_TRUE(second.outer.Acquire(0)) << second.outer.Refusal();
    EXPECT_TRUE(second.inner.Acquire(0)) << second.inner.Refusal();
    EXPECT_EQ(second.inner.WhatChanged(), platform::FolderLock::Change::None);
    EXPECT_EQ(InodeOf(outer), outerInode);
    EXPECT_EQ(InodeOf(inner), innerInode);
    EXPECT_EQ(InodeOf(Path("outer-elsewhere")), outerInode);
    EXPECT_EQ(ModeOf("outer-elsewhere"), 0600u);
}

TEST_F(FolderLockTest, ALockOthersCouldHaveTakenKeepsNoRunWaiting)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can play another user";
    // Made by hand or by an earlier version: a folder others may enter and a lock file everyone may read. Another
    // user opens them before a run narrows the folder, and keeps a lock on each; or a process that took the locks
    // has ended, and another keeps its descriptors (a shell after `exec 9<para; flock -s 9`), of any user. None of
    // it is a lock of the runs: the folders are not what runs lock, and the lock file is replaced before it is relied
    // on, so no run ever waits, whoever has the locker's process number by now.
    const auto& holders = testsupport::kStaleHolders;
    const struct {
        const char* name;
        bool folder;
        bool file;
        bool enclosing;
    } cases[] = {
        {"the lock file", false, true, false},
        {"the folder", true, false, false},
        {"the enclosing folder", false, false, true},
        {"all three", true, true, true},
    };
    for (const auto& h : holders)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(h.name) + ", " + c.name);
            const fs::path home = m_dir / "home";
            fs::remove_all(home);
            fs::create_directories(home / "para");
            ASSERT_EQ(chmod(home.c_str(), 0755), 0);
            ASSERT_EQ(chmod((home / "para").c_str(), 0755), 0);
            const std::string lockFile = (home / "para" / "x.lock").string();
            std::ofstream(lockFile).close();
            ASSERT_EQ(chmod(lockFile.c_str(), 0644), 0);
            const ino_t old = InodeOf(lockFile);
            std::vector<std::string> held;
            if (c.folder)
                held.push_back((home / "para").string());
            if (c.file)
                held.push_back(lockFile);
            if (c.enclosing)
                held.push_back(home.string());
            testsupport::OtherUsersLocks foreign(h.user, held, h.takerEnds);
            ASSERT_EQ(foreign.Held(), static_cast<int>(held.size()));

            RunLocks lock;
            ASSERT_TRUE(lock.Open(home)) << lock.outer.Refusal() << lock.inner.Refusal();
            EXPECT_TRUE(lock.outer.Acquire(5000)) << lock.outer.Refusal();
            EXPECT_TRUE(lock.inner.Acquire(5000)) << lock.inner.Refusal();
            EXPECT_EQ(lock.outer.Pauses() + lock.inner.Pauses(), 0) << "nothing waited for";
            EXPECT_EQ(lock.inner.WhatChanged(), platform::FolderLock::Change::None);
            // The lock file relied on is one only its owner has ever been able to open.
            EXPECT_NE(InodeOf(lockFile), old) << "a new lock file";
            EXPECT_EQ(ModeOf("home/para/x.lock"), 0600u);
            EXPECT_EQ(ModeOf("home/para"), 0700u);
            EXPECT_EQ(OpenableByAnotherUser((home / "para").string(), lockFile), 0);
            std::vector<std::string> entries;
            for (const auto& entry : fs::directory_iterator(home / "para"))
                entries.push_back(entry.path().filename().string());
            EXPECT_EQ(entries, std::vector<std::string>{"x.lock"}) << "nothing else left in the folder";

            // A second run of the owner still waits for the first.
            RunLocks second;
            ASSERT_TRUE(second.Open(home));
            EXPECT_FALSE(second.outer.Acquire(50));
            EXPECT_EQ(second.outer.Refusal(), "");
            EXPECT_FALSE(second.inner.Acquire(50));
            EXPECT_EQ(second.inner.Refusal(), "");
        }
}

TEST_F(FolderLockTest, WhatIsFoundChangedIsNamedForWhatItIs)
{
    using Change = platform::FolderLock::Change;
    const fs::path home = m_dir / "home";
    fs::create_directories(home);
    const std::string lockFile = (home / "para" / "x.lock").string();
    platform::FolderLock lock;
    ASSERT_TRUE(lock.Open(lockFile.c_str())) << lock.Refusal();
    ASSERT_TRUE(lock.Acquire(0));
    EXPECT_EQ(lock.WhatChanged(), Change::None);

    // The folder moved away and back over and over, with the lock file in it as it was: only the folder is found
    // changed, however the looks fall between the moves.
    std::atomic<bool> stop{false};
    std::thread mover([&] {
        while (!stop) {
            rename((home / "para").c_str(), (home / "away").c_str());
            rename((home / "away").c_str(), (home / "para").c_str());
        }
    });
    int found[3] = {};
    for (int look = 0; look < 20000; ++look)
        ++found[static_cast<int>(lock.WhatChanged())];
    stop = true;
    mover.join();
    EXPECT_EQ(found[static_cast<int>(Change::LockFile)], 0);
    EXPECT_GT(found[static_cast<int>(Change::Folder)], 0);
    ASSERT_TRUE(fs::exists(lockFile));
    EXPECT_EQ(lock.WhatChanged(), Change::None);

    fs::copy_file(lockFile, lockFile + ".copy");
    fs::rename(lockFile + ".copy", lockFile);
    EXPECT_EQ(lock.WhatChanged(), Change::LockFile);
    CopyFolder(home / "para", home / "para.copy");
    fs::rename(home / "para", home / "para.moved");
    fs::rename(home / "para.copy", home / "para");
    EXPECT_EQ(lock.WhatChanged(), Change::Folder);
}

namespace {

// Runs body in a process of the user, and returns what it wrote to the descriptor it is given.
std::string AsUser(uid_t user, const std::function<std::string()>& body)
{
    int report[2];
    if (pipe(report) != 0)
        return "no pipe";
    const pid_t run = fork();
    if (run == 0) {
        close(report[0]);
        if (setresgid(user, user, user) != 0 || setresuid(user, user, user) != 0)
            _exit(100);
        const std::string text = body();
        (void)!write(report[1], text.data(), text.size());
        _exit(0);
    }
    close(report[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(report[0]);
    waitpid(run, nullptr, 0);
    return text;
}

}  // namespace

TEST_F(FolderLockTest, ALockFileOthersCouldOpenThatIsTakenAndCannotBeReplacedIsRefusedAtOnce)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can play two other users";
    // The owner may not write in its folder, so the lock file another user holds cannot be replaced.
    constexpr uid_t kOwner = 65533;
    const fs::path home = m_dir / "home";
    fs::create_directories(home / "para");
    ASSERT_EQ(chmod(m_dir.c_str(), 0755), 0);
    ASSERT_EQ(chmod(home.c_str(), 0755), 0);
    const std::string lockFile = (home / "para" / "x.lock").string();
    std::ofstream(lockFile).close();
    ASSERT_EQ(chmod(lockFile.c_str(), 0644), 0);
    ASSERT_EQ(chown(lockFile.c_str(), kOwner, kOwner), 0);
    ASSERT_EQ(chown((home / "para").c_str(), kOwner, kOwner), 0);
    ASSERT_EQ(chmod((home / "para").c_str(), 0555), 0);
    testsupport::OtherUsersLocks foreign(kNobody, {lockFile});
    ASSERT_EQ(foreign.Held(), 1);

    const std::string text = AsUser(kOwner, [&] {
        platform::FolderLock lock;
        const bool opened = lock.Open(lockFile.c_str());
        const bool acquired = opened && lock.Acquire(5000);
        return std::to_string(opened) + std::to_string(acquired) + " " + std::to_string(lock.Pauses()) + " " +
            std::to_string(lock.RefusalRemedy() == platform::FolderLock::Remedy::Replace) + " " + lock.Refusal();
    });
    std::istringstream fields(text);
    std::string outcome;
    int pauses = -1;
    int replace = 0;
    fields >> outcome >> pauses >> replace;
    std::string refusal;
    std::getline(fields >> std::ws, refusal);
    EXPECT_EQ(outcome, "10") << "opened, not acquired: " << text;
    EXPECT_EQ(pauses, 0) << "given up at once";
    EXPECT_EQ(replace, 1);
    EXPECT_EQ(refusal,
              std::string("could be opened by other users, is taken, and cannot be replaced: ") +
                  std::strerror(EACCES));
    EXPECT_EQ(ModeOf("home/para/x.lock"), 0644u) << "left as it was";
}

TEST_F(FolderLockTest, ALockFileThatCannotBeMadeSaysTheSystemsOwnReason)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "root may write in any folder; only another user is refused";
    // A folder of the owner's own that the owner may not write in.
    constexpr uid_t kOwner = 65533;
    ASSERT_EQ(chmod(m_dir.c_str(), 0755), 0);
    fs::create_directories(m_dir / "para");
    ASSERT_EQ(chown((m_dir / "para").c_str(), kOwner, kOwner), 0);
    ASSERT_EQ(chmod((m_dir / "para").c_str(), 0500), 0);
    const std::string lockFile = Path("para/x.lock");
    const std::string text = AsUser(kOwner, [&] {
        platform::FolderLock lock;
        const bool opened = lock.Open(lockFile.c_str());
        return std::to_string(opened) + std::to_string(lock.RefusalRemedy() == platform::FolderLock::Remedy::Make) +
            " " + lock.Refusal();
    });
    EXPECT_EQ(text, std::string("01 cannot be made: ") + std::strerror(EACCES));
}

TEST_F(FolderLockTest, AHolderWritesItselfIntoTheLockFileAndThatNobodyHoldsItWhenItLetsGo)
{
    const std::string lockFile = Path("para/x.lock");
    platform::FolderLock holder;
    ASSERT_TRUE(holder.Open(lockFile.c_str()));
    ASSERT_TRUE(holder.Acquire(0));
    std::ifstream in(lockFile);
    std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, OwnHolderRecord());

    platform::FolderLock second;
    ASSERT_TRUE(second.Open(lockFile.c_str()));
    EXPECT_FALSE(second.Acquire(0));
    EXPECT_EQ(second.Pauses(), 0);
    ASSERT_EQ(second.Holders().size(), 1u);
    const std::string user = testsupport::UserText(geteuid());
    EXPECT_EQ(second.Holders()[0].Describe(), "process " + std::to_string(getpid()) + " of user " + user);

    holder.Release();
    std::ifstream after(lockFile);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()),
              "pid          0 pidns                    0\n")
        << "nobody holds it";
    // A process that took the lock and says nothing (a shell's flock) is named for what is known of it.
    const int fd = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_FALSE(second.Acquire(0));
    ASSERT_EQ(second.Holders().size(), 1u);
    EXPECT_EQ(second.Holders()[0].Describe(), "a process of user " + user + " that does not say which");
    close(fd);
    EXPECT_TRUE(second.Acquire(0));
}

TEST_F(FolderLockTest, AWaitThatEndsWhileTheHolderIsBetweenItsLockAndItsRecordNamesItOrTakesTheLock)
{
    // The wait ran out just as one holder let go and the next took the lock without having written itself in yet:
    // the file names nobody when the waiter reads it. At that read the holder here either writes itself in or lets go.
    const std::string user = testsupport::UserText(geteuid());
    for (const bool letsGo : {false, true}) {
        SCOPED_TRACE(letsGo ? "lets go" : "writes itself in");
        const std::string lockFile = Path(letsGo ? "go/x.lock" : "write/x.lock");
        {
            platform::FolderLock first;
            ASSERT_TRUE(first.Open(lockFile.c_str()));
            ASSERT_TRUE(first.Acquire(0));
        }
        const int fd = open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(flock(fd, LOCK_EX), 0);
        platform::FolderLock waiter;
        ASSERT_TRUE(waiter.Open(lockFile.c_str()));
        // The waiter reads the file only when its wait has run out.
        const int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, lockFile.c_str(), IN_ACCESS), 0);
        std::atomic<bool> taken{false};
        std::thread waiting([&] { taken = waiter.Acquire(20); });
        pollfd readable{watch, POLLIN, 0};
        const bool read =
            poll(&readable, 1, static_cast<int>(testsupport::Scaled(std::chrono::seconds(30)).count())) == 1;
        if (letsGo) {
            close(fd);
        } else {
            const std::string record = OwnHolderRecord();
            EXPECT_EQ(pwrite(fd, record.data(), record.size(), 0), static_cast<ssize_t>(record.size()));
        }
        waiting.join();
        close(watch);
        EXPECT_TRUE(read) << "the waiter never read who holds the lock";
        if (letsGo) {
            EXPECT_TRUE(taken);
            continue;
        }
        close(fd);
        EXPECT_FALSE(taken);
        ASSERT_EQ(waiter.Holders().size(), 1u);
        EXPECT_EQ(waiter.Holders()[0].Describe(), "process " + std::to_string(getpid()) + " of user " + user);
    }
}

TEST_F(FolderLockTest, AHolderInAProcessNamespaceOfItsOwnIsNamedAsItIsThere)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make a process namespace";
    const std::string lockFile = Path("para/x.lock");
    int ready[2];
    int stay[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(stay), 0);
    // The holder is the first process of a namespace of its own: number 1 there.
    const pid_t outer = fork();
    if (outer == 0) {
        close(ready[0]);
        close(stay[1]);
        if (unshare(CLONE_NEWPID) != 0)
            _exit(3);
        const pid_t inner = fork();
        if (inner == 0) {
            platform::FolderLock holder;
            char held = holder.Open(lockFile.c_str()) && holder.Acquire(0) ? 1 : 0;
            (void)!write(ready[1], &held, 1);
            (void)!read(stay[0], &held, 1);
            _exit(0);
        }
        close(ready[1]);
        close(stay[0]);
        int status = 0;
        waitpid(inner, &status, 0);
        _exit(inner > 0 ? 0 : 4);
    }
    close(ready[1]);
    close(stay[0]);
    char held = 0;
    const bool started = read(ready[0], &held, 1) == 1;
    close(ready[0]);
    if (!started) {
        close(stay[1]);
        waitpid(outer, nullptr, 0);
        GTEST_SKIP() << "the kernel makes no process namespace here";
    }
    ASSERT_EQ(held, 1);
    platform::FolderLock second;
    ASSERT_TRUE(second.Open(lockFile.c_str()));
    EXPECT_FALSE(second.Acquire(0));
    ASSERT_EQ(second.Holders().size(), 1u);
    const platform::LockHolder& holder = second.Holders()[0];
    EXPECT_EQ(holder.pid, 1);
    EXPECT_NE(holder.pidNamespace, 0u);
    EXPECT_NE(holder.pidNamespace, platform::OwnPidNamespace());
    const std::string user = testsupport::UserText(geteuid());
    EXPECT_EQ(holder.Describe(),
              "process 1 of user " + user + " in process namespace " + std::to_string(holder.pidNamespace));
    close(stay[1]);
    waitpid(outer, nullptr, 0);
    EXPECT_TRUE(second.Acquire(0)) << "the holder has let go";
}

TEST_F(FolderLockTest, AProgramStartedByTheHolderHoldsNothing)
{
    const std::string lockFile = Path("para/x.lock");
    platform::FolderLock holder;
    ASSERT_TRUE(holder.Open(lockFile.c_str()));
    ASSERT_TRUE(holder.Acquire(0));
    // A program the run starts keeps running after the run has let go.
    // Started as a run starts a program: posix_spawn returns once it runs the program.
    pid_t child = -1;
    char sleep[] = "sleep";
    char seconds[] = "30";
    char* argv[] = {sleep, seconds, nullptr};
    ASSERT_EQ(posix_spawn(&child, "/bin/sleep", nullptr, nullptr, argv, environ), 0);
    // A spawn may return before the child has replaced itself with the program (the sanitizers' own spawn forks and
    // then executes): only then are the descriptors closed that do not go along.
    const std::string sleepProgram = std::filesystem::canonical("/bin/sleep").string();
    const std::string exe = "/proc/" + std::to_string(child) + "/exe";
    std::error_code error;
    for (int i = 0; i < 2000 && std::filesystem::read_symlink(exe, error).string() != sleepProgram; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(std::filesystem::read_symlink(exe, error).string(), sleepProgram) << "the program did not start";
    holder.Release();
    platform::FolderLock second;
    ASSERT_TRUE(second.Open(lockFile.c_str()));
    EXPECT_TRUE(second.Acquire(0)) << "no descriptor of the lock went along to the program";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}
