// The umask the process started with.
#include "platform/ProcessUmask.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace platform {

namespace {

mode_t ReadUmask()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::strncmp(line, "Umask:", 6) == 0 && std::sscanf(line + 6, "%o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask & 0777);
    }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Read as the program is loaded, before main starts any thread.
[[maybe_unused]] const mode_t g_atLoad = ProcessUmask();

}  // namespace

mode_t ProcessUmask()
{
    static const mode_t mask = ReadUmask();
    return mask;
}

}  // namespace platform
