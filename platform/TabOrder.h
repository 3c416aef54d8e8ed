// The order in which Tab and Shift+Tab move the keyboard focus over the controls of a dialog or form view, as the
// original platform's dialog manager moves it: the controls in creation order, wrapping at the ends, each one a stop
// when it has WS_TABSTOP and it and its parents are shown and enabled. Within a radio group (WS_GROUP to the next
// WS_GROUP) only the checked button is a stop, since checking a radio button gives it WS_TABSTOP and takes it from
// the others of its group; a group with no checked button keeps the stops of its template. Statics and group boxes
// never take the focus.
#pragma once

#include "platform/WindowTypes.h"

#include <vector>

namespace platform {

class TabOrder {
public:
    // The dialog or form view whose controls the focus moves among from `hwnd`: the window itself when it is a
    // dialog or a view, a control's parent, a frame's shown active view; null when there is none.
    static HWND ContainerOf(HWND hwnd);
    // Whether the focus stops at `control` on its way round its container.
    static bool IsStop(HWND control);
    // The stop after `from` (before it, when `previous`), wrapping: from a window that is no control of `container`
    // (the container itself, nothing) the first stop (the last one). Null when the container has no stop.
    static HWND Next(HWND container, HWND from, bool previous);
    // The container's stops in the order Tab visits them, from the first.
    static std::vector<HWND> Stops(HWND container);
    // The stop the focus goes to as the container comes up: its first stop by the rules above, the container itself
    // not yet shown (a dialog as it is set up). Null when there is none.
    static HWND FirstStopAsShown(HWND container);
};

}  // namespace platform
