// An Xvfb server of a test's own on a free display number, and the X tools a test drives it with.
#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace wxtest {

class XvfbDisplay {
public:
    // Starts Xvfb; the server itself picks a free display number and reports it when it accepts clients. A start
    // that fails is tried again a few times. The keys do not repeat unless `keyRepeat`: a key's release that a busy
    // machine delivers late is then no second press of the key (a person's held key repeats through the desktop's
    // own setting, which a test server does not have).
    // The screen is `width` x `height` pixels.
    explicit XvfbDisplay(bool keyRepeat = false, int width = 1280, int height = 1024);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Ok() const { return !m_name.empty(); }
    // Whether the server still runs (it has not ended or been killed since it started).
    bool Running() const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // ":N"
    const std::string& Name() const { return m_name; }

    // Makes the programs this process starts show their windows on this server, and only there: DISPLAY is set,
    // Wayland and the program's headless switch are cleared, and desktop services (accessibility bus, settings
    // daemon) stay out of the way. In the sanitizer build the toolkit's own never-freed allocations are no leaks.
    void ShowWindowsHere() const;

    // Runs a program with DISPLAY set to this server; returns its exit code and, when given, its standard output.
    // A program that has not ended within `timeout` (stretched by the factor of the deadlines; an xdotool search
    // with --sync for a window that never comes waits for good) is killed, and -1 returned.
    int Run(const std::vector<std::string>& argv, std::string* output = nullptr,
            std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;

    // Moves the pointer to the screen's last corner, where no window opens, so that no control is drawn as the one
    // under it (the server starts with the pointer in the screen's middle, where the frame and every dialog open).
    // False when xdotool is missing or could not move it.
    bool ParkPointer() const;

    // Starts a window manager (openbox) on the server, as a person's desktop has one: it frames each window with
    // its title bar. Ends with the server. False when it could not start.
    bool StartWindowManager();
    // Holds the window manager up (SIGSTOP) or lets it go on: the requests a window makes meanwhile wait for it, as
    // they do on a busy machine. False without a window manager.
    bool HoldWindowManager(bool held) const;
    bool WindowManagerHeld() const { return m_held; }
    // Ends the window manager at once (SIGKILL), held up or not, as a window manager that crashes ends: what it was
    // asked and had not answered yet is lost with it. StartWindowManager starts another. False without one.
    bool EndWindowManager();

    // How the server and the window manager stand, for a failure message: "the X server (pid N) running, ...".
    std::string States() const;

private:
    void Start();

    bool m_keyRepeat = false;
    int m_width;
    int m_height;
    pid_t m_pid = -1;
    pid_t m_managerPid = -1;
    mutable bool m_held = false;
    std::string m_name;
};

// Holds the window manager up while it lives, and lets it go on however the scope is left (a failed assertion
// returns from the case at once): a window manager left stopped would keep every later window of the server waiting.
class WindowManagerHold {
public:
    explicit WindowManagerHold(const XvfbDisplay& display) : m_display(display), m_held(display.HoldWindowManager(true))
    {}
    ~WindowManagerHold() { Release(); }
    WindowManagerHold(const WindowManagerHold&) = delete;
    WindowManagerHold& operator=(const WindowManagerHold&) = delete;

    bool Held() const { return m_held; }
    // Lets the window manager go on; false when it could not.
    bool Release()
    {
        if (!m_held)
            return true;
        m_held = false;
        return m_display.HoldWindowManager(false);
    }

private:
    const XvfbDisplay& m_display;
    bool m_held;
};

}  // namespace wxtest
