// The platform tests link a write(2), renameat2(2) and dlopen(3) of their own in place of the C library's: by default
// each is the call itself, and a test can have the system take fewer bytes per write than asked (as a pipe, a full
// disc or a signal does), or act at the moment right before a rename or a load, as another program that renames a file
// in between would.
#pragma once

#include <cstddef>
#include <functional>

namespace moments {

// What the next calls do, until Reset.
struct Behaviour {
    // A write to a regular file takes at most this many bytes (0: as asked).
    size_t writeAtMost = 0;
    // Run before every renameat2, with its folders, names and flags.
    std::function<void(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)> beforeRename;
    // Run before every dlopen, with the path it is given.
    std::function<void(const char* path)> beforeLoad;
};

void Set(Behaviour behaviour);
void Reset();
// The writes shortened since the last Set or Reset.
int ShortWrites();

}  // namespace moments
