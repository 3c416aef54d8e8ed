// The plain POSIX file steps that the file calls and the temporaries' record both build on.
#pragma once

#include <cstddef>
#include <string>
#include <sys/stat.h>

namespace platform {

// Writes all size bytes to the descriptor, going on after interrupted and partial writes; false with errno set when
// the system takes no more.
bool WriteAll(int fd, const char* data, size_t size);

// Why a file (as fstat or lstat describe it) is no file of this user alone: empty for a regular file of this user with
// one link, else the reason ("is a folder", "is no regular file", "belongs to user 65534", "has 2 links").
std::string OwnFileRefusal(const struct stat& st);

}  // namespace platform
