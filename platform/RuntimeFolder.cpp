// Finding and verifying the per-user runtime folder.
#include "platform/RuntimeFolder.h"

#include "platform/FolderOwnership.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Why the folder may not be used, or "" when it may: judged on the folder opened, not on its path looked up again.
std::string Refusal(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat named {};
        if (lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode))
            return "is a symbolic link";
        if (err == ENOTDIR)
            return "is not a folder";
        return "cannot be used: " + std::string(std::strerror(err));
    }
    struct stat st {};
    std::string refusal;
    if (fstat(fd, &st) != 0) {
        refusal = "cannot be used: " + std::string(std::strerror(errno));
    } else if (st.st_uid != getuid()) {
        refusal =
            "belongs to user " + std::to_string(st.st_uid) + ", not to this user (" + std::to_string(getuid()) + ")";
    } else if ((st.st_mode & 0777) != 0700) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        refusal = "has mode " + std::string(mode) + "; it must be 0700, so that no other user can enter it";
    } else if (const Judgment judgment = JudgeOpenedOnce(fd, getuid()); !judgment.Alone()) {
        refusal = "is not this user's alone (" + judgment.Reason() + ")";
    }
    close(fd);
    return refusal;
}

// Creates the folder with mode 0700 when it is missing (the creation mode can only lose bits to the umask, and a
// folder that lost some is refused by the verification, never widened), then verifies it.
RuntimeFolderCheck Verified(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return {{}, "the runtime folder " + path + " cannot be created: " + std::strerror(errno)};
    std::string refusal = Refusal(path);
    if (!refusal.empty())
        return {{}, "the runtime folder " + path + " " + refusal};
    return {path, {}};
}

// The folder used where XDG_RUNTIME_DIR names no private folder.
std::string FallbackFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && tmp[0] == '/' ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/win32-objects-" + std::to_string(getuid());
}

}  // namespace

RuntimeFolderCheck CheckRuntimeFolder()
{
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    // XDG_RUNTIME_DIR itself must be private; a folder open to others (such as /tmp) is no runtime folder.
    if (xdg && xdg[0] == '/' && Refusal(xdg).empty())
        return Verified(std::string(xdg) + "/win32-objects");
    return Verified(FallbackFolder());
}

namespace {

// A folder as a verification saw it: the same folder with the same owner, group and mode. (Its change time changes
// with every entry made in it; only this user can change what else there is to judge, its access control lists.)
struct SeenFolder {
    std::string path;
    struct stat st {};

    bool Look(std::string name)
    {
        path = std::move(name);
        return path.empty() || lstat(path.c_str(), &st) == 0;
    }
    bool Same(const SeenFolder& other) const
    {
        return path == other.path &&
            (path.empty() ||
             (st.st_dev == other.st.st_dev && st.st_ino == other.st.st_ino && st.st_mode == other.st.st_mode &&
              st.st_uid == other.st.st_uid && st.st_gid == other.st.st_gid));
    }
};

// The folder a run verified last, and what it saw of XDG_RUNTIME_DIR and of the folder then: a run asks for the
// folder many times (the single instance, the window channel, the DDE service, the turn lock), and one unchanged since
// its verification is taken as it is.
struct VerifiedFolder {
    std::string environment;
    SeenFolder xdg;
    SeenFolder folder;
};

std::string EnvironmentOfRuntimeFolder()
{
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    const char* tmp = std::getenv("TMPDIR");
    return std::string(xdg ? xdg : "") + '\0' + (tmp ? tmp : "") + '\0' + std::to_string(getuid());
}

}  // namespace

std::string RuntimeFolder()
{
    static std::mutex verifiedLock;
    static std::optional<VerifiedFolder> verified;
    const char* xdgName = std::getenv("XDG_RUNTIME_DIR");
    VerifiedFolder now{EnvironmentOfRuntimeFolder(), {}, {}};
    {
        std::lock_guard<std::mutex> guard(verifiedLock);
        if (verified && verified->environment == now.environment && now.xdg.Look(verified->xdg.path) &&
            now.xdg.Same(verified->xdg) && now.folder.Look(verified->folder.path) && now.folder.Same(verified->folder))
            return verified->folder.path;
    }
    // What the verification judges is looked at before it and after it: a folder it made, or one changed meanwhile,
    // is verified again the next time.
    SeenFolder xdg;
    SeenFolder xdgFolder;
    SeenFolder fallback;
    xdg.Look(xdgName ? xdgName : "");
    xdgFolder.Look(xdgName ? std::string(xdgName) + "/win32-objects" : "");
    fallback.Look(FallbackFolder());
    RuntimeFolderCheck check = CheckRuntimeFolder();
    if (check.error.empty()) {
        const bool fromXdg = xdgName && check.path == xdgFolder.path;
        VerifiedFolder before{now.environment, fromXdg ? xdg : SeenFolder{}, fromXdg ? xdgFolder : fallback};
        if (now.xdg.Look(before.xdg.path) && now.folder.Look(check.path) && now.xdg.Same(before.xdg) &&
            now.folder.Same(before.folder)) {
            std::lock_guard<std::mutex> guard(verifiedLock);
            verified = before;
        }
    }
    if (!check.error.empty()) {
        static std::mutex lock;
        static std::set<std::string> told;
        std::lock_guard<std::mutex> guard(lock);
        if (told.insert(check.error).second)
            std::fprintf(stderr, "%s: %s; set XDG_RUNTIME_DIR to a private folder of this user\n",
                         program_invocation_short_name, check.error.c_str());
    }
    return check.path;
}

std::string RuntimeFileStem(std::string_view name, size_t maxLength)
{
    std::string stem;
    for (unsigned char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
            c == '_') {
            stem += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            stem += hex;
        }
    }
    if (stem.empty() || stem[0] == '.' || stem.size() > maxLength) {
        // FNV-1a: stable across runs and builds, which std::hash is not required to be.
        std::uint64_t hash = 14695981039346656037ull;
        for (unsigned char c : name) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
        char text[24];
        std::snprintf(text, sizeof text, "#%016llx", static_cast<unsigned long long>(hash));
        stem = text;
    }
    return stem;
}

}  // namespace platform
