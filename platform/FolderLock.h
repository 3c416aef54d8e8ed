// A lock shared by the processes of one user: an exclusive flock on a lock file in a folder only that user can
// enter or change.
//
// The kernel drops the lock when its process ends, so a crashed run never blocks the next one. Whoever takes the
// lock writes who it is into the file (its process number and process namespace) and that nobody holds it before
// it lets go, so that a run that gives up waiting can name the run it waited for, also when that run lives in
// another process namespace. Nothing is decided by who holds a lock: no list of the system's locks and no process
// number is looked at. What makes that sound is where the lock lives: the lock file's folder is this user's alone
// (platform/FolderOwnership.h), and the file is one only this user has ever been able to open, so only this user's
// processes can hold it.
//
// The folder is opened once; the lock file is reached through that descriptor. A folder made here is private; one
// found there is used only when it is a folder of this user (not a link to one) that no one else can change; where
// it is the lock's own (MakePrivate), one that others may enter is made private. A file found there is used only when
// it is a lock file as a run makes it (a regular file with one link, or with more where it holds nothing but who
// holds it: a name someone gave it from outside changes nothing about who can open it): whatever else stands there
// (a link, a folder, a FIFO, a hard link to someone's file) is no lock, and a run that cannot lock must not work. A lock file that others
// could have opened (another user's, or one whose mode or access control list let others read or write it) may be
// held by them through a descriptor they kept: it is replaced, in one step, by a new one that only its owner has ever
// been able to open, before it is relied on. A lock is held only while the path still names the file locked: a run
// that got the lock of a file removed meanwhile takes the lock of the file that stands there now instead, and a
// holder can ask before each write whether the paths still name what it holds.
#pragma once

#include "platform/Types.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace platform {

// A run that holds a lock, as it wrote itself into the lock file.
struct LockHolder {
    pid_t pid = 0;  // 0: it wrote nothing (a process that is no run of this program, or one just starting)
    // Its process namespace (the number of /proc/self/ns/pid), 0 when not known.
    unsigned long long pidNamespace = 0;
    // "process 1234 of user alice"; "process 7 of user alice in process namespace 4026532281" for a run whose
    // number means something only in a namespace of its own; "a process of user alice that does not say which".
    std::string Describe() const;
};

// The process namespace of this process, 0 when it cannot be read.
unsigned long long OwnPidNamespace();

class FolderLock {
public:
    // What makes a refusal go away.
    enum class Remedy {
        Remove,   // something stands where the folder or the lock file belongs: it is removed
        Make,     // the folder or the lock file cannot be made there
        Open,     // it is there but cannot be opened or examined
        Replace,  // others could open it, it is taken, and it cannot be replaced
        Narrow,   // the folder is not this user's alone
        Mount,    // its file system takes no writes
    };
    // What the lock may do with its folder.
    enum class FolderUse {
        MakePrivate,  // made when missing, and made private (0700) when others may enter it
        AsIs,         // it must stand there already and be this user's alone; it is not changed
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Opens (or makes) the lock file's folder and the lock file; false when it cannot, with the reason in Refusal().
    bool Open(const char* lockFile, FolderUse use = FolderUse::MakePrivate);
    // Takes the lock, waiting up to timeoutMs for whoever holds it (and up to half a second more while the lock file
    // names no holder, see Holders()); false when it is still held then (or nothing is open, or the system refuses
    // the lock, or what stands at the path now cannot be opened as Open would, with the reason in Refusal()), holding
    // nothing. True at once when this object already holds it.
    bool Acquire(DWORD timeoutMs);
    // Lets go of the lock and closes the folder and the file.
    void Release();

    // What a look at the paths found no longer naming what this object opened.
    enum class Change { None, Folder, LockFile };
    Change WhatChanged() const;
    // Whether the path names the folder, or an entry of it, as it was named when it was opened.
    bool InFolder(const char* path) const;
    // The lock file's folder and path, as given.
    const std::string& Folder() const { return m_folder; }
    const std::string& Path() const { return m_path; }

    // Why the last Open or Acquire failed, as words after the path of the lock file or, when FolderRefused(), of its
    // folder ("is a symbolic link"); empty after a success and after a wait that only ran out.
    const std::string& Refusal() const { return m_refusal; }
    bool FolderRefused() const { return m_folderRefused; }
    Remedy RefusalRemedy() const { return m_remedy; }
    // The path the refusal is about: the lock file's folder when FolderRefused(), else the lock file.
    const std::string& RefusedPath() const { return m_folderRefused ? m_folder : m_path; }
    // The run that held the lock when the last Acquire gave up waiting, as it wrote itself into the lock file; one
    // that wrote nothing in the moment given it after the wait (a process that is no run) is named by its user only.
    const std::vector<LockHolder>& Holders() const { return m_holders; }
    // How many times the last Acquire found the lock taken and paused before it tried again.
    int Pauses() const { return m_pauses; }

private:
    enum class Step { Held, Busy, Again, Failed };

    bool OpenFolder();
    bool OpenLockFile();
    Step TryLock();
    // Puts a new lock file of this user in the place of the one at the path that this user cannot open.
    bool ReplaceUnopenable(const struct ::stat& examined);
    // Puts a new lock file, which only this user has ever been able to open, in the place of the one open at m_fd,
    // and holds it; false with errno set when it cannot.
    Step ReplaceLockFile();
    // Writes who holds the lock (nobody: that nobody does) into the file open at fd, cutting off what stood after
    // it where the file was longer.
    static void WriteHolder(int fd, bool nobody = false, bool cut = false);
    void Refuse(bool folder, std::string refusal, Remedy remedy);

    std::string m_folder;
    std::string m_name;
    std::string m_resolvedFolder;
    std::string m_path;
    FolderUse m_use = FolderUse::MakePrivate;
    int m_folderFd = -1;
    int m_fd = -1;
    // The file at m_fd could have been opened by others: it is replaced before it is relied on.
    bool m_exposed = false;
    // The file at m_fd holds more than a holder's record.
    bool m_longer = false;
    bool m_held = false;
    std::string m_refusal;
    bool m_folderRefused = false;
    Remedy m_remedy = Remedy::Remove;
    std::vector<LockHolder> m_holders;
    int m_pauses = 0;
};

}  // namespace platform
