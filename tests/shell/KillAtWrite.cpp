// Loaded into the program under test with LD_PRELOAD: the n-th write to a regular file (n from the environment
// variable KILL_AT_WRITE; a copy between files the kernel makes counts as one) writes the first half of its bytes and
// the process gets a signal, as a crash at the moment of the write would leave it: SIGKILL, or the signal
// KILL_SIGNAL names (SIGTERM, SIGHUP, SIGINT), as the desktop or the terminal sends it at any moment.
// With KILL_BEFORE_CHANGE (n) instead, the process gets the signal just before its n-th call that changes anything on
// the disc or in what other processes see of it: a file opened for writing or made, removed, renamed, linked, cut,
// given other permissions, a folder made or removed, a lock taken, a socket bound, or a write to a regular file. Only a
// test loads it.
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long g_writes = 0;

long g_changes = 0;

long Setting(const char* name)
{
    const char* n = std::getenv(name);
    return n ? std::atol(n) : 0L;
}

// True when this write is the one to die in.
bool DieHere(int fd)
{
    static const long target = Setting("KILL_AT_WRITE");
    struct stat st {};
    if (target <= 0 || fd <= 2 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return ++g_writes == target;
}

int Signal();

// Counts a call that changes something; the process gets its signal before the one KILL_BEFORE_CHANGE names.
void BeforeChange()
{
    static const long target = Setting("KILL_BEFORE_CHANGE");
    if (target > 0 && ++g_changes == target)
        raise(Signal());
}

// A write to a regular file counts as a change.
void BeforeWrite(int fd)
{
    struct stat st {};
    if (fd > 2 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        BeforeChange();
}

bool Changes(int flags)
{
    return (flags & (O_CREAT | O_TRUNC | O_WRONLY | O_RDWR)) != 0;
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
    BeforeWrite(fd);
    if (DieHere(fd)) {
        real(fd, data, size / 2);
        raise(Signal());
    }
    return real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    static auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    BeforeWrite(fd);
    if (DieHere(fd)) {
        real(fd, data, size / 2, offset);
        raise(Signal());
    }
    return real(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset)
{
    static auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    BeforeWrite(fd);
    if (DieHere(fd)) {
        real(fd, data, size / 2, offset);
        raise(Signal());
    }
    return real(fd, data, size, offset);
}

ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t size, unsigned flags)
{
    static auto real = Next<ssize_t (*)(int, off_t*, int, off_t*, size_t, unsigned)>("copy_file_range");
    BeforeWrite(out);
    if (DieHere(out)) {
        real(in, inOffset, out, outOffset, size / 2, flags);
        raise(Signal());
    }
    return real(in, inOffset, out, outOffset, size, flags);
}

// The calls that change something besides writes: each counts once, before it is made.
#define MORV_CHANGE(ret, name, params, args)                                                                           \
    ret name params                                                                                                    \
    {                                                                                                                  \
        static auto real = Next<ret(*) params>(#name);                                                                 \
        BeforeChange();                                                                                                \
        return real args;                                                                                              \
    }

MORV_CHANGE(int, unlink, (const char* path), (path))
MORV_CHANGE(int, unlinkat, (int at, const char* path, int flags), (at, path, flags))
MORV_CHANGE(int, rename, (const char* from, const char* to), (from, to))
MORV_CHANGE(int, renameat, (int a, const char* from, int b, const char* to), (a, from, b, to))
MORV_CHANGE(int, renameat2, (int a, const char* from, int b, const char* to, unsigned flags), (a, from, b, to, flags))
MORV_CHANGE(int, link, (const char* from, const char* to), (from, to))
MORV_CHANGE(int, linkat, (int a, const char* from, int b, const char* to, int flags), (a, from, b, to, flags))
MORV_CHANGE(int, symlink, (const char* target, const char* path), (target, path))
MORV_CHANGE(int, mkdir, (const char* path, mode_t mode), (path, mode))
MORV_CHANGE(int, mkdirat, (int at, const char* path, mode_t mode), (at, path, mode))
MORV_CHANGE(int, rmdir, (const char* path), (path))
MORV_CHANGE(int, ftruncate, (int fd, off_t length), (fd, length))
MORV_CHANGE(int, fchmod, (int fd, mode_t mode), (fd, mode))
MORV_CHANGE(int, chmod, (const char* path, mode_t mode), (path, mode))
MORV_CHANGE(int, fchmodat, (int at, const char* path, mode_t mode, int flags), (at, path, mode, flags))
MORV_CHANGE(int, fchown, (int fd, uid_t owner, gid_t group), (fd, owner, group))
MORV_CHANGE(int, flock, (int fd, int operation), (fd, operation))
MORV_CHANGE(int, bind, (int fd, const struct sockaddr* address, socklen_t length), (fd, address, length))

#undef MORV_CHANGE

// open and fcntl take a third argument only for some calls; each that makes, writes or locks counts.
#define MORV_OPEN(name, params, lead)                                                                                  \
    int name params                                                                                                    \
    {                                                                                                                  \
        static auto real = Next<int(*) params>(#name);                                                                 \
        va_list args;                                                                                                  \
        va_start(args, flags);                                                                                         \
        const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;                                \
        va_end(args);                                                                                                  \
        if (Changes(flags))                                                                                            \
            BeforeChange();                                                                                            \
        return real(lead, flags, mode);                                                                                \
    }

#define MORV_AT_PATH at, path
MORV_OPEN(open, (const char* path, int flags, ...), path)
MORV_OPEN(open64, (const char* path, int flags, ...), path)
MORV_OPEN(openat, (int at, const char* path, int flags, ...), MORV_AT_PATH)
MORV_OPEN(openat64, (int at, const char* path, int flags, ...), MORV_AT_PATH)

#define MORV_FCNTL(name)                                                                                               \
    int name(int fd, int command, ...)                                                                                 \
    {                                                                                                                  \
        static auto real = Next<int (*)(int, int, ...)>(#name);                                                        \
        va_list args;                                                                                                  \
        va_start(args, command);                                                                                       \
        void* argument = va_arg(args, void*);                                                                          \
        va_end(args);                                                                                                  \
        if (command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW)            \
            BeforeChange();                                                                                            \
        return real(fd, command, argument);                                                                            \
    }

MORV_FCNTL(fcntl)
MORV_FCNTL(fcntl64)

#undef MORV_OPEN
#undef MORV_AT_PATH
#undef MORV_FCNTL

}  // extern "C"
