// Cursor state of the window model.
#include "platform/CWaitCursor.h"

#include "platform/WindowObserver.h"

namespace {

// Records the current cursor and a nesting count of wait cursors, and tells observers when the
// cursor changes. A cursor handle is just the name pointer cast, so handles are compared by
// address and nothing is loaded or freed.
HCURSOR CursorFor(LPCSTR name)
{
    return reinterpret_cast<HCURSOR>(const_cast<char*>(name));
}

HCURSOR& Current()
{
    static HCURSOR cursor = CursorFor(IDC_ARROW);
    return cursor;
}

int& Depth()
{
    static int depth = 0;
    return depth;
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE, LPCSTR name)
{
    if (name == IDC_WAIT || name == IDC_IBEAM)
        return CursorFor(name);
    return CursorFor(IDC_ARROW);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = Current();
    if (cursor != previous) {
        Current() = cursor;
        platform::NotifyCursorChanged(cursor);
    }
    return previous;
}

namespace platform {

HCURSOR CurrentCursor()
{
    return Current();
}

bool IsWaitCursor(HCURSOR cursor)
{
    return cursor == CursorFor(IDC_WAIT);
}

// Two nested wait cursors take the depth to 2; ending one leaves 1 and the wait cursor, ending the
// other gives 0 and the arrow.
void WaitCursorDepth(int delta)
{
    int& depth = Depth();
    if (delta > 0) {
        ++depth;
    } else if (delta < 0 && depth > 0) {
        --depth;
    }
    SetCursor(LoadCursor(nullptr, depth > 0 ? IDC_WAIT : IDC_ARROW));
}

}  // namespace platform

CWaitCursor::CWaitCursor()
{
    platform::WaitCursorDepth(+1);
}

CWaitCursor::~CWaitCursor()
{
    platform::WaitCursorDepth(-1);
}
