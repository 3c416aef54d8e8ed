// Loaded into the program under test with LD_PRELOAD: plays another program that puts another file in the place of one
// the program has just opened. Right after the program's first openat2(2) of a file named by SWAP_NAME (its last path
// component) has opened it, the file named by SWAP_WITH (a full path; a symbolic link is moved as itself) is renamed
// over the file that was opened, so that whatever the program reads by that name afterwards is the other file. The
// program reaches the system call through syscall(2), as it has no wrapper of its own. Only a test loads it.
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::string PathOf(long fd)
{
    char path[PATH_MAX];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

bool NamesTheFile(const char* path, const char* name)
{
    const char* slash = std::strrchr(path, '/');
    return std::strcmp(slash ? slash + 1 : path, name) == 0;
}

}  // namespace

extern "C" long syscall(long number, ...)
{
    static auto real = reinterpret_cast<long (*)(long, ...)>(dlsym(RTLD_NEXT, "syscall"));
    va_list args;
    va_start(args, number);
    long a[6];
    for (long& argument : a)
        argument = va_arg(args, long);
    va_end(args);
    const long result = real(number, a[0], a[1], a[2], a[3], a[4], a[5]);
    static bool swapped = false;
    const char* name = std::getenv("SWAP_NAME");
    const char* with = std::getenv("SWAP_WITH");
    if (number != SYS_openat2 || result < 0 || swapped || !name || !with || !a[1] ||
        !NamesTheFile(reinterpret_cast<const char*>(a[1]), name))
        return result;
    swapped = true;
    const int err = errno;
    const std::string opened = PathOf(result);
    if (!opened.empty() && rename(with, opened.c_str()) != 0)
        std::fprintf(stderr, "swap-after-open: %s over %s: %s\n", with, opened.c_str(), std::strerror(errno));
    errno = err;
    return result;
}
