// The application object: start-up, single instance, command file and the file commands.
#include "shell/CMorv9274App.h"

#include "drawing/ParseXml.h"
#include "evaluation/EvaluationRequest.h"
#include "platform/AccountNames.h"
#include "platform/ApplicationNames.h"
#include "platform/CLocale.h"
#include "platform/CWaitCursor.h"
#include "platform/Cp1252.h"
#include "platform/FolderLock.h"
#include "platform/FolderOwnership.h"
#include "platform/LastError.h"
#include "platform/ModuleLoader.h"
#include "platform/OpenedFolder.h"
#include "platform/PathParts.h"
#include "platform/PosixFile.h"
#include "platform/ProcessExit.h"
#include "platform/Prompts.h"
#include "platform/ResourceRegistry.h"
#include "platform/RunStep.h"
#include "platform/RuntimeFolder.h"
#include "platform/StaleTemporaries.h"
#include "platform/UserLines.h"
#include "platform/Win32File.h"
#include "platform/Win32Window.h"
#include "platform/WindowBackend.h"
#include "production/TargetFolders.h"
#include "resources/Messages.h"
#include "resources/Resources.h"
#include "resources/ShellTexts.h"
#include "shell/CommandFile.h"
#include "store/CParaDaten.h"
#include "store/WorkingSetRecord.h"
#include "store/FileHeader.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kMutexName[] = "morv9274 Mutex String";
constexpr char kParaMagic[] = "KAVELMOR_STEUERKONTORE_PARA_FILE";
// The file format of the sets this program writes and reads without a word.
constexpr float kSetFormat = 1.0f;
constexpr DWORD kMutexWaitMs = 2000;
// After giving up on the mutex, how long the run waits for the other instance to let go before it touches the
// working files (that instance was asked to close).
constexpr DWORD kMutexGiveWayMs = 15000;
// What a run that waited kMutexWaitMs in vain does then, as its line says.
std::string WaitsMore()
{
    return "waits up to " + std::to_string(kMutexGiveWayMs / 1000) + " s more for it before it goes on";
}
// The lock file in the working folder "para": the run that works on the working files holds both.
constexpr char kProgramFolderLock[] = "para/morv9274.lock";
// The lock file in the program folder itself, which every run of this user takes before the one in "para".
constexpr char kFolderLock[] = ".morv9274.lock";
// In "para", followed by the user id: the temporaries of that user's runs.
constexpr char kTemporaryRecord[] = "para/temporaries.";

CMorv9274App* g_pApp = nullptr;

// The commands that evaluate the drawing, and so parse its export.
bool ParsesDrawing(const CString& command)
{
    using drawing::Command;
    switch (drawing::CommandFromName(command)) {
    case Command::Open:
    case Command::Param:
    case Command::Parser:
    case Command::ParaImport:
    case Command::FuncView:
    case Command::FuncOrder:
    case Command::MsgOrder:
    case Command::OnlineSchema:
    case Command::CanLogging: return true;
    default: return false;
    }
}

// The lock in the working folder: what the runs of this user meet at whatever their runtime folder, and what tells a
// run before each write that its working folder is still the one it holds.
platform::FolderLock& ProgramFolderLock()
{
    static platform::FolderLock lock;
    return lock;
}

// The locks a run takes, in this order, so that no two runs ever wait for each other: the one in the runtime folder
// (the runs of one login), the one in the program folder (every run of this user, whatever becomes of the working
// folder), the one in the working folder.
platform::FolderLock g_runtimeLock;
platform::FolderLock g_folderLock;

// The program folder as it was opened, entered and checked: every path of the run is relative to it.
int g_programFolder = -1;

// From the moment a run holds the program folder, every write in the working folder first makes sure that the folder
// and the lock file there are still those the run holds: a copy put in their place is no one's, and a run writing
// there would work beside whichever run comes next. The first refused write says why; true.
bool WatchWorkingFolderWrites()
{
    platform::SetWriteCheck([](const char* path) {
        platform::FolderLock& held = ProgramFolderLock();
        if (!held.InFolder(path))
            return true;
        // One look, so that the line names what that look found changed.
        const platform::FolderLock::Change change = held.WhatChanged();
        if (change == platform::FolderLock::Change::None)
            return true;
        static bool told = false;
        if (!told) {
            told = true;
            const std::string home = CMorv9274App::GetModuleDirectory().GetString();
            const std::string folder = home + "/" + held.Folder();
            const std::string lost = change == platform::FolderLock::Change::LockFile
                ? "the lock file " + home + "/" + kProgramFolderLock
                : "the working folder " + folder;
            platform::Tell(platform::LineId::WorkingFolderLost, {lost, folder});
        }
        return false;
    });
    return true;
}

// A run works only in a program folder that no other user can change: whoever can add or rename entries there could
// put a working folder of their own in the place of this user's, between two steps of a run or before the first.
// What is judged is the folder opened and entered, whatever its path names by now; every path of the run is relative
// to it.
bool ProgramFolderIsOwn()
{
    const std::string folder = CMorv9274App::GetModuleDirectory().GetString();
    const std::string home = CMorv9274App::Names().homeVariable;
    const platform::Judgment judgment = platform::JudgeOpenedOnce(g_programFolder, geteuid());
    if (judgment.Alone())
        return true;
    if (judgment.exposure == platform::FolderExposure::Unexamined) {
        platform::Tell(platform::LineId::ProgramFolderUnexamined, {folder, std::strerror(judgment.error), home});
        return false;
    }
    // A folder others share (such as /tmp) is left as it is: narrowing it would take their access away.
    if (judgment.shared) {
        // The user's own folder that anyone may write (mode o+w or sticky): whether others keep files there is the
        // user's to know. A team's or another user's folder is shared by its nature, and so is one of root's that
        // anyone may write (such as /tmp), even for root.
        struct stat st {};
        const bool ownOpenToAll = fstat(g_programFolder, &st) == 0 && st.st_uid == geteuid() && geteuid() != 0 &&
            platform::SharedFolder(st) &&
            !((st.st_mode & S_IRWXG) != 0 &&
              platform::MembersOf(st.st_gid, geteuid()) == platform::GroupMembers::Others);
        platform::Tell(ownOpenToAll ? platform::LineId::ProgramFolderOpenToAll : platform::LineId::ProgramFolderShared,
                       {folder, judgment.Reason(), home, folder});
        return false;
    }
    const std::string remedy = judgment.Remedy(folder);
    platform::Tell(platform::LineId::ProgramFolderNotOwn,
                   {folder, judgment.Reason(), home, remedy.empty() ? "" : " or " + remedy});
    return false;
}

