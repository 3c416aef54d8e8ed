// The window backend: real windows for the window model, loaded at run time from a module beside the executable.
//
// The program itself links no toolkit, so the file commands start as fast as a headless build. The model calls
// EnsureWindowBackend when a top-level window (frame, modal dialog, message box, file dialog) is about to be shown;
// the module is loaded then, once, and only when the program named one (platform/ApplicationNames.h), a display is
// there (DISPLAY or WAYLAND_DISPLAY set) and the program's headless variable is not "1". A module that cannot be loaded, or a display that cannot be opened, leaves the model
// headless with one line on standard error.
//
// The module exports one entry point, kWindowBackendEntry, of type WindowBackendEntry: it mirrors every window that
// already exists, observes the model from then on (platform/WindowObserver.h), installs its prompts
// (platform/Prompts.h) and hooks the toolkit into the event loop (platform/EventLoop.h). It returns null when the
// display cannot be opened.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/WindowTypes.h"

#include <functional>
#include <string>

namespace platform {

class WindowBackend {
public:
    virtual ~WindowBackend() = default;
    // Where the window's widget is on the screen now, in pixels; false when it has none or is not shown.
    virtual bool ScreenRectOf(HWND hwnd, CRect& rect) = 0;
    // The same for a part of a window that is no window of its own: a toolbar's button by its index.
    virtual bool ScreenRectOfPart(HWND hwnd, int part, CRect& rect) = 0;
    // Lets the toolkit draw and deliver what is pending (no model task runs); for tools and tests that look at
    // the screen.
    virtual void Flush() = 0;
    // A round trip to the display server: it has carried out the program's requests so far, and every input event it
    // sent the program before is queued in the program (the next pass of the event loop dispatches it). The window
    // channel calls it when a request arrives, so that input a person gave before (a tool's real key press that has
    // returned) is handled first, and before it answers, so that the person's next input finds the windows shown.
    virtual void TakeSentInput() {}
    // The native window id (an X11 window) of a top-level window, or 0.
    virtual unsigned long NativeWindowId(HWND hwnd) = 0;
    // Where the shown widgets of a top-level window lie and what size their contents ask for, once the toolkit has
    // laid them out: one line per item, for a check of the layout (the format is the backend's; empty when it has
    // none).
    virtual std::string LayoutReport(HWND top)
    {
        (void)top;
        return {};
    }
    // The control of the top-level window `top` that the toolkit's keyboard focus is on, in `focus` (null when the
    // toolkit's focus is on a widget of no control, or outside `top`), so that a test can compare it with the model's
    // focus; false when the backend cannot tell.
    virtual bool KeyboardFocus(HWND top, HWND& focus)
    {
        (void)top;
        (void)focus;
        return false;
    }
    // The text an edit field's widget shows now, as the model would hold it (Windows-1252, line ends "\r\n"), so
    // that a test can compare the screen with the model; false when the window has no such widget.
    virtual bool ShownText(HWND hwnd, CString& text)
    {
        (void)hwnd;
        (void)text;
        return false;
    }
};

// The entry point every backend module exports. It lets no exception out, nor does any function of the module the
// program calls (this interface, platform::WindowObserver, platform::Prompts, the tasks it hands the event loop):
// docs/ARCHITECTURE.md, "The module boundary".
inline constexpr const char* kWindowBackendEntry = "platform_window_backend_start";
extern "C" {
using WindowBackendEntry = WindowBackend* (*)() noexcept;
}

// Loads the backend when it is wanted and possible; returns it, or null when the model stays headless. Tries once.
//
// `besideStart`, when given, is work that starts another thread (it must return at once) and that the backend's own
// start would otherwise wait for: a thread that loads libraries holds the process's loader lock, which the toolkit
// needs while it loads its libraries and opens the display, but not while it loads its theme. The backend runs it at
// that point of its start (ToolkitLibrariesLoaded); it runs before this returns in any case, also when no backend
// starts or one had started before.
WindowBackend* EnsureWindowBackend(std::function<void()> besideStart = {});
// Called by the backend once the toolkit's libraries are loaded and the display is open: runs the work given to the
// EnsureWindowBackend call in progress, once. Whatever that work throws ends the run here, named, never in the module.
void ToolkitLibrariesLoaded() noexcept;
// Whether EnsureWindowBackend would try to load a backend: the application has one, a display is there, and the run
// was not asked to stay headless. Loads nothing.
bool WindowBackendWanted();
// The loaded backend, or null; never loads.
WindowBackend* ActiveWindowBackend();
// Whether a shown window has appeared where a person can see it: at once without a backend, else once the backend
// has put its widget on the screen.
bool WindowOnScreen(HWND hwnd);

}  // namespace platform
