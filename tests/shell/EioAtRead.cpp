// Loaded into the program under test with LD_PRELOAD: the n-th read of the file named by the environment variable
// EIO_READ_OF (its last path component, in any folder; n from EIO_AT_READ), counting pread(2), read(2) and readv(2)
// alike, fails with EIO, as a read of a failing disc does; every other read reads as usual ("n+": the n-th and every
// read after it fail, as on a disc whose place under the file has gone bad). When it fails that read,
// it makes the file named by EIO_INJECTED, so that a test knows the run came so far. Only a test loads it.
#include "FileOfDescriptor.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

long g_reads = 0;

// True when this read is the one to fail.
bool FailHere(int fd)
{
    static const long target = [] {
        const char* n = std::getenv("EIO_AT_READ");
        return n ? std::atol(n) : 0L;
    }();
    static const bool onwards = [] {
        const char* n = std::getenv("EIO_AT_READ");
        return n && *n && n[std::strlen(n) - 1] == '+';
    }();
    static const char* name = std::getenv("EIO_READ_OF");
    if (target <= 0 || !name || !*name)
        return false;
    if (!interposer::NamesTheFile(fd, name))
        return false;
    ++g_reads;
    if (g_reads != target && !(onwards && g_reads > target))
        return false;
    if (const char* injected = std::getenv("EIO_INJECTED")) {
        const int marker = open(injected, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (marker >= 0)
            close(marker);
    }
    return true;
}

template <class F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t pread(int fd, void* buffer, size_t size, off_t offset)
{
    static auto real = Next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    if (FailHere(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd, buffer, size, offset);
}

ssize_t pread64(int fd, void* buffer, size_t size, off_t offset)
{
    static auto real = Next<ssize_t (*)(int, void*, size_t, off_t)>("pread64");
    if (FailHere(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd, buffer, size, offset);
}

ssize_t read(int fd, void* buffer, size_t size)
{
    static auto real = Next<ssize_t (*)(int, void*, size_t)>("read");
    if (FailHere(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd, buffer, size);
}

ssize_t readv(int fd, const struct iovec* parts, int count)
{
    static auto real = Next<ssize_t (*)(int, const struct iovec*, int)>("readv");
    if (FailHere(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd, parts, count);
}

}  // extern "C"