// Says why a save finds no whole working set to store at target: the set there stays. A working set that could not
// be read is still on the disc with every change, and the next save stores it once the cause is gone; read permission
// back helps a working set this user made unreadable; one that is missing or torn is put back from its working copy
// where that stands whole, and only where none does is it lost with the changes since the last save (a set loaded
// anew by "open" helps).
void TellUnsoundWorkingSet(const CString& target, int openError)
{
    const CString name = CParaDaten::GetFileName(CParaDaten::kParaFile);
    const std::string workingSet = std::string(CMorv9274App::GetModuleDirectory().GetString()) + "/" + name.str();
    constexpr char kNotStored[] = "the set is not stored beside the drawing";
    struct stat st {};
    const char* state = "is no whole parameter set";
    if (CParaDaten::ReadFailure(CParaDaten::kParaFile) != 0) {
        CParaDaten::TellSaveUnread();
        return;
    } else if (fstatat(AT_FDCWD, name.GetString(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        state = "is missing";
    } else if (st.st_uid != geteuid()) {
        // Another user's file in the working folder has its line, with who removes it.
        return;
    } else if (S_ISREG(st.st_mode) && (openError == EACCES || openError == EPERM)) {
        const std::string reason =
            "the working set " + workingSet + " cannot be opened (" + std::strerror(openError) + ")";
        platform::Tell(platform::LineId::UnwrittenUnreadable, {target.GetString(), reason, kNotStored, workingSet});
        return;
    }
    CParaDaten::TellNoWholeWorkingSet(target.GetString(), state, kNotStored, true);
}

// Says why the command file named could not be read: no arguments, or its path, the reason and what helps.
void TellCommandFileUnread(const CommandFileFailure& failure)
{
    constexpr char kNoCommand[] = "the program has no command to serve";
    if (failure.path.IsEmpty())
        platform::Tell(platform::LineId::CallWithoutCommandFile, {"no argument", program_invocation_name});
    else if (failure.error == 0)
        platform::Tell(platform::LineId::CommandFileNoCommands,
                       {failure.path.str(), "a line longer than any path, or more than 1 MiB"});
    else
        platform::TellUnread(failure.path.str(), failure.error, kNoCommand);
}

// Says what the command file (or the arguments) lack for a command: the first of what the start-up checks.
void TellInvalidCommand(const CString& commandFile, const StartContext& start)
{
    const std::string file = commandFile.str();
    if (commandFile.IsEmpty()) {
        platform::Tell(platform::LineId::CallWithoutCommandFile,
                       {"the arguments hold no -cmdfile followed by a path", program_invocation_name});
    } else if (start.cmd.IsEmpty()) {
        platform::Tell(platform::LineId::CommandMissing, {file});
    } else if (!CMorv9274App::IsKnownCommand(start.cmd)) {
        platform::Tell(platform::LineId::CommandUnknown, {file, platform::Cp1252ToUtf8(start.cmd.str())});
    } else if (start.xmlPath.IsEmpty()) {
        platform::Tell(platform::LineId::CommandNoExport, {file});
    } else {
        // The drawing's folder as given, with a file name of the drawing tool's kind in it.
        std::string example = start.engPath.str();
        if (example.empty())
            example = platform::FolderOf(start.xmlPath).str();
        if (!example.empty() && example.back() != '/' && example.back() != '\\')
            example += '/';
        platform::Tell(platform::LineId::CommandNoDrawing, {file, start.cmd.str(), example + "plant.evl"});
    }
}

// The commands that load or make the working set anew.
bool LoadsSet(const StartContext& start)
{
    return start.cmd == "open" || start.cmd == "new" || start.cmd == "start";
}

// What an "open" goes on with when the drawing's set cannot be used: an empty set, which the record names a
// placeholder. False after a line that names the file that could not be written and why.
bool MakePlaceholderSet(CParaDaten& store)
{
    constexpr char kLost[] = "no empty set is made in place of the drawing's, so the command has no set to work on";
    if (!store.CreateEmptyFile(CParaDaten::kParaFile)) {
        // What stands in the working set's place and keeps it from being made is named, with a step that clears it.
        CParaDaten::TellNotMade(CParaDaten::kParaFile, errno, kLost);
        return false;
    }
    return true;
}

// What an "open" whose set cannot be loaded says: the file, why, and what helps. It tells what the load found
// (CParaDaten::SetLoad) and reads, examines and follows nothing itself: a link refused on the way has been told by the
// load, and nothing is looked at through it. A load that could not write the working set has nothing to say: making
// the empty set tells that.
constexpr char kEmptySetInstead[] = "an empty set is opened in its place";
constexpr char kEmptySetUnasked[] = "an empty set is opened in its place, and no save replaces the file unasked";

// storedTime: when the set the program last stored there was stored, where no whole copy of it is left; empty where
// the program stored none there.
void TellSetNotLoaded(const CParaDaten::SetLoad& why, const CString& drawingPath, const std::string& storedTime)
{
    using enum platform::LineId;
    if (why.told)
        return;
    if (why.path.IsEmpty()) {
        // Nothing stands beside the drawing: a new drawing, whose first save stores the set this run begins; or one
        // whose set was removed, and whose backup holds the set before its last save.
        const CString savedPath = CParaDaten::SavedParameterFilePath(drawingPath);
        const std::string saved = savedPath.str();
        const bool backup = CParaDaten::StandsBesideDrawing(drawingPath, CParaDaten::BackupPath(savedPath));
        if (!storedTime.empty())
            platform::Tell(backup ? SetStoredLostBackup : SetStoredLost,
                           {saved, storedTime, drawingPath.str(), saved, saved});
        else if (backup)
            platform::Tell(SetNoneYetBackup, {drawingPath.str(), saved, saved, saved, saved});
        else
            platform::Tell(SetNoneYet, {drawingPath.str(), saved, saved});
        return;
    }
    const std::string path = why.path.str();
    const mode_t standing = why.standing;
    if (why.unread == EINVAL || (why.unread == ENOENT && S_ISLNK(standing))) {
        // No regular file, or a link of the user's own to none: nothing there is a set, and nothing is lost by
        // taking it away.
        const char* reason = S_ISDIR(standing) ? "a folder stands there"
            : S_ISFIFO(standing)               ? "a FIFO stands there"
            : S_ISLNK(standing)                ? "a symbolic link to no regular file stands there"
                                               : "something that is no regular file stands there";
        if (S_ISDIR(standing))
            platform::Tell(SetFolderThere, {path, reason, kEmptySetInstead});
        else
            platform::Tell(SetNoFileThere, {path, reason, kEmptySetInstead, path});
    } else if (why.unread == EACCES || why.unread == EPERM) {
        // A file without read permission is not read, whoever runs the program; the save that follows replaces it,
        // so reading alone would not do. Only its owner can let another user in.
        if (why.owner != geteuid() && geteuid() != 0)
            platform::Tell(SetDeniedOthers,
                           {path, std::strerror(why.unread), kEmptySetUnasked, platform::UserNamed(why.owner), path});
        else
            platform::Tell(SetDenied, {path, std::strerror(why.unread), kEmptySetUnasked, path});
    } else if (why.unread == EAGAIN) {
        platform::Tell(SetUnread, {path, "it changed while it was read", kEmptySetUnasked});
    } else if (why.unread == EIO) {
        platform::Tell(UnreadDiscFault, {path, std::strerror(why.unread), kEmptySetUnasked});
    } else if (why.unread != 0) {
        platform::Tell(SetUnread, {path, std::strerror(why.unread), kEmptySetUnasked});
    }
}

// The lock file in the runtime folder for the program folder open at fd: named after its device and file number, so
// that every path to the folder leads to the same lock. Empty where no runtime folder can be had: its line says why,
// and the runs then meet at the program folder's and the working folder's locks alone.
std::string RuntimeLockFile(int fd)
{
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return {};
    const std::string runtime = platform::RuntimeFolder();
    if (runtime.empty())
        return {};
    return runtime + "/program-" + std::to_string(static_cast<unsigned long long>(st.st_dev)) + "-" +
        std::to_string(static_cast<unsigned long long>(st.st_ino)) + ".lock";
}

}  // namespace

const platform::ApplicationNames& CMorv9274App::Names()
{
    static const platform::ApplicationNames names {"MORV9274_HOME", "MORV9274_HEADLESS", "morv9274-wx.so",
                                                   ".morv9274-"};
    return names;
}

CMorv9274App::CMorv9274App() : CWinApp(nullptr)
{
    g_pApp = this;
    // Before anything of the platform looks for the program folder, a window backend or a temporary name.
    platform::SetApplicationNames(Names());
}

CMorv9274App::~CMorv9274App()
{
    ExitCleanup();
    if (g_pApp == this)
        g_pApp = nullptr;
}

CString CMorv9274App::GetModuleDirectory()
{
    return platform::ProgramDirectory();
}

bool CMorv9274App::IsParamKind(const CString& kind)
{
    // The kinds that can be parameterised are those the form table has a "param" row for; anything else falls to
    // its row of anything else, which names no command.
    return FindFormRow("param", kind).command != nullptr;
}

bool CMorv9274App::IsKnownCommand(const CString& command)
{
    return drawing::CommandFromName(command) != drawing::Command::Unknown;
}

void CMorv9274App::ExitCleanup()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    CWaitCursor wait;
    UnregisterDdeServer();
    if (g_pApp && g_pApp->m_hMutex) {
        ReleaseMutex(g_pApp->m_hMutex);
        g_pApp->m_hMutex = nullptr;
    }
    CParaDaten::ReleaseFiles();
    // Only once every working file is complete on the disc may another run take them.
    platform::SetWriteCheck(nullptr);
    ProgramFolderLock().Release();
    g_folderLock.Release();
    g_runtimeLock.Release();
}

