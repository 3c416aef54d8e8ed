// A save beside the drawing stopped at every system call it makes, as a crash or a killed run stops it: the set
// beside the drawing is always whole (the old set or the new one) and its ".bak" always holds the set it replaced,
// or, before anything was replaced, what it held already. The saves are run in a child process that this test traces
// and kills as it enters its n-th system call, for every n until the save ends on its own.
#include "GoldenImage.h"
#include "StoreTestFolder.h"

#include "platform/ApplicationNames.h"
#include "platform/StaleTemporaries.h"
#include "platform/Win32File.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <set>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A parameter set told apart from the others by one byte.
std::string MarkedSet(BYTE mark)
{
    std::string s = golden::ParaFile();
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", mark);
    s.replace(298 + 9 + 2 * 10, 2, hex);
    return s;
}

// How a traced save ended: killed as it entered the system call asked for, or on its own (then with its result);
// calls holds the numbers of the system calls it entered.
struct TracedSave {
    bool killed = false;
    bool saved = false;
    bool traced = true;
    std::vector<long> calls;
};

// Whether to kill the child as it enters a system call, given the numbers of the calls entered so far (the last one
// is entering).
using KillNow = std::function<bool(const std::vector<long>&)>;

// Runs work in a child process and kills it as it enters a system call once killNow says so.
TracedSave RunKilledWhen(const std::function<bool()>& work, const KillNow& killNow)
{
    TracedSave run;
    const pid_t pid = fork();
    if (pid == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(3);
        raise(SIGSTOP);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
        run.traced = false;
        if (pid > 0 && !WIFEXITED(status) && !WIFSIGNALED(status)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        return run;
    }
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int signal = 0;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0 || waitpid(pid, &status, 0) != pid) {
            run.traced = false;
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return run;
        }
        signal = 0;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            run.saved = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.traced = !(WIFEXITED(status) && WEXITSTATUS(status) == 3);
            return run;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info), &info) <= 0 ||
            info.op != PTRACE_SYSCALL_INFO_ENTRY)
            continue;
        run.calls.push_back(static_cast<long>(info.entry.nr));
        if (killNow(run.calls)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            run.killed = true;
            return run;
        }
    }
}

// A kill as the child enters its killAt-th system call (0: never).
KillNow AtCall(int killAt)
{
    return [killAt](const std::vector<long>& calls) { return static_cast<int>(calls.size()) == killAt; };
}

// A kill as the child enters the call after one of the kinds, once a call of one of `after` came before that one (an
// empty `after`: at once). The stop is found by the calls, not by their count, which a sanitizer's allocator shifts
// from run to run.
KillNow AfterCallOf(std::set<long> kinds, std::set<long> after = {})
{
    return [kinds, after](const std::vector<long>& calls) {
        if (calls.size() < 2 || kinds.count(calls[calls.size() - 2]) == 0)
            return false;
        const auto earlier = [&after](long call) { return after.count(call) > 0; };
        return after.empty() || std::any_of(calls.begin(), calls.end() - 2, earlier);
    };
}

const std::set<long> kLinks = {SYS_link, SYS_linkat};

TracedSave RunKilledAt(const std::function<bool()>& work, int killAt)
{
    return RunKilledWhen(work, AtCall(killAt));
}

// Saves working file 1 beside the drawing in a child process killed as RunKilledWhen does.
TracedSave SaveKilledWhen(const std::string& drawing, const KillNow& killNow)
{
    return RunKilledWhen(
        [&] {
            CParaDaten para;
            return para.SaveBesideDrawing(drawing.c_str());
        },
        killNow);
}

// The same, killed as it enters its killAt-th system call (0: never).
TracedSave SaveKilledAt(const std::string& drawing, int killAt)
{
    return SaveKilledWhen(drawing, AtCall(killAt));
}

