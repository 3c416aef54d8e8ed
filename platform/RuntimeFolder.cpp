// Finding and verifying the per-user runtime folder.
#include "platform/RuntimeFolder.h"

#include "platform/AccountNames.h"
#include "platform/FolderOwnership.h"
#include "platform/UserLines.h"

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

// How the refusal of a runtime folder begins.
constexpr char kRefusedFolder[] = "the runtime folder ";

// Why a folder may not be used, and what the user can do about it.
struct Refused {
    std::string reason;  // empty: it may be used
    std::string step;    // what makes it usable, for the folder named; empty: nothing but another folder
};

// Who must remove what stands at path: this user, or its owner or root.
std::string RemovalStep(const std::string& path, const struct stat& named)
{
    if (named.st_uid == getuid())
        return "remove it (rm -r " + path + ")";
    return named.st_uid == 0 ? "ask root to remove it"
                             : "ask user " + UserNamed(named.st_uid) + " or root to remove it";
}

// Why the folder may not be used, or an empty reason when it may: judged on the folder opened, not on its path looked
// up again.
Refused Refusal(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat named {};
        const bool there = lstat(path.c_str(), &named) == 0;
        if (there && S_ISLNK(named.st_mode))
            return {"is a symbolic link", RemovalStep(path, named)};
        if (err == ENOTDIR)
            return {"is not a folder", RemovalStep(path, named)};
        // Another user's private folder cannot even be opened: its owner is what keeps this user out.
        if (there && S_ISDIR(named.st_mode) && named.st_uid != getuid())
            return {"belongs to user " + UserNamed(named.st_uid) + ", not to this user " + UserNamed(getuid()),
                    RemovalStep(path, named)};
        return {"cannot be used: " + std::string(std::strerror(err)), {}};
    }
    struct stat st {};
    Refused refused;
    if (fstat(fd, &st) != 0) {
        refused.reason = "cannot be used: " + std::string(std::strerror(errno));
    } else if (st.st_uid != getuid()) {
        refused = {"belongs to user " + UserNamed(st.st_uid) + ", not to this user " + UserNamed(getuid()),
                   RemovalStep(path, st)};
    } else if ((st.st_mode & 0777) != 0700) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        // A folder others share (such as /tmp, or a team's) is left as it is: narrowing it would take their access
        // away.
        refused = {"has mode " + std::string(mode) + "; it must be 0700, so that no other user can enter it",
                   SharedWithOthers(st, getuid()) ? std::string() : "narrow it (chmod 700 " + path + ")"};
    } else if (const Judgment judgment = JudgeOpenedOnce(fd, getuid()); !judgment.Alone()) {
        refused = {"is not this user's alone (" + judgment.Reason() + ")",
                   judgment.inherited ? "remove its default access control list (setfacl -k " + path + ")"
                                      : "remove its access control list (setfacl -b " + path + ")"};
    }
    close(fd);
    return refused;
}

// Creates the folder with mode 0700 when it is missing (the creation mode can only lose bits to the umask, and a
// folder that lost some is refused by the verification, never widened), then verifies it.
RuntimeFolderCheck Verified(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return {{}, kRefusedFolder + path + " cannot be created: " + std::strerror(errno), {}, {}, {}};
    Refused refused = Refusal(path);
    if (!refused.reason.empty())
        return {{}, kRefusedFolder + path + " " + refused.reason, refused.step, {}, {}};
    return {path, {}, {}, {}, {}};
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
    std::string passedOver;
    std::string passedStep;
    if (xdg && xdg[0] == '/') {
        const Refused refused = Refusal(xdg);
        if (refused.reason.empty())
            return Verified(std::string(xdg) + "/win32-objects");
        passedOver = std::string(xdg) + ", which " + refused.reason;
        // Narrowing it is this user's to do; whatever stands there in place of a folder is best left to its owner.
        if (refused.step.rfind("narrow", 0) == 0 || refused.step.rfind("remove its", 0) == 0)
            passedStep = refused.step;
    } else if (xdg && xdg[0]) {
        passedOver = std::string(xdg) + ", which is no absolute path";
    }
    RuntimeFolderCheck check = Verified(FallbackFolder());
    if (!passedOver.empty()) {
        // The runs of this user that take XDG_RUNTIME_DIR as it is meant (the drawing tool's among them, when it is
        // started from another session) do not meet this run in the fallback.
        check.passedOverValues = {
            passedOver.substr(0, passedOver.find(", which ")), passedOver.substr(passedOver.find(", which ") + 8),
            check.path.empty() ? "the fallback" : check.path, passedStep.empty() ? "" : " or " + passedStep};
        const std::vector<std::string>& v = check.passedOverValues;
        check.passedOver = Compose(LineId::RuntimePassedOver, {v[0], v[1], v[2], v[3]});
    }
    return check;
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
    static std::mutex lock;
    static std::set<std::string> told;
    std::lock_guard<std::mutex> guard(lock);
    if (!check.passedOver.empty() && told.insert(check.passedOver).second) {
        const std::vector<std::string>& v = check.passedOverValues;
        Tell(LineId::RuntimePassedOver, {v[0], v[1], v[2], v[3]});
    }
    if (!check.error.empty() && told.insert(check.error).second) {
        // Another user's folder is removed only by that user or root; until then, another folder helps.
        const std::string_view refused = std::string_view(check.error).substr(std::strlen(kRefusedFolder));
        Tell(LineId::RuntimeFolderRefused, {refused, check.step.empty() ? "" : ", or " + check.step});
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