void CMorv9274App::EndRun()
{
    platform::EndProcess(0);
}

bool CMorv9274App::SetIsCommandsDrawings() const
{
    const store::WorkingSetRecord& record = store::WorkingSetRecord::Current();
    if (!record.Usable())
        return false;
    const CString& drawing = m_run.start.engPath;
    if (drawing.IsEmpty() || record.drawing.empty() || record.IsOfDrawing(drawing.str()))
        return true;
    // A save stores the set as the set of the drawing it names (the drawing saved under a new name): one that has no
    // set beside it yet takes this one; the set of another drawing is never stored over that drawing's own.
    const CString& cmd = m_run.start.cmd;
    return (cmd == "save" || cmd == "saveas") &&
        !CParaDaten::StandsBesideDrawing(drawing, CParaDaten::SavedParameterFilePath(drawing));
}

namespace {

// What stands at the record of the working set where it cannot be read.
std::string RecordState()
{
    struct stat st {};
    if (lstat(store::WorkingSetRecord::FileName(), &st) != 0)
        return errno == ENOENT ? "is missing" : std::string("cannot be examined (") + std::strerror(errno) + ")";
    if (S_ISDIR(st.st_mode))
        return "is a folder";
    if (S_ISLNK(st.st_mode))
        return "is a symbolic link";
    if (const std::string refusal = platform::OwnFileRefusal(st); !refusal.empty())
        return refusal;
    return "cannot be read or is not whole";
}

}  // namespace

