// Loaded into the program under test with LD_PRELOAD, as on a disc without room for one more file; every other file
// opens and moves as usual. Only a test loads it.
//  - NO_ROOM_FOR: creating the file of that name (its last path component, in any folder) fails with ENOSPC.
//  - NO_ROOM_AT: a file of that path's end (such as "para/para.par", matched at a folder boundary) gets no new
//    version: the program writes each new version beside it under a name of its own and then puts it in the file's
//    place, and that rename or link onto the file fails with ENOSPC, as the writing of the new version's bytes fails
//    on a full disc. The file itself stays as it is.
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool NoRoomFor(const char* path, int flags)
{
    static const char* name = std::getenv("NO_ROOM_FOR");
    if (!name || !*name || !path || !(flags & O_CREAT))
        return false;
    const char* last = std::strrchr(path, '/');
    last = last ? last + 1 : path;
    struct stat st {};
    return std::strcmp(last, name) == 0 && stat(path, &st) != 0;
}

// The folder open as fd (AT_FDCWD: the current one) as a path; empty when the system does not tell it.
std::string FolderOf(int fd)
{
    char path[PATH_MAX];
    if (fd == AT_FDCWD)
        return getcwd(path, sizeof path) ? std::string(path) : std::string();
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

// Whether path, looked up in the folder open as at, is the file NO_ROOM_AT names.
bool NoRoomAt(int at, const char* path)
{
    static const char* end = std::getenv("NO_ROOM_AT");
    if (!end || !*end || !path)
        return false;
    const std::string full = path[0] == '/' ? std::string(path) : FolderOf(at) + "/" + path;
    const std::string tail = std::string("/") + end;
    return full.size() >= tail.size() && full.compare(full.size() - tail.size(), tail.size(), tail) == 0;
}

template <class F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int NoRoom()
{
    errno = ENOSPC;
    return -1;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    static auto real = Next<int (*)(const char*, int, ...)>("open");
    mode_t mode = 0;
    if (flags & O_CREAT) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    if (NoRoomFor(path, flags))
        return NoRoom();
    return real(path, flags, mode);
}

int rename(const char* from, const char* to) noexcept
{
    static auto real = Next<int (*)(const char*, const char*)>("rename");
    return NoRoomAt(AT_FDCWD, to) ? NoRoom() : real(from, to);
}

int renameat(int fromAt, const char* from, int toAt, const char* to) noexcept
{
    static auto real = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return NoRoomAt(toAt, to) ? NoRoom() : real(fromAt, from, toAt, to);
}

int renameat2(int fromAt, const char* from, int toAt, const char* to, unsigned int flags) noexcept
{
    static auto real = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return NoRoomAt(toAt, to) ? NoRoom() : real(fromAt, from, toAt, to, flags);
}

int link(const char* from, const char* to) noexcept
{
    static auto real = Next<int (*)(const char*, const char*)>("link");
    return NoRoomAt(AT_FDCWD, to) ? NoRoom() : real(from, to);
}

int linkat(int fromAt, const char* from, int toAt, const char* to, int flags) noexcept
{
    static auto real = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
    return NoRoomAt(toAt, to) ? NoRoom() : real(fromAt, from, toAt, to, flags);
}

}  // extern "C"
