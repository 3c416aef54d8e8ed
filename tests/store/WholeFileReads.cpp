// A pread(2) in place of the C library's for the store tests: it reads with the system call and counts the passes
// over a whole file, by the file's path.
#include "WholeFileReads.h"

#include "store/CEepromFile.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

std::map<std::string, unsigned long>& Counts()
{
    static std::map<std::string, unsigned long> counts;
    return counts;
}

// The read FailRead asked to fail: its file, the reads still to come before it, and its error.
struct Failing {
    std::string path;
    unsigned long left = 0;
    int error = 0;
};

Failing& ToFail()
{
    static Failing failing;
    return failing;
}

std::string Canonical(const std::string& path)
{
    return std::filesystem::weakly_canonical(std::filesystem::absolute(path)).string();
}

// True when this read is the one FailRead asked to fail.
bool FailHere(int fd)
{
    std::lock_guard<std::mutex> guard(Lock());
    Failing& failing = ToFail();
    if (failing.left == 0)
        return false;
    char path[PATH_MAX];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return length > 0 && std::string(path, static_cast<size_t>(length)) == failing.path && --failing.left == 0;
}

}  // namespace

extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset)
{
    if (FailHere(fd)) {
        errno = ToFail().error;
        return -1;
    }
    const auto n = static_cast<ssize_t>(syscall(SYS_pread64, fd, buffer, count, offset));
    struct stat st {};
    if (n <= 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        (offset != CEepromFile::kArea0Start && (offset + n != st.st_size || n < st.st_size / 2)))
        return n;
    const int saved = errno;
    char path[PATH_MAX];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    if (length > 0) {
        std::lock_guard<std::mutex> guard(Lock());
        ++Counts()[std::string(path, static_cast<size_t>(length))];
    }
    errno = saved;
    return n;
}

void FailRead(const std::string& path, unsigned long n, int error)
{
    const std::string key = Canonical(path);
    std::lock_guard<std::mutex> guard(Lock());
    ToFail() = {key, n, error};
}

unsigned long WholeFileReads(const std::string& path)
{
    const std::string key = Canonical(path);
    std::lock_guard<std::mutex> guard(Lock());
    const auto it = Counts().find(key);
    return it == Counts().end() ? 0 : it->second;
}