int Syncs(const std::vector<long>& calls)
{
    const std::set<long> syncs = {SYS_fsync, SYS_fdatasync, SYS_sync, SYS_syncfs, SYS_sync_file_range};
    int synced = 0;
    for (long call : calls)
        synced += syncs.count(call) ? 1 : 0;
    return synced;
}

class SaveCrashTest : public StoreTestFolder {
protected:
    const std::string m_older = MarkedSet(0x22);
    const std::string m_old = MarkedSet(0x44);
    const std::string m_new = golden::ParaFile();

    // The person's set and its older backup beside the drawing, the new set in working file 1.
    void PutInPlace()
    {
        // New files: a stopped save may have left the set and its backup as two names of one file.
        fs::remove_all("plant");
        fs::create_directories("plant");
        WriteFile("plant/Heating.par", m_old);
        WriteFile("plant/Heating.par.bak", m_older);
        ASSERT_EQ(chmod("plant/Heating.par", 0640), 0);
        ASSERT_EQ(chmod("plant/Heating.par.bak", 0600), 0);
        CParaDaten para;
        ASSERT_TRUE(para.CreateEmptyFile(1));
        CParaDaten::CloseFile(1);
    }

    static mode_t Mode(const char* path)
    {
        struct stat st {};
        return stat(path, &st) == 0 ? st.st_mode & 07777 : 07777;
    }
};

}  // namespace

TEST_F(SaveCrashTest, AtEveryStepTheSetIsWholeAndTheBackupHoldsTheSetItReplaced)
{
    // The states the files pass through, each seen by some stop: before the save, the backup replaced, the set
    // replaced.
    std::set<std::string> seen;
    int killAt = 1;
    for (;; ++killAt) {
        ASSERT_LT(killAt, 5000) << "the save never ended";
        PutInPlace();
        const TracedSave run = SaveKilledAt("plant/Heating.abc", killAt);
        ASSERT_TRUE(run.traced) << "this system does not let a test trace its child";
        const std::string set = ReadFile("plant/Heating.par");
        const std::string backup = ReadFile("plant/Heating.par.bak");
        SCOPED_TRACE("stopped at system call " + std::to_string(killAt) + " (number " +
                     (run.calls.empty() ? std::string("-") : std::to_string(run.calls.back())) + ")");
        if (!run.killed) {
            EXPECT_TRUE(run.saved);
            EXPECT_TRUE(set == m_new);
            EXPECT_TRUE(backup == m_old);
            break;
        }
        if (set == m_new) {
            EXPECT_TRUE(backup == m_old) << "the new set stands, and the backup must hold the one it replaced";
            EXPECT_EQ(Mode("plant/Heating.par"), 0640u) << "the new set keeps the replaced one's permissions";
            seen.insert("set replaced");
        } else {
            ASSERT_TRUE(set == m_old) << "the set beside the drawing is neither the old one nor the new one";
            EXPECT_TRUE(backup == m_older || backup == m_old) << "the backup holds neither earlier set";
            seen.insert(backup == m_older ? "before the save" : "backup replaced");
        }
        if (backup == m_old)
            EXPECT_EQ(Mode("plant/Heating.par.bak"), 0640u) << "the backup keeps the replaced set's permissions";
        else
            EXPECT_EQ(Mode("plant/Heating.par.bak"), 0600u);
        EXPECT_FALSE(fs::exists("plant/Heating.pvl"));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"before the save", "backup replaced", "set replaced"}));
    EXPECT_GT(killAt, 10) << "too few system calls to have stopped inside the save";

    // What a run stopped halfway leaves is only temporaries of the program's own naming; a save after it stores as
    // always and leaves nothing more. Stopped once the backup is replaced: at the call after the first rename that
    // follows the second name of the replaced set.
    PutInPlace();
    const std::set<long> renames = {SYS_rename, SYS_renameat, SYS_renameat2};
    ASSERT_TRUE(SaveKilledWhen("plant/Heating.abc", AfterCallOf(renames, kLinks)).killed);
    EXPECT_TRUE(ReadFile("plant/Heating.par.bak") == m_old) << "stopped after the backup was replaced";
    auto temporaries = [] {
        const std::string prefix = platform::GetApplicationNames().temporaryPrefix;
        int count = 0;
        for (const auto& entry : fs::directory_iterator("plant")) {
            const std::string name = entry.path().filename().string();
            if (name == "Heating.par" || name == "Heating.par.bak")
                continue;
            EXPECT_EQ(name.rfind(prefix, 0), 0u) << name;
            ++count;
        }
        return count;
    };
    const int left = temporaries();
    CParaDaten para;
    ASSERT_TRUE(para.SaveBesideDrawing("plant/Heating.abc"));
    EXPECT_TRUE(ReadFile("plant/Heating.par") == m_new);
    EXPECT_TRUE(ReadFile("plant/Heating.par.bak") == m_old);
    EXPECT_EQ(temporaries(), left);
    struct stat backup {};
    ASSERT_EQ(stat("plant/Heating.par.bak", &backup), 0);
    EXPECT_EQ(backup.st_nlink, 1u) << "the backup is a name of its own again";
}

