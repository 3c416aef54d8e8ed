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

}  // namespace

extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset)
{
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

unsigned long WholeFileReads(const std::string& path)
{
    const std::string key = std::filesystem::weakly_canonical(std::filesystem::absolute(path)).string();
    std::lock_guard<std::mutex> guard(Lock());
    const auto it = Counts().find(key);
    return it == Counts().end() ? 0 : it->second;
}
