// Loading the window backend module on demand.
#include "platform/WindowBackend.h"

#include "platform/ApplicationNames.h"
#include "platform/ModuleLoader.h"
#include "platform/RunStep.h"
#include "platform/UserLines.h"
#include "platform/WindowData.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

bool g_tried = false;
WindowBackend* g_backend = nullptr;
std::function<void()> g_besideStart;

bool Wanted()
{
    const std::string& variable = GetApplicationNames().headlessVariable;
    const char* headless = variable.empty() ? nullptr : std::getenv(variable.c_str());
    if (headless && std::strcmp(headless, "1") == 0)
        return false;
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Loads the module; its entry point, or null.
WindowBackendEntry LoadModule()
{
    if (GetApplicationNames().backendModule.empty() || !Wanted())
        return nullptr;
    // Functions are bound at their first call, as the program's own libraries are: the toolkit's libraries have
    // thousands of entries the program never calls, and binding them all now would cost its start.
    const ModuleLoad load =
        LoadModuleBesideProgram(GetApplicationNames().backendModule, RTLD_LAZY | RTLD_LOCAL, "running without windows");
    if (!load.handle) {
        // A refused module was told.
        if (load.folderError != 0)
            Tell(LineId::BackendBesideUnfound, {load.path, ExecutableUnreadable(load.folderError)});
        else if (!load.missing && !load.refused)
            Tell(NamesNoMemory(load.failure)             ? LineId::ModuleNoMemory
                     : NamesMissingLibrary(load.failure) ? LineId::BackendNotLoaded
                                                         : LineId::BackendDamaged,
                 {load.failure, GetApplicationNames().headlessVariable});
        else if (load.missing) {
            // Windows are wanted (a display is named) and the run goes on without them: it says so, since a
            // window command would otherwise wait invisibly for a close.
            const std::string why = load.failure.substr(load.failure.rfind(": ") + 2);
            Tell(LineId::BackendMissing, {load.path, why, GetApplicationNames().headlessVariable});
        }
        return nullptr;
    }
    // The module stays loaded for the life of the process: its widgets and hooks live as long.
    auto entry = reinterpret_cast<WindowBackendEntry>(dlsym(load.handle, kWindowBackendEntry));
    if (!entry)
        Tell(LineId::BackendNotUsable, {load.path});
    return entry;
}

}  // namespace

WindowBackend* EnsureWindowBackend(std::function<void()> besideStart)
{
    if (!g_tried) {
        g_tried = true;
        const RunStep step("loading and starting the window toolkit");
        if (WindowBackendEntry entry = LoadModule()) {
            g_besideStart = std::move(besideStart);
            g_backend = entry();
            // What a backend that did not get that far left is started here.
            besideStart = std::move(g_besideStart);
            g_besideStart = nullptr;
        }
    }
    if (besideStart)
        besideStart();
    return g_backend;
}

void ToolkitLibrariesLoaded() noexcept
{
    if (!g_besideStart)
        return;
    std::function<void()> work = std::move(g_besideStart);
    g_besideStart = nullptr;
    work();
}

bool WindowBackendWanted()
{
    return !GetApplicationNames().backendModule.empty() && Wanted();
}

WindowBackend* ActiveWindowBackend()
{
    return g_backend;
}

bool WindowOnScreen(HWND hwnd)
{
    WindowData* data = FindWindowData(hwnd);
    if (!data || !(data->style & WS_VISIBLE))
        return false;
    CRect rect;
    return !g_backend || g_backend->ScreenRectOf(hwnd, rect);
}

}  // namespace platform