void CMorv9274App::RefuseUnloadedSet()
{
    using enum platform::LineId;
    const store::WorkingSetRecord& record = store::WorkingSetRecord::Current();
    const CString& cmd = m_run.start.cmd;
    const std::string current = m_run.start.engPath.str();
    const bool save = cmd == "save" || cmd == "saveas";
    const std::string workingSet = (GetModuleDirectory() + "/" + CParaDaten::GetFileName(CParaDaten::kParaFile)).str();
    const std::string consequence = save
        ? "the set is not stored beside the drawing " + current
        : "the command \"" + cmd.str() + "\" ends, and nothing is written into the working set";
    const std::string named = current.empty() ? record.drawing : current;
    const std::string forDrawing = named.empty() ? std::string("the drawing") : "the drawing " + named;
    if (record.origin == store::SetOrigin::Loading) {
        platform::Tell(SetLoadUnfinished,
                       {record.command, record.drawing.empty() ? current : record.drawing, workingSet, consequence,
                        named});
    } else if (record.origin == store::SetOrigin::None) {
        const std::string recordPath = (GetModuleDirectory() + "/" + store::WorkingSetRecord::FileName()).str();
        platform::Tell(SetUnrecorded, {workingSet, recordPath, RecordState(), consequence, forDrawing});
    } else if (cmd == "saveas") {
        const std::string there = CParaDaten::SavedParameterFilePath(m_run.start.engPath).str();
        platform::Tell(SaveAsOverOthersSet,
                       {workingSet, record.drawing, current, there, consequence, there, there, current});
    } else {
        platform::Tell(SetOfOtherDrawing, {workingSet, record.drawing, current, consequence, current});
    }
    messages::Show(m_hOwner, save ? messages::kSaveBesideDrawingFailed : messages::kWorkCopyNotPrepared);
    EndRun();
}

void CMorv9274App::EndUnbegunLoad()
{
    const int err = m_loadError;
    const std::string recordPath = (GetModuleDirectory() + "/" + store::WorkingSetRecord::FileName()).str();
    const bool made = m_run.start.cmd != "open";
    const char* consequence = made ? "no new set is made, and the working set stays as it is"
                                   : "the drawing's set is not loaded, and the working set stays as it is";
    struct stat st {};
    // A folder with files in it at the record's name is removed by the person; any other cause has its own step.
    if (lstat(store::WorkingSetRecord::FileName(), &st) == 0 && S_ISDIR(st.st_mode))
        platform::Tell(platform::LineId::SetLoadNotBegun,
                       {recordPath, std::strerror(err), consequence, recordPath, recordPath});
    else
        platform::ReportUnwrittenFile(recordPath.c_str(), err, consequence);
    messages::Show(m_hOwner, made ? messages::kNewSetNotCreated : messages::kWorkCopyNotPrepared);
    EndRun();
}

void CMorv9274App::KeepSingleInstance(bool closing)
{
    m_hMutex = CreateMutexA(nullptr, TRUE, kMutexName);
    if (GetLastError() != ERROR_ALREADY_EXISTS)
        return;
    bool acquired = WaitForSingleObject(m_hMutex, kMutexWaitMs) == WAIT_OBJECT_0;
    if (!acquired)
        ShowAlreadyRunning("one still in its start-up", closing ? "ends without waiting more" : WaitsMore());
    if (HWND other = FindWindowA(nullptr, ui::kMainFrameTitle))
        PostMessageA(other, WM_CLOSE, 0, 0);
    // The other instance is still in its start-up and may be writing the working files: give it time to end
    // before this run touches them. A close touches none.
    if (!acquired && !closing)
        WaitForSingleObject(m_hMutex, kMutexGiveWayMs);
}

void CMorv9274App::ShowAlreadyRunning(const std::string& who, const std::string& then)
{
    if (m_bShownAlreadyRunning)
        return;
    m_bShownAlreadyRunning = true;
    platform::Tell(platform::LineId::AlreadyRunning,
                   {who, GetModuleDirectory().GetString(), std::to_string(kMutexWaitMs / 1000), then});
    messages::Show(m_hOwner, messages::kAlreadyRunning);
}

