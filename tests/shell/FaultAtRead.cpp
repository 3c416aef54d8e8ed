// Loaded into the program under test with LD_PRELOAD: a pread(2) of the file named by the environment variable
// FAULT_READ_OF (its last path component, in any folder) meets a real fault of the processor or the library in the
// middle of the read, as a fault of the code that reads would: FAULT_SIGNAL names which, SIGSEGV (a write to a page
// mapped without access, the default), SIGBUS (a read of a mapped file's page past its end), SIGFPE (an integer
// division by zero), SIGILL (an instruction the processor does not take) or SIGABRT (abort()). Every other read reads
// as usual. Only a test loads it.
#include "FileOfDescriptor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void Fault(const char* kind)
{
    const std::string signal = kind ? kind : "SIGSEGV";
    if (signal == "SIGBUS") {
        // A page of a file mapped, then the file cut to nothing: the page is no longer there to read.
        FILE* file = std::tmpfile();
        if (!file || ftruncate(fileno(file), 4096) != 0)
            return;
        void* page = mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fileno(file), 0);
        if (page != MAP_FAILED && ftruncate(fileno(file), 0) == 0)
            (void)*static_cast<volatile char*>(page);
    } else if (signal == "SIGFPE") {
        // Neither operand known, so that the compiler leaves the processor's division in place.
        volatile int dividend = 7;
        volatile int zero = 0;
        volatile int quotient = dividend / zero;
        (void)quotient;
    } else if (signal == "SIGILL") {
        __builtin_trap();
    } else if (signal == "SIGABRT") {
        std::abort();
    } else {
        // A page mapped without any access: the write faults, as a stray pointer of the reader would.
        void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (page != MAP_FAILED)
            *static_cast<volatile char*>(page) = 1;
    }
}

}  // namespace

extern "C" ssize_t pread(int fd, void* buffer, size_t size, off_t offset)
{
    static auto real = reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(dlsym(RTLD_NEXT, "pread"));
    const char* name = std::getenv("FAULT_READ_OF");
    if (name && *name && interposer::NamesTheFile(fd, name))
        Fault(std::getenv("FAULT_SIGNAL"));
    return real(fd, buffer, size, offset);
}
