// A lock of a folder shared by several processes, whoever runs them: an exclusive flock on a lock file in it.
//
// The kernel drops the lock when its process ends, so a crashed run never blocks the next one; the file itself
// stays, empty and without state. The lock file is created without following a link and for its owner only, so that
// no other user can hold even a shared lock on it and keep every run out. A file found there is used only when it is
// a lock file as a run makes it (a regular file with one link); one of this user that others may read is made private,
// and nothing else about it is changed: whatever else stands there (a link, a folder, a FIFO, a hard link to
// someone's file, a file this user may not open) is no lock, and a run that cannot lock the folder must not work in
// it. A lock is held only while the lock file's path still names the file locked: a run that got the lock of a file
// removed meanwhile takes the lock of the file that stands there now instead.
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
    // the file is not open, or the system refuses the lock, or what stands at the path now cannot be opened as
    // Open would, with the reason in Refusal()). True at once when this object already holds it.
    bool Acquire(DWORD timeoutMs);
    // Lets go of the lock and closes the file.
    void Release();
    // Why the last Open failed, as words after the lock file's path ("is a symbolic link"); empty after a success.
    const std::string& Refusal() const { return m_refusal; }

private:
    // Whether the lock file's path still names the file open here.
    bool StillNamed() const;

    std::string m_path;
    int m_fd = -1;
    bool m_held = false;
    std::string m_refusal;
};

}  // namespace platform
