// A folder opened once, and the files made through it.
#include "platform/OpenedFolder.h"

#include "platform/TextFile.h"
#include "platform/Win32File.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

struct OpenedFolder::Handle {
    explicit Handle(int descriptor) : fd(descriptor) {}
    ~Handle() { close(fd); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    int fd;
};

namespace {

// Only a way to the folder: a folder the user may search and write but not list takes files as before.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

}  // namespace

OpenedFolder::OpenedFolder(int fd, const CString& name) : m_fd(std::make_shared<const Handle>(fd)), m_name(name)
{}

OpenedFolder OpenedFolder::Open(const CString& path)
{
    if (path.IsEmpty()) {
        errno = ENOENT;
        return OpenedFolder();
    }
    const int fd = open(path.GetString(), kFolderFlags);
    return fd < 0 ? OpenedFolder() : OpenedFolder(fd, path);
}

OpenedFolder OpenedFolder::Entered(const CString& name)
{
    const int fd = open(".", kFolderFlags);
    return fd < 0 ? OpenedFolder() : OpenedFolder(fd, name);
}

OpenedFolder OpenedFolder::Below(const CString& relative, const CString& shownName) const
{
    if (!IsOpen() || relative.IsEmpty()) {
        errno = ENOENT;
        return OpenedFolder();
    }
    const int fd = openat(m_fd->fd, relative.GetString(), kFolderFlags);
    return fd < 0 ? OpenedFolder() : OpenedFolder(fd, shownName);
}

int OpenedFolder::Descriptor() const
{
    return m_fd ? m_fd->fd : -1;
}

CString OpenedFolder::PathOf(const CString& file) const
{
    return m_name + "/" + file;
}

bool OpenedFolder::MakeSubfolder(const CString& name) const
{
    if (!IsOpen() || name.IsEmpty()) {
        errno = ENOENT;
        return false;
    }
    if (!MayWrite(PathOf(name).GetString()))
        return false;
    if (mkdirat(m_fd->fd, name.GetString(), 0777) == 0)
        return true;
    const int err = errno;
    struct stat st {};
    if (err == EEXIST && fstatat(m_fd->fd, name.GetString(), &st, 0) == 0 && S_ISDIR(st.st_mode))
        return true;
    errno = err;
    return false;
}

OpenedFolder OpenedFolder::Subfolder(const CString& name) const
{
    return Below(name, PathOf(name));
}

bool OpenedFolder::Exists(const CString& file) const
{
    struct stat st {};
    return IsOpen() && !file.IsEmpty() && fstatat(m_fd->fd, file.GetString(), &st, 0) == 0;
}

bool OpenedFolder::WriteWhole(const CString& file, const std::string& bytes) const
{
    if (!IsOpen() || file.IsEmpty()) {
        errno = ENOENT;
        return false;
    }
    return MayWrite(PathOf(file).GetString()) && WriteFileAtomicallyIn(m_fd->fd, file.GetString(), bytes);
}

bool OpenedFolder::CopyInto(const char* source, const CString& file, bool keepTarget) const
{
    if (!IsOpen() || file.IsEmpty() || !source) {
        errno = ENOENT;
        return false;
    }
    if (!MayWrite(PathOf(file).GetString()))
        return false;
    return keepTarget ? CopyFileKeepingTargetInto(source, m_fd->fd, file.GetString()) != FALSE
                      : CopyFileInto(source, m_fd->fd, file.GetString(), FALSE) != FALSE;
}

}  // namespace platform
