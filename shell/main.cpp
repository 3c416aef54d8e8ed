// Entry point of morv9274: started by the drawing tool as "morv9274 -cmdfile <path>".
#include "platform/CWinApp.h"
#include "platform/ProcessExit.h"
#include "platform/ProcessUmask.h"
#include "shell/CMorv9274App.h"
#include "shell/CommandFile.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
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
        std::fputs(kUsage, stdout);
        platform::EndProcess(0);
    }
    // Nor does a call that names no command file: it can do nothing but say so, with a pointer to the help.
    if (!NamesCommandFile(args)) {
        CMorv9274App::TellCallWithoutCommandFile(args);
        platform::EndProcess(0);
    }
    AfxWinMain(argc, argv);
    // Every run ends with exit code 0, through the one exit path that releases the working files.
    platform::EndProcess(0);
}
