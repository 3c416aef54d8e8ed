// The platform tests link a copy_file_range(2) of their own in place of the C library's: by default it is the system
// call, and a test can have a call change the source first, or have the kernel copy less than asked, as a copy made
// while another program writes the source, or on a file system that copies in parts, would see it. They link
// link(2) and linkat(2) too, which a test can have refuse every second name, as a file system without them does.
#pragma once

#include <functional>
#include <sys/types.h>

namespace copyrange {

// What the next calls do, until Reset.
struct Behaviour {
    // Run at every call, on the source's descriptor, before anything is copied.
    std::function<void(int source)> before;
    // The kernel refuses every call (EXDEV, as across file systems): the copy goes through a buffer.
    bool refuse = false;
    // Each call copies at most this many bytes (0: as asked).
    size_t atMost = 0;
    // From this call on (counted from 1), every call copies nothing and says so with 0 (0: never).
    int nothingFrom = 0;
    // link and linkat refuse every second name (EXDEV).
    bool noSecondNames = false;
};

void Set(Behaviour behaviour);
void Reset();
// The calls made since the last Set or Reset.
int Calls();

}  // namespace copyrange
