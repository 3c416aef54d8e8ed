// An openat(2) in place of the C library's for the production tests (TemporaryMoment.h).
#include "TemporaryMoment.h"

#include <cstdarg>
#include <fcntl.h>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace temporarymoment {
namespace {

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

std::function<void(int, const char*)> g_beforeMaking;

}  // namespace

void Set(std::function<void(int folder, const char* name)> beforeMaking)
{
    std::lock_guard<std::mutex> guard(Lock());
    g_beforeMaking = std::move(beforeMaking);
}

void Reset()
{
    Set({});
}

}  // namespace temporarymoment

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, unsigned));
        va_end(args);
    }
    if ((flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL)) {
        std::function<void(int, const char*)> before;
        {
            std::lock_guard<std::mutex> guard(temporarymoment::Lock());
            before = temporarymoment::g_beforeMaking;
        }
        if (before)
            before(folder, path);
    }
    return static_cast<int>(syscall(SYS_openat, folder, path, flags, mode));
}