bool CMorv9274App::HoldProgramFolder()
{
    // Runs of one login meet at the lock in their runtime folder; a run of another runtime folder (the same user
    // logged in twice) never meets the single instance and that lock, but works on the same working files: the runs
    // take turns at the lock in the program folder, which stays where it is whatever becomes of the working folder,
    // and at the one in the working folder. Each lives in a folder only this user can change and is a file only this
    // user has been able to open, so only a run of this user's can make another wait. Where no lock can be had
    // (something that is no lock file stands in its place), the runs could not take turns, so this one does not go
    // on either.
    platform::FolderLock& working = ProgramFolderLock();
    std::vector<platform::FolderLock*> locks;
    const std::string runtimeLock = RuntimeLockFile(g_programFolder);
    const auto refused = [](const platform::FolderLock& lock) {
        const std::string home = Names().homeVariable;
        const std::string& path = lock.RefusedPath();
        const std::string named =
            path.empty() || path[0] == '/' ? path : std::string(GetModuleDirectory().GetString()) + "/" + path;
        const std::string kind = !lock.FolderRefused() ? "lock file"
            : &lock == &ProgramFolderLock()            ? "working folder"
            : &lock == &g_runtimeLock                  ? "runtime folder"
                                                       : "program folder";
        const std::string refusal = lock.Refusal();
        switch (lock.RefusalRemedy()) {
        case platform::FolderLock::Remedy::Remove: {
            // Only its owner or root can empty and remove another user's folder; this user can still work in a
            // folder of its own. (A file or a link in this user's own folder, this user can remove.)
            struct stat refused {};
            if (lock.FolderRefused() && !path.empty() &&
                fstatat(g_programFolder, path.c_str(), &refused, AT_SYMLINK_NOFOLLOW) == 0 &&
                refused.st_uid != geteuid() && S_ISDIR(refused.st_mode)) {
                const std::string who = refused.st_uid == 0
                    ? std::string("root")
                    : "user " + platform::UserNamed(refused.st_uid) + " or root";
                platform::Tell(platform::LineId::LockOthers, {kind, named, refusal, who, home});
            } else {
                platform::Tell(platform::LineId::LockRemove, {kind, named, refusal, named});
            }
            break;
        }
        case platform::FolderLock::Remedy::Make:
        case platform::FolderLock::Remedy::Replace:
            platform::Tell(platform::LineId::LockMake, {kind, named, refusal, home});
            break;
        case platform::FolderLock::Remedy::Open:
            platform::Tell(platform::LineId::LockOpen, {kind, named, refusal, home});
            break;
        case platform::FolderLock::Remedy::Narrow:
            platform::Tell(platform::LineId::LockNarrow, {kind, named, refusal, home});
            break;
        case platform::FolderLock::Remedy::Mount:
            platform::Tell(platform::LineId::LockReadOnlyDisc, {kind, named, refusal, home});
            break;
        }
        return false;
    };
    if (!runtimeLock.empty()) {
        if (!g_runtimeLock.Open(runtimeLock.c_str(), platform::FolderLock::FolderUse::AsIs))
            return refused(g_runtimeLock);
        locks.push_back(&g_runtimeLock);
    }
    // The working folder first: it is made here, and a program folder this user may not write in is named by it.
    if (!working.Open(kProgramFolderLock))
        return refused(working);
    // A program folder this user may not write in takes no lock file; nobody can replace its working folder then.
    struct stat folderLock {};
    const bool useFolderLock = fstatat(g_programFolder, kFolderLock, &folderLock, AT_SYMLINK_NOFOLLOW) == 0 ||
        faccessat(g_programFolder, ".", W_OK, AT_EACCESS) == 0;
    if (useFolderLock) {
        if (!g_folderLock.Open(kFolderLock, platform::FolderLock::FolderUse::AsIs))
            return refused(g_folderLock);
        locks.push_back(&g_folderLock);
    }
    locks.push_back(&working);

    // Every lock in turn within the time given; a run that does not get them all holds none.
    const auto takeAll = [&locks](DWORD timeoutMs) -> platform::FolderLock* {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (platform::FolderLock* lock : locks) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (!lock->Acquire(static_cast<DWORD>(std::max<long long>(0, left.count())))) {
                for (platform::FolderLock* taken : locks) {
                    if (taken == lock)
                        break;
                    taken->Release();
                }
                return lock;
            }
        }
        return nullptr;
    };
    // What one lock let go of is opened again for the next try.
    const auto reopen = [&]() {
        if (!runtimeLock.empty() && !g_runtimeLock.Open(runtimeLock.c_str(), platform::FolderLock::FolderUse::AsIs))
            return refused(g_runtimeLock);
        if (!working.Open(kProgramFolderLock))
            return refused(working);
        if (useFolderLock && !g_folderLock.Open(kFolderLock, platform::FolderLock::FolderUse::AsIs))
            return refused(g_folderLock);
        return true;
    };
    const auto holders = [](const platform::FolderLock& lock) {
        std::string text;
        for (const platform::LockHolder& holder : lock.Holders())
            text += (text.empty() ? "" : ", ") + holder.Describe();
        return text;
    };
    platform::FolderLock* busy = takeAll(kMutexWaitMs);
    if (!busy)
        return WatchWorkingFolderWrites();
    if (!busy->Refusal().empty())
        return refused(*busy);
    const std::string who = holders(*busy);
    ShowAlreadyRunning(who.empty() ? "one its lock file does not name" : who, WaitsMore());
    // The other run still works on the program folder when this wait ends too.
    if (!reopen())
        return false;
    busy = takeAll(kMutexGiveWayMs);
    if (!busy)
        return WatchWorkingFolderWrites();
    if (!busy->Refusal().empty())
        return refused(*busy);
    platform::Tell(platform::LineId::RunGaveUp, {holders(*busy), GetModuleDirectory().GetString()});
    return false;
}

bool CMorv9274App::EnterProgramFolder()
{
    // Opened once: the folder entered is the one judged and locked, whatever its path names later.
    const CString folder = GetModuleDirectory();
    const std::string home = Names().homeVariable;
    if (folder.IsEmpty()) {
        // Neither named nor found beside the program: the look for the program's own file says why.
        char exe[2];
        const int err = readlink("/proc/self/exe", exe, sizeof exe) < 0 ? errno : ENOENT;
        platform::Tell(platform::LineId::ProgramFolderUnfound, {platform::ExecutableUnreadable(err)});
        return false;
    }
    bool refused = false;
    const int fd = platform::OpenFolderFollowingTrustedLinks(folder.GetString(), O_RDONLY, &refused);
    if (fd >= 0 && fchdir(fd) == 0) {
        g_programFolder = fd;
        return true;
    }
    const int err = errno;
    if (fd >= 0)
        close(fd);
    // A link of another user's on the way has its line already.
    if (refused)
        return false;
    if (err == ENOENT)
        platform::Tell(platform::LineId::ProgramFolderMissing,
                       {folder.GetString(), std::strerror(err), folder.GetString(), home});
    else
        platform::Tell(platform::LineId::ProgramFolderClosed, {folder.GetString(), std::strerror(err), home});
    return false;
}

void CMorv9274App::EndWithoutProgramFolder()
{
    const CString& command = m_run.start.cmd;
    if (command == "new" || command == "start")
        messages::Show(m_hOwner, messages::kNewSetNotCreated);
    else if (command == "save" || command == "saveas")
        messages::Show(m_hOwner, messages::kSaveBesideDrawingFailed);
    else
        // Every evaluated command begins with the working copy, which it could not prepare.
        messages::Show(m_hOwner, messages::kWorkCopyNotPrepared);
    EndRun();
}

void CMorv9274App::TellCallWithoutCommandFile(const std::vector<CString>& args)
{
    std::string given;
    for (const CString& argument : args)
        given += (given.empty() ? "\"" : " ") + std::string(argument.GetString());
    platform::Tell(platform::LineId::CallWithoutCommandFile,
                   {given.empty() ? std::string("no argument") : "arguments: " + given + "\"", program_invocation_name});
    // No argument at all is the empty command line.
    messages::Show(GetActiveWindow(), args.empty() ? messages::kCommandFileUnreadable : messages::kInvalidCommand);
}

