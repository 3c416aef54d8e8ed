// POSIX implementations of the Win32 and C run-time file calls.
#include "platform/Win32File.h"
#include "platform/PathParts.h"

#include "platform/AccessList.h"
#include "platform/AccountNames.h"
#include "platform/ApplicationNames.h"
#include "platform/ContentDigest.h"
#include "platform/LastError.h"
#include "platform/PosixFile.h"
#include "platform/ProcessUmask.h"
#include "platform/TemporaryRecord.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

DWORD ErrnoToWin32(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR: return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EISDIR:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    default: return static_cast<DWORD>(0x1F);  // ERROR_GEN_FAILURE
    }
}

BOOL Fail(int err)
{
    errno = err;
    SetLastError(ErrnoToWin32(err));
    return FALSE;
}

}  // namespace

namespace {

constexpr size_t kTemporaryRandom = 6;  // the characters mkstemp puts in place of "XXXXXX"

using platform::CopyKeeps;
using platform::CopyOptions;
using platform::CopySource;

using platform::TakeOwnershipOf;

// Copies size bytes of in to out, from both descriptors' positions, and no more. The kernel copies between the files
// where it can, without the bytes passing through the program; where it cannot (another file system it does not copy
// across, or a source that says nothing is there before its size is reached), the rest goes through a buffer. A
// source that ends before size, or holds more than size, was changed while it was copied: false with errno EAGAIN,
// so that no copy of half a file or of two states of it takes anyone's place. False with errno set when reading or
// writing failed; readFailed, when given, is set when it was a read of in that failed.
bool CopyContent(int in, int out, off_t size, bool* readFailed = nullptr)
{
    const auto unread = [readFailed] {
        if (readFailed)
            *readFailed = true;
        return false;
    };
    off_t copied = 0;
    bool kernel = true;
    char buffer[65536];
    while (copied < size) {
        const size_t left = static_cast<size_t>(size - copied);
        if (kernel) {
            const ssize_t n = copy_file_range(in, nullptr, out, nullptr, left, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n > 0)
                copied += n;
            else
                kernel = false;
            continue;
        }
        const ssize_t n = read(in, buffer, std::min(left, sizeof buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unread();
        if (n == 0) {
            errno = EAGAIN;
            return false;
        }
        if (!platform::WriteAll(out, buffer, static_cast<size_t>(n)))
            return false;
        copied += n;
    }
    ssize_t more = 0;
    while ((more = read(in, buffer, 1)) < 0 && errno == EINTR) {
    }
    if (more < 0)
        return unread();
    errno = more > 0 ? EAGAIN : 0;
    return more == 0;
}

// Whether the file examined as before (fstat) is as it was: the same file, with the same size, and neither its bytes
// nor its state changed since (a write changes the modification and change times).
bool Unchanged(int fd, const struct stat& before)
{
    struct stat now {};
    return fstat(fd, &now) == 0 && now.st_dev == before.st_dev && now.st_ino == before.st_ino &&
        now.st_size == before.st_size && now.st_mtim.tv_sec == before.st_mtim.tv_sec &&
        now.st_mtim.tv_nsec == before.st_mtim.tv_nsec && now.st_ctim.tv_sec == before.st_ctim.tv_sec &&
        now.st_ctim.tv_nsec == before.st_ctim.tv_nsec;
}

// Whether the copy open as fd holds exactly the content expected, read back from its start (from the page cache the
// copy has just filled). False with errno EAGAIN when it holds anything else, or with the read's errno.
bool Holds(int fd, const platform::ExpectedContent& expected)
{
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return false;
    if (st.st_size != expected.size) {
        errno = EAGAIN;
        return false;
    }
    platform::ContentDigest digest;
    char buffer[65536];
    off_t at = 0;
    while (at < expected.size) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        digest.Add(buffer, static_cast<size_t>(n));
        at += n;
    }
    errno = EAGAIN;
    return at == expected.size && digest.Value() == expected.digest;
}

// The source of a copy, open for reading from its start: the descriptor given (owned false), else the file opened by
// its name, never through a link in its place; -1 with errno set.
int OpenSource(const CopySource& from, bool& owned)
{
    owned = from.fd < 0;
    if (!owned)
        return lseek(from.fd, 0, SEEK_SET) == 0 ? from.fd : -1;
    if (!from.name) {
        errno = ENOENT;
        return -1;
    }
    // Never waits for a FIFO's writer; what is no regular file is refused by the copy.
    return openat(from.at, from.name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
}

// The cause of a write whose file could not keep the access list of the one it replaces (KeepAccessList failed with
// error): the file found there is gone or another, or the list cannot be set (naming whom it shuts out).
platform::WriteCause ListCause(int error, const platform::ListNotKept& why)
{
    if (why.replaced)
        return platform::WriteCause::Of(error, platform::CauseKind::ReplacedMeanwhile);
    platform::WriteCause cause = platform::WriteCause::Of(error, platform::CauseKind::AccessListNotKept);
    cause.shutOut = why.shutOut;
    cause.letsIn = why.letsIn;
    return cause;
}

// Writes a whole copy of the source into a temporary beside newFile, gives it the mode options keep and, with sync,
// waits until it is on the disc. The copy holds the source as it was when the copy began; a source changed while it
// was copied fails the copy (EAGAIN). With expected, the copy must also hold exactly that content (EAGAIN otherwise).
// The temporary's open descriptor (its lock held) and name on success; -1 with errno set, and no temporary left,
// otherwise.
int WriteCopy(const CopySource& from, LPCSTR newFile, const CopyOptions& options, bool targetExists,
              const struct stat& target, std::string& temp, int at = AT_FDCWD)
{
    if (options.sourceUnread)
        *options.sourceUnread = 0;
    bool owned = true;
    const int in = OpenSource(from, owned);
    if (in < 0) {
        if (options.sourceUnread)
            *options.sourceUnread = errno;
        return -1;
    }
    const auto release = [&] {
        if (owned)
            close(in);
    };
    const char* shown = from.shown ? from.shown : from.name;
    struct stat source {};
    errno = 0;
    if (fstat(in, &source) != 0 || !S_ISREG(source.st_mode) || platform::OthersFileInOwnFolder(shown, source)) {
        int err = errno ? errno : EACCES;
        release();
        errno = err;
        return -1;
    }
    int out = at == AT_FDCWD ? platform::CreateTemporaryBeside(newFile, temp)
                             : platform::CreateTemporaryIn(at, newFile, temp);
    if (out < 0) {
        int err = errno;
        release();
        errno = err;
        return -1;
    }
    bool readFailed = false;
    bool ok = CopyContent(in, out, source.st_size, &readFailed);
    if (readFailed && options.sourceUnread)
        *options.sourceUnread = errno ? errno : EIO;
    if (ok && !Unchanged(in, source))
        ok = false, errno = EAGAIN;
    if (ok && options.expected && !Holds(out, *options.expected))
        ok = false;
    int err = ok ? 0 : (errno ? errno : EIO);
    release();
    mode_t mode = source.st_mode & 07777;
    if (options.keeps == CopyKeeps::TargetMode && !targetExists) {
        mode = platform::NewFileMode();
        // Root's new file beside another user's drawing is that user's, as a file root replaces keeps its owner.
        if (ok && options.newOwner && geteuid() == 0 &&
            fchown(out, options.newOwner->st_uid, options.newOwner->st_gid) != 0)
            ok = false, err = errno;
    } else if (options.keeps != CopyKeeps::SourceMode && ok &&
               !TakeOwnershipOf(out, options.keeps == CopyKeeps::TargetMode ? target : source, at, newFile, mode,
                                options.cause))
        ok = false, err = errno;
    // The file replaced keeps its access list in the file that takes its place.
    platform::ListNotKept why;
    if (ok && options.keeps == CopyKeeps::TargetMode && targetExists &&
        !(options.listFrom >= 0 ? platform::KeepAccessListOf(options.listFrom, out, &why)
                                : platform::KeepAccessList(at, newFile, target, out, &why))) {
        ok = false, err = errno;
        if (options.cause)
            *options.cause = ListCause(err, why);
    }
    if (ok && fchmod(out, mode) != 0)
        ok = false, err = errno;
    if (ok && options.sync && fsync(out) != 0)
        ok = false, err = errno;
    if (!ok) {
        unlinkat(at, temp.c_str(), 0);
        close(out);
        errno = err;
        return -1;
    }
    return out;
}

// Puts a synced temporary in its target's place and closes it; false with errno set, temporary removed.
bool PutInPlace(int out, const std::string& temp, LPCSTR newFile, int at = AT_FDCWD)
{
    // Renamed while the lock is still held, so no other run ever takes the finished copy for a stale one.
    const bool ok = renameat(at, temp.c_str(), at, newFile) == 0;
    const int err = errno;
    if (!ok)
        unlinkat(at, temp.c_str(), 0);
    close(out);  // after fsync and rename the copy stands, whatever close reports
    errno = err;
    return ok;
}

BOOL CopyWhole(const CopySource& from, LPCSTR newFile, const CopyOptions& options, int at = AT_FDCWD)
{
    if ((from.fd < 0 && !from.name) || !newFile)
        return Fail(ENOENT);
    const platform::PlaceVerdict place = platform::JudgePlace(at, newFile);
    if (!place.Takes()) {
        if (options.cause)
            *options.cause = place.cause;
        return Fail(place.cause.error);
    }
    std::string temp;
    const int out = WriteCopy(from, newFile, options, place.exists, place.found, temp, at);
    if (out < 0 || !PutInPlace(out, temp, newFile, at)) {
        const int err = errno;
        // A cause the error alone says, by the path where the write's path is one (a folder's names go through it).
        if (options.cause && options.cause->error == 0)
            *options.cause = platform::CauseOfFailure(err, at == AT_FDCWD ? newFile : nullptr);
        return Fail(err);
    }
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether name in the folder open as at stands for the file examined as st (a link is not followed).
bool NameIs(int at, const char* name, const struct stat& st)
{
    struct stat now {};
    return fstatat(at, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(now, st);
}

// Gives the file open as kept (named file) a second name: the backup, replaced in one rename. The file's bytes are
// on the disc already, so nothing is copied or synced. False with errno set when the backup could not be made;
// noSecondName is then set when the second name itself was refused (EXDEV, EPERM, EMLINK or EOPNOTSUPP: the caller
// copies instead), not when the name was made and the rename failed, which a copy would meet again.
bool LinkAsBackup(int kept, LPCSTR file, LPCSTR backup, bool& noSecondName, int at = AT_FDCWD,
                  LPCSTR shownBackup = nullptr)
{
    noSecondName = false;
    struct stat keptStat {};
    if (fstat(kept, &keptStat) != 0)
        return false;
    // A run stopped between this step and the next leaves the backup as a second name of the file already: a rename
    // between two names of one file would change nothing and leave the temporary name behind.
    struct stat already {};
    if (fstatat(at, backup, &already, AT_SYMLINK_NOFOLLOW) == 0 && already.st_ino == keptStat.st_ino &&
        already.st_dev == keptStat.st_dev)
        return true;
    std::string name;
    if (!(at == AT_FDCWD ? platform::LinkTemporaryBeside(file, backup, name)
                         : platform::LinkTemporaryIn(at, file, backup, shownBackup ? shownBackup : backup, name))) {
        noSecondName = errno == EXDEV || errno == EPERM || errno == EMLINK || errno == EOPNOTSUPP;
        return false;
    }
    // The name must stand for the very file that was checked and kept open, not one put in its place since.
    struct stat linked {};
    bool ok = fstatat(at, name.c_str(), &linked, AT_SYMLINK_NOFOLLOW) == 0 && linked.st_ino == keptStat.st_ino &&
        linked.st_dev == keptStat.st_dev;
    int err = ok ? 0 : (errno ? errno : EAGAIN);
    if (ok && renameat(at, name.c_str(), at, backup) != 0)
        ok = false, err = errno;
    // A rename between two names of one file (the backup made so meanwhile) changes nothing: the temporary name goes.
    if (!ok || NameIs(at, name.c_str(), keptStat)) {
        unlinkat(at, name.c_str(), 0);
        errno = err;
    }
    return ok;
}

// A backup that cannot be made keeps its file from being replaced: both are named on standard error, with the cause
// (the place check's verdict on the backup, or the failure of its making).
BOOL BackupRefused(LPCSTR backup, LPCSTR file, const platform::WriteCause& cause, bool* toldWhy)
{
    const std::string consequence = std::string(file) + " is not replaced, so that it keeps a backup";
    platform::WriteCause told = cause;
    told.withBackup = true;
    told.fileKept = true;
    told.backup.clear();
    platform::ReportUnwritten(backup, told, consequence.c_str());
    if (toldWhy)
        *toldWhy = true;
    return Fail(cause.error);
}

}  // namespace

bool platform::TakeOwnershipOf(int fd, const struct stat& model, int at, const char* name, mode_t& mode,
                               WriteCause* cause)
{
    mode = model.st_mode & 07777;
    const bool own = RunsOwnPlace(at, name);
    // In the run's own places the file stays ours, in model's group where we belong to it; anywhere else it is given
    // to model's owner (only root can), and a file that could not be is not put in model's place.
    const uid_t owner = own || model.st_uid == geteuid() ? static_cast<uid_t>(-1) : model.st_uid;
    if (fchown(fd, owner, model.st_gid) != 0 && owner != static_cast<uid_t>(-1))
        fchown(fd, static_cast<uid_t>(-1), model.st_gid);
    struct stat made {};
    if (fstat(fd, &made) != 0) {
        mode &= S_IRWXU;
        return true;
    }
    if (made.st_gid != model.st_gid)
        mode &= ~(S_IRWXG | S_ISGID);
    if (made.st_uid == model.st_uid)
        return true;
    mode &= ~S_ISUID;
    if (own || geteuid() != 0)
        return true;
    if (cause) {
        *cause = WriteCause::Of(EPERM, CauseKind::OwnerNotKept, {model.st_uid, 0});
    }
    errno = EPERM;
    return false;
}

BOOL platform::CopyWholeFile(const CopySource& source, int folder, LPCSTR name, const CopyOptions& options)
{
    return CopyWhole(source, name, options, folder);
}

bool platform::FileHolds(int fd, const ExpectedContent& expected)
{
    return Holds(fd, expected);
}

BOOL platform::BackUpFile(LPCSTR file, LPCSTR backup)
{
    return CopyWhole({-1, AT_FDCWD, file}, backup, {CopyKeeps::SourceOwnership});
}

namespace {

// How long a replace waits for the lock of the file it replaces: another run holds it only while it checks, keeps and
// renames (with a synced copy as the backup where no second names can be given).
constexpr long kReplaceLockWaitMs = 10000;

// Takes the exclusive lock that every replace holds on the file it replaces while it checks the file's name and
// changes it, so that another run's replace of the same file is over before this one looks. False with errno EBUSY
// when another process keeps the lock for longer than any replace takes.
bool LockForReplace(int fd)
{
    long waitedMs = 0;
    long pauseMs = 1;
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || waitedMs >= kReplaceLockWaitMs) {
            errno = errno == EWOULDBLOCK ? EBUSY : errno;
            return false;
        }
        struct timespec pause {};
        pause.tv_nsec = pauseMs * 1000000;
        nanosleep(&pause, nullptr);
        waitedMs += pauseMs;
        pauseMs = std::min(pauseMs * 2, 100L);
    }
}

// Copies the file open as kept (examined as keptStat when it was opened) over backup, from that descriptor, as
// BackUpFile copies: whole and synced, with the file's permissions, owner and group where they can be kept. A file
// written to since it was examined fails the copy with EAGAIN, backup untouched. False with errno set, no temporary
// left.
bool CopyKeptAsBackup(int kept, const struct stat& keptStat, LPCSTR backup, int at, LPCSTR shownBackup)
{
    std::string temp;
    if (at != AT_FDCWD && !platform::MayWrite(shownBackup ? shownBackup : backup))
        return false;
    const int out =
        at == AT_FDCWD ? platform::CreateTemporaryBeside(backup, temp) : platform::CreateTemporaryIn(at, backup, temp);
    if (out < 0)
        return false;
    bool ok = lseek(kept, 0, SEEK_SET) == 0 && CopyContent(kept, out, keptStat.st_size);
    if (ok && !Unchanged(kept, keptStat))
        ok = false, errno = EAGAIN;
    int err = ok ? 0 : (errno ? errno : EIO);
    mode_t mode = 0;
    if (ok &&
        (!TakeOwnershipOf(out, keptStat, at, backup, mode) || !platform::KeepAccessListOf(kept, out) ||
         fchmod(out, mode) != 0))
        ok = false, err = errno;
    if (ok && fsync(out) != 0)
        ok = false, err = errno;
    if (ok && renameat(at, temp.c_str(), at, backup) != 0)
        ok = false, err = errno;
    if (!ok)
        unlinkat(at, temp.c_str(), 0);
    close(out);
    errno = err;
    return ok;
}

// Puts the synced temporary (open as out) in newFile's place and closes it, replacing no file but the one found:
// with kept (the file found there, examined as keptStat, its lock held), the two names are exchanged in one step and
// what came out must be that file, which then loses the temporary name (it stays as the backup where one was made);
// anything else that came out, renamed there by a program that takes no lock, is put back. Without kept (nothing
// stood there), the temporary takes the name only while it is free. False with replaced set (errno EEXIST, or ENOENT
// where the file found is gone) when another file stands or stood there, otherwise with the failure's errno; the
// temporary is gone either way.
bool PutInPlaceOf(int out, const std::string& temp, LPCSTR newFile, int at, const struct stat* keptStat, bool& replaced)
{
    bool ok = false;
    int err = 0;
    replaced = false;
    if (!keptStat) {
        ok = renameat2(at, temp.c_str(), at, newFile, RENAME_NOREPLACE) == 0;
        bool linked = false;
        if (!ok && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without that kind of rename still gives a second name only where none stands.
            ok = linked = linkat(at, temp.c_str(), at, newFile, 0) == 0;
            if (!ok && errno != EEXIST)
                ok = renameat(at, temp.c_str(), at, newFile) == 0;
        }
        err = ok ? 0 : errno;
        replaced = !ok && err == EEXIST;
        if (!ok || linked)
            unlinkat(at, temp.c_str(), 0);
    } else {
        ok = renameat2(at, temp.c_str(), at, newFile, RENAME_EXCHANGE) == 0;
        if (ok && NameIs(at, temp.c_str(), *keptStat)) {
            unlinkat(at, temp.c_str(), 0);
        } else if (ok) {
            // Not the file this run found: it goes back where it stood, and this run's file goes.
            struct stat ours {};
            ok = false;
            err = EEXIST;
            replaced = true;
            if (fstat(out, &ours) == 0 && renameat2(at, temp.c_str(), at, newFile, RENAME_EXCHANGE) == 0 &&
                NameIs(at, temp.c_str(), ours))
                unlinkat(at, temp.c_str(), 0);
        } else if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the exchange: the name was checked under the lock just before.
            ok = renameat(at, temp.c_str(), at, newFile) == 0;
            err = errno;
            if (!ok)
                unlinkat(at, temp.c_str(), 0);
        } else {
            err = errno;
            replaced = err == ENOENT;
            unlinkat(at, temp.c_str(), 0);
        }
    }
    close(out);  // after fsync and rename the copy stands, whatever close reports
    errno = ok ? 0 : err;
    return ok;
}

// ReplaceKeepingBackup with newFile and backup looked up in the folder open as at (AT_FDCWD: the current folder),
// shown in lines as shownFile and shownBackup; without backup, the replaced file is kept nowhere. With found, the
// target must still be what the caller found there.
BOOL ReplaceKeepingBackupAt(LPCSTR existingFile, int at, LPCSTR newFile, LPCSTR backup, LPCSTR shownFile,
                            LPCSTR shownBackup, bool* toldWhy, const platform::ExpectedContent* expected = nullptr,
                            const platform::FoundFile* found = nullptr, int* sourceUnread = nullptr,
                            const platform::ReplaceVerdict* judged = nullptr, platform::WriteCause* cause = nullptr,
                            const struct stat* newOwner = nullptr)
{
    if (sourceUnread)
        *sourceUnread = 0;
    if (!existingFile || !newFile)
        return Fail(ENOENT);
    // The one check of both places, each examined once (by the caller where it judged them already). What the
    // folder's sticky bit keeps for another user (the file, its backup, a link or a folder in their place) comes
    // first, whatever stands there: a second name of it could be neither renamed nor removed again.
    const platform::ReplaceVerdict verdict =
        judged ? *judged : platform::JudgeReplace(at, newFile, backup, shownBackup);
    if (const platform::WriteCause refusal = verdict.Refusal(); refusal.error != 0 && refusal.fileKept) {
        if (cause)
            *cause = refusal;
        return Fail(refusal.error);
    }
    const struct stat& target = verdict.file.found;
    const bool targetExists = verdict.file.exists;
    // Another run replaced or removed the file found, or put one where none stood: it has the last word.
    const auto replacedMeanwhile = [cause](int error) {
        if (cause)
            *cause = platform::WriteCause::Of(error, platform::CauseKind::ReplacedMeanwhile);
        return Fail(error);
    };
    if (found &&
        (found->exists != targetExists ||
         (targetExists && (found->device != target.st_dev || found->inode != target.st_ino))))
        return replacedMeanwhile(targetExists ? EEXIST : ENOENT);
    if (backup && !verdict.backup.Takes()) {
        if (verdict.backup.cause.kind == platform::CauseKind::KeptBySticky) {
            if (cause)
                *cause = verdict.Refusal();
            return Fail(verdict.backup.cause.error);
        }
        return BackupRefused(shownBackup, shownFile, verdict.backup.cause, toldWhy);
    }
    // The file that is replaced is read only when it is a regular file and no link, as a copy of it would be; it
    // stays open, so that the backup is known to be the file checked, and only that file is replaced.
    int kept = -1;
    struct stat keptStat {};
    if (targetExists) {
        kept = openat(at, newFile, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
        // A file this user may not read cannot be kept as the backup: its owner is named, who can let it be read.
        if (kept < 0 && errno == EACCES && backup && cause)
            *cause =
                platform::WriteCause::Of(EACCES, platform::CauseKind::Unreadable, {target.st_uid, 0, target.st_gid});
        if (kept < 0)
            return errno == ENOENT ? replacedMeanwhile(ENOENT) : Fail(errno);
        errno = 0;
        if (fstat(kept, &keptStat) != 0 || !S_ISREG(keptStat.st_mode) || !SameFile(keptStat, target)) {
            const int err = errno;
            close(kept);
            if (err != 0)
                return Fail(err);
            // What stands there now is another file, or no regular file at all: it was put there meanwhile.
            if (cause && !S_ISREG(keptStat.st_mode)) {
                *cause = platform::WriteCause::Of(EACCES, platform::CauseKind::NoFile,
                                                  {keptStat.st_uid, 0, keptStat.st_gid});
                cause->type = keptStat.st_mode & S_IFMT;
                return Fail(EACCES);
            }
            return replacedMeanwhile(EEXIST);
        }
    }
    // First the new file, whole and on the disc; until it takes the target's place, the target is untouched.
    std::string temp;
    CopyOptions options;
    options.keeps = CopyKeeps::TargetMode;
    options.expected = expected;
    options.sourceUnread = sourceUnread;
    options.cause = cause;
    options.newOwner = newOwner;
    options.listFrom = kept;
    const int out = WriteCopy({-1, AT_FDCWD, existingFile}, newFile, options, targetExists, target, temp, at);
    if (out < 0) {
        const int err = errno;
        if (kept >= 0)
            close(kept);
        return Fail(err);
    }
    // Then, under the replaced file's lock, which every run that replaces it holds from here to the rename: the file
    // must still stand there (another run that replaced it meanwhile has the last word, and this run stores nothing),
    // and the backup becomes the replaced file itself under a second name, or a synced copy of it where no second
    // name can be given. From here on the backup holds what the target holds, so a crash leaves the replaced set in
    // both.
    bool ok = true;
    bool backupFailed = false;
    bool replaced = false;
    int err = 0;
    if (kept >= 0) {
        ok = LockForReplace(kept);
        if (ok && !NameIs(at, newFile, keptStat))
            ok = false, replaced = true, errno = EEXIST;
        if (ok && backup) {
            bool noSecondName = false;
            ok = LinkAsBackup(kept, newFile, backup, noSecondName, at, shownBackup);
            if (!ok && noSecondName)
                ok = CopyKeptAsBackup(kept, keptStat, backup, at, shownBackup);
            backupFailed = !ok;
        }
        err = ok ? 0 : (errno ? errno : EIO);
    }
    if (!ok) {
        unlinkat(at, temp.c_str(), 0);
        close(out);
        close(kept);
        if (backupFailed)
            return BackupRefused(shownBackup, shownFile, platform::CauseOfFailure(err, shownBackup), toldWhy);
        return replaced ? replacedMeanwhile(err) : Fail(err);
    }
    ok = PutInPlaceOf(out, temp, newFile, at, kept >= 0 ? &keptStat : nullptr, replaced);
    err = errno;
    // The lock goes only once the name has changed.
    if (kept >= 0)
        close(kept);
    if (!ok)
        return replaced ? replacedMeanwhile(err) : Fail(err);
    SetLastError(ERROR_SUCCESS);
    return TRUE;
}

}  // namespace

BOOL platform::ReplaceKeepingBackup(LPCSTR existingFile, LPCSTR newFile, LPCSTR backup, bool* toldWhy,
                                    WriteCause* cause)
{
    if (!backup)
        return Fail(ENOENT);
    WriteCause met;
    const BOOL replaced = ReplaceKeepingBackupAt(existingFile, AT_FDCWD, newFile, backup, newFile, backup, toldWhy,
                                                 nullptr, nullptr, nullptr, nullptr, &met);
    const int err = errno;
    if (!replaced && met.error == 0)
        met = CauseOfFailure(err, newFile);
    if (cause)
        *cause = met;
    // What the sticky bit keeps is named with its owner, as the replace has no line of its own for it.
    if (!replaced && met.kind == CauseKind::KeptBySticky) {
        ReportUnwritten(newFile, met, "it stays as it is, and nothing is stored in its place");
        if (toldWhy)
            *toldWhy = true;
        return Fail(met.error);
    }
    errno = err;
    return replaced;
}

BOOL platform::ReplaceKeepingBackupIn(LPCSTR existingFile, int folder, LPCSTR name, LPCSTR backupName, LPCSTR shownFile,
                                      LPCSTR shownBackup, bool* toldWhy, const ExpectedContent* expected,
                                      const FoundFile* found, int* sourceUnread, const ReplaceVerdict* judged,
                                      WriteCause* cause, const struct stat* newOwner)
{
    return ReplaceKeepingBackupAt(existingFile, folder, name, backupName, shownFile, shownBackup, toldWhy, expected,
                                  found, sourceUnread, judged, cause, newOwner);
}

DWORD GetFileAttributesA(LPCSTR path)
{
    struct stat st {};
    if (!path || stat(path, &st) != 0) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = 0;
    if (S_ISDIR(st.st_mode))
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if ((st.st_mode & kWriteBits) == 0)
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributesA(LPCSTR path, DWORD attributes)
{
    struct stat st {};
    if (!path || stat(path, &st) != 0)
        return Fail(errno);
    mode_t mode = st.st_mode & 07777;
    mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~kWriteBits) : (mode | S_IWUSR);
    if (chmod(path, mode) != 0)
        return Fail(errno);
    return TRUE;
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size)
{
    if (module != nullptr || !buffer || size == 0)
        return 0;
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return 0;
    size_t copy = std::min(static_cast<size_t>(n), static_cast<size_t>(size - 1));
    std::memcpy(buffer, path, copy);
    buffer[copy] = '\0';
    return static_cast<DWORD>(copy);
}

int _mkdir(const char* path)
{
    return (path && platform::MayWrite(path) && mkdir(path, 0777) == 0) ? 0 : -1;
}

namespace platform {

CString ProgramDirectory()
{
    const std::string& variable = GetApplicationNames().homeVariable;
    const char* home = variable.empty() ? nullptr : std::getenv(variable.c_str());
    std::string dir;
    if (home && *home) {
        dir = home;
    } else {
        char exe[4096];
        if (GetModuleFileNameA(nullptr, exe, sizeof exe) > 0) {
            dir = exe;
            size_t slash = dir.find_last_of('/');
            dir = slash == std::string::npos ? std::string(".") : dir.substr(0, slash);
        } else {
            // Not the current folder: a run there would work wherever it was started. Empty: none to be had.
            return CString();
        }
    }
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return CString(dir);
}

std::string TemporaryNameBeside(const char* path)
{
    const std::string p(path ? path : "");
    return p.substr(0, NameStart(p, kSlashOnly)) + GetApplicationNames().temporaryPrefix +
        std::string(kTemporaryRandom, 'X');
}

namespace {

// The folder of a path, resolved, so that an entry of the record names the file wherever the run was started.
std::string ResolvedFolderOf(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(FolderToOpen(path, kSlashOnly).c_str(), resolved) ? std::string(resolved) : std::string();
}

std::string RandomCharacters(size_t count)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[16] = {};
    size_t got = 0;
    while (got < count) {
        const ssize_t n = getrandom(bytes + got, count - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    // Without the system's random bytes, the clock and the process still make names that rarely meet.
    if (got < count) {
        struct timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        unsigned long long seed = static_cast<unsigned long long>(now.tv_nsec) ^
            (static_cast<unsigned long long>(getpid()) << 32) ^ static_cast<unsigned long long>(now.tv_sec);
        for (size_t i = 0; i < count; ++i) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            bytes[i] = static_cast<unsigned char>(seed >> 56);
        }
    }
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += alphabet[bytes[i] % (sizeof alphabet - 1)];
    return text;
}

}  // namespace

bool RecordTemporariesIn(const char* recordPath)
{
    std::string path(recordPath ? recordPath : "");
    if (path.empty())
        return TemporaryRecord::OfProcess().Use(path);
    std::string shown = path;
    if (path[0] != '/') {
        const std::string folder = ResolvedFolderOf(path);
        if (folder.empty())
            return false;
        shown = folder + "/" + path.substr(NameStart(path, kSlashOnly));
    }
    return TemporaryRecord::OfProcess().Use(path, shown);
}

// Finds a free temporary name beside `path` and lets `make` create the file under it; a name that someone else's
// file took in between is never taken for ours, and another one is tried. False with errno set when none could be made.
namespace {

// The path of the folder open as fd as it is now, for the record; empty when the system does not tell it.
std::string FolderPathOf(int fd)
{
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = readlink(link.c_str(), path, sizeof path - 1);
    return n > 0 && path[0] == '/' ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// With at other than AT_FDCWD, path is a name in the folder open as at, and the temporary's name is one there too.
template <typename Make>
bool MakeTemporaryBeside(const char* path, std::string& name, Make make, int at = AT_FDCWD)
{
    TemporaryRecord& record = TemporaryRecord::OfProcess();
    const std::string pattern = TemporaryNameBeside(path);
    const std::string stem = pattern.substr(0, pattern.size() - kTemporaryRandom);
    const std::string folder = !record.IsUsed() ? std::string()
        : at == AT_FDCWD                         ? ResolvedFolderOf(pattern)
                                                 : FolderPathOf(at);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + RandomCharacters(kTemporaryRandom);
        struct stat st {};
        if (fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        // Recorded before it exists: a run killed at any moment after this leaves only recorded temporaries, which
        // the next runs remove (a linked one once the name is the file's only one).
        const std::string full =
            folder.empty() ? std::string() : folder + "/" + name.substr(NameStart(name, kSlashOnly));
        const bool recorded = !full.empty() && record.Add(full);
        if (make(name))
            return true;
        const int err = errno;
        if (recorded && err == EEXIST)
            record.TakeBack(full);
        if (err != EEXIST) {
            errno = err;
            return false;
        }
    }
    errno = EEXIST;
    return false;
}

}  // namespace

int CreateTemporaryBeside(const char* path, std::string& name)
{
    if (!MayWrite(path))
        return -1;
    int fd = -1;
    const bool made = MakeTemporaryBeside(path, name, [&fd](const std::string& free) {
        fd = open(free.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        return fd >= 0;
    });
    if (!made)
        return -1;
    // A file just made cannot be locked by anyone else; the lock only tells other runs that it is alive.
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    return fd;
}

int CreateTemporaryIn(int folder, const char* name, std::string& temp)
{
    int fd = -1;
    const bool made = MakeTemporaryBeside(
        name, temp,
        [&fd, folder](const std::string& free) {
            fd = openat(folder, free.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            return fd >= 0;
        },
        folder);
    if (!made)
        return -1;
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    return fd;
}

bool IsOwnTemporaryName(const char* name)
{
    const std::string& temporaryPrefix = platform::GetApplicationNames().temporaryPrefix;
    const size_t prefix = temporaryPrefix.size();
    if (std::strncmp(name, temporaryPrefix.c_str(), prefix) != 0 || std::strlen(name) != prefix + kTemporaryRandom)
        return false;
    for (size_t i = prefix; i < prefix + kTemporaryRandom; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

bool LinkTemporaryBeside(const char* file, const char* path, std::string& name)
{
    if (!MayWrite(path))
        return false;
    return MakeTemporaryBeside(path, name, [file](const std::string& free) { return link(file, free.c_str()) == 0; });
}

bool LinkTemporaryIn(int folder, const char* file, const char* name, const char* shown, std::string& temp)
{
    if (!MayWrite(shown))
        return false;
    return MakeTemporaryBeside(
        name, temp,
        [folder, file](const std::string& free) { return linkat(folder, file, folder, free.c_str(), 0) == 0; }, folder);
}

namespace {

WriteCheck g_writeCheck = nullptr;
WriteCheck g_ownFilesFolder = nullptr;

}  // namespace

void SetWriteCheck(WriteCheck check)
{
    g_writeCheck = check;
}

bool MayWrite(const char* path, WriteCause* cause)
{
    if (!RefusedByWriteCheck(path))
        return true;
    if (cause)
        *cause = WriteCause::Of(EACCES, CauseKind::RefusedByCheck);
    errno = EACCES;
    return false;
}

bool RefusedByWriteCheck(const char* path)
{
    return g_writeCheck && path && !g_writeCheck(path);
}

namespace {

std::string StickyReason(uid_t owner, bool several);

// What stands in a place where it is no regular file, by the type bits of its mode.
std::string WhatStandsThere(mode_t type)
{
    switch (type) {
    case S_IFIFO: return "a FIFO stands there";
    case S_IFCHR: return "a character device stands there";
    case S_IFBLK: return "a block device stands there";
    case S_IFSOCK: return "a socket stands there";
    default: return "something that is no regular file stands there";
    }
}

// The words for why a write failed as cause says.
std::string ReasonFor(const WriteCause& cause)
{
    switch (cause.kind) {
    case CauseKind::KeptBySticky: return StickyReason(cause.keepers.owner, false);
    case CauseKind::OwnerNotKept: {
        const std::string user = "user " + UserNamed(cause.keepers.owner);
        return "it belongs to " + user + ", and only root can give the file that would take its place to " + user;
    }
    case CauseKind::ReadOnly: return "it is read-only";
    case CauseKind::Immutable:
        return "it is immutable (its inode flag i), so no one may change, replace or remove it, not even root";
    case CauseKind::AppendOnly:
        return "it is append-only (its inode flag a), so no one may replace it or write in it but at its end, not "
               "even root";
    case CauseKind::Unreadable: return "it is unreadable, so it cannot be kept as the backup";
    case CauseKind::NoFile: return WhatStandsThere(cause.type);
    case CauseKind::AccessListNotKept:
        if (!cause.shutOut.empty())
            return "its access control list, which shuts out " + cause.shutOut +
                ", cannot be given to the file that would take its place: " + std::strerror(cause.error);
        return std::string("its access control list cannot be given to the file that would take its place: ") +
            std::strerror(cause.error);
    case CauseKind::ReplacedMeanwhile:
        // A replace with a backup found the file and opened it; a write without one found it as it judged the place.
        return cause.withBackup ? "another run replaced it after this run opened it"
                                : "another run or program replaced it while this run wrote the file that was to take "
                                  "its place";
    case CauseKind::RefusedByCheck: return "the run's check of the working folder refused it";
    default: break;
    }
    switch (cause.error) {
    case EISDIR: return "a folder stands there";
    case ELOOP: return "a symbolic link stands there";
    case EAGAIN: return "the file it is copied from changed while it was copied";
    default: return std::strerror(cause.error);
    }
}

}  // namespace

std::string WriteRefusalReason(int error)
{
    return ReasonFor(WriteCause::Of(error));
}

std::string WriteRefusalReason(const WriteCause& cause)
{
    return ReasonFor(cause);
}

void SetOwnFilesFolder(WriteCheck inFolder)
{
    g_ownFilesFolder = inFolder;
}

bool RunsOwnPlace(int at, const char* name)
{
    if (!name || !*name)
        return false;
    // Every relative path of the run leads from the program folder it entered, its own.
    if (at == AT_FDCWD)
        return name[0] != '/' || (g_ownFilesFolder && g_ownFilesFolder(name));
    if (!g_ownFilesFolder)
        return false;
    const std::string folder = FolderPathOf(at);
    return !folder.empty() && g_ownFilesFolder((folder + "/" + name).c_str());
}

namespace {

// Whether the sticky bit of the folder holding name (in the folder open as at) keeps what stands there (examined as
// st) from this user: the folder has the sticky bit, and neither what stands there nor the folder is this user's, who
// is not root. Then keepers receives who may move it. A folder that cannot be examined keeps nothing: the write then
// fails with the system's own reason.
bool StickyKeeps(int at, const char* name, const struct stat& st, Keepers& keepers)
{
    const uid_t user = geteuid();
    if (user == 0 || st.st_uid == user)
        return false;
    struct stat dir {};
    if (fstatat(at, FolderToOpen(name, kSlashOnly).c_str(), &dir, 0) != 0 || !(dir.st_mode & S_ISVTX) ||
        dir.st_uid == user)
        return false;
    keepers = {st.st_uid, dir.st_uid, st.st_gid};
    return true;
}

// The inode flags that keep a file as it is, whoever writes.
enum class InodeFlags { None, Immutable, AppendOnly };

// The flags of the regular file name in the folder open as at, read by statx where the file system says them there
// (it needs no permission to the file), else through the file's descriptor (FS_IOC_GETFLAGS). A file system that
// knows no such flags, and a file that cannot be opened to ask, has none.
InodeFlags FlagsOf(int at, const char* name)
{
    constexpr unsigned long long kKept = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    struct statx attributes {};
    if (statx(at, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, 0, &attributes) == 0 &&
        (attributes.stx_attributes_mask & kKept) == kKept) {
        if (attributes.stx_attributes & STATX_ATTR_IMMUTABLE)
            return InodeFlags::Immutable;
        return (attributes.stx_attributes & STATX_ATTR_APPEND) ? InodeFlags::AppendOnly : InodeFlags::None;
    }
    const int fd = openat(at, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return InodeFlags::None;
    int flags = 0;
    const bool told = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    close(fd);
    if (!told)
        return InodeFlags::None;
    if (flags & FS_IMMUTABLE_FL)
        return InodeFlags::Immutable;
    return (flags & FS_APPEND_FL) ? InodeFlags::AppendOnly : InodeFlags::None;
}

// Why the sticky bit keeps what stands there, for one thing or several.
std::string StickyReason(uid_t owner, bool several)
{
    const std::string who = "user " + UserNamed(owner);
    return several ? "they belong to " + who +
            ", and the sticky bit of their folder lets only their owner, the folder's owner or root replace or remove "
            "them there"
                   : "it belongs to " + who +
            ", and the sticky bit of its folder lets only its owner, the folder's owner or root replace or remove it "
            "there";
}

// Whom the line asks to move what the sticky bit keeps: its owner, and the folder's owner where that is another.
std::string StickyWhom(const Keepers& keepers)
{
    const std::string owner = UserNamed(keepers.owner);
    return keepers.owner == keepers.folderOwner
        ? "user " + owner + ", the folder's owner"
        : "user " + owner + " or the folder's owner, user " + UserNamed(keepers.folderOwner);
}

}  // namespace

PlaceVerdict JudgePlace(int at, const char* name)
{
    PlaceVerdict verdict;
    errno = 0;
    verdict.exists = fstatat(at, name, &verdict.found, AT_SYMLINK_NOFOLLOW) == 0;
    if (!verdict.exists) {
        // Nothing there takes the file; a file where a folder on the way goes takes none.
        if (errno == ENOTDIR)
            verdict.cause.error = ENOTDIR;
        errno = verdict.cause.error;
        return verdict;
    }
    const struct stat& st = verdict.found;
    WriteCause& cause = verdict.cause;
    const Keepers found{st.st_uid, 0, st.st_gid};
    const InodeFlags flags = S_ISREG(st.st_mode) ? FlagsOf(at, name) : InodeFlags::None;
    if (flags == InodeFlags::Immutable)
        cause = platform::WriteCause::Of(EPERM, CauseKind::Immutable, found);
    else if (flags == InodeFlags::AppendOnly)
        cause = platform::WriteCause::Of(EPERM, CauseKind::AppendOnly, found);
    else if (Keepers keepers; StickyKeeps(at, name, st, keepers))
        cause = platform::WriteCause::Of(EPERM, CauseKind::KeptBySticky, keepers);
    else if (S_ISLNK(st.st_mode))
        cause.error = ELOOP;
    else if (S_ISDIR(st.st_mode))
        cause.error = EISDIR;
    else if (!S_ISREG(st.st_mode))
        cause = platform::WriteCause::Of(EACCES, CauseKind::NoFile, found);
    else if ((st.st_mode & kWriteBits) == 0)
        cause = platform::WriteCause::Of(EACCES, CauseKind::ReadOnly, found);
    if (cause.kind == CauseKind::NoFile)
        cause.type = st.st_mode & S_IFMT;
    errno = cause.error;
    return verdict;
}

ReplaceVerdict JudgeReplace(int at, const char* name, const char* backupName, const char* shownBackup)
{
    ReplaceVerdict verdict;
    verdict.withBackup = backupName != nullptr;
    verdict.file = JudgePlace(at, name);
    // The file is kept as the backup: one that no one may read is neither replaced nor kept. What keeps it from
    // everyone (an inode flag) or from this user (the sticky bit) is told first: it is what the person clears first.
    const struct stat& st = verdict.file.found;
    const CauseKind kind = verdict.file.cause.kind;
    if (verdict.withBackup && verdict.file.exists && S_ISREG(st.st_mode) && (st.st_mode & 0444) == 0 &&
        kind != CauseKind::KeptBySticky && kind != CauseKind::Immutable && kind != CauseKind::AppendOnly)
        verdict.file.cause = platform::WriteCause::Of(EACCES, CauseKind::Unreadable, {st.st_uid, 0, st.st_gid});
    // Without a file there, no backup is made: the backup's place is not judged.
    verdict.withBackup = verdict.withBackup && verdict.file.exists;
    verdict.file.cause.withBackup = verdict.withBackup;
    if (verdict.withBackup) {
        verdict.backup = JudgePlace(at, backupName);
        verdict.backup.cause.withBackup = true;
        verdict.backup.cause.backup = shownBackup ? shownBackup : backupName;
    }
    errno = 0;
    return verdict;
}

WriteCause ReplaceVerdict::Refusal() const
{
    const bool fileKept = file.cause.kind == CauseKind::KeptBySticky;
    const bool backupKept = withBackup && backup.cause.kind == CauseKind::KeptBySticky;
    if (fileKept || backupKept) {
        // One cause names both where the sticky bit keeps both, so that one line asks what clears the way.
        WriteCause cause = fileKept ? file.cause : backup.cause;
        cause.fileKept = fileKept;
        cause.backup = backup.cause.backup;
        cause.backupKept = backupKept;
        cause.backupKeepers = backup.cause.keepers;
        return cause;
    }
    if (!file.Takes())
        return file.cause;
    if (withBackup && !backup.Takes()) {
        WriteCause cause = backup.cause;
        cause.fileKept = false;
        return cause;
    }
    return {};
}

bool OthersFileInOwnFolder(const char* path, const struct stat& st)
{
    // The folder is looked up only for a file that is not this user's.
    if (st.st_uid == geteuid() || !g_ownFilesFolder || !path || !g_ownFilesFolder(path))
        return false;
    ReportOthersFile(path, st.st_uid);
    errno = EACCES;
    return true;
}

void ReportOthersFile(const char* path, uid_t owner)
{
    static std::set<std::string> reported;
    if (!path || !reported.insert(path).second)
        return;
    // A path of the run is relative to the program folder it entered.
    const std::string named =
        path[0] == '/' ? std::string(path) : std::string(ProgramDirectory().GetString()) + "/" + path;
    // It stands in the working folder, which is this user's own: this user can remove it.
    Tell(LineId::OthersFile, {named, UserNamed(owner), UserNamed(geteuid()), named});
}

int OwnFileInPlaceOfOthers(const char* path, const struct stat& st, int flags, int folder, const char* name)
{
    if (!g_ownFilesFolder || !path || !g_ownFilesFolder(path)) {
        errno = EACCES;
        return -1;
    }
    if (!name)
        name = path;
    // A file the run makes anew loses nothing when a new one of this user's takes its place, in one step.
    if ((flags & O_CREAT) && !(flags & O_APPEND)) {
        std::string temp;
        const int fd = folder == AT_FDCWD ? CreateTemporaryBeside(name, temp)
                                          : (MayWrite(path) ? CreateTemporaryIn(folder, name, temp) : -1);
        if (fd >= 0 && renameat(folder, temp.c_str(), folder, name) == 0) {
            flock(fd, LOCK_UN);
            return fd;
        }
        if (fd >= 0) {
            unlinkat(folder, temp.c_str(), 0);
            close(fd);
        }
    }
    ReportOthersFile(path, st.st_uid);
    errno = EACCES;
    return -1;
}

namespace {

// The first place on the way to path, a folder's, where something other than a folder stands (a file); empty where
// none does.
std::string FileWhereFolderGoes(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string step = path.substr(0, slash);
        struct stat st {};
        if (stat(step.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
            return step;
    }
    return {};
}

// The first symbolic link on the way to path that points to nothing, and where it points (from the link's folder for
// a relative target); empty when none stands there. A write there fails as if the folder were missing, where mkdir
// would find the link's name taken.
std::pair<std::string, std::string> DanglingLinkOnTheWay(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string step = path.substr(0, slash);
        struct stat st {};
        if (lstat(step.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) || stat(step.c_str(), &st) == 0 || errno != ENOENT)
            continue;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(step.c_str(), target.data(), target.size());
        if (length <= 0)
            return {};
        target.resize(static_cast<size_t>(length));
        if (target[0] != '/')
            target = step.substr(0, step.rfind('/') + 1) + target;
        return {step, target};
    }
    return {};
}

}  // namespace

bool TellReadOnlyOfOther(const char* path, uid_t owner, const char* consequence)
{
    const uid_t user = geteuid();
    if (user == 0 || owner == user)
        return false;
    const std::string named = "user " + UserNamed(owner);
    const char* shown = path ? path : "";
    Tell(LineId::UnwrittenReadOnlyOfOther,
         {shown, "it is read-only and belongs to " + named, consequence ? consequence : "", named, shown});
    return true;
}

WriteCause CauseOfFailure(int error, const char* shown)
{
    WriteCause cause = WriteCause::Of(error);
    // A write of the working folder's files fails where the check refuses it, whatever the system said of it.
    if (error != 0 && RefusedByWriteCheck(shown)) {
        cause.kind = CauseKind::RefusedByCheck;
        return cause;
    }
    if (error == ENOTDIR && shown) {
        cause.path = FileWhereFolderGoes(shown);
        if (!cause.path.empty())
            cause.kind = CauseKind::FileWhereFolderGoes;
    }
    return cause;
}

void ReportUnwrittenFile(const char* path, int error, const char* consequence)
{
    ReportUnwritten(path, CauseOfFailure(error, path), consequence);
}

namespace {

// Tells what the sticky bit keeps of a replace with a backup (path and, as cause names it, its backup): one line for
// what one owner keeps, and one line naming both owners where each keeps one, so that the requests it makes clear
// the way at once. Its own consequence: what stays and what is not stored.
void TellKeptWithBackup(const std::string& path, const WriteCause& cause)
{
    const std::string& backup = cause.backup;
    if (cause.fileKept && cause.backupKept) {
        if (cause.keepers.owner == cause.backupKeepers.owner) {
            const std::string both = path + " and " + backup;
            Tell(LineId::UnwrittenKeptByStickyBoth,
                 {both, StickyReason(cause.keepers.owner, true),
                  "they stay as they are, and nothing is stored in their place", StickyWhom(cause.keepers), path, path,
                  backup, backup});
            return;
        }
        const std::string both = path + " and " + backup;
        const std::string reason = "the first belongs to user " + UserNamed(cause.keepers.owner) +
            " and the second to user " + UserNamed(cause.backupKeepers.owner) +
            ", and the sticky bit of their folder lets only a file's owner, the folder's owner or root replace or "
            "remove it there";
        Tell(LineId::UnwrittenKeptByStickyTwo,
             {both, reason, "they stay as they are, and nothing is stored in their place", StickyWhom(cause.keepers),
              path, path, StickyWhom(cause.backupKeepers), backup, backup});
        return;
    }
    const std::string& kept = cause.fileKept ? path : backup;
    const std::string consequence = cause.fileKept ? "it stays as it is, and nothing is stored in its place"
                                                   : path + " is not replaced, so that it keeps a backup";
    Tell(LineId::UnwrittenKeptBySticky,
         {kept, StickyReason(cause.keepers.owner, false), consequence, StickyWhom(cause.keepers), kept, kept});
}

// The command that lets this user read a file of the group: the group's bit where this user is in it.
std::string LetRead(gid_t group, const std::string& path)
{
    return (InGroup(group) ? "chmod g+r " : "chmod o+r ") + path;
}

}  // namespace

void ReportUnwritten(const char* path, const WriteCause& cause, const char* consequence)
{
    // The check that refused the write has said why.
    if (cause.kind == CauseKind::RefusedByCheck)
        return;
    const char* shown = path ? path : "";
    const char* lost = consequence ? consequence : "";
    // A backup's place that takes no copy keeps the file from being replaced: the backup is named, with what the
    // verdict found there and the step that clears it.
    if (cause.withBackup && !cause.fileKept && cause.kind != CauseKind::KeptBySticky) {
        const std::string keeps = std::string(shown) + " is not replaced, so that it keeps a backup";
        WriteCause onBackup = cause;
        onBackup.fileKept = true;
        onBackup.backup.clear();
        if (onBackup.kind == CauseKind::System) {
            onBackup = CauseOfFailure(cause.error, cause.backup.c_str());
            onBackup.withBackup = true;
        }
        ReportUnwritten(cause.backup.c_str(), onBackup, keeps.c_str());
        return;
    }
    if (cause.error == ENOENT && path) {
        if (const auto [link, target] = DanglingLinkOnTheWay(path); !link.empty()) {
            Tell(LineId::UnwrittenDanglingLink,
                 {shown,
                  "the symbolic link " + link + ", where a folder goes, points to " + target + ", which is not there",
                  lost, link, link, target});
            return;
        }
    }
    switch (cause.kind) {
    case CauseKind::KeptBySticky:
        if (cause.withBackup) {
            TellKeptWithBackup(shown, cause);
            return;
        }
        Tell(LineId::UnwrittenKeptByOwner, {shown, ReasonFor(cause), lost, StickyWhom(cause.keepers), shown, shown});
        return;
    case CauseKind::FileWhereFolderGoes:
        Tell(LineId::UnwrittenFileWhereFolder,
             {shown, "a file stands at " + cause.path + ", where a folder goes", lost, cause.path, cause.path});
        return;
    case CauseKind::ReadOnly:
        if (!TellReadOnlyOfOther(shown, cause.keepers.owner, lost))
            ReportUnwrittenFileBecause(shown, ReasonFor(cause).c_str(), lost,
                                       cause.withBackup ? LineId::UnwrittenReadOnly : LineId::UnwrittenReadOnlyAgain);
        return;
    case CauseKind::Unreadable:
        // Another user's file: only its owner (or root) can let this user read it, or move it.
        if (const uid_t user = geteuid(); user != 0 && cause.keepers.owner != user) {
            const std::string owner = "user " + UserNamed(cause.keepers.owner);
            Tell(LineId::UnwrittenUnreadableOfOther,
                 {shown, "it cannot be read to be kept as the backup, and it belongs to " + owner, lost, owner,
                  LetRead(cause.keepers.group, shown), shown, shown});
            return;
        }
        ReportUnwrittenFileBecause(shown, ReasonFor(cause).c_str(), lost, LineId::UnwrittenUnreadable);
        return;
    case CauseKind::OwnerNotKept:
        ReportUnwrittenFileBecause(shown, ReasonFor(cause).c_str(), lost, LineId::UnwrittenOwnerNotKept);
        return;
    case CauseKind::NoFile:
        ReportUnwrittenFileBecause(shown, ReasonFor(cause).c_str(), lost, LineId::UnwrittenNoFile);
        return;
    case CauseKind::Immutable:
    case CauseKind::AppendOnly:
        Tell(LineId::UnwrittenInodeFlag,
             {shown, ReasonFor(cause), lost, shown, cause.kind == CauseKind::Immutable ? "i" : "a", shown});
        return;
    case CauseKind::AccessListNotKept:
        // Removing a list that shuts someone out lets them in where the file's group or others may read it: the step
        // takes those bits away first.
        if (!cause.shutOut.empty()) {
            Tell(LineId::UnwrittenAccessListShutsOut, {shown, ReasonFor(cause), lost, cause.letsIn, shown, shown});
            return;
        }
        ReportUnwrittenFileBecause(shown, ReasonFor(cause).c_str(), lost, LineId::UnwrittenAccessList);
        return;
    case CauseKind::ReplacedMeanwhile:
        ReportUnwrittenFileBecause(shown, ReasonFor(cause).c_str(), lost,
                                   cause.withBackup ? LineId::UnwrittenReplacedMeanwhile
                                                    : LineId::UnwrittenReplacedMeanwhileAgain);
        return;
    case CauseKind::RefusedByCheck:
    case CauseKind::System: break;
    }
    ReportUnwrittenFileBecause(path, ReasonFor(cause).c_str(), consequence, UnwrittenLine(cause.error));
}

LineId UnwrittenLine(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return LineId::UnwrittenNoRoom;
    case EACCES:
    case EPERM: return LineId::UnwrittenDenied;
    case EROFS: return LineId::UnwrittenReadOnlyDisc;
    case EISDIR: return LineId::UnwrittenFolderThere;
    case ELOOP: return LineId::UnwrittenLinkThere;
    case EAGAIN: return LineId::UnwrittenSourceChanged;
    case ENOTDIR: return LineId::UnwrittenFileWhereFolder;
    case ENOENT: return LineId::UnwrittenNoFolder;
    default: return LineId::UnwrittenAgain;
    }
}

void ReportUnwrittenFileBecause(const char* path, const char* reason, const char* consequence, LineId line)
{
    const char* shown = path ? path : "";
    Tell(line, {shown, reason ? reason : "", consequence ? consequence : "", shown, shown});
}

namespace {

// Whether path is told for the first time this run.
bool FirstTimeTold(const char* path)
{
    static std::set<std::string> reported;
    return reported.insert(path ? path : "").second;
}

}  // namespace

void ReportUnwrittenFileOnce(const char* path, int error, const char* consequence)
{
    if (FirstTimeTold(path))
        ReportUnwrittenFile(path, error, consequence);
}

void ReportUnwrittenOnce(const char* path, const WriteCause& cause, const char* consequence)
{
    if (FirstTimeTold(path))
        ReportUnwritten(path, cause, consequence);
}

}  // namespace platform
