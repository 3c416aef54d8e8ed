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

CMorv9274App theApp;

int main(int argc, char** argv)
{
    // A write beyond the file-size limit fails and is reported like a full disc, instead of ending the process
    // with no word in the middle of an operation.
    std::signal(SIGXFSZ, SIG_IGN);
    // Kept from before any thread starts: the files made later take the mask the run started with.
    platform::ProcessUmask();
    // Asked for help, the program says how it is called and touches nothing: no toolkit, no program folder.
    const std::vector<CString> args(argv + std::min(argc, 1), argv + argc);
    if (AsksForHelp(args)) {
        std::fputs(Usage().c_str(), stdout);
        platform::EndProcess(0);
    }
    // A fatal signal is told in one line naming what the run was doing, and ends the run as the signal does.
    platform::RunStep::TellFatalEnds();
    // Nor does a call that names no command file: it can do nothing but say so, with a pointer to the help.
    if (!NamesCommandFile(args)) {
        CMorv9274App::TellCallWithoutCommandFile(args);
        platform::EndProcess(0);
    }
    platform::RunStep::SetRun("starting");
    try {
        AfxWinMain(argc, argv);
    } catch (const std::bad_alloc&) {
        // What ran out of memory is left behind, unwound; the run tells where it stopped and ends as every run does.
        platform::RunStep::TellOutOfMemory();
    }
    // Every run ends with exit code 0, through the one exit path that releases the working files.
    platform::EndProcess(0);
}
