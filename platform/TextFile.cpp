// Binary CR LF line I/O and whole-file helpers.
#include "platform/TextFile.h"
#include "platform/AccessList.h"

#include "platform/PosixFile.h"
#include "platform/ProcessUmask.h"
#include "platform/Win32File.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int OpenRegularFile(const char* path)
{
    if (!path) {
        errno = ENOENT;
        return -1;
    }
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || OthersFileInOwnFolder(path, st)) {
        const int err = S_ISREG(st.st_mode) ? errno : EINVAL;
        close(fd);
        errno = err;
        return -1;
    }
    // A regular file never blocks; reads go on as usual.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::FILE* OpenRegularForReading(const char* path)
{
    const int fd = OpenRegularFile(path);
    if (fd < 0)
        return nullptr;
    std::FILE* file = fdopen(fd, "rb");
    if (!file)
        close(fd);
    return file;
}

int OpenOwnFile(const char* path, int flags)
{
    return OpenOwnFileIn(AT_FDCWD, path, path, flags);
}

int OpenOwnFileIn(int folder, const char* name, const char* shown, int flags)
{
    if (!name || !shown) {
        errno = ENOENT;
        return -1;
    }
    if (!MayWrite(shown))
        return -1;
    // What stands in the place already is looked at before it is opened, so a device is not even opened; the
    // descriptor is checked again, since the place may change in between.
    struct stat st {};
    if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
        errno = S_ISLNK(st.st_mode) ? ELOOP : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    int fd = openat(folder, name, (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    // Someone else's file: the run writes only in files of its own; in its own folder, it makes one in its place.
    if (fd < 0 && errno == EACCES) {
        // The cause stays the open's where no such file stands there.
        if (fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_uid != geteuid())
            fd = OwnFileInPlaceOfOthers(shown, st, flags, folder, name);
        else
            errno = EACCES;
    }
    if (fd < 0)
        return -1;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid != geteuid()) {
        close(fd);
        fd = OwnFileInPlaceOfOthers(shown, st, flags, folder, name);
        if (fd < 0)
            return -1;
    }
    int err = 0;
    if (fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode))
        err = EINVAL;
    else if (st.st_nlink != 1)
        err = EMLINK;
    else if ((flags & O_TRUNC) && ftruncate(fd, 0) != 0)
        err = errno;
    if (err != 0) {
        close(fd);
        errno = err;
        return -1;
    }
    // A regular file never blocks; writes go on as usual.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::FILE* OpenForWriting(const char* path, const char* mode)
{
    const bool append = mode && std::strchr(mode, 'a');
    const int fd = OpenOwnFile(path, O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC));
    if (fd < 0)
        return nullptr;
    std::FILE* file = fdopen(fd, append ? "ab" : "wb");
    if (!file)
        close(fd);
    return file;
}

