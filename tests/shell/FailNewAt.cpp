// Loaded into the program under test with LD_PRELOAD: the n-th allocation through operator new (n from the environment
// variable FAIL_NEW_AT), counted from the moment the program is loaded, fails as an allocation fails when memory runs
// out: the throwing forms throw std::bad_alloc, the nothrow forms give null. Every other allocation is made as usual.
// Only a test loads it. Every allocation it makes is the C library's, which the run-time library's operator delete
// gives back (it frees with free() in all its forms), so that stays as it is.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_allocations{0};

bool FailsHere()
{
    static const long target = [] {
        const char* n = std::getenv("FAIL_NEW_AT");
        return n ? std::atol(n) : 0L;
    }();
    return target > 0 && ++g_allocations == target;
}

void* Allocate(std::size_t size, std::size_t alignment)
{
    if (FailsHere())
        return nullptr;
    void* p = nullptr;
    if (alignment <= alignof(std::max_align_t))
        p = std::malloc(size ? size : 1);
    else if (posix_memalign(&p, alignment, size ? size : 1) != 0)
        p = nullptr;
    return p;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment)
{
    if (void* p = Allocate(size, alignment))
        return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size)
{
    return AllocateOrThrow(size, 0);
}
void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}
