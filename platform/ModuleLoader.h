// Loading the program's modules (the window backend, the XML import) from the executable's folder, and only from a
// place nobody but their owner can change.
//
// Several users may run one installation, so a module is code that runs with the rights of whoever starts the
// program next. A module is loaded only when it is a regular file (no link, no FIFO, no device) owned by the user
// who runs the program or by root, in a folder owned by either, and neither the file nor the folder can be written
// by its group or by others. The checks are made on the descriptor the module is then loaded through, so nothing
// can be put in its place between the check and the load; nothing that is no regular file is ever opened.
#pragma once

#include <string>

namespace platform {

struct ModuleLoad {
    void* handle = nullptr;  // the loaded module (dlopen's handle), null when it was not loaded
    bool missing = false;    // nothing stands at the module's path
    bool refused = false;    // something stands there that is not loaded for its place or permissions (told)
    std::string path;        // where the module was looked for
    std::string failure;     // why it was not loaded: nothing there, a refusal or the loader's error
    int folderError = 0;     // why the executable's folder, where it was looked for, cannot be found; 0: it was found
};

// Loads the module `name` from `folder` with dlopen's `flags`. A module refused for its place or permissions is
// told on standard error in one line naming the file, the reason and `consequence` (what the run does without it);
// a missing module and a loader error are only returned, for the caller to report as it must. A module loaded stays
// loaded for the life of the process, and with it the descriptor it was loaded through (closed on exec).
ModuleLoad LoadModule(const std::string& folder, const std::string& name, int flags, const char* consequence);

// The same from the folder of the running executable. Where that folder cannot be found (no /proc), nothing is
// loaded and the failure says so and what to do.
ModuleLoad LoadModuleBesideProgram(const std::string& name, int flags, const char* consequence);

// Why the running executable's own path cannot be found, for error the failure of reading /proc/self/exe, and what to
// do: "/proc/self/exe cannot be read (...): /proc is not mounted here ...; mount it (...) or ...".
std::string ExecutableNotFound(int error);
// The same without what to do: "/proc/self/exe cannot be read (...): /proc is not mounted here ...".
std::string ExecutableUnreadable(int error);

}  // namespace platform
