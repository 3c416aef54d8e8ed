// CParaDaten: the handle count, the three working files and the operations on whole files.
#include "store/CParaDaten.h"

#include "platform/AccountNames.h"
#include "platform/OpenedFolder.h"
#include "platform/PathParts.h"
#include "platform/PosixFile.h"
#include "platform/RunStep.h"
#include "platform/TextFile.h"
#include "platform/UserLines.h"
#include "platform/Win32File.h"
#include "store/CDataFile.h"
#include "store/CParaFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct WorkingFile {
    const char* baseName;
    const char* extension;
};
constexpr WorkingFile kWorkingFiles[CParaDaten::kFileCount] = {
    {"datFile", "dat"},
    {"para", "par"},
    {"morv9274", "par"},
};
constexpr const char* kFolder = "para";
// Beside the working files, as earlier versions kept it: the parameter files a save of a placeholder set wrote over a
// person's set, one line each ("<fingerprint of the set written> <path>"). Still read, so that no such save is
// forgotten; a save over one of them moves its mark beside the file.
constexpr const char* kPlaceholderSaves = "para/placeholder.saves";
// Beside a parameter file a placeholder save wrote over a person's set: the fingerprint of the set it wrote. The mark
// goes wherever the file goes (a renamed folder, a copied drawing) and every program folder sees it.
constexpr const char* kPlaceholderSaveMark = ".placeholder";
// Beside the working files: "<length> <digest>" of the set working file 1 held when it was last copied to or from the
// working copy (platform::ContentDigest, as the check of the copy's source took it). Removed before anything else of
// ours writes working file 1, so that it never stands for a set that was replaced since: a working copy that holds
// exactly that set is the working set as it was last stored, and may take its place should it be torn or removed.
constexpr const char* kLastSetRecord = "para/para.digest";
// Beside the working files: the program's own copy of the set last stored beside the drawing the record names (a
// second name of working file 1 as it was then; working file 1 is only ever replaced whole, never written in place).
constexpr const char* kStoredCopy = "para/stored.par";
// Beside the working files while a save judges a set beside the drawing: a private copy of its bytes.
constexpr const char* kJudgedCopy = "para/judged.par";
constexpr size_t kPlaceholderSavesLimit = 64;
constexpr mode_t kReadBits = S_IRUSR | S_IRGRP | S_IROTH;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Process-wide: the live handles and one file object per working file, owned here and never by a handle.
int g_nParaDatenCount = 0;
std::unique_ptr<CEepromFile> g_pParaFile[CParaDaten::kFileCount];
// The first read that failed of each working file, kept when its object is released.
int g_readFailure[CParaDaten::kFileCount] = {};
// Whether the failed read of the file has been told (TellReadFailure), until the file is made whole again.
bool g_readFailureTold[CParaDaten::kFileCount] = {};

// What this run knows of the record of the last set (kLastSetRecord): nothing yet, that none stands, or what it holds.
enum class LastSetKnown { Unknown, None, Recorded };
LastSetKnown g_lastSetKnown = LastSetKnown::Unknown;
platform::ExpectedContent g_lastSet;

using store::ReadOwnRecord;
using store::RememberedPath;

bool RecordedLastSet(platform::ExpectedContent& content)
{
    if (g_lastSetKnown == LastSetKnown::Unknown) {
        g_lastSetKnown = LastSetKnown::None;
        std::string text;
        long long size = -1;
        unsigned long long digest = 0;
        char end = 0;
        if (ReadOwnRecord(kLastSetRecord, text, 64) &&
            std::sscanf(text.c_str(), "%lld %16llx%c", &size, &digest, &end) == 3 && end == '\n' && size > 0) {
            g_lastSet = {static_cast<off_t>(size), digest};
            g_lastSetKnown = LastSetKnown::Recorded;
        }
    }
    content = g_lastSet;
    return g_lastSetKnown == LastSetKnown::Recorded;
}

// Records content as the set working file 1 holds now; one that could not be recorded leaves none standing.
void RecordLastSet(const platform::ExpectedContent& content)
{
    platform::ExpectedContent recorded;
    if (RecordedLastSet(recorded) && recorded == content)
        return;
    const int err = errno;
    // Written as every file of the run's own is: only while the working folder is still the one the run holds, and
    // never through a link, a FIFO or a second name put in its place.
    const int fd = platform::OpenOwnFile(kLastSetRecord, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0 && platform::RefusedByWriteCheck(kLastSetRecord)) {
        g_lastSetKnown = LastSetKnown::Unknown;
        errno = err;
        return;
    }
    char line[48];
    const int length = std::snprintf(line, sizeof line, "%lld %016llx\n", static_cast<long long>(content.size),
                                     static_cast<unsigned long long>(content.digest));
    // One short write in place, not waited for: the set it stands for is what carries the parameters, and a record
    // cut short or lost by the disc is read as none, so that the person puts the working copy back, not the program.
    bool written = fd >= 0 && write(fd, line, static_cast<size_t>(length)) == length;
    if (fd >= 0)
        written = close(fd) == 0 && written;
    if (written) {
        g_lastSet = content;
        g_lastSetKnown = LastSetKnown::Recorded;
    } else {
        g_lastSetKnown = unlink(kLastSetRecord) == 0 || errno == ENOENT ? LastSetKnown::None : LastSetKnown::Unknown;
    }
    errno = err;
}

// Working file 1 is about to be written otherwise than as a copy of the working copy: the record no longer stands
// for it.
void ForgetLastSet()
{
    if (g_lastSetKnown == LastSetKnown::None)
        return;
    const int err = errno;
    g_lastSetKnown = platform::MayWrite(kLastSetRecord) && (unlink(kLastSetRecord) == 0 || errno == ENOENT)
        ? LastSetKnown::None
        : LastSetKnown::Unknown;
    errno = err;
}

// Whether the file examined (st) has no other name than its own, or, for working file 1, only the program's copy of
// the set last stored besides (working file 1 is replaced whole, never written in place).
bool HasNoOtherName(const char* path, const struct stat& st)
{
    if (st.st_nlink == 1)
        return true;
    struct stat copy {};
    return st.st_nlink == 2 && std::strcmp(path, CParaDaten::GetFileName(CParaDaten::kParaFile).GetString()) == 0 &&
        lstat(kStoredCopy, &copy) == 0 && copy.st_dev == st.st_dev && copy.st_ino == st.st_ino;
}