TEST_F(SaveCrashTest, ASecondNameOfTheReplacedSetThatAKilledSaveLeftIsRemovedByTheNextRun)
{
    // Every temporary is recorded, as in a run of the program.
    fs::create_directories("para");
    ASSERT_TRUE(platform::RecordTemporariesIn("para/temporaries"));
    PutInPlace();
    // Where the save gives the replaced set the second name that becomes its backup.
    const TracedSave whole = SaveKilledAt("plant/Heating.abc", 0);
    ASSERT_TRUE(whole.traced) << "this system does not let a test trace its child";
    ASSERT_TRUE(whole.saved);
    ASSERT_TRUE(std::any_of(whole.calls.begin(), whole.calls.end(), [](long call) { return kLinks.count(call) > 0; }))
        << "the backup is no second name";
    // Stopped at the call after it: the name is there, its rename never came.
    PutInPlace();
    ASSERT_TRUE(SaveKilledWhen("plant/Heating.abc", AfterCallOf(kLinks)).killed);
    const auto temporaries = [] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator("plant"))
            if (entry.path().filename().string().rfind(platform::GetApplicationNames().temporaryPrefix, 0) == 0)
                names.push_back(entry.path().filename().string());
        return names;
    };
    // The new set written beside it, and the replaced set's second name.
    ASSERT_EQ(temporaries().size(), 2u);
    struct stat set {};
    ASSERT_EQ(stat("plant/Heating.par", &set), 0);
    ASSERT_EQ(set.st_nlink, 2u) << "the temporary is a second name of the person's set";

    // The next run's sweep takes both; the set and its backup stay as they were.
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    EXPECT_EQ(platform::RemoveStaleTemporaries(now), 2);
    EXPECT_TRUE(temporaries().empty());
    EXPECT_TRUE(ReadFile("plant/Heating.par") == m_old);
    EXPECT_TRUE(ReadFile("plant/Heating.par.bak") == m_older);
    ASSERT_EQ(stat("plant/Heating.par", &set), 0);
    EXPECT_EQ(set.st_nlink, 1u);
    ASSERT_TRUE(platform::RecordTemporariesIn(""));
}

