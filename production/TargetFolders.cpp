// Default folders of function-data production.
#include "production/TargetFolders.h"

#include "platform/FolderOwnership.h"
#include "platform/UserLines.h"
#include "platform/Win32File.h"
#include "resources/ProductionTexts.h"
#include "store/CParaDaten.h"
#include "store/ImageLayout.h"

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

int LastSeparator(const CString& path)
{
    for (int i = path.GetLength() - 1; i >= 0; --i)
        if (path[i] == '/' || path[i] == '\\')
            return i;
    return -1;
}

// The folder a path lies in, as a name to open: "/" for one at the root, the current folder for a bare name.
CString FolderToOpen(const CString& path)
{
    const int at = LastSeparator(path);
    return at < 0 ? CString(".") : at == 0 ? CString("/") : path.Left(at);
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

// Whether the folder opened is one of the folders examined as bases, or lies below one: examined by device and inode,
// going up by ".." from the descriptor, so that no name is looked up again.
bool LiesIn(const platform::OpenedFolder& folder, const std::vector<struct stat>& bases)
{
    int at = folder.IsOpen() ? fcntl(folder.Descriptor(), F_DUPFD_CLOEXEC, 0) : -1;
    bool found = false;
    for (int depth = 0; at >= 0 && !found && depth < 4096; ++depth) {
        struct stat here {};
        if (fstat(at, &here) != 0)
            break;
        for (const struct stat& base : bases)
            found = found || (base.st_dev == here.st_dev && base.st_ino == here.st_ino);
        const int up = openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat above {};
        const bool top =
            up < 0 || fstat(up, &above) != 0 || (above.st_dev == here.st_dev && above.st_ino == here.st_ino);
        close(at);
        at = up;
        if (top)
            break;
    }
    if (at >= 0)
        close(at);
    return found;
}

// What lets anyone but this user change the entry name (shown as shown) of the folder, or the folder itself with an
// empty name, as words ("the set /d/plant.pvl is not this user's alone (it belongs to user bob (1001))"); empty when
// nothing does, or when nothing stands at the name.
std::string OpenToOthers(const platform::OpenedFolder& folder, const char* name, const std::string& shown)
{
    const int fd = *name ? openat(folder.Descriptor(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
                         : openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return *name && errno == ENOENT ? std::string() : shown + " cannot be examined: " + std::strerror(errno);
    struct stat st {};
    const bool regular = !*name || (fstat(fd, &st) == 0 && S_ISREG(st.st_mode));
    const platform::Judgment judgment = platform::JudgeOpened(fd, geteuid(), platform::kWriting);
    close(fd);
    if (!regular)
        return shown + " is no regular file";
    return judgment.Alone() ? std::string() : shown + " is not this user's alone (" + judgment.Reason() + ")";
}

}  // namespace

CString FolderOf(const CString& path)
{
    const int at = LastSeparator(path);
    return at < 0 ? CString() : path.Left(at);
}

CString FileNameOf(const CString& path)
{
    return path.Mid(LastSeparator(path) + 1);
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
    const int at = LastSeparator(target);
    if (at < 0)
        return platform::OpenedFolder::Entered(".");
    return OpenedFolderAt(at == 0 ? CString("/") : target.Left(at));
}

platform::OpenedFolder ChosenTargetFolder(const CString& target)
{
    const int at = LastSeparator(target);
    if (at > 0)
        Opened().erase(target.Left(at).GetString());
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

std::string StoredTargetRefusal(const CString& stored, const CString& drawingPath, const CString& xmlPath)
{
    if (stored.IsEmpty())
        return {};
    const platform::OpenedFolder target = FolderOfTarget(stored);
    if (!target.IsOpen())
        return {};
    const CString drawingFolder = FolderToOpen(drawingPath);
    const platform::OpenedFolder drawing = OpenedFolderAt(drawingFolder);
    const platform::OpenedFolder exported = OpenedFolderAt(ExportBase(xmlPath));
    std::vector<struct stat> bases;
    for (const platform::OpenedFolder* base : {&drawing, &exported}) {
        struct stat st {};
        if (base->IsOpen() && fstat(base->Descriptor(), &st) == 0)
            bases.push_back(st);
    }
    if (LiesIn(target, bases))
        return {};
    if (!drawing.IsOpen())
        return "the drawing's folder " + drawingFolder.str() + " cannot be opened";
    std::vector<CString> sets;
    const CString saved = CParaDaten::SavedParameterFilePath(drawingPath);
    if (!saved.IsEmpty())
        sets.push_back(saved);
    const CString par = CParaDaten::ParameterFilePath(drawingPath, "par");
    if (!par.IsEmpty() && par != saved)
        sets.push_back(par);
    for (const CString& set : sets)
        if (std::string open = OpenToOthers(drawing, FileNameOf(set).GetString(), "the set " + set.str());
            !open.empty())
            return open;
    return OpenToOthers(drawing, "", "the drawing's folder " + drawingFolder.str());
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
    if (const std::string refused = StoredTargetRefusal(stored, drawingPath, xmlPath); !refused.empty()) {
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
