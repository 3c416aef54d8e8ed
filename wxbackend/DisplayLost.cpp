// The handler of a lost connection to the display.
#include "wxbackend/DisplayLost.h"

#include "platform/RunStep.h"

#include <X11/Xlib.h>
#include <unistd.h>

namespace wxbackend {
namespace {

// Called by Xlib on the first request that finds the connection gone, from inside whatever toolkit call made it; it
// may not return (Xlib would end the process itself) nor call the toolkit again (every call would find the same
// connection gone). So the exit path, whose hooks show the wait cursor and take down the windows, cannot run: the
// run ends at once with the toolkit's status, the files left as a kill leaves them.
int OnDisplayLost(Display*) noexcept
{
    platform::RunStep::TellDisplayLost();
    _exit(1);
}

}  // namespace

void TellDisplayLost()
{
    XSetIOErrorHandler(OnDisplayLost);
}

}  // namespace wxbackend
