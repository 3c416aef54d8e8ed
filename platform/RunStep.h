// What the run is doing, in a few words, for the one line a fatal signal or a lack of memory ends it with.
//
// A fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) leaves nothing sound to go on with, and nothing that
// allocates, locks or formats may run in its handler: each step's lines are composed from the catalogue of lines
// (platform/UserLines.h) when the step begins, and the handler only writes the one made for its signal, with
// write(2), then ends the process as the signal does (its default action, raised again).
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

    // What the run as a whole is doing where no step is open (the command it carries out).
    static void SetRun(const std::string& doing);
    // Installs the handlers of the fatal signals (on a stack of their own, so that a stack overflow is told too) and
    // a terminate handler that tells an allocation failure ending the run at a noexcept boundary as TellOutOfMemory
    // does, in place of the run-time library's report. Once; a run calls it before its first step.
    static void TellFatalEnds();
    // Tells, without allocating, that there was not enough memory to go on with the step the run is at.
    static void TellOutOfMemory();

private:
    const PreparedStepLines* m_before;
    int m_uncaught;
};

}  // namespace platform
