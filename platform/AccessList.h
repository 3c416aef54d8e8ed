// The POSIX access control list a file keeps when another file takes its place.
#pragma once

#include <string>
#include <sys/stat.h>

namespace platform {

// Why a list was not kept, where more than errno says it.
struct ListNotKept {
    // Another file stands at the name now, or none does: the file examined is no longer there to give its list.
    bool replaced = false;
    // Of a list that was read but could not be set: whom it shuts out, as lines name them ("user bob (1001) and group
    // guests (1002)"; empty: no one), and the permission bits of the file's group and of others that would let them
    // in once the list is gone, as chmod takes them ("g-r,o-rw").
    std::string shutOut;
    std::string letsIn;
};

// Gives the file open as to, made to replace the file name in the folder open as at (AT_FDCWD: the current folder;
// examined as replaced, a regular file), exactly that file's access control list: its named users and groups and
// its mask, or none where it has none, so that a default list of the folder, which a new file takes, does not reach a
// file that had none. The list is read without following a link in name's place and only from the file examined.
// Call it before the new file's mode is set: the mode then sets the mask as it sets the group's bits. False with errno
// set where the list cannot be read or set (a file system that keeps no lists has none to keep: true); why, when
// given, then says whether another file stands at name now (or none), and whom a list that could not be set shuts
// out.
bool KeepAccessList(int at, const char* name, const struct stat& replaced, int to, ListNotKept* why = nullptr);
// The same from the file open as from.
bool KeepAccessListOf(int from, int to, ListNotKept* why = nullptr);

}  // namespace platform
