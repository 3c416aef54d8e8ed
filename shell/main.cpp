// Entry point of morv9274: started by the drawing tool as "morv9274 -cmdfile <path>".
#include "platform/CWinApp.h"
#include "platform/ProcessExit.h"
#include "platform/ProcessUmask.h"
#include "platform/RunStep.h"
#include "shell/CMorv9274App.h"
#include "shell/CommandFile.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <new>
#include <vector>

namespace {

// Before any static object of the program is made, which may already find no memory: every end of the run, from its
// first allocation on, is told in one line naming what the run was doing.
__attribute__((constructor(101))) void TellEndsFromTheFirst()
{
    platform::RunStep::TellFatalEnds();
}

}  // namespace

CMorv9274App theApp;

int main(int argc, char** argv)
{
    // A write beyond the file-size limit fails and is reported like a full disc, instead of ending the process
    // with no word in the middle of an operation.
    std::signal(SIGXFSZ, SIG_IGN);
    // The start allocates as every step does: a lack of memory at any point of it ends the run as it ends a step.
    try {
        platform::RunStep::SetRun(platform::RunStep::kStarting);
        // Kept from before any thread starts: the files made later take the mask the run started with.
        platform::ProcessUmask();
        // Asked for help, the program says how it is called and touches nothing: no toolkit, no program folder.
        const std::vector<CString> args(argv + std::min(argc, 1), argv + argc);
        if (AsksForHelp(args)) {
            std::fputs(Usage().c_str(), stdout);
            platform::EndProcess(0);
        }
        // Nor does a call that names no command file: it can do nothing but say so, with a pointer to the help.
        if (!NamesCommandFile(args)) {
            CMorv9274App::TellCallWithoutCommandFile(args);
            platform::EndProcess(0);
        }
        AfxWinMain(argc, argv);
    } catch (const std::bad_alloc&) {
        // What ran out of memory is left behind, unwound; the run tells where it stopped and ends as every run does.
        platform::RunStep::TellOutOfMemory();
    }
    // Every run ends with exit code 0, through the one exit path that releases the working files.
    platform::EndProcess(0);
}