BOOL CMorv9274App::InitInstance()
{
    platform::AddExitHook(&CMorv9274App::ExitCleanup);
    // The dialogs, toolbars and texts are registered when a window or a message first asks for one.
    platform::ResourceRegistry::Instance().RegisterOnFirstUse(resources::RegisterResources);
    CParaDaten store;
    m_hOwner = GetActiveWindow();
    // A run without windows that is going to parse the drawing loads the XML import with its parser library on a
    // thread of its own from here on, while the single instance, the program folder and the server are set up: the
    // load is the longest step before the parse. The command file is only looked at for that and for a close here;
    // it is read for the run in its place below. Where windows are shown, the toolkit loads its libraries first and the parser after
    // them (RunOpenCommand, RunEvaluatedCommand), since the toolkit's own loading of libraries would wait for the
    // parser's.
    StartContext early;
    const bool readEarly = ParseCmdFileArgument(m_arguments, early);
    if (!platform::WindowBackendWanted() && readEarly && ParsesDrawing(early.cmd))
        drawing::PrepareParser();
    // "close" only asks a running instance's frame to close: it touches no working file, so it takes no turn at the
    // program folder and waits for no run that works there. A command file that says otherwise when it is read for
    // the run below finds the run without the program folder and fails as such a run does.
    const bool closing = readEarly && early.cmd == "close";

    // What a run killed halfway through a copy left behind is removed; a temporary that another run is still
    // writing is younger than this run or locked by it.
    struct timespec runStart {};
    clock_gettime(CLOCK_REALTIME, &runStart);
    KeepSingleInstance(closing);

    m_drawingVerdict = 0;

    // The lock makes the working folder, for this user only.
    // A run whose command file cannot be read has no command to serve: it makes nothing in the program folder.
    const bool holdsProgramFolder =
        !closing && readEarly && EnterProgramFolder() && ProgramFolderIsOwn() && HoldProgramFolder();
    if (holdsProgramFolder) {
        // An "open" or "new" records that it loads the drawing's set before its first write after the locks, and
        // records the set once it has loaded or made it: a run ended in between leaves the record of before, with the
        // working set untouched, or the one that says the set is being loaded, which no command stores or edits. The
        // command is the one the command file gives, read for the run below.
        if (readEarly && LoadsSet(early) && !early.xmlPath.IsEmpty() &&
            (early.cmd != "open" || !CParaDaten::ParameterFilePath(early.engPath, "par").IsEmpty())) {
            m_loadBegun = CParaDaten::BeginSetLoad(early.cmd, early.engPath);
            m_loadError = m_loadBegun ? 0 : errno;
        }
        // Only this user can put a file in the working folder now; one of another user's was put there before.
        platform::SetOwnFilesFolder([](const char* path) { return ProgramFolderLock().InFolder(path); });
        // Every temporary a run makes (in the program folder, beside the drawing, at a compile's or an export's
        // target, a template's folder) is recorded, one record per user; the next run removes what a killed one
        // left, and nothing it did not make.
        const std::string record = std::string(kTemporaryRecord) + std::to_string(geteuid());
        platform::RecordTemporariesIn(record.c_str());
        platform::RemoveStaleTemporaries(runStart);
    }

    if (!RegisterDdeServer(m_run.dde))
        messages::Show(m_hOwner, messages::kServerNotStarted);

    if (CommandFileFailure failure; !ParseCmdFileArgument(m_arguments, m_run.start, &failure)) {
        TellCommandFileUnread(failure);
        messages::Show(m_hOwner, messages::kCommandFileUnreadable);
        EndRun();
    }
    const StartContext& start = m_run.start;
    platform::RunStep::SetRun("carrying out the command \"" + std::string(start.cmd.GetString()) + "\"");

    // A command that works on the parameter file beside the drawing needs a drawing path with a file name in it.
    const bool needsDrawing = start.cmd == "open" || start.cmd == "save" || start.cmd == "saveas";
    if (start.xmlPath.IsEmpty() || !IsKnownCommand(start.cmd) ||
        (needsDrawing && CParaDaten::ParameterFilePath(start.engPath, "par").IsEmpty())) {
        TellInvalidCommand(NamedCommandFile(m_arguments), start);
        messages::Show(m_hOwner, messages::kInvalidCommand);
        EndRun();
    }
    if (start.cmd == "close")
        EndRun();
    if (!holdsProgramFolder)
        EndWithoutProgramFolder();
    // The drawing export's folder, where the compile, the documentation export and the parser put their files, is
    // opened once, now: renaming it or a folder above it while the run works changes nothing about where they go.
    if (ParsesDrawing(start.cmd))
        m_run.exportFolder = production::OpenedFolderAt(production::ExportBase(start.xmlPath));
    // So is the drawing's folder, where the set beside the drawing, its backup and its mark go.
    if (needsDrawing)
        CParaDaten::OpenDrawingFolder(start.engPath);
    // An "open" or "new" changes nothing until the record says that it loads the drawing's set.
    if (LoadsSet(start) && !m_loadBegun && m_loadError == 0 &&
        !(m_loadBegun = CParaDaten::BeginSetLoad(start.cmd, start.engPath)))
        m_loadError = errno;
    if (LoadsSet(start) && !m_loadBegun)
        EndUnbegunLoad();

    if (start.cmd == "new" || start.cmd == "start") {
        // The new set is written once, with its language in place.
        const bool created = store.CreateEmptyFileInLanguage(CParaDaten::kParaFile, kLanguageIta);
        if (!created) {
            // The box says only that no set was made; the line says which file failed, why, and what helps.
            CParaDaten::TellNotMade(CParaDaten::kParaFile, errno, "no new set is made");
            messages::Show(m_hOwner, messages::kNewSetNotCreated);
            store.SetSprache(CParaDaten::kParaFile, kLanguageIta);
        }
        // The set asked for is the person's own, this user's alone; it is on the disc (released) before it is recorded.
        CParaDaten::CloseFile(CParaDaten::kParaFile);
        if (created) {
            // The working copy held the set before: it is no copy of this one.
            CParaDaten::DropWorkCopy();
            if (!CParaDaten::RecordSet(store::SetOrigin::New, start.engPath, {}))
                TellUnrecorded("the new set is made");
        }
        EndRun();
    }
    // Only the set of the drawing the command names is stored or edited: none that an "open" or "new" ended halfway
    // left, none that nothing records, none of another drawing.
    const bool saves = start.cmd == "save" || start.cmd == "saveas";
    if (saves && !SetIsCommandsDrawings())
        RefuseUnloadedSet();
    if (saves) {
        RunSaveCommand();
        EndRun();
    }
    if (start.cmd == "param" && !IsParamKind(start.name)) {
        // The name is the drawing's, in Windows-1252; the terminal shows text as the boxes' echo writes it.
        platform::Tell(platform::LineId::CommandKindNotSet,
                       {NamedCommandFile(m_arguments).str(), platform::Cp1252ToUtf8(start.name.str())});
        messages::Show(m_hOwner, messages::kCannotParameterise);
        EndRun();
    }
    if (!LoadsSet(start) && !SetIsCommandsDrawings())
        RefuseUnloadedSet();
    bool translate = false;
    if (start.cmd == "open")
        RunOpenCommand(translate);
    RunEvaluatedCommand(translate);
    return StartMainFrame();
}

