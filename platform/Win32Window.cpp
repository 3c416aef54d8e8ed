// Win32 window calls by handle, local windows first, then other processes' published frames.
#include "platform/Win32Window.h"

#include "platform/RemoteWindow.h"
#include "platform/UserInput.h"

#include <map>

namespace {

// Handles of other processes' windows, by title.
std::map<HWND, CString>& RemoteHandles()
{
    static std::map<HWND, CString> handles;
    return handles;
}

HWND RemoteHandleFor(const CString& title)
{
    for (const auto& [hwnd, t] : RemoteHandles())
        if (t == title)
            return hwnd;
    // A handle value of its own that no local window will ever get.
    HWND hwnd = platform::CreateWindowData(platform::WindowKind::Generic).hwnd;
    platform::EraseWindowData(hwnd);
    RemoteHandles()[hwnd] = title;
    return hwnd;
}

}  // namespace

HWND FindWindowA(LPCSTR, LPCSTR windowName)
{
    if (!windowName)
        return nullptr;
    for (HWND hwnd : platform::TopLevelWindows()) {
        platform::WindowData* data = platform::FindWindowData(hwnd);
        if (data && data->text == windowName)
            return hwnd;
    }
    if (platform::remote::Exists(windowName))
        return RemoteHandleFor(windowName);
    return nullptr;
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (platform::FindWindowData(hwnd)) {
        platform::PostLocalMessage(hwnd, message, wParam, lParam);
        return TRUE;
    }
    auto it = RemoteHandles().find(hwnd);
    if (it != RemoteHandles().end())
        return platform::remote::Post(it->second, message, wParam, lParam) ? TRUE : FALSE;
    return FALSE;
}

HWND GetActiveWindow()
{
    return platform::ActiveWindow();
}

BOOL ReleaseCapture()
{
    platform::SetCaptureWindow(nullptr);
    return TRUE;
}

short GetKeyState(int virtualKey)
{
    return platform::UserInput::IsKeyHeld(static_cast<UINT>(virtualKey)) ? static_cast<short>(-128) : 0;
}
