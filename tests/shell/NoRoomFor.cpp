// Loaded into the program under test with LD_PRELOAD: creating the file named by the environment variable
// NO_ROOM_FOR (its last path component, in any folder; by open(2)) fails with ENOSPC, as on a disc without room for
// one more file, and so does creating any file in a folder named by NO_ROOM_IN (its last path component; by open(2)
// or openat(2)); every other file opens as usual. Only a test loads it.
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

}  // namespace

extern "C" int open(const char* path, int flags, ...)
{
    static auto real = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    if (NoRoomFor(AT_FDCWD, path, flags, true)) {
        errno = ENOSPC;
        return -1;
    }
    return real(path, flags, mode);
}

extern "C" int openat(int at, const char* path, int flags, ...)
{
    static auto real = reinterpret_cast<int (*)(int, const char*, int, ...)>(dlsym(RTLD_NEXT, "openat"));
    va_list args;
    va_start(args, flags);
    const mode_t mode = ModeOf(flags, args);
    va_end(args);
    if (NoRoomFor(at, path, flags, false)) {
        errno = ENOSPC;
        return -1;
    }
    return real(at, path, flags, mode);
}
