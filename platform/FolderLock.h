// A lock of a folder shared by several processes, whoever runs them: an exclusive flock on the folder itself and on a
// lock file in it.
//
// The kernel drops the locks when their process ends, so a crashed run never blocks the next one; the file itself
// stays, empty and without state. The lock on the folder is what keeps a second run out even when someone removes
// the lock file while a run holds it (a run that came then would make a new one and lock that); the lock file keeps
// out the runs that lock only the file. Folder and lock file are made for their owner only, so that no other user can
// open either and hold even a shared lock on it, which would keep every run out. A folder found there is used only
// when it is a folder of this user (not a link to one); one that others may enter is made private. A file found
// there is used only when it is a lock file as a run makes it (a regular file with one link); one of this user that
// others may read is made private, and nothing else about it is changed: whatever else stands there (a link, a
// folder, a FIFO, a hard link to someone's file, a file this user may not open) is no lock, and a run that cannot lock
// the folder must not work in it. A lock is held only while the paths still name the folder and the file locked: a
// run that got the lock of a file removed meanwhile takes the lock of the file that stands there now instead.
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

    // Opens (or makes) the lock file's folder and the lock file; false when it cannot, with the reason in Refusal().
    bool Open(const char* lockFile);
    // Takes the lock, waiting up to timeoutMs for the process that holds it; false when it is still held then (or
    // nothing is open, or the system refuses the lock, or what stands at a path now cannot be opened as Open would,
    // with the reason in Refusal()), holding nothing. True at once when this object already holds it.
    bool Acquire(DWORD timeoutMs);
    // Lets go of the lock and closes folder and file.
    void Release();
    // Why the last Open failed, as words after the path of the lock file or, when FolderRefused(), of its folder
    // ("is a symbolic link"); empty after a success.
    const std::string& Refusal() const { return m_refusal; }
    bool FolderRefused() const { return m_folderRefused; }
    // The path the refusal is about: the lock file's folder when FolderRefused(), else the lock file.
    const std::string& RefusedPath() const { return m_folderRefused ? m_folder : m_path; }

private:
    enum class Step { Held, Busy, Again, Failed };

    bool OpenFolder();
    bool OpenLockFile();
    // One try at both locks, the folder's first.
    Step TryLock();
    void Refuse(bool folder, std::string refusal);

    std::string m_folder;
    std::string m_path;
    int m_folderFd = -1;
    int m_fd = -1;
    bool m_folderHeld = false;
    bool m_held = false;
    std::string m_refusal;
    bool m_folderRefused = false;
};

}  // namespace platform
