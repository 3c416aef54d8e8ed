// Line-oriented text files with CR LF line ends, read and written in binary mode so byte positions are exact.
#pragma once

#include "platform/CString.h"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Opens a file that comes from outside for reading without waiting on it: a FIFO, a device or a folder named where a
// file is expected is refused at once (-1, errno EINVAL for what is no regular file), so no reader ever blocks in
// open() or reads a stream without end. The descriptor is close-on-exec.
int OpenRegularFile(const char* path);
// The same as a binary stream; null on failure.
std::FILE* OpenRegularForReading(const char* path);

// Opens a file of the program's own for writing in place (flags: O_WRONLY or O_RDWR, with O_CREAT, O_TRUNC or
// O_APPEND as wanted), without waiting on it and without writing anywhere but into that file: a symbolic link in its
// place fails (errno ELOOP); a FIFO, a device or a folder there fails at once (EINVAL, or what open() says, such as
// ENXIO for a FIFO nobody reads), and so does a file that has another name besides this one (EMLINK), since a write
// through a hard link someone planted would change a file elsewhere. O_TRUNC takes effect only once the file has
// passed these checks. The descriptor is close-on-exec and blocking. -1 on failure.
int OpenOwnFile(const char* path, int flags);
// The same with name a file name in the folder open as folder (a descriptor; AT_FDCWD: the current folder), shown as
// shown in lines and to the write check.
int OpenOwnFileIn(int folder, const char* name, const char* shown, int flags);
// The same as a stream for writing ("wb": created or emptied; "ab": created or appended to). Null on failure.
std::FILE* OpenForWriting(const char* path, const char* mode);

// What a bounded line read found.
enum class LineRead { Line, End, TooLong };
// Reads one line of at most maxLength characters (its line end not counted), stripping "\r\n" or "\n". A longer
// line is not taken: TooLong, after at most maxLength + 2 bytes were read, and the stream stands inside that line.
LineRead ReadLineUpTo(std::FILE* file, CString& line, size_t maxLength);

// Reads one line of any length; strips a trailing "\r\n" or "\n" (a lone "\r" elsewhere is kept).
// Returns false at end of file when nothing was read, or on a read error.
bool ReadLine(std::FILE* file, CString& line);

// Writes the text and "\r\n". Returns false when any byte could not be written.
bool WriteLine(std::FILE* file, const char* text);

// Reads a whole regular file (opened as OpenRegularFile does) into bytes. Returns false when it cannot be opened or
// read, or when it holds more than maxBytes bytes (then at most maxBytes + 1 bytes were read).
bool ReadWholeFile(const char* path, std::string& bytes, size_t maxBytes = static_cast<size_t>(-1));
// The same with the file already open as fd (a regular file opened for reading; -1: it could not be opened), which
// is closed.
bool ReadWholeOpenedFile(int fd, std::string& bytes, size_t maxBytes = static_cast<size_t>(-1));

// Writes a file so that it is never left half-written: the bytes go to a temporary file in the target's folder,
// which then replaces the target in one rename. The file keeps the permission bits, owner and group of the file it
// replaces, as a copy keeps the target's (platform::TakeOwnershipOf); a new file gets those of a newly created one.
// Returns false (and leaves the target untouched) on any failure, and where the place check refuses the place
// (platform::JudgePlace: a symbolic link, neither followed nor replaced; a folder; a read-only file), or where the
// file found there was replaced or removed meanwhile; cause, when given, receives the cause of a failure, from which
// its line is made (platform::ReportUnwritten).
struct WriteCause;
bool WriteFileAtomically(const char* path, const std::string& bytes, WriteCause* cause = nullptr);
// The same with path a file name in the folder open as folder (a descriptor; AT_FDCWD: the current folder), where
// the temporary is made and renamed too.
bool WriteFileAtomicallyIn(int folder, const char* path, const std::string& bytes, WriteCause* cause = nullptr);

// Takes a file's bytes in order and writes them to a descriptor a buffer at a time, so that a large file is never
// held whole in memory.
class FileWriter {
public:
    explicit FileWriter(int fd) : m_fd(fd) {}
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Append(const char* data, size_t size);
    void Append(std::string_view text) { Append(text.data(), text.size()); }
    // Writes what is still buffered; false when any byte could not be written (errno set).
    bool Finish();

private:
    bool Flush();

    int m_fd;
    bool m_ok = true;
    int m_error = 0;
    size_t m_used = 0;
    char m_buffer[16384];
};

// Whether a whole write waits until the new file is on the disc before it takes the target's place (Synced), so that
// it stands old or new after a crash of the system too; or puts it in place at once (Unsynced), for a scratch file
// that is always made again from its source before anyone reads it after a restart: it then also takes an existing
// file's place by exchanging the two names and removing the old file, since a rename over a file makes some file
// systems (ext4) start writing the new one out at once. A run killed meanwhile leaves the target old or new, never
// torn, either way.
enum class WriteSync { Synced, Unsynced };

// WriteFileAtomicallyIn with the bytes handed to the writer by produce, in order.
bool WriteFileAtomicallyIn(int folder, const char* path, const std::function<void(FileWriter&)>& produce,
                           WriteCause* cause = nullptr, WriteSync sync = WriteSync::Synced);

}  // namespace platform
