// A lock of a folder shared by several processes, whoever runs them: an exclusive flock on a lock file in it.
//
// The kernel drops the lock when its process ends, so a crashed run never blocks the next one; the file itself
// stays, empty and without state. The lock file is created without following a link and made readable by every user
// (a lock needs only a read descriptor), so the runs of several users of one installation meet on it. A file found
// there is used only when it is a lock file as a run makes it (a regular file with one link) and is never changed:
// whatever else stands there (a link, a folder, a FIFO, a hard link to someone's file, a file this user may not
// open) is no lock, and a run that cannot lock the folder must not work in it.
#pragma once

#include "platform/Types.h"

#include <string>

namespace platform {

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Opens (or creates) the lock file; false when it cannot, with the reason in Refusal().
    bool Open(const char* lockFile);
    // Takes the lock, waiting up to timeoutMs for the process that holds it; false when it is still held then (or
    // the file is not open, or the system refuses the lock). True at once when this object already holds it.
    bool Acquire(DWORD timeoutMs);
    // Lets go of the lock and closes the file.
    void Release();
    // Why the last Open failed, as words after the lock file's path ("is a symbolic link"); empty after a success.
    const std::string& Refusal() const { return m_refusal; }

private:
    int m_fd = -1;
    bool m_held = false;
    std::string m_refusal;
};

}  // namespace platform
