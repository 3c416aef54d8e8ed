// The prompts in use and MessageBoxA.
#include "platform/Prompts.h"

#include "platform/HeadlessPrompts.h"
#include "platform/WindowBackend.h"

#include <deque>

namespace platform {

namespace {

// Null stands for the headless prompts; the object pointed to is not owned and never deleted here.
Prompts* g_prompts = nullptr;
std::deque<int> g_boxAnswers;
std::deque<FileDialogAnswer> g_fileAnswers;
// A count, not a flag: when a box opens while another is still shown, ending the inner one leaves
// 1.
int g_promptsShown = 0;

// Counts a box or dialog the current prompts show for as long as they show it.
class ShownPrompt {
public:
    ShownPrompt() { ++g_promptsShown; }
    ~ShownPrompt() { --g_promptsShown; }
    ShownPrompt(const ShownPrompt&) = delete;
    ShownPrompt& operator=(const ShownPrompt&) = delete;
};

std::vector<MessageBoxRequest>& Shown()
{
    static std::vector<MessageBoxRequest> shown;
    return shown;
}

bool Headless()
{
    // Compared by address, so it also holds when the headless instance itself was installed
    // through SetPrompts.
    return &CurrentPrompts() == &HeadlessPrompts::Instance();
}

}  // namespace

Prompts& CurrentPrompts()
{
    return g_prompts ? *g_prompts : HeadlessPrompts::Instance();
}

void SetPrompts(Prompts* prompts)
{
    g_prompts = prompts;
}

bool PromptShown()
{
    return g_promptsShown > 0;
}

int ShowMessageBox(const MessageBoxRequest& request)
{
    // Recorded before the answer is sought, so a box is in the list while it is still shown.
    Shown().push_back(request);
    if (g_boxAnswers.empty()) {
        ShownPrompt shown;
        return CurrentPrompts().ShowMessageBox(request);
    }
    int answer = g_boxAnswers.front();
    g_boxAnswers.pop_front();
    // An answer from the queue makes no ShownPrompt, so PromptShown does not count this box.
    if (Headless())
        return HeadlessPrompts::Instance().ShowAnswered(request, answer);
    return answer;
}

FileDialogAnswer ShowFileDialog(const FileDialogRequest& request)
{
    // File dialogs have a queue of their own: a waiting button never answers one.
    if (g_fileAnswers.empty()) {
        ShownPrompt shown;
        return CurrentPrompts().ShowFileDialog(request);
    }
    FileDialogAnswer answer = g_fileAnswers.front();
    g_fileAnswers.pop_front();
    if (Headless())
        return HeadlessPrompts::Instance().ShowAnswered(request, answer);
    return answer;
}

void AnswerMessageBox(int button)
{
    // Only an answer that ends no shown box is queued, so one answer never serves two boxes.
    // Prompts that keep the base EndShownMessageBox always queue it.
    if (!CurrentPrompts().EndShownMessageBox(button))
        g_boxAnswers.push_back(button);
}

void AnswerFileDialog(const FileDialogAnswer& answer)
{
    if (!CurrentPrompts().EndShownFileDialog(answer))
        g_fileAnswers.push_back(answer);
}

void ForgetPendingAnswers()
{
    g_boxAnswers.clear();
    g_fileAnswers.clear();
}

const std::vector<MessageBoxRequest>& ShownMessageBoxes()
{
    // This is the live list: a later box may move its elements, so hold no reference to one across
    // a prompt.
    return Shown();
}

}  // namespace platform

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    platform::EnsureWindowBackend();
    platform::MessageBoxRequest request {owner, text ? text : "", caption ? caption : "Error", type};
    return platform::ShowMessageBox(request);
}
