// Loaded into the program under test with LD_PRELOAD, as on a disc without room for one more file; every other file
// opens and moves as usual. Only a test loads it.
//  - NO_ROOM_FOR: creating the file of that name (its last path component, in any folder; by open(2)) fails with
//    ENOSPC.
//  - NO_ROOM_IN: creating any file in a folder of that name (its last path component; by open(2) or openat(2)) fails
//    with ENOSPC.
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

std::string LastName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path of the folder open as at (AT_FDCWD: the current folder); empty when it cannot be had.
std::string FolderPath(int at)
{
    if (at == AT_FDCWD) {
        char here[PATH_MAX];
        return getcwd(here, sizeof here) ? std::string(here) : std::string();
    }
    char path[PATH_MAX];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(at)).c_str(), path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

bool NoRoomFor(int at, const char* path, int flags, bool byName)
{
    static const char* name = std::getenv("NO_ROOM_FOR");
    static const char* folder = std::getenv("NO_ROOM_IN");
    if (!path || !(flags & O_CREAT))
        return false;
    struct stat st {};
    if (fstatat(at, path, &st, 0) == 0)
        return false;
    const std::string file(path);
    if (byName && name && *name && LastName(file) == name)
        return true;
    if (!folder || !*folder)
        return false;
    const size_t slash = file.find_last_of('/');
    const std::string parent = slash == std::string::npos ? FolderPath(at)
        : file[0] == '/'                                  ? file.substr(0, slash)
                                                          : FolderPath(at) + "/" + file.substr(0, slash);
    return LastName(parent) == folder;
}

mode_t ModeOf(int flags, va_list args)
{
    return (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

// Whether path, looked up in the folder open as at, is the file NO_ROOM_AT names.
bool NoRoomAt(int at, const char* path)
{
    static const char* end = std::getenv("NO_ROOM_AT");
    if (!end || !*end || !path)
        return false;
    const std::string full = path[0] == '/' ? std::string(path) : FolderPath(at) + "/" + path;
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
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    if (NoRoomFor(AT_FDCWD, path, flags, true))
        return NoRoom();
    return real(path, flags, mode);
}

int openat(int at, const char* path, int flags, ...)
{
    static auto real = Next<int (*)(int, const char*, int, ...)>("openat");
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    if (NoRoomFor(at, path, flags, false))
        return NoRoom();
    return real(at, path, flags, mode);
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
