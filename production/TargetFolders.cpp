// Default folders of function-data production.
#include "production/TargetFolders.h"

#include "platform/FolderOwnership.h"
#include "platform/PosixFile.h"
#include "platform/TextFile.h"
#include "platform/UserLines.h"
#include "platform/Win32File.h"
#include "resources/ProductionTexts.h"
#include "store/CEepromFile.h"
#include "store/CParaDaten.h"
#include "store/ImageLayout.h"
#include "store/WorkingSetRecord.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace production {

namespace {

// The folder a path lies in, as a name to open: "/" for one at the root, the current folder for a bare name.
CString FolderToOpen(const CString& path)
{
    return CString(platform::FolderToOpen(path.str()));
}

// Makes the folder at path and those above it that are missing, each through the folder above it as it was opened
// (a link on the way followed only as platform::OpenedFolder follows it): a link put on the way meanwhile leads no
// folder elsewhere, and one of another user's already there stops it.
void MakeFolder(const CString& path)
{
    std::vector<CString> missing;
    CString at = path;
    platform::OpenedFolder opened;
    for (int depth = 0; depth < 256; ++depth) {
        bool refused = false;
        opened = platform::OpenedFolder::Open(at, &refused);
        const int err = errno;
        if (opened.IsOpen() || refused || err != ENOENT || at == "/" || at == ".")
            break;
        missing.push_back(FileNameOf(at));
        at = FolderToOpen(at);
    }
    for (auto name = missing.rbegin(); opened.IsOpen() && name != missing.rend(); ++name) {
        if (name->IsEmpty() || *name == ".")
            continue;
        if (!opened.MakeSubfolder(*name))
            return;
        opened = opened.Subfolder(*name);
    }
}

CString Join(const CString& folder, const CString& name)
{
    CString path;
    path.Format("%s/%s", folder.GetString(), name.GetString());
    return path;
}

// The folders the run has opened, by the names it shows them by.
std::map<std::string, platform::OpenedFolder>& Opened()
{
    static std::map<std::string, platform::OpenedFolder> folders;
    return folders;
}

// A folder removed since it was opened takes no file any more: it is looked up again (a test's folder made anew).
bool Removed(const platform::OpenedFolder& folder)
{
    struct stat st {};
    return fstat(folder.Descriptor(), &st) != 0 || st.st_nlink == 0;
}

void Remember(const CString& name, const platform::OpenedFolder& folder)
{
    if (folder.IsOpen())
        Opened()[name.GetString()] = folder;
}

// The folder a name shows, opened now: in the program directory from the entered folder, below a folder the run has
// opened from that one, else as the path names it.
platform::OpenedFolder OpenNow(const CString& path)
{
    const CString program = platform::ProgramDirectory();
    if (path == program)
        return platform::OpenedFolder::Entered(path);
    if (path.GetLength() > program.GetLength() + 1 && path.Left(program.GetLength() + 1) == program + "/")
        return platform::OpenedFolder::Entered(program).Below(path.Mid(program.GetLength() + 1), path);
    const CString parent = FolderOf(path);
    const auto known = Opened().find(parent.GetString());
    if (!parent.IsEmpty() && known != Opened().end() && !Removed(known->second))
        return known->second.Subfolder(FileNameOf(path));
    return platform::OpenedFolder::Open(path);
}

// The default folder beside the drawing export, made when missing, and (as the program always did) the same-named
// folder in the program directory, made in the entered folder. Both are made through folders the run opened.
CString MakeDefaultFolder(const CString& xmlPath, const char* subfolder)
{
    OpenedFolderAt(platform::ProgramDirectory()).MakeSubfolder(subfolder);
    const CString base = ExportBase(xmlPath);
    const CString folder = Join(base, subfolder);
    const platform::OpenedFolder opened = OpenedFolderAt(base);
    const int err = errno;
    if (opened.IsOpen()) {
        opened.MakeSubfolder(subfolder);
        Remember(folder, opened.Subfolder(subfolder));
    } else if (err == ENOENT) {
        // The drawing export's folder is not there yet: it is made as the command file names it, each folder through
        // the one above it. (What stands there and was refused, a link of another user's on the way, is not gone
        // round by a path.)
        MakeFolder(folder);
    }
    return folder;
}

bool IsFolder(const CString& path)
{
    return !path.IsEmpty() && OpenedFolderAt(path).IsOpen();
}

// When a judgment was made: at the write (the present) or when "open" read the set.
enum class Judged { Now, AtOpen };

// What stands at the entry name of the folder (the folder itself with an empty name), and what lets anyone but this
// user change it.
struct Examined {
    bool there = false;  // something stands at the name (a folder is always there)
    // What lets others in, as words about what was shown ("the set /d/plant.pvl is not this user's alone (it
    // belongs to user bob (1001))"); empty when nothing does, or when nothing stands at the name.
    std::string refusal;
    std::string bytes;  // a file's bytes, when asked for and it is this user's alone
};

// Examines the entry name of the folder (shown as shown), on the descriptor opened once; with read, a file that is
// this user's alone is read (up to a parameter file's size and one byte more) from that same descriptor.
Examined Examine(const platform::OpenedFolder& folder, const char* name, const std::string& shown, Judged judged,
                 bool read = false)
{
    const bool now = judged == Judged::Now;
    const std::string is = now ? " is" : " was";
    const std::string when = now ? "" : " when the drawing was opened";
    Examined examined;
    const int fd = *name ? openat(folder.Descriptor(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
                         : openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        examined.there = !*name || errno != ENOENT;
        if (examined.there)
            examined.refusal =
                shown + (now ? " cannot" : " could not") + " be examined" + when + ": " + std::strerror(errno);
        return examined;
    }
    examined.there = true;
    struct stat st {};
    const bool regular = !*name || (fstat(fd, &st) == 0 && S_ISREG(st.st_mode));
    const platform::Judgment judgment = platform::JudgeOpened(fd, geteuid(), platform::kWriting);
    bool closed = false;
    if (!regular) {
        examined.refusal = shown + is + " no regular file" + when;
    } else if (!judgment.Alone()) {
        examined.refusal = shown + is + " not this user's alone" + when + " (" + judgment.Reason() + ")";
    } else if (read && *name) {
        closed = true;
        errno = 0;
        if (!platform::ReadWholeOpenedFile(fd, examined.bytes, CEepromFile::kParaFileSize))
            examined.refusal = shown + (now ? " cannot" : " could not") + " be read" + when + ": " +
                (errno ? std::strerror(errno) : "it is longer than a parameter set");
    }
    if (!closed)
        close(fd);
    return examined;
}

// The sets beside a drawing that a load reads: for an ".evl" drawing its ".pvl" and its ".par", else its ".par".
std::vector<CString> SetsBeside(const CString& drawingPath)
{
    std::vector<CString> sets;
    const CString saved = CParaDaten::SavedParameterFilePath(drawingPath);
    if (!saved.IsEmpty())
        sets.push_back(saved);
    const CString par = CParaDaten::ParameterFilePath(drawingPath, "par");
    if (!par.IsEmpty() && par != saved)
        sets.push_back(par);
    return sets;
}

}  // namespace

std::string JudgeLoadedSet(const CString& drawingPath, bool placeholder)
{
    if (placeholder)
        return "no set of the drawing's was loaded when the drawing was opened";
    const CString drawingFolder = FolderToOpen(drawingPath);
    const platform::OpenedFolder drawing = OpenedFolderAt(drawingFolder);
    if (!drawing.IsOpen())
        return "the drawing's folder " + drawingFolder.str() + " could not be opened when the drawing was opened";
    std::string loaded;
    const CString working = CParaDaten::GetFileName(CParaDaten::kParaFile);
    if (!platform::ReadWholeFile(working.GetString(), loaded, CEepromFile::kParaFileSize))
        return "the working set " + working.str() + " could not be read back when the drawing was opened";
    bool same = false;
    for (const CString& set : SetsBeside(drawingPath)) {
        const Examined examined =
            Examine(drawing, FileNameOf(set).GetString(), "the set " + set.str(), Judged::AtOpen, true);
        if (!examined.refusal.empty())
            return examined.refusal;
        same = same || (examined.there && examined.bytes == loaded);
    }
    if (const Examined folder = Examine(drawing, "", "the drawing's folder " + drawingFolder.str(), Judged::AtOpen);
        !folder.refusal.empty())
        return folder.refusal;
    // Nothing beside the drawing holds what was loaded: another set stood there while it was read.
    if (!same)
        return "the set loaded was not the one beside the drawing when the drawing was opened";
    return {};
}


CString WithExtension(const CString& path, const char* extension, ExtensionCase extensionCase)
{
    const CString name = FileNameOf(path);
    const int dot = name.ReverseFind('.');
    const CString has = dot < 0 ? CString() : name.Mid(dot + 1);
    const bool ends = dot >= 0 &&
        (extensionCase == ExtensionCase::Exact ? has == extension : strcasecmp(has.GetString(), extension) == 0);
    return ends ? path : path + "." + extension;
}

platform::OpenedFolder OpenedFolderAt(const CString& folder)
{
    if (folder.IsEmpty())
        return platform::OpenedFolder();
    const auto known = Opened().find(folder.GetString());
    if (known != Opened().end() && !Removed(known->second))
        return known->second;
    const platform::OpenedFolder opened = OpenNow(folder);
    Remember(folder, opened);
    return opened;
}

platform::OpenedFolder FolderOfTarget(const CString& target)
{
    const CString folder = FolderToOpen(target);
    return folder == "." ? platform::OpenedFolder::Entered(".") : OpenedFolderAt(folder);
}

platform::OpenedFolder ChosenTargetFolder(const CString& target)
{
    if (const CString folder = FolderOf(target); !folder.IsEmpty())
        Opened().erase(folder.GetString());
    return FolderOfTarget(target);
}

void ForgetOpenedFolders()
{
    Opened().clear();
}

CString ExportBase(const CString& xmlPath)
{
    const CString folder = FolderOf(xmlPath);
    return folder.IsEmpty() ? platform::ProgramDirectory() : folder;
}

CString ResolveFolder(const CString& configured, const CString& xmlPath, const char* subfolder)
{
    const CString folder = configured.IsEmpty() ? Join(ExportBase(xmlPath), subfolder) : configured;
    if (IsFolder(folder))
        return folder;
    return MakeDefaultFolder(xmlPath, subfolder);
}

CString InDefaultFolder(const CString& fileName, const CString& xmlPath, const char* subfolder)
{
    return Join(MakeDefaultFolder(xmlPath, subfolder), fileName);
}

std::string LoadedSetRefusal()
{
    // A record of a set being loaded, or none, tells nothing of the set's origin.
    const store::WorkingSetRecord& record = store::WorkingSetRecord::Current();
    if (!record.Usable())
        return "nothing records that the set was this user's alone when the drawing was opened";
    return record.notAlone;
}

std::string StoredTargetRefusal(const CString& stored, const CString& drawingPath)
{
    if (stored.IsEmpty())
        return {};
    const platform::OpenedFolder target = FolderOfTarget(stored);
    if (!target.IsOpen())
        return {};
    const CString drawingFolder = FolderToOpen(drawingPath);
    const platform::OpenedFolder drawing = OpenedFolderAt(drawingFolder);
    if (!drawing.IsOpen())
        return "the drawing's folder " + drawingFolder.str() + " cannot be opened";
    for (const CString& set : SetsBeside(drawingPath))
        if (Examined examined = Examine(drawing, FileNameOf(set).GetString(), "the set " + set.str(), Judged::Now);
            !examined.refusal.empty())
            return examined.refusal;
    if (Examined folder = Examine(drawing, "", "the drawing's folder " + drawingFolder.str(), Judged::Now);
        !folder.refusal.empty())
        return folder.refusal;
    return LoadedSetRefusal();
}

void TellStoredTargetUnused(const CString& stored, const char* what, const std::string& why, const CString& instead)
{
    platform::Tell(platform::LineId::StoredTargetUnused, {stored.str(), what, why, instead.str()});
}

CString CompilerTarget(const CString& stored, const CString& iniFolder, const CString& drawingPath,
                       const CString& xmlPath)
{
    // The drawing export's folder is opened first, whichever folder the target is in: the documentation's default
    // folder, asked for later in the run, lies there too.
    OpenedFolderAt(ExportBase(xmlPath));
    if (const std::string refused = StoredTargetRefusal(stored, drawingPath); !refused.empty()) {
        const CString instead = CompilerTarget(CString(), CString(), drawingPath, xmlPath);
        TellStoredTargetUnused(stored, "the compile", refused, instead);
        return instead;
    }
    CString target = stored;
    if (target.IsEmpty()) {
        CString folder = iniFolder;
        if (folder.IsEmpty())
            folder = Join(ExportBase(xmlPath), ui::kCompilerFolder);
        CString name = drawingPath.GetLength() > 4 ? FileNameOf(drawingPath.Left(drawingPath.GetLength() - 4))
                                                   : CString();
        if (name.IsEmpty())
            name = ui::kCompilerDefaultName;
        target = Join(folder, name + ".dat");
    }
    if (!IsFolder(FolderOf(target)))
        target = InDefaultFolder(FileNameOf(target), xmlPath, ui::kCompilerFolder);
    return target;
}

int MaxStoredPathLength()
{
    return static_cast<int>(layout::kCompilerPfadLength) - 1;
}

int MaxStoredExportPathLength()
{
    return static_cast<int>(layout::kExportPfadLength) - 1;
}

}  // namespace production