// Whether the target already is what a copy of the source (open as in, shown as source; read from its start) would
// make of it: a file of ours that may be written, with the source's permissions and exactly its bytes.
bool IsAlreadyACopy(int in, const char* source, const char* target)
{
    struct stat from {};
    struct stat to {};
    // The target itself, not what a link there leads to: a copy would replace the link.
    if (fstat(in, &from) != 0 || lstat(target, &to) != 0 || !S_ISREG(from.st_mode) || !S_ISREG(to.st_mode) ||
        from.st_size != to.st_size || (from.st_mode & 07777) != (to.st_mode & 07777) ||
        (to.st_mode & kWriteBits) == 0 || to.st_uid != geteuid() || !HasNoOtherName(target, to) ||
        platform::OthersFileInOwnFolder(source, from) || lseek(in, 0, SEEK_SET) != 0)
        return false;
    // A target with a second name is replaced, so that no later write in place reaches the file under that name;
    // it is not waited on should a FIFO take its place meanwhile.
    const int out = open(target, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    bool same = out >= 0;
    std::vector<char> a(65536);
    std::vector<char> b(65536);
    while (same) {
        const ssize_t n = read(in, a.data(), a.size());
        if (n <= 0) {
            same = n == 0 && read(out, b.data(), 1) == 0;
            break;
        }
        ssize_t got = 0;
        while (got < n) {
            const ssize_t m = read(out, b.data() + got, static_cast<size_t>(n - got));
            if (m <= 0)
                break;
            got += m;
        }
        same = got == n && std::memcmp(a.data(), b.data(), static_cast<size_t>(n)) == 0;
    }
    if (out >= 0)
        close(out);
    return same;
}

bool IsFileNumber(int file)
{
    return file >= 0 && file < CParaDaten::kFileCount;
}

// The FNV-1a fingerprint of a regular file's bytes, read up to the size of a parameter file and one byte more (so
// a longer file never matches a set); false when the file cannot be read.
bool Fingerprint(const char* path, unsigned long long& print, int at = AT_FDCWD)
{
    const int fd = openat(at, path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !platform::OthersFileInOwnFolder(path, st);
    print = 14695981039346656037ull;
    std::vector<char> buffer(65536);
    size_t total = 0;
    while (ok && total <= static_cast<size_t>(CEepromFile::kParaFileSize)) {
        const ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            print = (print ^ static_cast<unsigned char>(buffer[static_cast<size_t>(i)])) * 1099511628211ull;
        total += static_cast<size_t>(n);
    }
    close(fd);
    return ok;
}

// Where a parameter file lies: its name in the folder open as at (AT_FDCWD: a path from the current folder), and the
// path lines show it by.
struct SetPlace {
    int at;
    std::string name;
    std::string shown;
    SetPlace Mark() const;
};

SetPlace AtPath(const char* path)
{
    return {AT_FDCWD, path, path};
}

// The lines of the list of placeholder saves, each "<fingerprint> <path>".
std::vector<std::string> PlaceholderSaveLines()
{
    std::vector<std::string> lines;
    std::string text;
    struct stat st {};
    if (stat(kPlaceholderSaves, &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size > static_cast<off_t>(kPlaceholderSavesLimit * (PATH_MAX + 20)) ||
        !platform::ReadWholeFile(kPlaceholderSaves, text))
        return lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string PlaceholderSaveLine(unsigned long long print, const std::string& path)
{
    char head[24];
    std::snprintf(head, sizeof head, "%016llx ", print);
    return head + path;
}

// Whether a line of the list of placeholder saves is about the file at path (whatever its fingerprint).
bool PlaceholderSaveLineNames(const std::string& line, const std::string& path)
{
    return line.size() > 17 && line.compare(17, std::string::npos, path) == 0;
}

bool ClearReadOnly(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY))
        return true;
    return SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
}

// Why a file written in a place does not replace what stands there, and the line that tells it; null when it may be.
struct Unreplaceable {
    const char* reason;
    platform::LineId line;
};

// What is no file to replace: a folder, a symbolic link or something that is no regular file; null for a regular file.
Unreplaceable NoFileThere(const struct stat& existing)
{
    using enum platform::LineId;
    if (S_ISDIR(existing.st_mode))
        return {"a folder stands there", UnwrittenFolderThere};
    if (S_ISLNK(existing.st_mode))
        return {"a symbolic link stands there", UnwrittenLinkThere};
    if (!S_ISREG(existing.st_mode))
        return {"something that is no regular file stands there", UnwrittenNoFile};
    return {nullptr, UnwrittenAgain};
}

}  // namespace

CParaDaten::CParaDaten()
{
    ++g_nParaDatenCount;
}

CParaDaten::~CParaDaten()
{
    if (--g_nParaDatenCount == 0)
        ReleaseFiles();
}

CString CParaDaten::GetFileName(int file)
{
    if (!IsFileNumber(file))
        return CString();
    CString name;
    name.Format("%s/%s.%s", kFolder, kWorkingFiles[file].baseName, kWorkingFiles[file].extension);
    return name;
}

CEepromFile* CParaDaten::GetFile(int file)
{
    if (!IsFileNumber(file))
        return nullptr;
    if (!g_pParaFile[file]) {
        if (file == kDatFile)
            g_pParaFile[file] = std::make_unique<CDataFile>(GetFileName(file));
        else
            g_pParaFile[file] = std::make_unique<CParaFile>(GetFileName(file));
        // Working file 1 is the set a save stores beside the drawing: it is never changed in place, so a run
        // killed in the middle of an update cannot leave it torn.
        g_pParaFile[file]->SetReplacedWhole(file == kParaFile);
        if (file == kParaFile)
            g_pParaFile[file]->SetBeforeWrite(ForgetLastSet);
    }
    return g_pParaFile[file].get();
}

void CParaDaten::CloseFile(int file)
{
    if (!IsFileNumber(file))
        return;
    // What could not be read stays unread after the release: the file is the same until it is made whole again.
    g_readFailure[file] = ReadFailure(file);
    g_pParaFile[file].reset();
}

int CParaDaten::ReadFailure(int file)
{
    if (!IsFileNumber(file))
        return 0;
    if (g_readFailure[file] != 0 || !g_pParaFile[file])
        return g_readFailure[file];
    return g_pParaFile[file]->ReadFailure();
}

void CParaDaten::TellReadFailure(int file, const char* consequence)
{
    // A read that failed stays failed for the run (ReadFailure): each step that meets it stops, but the cause is one
    // and is told once, by the first.
    if (!IsFileNumber(file) || g_readFailureTold[file])
        return;
    g_readFailureTold[file] = true;
    const CString shown = platform::ProgramDirectory() + "/" + GetFileName(file);
    platform::TellUnread(shown.str(), ReadFailure(file), consequence);
}

void CParaDaten::ReleaseFile(int file)
{
    if (IsFileNumber(file) && g_pParaFile[file])
        g_pParaFile[file]->Close();
}

void CParaDaten::ReleaseFiles()
{
    CloseFile(kParaFile);
    CloseFile(kWorkFile);
    CloseFile(kDatFile);
    // The records are read again from the working folder the files are next opened in.
    g_lastSetKnown = LastSetKnown::Unknown;
    store::WorkingSetRecord::Forget();
}

bool CParaDaten::StoredId(int id, int& stored)
{
    const int digits = IdDigits(id);
    stored = digits == 0 ? -1 : digits;
    return true;
}

bool CParaDaten::CreateEmptyFile(int file)
{
    CEepromFile* f = GetFile(file);
    if (!f || !f->Create())
        return false;
    g_readFailure[file] = 0;
    g_readFailureTold[file] = false;
    return true;
}

void CParaDaten::TellNotMade(int file, int err, const char* lost)
{
    if (!IsFileNumber(file) || platform::RefusedByWriteCheck(GetFileName(file)))
        return;
    using enum platform::LineId;
    const CString shown = platform::ProgramDirectory() + "/" + GetFileName(file);
    // A new file is not put in the place of a folder, of what is no regular file or of a read-only file.
    struct stat st {};
    const bool there = lstat(GetFileName(file), &st) == 0;
    if (const Unreplaceable refusal = NoFileThere(st); there && refusal.reason)
        platform::ReportUnwrittenFileBecause(shown.GetString(), refusal.reason, lost, refusal.line);
    else if (there && (st.st_mode & kWriteBits) == 0)
        platform::ReportUnwrittenFileBecause(shown.GetString(), "it is read-only", lost, UnwrittenDenied);
    else
        platform::ReportUnwrittenFile(shown.GetString(), err, lost);
}

bool CParaDaten::CheckFileHeader(int file, FileHeader* header)
{
    CEepromFile* f = GetFile(file);
    return f && f->CheckHeader(header);
}

bool CParaDaten::IsSoundFile(int file, platform::ExpectedContent* content)
{
    CEepromFile* f = GetFile(file);
    return f && f->IsSound(content);
}

bool CParaDaten::ConvertFile()
{
    CEepromFile* f = GetFile(kParaFile);
    return f && f->Convert();
}

bool CParaDaten::DuplicateFile(int source, int target)
{
    // Asked first: a target already alike would otherwise count as written where nothing may be.
    if (!IsFileNumber(source) || !IsFileNumber(target) || !platform::MayWrite(GetFileName(target)))
        return false;
    CloseFile(target);
    // A damaged working copy (cut, grown, a line doubled while a form had it open) never reaches the set. The source
    // is only released for the copy: it stays the file it was checked as, so that a second copy of it unchanged (the
    // second commit of "open") need not read and check it again.
    platform::ExpectedContent checked;
    const bool sound = IsSoundFile(source, &checked);
    ReleaseFile(source);
    // A read that failed, in the check or before it, leaves what the run took from the file unknown.
    if (const int unread = ReadFailure(source)) {
        errno = unread;
        return false;
    }
    if (!sound) {
        errno = EBADMSG;
        return false;
    }
    // The source is opened once: what is compared and copied is that file, and it must still hold the bytes checked.
    // A source that cannot be opened or read here is one that could not be read whole (ReadFailure), never a target
    // that could not be written.
    const int in = openat(AT_FDCWD, GetFileName(source), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        g_readFailure[source] = errno;
        return false;
    }
    // A working file that already holds the other's set (the usual case: the last run left both alike, and an
    // evaluation that found the drawing unchanged changed nothing) is left as it is, without rewriting and syncing
    // the whole set.
    bool copied = IsAlreadyACopy(in, GetFileName(source), GetFileName(target)) && platform::FileHolds(in, checked);
    // The working copy is made again from the committed set by every command before it is read, so a copy to it
    // need not wait for the disc; the committed set carries the parameters from one run to the next and does.
    platform::CopyOptions options;
    // The copy takes the source's permission bits, as the original platform's copy does, so that a later copy finds
    // the two alike (IsAlreadyACopy).
    options.keeps = platform::CopyKeeps::SourceMode;
    options.sync = target != kWorkFile;
    options.expected = &checked;
    int unread = 0;
    options.sourceUnread = &unread;
    if (!copied && target == kParaFile)
        ForgetLastSet();
    if (!copied)
        copied = platform::CopyWholeFile({in, AT_FDCWD, nullptr, GetFileName(source)}, AT_FDCWD, GetFileName(target),
                                         options) != FALSE;
    const int err = unread != 0 ? unread : errno;
    close(in);
    if (unread != 0)
        g_readFailure[source] = unread;
    errno = err;
    if (copied) {
        g_readFailure[target] = 0;
        g_readFailureTold[target] = false;
        // Working file 1 and the working copy hold the set checked now.
        if ((source == kParaFile && target == kWorkFile) || (source == kWorkFile && target == kParaFile))
            RecordLastSet(checked);
    }
    return copied;
}

bool CParaDaten::BeginWorkFile()
{
    if (DuplicateFile(kParaFile, kWorkFile))
        return true;
    const int err = errno;
    if (ReadFailure(kParaFile) != 0)
        TellReadFailure(kParaFile, "no working copy is made from it");
    // A working set torn or removed whose last state the working copy holds whole: the copy is the set.
    else if (err == EBADMSG && TakeBackWorkingSet())
        return true;
    errno = err;
    return false;
}

namespace {

// The working file's path as the person finds it.
std::string Shown(int file)
{
    return (platform::ProgramDirectory() + "/" + CParaDaten::GetFileName(file)).str();
}

}  // namespace

CParaDaten::WorkCopy CParaDaten::WorkCopyHolds()
{
    platform::ExpectedContent content;
    const bool whole = CParaDaten().IsSoundFile(kWorkFile, &content) && ReadFailure(kWorkFile) == 0;
    CloseFile(kWorkFile);
    if (!whole)
        return WorkCopy::NotWhole;
    platform::ExpectedContent last;
    return RecordedLastSet(last) && last == content ? WorkCopy::LastSet
                                                                                               : WorkCopy::Whole;
}

bool CParaDaten::TakeBackWorkingSet()
{
    // A set that could not be read is still whole on the disc, one the person made unreadable stays so, and what is
    // no regular file of this user's is no set of this run's to replace.
    if (ReadFailure(kParaFile) != 0)
        return false;
    struct stat st {};
    const bool missing = lstat(GetFileName(kParaFile), &st) != 0;
    if (missing ? errno != ENOENT : !S_ISREG(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & kReadBits) == 0)
        return false;
    if (!missing && CParaDaten().IsSoundFile(kParaFile))
        return false;
    CloseFile(kParaFile);
    if (WorkCopyHolds() != WorkCopy::LastSet || !CParaDaten().DuplicateFile(kWorkFile, kParaFile))
        return false;
    platform::Tell(platform::LineId::WorkingSetTakenBack,
                   {Shown(kParaFile), missing ? "is missing" : "is no whole parameter set", Shown(kWorkFile),
                    (platform::ProgramDirectory() + "/" + kFolder).str()});
    return true;
}

void CParaDaten::TellNoWholeWorkingSet(const char* target, const std::string& state, const char* consequence, bool save)
{
    const std::string set = Shown(kParaFile);
    const std::string copy = Shown(kWorkFile);
    struct stat st {};
    const bool copyMissing = lstat(GetFileName(kWorkFile), &st) != 0 && errno == ENOENT;
    // A link in the working copy's place is no working copy: it is neither followed nor replaced, and the set is
    // loaded anew once it is gone.
    if (!copyMissing && S_ISLNK(st.st_mode)) {
        platform::Tell(platform::LineId::WorkingCopyLink, {target, set, state, copy, consequence, copy});
        return;
    }
    if (!copyMissing && WorkCopyHolds() != WorkCopy::NotWhole) {
        platform::Tell(platform::LineId::WorkingCopyPutBack, {set, state, copy, consequence, copy, set});
        return;
    }
    // Nothing whole of the working set stands: what was changed since the set was last loaded or saved is gone, and
    // a set loaded anew from beside the drawing is all there is to go on with.
    const std::string reason = "the working set " + set + " " + state + ", and its working copy " + copy +
        (copyMissing ? " is missing" : " is no whole parameter set either");
    const std::string lost = std::string(consequence) +
        ", and what was changed since the last save is lost with the working set and its working copy";
    platform::ReportUnwrittenFileBecause(target, reason.c_str(), lost.c_str(),
                                         save ? platform::LineId::UnwrittenTornSet : platform::LineId::UnwrittenNoSet);
}

void CParaDaten::TellWorkFileNotBegun(int err)
{
    // A committed set that could not be read has been told by BeginWorkFile.
    if (ReadFailure(kParaFile) != 0)
        return;
    const std::string shown = Shown(kWorkFile);
    constexpr char kNoWorkingCopy[] = "no working copy is made, and the command ends";
    if (err == EBADMSG) {
        const bool torn = access(GetFileName(kParaFile), F_OK) == 0;
        TellNoWholeWorkingSet(shown.c_str(), torn ? "is no whole parameter set" : "is missing", "the command ends",
                              false);
    } else {
        platform::ReportUnwrittenFile(shown.c_str(), err, kNoWorkingCopy);
    }
}

bool CParaDaten::CommitWorkFile(const char* lost)
{
    const platform::RunStep step(
        "storing the working copy as the working set " +
        std::string((platform::ProgramDirectory() + "/" + GetFileName(kParaFile)).GetString()));
    if (DuplicateFile(kWorkFile, kParaFile))
        return true;
    const int err = errno;
    if (platform::RefusedByWriteCheck(GetFileName(kParaFile)))
        return false;
    // The commit has no message of its own: a box (2.010) says only that the parameters are not stored.
    const CString shown = platform::ProgramDirectory() + "/" + GetFileName(kParaFile);
    if (!lost)
        lost = "what this run changed is not stored in the set";
    if (ReadFailure(kWorkFile) != 0)
        TellReadFailure(kWorkFile, lost);
    else if (err == EBADMSG)
        platform::ReportUnwrittenFileBecause(shown.GetString(), "the working copy is no whole parameter set", lost);
    else
        platform::ReportUnwrittenFile(shown.GetString(), err, lost);
    errno = err;
    return false;
}

void CParaDaten::TellWorkFileUnwritten(int err, const char* lost)
{
    if (platform::RefusedByWriteCheck(GetFileName(kWorkFile)))
        return;
    const CString shown = platform::ProgramDirectory() + "/" + GetFileName(kWorkFile);
    if (!lost)
        lost = "what this run changed is not stored in the set";
    // A store that could not read the records it writes over failed at the read.
    if (ReadFailure(kWorkFile) != 0) {
        TellReadFailure(kWorkFile, lost);
        return;
    }
    const DWORD attributes = GetFileAttributesA(GetFileName(kWorkFile));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        platform::ReportUnwrittenFileBecause(shown.GetString(), "it is read-only", lost,
                                             platform::LineId::UnwrittenReadOnly);
    else
        platform::ReportUnwrittenFile(shown.GetString(), err, lost);
}

namespace {

// Copies the outside file open as in (shown as path; the descriptor is closed) over working file n, as ImportFile
// does. unread, when given, is set to the cause when the outside file could not be opened or read, else to 0.
bool ImportOpened(int in, const char* path, int file, int* unread = nullptr)
{
    if (unread)
        *unread = in < 0 ? errno : 0;
    if (in < 0)
        return false;
    // A file the person made unreadable stays so and is not read, whoever runs the program.
    struct stat outside {};
    if (fstat(in, &outside) != 0 || (outside.st_mode & kReadBits) == 0) {
        const int err = (outside.st_mode & kReadBits) == 0 ? EACCES : errno;
        close(in);
        if (unread)
            *unread = err;
        errno = err;
        return false;
    }
    CParaDaten::CloseFile(file);
    const CString target = CParaDaten::GetFileName(file);
    // A working file that already holds the outside file's bytes (the usual case: "open" of the set the last run
    // loaded or saved) is left as it is, without rewriting and syncing the whole set.
    bool copied = IsAlreadyACopy(in, path, target);
    const bool alike = copied;
    platform::CopyOptions options;
    // The working file takes the outside file's permission bits, its read-only attribute cleared below.
    options.keeps = platform::CopyKeeps::SourceMode;
    options.sourceUnread = unread;
    if (!copied && file == CParaDaten::kParaFile)
        ForgetLastSet();
    if (!copied)
        copied = platform::CopyWholeFile({in, AT_FDCWD, nullptr, path}, AT_FDCWD, target, options) != FALSE;
    const int err = errno;
    close(in);
    errno = err;
    if (!copied)
        return false;
    g_readFailure[file] = 0;
    g_readFailureTold[file] = false;
    if (!alike)
        ClearReadOnly(target);
    return true;
}

}  // namespace

bool CParaDaten::ImportFile(const CString& path, int file)
{
    if (!IsFileNumber(file) || !platform::MayWrite(GetFileName(file)))
        return false;
    // Every link on the way to it, and one in its place, is followed only when another user could not have put it
    // there to have this user's program read a file of the user's own into the set.
    bool refused = false;
    const int in = platform::OpenFileFollowingTrustedLinks(path, &refused);
    int unread = 0;
    if (ImportOpened(in, path, file, &unread))
        return true;
    const int err = errno;
    // A link refused on the way, or another user's file in the program folder, has been told with its owner.
    constexpr char kNotImported[] = "it is not imported";
    using enum platform::LineId;
    if (refused) {
    } else if (unread == EACCES || unread == EPERM) {
        platform::Tell(UnreadDenied, {path.str(), std::strerror(unread), kNotImported, path.str()});
    } else if (unread == ENOENT || unread == ENOTDIR || unread == EINVAL) {
        platform::Tell(UnreadNoFile,
                       {path.str(), unread == EINVAL ? "it is no regular file" : std::strerror(unread), kNotImported});
    } else if (unread != 0) {
        platform::Tell(Unread, {path.str(), std::strerror(unread), kNotImported});
    } else {
        const CString shown = platform::ProgramDirectory() + "/" + GetFileName(file);
        platform::ReportUnwrittenFile(shown.GetString(), err, "the file is not imported");
    }
    errno = err;
    return false;
}

bool CParaDaten::ExportInto(int file, const platform::OpenedFolder& folder, const CString& name, const char* content)
{
    // The bytes stored elsewhere are the working file's: they count as written from its folder.
    if (!IsFileNumber(file) || !platform::MayWrite(GetFileName(file)))
        return false;
    const std::string target = folder.PathOf(name).str();
    if (!content)
        content = "the working file's bytes";
    const std::string notStored = std::string(content) + " are not stored there";
    const std::string notCopied = std::string(content) + " are not copied to " + target;
    platform::ExpectedContent checked;
    const bool sound = IsSoundFile(file, &checked);
    ReleaseFile(file);
    if (!sound) {
        if (ReadFailure(file) != 0) {
            TellReadFailure(file, notCopied.c_str());
        } else {
            const std::string reason = "the working file " + platform::ProgramDirectory().str() + "/" +
                GetFileName(file).str() + " is not whole";
            platform::ReportUnwrittenFileBecause(target.c_str(), reason.c_str(), notStored.c_str());
        }
        return false;
    }
    // The copy must hold the bytes the check read: a working file changed in between is not exported.
    platform::CopyOptions options;
    options.keeps = platform::CopyKeeps::TargetMode;
    options.expected = &checked;
    int unread = 0;
    options.sourceUnread = &unread;
    const platform::Written written = folder.CopyInto({-1, AT_FDCWD, GetFileName(file)}, name, options);
    if (written)
        return true;
    // Otherwise the folder tells why the copy failed (nothing more where another user's link on its way was refused,
    // which has been told with the link's owner).
    if (unread != 0) {
        g_readFailure[file] = unread;
        TellReadFailure(file, notCopied.c_str());
    } else {
        folder.TellUnwritten(name, written.Cause(), notStored.c_str());
    }
    errno = written.Cause().error;
    return false;
}

bool CParaDaten::ImportDatFile(const CString& path)
{
    return ImportFile(path, kDatFile);
}

CString CParaDaten::ParameterFilePath(const CString& drawingPath, const char* extension)
{
    const std::string& path = drawingPath.str();
    const size_t nameStart = platform::NameStart(path);
    const size_t nameLength = path.size() - nameStart;
    // "<name>.<ext>" with a name of at least one character: the extension is replaced.
    if (nameLength >= 5 && path[path.size() - 4] == '.')
        return CString(path.substr(0, path.size() - 3) + extension);
    if (nameLength == 0 || (nameLength == 4 && path[nameStart] == '.'))
        return CString();
    return CString(path + "." + extension);
}

namespace {

platform::OpenedFolder DrawingFolder(const CString& drawingPath);

bool IsEvlDrawing(const CString& drawingPath)
{
    return drawingPath.GetLength() >= 4 && drawingPath[drawingPath.GetLength() - 4] == '.' &&
           drawingPath.Right(3).CompareNoCase("evl") == 0;
}

}  // namespace

bool CParaDaten::LoadBesideDrawing(const CString& drawingPath, SetLoad* load)
{
    SetLoad stopped;
    CString par = ParameterFilePath(drawingPath, "par");
    // Nothing is read through a way another user decides (OpenFolderFollowingTrustedLinks): the set is read through
    // the drawing's folder as the run opened it, a link in its place followed only as the folder's own links are.
    const platform::OpenedFolder folder = par.IsEmpty() ? platform::OpenedFolder() : DrawingFolder(drawingPath);
    stopped.told = folder.Refused();
    // A working folder no longer the run's has been told by the write check.
    if (folder.IsOpen() && !platform::MayWrite(GetFileName(kParaFile))) {
        stopped.told = true;
    } else if (folder.IsOpen()) {
        std::vector<CString> sets;
        if (IsEvlDrawing(drawingPath))
            sets.push_back(ParameterFilePath(drawingPath, "pvl"));
        sets.push_back(par);
        for (const CString& path : sets) {
            const CString name = platform::FileNameOf(path);
            bool refused = false;
            const int in = folder.OpenForReading(name, &refused);
            const int openError = in < 0 ? errno : 0;
            struct stat standing {};
            const bool there = folder.Examine(name, standing);
            // Only where nothing stands at the name is the next file looked for.
            if (in < 0 && !refused && openError == ENOENT && !there)
                continue;
            int unread = 0;
            errno = openError;
            if (ImportOpened(in, folder.PathOf(name).GetString(), kParaFile, &unread)) {
                if (load)
                    *load = {folder.PathOf(name), 0, there ? standing.st_mode : 0, false};
                return true;
            }
            // A copy that found the file changed while it read it did not read the set whole either.
            if (unread == 0 && errno == EAGAIN)
                unread = EAGAIN;
            stopped.path = folder.PathOf(name);
            stopped.unread = unread;
            stopped.standing = there ? standing.st_mode : 0;
            stopped.owner = there ? standing.st_uid : 0;
            stopped.told = refused;
            break;
        }
    }
    if (load)
        *load = stopped;
    CreateEmptyFile(kParaFile);
    return false;
}

CString CParaDaten::SavedParameterFilePath(const CString& drawingPath)
{
    return ParameterFilePath(drawingPath, IsEvlDrawing(drawingPath) ? "pvl" : "par");
}

CString CParaDaten::BackupPath(const CString& parameterFile)
{
    return parameterFile + ".bak";
}

namespace {

bool WritePlaceholderSaveLines(const std::vector<std::string>& lines);

// Remembers (or, without remember, forgets) the placeholder save of a parameter file with the fingerprint of the set
// it holds.
bool RememberPlaceholderSave(const char* parameterFile, unsigned long long print, bool remember)
{
    const std::string path = RememberedPath(parameterFile);
    if (path.find('\n') != std::string::npos)
        return false;
    std::vector<std::string> lines;
    bool known = false;
    for (const std::string& saved : PlaceholderSaveLines()) {
        const bool same = PlaceholderSaveLineNames(saved, path);
        known = known || same;
        if (!same)
            lines.push_back(saved);
    }
    if (!remember && !known)
        return true;
    if (remember)
        lines.push_back(PlaceholderSaveLine(print, path));
    // The oldest go first: the list stays small whatever number of drawings the program serves.
    if (lines.size() > kPlaceholderSavesLimit)
        lines.erase(lines.begin(), lines.end() - static_cast<long>(kPlaceholderSavesLimit));
    return WritePlaceholderSaveLines(lines);
}

SetPlace SetPlace::Mark() const
{
    return {at, name + kPlaceholderSaveMark, shown + kPlaceholderSaveMark};
}

// The fingerprint a mark beside a parameter file holds; false when there is no mark (or no readable one). A mark is
// this user's own regular file with one link: the fingerprint is no secret (anyone who can read the set can make
// it), so whatever another user put there would cost the person the backup of the next save.
bool ReadPlaceholderSaveMark(const SetPlace& parameterFile, unsigned long long& print)
{
    const SetPlace mark = parameterFile.Mark();
    const int fd = openat(mark.at, mark.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    char text[64] = {};
    ssize_t n = -1;
    if (fstat(fd, &st) == 0 && platform::OwnFileRefusal(st).empty() && st.st_size < static_cast<off_t>(sizeof text))
        n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n < 16)
        return false;
    char* end = nullptr;
    print = std::strtoull(text, &end, 16);
    return end == text + 16;
}

// Writes (print given) or removes the mark beside a parameter file; false when it could not be done.
bool WritePlaceholderSaveMark(const SetPlace& parameterFile, const unsigned long long* print)
{
    const SetPlace mark = parameterFile.Mark();
    if (!print) {
        struct stat st {};
        // Only a mark of ours is removed; whatever else stands there is no mark and is left.
        if (fstatat(mark.at, mark.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !platform::OwnFileRefusal(st).empty())
            return true;
        return unlinkat(mark.at, mark.name.c_str(), 0) == 0;
    }
    char line[24];
    std::snprintf(line, sizeof line, "%016llx\r\n", *print);
    return mark.at == AT_FDCWD ? platform::WriteFileAtomically(mark.name.c_str(), line)
                               : platform::WriteFileAtomicallyIn(mark.at, mark.name.c_str(), line);
}

bool WritePlaceholderSaveLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    _mkdir("para");
    return platform::WriteFileAtomically(kPlaceholderSaves, text);
}

}  // namespace

namespace {

constexpr const char* kNotStored = "the set is not stored beside the drawing";

// Tells why the set could not be stored at target (errno err), when that was not told already.
void TellNotStored(const char* target, int err)
{
    if (platform::RefusedByWriteCheck(target))
        return;
    std::string reason = platform::WriteRefusalReason(err);
    platform::LineId line = platform::UnwrittenLine(err);
    const std::string folder = platform::FolderToOpen(target, platform::kSlashOnly);
    // A folder the person may not write in takes no new file, not even the one that would replace the set.
    if ((err == EACCES || err == EPERM || err == EROFS) && access(folder.c_str(), W_OK | X_OK) != 0) {
        reason = "its folder " + folder + " takes no new file: " + std::strerror(errno);
        line = errno == EROFS ? platform::LineId::UnwrittenReadOnlyDisc : platform::LineId::UnwrittenFolderClosed;
    }
    platform::ReportUnwrittenFileBecause(target, reason.c_str(), kNotStored, line);
}

// Tells that the set could not be stored at target because the working set changed after it was checked or while
// it was copied (another program wrote it), and what the person can do.
void TellWorkingSetChanged(const char* target)
{
    // The working set's path is relative to the program folder the run entered.
    const std::string workingSet = std::string(platform::ProgramDirectory().GetString()) + "/" +
        CParaDaten::GetFileName(CParaDaten::kParaFile).str();
    // Giving the command again helps only while the set is whole; one torn by the change is loaded anew first.
    CEepromFile* set = CParaDaten::GetFile(CParaDaten::kParaFile);
    const bool whole = set && set->IsSound();
    CParaDaten::CloseFile(CParaDaten::kParaFile);
    if (!whole) {
        CParaDaten::TellNoWholeWorkingSet(
            target, "changed while it was checked and copied and is no whole parameter set now", kNotStored, true);
        return;
    }
    const std::string reason = "the working set " + workingSet + " changed while it was checked and copied";
    platform::ReportUnwrittenFileBecause(target, reason.c_str(), kNotStored, platform::LineId::UnwrittenSourceChanged);
}

// Tells that the set could not be stored at place because the file there is no longer what this save found (found):
// another run replaced or removed it, or put one where none stood. It names whose file stands there now, and says that
// it stays and that this run's set stays in its working copy.
void TellReplacedMeanwhile(const SetPlace& place, const platform::FoundFile& found)
{
    struct stat now {};
    const bool standing = fstatat(place.at, place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    std::string reason = !found.exists ? "another run stored a file there after this run found none"
        : standing                     ? std::string("another run replaced it after this run opened it")
                                       : std::string("another run removed it after this run opened it");
    if (standing)
        reason += "; the file there now belongs to user " + platform::UserNamed(now.st_uid);
    platform::Tell(platform::LineId::UnwrittenReplacedMeanwhile,
                   {place.shown, reason,
                    "what stands there stays, and this run's set is not stored beside the drawing and stays in its "
                    "working copy"});
}

}  // namespace

namespace {

// Whether a placeholder save left the set at place (its fingerprint the mark's, or in the list of earlier versions).
bool IsPlaceholderSaveAt(const SetPlace& place)
{
    // The set is read for its fingerprint only where a mark or a remembered line could match it.
    unsigned long long print = 0;
    unsigned long long marked = 0;
    if (ReadPlaceholderSaveMark(place, marked))
        return Fingerprint(place.name.c_str(), print, place.at) && marked == print;
    const std::string path = RememberedPath(place.shown.c_str());
    bool fingerprinted = false;
    for (const std::string& saved : PlaceholderSaveLines()) {
        if (!PlaceholderSaveLineNames(saved, path))
            continue;
        if (!fingerprinted && !(fingerprinted = Fingerprint(place.name.c_str(), print, place.at)))
            return false;
        if (saved == PlaceholderSaveLine(print, path))
            return true;
    }
    return false;
}

// The drawing's folder as the run opened it.
platform::OpenedFolder& OpenedDrawingFolder()
{
    static platform::OpenedFolder folder;
    return folder;
}

// Whether the last look for the drawing's folder refused a link of another user's on the way (and said so).
bool g_drawingFolderRefused = false;

// The drawing's folder, opened the first time the run asks for it (again only when its name changes or the folder
// was removed since): the set, its backup and its mark are made through it.
platform::OpenedFolder DrawingFolder(const CString& drawingPath)
{
    platform::OpenedFolder& known = OpenedDrawingFolder();
    const CString name(platform::FolderToOpen(drawingPath.str()));
    if (known.IsOpen() && known.Name() == name && !known.Removed())
        return known;
    known = platform::OpenedFolder::Open(name, &g_drawingFolderRefused);
    return known;
}

// The place of the parameter file at path (beside the drawing) in the drawing's folder.
SetPlace InDrawingFolder(const platform::OpenedFolder& folder, const CString& path)
{
    return {folder.Descriptor(), platform::FileNameOf(path).str(), path.str()};
}

}  // namespace

void CParaDaten::OpenDrawingFolder(const CString& drawingPath)
{
    DrawingFolder(drawingPath);
}

bool CParaDaten::SaveBesideDrawing(const CString& drawingPath, const SaveJudgement* judged,
                                   platform::ExpectedContent* stored)
{
    CString target = SavedParameterFilePath(drawingPath);
    // The set stored is the working folder's: it counts as written from there.
    if (target.IsEmpty() || !platform::MayWrite(GetFileName(kParaFile)))
        return false;
    // The set, its backup and its mark are reached through the drawing's folder as the run opened it: renaming it or
    // a folder above it, or putting another in its place, changes nothing about where they go.
    const platform::OpenedFolder folder = DrawingFolder(drawingPath);
    if (!folder.IsOpen()) {
        if (!g_drawingFolderRefused)
            TellNotStored(target, errno);
        return false;
    }
    const SetPlace place = InDrawingFolder(folder, target);
    const SetPlace backup = InDrawingFolder(folder, BackupPath(target));
    const SaveJudgement own = judged ? SaveJudgement() : JudgeSave(drawingPath);
    const SaveJudgement& judgement = judged ? *judged : own;
    // What a placeholder save left there is no set of the person's: its ".bak" holds the person's set, which no
    // later save may overwrite.
    const bool placeholderSave = judgement.placeholderSave;
    platform::BackupReplace how;
    how.shown = target;
    how.shownBackup = backup.shown;
    how.backup = placeholderSave ? std::string() : backup.name;
    const platform::ReplaceVerdict& verdict = judgement.places;
    if (const platform::WriteCause refusal = verdict.Refusal(); refusal.error != 0) {
        folder.TellUnwritten(place.name, refusal, kNotStored, target);
        return false;
    }
    // The file found here is the one this save replaces, or nothing: when another run replaces it (or puts a file
    // where none stood) before this one is done, that run's set stays and this one stores nothing.
    const bool replaces = verdict.file.exists;
    const struct stat& existing = verdict.file.found;
    const platform::FoundFile found{replaces, replaces ? existing.st_dev : 0, replaces ? existing.st_ino : 0};
    how.judged = &verdict;
    // Root's new set beside a drawing is the drawing owner's, as a set root replaces keeps its owner: the drawing's
    // owner saves over it later.
    struct stat drawing {};
    if (!replaces && geteuid() == 0 && folder.Examine(platform::FileNameOf(drawingPath), drawing) &&
        S_ISREG(drawing.st_mode))
        how.newOwner = &drawing;
    // Only a whole set is stored, and only the set checked: the copy must hold exactly the bytes the check read before
    // it replaces anything, so that another program that cuts, grows or rewrites the working set meanwhile stores
    // nothing. Checked while the working file is still open, so that the check the save command made just before
    // counts.
    platform::ExpectedContent checked;
    const bool sound = IsSoundFile(kParaFile, &checked);
    // A placeholder set that replaces a person's set, and every set stored over such a save, is marked beside the
    // file before it is stored; a save that fails puts the mark back as it was.
    unsigned long long before = 0;
    const bool marked = ReadPlaceholderSaveMark(place, before);
    const bool remember = placeholderSave || (replaces && IsPlaceholderSet());
    unsigned long long print = 0;
    CloseFile(kParaFile);
    // A working set that could not be read is still whole on the disc, with every change: only what was torn is lost.
    if (!sound && ReadFailure(kParaFile) != 0) {
        TellSaveUnread();
        return false;
    }
    if (!sound) {
        TellNoWholeWorkingSet(target, "is no whole parameter set", kNotStored, true);
        return false;
    }
    if (remember && !Fingerprint(GetFileName(kParaFile), print)) {
        TellSaveUnread(errno);
        return false;
    }
    if (remember && !WritePlaceholderSaveMark(place, &print)) {
        TellNotStored(place.Mark().shown.c_str(), errno);
        return false;
    }
    // The replaced set becomes the backup only once the new one is whole on the disc, and by a second name for the
    // file already there rather than a copy that would have to be synced again.
    bool toldWhy = false;
    int unread = 0;
    how.toldWhy = &toldWhy;
    how.expected = &checked;
    how.found = &found;
    how.sourceUnread = &unread;
    const platform::Written written = folder.ReplaceKeepingBackup(GetFileName(kParaFile), place.name, how);
    if (!written) {
        // A read of the working set that failed is no write of the set beside the drawing that failed.
        const int err = written.Cause().error;
        if (unread != 0)
            TellSaveUnread(unread);
        else if (!toldWhy && written.Cause().kind == platform::CauseKind::ReplacedMeanwhile)
            TellReplacedMeanwhile(place, found);
        else if (!toldWhy && err == EAGAIN)
            TellWorkingSetChanged(target);
        else if (!toldWhy)
            folder.TellUnwritten(place.name, written.Cause(), kNotStored, target);
        if (remember)
            WritePlaceholderSaveMark(place, marked ? &before : nullptr);
        return false;
    }
    // The mark beside the file says it all now; the program folder's list of earlier versions forgets the file.
    if (!remember)
        WritePlaceholderSaveMark(place, nullptr);
    RememberPlaceholderSave(target, 0, false);
    if (stored)
        *stored = checked;
    return true;
}

void CParaDaten::TellSaveUnread(int err)
{
    if (err == 0)
        err = ReadFailure(kParaFile);
    const CString shown = platform::ProgramDirectory() + "/" + GetFileName(kParaFile);
    // A read the disc failed is mended at the disc, not in the file.
    platform::Tell(err == EIO ? platform::LineId::UnreadDiscFault : platform::LineId::SaveUnread,
                   {shown.str(), std::strerror(err),
                    "the set is not stored beside the drawing, and the working set keeps every change"});
}

namespace {

// The identity of the regular file at the name in the folder open as at, and its time of change (with changedNs its
// nanoseconds); false where none stands there.
bool IdentityOf(int at, const std::string& name, store::FileIdentity& identity, long long& changed,
                unsigned* changedNs = nullptr)
{
    struct statx st {};
    if (statx(at, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_BTIME | STATX_MTIME, &st) != 0 ||
        !S_ISREG(st.stx_mode))
        return false;
    identity.device = makedev(st.stx_dev_major, st.stx_dev_minor);
    identity.inode = st.stx_ino;
    const bool born = (st.stx_mask & STATX_BTIME) != 0;
    identity.born = born ? st.stx_btime.tv_sec : 0;
    identity.bornNs = born ? st.stx_btime.tv_nsec : 0;
    changed = st.stx_mtime.tv_sec;
    if (changedNs)
        *changedNs = st.stx_mtime.tv_nsec;
    return true;
}

// What the regular file at the name in the drawing's folder holds, as the place check found it (verdict): read
// through the folder as the run opened it, whoever owns it, where its permissions let this user read it.
CParaDaten::Holds HoldsAt(const platform::OpenedFolder& folder, const std::string& name,
                          const platform::PlaceVerdict& verdict)
{
    using Holds = CParaDaten::Holds;
    if (!verdict.exists)
        return Holds::Nothing;
    if (!S_ISREG(verdict.found.st_mode))
        return Holds::NoFile;
    // A file without read permission is not read, whoever runs the program.
    if ((verdict.found.st_mode & kReadBits) == 0)
        return Holds::Unreadable;
    // The file is read by its name in the folder the run holds open, never by a path that may lead elsewhere now, and
    // checked as a private copy of its bytes: a set of another user's is never opened as a set of the run's.
    const int fd = openat(folder.Descriptor(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Holds::Unreadable;
    struct stat st {};
    bool same = fstat(fd, &st) == 0 && st.st_dev == verdict.found.st_dev && st.st_ino == verdict.found.st_ino;
    // Every whole set has the one length of the set's image.
    if (same && st.st_size != static_cast<off_t>(CEepromFile::kParaFileSize)) {
        close(fd);
        return Holds::Damaged;
    }
    std::string bytes;
    const int copy = same ? platform::OpenOwnFile(kJudgedCopy, O_WRONLY | O_CREAT | O_TRUNC) : -1;
    same = copy >= 0 && platform::ReadWholeOpenedFile(dup(fd), bytes, CEepromFile::kParaFileSize + 1) &&
        write(copy, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (copy >= 0)
        close(copy);
    bool whole = false;
    bool unread = false;
    if (same) {
        CParaFile file{CString(kJudgedCopy)};
        whole = file.IsSound();
        unread = file.ReadFailure() != 0;
        file.Close();
    }
    if (copy >= 0)
        unlink(kJudgedCopy);
    // What was read is the file judged only while that file still stands there.
    struct stat now {};
    same = same && fstatat(folder.Descriptor(), name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        now.st_dev == st.st_dev && now.st_ino == st.st_ino;
    close(fd);
    if (!same || unread)
        return Holds::Unreadable;
    return whole ? Holds::Whole : Holds::Damaged;
}

}  // namespace

CParaDaten::SaveJudgement CParaDaten::JudgeSave(const CString& drawingPath)
{
    SaveJudgement judgement;
    const CString target = SavedParameterFilePath(drawingPath);
    if (target.IsEmpty())
        return judgement;
    const platform::OpenedFolder folder = DrawingFolder(drawingPath);
    if (!folder.IsOpen())
        return judgement;
    judgement.opened = true;
    const SetPlace place = InDrawingFolder(folder, target);
    const SetPlace backup = InDrawingFolder(folder, BackupPath(target));
    judgement.placeholderSave = IsPlaceholderSaveAt(place);
    platform::BackupReplace how;
    how.shown = target;
    how.shownBackup = backup.shown;
    how.backup = judgement.placeholderSave ? std::string() : backup.name;
    // The one place check, the set and its backup each examined once: what the folder's sticky bit keeps for another
    // user (a set, its backup, a link or a folder in their place) is named first with its owner, who alone can move
    // it, whatever it is; then the person's file is kept as the backup when it is replaced, and one the person made
    // read-only, unreadable or immutable is neither replaced nor kept. Whatever else stands there (a link someone put
    // in the set's place, a folder, a FIFO) is not the person's set: it is neither read, nor followed, nor replaced.
    judgement.places = folder.JudgeReplace(place.name, how);
    // The file the program stored there, unchanged since (the same file, its time of change and length as then), is
    // that whole set: it is not read again.
    store::StoredSet stored;
    store::FileIdentity identity;
    long long changed = 0;
    unsigned changedNs = 0;
    const bool unchanged = StoredSetAt(target, stored) && judgement.places.file.exists &&
        IdentityOf(folder.Descriptor(), place.name, identity, changed, &changedNs) && identity == stored.file &&
        changed == stored.time && changedNs == stored.timeNs &&
        judgement.places.file.found.st_size == stored.content.size &&
        (judgement.places.file.found.st_mode & kReadBits) != 0;
    judgement.file = unchanged ? Holds::Whole : HoldsAt(folder, place.name, judgement.places.file);
    // What the backup holds matters only beside a damaged file or none; one the save does not replace (a placeholder
    // save keeps it, no file stands to become it) is only looked at.
    if (judgement.file != Holds::Whole) {
        platform::PlaceVerdict seen = judgement.places.backup;
        if (judgement.placeholderSave || !judgement.places.file.exists)
            seen.exists = folder.Examine(backup.name, seen.found);
        judgement.backup = HoldsAt(folder, backup.name, seen);
    }
    return judgement;
}

bool CParaDaten::StandsBesideDrawing(const CString& drawingPath, const CString& path)
{
    if (path.IsEmpty() || SavedParameterFilePath(drawingPath).IsEmpty())
        return false;
    const platform::OpenedFolder folder = DrawingFolder(drawingPath);
    struct stat st {};
    return folder.IsOpen() && folder.Examine(platform::FileNameOf(path), st) && S_ISREG(st.st_mode);
}

bool CParaDaten::IsPlaceholderSave(const CString& parameterFile)
{
    return IsPlaceholderSaveAt(AtPath(parameterFile));
}

bool CParaDaten::IsPlaceholderSet()
{
    return store::WorkingSetRecord::Current().origin == store::SetOrigin::Placeholder;
}

namespace {

// Whether both names lead to one regular file.
bool SameFile(const char* a, const char* b)
{
    struct stat x {};
    struct stat y {};
    return lstat(a, &x) == 0 && lstat(b, &y) == 0 && S_ISREG(x.st_mode) && x.st_dev == y.st_dev &&
        x.st_ino == y.st_ino;
}

// Gives the file at from the name to as well, in one rename (a second name, nothing copied); false where it could not.
bool SecondName(const char* from, const char* to)
{
    const std::string temp = std::string(to) + ".new";
    if (!platform::MayWrite(to))
        return false;
    unlink(temp.c_str());
    if (link(from, temp.c_str()) != 0)
        return false;
    if (rename(temp.c_str(), to) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

// Working file 1 becomes the program's copy of the set last stored; where it cannot, no copy stands, so that none
// ever holds another set than the record names.
void KeepStoredCopy()
{
    const int err = errno;
    if (!SameFile(CParaDaten::GetFileName(CParaDaten::kParaFile), kStoredCopy) &&
        !SecondName(CParaDaten::GetFileName(CParaDaten::kParaFile), kStoredCopy) && platform::MayWrite(kStoredCopy))
        unlink(kStoredCopy);
    errno = err;
}

// Whether a regular file of this user's stands at the path: another user's file in the working folder holds no set of
// this run's, and is not read (its own line names it where a command uses it).
bool OwnRegularFile(const char* path)
{
    struct stat st {};
    return lstat(path, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

// Whether the whole set at path holds exactly the content stored.
bool CopyHolds(const char* path, const store::StoredSet& stored)
{
    if (!OwnRegularFile(path))
        return false;
    CParaFile file{CString(path)};
    platform::ExpectedContent content;
    const bool whole = file.IsSound(&content) && file.ReadFailure() == 0;
    file.Close();
    return whole && content == stored.content;
}

// Before the record's first write in this program folder: what earlier versions kept in files of their own (which
// drawing was being loaded, the set last stored, whether the set was this user's alone, a placeholder) says nothing
// any more, and goes.
void RemoveEarlierRecords()
{
    for (const char* name : {"para/para.loading", "para/para.stored", "para/para.origin", "para/para.placeholder"}) {
        struct stat st {};
        if (lstat(name, &st) == 0 && platform::MayWrite(name))
            S_ISDIR(st.st_mode) ? rmdir(name) : unlink(name);
    }
}

}  // namespace

bool CParaDaten::BeginSetLoad(const CString& command, const CString& drawingPath)
{
    const int err = errno;
    store::WorkingSetRecord record = store::WorkingSetRecord::Current();
    if (record.origin == store::SetOrigin::None)
        RemoveEarlierRecords();
    record.origin = store::SetOrigin::Loading;
    record.command = command.str();
    record.drawing = drawingPath.IsEmpty() ? std::string() : RememberedPath(drawingPath.str());
    record.notAlone.clear();
    if (store::WorkingSetRecord::Write(record)) {
        errno = err;
        return true;
    }
    // The cause of the write is kept for the line that tells it.
    const int cause = errno;
    const bool removed = store::WorkingSetRecord::Remove();
    errno = cause;
    return removed;
}

bool CParaDaten::RecordSet(store::SetOrigin origin, const CString& drawingPath, const std::string& notAlone,
                           const CString& storedAt, const platform::ExpectedContent* content)
{
    store::WorkingSetRecord record = store::WorkingSetRecord::Current();
    record.origin = origin;
    record.command.clear();
    record.drawing = drawingPath.IsEmpty() ? std::string() : RememberedPath(drawingPath.str());
    record.notAlone = notAlone;
    if (!storedAt.IsEmpty()) {
        store::StoredSet stored;
        const platform::OpenedFolder folder = DrawingFolder(drawingPath);
        bool whole = content != nullptr;
        if (content)
            stored.content = *content;
        else
            whole = CParaDaten().IsSoundFile(kParaFile, &stored.content) && ReadFailure(kParaFile) == 0;
        ReleaseFile(kParaFile);
        if (whole && folder.IsOpen() &&
            IdentityOf(folder.Descriptor(), platform::FileNameOf(storedAt).str(), stored.file, stored.time,
                       &stored.timeNs)) {
            stored.path = RememberedPath(storedAt.str());
            record.hasStored = true;
            record.stored = stored;
            KeepStoredCopy();
        } else if (record.StoredAt(storedAt.str())) {
            // What stands there now is not known to be the set named before.
            record.hasStored = false;
        }
    }
    return store::WorkingSetRecord::Write(record);
}

bool CParaDaten::StoredSetAt(const CString& parameterFile, store::StoredSet& stored)
{
    const store::StoredSet* named = store::WorkingSetRecord::Current().StoredAt(parameterFile.str());
    if (named)
        stored = *named;
    return named != nullptr;
}

bool CParaDaten::HoldsSet(int file, const store::StoredSet& stored)
{
    platform::ExpectedContent content;
    const bool whole = CParaDaten().IsSoundFile(file, &content) && ReadFailure(file) == 0;
    return whole && content == stored.content;
}

void CParaDaten::KeepStoredSet(const CString& drawingPath)
{
    const int err = errno;
    store::StoredSet stored;
    bool named = false;
    for (const char* extension : {"pvl", "par"}) {
        const CString path = ParameterFilePath(drawingPath, extension);
        if (!named && !path.IsEmpty())
            named = StoredSetAt(path, stored);
    }
    struct stat copy {};
    // A copy that stands is the set the record names (it goes where it could not be made anew), and is checked before
    // it is taken back.
    if (named && lstat(kStoredCopy, &copy) != 0 && OwnRegularFile(GetFileName(kParaFile)) &&
        HoldsSet(kParaFile, stored)) {
        CloseFile(kParaFile);
        SecondName(GetFileName(kParaFile), kStoredCopy);
    }
    CloseFile(kParaFile);
    errno = err;
}

bool CParaDaten::TakeBackStoredSet(const CString& parameterFile, store::StoredSet* found)
{
    store::StoredSet stored;
    if (!StoredSetAt(parameterFile, stored))
        return false;
    if (found)
        *found = stored;
    CloseFile(kParaFile);
    // The program's own copy becomes working file 1 by a second name; else the working copy, where it holds the set
    // still, is copied over it (and becomes the program's copy in turn).
    if (CopyHolds(kStoredCopy, stored) && platform::MayWrite(GetFileName(kParaFile))) {
        ForgetLastSet();
        if (SecondName(kStoredCopy, GetFileName(kParaFile))) {
            g_readFailure[kParaFile] = 0;
            g_readFailureTold[kParaFile] = false;
            return true;
        }
    }
    const bool kept = OwnRegularFile(GetFileName(kWorkFile)) && HoldsSet(kWorkFile, stored) &&
        CParaDaten().DuplicateFile(kWorkFile, kParaFile);
    CloseFile(kWorkFile);
    if (kept)
        KeepStoredCopy();
    return kept;
}

void CParaDaten::DropWorkCopy()
{
    const int err = errno;
    CloseFile(kWorkFile);
    struct stat st {};
    if (lstat(GetFileName(kWorkFile), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
        platform::MayWrite(GetFileName(kWorkFile)))
        unlink(GetFileName(kWorkFile));
    errno = err;
}

bool CParaDaten::ReadBytes(int file, int area, UINT address, UINT count, BYTE* buffer)
{
    CEepromFile* f = GetFile(file);
    return f && count <= 255 && f->ReadBytes(area, address, count, buffer);
}

bool CParaDaten::WriteBytes(int file, int area, UINT address, UINT count, const BYTE* bytes)
{
    CEepromFile* f = GetFile(file);
    return f && count <= 255 && f->WriteBytes(area, address, count, bytes);
}
