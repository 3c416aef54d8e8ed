// For the read interposers that tests preload into the program: whether a file descriptor is open on the file a test
// names by its last path component, in any folder.
#pragma once

#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>

namespace interposer {

// True when fd is open on a file whose last path component is name (as /proc/self/fd links it).
inline bool NamesTheFile(int fd, const char* name)
{
    char path[PATH_MAX];
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    const char* last = std::strrchr(path, '/');
    return std::strcmp(last ? last + 1 : path, name) == 0;
}

}  // namespace interposer
