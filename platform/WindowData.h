// The model's record of one window, kept per handle; shared by the window model's own files and the window backend.
//
// Forms and dialogs never use it: they see windows through CWnd and the control classes.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/WindowObserver.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CWnd;

namespace platform {

// Per-kind state of a control; each control class defines its own in its source file.
struct ControlState {
    virtual ~ControlState() = default;
    // Runs after SetWindowText changed the text (an edit resets its selection and may notify).
    virtual void TextSetByCode(HWND) {}
    // Supplies the window text when the control shows something else than its own text (a drop-down list shows
    // its selected item). Returns false to use the window's own text.
    virtual bool TextOverride(CString&) const { return false; }
};

enum class ShowState { Normal, Minimized, Maximized };

// A wrapper the record owns; who makes it gives its deletion with it (platform::OwnWrapper, CWnd.h), so the record
// only holds it.
struct WrapperDeleter {
    void (*destroy)(CWnd*) = nullptr;
    void operator()(CWnd* wrapper) const { destroy(wrapper); }
};
using OwnedWrapper = std::unique_ptr<CWnd, WrapperDeleter>;

struct WindowData {
    HWND hwnd = nullptr;
    WindowKind kind = WindowKind::Generic;
    UINT id = 0;
    CString text;
    DWORD style = 0;
    DWORD exStyle = 0;
    CRect rect;              // in the parent's client coordinates; in screen coordinates for a top-level window
    CRect normalRect;        // a top-level window's restored placement
    ShowState showState = ShowState::Normal;
    HWND parent = nullptr;   // null for a top-level window
    HWND owner = nullptr;    // a top-level window's owner (a dialog's main window), or null
    std::vector<HWND> children;  // in creation order, which is also the tab and group order
    std::vector<CWnd*> wrappers;  // every attached CWnd; the last one receives the window's messages
    OwnedWrapper ownedWrapper;    // a wrapper the model made (template controls)
    std::unique_ptr<ControlState> state;
    std::map<UINT_PTR, std::uint64_t> timers;  // window timer id -> event-loop timer
    HWND lastFocus = nullptr;  // a top-level window's control that had the focus last, given back on its activation
    bool destroying = false;
    bool published = false;  // a frame whose title other processes can reach
    CString publishedTitle;
};

WindowData* FindWindowData(HWND hwnd);
WindowData& CreateWindowData(WindowKind kind);
void EraseWindowData(HWND hwnd);

// The nearest window of kind Frame above hwnd (hwnd itself left out), or null.
HWND FrameAbove(HWND hwnd);
// Whether a user could act on the window now: it and all its ancestors are shown and enabled.
bool IsReachable(HWND hwnd);

// Top-level windows in creation order (the last is the topmost).
std::vector<HWND> TopLevelWindows();
void RegisterTopLevel(HWND hwnd);
void BringToTop(HWND hwnd);

// Per-thread interaction state.
HWND FocusWindow();
// The top-level window a window lies in (itself for a top-level one), or null.
HWND TopLevelOf(HWND hwnd);
void SetFocusWindow(HWND hwnd);
HWND CaptureWindow();
void SetCaptureWindow(HWND hwnd);
HWND ActiveWindow();
void SetActiveWindowHandle(HWND hwnd);
// The top-level window becomes the topmost and active one. As the original platform's dialog manager does, a window
// that becomes active again gets the focus back on the control that had it last in it, when no control of it has
// the focus now and that one can still take it (a modal dialog ended, the window came back): the next Tab goes on
// from there, and not from the window's first stop.
void ActivateTopLevel(HWND hwnd);
// A control that lost the focus by being hidden or disabled (a form shows a record again and passes its controls
// through that) gets it back once it can take it again, when nothing else took it meanwhile.
void GiveFocusBack(HWND hwnd);

// The screen the model places top-level windows on; the window backend sets the real one.
CRect ScreenRect();
void SetScreenRect(const CRect& rect);

// A quit request (PostQuitMessage) ends the main loop and every modal loop.
bool QuitRequested();
int QuitExitCode();
void RequestQuit(int exitCode);
void ResetQuit();

}  // namespace platform
