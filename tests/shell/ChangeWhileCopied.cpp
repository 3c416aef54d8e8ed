// Loaded into the program under test with LD_PRELOAD: plays another program that writes a file while the program
// copies it. At the first copy_file_range(2) whose source is the file named by CHANGE_SOURCE (its last path
// component) and whose target is one of the program's temporaries, the source is changed as CHANGE_WHILE_COPIED says
// before the kernel copies: "cut" (to half its size), "empty", "grow" (a page more) or "rewrite" (1,000 bytes in
// place, its size kept). "short" changes nothing, but the kernel then copies half of what is asked and after that
// nothing, as a file system that copies in parts. With CHANGE_WHEN=open the change comes earlier: as the program
// opens the source to copy it (its openat(2) of that file, the way the copy opens it; the program reads and checks its
// working files through open(2)), so that the copy finds the changed file as it opens it and sees no change while it
// copies. "replace" plays another run that stores its set beside the drawing at that moment instead: the file named by
// CHANGE_WITH is renamed over the one named by CHANGE_TARGET (full paths), the source left as it is. "meet" lets two
// runs meet there: each puts a file named by its process number into the folder CHANGE_MEET and goes on once two
// are there (or after 5 s), so that both have opened what they replace before either copies. With
// CHANGE_WHEN=temporary, "replace" comes at another moment, for every way the program writes a file through a
// temporary (a copy, a whole write, a replace with a backup): as the program makes its first temporary in the folder
// of CHANGE_TARGET (an openat(2) that creates a file named as the program names its temporaries), right after it has
// looked at what stands at its target and before it writes anything there. Only a test loads it.
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

std::string PathOf(int fd)
{
    char path[PATH_MAX];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

std::string LastComponent(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Change(const std::string& path, const std::string& how)
{
    if (how == "meet") {
        const char* folder = std::getenv("CHANGE_MEET");
        if (!folder)
            return;
        const std::string mine = std::string(folder) + "/" + std::to_string(getpid());
        const int fd = open(mine.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0)
            close(fd);
        for (int waited = 0; waited < 5000; ++waited) {
            int count = 0;
            if (DIR* dir = opendir(folder)) {
                while (const dirent* entry = readdir(dir))
                    count += entry->d_name[0] != '.' ? 1 : 0;
                closedir(dir);
            }
            if (count >= 2)
                return;
            const struct timespec pause = {0, 1000000};
            nanosleep(&pause, nullptr);
        }
        return;
    }
    if (how == "replace") {
        const char* with = std::getenv("CHANGE_WITH");
        const char* target = std::getenv("CHANGE_TARGET");
        if (with && target)
            (void)rename(with, target);
        return;
    }
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return;
    if (how == "cut" || how == "empty") {
        (void)truncate(path.c_str(), how == "cut" ? st.st_size / 2 : 0);
        return;
    }
    const int fd = open(path.c_str(), O_WRONLY | (how == "grow" ? O_APPEND : 0));
    if (fd < 0)
        return;
    const std::string bytes(how == "grow" ? 4096 : 1000, how == "grow" ? 'F' : '0');
    if (how == "grow")
        (void)write(fd, bytes.data(), bytes.size());
    else if (how == "rewrite")
        (void)pwrite(fd, bytes.data(), bytes.size(), st.st_size / 3);
    close(fd);
}

bool ChangeAtOpen()
{
    const char* when = std::getenv("CHANGE_WHEN");
    return when && std::strcmp(when, "open") == 0;
}

bool ChangeAtTemporary()
{
    const char* when = std::getenv("CHANGE_WHEN");
    return when && std::strcmp(when, "temporary") == 0;
}

// The folder, resolved, that holds the file path names from the folder open as folder; empty where it cannot be found.
std::string ResolvedFolderOf(int folder, const std::string& path)
{
    std::string full = path;
    if (path.empty() || path[0] != '/') {
        char cwd[PATH_MAX];
        const std::string base =
            folder == AT_FDCWD ? (getcwd(cwd, sizeof cwd) ? std::string(cwd) : std::string()) : PathOf(folder);
        full = base + "/" + path;
    }
    const std::string dir = full.substr(0, full.find_last_of('/'));
    char resolved[PATH_MAX];
    return realpath(dir.empty() ? "/" : dir.c_str(), resolved) ? std::string(resolved) : std::string();
}

// Whether an openat of path (from folder, with flags) makes one of the program's temporaries beside CHANGE_TARGET.
bool MakesTemporaryBesideTarget(int folder, const char* path, int flags)
{
    const char* target = std::getenv("CHANGE_TARGET");
    if (!target || !(flags & O_CREAT) || !(flags & O_EXCL) || LastComponent(path).rfind(".morv9274-", 0) != 0)
        return false;
    const std::string here = ResolvedFolderOf(folder, path);
    return !here.empty() && here == ResolvedFolderOf(AT_FDCWD, target);
}

}  // namespace

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    static auto real = reinterpret_cast<int (*)(int, const char*, int, ...)>(dlsym(RTLD_NEXT, "openat"));
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, unsigned));
        va_end(args);
    }
    static bool changed = false;
    const char* source = std::getenv("CHANGE_SOURCE");
    const char* how = std::getenv("CHANGE_WHILE_COPIED");
    if (!changed && how && ChangeAtTemporary() && MakesTemporaryBesideTarget(folder, path, flags)) {
        changed = true;
        Change(path, how);
    }
    if (!changed && source && how && ChangeAtOpen() && LastComponent(path) == source &&
        (flags & O_ACCMODE) == O_RDONLY) {
        changed = true;
        const int fd = real(folder, path, O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            Change(PathOf(fd), how);
            close(fd);
        }
    }
    return real(folder, path, flags, mode);
}

extern "C" ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t size, unsigned flags)
{
    static auto real =
        reinterpret_cast<ssize_t (*)(int, off_t*, int, off_t*, size_t, unsigned)>(dlsym(RTLD_NEXT, "copy_file_range"));
    static int calls = 0;  // of the copy played upon: 0 until it begins
    const char* source = std::getenv("CHANGE_SOURCE");
    const char* how = std::getenv("CHANGE_WHILE_COPIED");
    if (!source || !how || ChangeAtOpen() || ChangeAtTemporary())
        return real(in, inOffset, out, outOffset, size, flags);
    if (calls == 0) {
        const std::string from = PathOf(in);
        if (LastComponent(from) != source || LastComponent(PathOf(out)).rfind(".morv9274-", 0) != 0)
            return real(in, inOffset, out, outOffset, size, flags);
        calls = 1;
        if (std::strcmp(how, "short") != 0)
            Change(from, how);
        else
            return real(in, inOffset, out, outOffset, size / 2, flags);
    } else if (calls > 0 && std::strcmp(how, "short") == 0) {
        calls = -1;  // played once: every later copy as the kernel makes it
        return 0;
    }
    return real(in, inOffset, out, outOffset, size, flags);
}