void CMorv9274App::RunSaveCommand()
{
    const platform::RunStep step("storing the set beside the drawing " +
                                 std::string(CParaDaten::SavedParameterFilePath(m_run.start.engPath).GetString()));
    CParaDaten store;
    // Another user's file in the working set's place is neither read nor written. Where the working copy holds the set
    // as it was last stored, removing that file is all it takes: the save then takes the set back from the copy.
    struct stat working {};
    const CString workingName = CParaDaten::GetFileName(CParaDaten::kParaFile);
    if (lstat(workingName.GetString(), &working) == 0 && S_ISREG(working.st_mode) && working.st_uid != geteuid() &&
        CParaDaten::WorkCopyHolds() == CParaDaten::WorkCopy::LastSet) {
        const std::string shown = (GetModuleDirectory() + "/" + workingName).str();
        platform::Tell(platform::LineId::OthersWorkingSet,
                       {shown, platform::UserNamed(working.st_uid), platform::UserNamed(geteuid()), shown});
        messages::Show(m_hOwner, messages::kSaveBesideDrawingFailed);
        return;
    }
    // Only a whole set is stored: a working file that is not one would replace the person's file with a torn one. One
    // torn or removed whose last state the working copy holds whole is that copy.
    if (!store.IsSoundFile(CParaDaten::kParaFile)) {
        const int err = errno;
        if (!CParaDaten::TakeBackWorkingSet()) {
            TellUnsoundWorkingSet(CParaDaten::SavedParameterFilePath(m_run.start.engPath), err);
            messages::Show(m_hOwner, messages::kSaveBesideDrawingFailed);
            return;
        }
    }
    const CString& drawing = m_run.start.engPath;
    const CString savedPath = CParaDaten::SavedParameterFilePath(drawing);
    const std::string saved = savedPath.str();
    // The set's place and its backup are judged once, whoever owns them, before anything is asked or made: a place
    // the save cannot take is refused unasked, and the questions come from what the judgement found there, read
    // through the drawing's folder as the run opened it.
    const CParaDaten::SaveJudgement judged = CParaDaten::JudgeSave(drawing);
    using Holds = CParaDaten::Holds;
    const bool placeholder = CParaDaten::IsPlaceholderSet();
    const auto regular = [](Holds holds) { return holds != Holds::Nothing && holds != Holds::NoFile; };
    // After an open that could not read the set there, read permission alone would lead to the question below, not
    // to the set: it is loaded first.
    if (placeholder && judged.file == Holds::Unreadable) {
        platform::Tell(platform::LineId::SaveUnreadableNotLoaded,
                       {saved, "it is unreadable, so it cannot be kept as the backup",
                        "the set is not stored beside the drawing", saved});
        messages::Show(m_hOwner, messages::kSaveBesideDrawingFailed);
        return;
    }
    // A placeholder set replaces the person's file beside the drawing only when the person says so, and no whole set,
    // the backup included, is replaced by a damaged file unasked.
    const messages::Message* question = nullptr;
    if (judged.opened && judged.places.Refusal().error == 0) {
        if (placeholder && regular(judged.file)) {
            platform::Tell(platform::LineId::SavePlaceholderAsked, {saved, saved});
            question = &messages::kSavePlaceholder;
        } else if (placeholder && judged.file == Holds::Nothing && regular(judged.backup)) {
            platform::Tell(platform::LineId::SavePlaceholderBackupAsked, {saved, saved, saved, saved});
            question = &messages::kSavePlaceholder;
        } else if (judged.file == Holds::Damaged && judged.backup == Holds::Whole) {
            platform::Tell(platform::LineId::SaveOverDamagedAsked, {saved, saved, saved});
            question = &messages::kSaveOverDamaged;
        }
    }
    if (question && messages::Show(m_hOwner, *question) != IDYES)
        return;
    platform::ExpectedContent stored;
    if (!store.SaveBesideDrawing(drawing, &judged, &stored)) {
        messages::Show(m_hOwner, messages::kSaveBesideDrawingFailed);
        return;
    }
    // The set beside the drawing is this set now, and the last the program stored there.
    if (!CParaDaten::RecordSet(store::SetOrigin::Stored, drawing, store::WorkingSetRecord::Current().notAlone,
                               savedPath, &stored))
        TellUnrecorded("the set is stored beside the drawing");
}

void CMorv9274App::TellUnrecorded(const char* done)
{
    const int err = errno;
    const std::string recordPath = (GetModuleDirectory() + "/" + store::WorkingSetRecord::FileName()).str();
    platform::Tell(platform::LineId::SetUnrecordedAfter,
                   {recordPath, std::strerror(err), done, m_run.start.engPath.IsEmpty()
                                                               ? std::string("the drawing")
                                                               : "the drawing " + m_run.start.engPath.str()});
}

