// Loaded into the program under test with LD_PRELOAD: the file named by UMASK_CALLS gets the line "loaded" as the
// program starts, and the line "umask <new mask in octal>" for each call of umask(2), which is then made. Reading the umask through umask(2) sets it for
// an instant, and a file another thread makes in that instant gets the wrong mode: the program must never call it.
// Only a test loads it.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Appends the line to the file named by UMASK_CALLS, through the system calls themselves (umask may be called before
// the C library has set up its streams).
void Note(const char* line, size_t length)
{
    const char* calls = std::getenv("UMASK_CALLS");
    if (!calls)
        return;
    const int fd = static_cast<int>(syscall(SYS_open, calls, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    if (fd < 0)
        return;
    (void)!syscall(SYS_write, fd, line, length);
    syscall(SYS_close, fd);
}

// Runs as the library is loaded, before the program's own initialisation.
__attribute__((constructor)) void Loaded()
{
    Note("loaded\n", 7);
}

}  // namespace

extern "C" mode_t umask(mode_t mask)
{
    char line[32];
    const int n = std::snprintf(line, sizeof line, "umask %04o\n", static_cast<unsigned>(mask));
    Note(line, static_cast<size_t>(n));
    return static_cast<mode_t>(syscall(SYS_umask, mask));
}
