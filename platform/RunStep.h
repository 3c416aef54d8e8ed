// What the run is doing, in a few words, for the one line a signal, a lack of memory or the loss of its display ends
// it with.
//
// A fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) leaves nothing sound to go on with, and a request to end
// from outside (SIGTERM from the desktop at the end of the session, SIGHUP, SIGINT) may come in the middle of anything;
// nothing that allocates, locks or formats may run in their handlers: each step's lines are composed from the
// catalogue of lines (platform/UserLines.h) when the step begins, and the handler only writes the one made for its
// signal, with write(2), then ends the process as the signal does (its default action, raised again). The exit path
// (platform/ProcessExit.h) cannot run there: its hooks lock, allocate and talk to the window toolkit. The files are
// left as a kill leaves them, which the working files are made to bear (what a save stores is replaced whole, and the
// next run removes the temporaries of one cut short).
#pragma once

#include <string>

namespace platform {

struct PreparedStepLines;

class RunStep {
public:
    // From here until the step ends, the run is `doing` this ("reading the drawing export /p/VORNA.xml").
    explicit RunStep(const std::string& doing);
    // The step before comes back. An exception that leaves the step keeps it: it is what the run was doing when the
    // exception ends the run (TellOutOfMemory).
    ~RunStep();
    RunStep(const RunStep&) = delete;
    RunStep& operator=(const RunStep&) = delete;

    // What the run is doing from its first line on, until it knows its command; also the step an end before any
    // step could be made is told at.
    static constexpr const char* kStarting = "starting";

    // What the run as a whole is doing where no step is open (the command it carries out).
    static void SetRun(const std::string& doing);
    // Installs the handlers of the fatal signals and of the requests to end (on a stack of their own, so that a stack
    // overflow is told too; a request the run was started ignoring stays ignored) and a terminate handler that tells
    // an allocation failure ending the run at a noexcept boundary as TellOutOfMemory does, in place of the run-time
    // library's report, then aborts (before the first step, it ends the run through the exit path). Once; a run calls
    // it before anything else, since an end before the first step is told too, as the end of the step "starting".
    static void TellFatalEnds();
    // Tells, without allocating, that there was not enough memory to go on with the step the run is at.
    static void TellOutOfMemory() noexcept;
    // Tells, without allocating, that the connection to the display ended at the step the run is at: for the window
    // backend's handler of the lost connection, which may not come back to the toolkit.
    static void TellDisplayLost() noexcept;
    // The same for a Wayland display, whose loss the toolkit reports in a message of its log before it ends the run
    // itself (the window backend's log writer tells it from there).
    static void TellWaylandDisplayLost() noexcept;

private:
    const PreparedStepLines* m_before;
    int m_uncaught;
};

}  // namespace platform
