// The temporaries a run killed halfway left behind: looked at and removed through their folders.
#include "platform/StaleTemporaries.h"

#include "platform/OpenedFolder.h"
#include "platform/TemporaryRecord.h"
#include "platform/Win32File.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

bool Before(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

int RemoveStaleTemporaries(const struct timespec& before)
{
    TemporaryRecord& record = TemporaryRecord::OfProcess();
    if (!record.IsUsed())
        return 0;
    int removed = 0;
    std::vector<std::string> kept;
    for (const std::string& path : record.Entries()) {
        const size_t slash = path.find_last_of('/');
        if (path.empty() || path[0] != '/' || !IsOwnTemporaryName(path.c_str() + slash + 1))
            continue;
        // The file is looked at and removed through its folder, opened once: the entry removed is the one checked,
        // wherever someone moves the folder or puts another in its place meanwhile.
        const std::string folderPath = slash == 0 ? "/" : path.substr(0, slash);
        const std::string name = path.substr(slash + 1);
        const int folder = OpenFolderFollowingTrustedLinks(folderPath.c_str(), O_PATH);
        const int fd = folder < 0 ? -1 : openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            // Gone (renamed over its target, or removed): nothing left to do. A file that cannot be reached now is
            // looked at again by the next run.
            if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
                kept.push_back(path);
            if (folder >= 0)
                close(folder);
            continue;
        }
        struct stat opened {};
        struct stat named {};
        // Only what this user's run made and left: a regular file of this user, last changed before this run began,
        // and no longer locked by the run that writes it. A name of a file with other names (a backup's second name
        // whose rename never came) takes no byte with it.
        const bool ours = fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid();
        const bool stale = ours && Before(opened.st_mtim, before) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == opened.st_ino &&
            named.st_dev == opened.st_dev;
        if (stale && unlinkat(folder, name.c_str(), 0) == 0)
            ++removed;
        else if (ours)
            kept.push_back(path);
        close(fd);
        close(folder);
    }
    record.Replace(kept);
    return removed;
}

}  // namespace platform
