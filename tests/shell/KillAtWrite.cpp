// Loaded into the program under test with LD_PRELOAD: the n-th write to a regular file (n from the environment
// variable KILL_AT_WRITE; a copy between files the kernel makes counts as one) writes the first half of its bytes and
// the process gets a signal, as a crash at the moment of the write would leave it: SIGKILL, or the signal
// KILL_SIGNAL names (SIGTERM, SIGHUP, SIGINT), as the desktop or the terminal sends it at any moment. Only a test
// loads it.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long g_writes = 0;

// True when this write is the one to die in.
bool DieHere(int fd)
{
    static const long target = [] {
        const char* n = std::getenv("KILL_AT_WRITE");
        return n ? std::atol(n) : 0L;
    }();
    struct stat st {};
    if (target <= 0 || fd <= 2 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return ++g_writes == target;
}

// The signal the process gets in the middle of the write.
int Signal()
{
    const char* name = std::getenv("KILL_SIGNAL");
    if (name && std::strcmp(name, "SIGTERM") == 0)
        return SIGTERM;
    if (name && std::strcmp(name, "SIGHUP") == 0)
        return SIGHUP;
    if (name && std::strcmp(name, "SIGINT") == 0)
        return SIGINT;
    return SIGKILL;
}

template <class F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size)
{
    static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (DieHere(fd)) {
        real(fd, data, size / 2);
        raise(Signal());
    }
    return real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    static auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (DieHere(fd)) {
        real(fd, data, size / 2, offset);
        raise(Signal());
    }
    return real(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset)
{
    static auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    if (DieHere(fd)) {
        real(fd, data, size / 2, offset);
        raise(Signal());
    }
    return real(fd, data, size, offset);
}

ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t size, unsigned flags)
{
    static auto real = Next<ssize_t (*)(int, off_t*, int, off_t*, size_t, unsigned)>("copy_file_range");
    if (DieHere(out)) {
        real(in, inOffset, out, outOffset, size / 2, flags);
        raise(Signal());
    }
    return real(in, inOffset, out, outOffset, size, flags);
}

}  // extern "C"
