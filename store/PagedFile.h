// An open file read through a cache of 4 KB pages and written through at once.
//
// Reads fetch the pages they touch once and serve every later read from memory; writes go to the disc at once (so a
// failed write is reported by the write that failed) and into the cache. The file must not be changed by anyone
// else while it is open.
//
// A file opened to be replaced whole is never changed in place: the first write copies it into a locked temporary
// beside it, every write goes there, and Close puts the temporary in the file's place with one rename. A run killed
// at any moment leaves the file as it was or with all the writes of the open; a write that failed drops them all.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

class PagedFile {
public:
    // What tells one state of a file from another without reading it: the file itself (device and inode), its
    // length and the times of its last change of content and of its inode.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        timespec modified{};
        timespec changed{};
        bool operator==(const Identity& other) const;
    };

    PagedFile() = default;
    ~PagedFile();
    PagedFile(const PagedFile&) = delete;
    PagedFile& operator=(const PagedFile&) = delete;

    // open(2) flags and mode; false when the file cannot be opened.
    bool Open(const char* path, int flags, int mode = 0666, bool replaceWhole = false);
    // False when closing reported an error (data may not have reached the disc) or, for a file replaced whole, when
    // its writes could not be put in its place (the file then stays as it was before the open).
    bool Close();
    bool IsOpen() const { return m_fd >= 0; }
    // The file carried no write permission bit when it was opened (the platform's read-only attribute).
    bool IsReadOnly() const { return m_readOnly; }

    // The bytes from position on, up to length or the end of the file: a pointer into the cache and their count.
    // Null, with none available, for a position outside the file and when the bytes could not be read; ReadError
    // tells the two apart.
    const char* Read(long position, size_t length, size_t& available);
    // The cause (errno) of the first read since the open that failed on bytes the file held: an error of the disc,
    // never the end of the file met early (a file cut while open). 0 while no read failed so.
    int ReadError() const { return m_readError; }
    // Copies length bytes from position on out of the file itself, past the cache, which stays as it was; false
    // with errno set when the file holds fewer (ENODATA) or cannot be read.
    bool ReadPast(long position, char* out, size_t length) const;
    // Writes all bytes at position; false when any could not be written. Never changes the file's length: a write
    // that reaches past the end, or into a file whose length changed since it was opened, writes nothing.
    bool Write(long position, const char* data, size_t length);
    long Size() const { return m_size; }
    // The identity of the open file as it is now; an identity no file has when it is not open or cannot be asked.
    Identity CurrentIdentity() const;

private:
    static constexpr long kPageSize = 4096;
    bool Load(long first, long end);
    void Resize(long size);
    // Moves the open file's content into the temporary that later writes go to.
    bool BeginReplacement();

    int m_fd = -1;
    long m_size = 0;
    long m_capacity = 0;
    bool m_readOnly = false;
    std::string m_path;
    unsigned m_mode = 0;             // permission bits of the file as opened
    bool m_replaceWhole = false;
    std::string m_replacement;       // the temporary that takes the writes, once the first write came
    bool m_writeFailed = false;
    int m_writeError = 0;            // the errno of the first write that failed
    int m_readError = 0;             // the errno of the first read that failed on bytes the file held
    std::unique_ptr<char[]> m_cache;  // bytes of unloaded pages are undefined
    std::vector<char> m_loaded;  // one flag per page
};
