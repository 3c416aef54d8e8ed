// A folder opened once, whose files are then made through its descriptor: renaming the folder or any folder above
// it, or putting a link or another folder in its place, changes nothing about where they go. A file's last name is
// never followed when it is a link, and every file is written whole or not at all (a temporary in the folder and a
// rename there), as the path-based file calls do.
//
// The folder keeps the name it was opened by, the folder as the person knows it: boxes and lines show that name and
// the file names in it, while the files themselves are reached only through the descriptor.
#pragma once

#include "platform/CString.h"
#include "platform/Win32File.h"

#include <memory>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace platform {

// Opens the folder at path (flags as open takes them; O_DIRECTORY and O_CLOEXEC are added), following a symbolic link
// on the way only when it belongs to this user, to root or to the owner of the folder it stands in: whoever else
// made a link in a folder they may change could point it at any folder of the user's. Such a link is not followed:
// -1 with errno EACCES, refused set, and one line on standard error names the link and its owner (once a run for
// each link). -1 with errno set when no folder is there.
int OpenFolderFollowingTrustedLinks(const char* path, int flags, bool* refused = nullptr);
// Opens the regular file at path for reading, every link on the way and one in the file's own place followed only
// as OpenFolderFollowingTrustedLinks follows it (a refused one is told and gives EACCES, refused set, as does another
// user's file in the program's own folder), without waiting on it: what is no regular file gives EINVAL. -1 with
// errno set.
int OpenFileFollowingTrustedLinks(const char* path, bool* refused = nullptr);

// What a write through an opened folder did: true when the file stands written; otherwise the cause the write met,
// from which the one line and its step are made (ReportUnwritten). errno holds the cause's error as well.
class Written {
public:
    Written() = default;
    explicit Written(WriteCause cause) : m_cause(std::move(cause)) {}
    explicit operator bool() const { return m_cause.error == 0; }
    const WriteCause& Cause() const { return m_cause; }

private:
    WriteCause m_cause;
};

// How a file is replaced with a backup (a set beside the drawing): see ReplaceKeepingBackupIn.
struct BackupReplace {
    // The name of the backup in the folder, empty: the replaced file is kept nowhere.
    CString backup;
    const ExpectedContent* expected = nullptr;
    const FoundFile* found = nullptr;
    int* sourceUnread = nullptr;
    // Set when the failure was told already (a backup that cannot be made).
    bool* toldWhy = nullptr;
    // The verdict of the place check the caller made (JudgeReplace); null: the replace makes it.
    const ReplaceVerdict* judged = nullptr;
    // Where root makes the file anew: whose owner and group it takes (the drawing's, beside which it stands); null:
    // it stays root's.
    const struct stat* newOwner = nullptr;
    // How lines name the file and its backup, where the person named them otherwise than by the folder's name.
    CString shown;
    CString shownBackup;
};

class OpenedFolder {
public:
    // No folder: every operation fails (errno ENOENT).
    OpenedFolder() = default;

    // The folder at path as it is now, a link in its place or above it followed as OpenFolderFollowingTrustedLinks
    // follows it (the folder the person or the command file named). Not open (errno set) when there is no folder
    // there or a link of another user's leads to it.
    // refused, when given, tells whether a link of another user's was refused (its line is on standard error).
    static OpenedFolder Open(const CString& path, bool* refused = nullptr);
    // The current folder (the folder the run entered), shown as name.
    static OpenedFolder Entered(const CString& name);
    // A folder below this one, relative, shown as shownName; every link on the way, one in the last name's place too,
    // is followed only as OpenFolderFollowingTrustedLinks follows it (this folder's name shown for it in the line).
    // refused, when given, tells whether a link of another user's was refused (its line is on standard error).
    OpenedFolder Below(const CString& relative, const CString& shownName, bool* refused = nullptr) const;

    bool IsOpen() const { return m_fd != nullptr; }
    // Whether it is not open because a link of another user's on the way was refused: that line is on standard
    // error, and what fails for it needs none of its own.
    bool Refused() const { return m_refused; }
    // Whether the folder opened has been removed since (it takes no file any more).
    bool Removed() const;
    // The descriptor (-1 when not open); it stays open as long as a copy of this object lives.
    int Descriptor() const;
    const CString& Name() const { return m_name; }
    // The name a file of the folder is shown by: the folder's name, "/" and the file's (of a folder that was asked
    // for and did not open too, so that the line of a write that fails there names the path the person knows).
    CString PathOf(const CString& file) const;

    // A subfolder's or a file's name may lead through subfolders: every link on that way is followed only as Below
    // follows it.

