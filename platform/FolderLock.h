// A lock of a folder shared by several processes of one user: exclusive flocks on the folder that holds it (when
// named), on the folder itself and on a lock file in it.
//
// The kernel drops the locks when their process ends, so a crashed run never blocks the next one; the file itself
// stays, empty and without state. The lock on the enclosing folder is what keeps a second run out whatever is
// renamed, removed or replaced inside it (a copy of the folder put in its place comes with a copy of the lock file,
// which no run holds); the lock on the folder keeps a second run out when someone removes the lock file while a run
// holds it; the lock file keeps out the runs that lock only the file.
//
// A lock that no living process of this user holds is never waited for: the runs hold their locks in their own
// living process, and whoever else holds it could hold it for ever (a descriptor opened while the folder or the file
// was open to others keeps its lock after their mode is narrowed, also once the process that took the lock has ended
// and another, a shell say, keeps the descriptor). Such a folder's lock is left aside; such a lock file is replaced,
// in one step, by a new one that only its owner has ever been able to open, and so is a lock file that others may
// open or that belongs to another user, before it is relied on (one this user cannot even open as well). The holders
// of a lock are read from the system's list of locks.
//
// The folder is made for its owner only. A folder found there is used only when it is a folder of this user (not a
// link to one); one that others may enter is made private. A file found there is used only when it is a lock file as
// a run makes it (a regular file with one link): whatever else stands there (a link, a folder, a FIFO, a hard link to
// someone's file, a file this user may not open) is no lock, and a run that cannot lock the folder must not work in
// it. A lock is held only while the paths still name the folder and the file locked: a run that got the lock of a
// file removed meanwhile takes the lock of the file that stands there now instead, and a holder can ask before each
// write whether the paths still name what it holds.
#pragma once

#include "platform/Types.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace platform {

// A process that holds a lock, as the system lists it.
struct LockHolder {
    pid_t pid = 0;
    // -1 when the process cannot be looked at (it ended, or the system hides it).
    long uid = -1;
    // The process that took the lock is gone; whoever it passed the descriptor on to holds the lock now.
    bool ended = false;
    // "process 1234 of user alice"; the number of the user where it has no name; "process 1234, which has ended".
    std::string Describe() const;
};

// The processes that hold a flock on the file open at fd (not those waiting for one), each once.
std::vector<LockHolder> FlockHolders(int fd);

class FolderLock {
public:
    // What makes a refusal go away.
    enum class Remedy {
        Remove,      // something stands where the folder or the lock file belongs: it is removed
        Make,        // the folder or the lock file cannot be made there
        Open,        // it is there but cannot be opened or examined
        HolderEnds,  // another user's process holds its lock and it cannot be replaced
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Opens (or makes) the lock file's folder and the lock file, and opens the enclosing folder when one is named
    // (the folder that holds the lock file's folder; null: none); false when it cannot, with the reason in
    // Refusal(). An enclosing folder that cannot be opened is not locked.
    bool Open(const char* lockFile, const char* enclosingFolder = nullptr);
    // Takes the lock, waiting up to timeoutMs for the process of this user that holds it; false when it is still
    // held then (or nothing is open, or the system refuses the lock, or what stands at a path now cannot be opened
    // as Open would, or another user's process holds a lock file that cannot be replaced, with the reason in
    // Refusal()), holding nothing. True at once when this object already holds it.
    bool Acquire(DWORD timeoutMs);
    // Lets go of the lock and closes the folders and the file.
    void Release();

    // What a look at the paths found no longer naming what this object opened.
    enum class Change { None, Folder, LockFile };
    Change WhatChanged() const;
    // Whether the paths still name the folder and the lock file this object holds; false when it holds nothing.
    bool StillHeld() const { return m_held && WhatChanged() == Change::None; }
    // Whether the path names the folder, or an entry of it, as it was named when it was opened.
    bool InFolder(const char* path) const;
    // The lock file's folder, as given.
    const std::string& Folder() const { return m_folder; }

    // Why the last Open or Acquire failed, as words after the path of the lock file or, when FolderRefused(), of its
    // folder ("is a symbolic link"); empty after a success and after a wait that only ran out.
    const std::string& Refusal() const { return m_refusal; }
    bool FolderRefused() const { return m_folderRefused; }
    Remedy RefusalRemedy() const { return m_remedy; }
    // The path the refusal is about: the lock file's folder when FolderRefused(), else the lock file.
    const std::string& RefusedPath() const { return m_folderRefused ? m_folder : m_path; }
    // The processes that held the lock this object last waited for (or gave up on), read again when it gave up.
    const std::vector<LockHolder>& Holders() const { return m_holders; }
    // Whether a living process of this user is among them: a run of this user's, which may be asked to end.
    bool HeldByThisUser() const;

private:
    enum class Step { Held, Busy, Again, Failed };
    // A lock of a folder: taken, or left aside because only another user's processes hold it.
    struct FolderHold {
        int fd = -1;
        bool held = false;
        bool leftAside = false;
    };

    bool OpenFolder();
    bool OpenLockFile();
    // One try at every lock, the enclosing folder's first, then the folder's, then the file's.
    Step TryLock();
    Step TryFolder(FolderHold& hold);
    // Puts a new lock file of this user in the place of the one at the path that this user cannot open.
    bool ReplaceUnopenable(const struct ::stat& examined);
    // Puts a new lock file, which only this user has ever been able to open, in the place of the one open at m_fd.
    Step ReplaceLockFile(const std::vector<LockHolder>& foreignHolders);
    void Refuse(bool folder, std::string refusal, Remedy remedy);
    void LetGo(FolderHold& hold);

    std::string m_folder;
    std::string m_resolvedFolder;
    std::string m_path;
    FolderHold m_enclosing;
    FolderHold m_folderHold;
    int m_fd = -1;
    bool m_held = false;
    std::string m_refusal;
    bool m_folderRefused = false;
    Remedy m_remedy = Remedy::Remove;
    std::vector<LockHolder> m_holders;
};

}  // namespace platform