namespace {

// The time a set was stored, as lines show it.
std::string StoredTime(const store::StoredSet& stored)
{
    const time_t when = static_cast<time_t>(stored.time);
    struct tm local {};
    char text[32] = "an unknown time";
    if (localtime_r(&when, &local))
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// What the load found at the set's place that is no set: nothing, or what stands there.
std::string GoneState(const CParaDaten::SetLoad& load)
{
    const mode_t standing = load.standing;
    if (load.path.IsEmpty() || standing == 0)
        return "is not there";
    return S_ISDIR(standing) ? "is a folder" : S_ISFIFO(standing) ? "is a FIFO"
        : S_ISLNK(standing)  ? "is a symbolic link to no regular file"
                             : "is no regular file";
}

}  // namespace

void CMorv9274App::RunOpenCommand(bool& translate)
{
    // The window toolkit starts, and the XML import with its parser library loads on a thread of its own from the
    // point of that start where the toolkit has loaded its own libraries, while the set is loaded, checked and copied
    // for the work, rather than after it; the evaluation's dialog and parse find them ready or wait for them.
    platform::EnsureWindowBackend(drawing::PrepareParser);
    const platform::RunStep step("loading the set beside the drawing " +
                                 std::string(CParaDaten::SavedParameterFilePath(m_run.start.engPath).GetString()));
    CParaDaten store;
    translate = false;
    const CString& drawing = m_run.start.engPath;
    CParaDaten::SetLoad load;
    // The set last stored beside the drawing stays whole in the program's own copy while the load replaces the
    // working set: whatever takes the file there away or damages it, that set is not lost.
    CParaDaten::KeepStoredSet(drawing);
    store::SetOrigin origin = store::SetOrigin::Placeholder;
    CString storedAt;
    bool made = true;
    using enum platform::LineId;
    if (!store.LoadBesideDrawing(drawing, &load)) {
        // Nothing stands there, or what is no regular file: no set of the person's is there to read, and the set last
        // stored there is the drawing's set where a whole copy of it stands. A file that could not be read may be a
        // whole set still: it is not passed over.
        const bool gone = !load.told &&
            (load.path.IsEmpty() || load.unread == EINVAL || (load.unread == ENOENT && S_ISLNK(load.standing)));
        const CString path = load.path.IsEmpty() ? CParaDaten::SavedParameterFilePath(drawing) : load.path;
        store::StoredSet stored;
        const bool named = CParaDaten::StoredSetAt(path, stored);
        if (gone && CParaDaten::TakeBackStoredSet(path, &stored)) {
            platform::Tell(load.path.IsEmpty() ? SetGoneKept : SetNoFileKept,
                           {path.str(), GoneState(load), StoredTime(stored), path.str(), path.str()});
            messages::Show(m_hOwner, messages::kOpenNotLoadedKept);
            origin = store::SetOrigin::TakenBack;
        } else {
            TellSetNotLoaded(load, drawing, named ? StoredTime(stored) : std::string());
            messages::Show(m_hOwner, messages::kOpenNotLoaded);
            // An empty set is made in its place; where it cannot be, there is no working set.
            if (!MakePlaceholderSet(store)) {
                m_noSetTold = true;
                made = false;
                messages::Show(m_hOwner, messages::kOpenEmptySetNotCreated);
            }
        }
        translate = true;
    } else {
        FileHeader header;
        // A file whose image is not whole (cut, grown, a line doubled or inserted) is no parameter set either.
        const bool headed = store.CheckFileHeader(CParaDaten::kParaFile, &header) && header.magic == kParaMagic;
        const bool whole = headed && store.IsSoundFile(CParaDaten::kParaFile);
        store::StoredSet stored;
        const bool named = CParaDaten::StoredSetAt(load.path, stored);
        if (!whole) {
            const CString path =
                load.path.IsEmpty() ? CParaDaten::SavedParameterFilePath(drawing) : load.path;
            // Its backup is named only where one stands beside it (a first save leaves none).
            const bool backup = CParaDaten::StandsBesideDrawing(drawing, CParaDaten::BackupPath(path));
            const char* state = headed ? "it is cut short, grown or changed inside" : "it does not begin as one";
            // The set the program last stored there, whole in its own copy or the working copy, is the drawing's set.
            CParaDaten::CloseFile(CParaDaten::kParaFile);
            if (CParaDaten::TakeBackStoredSet(path, &stored)) {
                platform::Tell(SetNotWholeKept, {path.str(), state, StoredTime(stored), path.str()});
                messages::Show(m_hOwner, messages::kOpenWrongFileKept);
                origin = store::SetOrigin::TakenBack;
            } else {
                const std::string instead = named ? std::string(kEmptySetInstead) + ", and the set the program last stored there (" +
                        StoredTime(stored) + ") is in no whole copy any more"
                                                  : std::string(kEmptySetInstead);
                platform::Tell(backup ? SetNotWhole : SetNotWholeNoBackup, {path.str(), state, instead, path.str()});
                messages::Show(m_hOwner, messages::kOpenWrongFile);
                if (!MakePlaceholderSet(store)) {
                    m_noSetTold = true;
                    made = false;
                    messages::Show(m_hOwner, messages::kOpenRepairSetNotCreated);
                }
            }
        } else {
            const bool current = !(header.formatVersion < kSetFormat || header.formatVersion > kSetFormat);
            if (!current) {
                // No format is converted (ConvertFile changes nothing): the line says so, and what is left to check.
                const bool older = header.formatVersion < kSetFormat;
                platform::Tell(older ? SetOlderFormat : SetNewerFormat,
                               {load.path.str(), platform::FormatC("%.2f", static_cast<double>(header.formatVersion)),
                                platform::FormatC("%.2f", static_cast<double>(kSetFormat))});
                messages::Show(m_hOwner, older ? messages::kOpenOlderFormat : messages::kOpenNewerFormat);
                store.ConvertFile();
            }
            // A whole set put there since the program last stored one (an older version restored) is the drawing's
            // set now; the line says which set that replaces (a set of another format has its own line, which asks
            // for the same check).
            if (current && named && !CParaDaten::HoldsSet(CParaDaten::kParaFile, stored))
                platform::Tell(SetNotLastStored, {load.path.str(), StoredTime(stored)});
            origin = store::SetOrigin::Loaded;
            storedAt = load.path;
        }
    }
    if (made && store.GetSprache(CParaDaten::kParaFile) != kLanguageIta)
        translate = true;
    // The last step of the load: the record says whose set the working set is now, and how it came.
    if (made &&
        !CParaDaten::RecordSet(origin, drawing,
                               production::JudgeLoadedSet(drawing, origin == store::SetOrigin::Placeholder), storedAt))
        TellUnrecorded("the set is opened");
}
