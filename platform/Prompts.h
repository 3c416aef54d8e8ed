// The one place message boxes and file dialogs go through.
//
// By default the headless prompts answer (platform/HeadlessPrompts.h): nothing ever blocks. The window backend
// installs prompts that show real boxes in a nested modal loop.
#pragma once

#include "platform/CString.h"
#include "platform/PromptInterface.h"
#include "platform/WindowTypes.h"

#include <vector>

namespace platform {

Prompts& CurrentPrompts();
// Installs other prompts; null goes back to the headless ones.
void SetPrompts(Prompts* prompts);

// The one way the program shows a message box or a file dialog. Every message box is recorded. An answer queued from
// outside (below) answers the next one at once, in the order queued; otherwise the current prompts show it (headless:
// answered at once with the default button or cancelled, see HeadlessPrompts.h). Headless prompts still log and
// capture a box or dialog answered from the queue.
int ShowMessageBox(const MessageBoxRequest& request);
FileDialogAnswer ShowFileDialog(const FileDialogRequest& request);

// Answers from outside the process (the window channel), as a person would give them: the message box or file dialog
// shown right now is ended with the answer; when none is shown, the answer waits for the next one.
void AnswerMessageBox(int button);
void AnswerFileDialog(const FileDialogAnswer& answer);
// Forgets the answers from outside that no box or dialog has taken yet.
void ForgetPendingAnswers();

// Whether a message box or file dialog is being shown now and waits for its answer.
bool PromptShown();
// Every message box shown so far in this process, in order.
const std::vector<MessageBoxRequest>& ShownMessageBoxes();

}  // namespace platform

// owner may be null. With MB_SYSTEMMODAL or MB_TASKMODAL every window of the process waits for the answer.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
