// The module's entry, which the program calls once it has loaded the module (platform/WindowBackend.h): it starts
// the backend and, once the display is open, shows message boxes and file dialogs as native dialogs. Like every entry
// of the module it lets no exception out: one that a start half done met ends the run, named (docs/ARCHITECTURE.md).
#include "platform/Prompts.h"
#include "platform/WindowBackend.h"
#include "wxbackend/WxBackend.h"
#include "wxbackend/WxPrompts.h"

extern "C" __attribute__((visibility("default"))) platform::WindowBackend* platform_window_backend_start() noexcept
{
    wxbackend::WxBackend* backend = wxbackend::WxBackend::Start();
    if (backend)
        platform::SetPrompts(&wxbackend::GtkPrompts());
    return backend;
}
