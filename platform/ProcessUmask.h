// The umask the process started with, read once.
//
// Reading the umask through umask(2) means setting it for an instant: a file another thread makes in that instant
// gets the mask set then. The mask is read without changing it where the system tells it (/proc/self/status, Linux
// 4.7 on), else once, as the program is loaded, before any thread runs; the program never changes it.
#pragma once

#include <sys/types.h>

namespace platform {

// The umask of the process as it started.
mode_t ProcessUmask();

// The permission bits of a file made anew with mode 0666, as open(2) gives them.
inline mode_t NewFileMode()
{
    return 0666 & ~ProcessUmask();
}

}  // namespace platform
