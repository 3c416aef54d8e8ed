// Loading a module only from a file and folder that nobody but their owner (this user or root) can change.
#include "platform/ModuleLoader.h"

#include "platform/AccountNames.h"
#include "platform/FolderOwnership.h"
#include "platform/UserLines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Why code in a file or folder of these attributes may come from someone other than this user or root; empty when
// it cannot.
std::string Untrusted(const struct stat& attributes)
{
    if (attributes.st_uid != geteuid() && attributes.st_uid != 0)
        return "belongs to user " + UserNamed(attributes.st_uid) + ", neither this user nor root";
    if (attributes.st_mode & (S_IWGRP | S_IWOTH)) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(attributes.st_mode & 07777));
        return std::string("can be written by others (mode ") + mode + ")";
    }
    return {};
}

// What the check of a module found: an empty reason and the module's descriptor when it may be loaded; else why
// not, refused for its place or permissions or not there to be opened (missing when nothing stands at its path).
struct Verdict {
    std::string reason;
    LineId line = LineId::ModuleNoFile;  // what the person can do about a refusal
    std::string stepValue;               // the file or folder the step names
    int fd = -1;
    bool refused = true;
    bool missing = false;
};

Verdict Check(int folder, const std::string& folderPath, const std::string& name)
{
    Verdict verdict;
    struct stat attributes {};
    // Looked at before it is opened: a FIFO would block the open, and a device could act on it.
    if (fstatat(folder, name.c_str(), &attributes, AT_SYMLINK_NOFOLLOW) != 0) {
        verdict.missing = errno == ENOENT;
        verdict.refused = false;
        verdict.reason = std::strerror(errno);
        return verdict;
    }
    verdict.stepValue = folderPath == "/" ? "/" + name : folderPath + "/" + name;
    if (S_ISLNK(attributes.st_mode)) {
        verdict.reason = "it is a link";
        return verdict;
    }
    if (!S_ISREG(attributes.st_mode)) {
        verdict.reason = "it is no regular file";
        return verdict;
    }
    const int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        verdict.missing = errno == ENOENT;
        verdict.refused = false;
        verdict.reason = std::strerror(errno);
        return verdict;
    }
    // What was opened is what counts: the file checked here is the one loaded.
    struct stat opened {};
    struct stat folderAttributes {};
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != attributes.st_dev ||
        opened.st_ino != attributes.st_ino)
        verdict.reason = "it was replaced while it was opened";
    else if (std::string file = Untrusted(opened); !file.empty()) {
        verdict.reason = "it " + file;
        verdict.line =
            opened.st_uid != geteuid() && opened.st_uid != 0 ? LineId::ModuleOthersFile : LineId::ModuleOpenFile;
        // In a folder that is refused too (another user's installation), the module's owner or mode is not all:
        // only an installation in another folder helps.
        if (fstat(folder, &folderAttributes) == 0 && !Untrusted(folderAttributes).empty()) {
            verdict.reason += ", in the folder " + folderPath + ", which " + Untrusted(folderAttributes);
            verdict.line = LineId::ModuleSharedFolder;
            verdict.stepValue = folderPath;
        }
    } else if (fstat(folder, &folderAttributes) != 0) {
        verdict.reason = "its folder cannot be checked (" + std::string(std::strerror(errno)) + ")";
        verdict.line = LineId::ModuleFolderUnexamined;
    } else if (std::string place = Untrusted(folderAttributes); !place.empty()) {
        verdict.reason = "its folder " + folderPath + " " + place;
        // Another user's folder, or one others share, is left as it is: the program belongs in another.
        const bool others = folderAttributes.st_uid != geteuid() && folderAttributes.st_uid != 0;
        verdict.line = others || SharedWithOthers(folderAttributes, geteuid()) ? LineId::ModuleSharedFolder
                                                                               : LineId::ModuleOpenFolder;
        verdict.stepValue = folderPath;
    }
    if (verdict.reason.empty())
        verdict.fd = fd;
    else
        close(fd);
    return verdict;
}

// The folder of the running executable; empty, with errno set, when /proc/self/exe cannot be read.
std::string ExecutableFolder()
{
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0) {
        if (n == 0)
            errno = ENOENT;
        return {};
    }
    const std::string exe(buffer, static_cast<size_t>(n));
    const size_t slash = exe.rfind('/');
    return slash == 0 ? "/" : exe.substr(0, slash);
}

}  // namespace

ModuleLoad LoadModule(const std::string& folder, const std::string& name, int flags, const char* consequence)
{
    ModuleLoad load;
    load.path = folder == "/" ? "/" + name : folder + "/" + name;
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        load.missing = errno == ENOENT;
        load.failure = load.path + ": " + std::strerror(errno);
        return load;
    }
    const Verdict verdict = Check(dir, folder, name);
    close(dir);
    if (verdict.fd < 0) {
        load.missing = verdict.missing;
        load.refused = verdict.refused;
        load.failure = load.path + ": " + verdict.reason;
        if (verdict.refused)
            Tell(verdict.line, {load.path, verdict.reason, consequence ? consequence : "", verdict.stepValue});
        return load;
    }
    // Loaded from the descriptor that was checked, not by its name again: what was checked is what is loaded,
    // whatever stands at the name by then.
    const int fd = verdict.fd;
    const std::string checked = "/proc/self/fd/" + std::to_string(fd);
    load.handle = dlopen(checked.c_str(), flags);
    if (!load.handle) {
        // The loader names the module by the descriptor's path it was given, which says nothing to the person: the
        // module's own path stands in its place.
        const char* error = dlerror();
        std::string reason = error ? error : "cannot be loaded";
        if (reason.rfind(checked + ": ", 0) == 0)
            reason.erase(0, checked.size() + 2);
        load.failure = load.path + ": " + reason;
        close(fd);
    }
    // The loader knows a module by the name it was loaded by and hands out the module already loaded for a name it
    // meets again. A loaded module is never unloaded, so its descriptor stays open with it: closed, its number would
    // come back for the next module, whose load would then be answered with this one.
    return load;
}

std::string ExecutableUnreadable(int error)
{
    return "/proc/self/exe cannot be read (" + std::string(std::strerror(error)) +
        "): /proc is not mounted here or this user may not read it";
}

std::string ExecutableNotFound(int error)
{
    return ExecutableUnreadable(error) +
        "; mount it (mount -t proc proc /proc) or start the program where it is mounted";
}

ModuleLoad LoadModuleBesideProgram(const std::string& name, int flags, const char* consequence)
{
    const std::string folder = ExecutableFolder();
    if (folder.empty()) {
        // Without the program's own folder no module can be looked for: say why, not that a file is missing.
        ModuleLoad load;
        load.path = name;
        load.folderError = errno;
        load.failure = "the module " + name +
            " is looked for beside the program, whose folder cannot be found: " + ExecutableNotFound(errno);
        return load;
    }
    return LoadModule(folder, name, flags, consequence);
}

}  // namespace platform