TEST_F(SaveCrashTest, ASaveSyncsOnlyTheNewSetAndBeforeAnyNameChanges)
{
    PutInPlace();
    struct stat replaced {};
    ASSERT_EQ(stat("plant/Heating.par", &replaced), 0);
    const TracedSave run = SaveKilledAt("plant/Heating.abc", 0);
    ASSERT_TRUE(run.traced) << "this system does not let a test trace its child";
    ASSERT_TRUE(run.saved);
    EXPECT_TRUE(ReadFile("plant/Heating.par") == m_new);
    EXPECT_TRUE(ReadFile("plant/Heating.par.bak") == m_old);

    // The replaced set's bytes are on the disc already: the backup is that very file under a second name.
    struct stat backup {};
    ASSERT_EQ(stat("plant/Heating.par.bak", &backup), 0);
    EXPECT_EQ(backup.st_ino, replaced.st_ino) << "the backup is a copy that had to be written and synced again";
    EXPECT_EQ(backup.st_nlink, 1u);

    const std::set<long> renames = {SYS_rename, SYS_renameat, SYS_renameat2, SYS_link, SYS_linkat};
    bool renamedBeforeSync = false;
    for (size_t i = 0; i < run.calls.size(); ++i)
        renamedBeforeSync = renamedBeforeSync ||
            (renames.count(run.calls[i]) && Syncs({run.calls.begin(), run.calls.begin() + i}) == 0);
    EXPECT_EQ(Syncs(run.calls), 1) << "one sync, the new set's";
    EXPECT_FALSE(renamedBeforeSync) << "a name changed before the new set was on the disc";
}

TEST_F(SaveCrashTest, TheWorkingCopyIsMadeWithoutWaitingForTheDiscAndTheCommittedSetIsSynced)
{
    PutInPlace();
    CParaDaten para;
    ASSERT_TRUE(para.BeginWorkFile());
    const BYTE edit = 0x5A;
    ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &edit));
    CParaDaten::CloseFile(2);
    ASSERT_FALSE(ReadFile("para/morv9274.par") == ReadFile("para/para.par"));
    const TracedSave begin = RunKilledAt([&] { return para.BeginWorkFile(); }, 0);
    ASSERT_TRUE(begin.traced) << "this system does not let a test trace its child";
    EXPECT_TRUE(begin.saved);
    EXPECT_EQ(Syncs(begin.calls), 0) << "the working copy is made again by every command before it is read";
    EXPECT_TRUE(ReadFile("para/morv9274.par") == ReadFile("para/para.par"));

    ASSERT_TRUE(para.WriteBytes(2, 0, 10, 1, &edit));
    CParaDaten::CloseFile(2);
    const TracedSave commit = RunKilledAt([&] { return para.CommitWorkFile(); }, 0);
    ASSERT_TRUE(commit.traced);
    EXPECT_TRUE(commit.saved);
    EXPECT_EQ(Syncs(commit.calls), 1) << "the committed set carries the parameters to the next run";
    EXPECT_TRUE(ReadFile("para/para.par") == MarkedSet(0x5A));
}

TEST_F(SaveCrashTest, AnImportOfTheBytesTheWorkingFileHoldsWritesAndSyncsNothing)
{
    PutInPlace();
    const auto import = [](int file) {
        return RunKilledAt(
            [file] {
                CParaDaten para;
                return para.ImportFile("plant/Heating.par", file);
            },
            0);
    };
    struct stat before {};
    struct stat after {};
    const struct {
        const char* what;
        mode_t mode;  // of the person's file
        int syncs;
        bool sameFile;
    } steps[] = {
        {"another set", 0640, 1, false},
        {"the same set again", 0640, 0, true},
        // A copy of a read-only file takes its mode and then loses the read-only attribute: a working file of
        // another mode than the outside file's is made again.
        {"the same set, read-only", 0440, 1, false},
        {"the same set, writable again", 0640, 0, true},
        {"the same set, open to others", 0644, 1, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_EQ(chmod("plant/Heating.par", step.mode), 0);
        ASSERT_EQ(stat("para/para.par", &before), 0);
        const TracedSave run = import(1);
        ASSERT_TRUE(run.traced) << "this system does not let a test trace its child";
        EXPECT_TRUE(run.saved);
        EXPECT_EQ(Syncs(run.calls), step.syncs);
        ASSERT_EQ(stat("para/para.par", &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, step.sameFile);
        EXPECT_TRUE(ReadFile("para/para.par") == m_old);
        EXPECT_NE(after.st_mode & S_IWUSR, 0u) << "the working file can be written";
    }
}
