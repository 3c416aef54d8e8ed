// The Win32 and C run-time file calls the program uses, on POSIX files.
//
// Paths use "/". The read-only attribute is the file's write permission bits. Copies never leave a target
// half-written.
#pragma once

#include "platform/CString.h"
#include "platform/ContentDigest.h"
#include "platform/Types.h"
#include "platform/UserLines.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <time.h>

using HMODULE = void*;

// INVALID_FILE_ATTRIBUTES when the path does not exist; otherwise FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_READONLY
// (no write permission bit is set) or FILE_ATTRIBUTE_NORMAL.
DWORD GetFileAttributesA(LPCSTR path);

// FILE_ATTRIBUTE_READONLY removes every write permission bit; any other value gives the owner write permission.
BOOL SetFileAttributesA(LPCSTR path, DWORD attributes);

// The executable's full path (module must be null). Returns the length copied, 0 on failure; truncates to size-1.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

// Creates a folder; 0 on success, -1 on failure (also when it exists).
int _mkdir(const char* path);

namespace platform {

// The program directory: the program's home variable (platform/ApplicationNames.h) when set and not empty, else the
// executable's folder; empty when that cannot be found (no /proc). No trailing "/".
CString ProgramDirectory();

// A mkstemp template for a temporary file beside path (same folder, so a rename replaces the target in one step).
// The name is hidden and the program's own: its temporary prefix (platform/ApplicationNames.h) and six characters.
std::string TemporaryNameBeside(const char* path);

// Creates a temporary file beside path (mode 0600) and takes an exclusive lock on it that lasts while the returned
// descriptor is open, so that RemoveStaleTemporaries of another run never takes a file still being written. Close
// the descriptor only after the rename (or the unlink). With a record (RecordTemporariesIn), the temporary's full
// path is written into it before the file is made. -1 on failure (errno set); name receives the file's path.
int CreateTemporaryBeside(const char* path, std::string& name);

// From this call on, every temporary this process makes is recorded in the file at recordPath (relative paths are
// taken from the current folder now), a file of this user alone (platform/TemporaryRecord.h). False when something
// stands there that cannot be the record: temporaries are then made unrecorded. An empty path ends the recording.
bool RecordTemporariesIn(const char* recordPath);

// The same in the folder open as folder (a descriptor): name is a file name there, and so is the temporary's name
// that temp receives. The caller has asked MayWrite for the file.
int CreateTemporaryIn(int folder, const char* name, std::string& temp);

// Gives file a second name, a temporary one beside path (as CreateTemporaryBeside names and records it), so that a
// rename can then put the file in path's place while it keeps its first name. False with errno set (a file system
// without second names gives EPERM, EXDEV, EMLINK or EOPNOTSUPP); name receives the temporary's path.
bool LinkTemporaryBeside(const char* file, const char* path, std::string& name);
// The same with file and name file names in the folder open as folder (a descriptor), name shown as shown to the
// write check; temp receives the temporary's name there.
bool LinkTemporaryIn(int folder, const char* file, const char* name, const char* shown, std::string& temp);

// Whether a file name is one the program gives its temporaries: the temporary prefix and six letters or digits.
bool IsOwnTemporaryName(const char* name);

// A check that every write of a file of the program's own passes first (making, changing, replacing or removing it,
// or storing its bytes elsewhere), told the file's path; null: none. A write the check refuses fails with a cause of
// kind RefusedByCheck (errno EACCES), and the check has said why: no line tells it again.
using WriteCheck = bool (*)(const char* path);
void SetWriteCheck(WriteCheck check);
// Whether the check lets the file at path be written; false with errno EACCES when it does not, cause (when given)
// then of kind RefusedByCheck.
struct WriteCause;
bool MayWrite(const char* path, WriteCause* cause = nullptr);
// Whether the check refuses writes of the file at path: a write there that failed was refused by it, and the check
// has said why. For the writers whose failure comes back as an errno alone; the others return the cause.
bool RefusedByWriteCheck(const char* path);

// The folder whose files are all the program's own (the working folder, once held), told a path: whether it names
// an entry of that folder; null: none. A file there that belongs to another user was put there by someone else, and
// is neither read nor written.
void SetOwnFilesFolder(WriteCheck inFolder);
// Whether the file examined (st) at path is another user's in that folder; then errno is EACCES.
bool OthersFileInOwnFolder(const char* path, const struct stat& st);
// Tells once a run, on standard error, whose the file at path is and what lets the run use it again.
void ReportOthersFile(const char* path, uid_t owner);
// For another user's file examined (st) at path, which the run was to open with flags: in that folder, where the
// run makes the file anew (O_CREAT without O_APPEND), a new empty file of this user's takes its place in one step
// and its descriptor (read and write) is returned; otherwise the file is named (ReportOthersFile) and -1 returned
// with errno EACCES.
// With folder other than AT_FDCWD, the file is name in the folder open as folder, path the name it is shown by.
int OwnFileInPlaceOfOthers(const char* path, const struct stat& st, int flags, int folder = AT_FDCWD,
                           const char* name = nullptr);

// Tells on standard error that a file of the program could not be written, with the reason (errno), what is lost
// by it and what the person can do about it (UnwrittenLine). For the writes that have no message of their own
// (settings, window placement, protocol, commands for the drawing tool) and beside the boxes of those that have one,
// so that none of them fails without a word.
void ReportUnwrittenFile(const char* path, int error, const char* consequence);
// The same from the cause the write returned (below): one line, whose step the person it names can take.
struct WriteCause;
void ReportUnwritten(const char* path, const WriteCause& cause, const char* consequence);
// The same with the reason in words and the row of the line, whose step fits the reason (one that names no cause a
// person can remove otherwise: give the command again).
void ReportUnwrittenFileBecause(const char* path, const char* reason, const char* consequence,
                                LineId line = LineId::UnwrittenAgain);
// The row of the line for a write that failed with errno error: free space, let this user write, ...
LineId UnwrittenLine(int error);
// Where the read-only file shown as path, owned by owner, that a write did not replace is another user's, whom this
// user cannot make it writable for: tells so in one line that asks its owner, and true. False, telling nothing, for a
// file of this user's or where the user is root.
bool TellReadOnlyOfOther(const char* path, uid_t owner, const char* consequence);
// The words for why a write failed (errno): what stands in the way where that is what failed it ("a folder stands
// there", "a symbolic link stands there"), else the system's text.
std::string WriteRefusalReason(int error);
// The words for why a write failed as cause says.
std::string WriteRefusalReason(const WriteCause& cause);
// The same, once a run for each path: for files written piece by piece, whose every piece would tell again.
void ReportUnwrittenFileOnce(const char* path, int error, const char* consequence);
void ReportUnwrittenOnce(const char* path, const WriteCause& cause, const char* consequence);

// Whose permission bits a copy takes: those of the file it replaces, with its owner and group where they can be kept
// (a new target: those of a newly created file); the source's bits alone (as the original platform's copy); or the
// source's bits with its owner and group where they can be kept. Where an owner or group cannot be kept, the bits
// of the owner or group the copy could not take go, so a copy is never open to more people than its model.
enum class CopyKeeps { TargetMode, SourceMode, SourceOwnership };

// How a copy is made. By default it keeps the permission bits, owner and group of the file it replaces, replaces
// what stands there and waits until the copy is on the disc.
struct CopyOptions {
    CopyKeeps keeps = CopyKeeps::TargetMode;
    // False for a scratch file that is always made again from another before anyone reads it after a restart.
    bool sync = true;
    // The copy must hold exactly this content (a file as its check read it) before it replaces anything; otherwise
    // it fails with EAGAIN.
    const ExpectedContent* expected = nullptr;
    // When given, set to the errno of the source's open or read that failed the copy, 0 when the copy did not fail
    // at its source: a source that cannot be read is told as such, never as a target that could not be written.
    int* sourceUnread = nullptr;
    // When given, receives the cause of a failure where more than the error says it.
    WriteCause* cause = nullptr;
    // Where no file stands at the target and the user is root: whose owner and group the new file takes (the
    // drawing's, beside which it stands), as a replaced file keeps its owner. Null: the new file is the user's.
    const struct stat* newOwner = nullptr;
    // The file replaced, open already (-1: none), whose access list the copy takes rather than the one at the name.
    int listFrom = -1;
};

// Whether the file name in the folder open as at (AT_FDCWD: the current folder) is one of the run's own: a relative
// name in the program folder the run entered, or one in the folder whose files are all the program's own
// (SetOwnFilesFolder). There another user's file gives way to one of this user's own, never handed to that user.
bool RunsOwnPlace(int at, const char* name);

// Who keeps what stood in a write's way: its owner, and the folder's owner where the folder's sticky bit keeps it.
struct Keepers {
    uid_t owner = 0;
    uid_t folderOwner = 0;
    gid_t group = 0;  // the group of what stood there
};

// What kept a write from making or replacing its file, where more than the system's error says it. The kind, never
// the error, tells the cause: the error is the system's own for it (or the nearest one), for callers that only pass
// it on.
enum class CauseKind {
    // The error alone says it (a link or a folder in the place: ELOOP, EISDIR; a full disc, ...).
    System,
    // The folder's sticky bit keeps what stands there (a file, a link or a folder of another user's) for its owner,
    // the folder's owner and root: nothing is made there (error EPERM).
    KeptBySticky,
    // Another user's file this user cannot give the file that would take its place to (only root may give a file
    // away): beside a drawing or in a folder the person chose, a file keeps its owner whoever writes it (EPERM).
    OwnerNotKept,
    // A file its owner made read-only: no writer replaces it (EACCES).
    ReadOnly,
    // A file whose inode flags keep it: immutable (no one changes, replaces, renames or removes it, root included) or
    // append-only (only appended to, never replaced); only root removes the flag (EPERM).
    Immutable,
    AppendOnly,
    // A file that cannot be read to be kept as the backup (EACCES).
    Unreadable,
    // Something that is no regular file (a FIFO, a device, a socket; WriteCause::type says which): never read,
    // followed or replaced (EACCES).
    NoFile,
    // A file stands where a folder on the way goes (ENOTDIR).
    FileWhereFolderGoes,
    // The access control list of the file replaced cannot be given to the file that would take its place: it is not
    // replaced, so that no one reads it whom its list shuts out (error: why it cannot be set; WriteCause::shutOut
    // names them).
    AccessListNotKept,
    // The file found in the place was replaced or removed by another run (or another program) while this write made
    // its own, or a file was put where none stood: what stands there stays, and nothing is stored (EEXIST, or ENOENT
    // where the file found is gone).
    ReplacedMeanwhile,
    // The run's write check refused the write (SetWriteCheck), and has said why (EACCES).
    RefusedByCheck,
};

// Why a write made or replaced nothing, as the write met it: the error it failed with (also in errno), its kind,
// who keeps what stood in the way (keepers.owner: the owner of the file kept, read-only or unreadable) and the path
// of what stood there where it is not the file written (the file where a folder goes). A replace with a backup sets
// withBackup, and where the sticky bit keeps the backup too, names it (backup) with its keepers. error 0: nothing
// failed.
struct WriteCause {
    int error = 0;
    CauseKind kind = CauseKind::System;
    Keepers keepers;
    std::string path;
    bool withBackup = false;
    std::string backup;
    bool backupKept = false;
    Keepers backupKeepers;
    // Whether the kept file itself stands in the way (false: only its backup does).
    bool fileKept = true;
    // What stands there where it is no regular file: the file type bits of its mode (S_IFIFO, S_IFCHR, ...).
    mode_t type = 0;
    // Of an access list that cannot be kept: whom it shuts out ("user bob (1001) and group guests (1002)"; empty: no
    // one), and the permission bits that would let them in once the list is gone, as chmod takes them ("g-r,o-rw").
    std::string shutOut;
    std::string letsIn;