    // Makes the subfolder (mode 0777 less the umask) unless something stands there already; true when a folder
    // stands there afterwards (a link there counts when it leads to a folder, followed only as Below follows it).
    bool MakeSubfolder(const CString& name) const;
    // The subfolder name, opened (not open when there is none).
    OpenedFolder Subfolder(const CString& name, bool* refused = nullptr) const;

    // Whether anything stands at the file's name (a link followed, as the path-based attribute calls look, but only
    // as Below follows it).
    bool Exists(const CString& file) const;
    // Opens the file for reading as OpenFileFollowingTrustedLinks opens a path (this folder's name shown for it in a
    // line): only a regular file, a link on the way or in its place followed only as Below follows it. -1 with errno
    // set; refused tells whether a link of another user's was refused.
    int OpenForReading(const CString& file, bool* refused = nullptr) const;
    // The file's lstat (a link in its place not followed); false with errno set when nothing stands there.
    bool Examine(const CString& file, struct stat& st) const;
    // Opens a file of the program's own for writing in place, as platform::OpenOwnFile does with a path; -1 with
    // errno set.
    int OpenOwnFile(const CString& file, int flags) const;
    // Removes the file (no folder); false with errno set.
    bool Remove(const CString& file) const;
    // Writes bytes as the file, whole or not at all; a link in its place is refused (ELOOP).
    Written WriteWhole(const CString& file, const std::string& bytes) const;
    // WriteWhole for a file the person chose, which on failure tells in one line on standard error what kept the file
    // from being written, what is lost (consequence) and the step that clears the way (TellUnwritten).
    Written WriteWholeTelling(const CString& file, const std::string& bytes, const char* consequence) const;
    // Tells in one line on standard error why a write of the file here failed (the cause the write returned), what is
    // lost (consequence) and the step that clears the way, made from the cause's kind (a read-only file, one kept by
    // the sticky bit, ...). Nothing where the folder was refused for a link on its way, whose line has been told.
    // shown, when given, names the file in the line where the person named it otherwise than by the folder's name.
    void TellUnwritten(const CString& file, const WriteCause& cause, const char* consequence,
                       const CString& shown = CString()) const;
    // Where a write of the file here failed (errno error) as this folder belongs to another user and does not let its
    // group, which this user is in, write in it: tells so in one line, with the step its owner can take, and true.
    // False, telling nothing, for any other cause.
    bool TellClosedToGroup(const CString& file, int error, const char* consequence) const;
    // Copies source as the file, as platform::CopyWholeFile does with options, through a temporary in this folder and
    // a rename there.
    Written CopyInto(const CopySource& source, const CString& file, const CopyOptions& options = {}) const;
    // Replaces the file with a copy of source (a path of the run's), keeping the replaced file as the backup, as
    // platform::ReplaceKeepingBackupIn does.
    Written ReplaceKeepingBackup(const char* source, const CString& file, const BackupReplace& how) const;
    // The one place check of the file's place (platform::JudgePlace), as every write here makes it before it makes
    // anything: a caller that asks the person before it writes learns so whether the write could take the place.
    PlaceVerdict JudgePlace(const CString& file) const;
    // The one place check of a replace with a backup (how.backup; empty: none), as platform::JudgeReplace makes it:
    // the file and its backup each examined once. Given to the replace as how.judged, the places are not judged again.
    ReplaceVerdict JudgeReplace(const CString& file, const BackupReplace& how) const;

private:
    struct Handle;
    OpenedFolder(int fd, const CString& name);
    // No folder, shown as name, errno kept; refused as Refused() tells it. Every write into it fails with errno (a
    // file where the folder goes: ENOTDIR, its cause looked for on the way to name).
    static OpenedFolder NotOpened(const CString& name, bool refused, int error);
    // Fails a call on a folder that is not open, with the reason it could not be opened.
    bool NotOpen() const;
    // What a write of file that ended with ok did (errno: the cause of a failure); shown names the file in lines.
    Written Outcome(bool ok, const CString& file, const CString& shown, const WriteCause& met = {}) const;
    // How lines name the file and the backup of a replace.
    CString Shown(const CString& file, const CString& named) const { return named.IsEmpty() ? PathOf(file) : named; }
    // Every write of a file here: the folder open, a name, the write check passed, then write(folder, name, cause)
    // with the folder that holds the file's last name (reached as Below reaches it), that name and the cause it fills
    // where more than errno says why it failed; what it did.
    template <typename Write>
    Written Through(const CString& file, const CString& shown, Write write) const;

    std::shared_ptr<const Handle> m_fd;
    CString m_name;
    bool m_refused = false;
    int m_error = 0;
};

}  // namespace platform
