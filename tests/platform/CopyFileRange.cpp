// A copy_file_range(2), link(2) and linkat(2) in place of the C library's for the platform tests (CopyFileRange.h).
#include "CopyFileRange.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace copyrange {
namespace {

// Guards both g_behaviour and g_calls. As a function-local static it is built on first use, so a
// copy made during static initialisation still finds a ready mutex.
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

Behaviour g_behaviour;
int g_calls = 0;

}  // namespace

void Set(Behaviour behaviour)
{
    std::lock_guard<std::mutex> guard(Lock());
    g_behaviour = std::move(behaviour);
    g_calls = 0;
}

void Reset()
{
    Set({});
}

int Calls()
{
    std::lock_guard<std::mutex> guard(Lock());
    return g_calls;
}

}  // namespace copyrange

extern "C" ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t size, unsigned flags)
{
    std::function<void(int)> before;
    bool refuse = false;
    bool nothing = false;
    {
        std::lock_guard<std::mutex> guard(copyrange::Lock());
        using copyrange::g_behaviour;
        ++copyrange::g_calls;
        // The hook is copied here and run after the lock is released, so it may call Set, Reset or
        // Calls, or copy a file itself, without locking this non-recursive mutex twice.
        before = g_behaviour.before;
        refuse = g_behaviour.refuse;
        // The count already includes this call: with nothingFrom 2, the first call copies and the
        // second and later ones return 0.
        nothing = g_behaviour.nothingFrom > 0 && copyrange::g_calls >= g_behaviour.nothingFrom;
        if (g_behaviour.atMost > 0)
            size = std::min(size, g_behaviour.atMost);
    }
    if (before)
        before(in);
    if (refuse) {
        errno = EXDEV;
        return -1;
    }
    if (nothing)
        return 0;
    // Goes by system call number, as calling copy_file_range by name would come straight back into
    // this function.
    return static_cast<ssize_t>(syscall(SYS_copy_file_range, in, inOffset, out, outOffset, size, flags));
}

namespace {

bool RefuseSecondName()
{
    std::lock_guard<std::mutex> guard(copyrange::Lock());
    if (!copyrange::g_behaviour.noSecondNames)
        return false;
    errno = EXDEV;
    return true;
}

}  // namespace

extern "C" int link(const char* from, const char* to)
{
    return RefuseSecondName() ? -1 : static_cast<int>(syscall(SYS_link, from, to));
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    return RefuseSecondName() ? -1 : static_cast<int>(syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}