LineRead ReadLineUpTo(std::FILE* file, CString& line, size_t maxLength)
{
    std::string text;
    bool any = false;
    int c;
    while ((c = std::getc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        // One byte more than the line may hold can still be the "\r" of its line end.
        if (text.size() > maxLength)
            return LineRead::TooLong;
        text += static_cast<char>(c);
    }
    if (!any)
        return LineRead::End;
    if (c == '\n' && !text.empty() && text.back() == '\r')
        text.pop_back();
    if (text.size() > maxLength)
        return LineRead::TooLong;
    line = CString(std::move(text));
    return LineRead::Line;
}

bool ReadLine(std::FILE* file, CString& line)
{
    return ReadLineUpTo(file, line, std::string::npos) == LineRead::Line;
}

bool WriteLine(std::FILE* file, const char* text)
{
    if (text && std::fputs(text, file) == EOF)
        return false;
    return std::fputs("\r\n", file) != EOF;
}

bool ReadWholeFile(const char* path, std::string& bytes, size_t maxBytes)
{
    return ReadWholeOpenedFile(OpenRegularFile(path), bytes, maxBytes);
}

bool ReadWholeOpenedFile(int fd, std::string& bytes, size_t maxBytes)
{
    if (fd < 0)
        return false;
    std::FILE* f = fdopen(fd, "rb");
    if (!f) {
        close(fd);
        return false;
    }
    bytes.clear();
    char buffer[65536];
    size_t n;
    while (bytes.size() <= maxBytes && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        const size_t room = maxBytes - bytes.size();
        bytes.append(buffer, room < n ? room + 1 : n);
    }
    bool ok = !std::ferror(f) && bytes.size() <= maxBytes;
    std::fclose(f);
    return ok;
}

bool WriteFileAtomically(const char* path, const std::string& bytes, WriteCause* cause)
{
    return WriteFileAtomicallyIn(AT_FDCWD, path, bytes, cause);
}

bool WriteFileAtomicallyIn(int folder, const char* path, const std::string& bytes, WriteCause* cause)
{
    return WriteFileAtomicallyIn(
        folder, path, [&bytes](FileWriter& out) { out.Append(bytes); }, cause);
}

void FileWriter::Append(const char* data, size_t size)
{
    if (!m_ok)
        return;
    if (m_used + size > sizeof m_buffer) {
        if (!Flush())
            return;
        // What does not fit a buffer goes straight on.
        if (size >= sizeof m_buffer) {
            if (!WriteAll(m_fd, data, size)) {
                m_ok = false;
                m_error = errno;
            }
            return;
        }
    }
    std::memcpy(m_buffer + m_used, data, size);
    m_used += size;
}

bool FileWriter::Flush()
{
    if (m_ok && m_used > 0 && !WriteAll(m_fd, m_buffer, m_used)) {
        m_ok = false;
        m_error = errno;
    }
    m_used = 0;
    return m_ok;
}

bool FileWriter::Finish()
{
    const bool ok = Flush();
    if (!ok)
        errno = m_error;
    return ok;
}

bool WriteFileAtomicallyIn(int folder, const char* path, const std::function<void(FileWriter&)>& produce,
                           WriteCause* cause, WriteSync sync)
{
    // The one place check: a link in the target's place is neither followed nor replaced, a read-only file is kept.
    const PlaceVerdict place = JudgePlace(folder, path);
    if (!place.Takes()) {
        if (cause)
            *cause = place.cause;
        errno = place.cause.error;
        return false;
    }
    const bool exists = place.exists;
    const struct stat& existing = place.found;
    // A cause the error alone says, by the path where the write's path is one (a folder's names go through it).
    const auto failed = [&](int err) {
        if (cause && cause->error == 0)
            *cause = CauseOfFailure(err, folder == AT_FDCWD ? path : nullptr);
        errno = err;
        return false;
    };
    std::string temp;
    int fd = folder == AT_FDCWD ? CreateTemporaryBeside(path, temp) : CreateTemporaryIn(folder, path, temp);
    if (fd < 0)
        return failed(errno);
    bool ok;
    {
        FileWriter out(fd);
        produce(out);
        ok = out.Finish();
    }
    // The temporary is created 0600: give the file the target's permissions, owner and group where they can be kept
    // (never more open than the file it replaces), or the usual ones for a new file.
    mode_t mode = NewFileMode();
    ok = ok && (!exists || TakeOwnershipOf(fd, existing, folder, path, mode, cause));
    // The file replaced keeps its access list in the file that takes its place: only the file found there gives it,
    // and another put in its place meanwhile (or none) stays as it is.
    ListNotKept why;
    if (ok && exists && !KeepAccessList(folder, path, existing, fd, &why)) {
        ok = false;
        if (cause) {
            const int err = errno;
            *cause = WriteCause::Of(err, why.replaced ? CauseKind::ReplacedMeanwhile : CauseKind::AccessListNotKept);
            cause->shutOut = why.shutOut;
            cause->letsIn = why.letsIn;
        }
    }
    ok = ok && fchmod(fd, mode) == 0;
    ok = ok && (sync == WriteSync::Unsynced || fsync(fd) == 0);
    // Renamed while the temporary's lock is held, so no other run takes it for one a killed run left behind. An
    // unsynced file takes an existing file's place by exchanging the two names, and the replaced file goes under the
    // temporary's: a rename over a file makes file systems such as ext4 start writing the new one out at once, the
    // very disc work an unsynced write does without. A run killed between the two leaves the old file as a recorded
    // temporary, which the next start removes (platform::RemoveStaleTemporaries).
    if (ok && exists && sync == WriteSync::Unsynced &&
        renameat2(folder, temp.c_str(), folder, path, RENAME_EXCHANGE) == 0) {
        unlinkat(folder, temp.c_str(), 0);
        close(fd);
        return true;
    }
    ok = ok && renameat(folder, temp.c_str(), folder, path) == 0;
    const int err = errno;
    if (!ok)
        unlinkat(folder, temp.c_str(), 0);
    close(fd);
    return ok || failed(err);
}

}  // namespace platform
