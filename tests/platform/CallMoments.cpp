// A write(2), renameat2(2) and dlopen(3) in place of the C library's for the platform tests (CallMoments.h).
#include "CallMoments.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace moments {
namespace {

std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

Behaviour g_behaviour;
// Read by every write of the process, also where no lock may be taken: a write is shortened only while it is set.
std::atomic<size_t> g_writeAtMost{0};
std::atomic<int> g_shortWrites{0};

}  // namespace

void Set(Behaviour behaviour)
{
    std::lock_guard<std::mutex> guard(Lock());
    g_writeAtMost = behaviour.writeAtMost;
    g_shortWrites = 0;
    g_behaviour = std::move(behaviour);
}

void Reset()
{
    Set({});
}

int ShortWrites()
{
    return g_shortWrites;
}

}  // namespace moments

extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    const size_t atMost = moments::g_writeAtMost;
    struct stat st {};
    if (atMost > 0 && size > atMost && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        size = atMost;
        ++moments::g_shortWrites;
    }
    return static_cast<ssize_t>(syscall(SYS_write, fd, data, size));
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    std::function<void(int, const char*, int, const char*, unsigned)> before;
    {
        std::lock_guard<std::mutex> guard(moments::Lock());
        before = moments::g_behaviour.beforeRename;
    }
    if (before)
        before(fromFolder, from, toFolder, to, flags);
    return static_cast<int>(syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

extern "C" void* dlopen(const char* path, int flags)
{
    static auto real = reinterpret_cast<void* (*)(const char*, int)>(dlsym(RTLD_NEXT, "dlopen"));
    std::function<void(const char*)> before;
    {
        std::lock_guard<std::mutex> guard(moments::Lock());
        before = moments::g_behaviour.beforeLoad;
    }
    if (before)
        before(path);
    return real(path, flags);
}
