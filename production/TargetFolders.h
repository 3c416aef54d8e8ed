// Where function-data production puts its files by default: the compiler's target path and the folder of the
// welcome-screen templates. Both default to a folder beside the drawing export; a folder that is gone is made again.
#pragma once

#include "platform/CString.h"
#include "platform/OpenedFolder.h"
#include "platform/PathParts.h"

#include <string>

namespace production {

// The part of a path before its last "/" or "\" (empty without one), and the part after it.
using platform::FileNameOf;
using platform::FolderOf;

// How a chosen file's extension is compared: a target the program writes ends exactly in its extension ("x.DAT"
// becomes "x.DAT.dat", as the stored path counts only then); a source the person picked is the file as it is named.
enum class ExtensionCase { Exact, Any };
// Appends "." and the extension unless the file name already ends in it (compared as extensionCase says).
CString WithExtension(const CString& path, const char* extension, ExtensionCase extensionCase);

// The folder a path names, opened the first time the run asks for it and kept for the rest of the run: the run's
// files there (the compile's and the documentation's targets, the default folders, templates) are made through it, so
// renaming it or a folder above it later changes nothing about where they go. A folder in the program directory is
// reached from the folder the run entered (the program directory), never through the directory's name, and a folder
// below one the run opened from that one. Not open when no folder is there (nothing is remembered then).
platform::OpenedFolder OpenedFolderAt(const CString& folder);
// The folder of a target path, as OpenedFolderAt opens it: the current folder for a bare file name, "/" for a file
// there.
platform::OpenedFolder FolderOfTarget(const CString& target);
// The folder of a target the person has just chosen, opened anew: the name now stands for the folder it names now,
// for the rest of the run.
platform::OpenedFolder ChosenTargetFolder(const CString& target);
// Drops the folders opened so far (for a new run in the same process).
void ForgetOpenedFolders();

// The folder the default folders lie in: the drawing export's folder, or the program directory when the export path
// names no folder (never the file-system root).
CString ExportBase(const CString& xmlPath);

// The folder of the welcome-screen templates: configured (line 4 of the settings file) or base/subfolder. When no such
// folder exists, subfolder is created in the program directory, and the result is base/subfolder, which is created
// too, so the result always names a folder that exists (unless it cannot be made).
CString ResolveFolder(const CString& configured, const CString& xmlPath, const char* subfolder);

// The file name in the default folder `subfolder` beside the drawing export, which is made when missing (as is the
// same-named folder in the program directory): where a target goes whose own folder no longer exists.
CString InDefaultFolder(const CString& fileName, const CString& xmlPath, const char* subfolder);

// A target stored in the parameter set (the compile's, the documentation's) is the set's word on where this user's
// files go; the set comes beside the drawing, where others may have written it. So it is written only when nobody but
// this user can have stored it, judged twice: on the set as "open" read it (recorded with the working set) and on the
// drawing's folder as it stands when the target is written. Wherever the target lies (the drawing's folder and the
// drawing export's too) it is refused otherwise, and the run takes the default beside the drawing export.
//
// Judges the set "open" has just loaded into working file 1 (placeholder: none was loaded, an empty set stands in its
// place), for the record of the working set: whether the bytes loaded are those of the set beside the drawing (its
// ".pvl" for an ".evl" drawing, its ".par", those that are there) and whether those sets and the drawing's folder were
// this user's alone (platform::JudgeOpened). Why not, empty when they were; a placeholder set is not this user's alone.
std::string JudgeLoadedSet(const CString& drawingPath, bool placeholder);
// Why the working set was not this user's alone when it was read, from the record of the working set (empty when it
// was): what the record says, or that no usable record stands.
std::string LoadedSetRefusal();

// Why this run does not write a target stored in the parameter set (empty when it does): the target's folder is there
// and the set beside the drawing or the drawing's folder is not this user's alone now (the set is another user's or
// others can change it, the folder too), or the working set was not when "open" read it (LoadedSetRefusal). A target
// whose folder is not there concerns no one: it moves into the default folder.
std::string StoredTargetRefusal(const CString& stored, const CString& drawingPath);
// Says in one line that the target stored for what ("the compile") is not used, why, and what the run takes instead.
void TellStoredTargetUnused(const CString& stored, const char* what, const std::string& why, const CString& instead);

// The compile's target path: the path stored in the parameter set, else the settings file's folder, else the folder
// "KRX9274_Funktionsdaten" beside the drawing export; then the drawing's name (or "KRX9274") with ".dat". When the
// folder of the result does not exist, the target moves into the default folder beside the drawing export, which is
// created (as is the one in the program directory). A stored target StoredTargetRefusal refuses gives way to the
// default beside the drawing export (the settings file's folder is passed over too), told in one line.
CString CompilerTarget(const CString& stored, const CString& iniFolder, const CString& drawingPath,
                       const CString& xmlPath);

// The longest path the parameter set keeps as the compiler's target.
int MaxStoredPathLength();
// The longest path the parameter set keeps as the documentation's target.
int MaxStoredExportPathLength();

}  // namespace production
