// The temporaries a run killed halfway left behind, removed by a later run.
#pragma once

#include <time.h>

namespace platform {

// Removes the temporaries that the record names and a run killed halfway left behind, wherever they are: only files
// of the program's own naming that are regular files of this user, last changed before the time given (this run's
// start) and locked by no live process. A name of a file that has others too (what a backup's second name leaves,
// killed before its rename) goes as well: the file stays under its other names. What the record does not name is
// never removed, so a file someone else gave such a name stays. Entries of files that are gone or not the record's
// own are dropped. Returns how many were removed.
int RemoveStaleTemporaries(const struct timespec& before);

}  // namespace platform
