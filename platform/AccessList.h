// The POSIX access control list a file keeps when another file takes its place.
#pragma once

#include <sys/stat.h>

namespace platform {

// Gives the file open as to, made to replace the file name in the folder open as at (AT_FDCWD: the current folder;
// examined as replaced, a regular file), exactly that file's access control list: its named users and groups and
// its mask, or none where it has none, so that a default list of the folder, which a new file takes, does not reach a
// file that had none. The list is read without following a link in name's place and only from the file examined.
// Call it before the new file's mode is set: the mode then sets the mask as it sets the group's bits. False with errno
// set where the list cannot be read or set (a file system that keeps no lists has none to keep: true), errno
// replacedError where another file stands at name now.
bool KeepAccessList(int at, const char* name, const struct stat& replaced, int to, int replacedError);
// The same from the file open as from.
bool KeepAccessListOf(int from, int to);

}  // namespace platform