    static WriteCause Of(int error, CauseKind kind = CauseKind::System, Keepers keepers = {})
    {
        WriteCause cause;
        cause.error = error;
        cause.kind = kind;
        cause.keepers = keepers;
        return cause;
    }
};
// The cause of a write that has just failed with the system's error, the file shown as shown (null: a name no check
// knows): of kind RefusedByCheck where the write check refuses writes of shown (it has said why); for ENOTDIR the
// first file on the way to shown.
WriteCause CauseOfFailure(int error, const char* shown);

// The one check of the place name in the folder open as at (AT_FDCWD: the current folder) that every write makes
// before it makes anything there: its verdict, from which a refusal's line is made. found is the lstat of what stands
// there, exists whether anything does. The place takes the file (Takes) unless: a file whose inode flags keep it
// stands there, immutable or append-only (this comes first: not even its owner or root can move it while the flag
// is set; a file system without such flags has none); the folder's sticky bit keeps what stands there from this
// user (whatever stands there, only its owner can move it); a symbolic link stands there (neither followed nor
// replaced: ELOOP); a folder (EISDIR); something that is no regular file; a read-only file, which no writer
// replaces, whoever made it; a file where a folder on the way goes (ENOTDIR).
struct PlaceVerdict {
    WriteCause cause;
    bool exists = false;
    struct stat found {};
    bool Takes() const { return cause.error == 0; }
};
PlaceVerdict JudgePlace(int at, const char* name);

// The verdicts of a replace with a backup (a save) on the file and its backup, each place examined once.
struct ReplaceVerdict {
    PlaceVerdict file;
    PlaceVerdict backup;
    bool withBackup = false;
    // The cause of a refusal, both files kept by the sticky bit in one cause; error 0 where the replace may go on.
    WriteCause Refusal() const;
};
// Judges the file name and its backup backupName (null: none) in the folder open as at; shownBackup names the
// backup in a cause.
ReplaceVerdict JudgeReplace(int at, const char* name, const char* backupName, const char* shownBackup);

// Gives the file open as fd, made by this user to stand as name in the folder open as at, model's owner and group,
// and sets mode to model's permission bits less those of a group the file could not take (anyone may keep a group
// they belong to): what model keeps from others, the file keeps too. In one of the run's own places (RunsOwnPlace)
// the file stays this user's and loses the bits of the owner it did not take. Anywhere else root gives it model's
// owner, and it is false with a cause of kind OwnerNotKept (cause, when given) where the system refuses that; a
// member of a team who replaces another member's file in a folder without the sticky bit (as members store one
// drawing in turn) makes it theirs, in model's group.
bool TakeOwnershipOf(int fd, const struct stat& model, int at, const char* name, mode_t& mode,
                     WriteCause* cause = nullptr);

// The file a copy reads: the file open as fd (read from its start; the copy leaves it open), else the file name in
// the folder open as at (AT_FDCWD: the current folder), opened without waiting on it and never through a symbolic
// link in its own place (ELOOP). shown names it to the checks
// and in lines (name when null).
struct CopySource {
    int fd = -1;
    int at = AT_FDCWD;
    const char* name = nullptr;
    const char* shown = nullptr;
};

// Copies source as the file name in the folder open as folder (a descriptor; AT_FDCWD: the current folder), whole or
// not at all: through a temporary there and a rename there, so renaming that folder or any above it does not move
// the copy. Fails (false, GetLastError set) when the source cannot be read or is no regular file (a FIFO or device is
// refused without waiting on it), when the target is read-only, or when a symbolic link stands in the target's place
// (it is neither followed nor replaced). The copy holds exactly the
// size the source had when the copy began: a source that ends before it, goes on past it or is written to while it
// is copied fails the copy with errno EAGAIN (WriteRefusalReason says so), and nothing is replaced. Every copy below
// does the same.
BOOL CopyWholeFile(const CopySource& source, int folder, LPCSTR name, const CopyOptions& options = {});
// Whether the file open as fd holds exactly the content expected, read from its start; false with errno EAGAIN when
// it holds anything else, or with the read's errno.
bool FileHolds(int fd, const ExpectedContent& expected);

// Copies a person's file whole over its backup before the file is replaced. The file is read only when it is a
// regular file and not a symbolic link; the backup takes its permission bits, and its owner and group where the
// system allows it, and otherwise loses the bits of the group it could not keep, so a backup is never open to more
// people than the file. Fails like CopyWholeFile.
BOOL BackUpFile(LPCSTR file, LPCSTR backup);

// What a caller found in a file's place before it decided to replace it: nothing, or the file (device and inode).
struct FoundFile {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
};

// Copies source over target as CopyWholeFile does with the target's mode, and keeps the file it replaces as backup,
// in an order that leaves the target whole and the backup holding the replaced file whatever moment the run or the
// machine stops:
// the new file is written beside the target and synced; the replaced file, on the disc already, is then given the
// backup's name as a second name (nothing copied or synced again), replacing the older backup in one rename; last
// the new file takes the target's place. Where the file system gives no second names, the replaced file is copied
// as BackUpFile does. Without a target, no backup is made. Fails like that copy, and when the backup's
// place takes no copy (a link, a folder, a read-only file) or the target is a link or no regular file; a backup that
// cannot be made is named on standard error with the reason. A target or backup of another user's in a folder whose
// sticky bit keeps this user from replacing it (a team folder, or one such as /tmp) fails the replace with EPERM
// before anything is made there, its cause of kind KeptBySticky naming both where both are kept. A failure
// leaves the target as it was, and the backup too unless only the last rename failed.
// Only the file opened as the target is replaced, and only it becomes the backup: every replace holds that file's
// lock (flock) while it looks at the target's name, makes the backup and renames, and the new file takes the name
// in one exchange that must give back the file opened. A target that another run replaced or removed after this one
// opened it, or a file put where none stood, stays as it is, with the backup, and the replace fails with a cause of
// kind ReplacedMeanwhile; the new file then goes. No temporary stays on any failure. A lock that another process
// keeps for longer than a replace takes fails it with EBUSY.
// toldWhy, when given, is set when the failure was told on standard error already (a backup that cannot be made);
// cause, when given, receives the cause of a failure.
BOOL ReplaceKeepingBackup(LPCSTR existingFile, LPCSTR newFile, LPCSTR backup, bool* toldWhy = nullptr,
                          WriteCause* cause = nullptr);
// The same with the target and its backup file names (name, backupName) in the folder open as folder (a descriptor):
// the target, the backup, their temporaries and the renames are all looked up there, so renaming that folder or any
// above it does not move them. Lines name them as shownFile and shownBackup. With expected, the new file must hold
// exactly that content before the backup is made or anything replaced; otherwise it fails with EAGAIN, backup and
// target untouched. Without backupName, the replaced file is kept nowhere (a file that holds nothing of the
// person's). With found, the target must still be what the caller found there before (nothing, or that file), else
// the replace fails with a cause of kind ReplacedMeanwhile. sourceUnread, when given, is set as
// CopyOptions::sourceUnread is. With judged, the caller has judged the places (JudgeReplace) and they are not judged
// again; cause, when given, receives the cause of a failure (a refusal of the place check among them, which is told
// by the caller). Where no file
// stands there and the user is root, the new file takes newOwner's owner and group (when given).
BOOL ReplaceKeepingBackupIn(LPCSTR existingFile, int folder, LPCSTR name, LPCSTR backupName, LPCSTR shownFile,
                            LPCSTR shownBackup, bool* toldWhy = nullptr, const ExpectedContent* expected = nullptr,
                            const FoundFile* found = nullptr, int* sourceUnread = nullptr,
                            const ReplaceVerdict* judged = nullptr, WriteCause* cause = nullptr,
                            const struct stat* newOwner = nullptr);

}  // namespace platform
