// wnddrive: uses the running program's windows from outside, as a person would, through its window channel.
#include "platform/LocalSocket.h"
#include "platform/PosixFile.h"
#include "platform/WindowChannel.h"
#include "platform/WindowChannelWire.h"
#include "TimeScale.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kNotFound = 2;
constexpr int kNoAnswer = 3;
constexpr int kUsageError = 64;
// How long an answer may take once a request is sent (beyond --wait): an action may run long work before the queue
// runs empty. Stretched by the factor of the deadlines of the tests that drive the program (Drive).
constexpr long kAnswerMs = 120000;

const char kUsage[] =
    "usage: wnddrive [--wait MS] [--answer MS] [--window WHICH] VERB [ARGS]\n"
    "       wnddrive --session   calls one after the other: each a frame of standard input holding a call's\n"
    "                    arguments, answered by a frame holding its exit status, standard output and error\n"
    "                    (frames as on the window channel); ends with standard input\n"
    "Uses the running program's windows as a person would. WHICH: active (default: the running modal dialog, else\n"
    "the main frame) | frame | a dialog template number. Texts are UTF-8 here and Windows-1252 in the program.\n"
    "  tree              every window under WHICH, one per line, indented two blanks a level:\n"
    "                    <class> <id> \"<text>\" then any of: hidden disabled checked sel=<index>; for an edit\n"
    "                    field readonly number limit=<characters> (a limit the program set); for a combo box\n"
    "                    items=<count>\n"
    "  focus             the control of WHICH's window that has the keyboard focus, as its line of tree; marked\n"
    "                    keys-elsewhere=ID when the toolkit's own focus is on another control (0: on no control)\n"
    "  taborder          the controls Tab visits in WHICH's dialog or shown form, from the first, as lines of tree\n"
    "  get ID            the control's text (selected item, check state 0/1, selected tab, row or tree item)\n"
    "  caption ID        the control's own window text\n"
    "  items ID          the items of a combo box, list box, tab control, list view (columns by TAB) or tree view\n"
    "  type ID TEXT      focus the field, select all, type TEXT, move the focus on\n"
    "  paste ID TEXT     focus the field, select all, paste TEXT in one piece (what the field refuses to type too)\n"
    "  click ID          a button, check box or radio button\n"
    "  pick ID INDEX     an item of a combo box, list box, tab control or list view\n"
    "  pick-tree ID PATH a tree item by its texts from the root, joined by \"/\"\n"
    "  dblclick ID INDEX a double click on an item of a list box or list view\n"
    "  key ID|- KEY      ENTER, ESC, TAB, DELETE, UP, DOWN, a letter or one character, with CTRL+, SHIFT+, ALT+\n"
    "  drag ID FROM TO [KEY]  drags row FROM of a list view onto row TO (rows from 0; TO -1 drops beside the\n"
    "                    list), pressing KEY during the drag when given\n"
    "  command ID        a toolbar or accelerator command\n"
    "  answer BUTTON     answers the next message box: OK, CANCEL, YES, NO, ABORT, RETRY, IGNORE\n"
    "  file PATH|CANCEL  answers the next file dialog\n"
    "  boxes             every message box shown so far: caption TAB flags TAB text\n"
    "  filefolder        the folder the file dialog shown now shows\n"
    "  boxlayout         where the message box (or file dialog) shown now and its buttons lie, as layout reports\n"
    "                    them (each button as a control whose id is its answer)\n"
    "  close             the close box of WHICH\n"
    "  where ID          where the shown control (or the toolbar button of command ID) is on the screen:\n"
    "                    \"<x> <y> <width> <height>\" in pixels (exit 1 when it is hidden), to aim a person's real\n"
    "                    mouse and keys at it\n"
    "  where ID ID...    the same for each control in turn, one line each (empty for one that is not shown)\n"
    "A verb that starts a transfer to the drawing tool returns once that transfer has ended; one that opens a\n"
    "dialog, message box or file dialog returns once it waits for the person.\n"
    "  shown ID          the text the edit field's widget shows on the display (exit 1 without one), to compare\n"
    "                    with what the program holds (get)\n"
    "  layout            where the shown widgets of WHICH's window lie on the display, for a layout check\n"
    "--answer MS: how long the program may take to answer a request it took (default 120000 ms times the factor of\n"
    "the tests' deadlines, MORV_TEST_TIME_SCALE or MORV_TEST_TIME_SCALE_CONFIGURED).\n"
    "Exit status: 0 done, 1 a person could not have done it, 2 no program or window found within --wait\n"
    "(default 5000 ms), 3 the program took the request and gave no answer within --answer, 64 a wrong call.\n";

int Usage(const std::string& problem, std::string& err)
{
    err += "wnddrive: " + problem + "\n" + kUsage;
    return kUsageError;
}

bool ParseMs(const char* text, long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && errno == 0 && value >= 0;
}

enum class Outcome { Answered, NoProgram, Ended, NoAnswer };

// One request on one connection. NoProgram: nobody listens (yet); Ended: the program went away without answering;
// NoAnswer: it took the request and gave no answer within answerMs.
Outcome Ask(const std::vector<std::string>& request, long answerMs, std::vector<std::string>& answer)
{
    platform::LocalSocket sock = platform::LocalSocket::Connect(platform::WindowChannel::Address());
    if (!sock.IsValid())
        return Outcome::NoProgram;
    std::string bytes = platform::WindowChannelWire::Encode(request);
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(answerMs);
    if (!sock.SendAll(bytes.data(), bytes.size(), std::chrono::milliseconds(answerMs)))
        return Clock::now() >= deadline ? Outcome::NoAnswer : Outcome::Ended;
    std::string buffer;
    for (;;) {
        bool open = sock.ReadAvailable(buffer);
        switch (platform::WindowChannelWire::TakeFrom(buffer, answer)) {
        case platform::WindowChannelWire::Take::Frame: return answer.size() == 2 ? Outcome::Answered : Outcome::Ended;
        case platform::WindowChannelWire::Take::Broken: return Outcome::Ended;
        case platform::WindowChannelWire::Take::NeedMore: break;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (!open)
            return Outcome::Ended;
        if (left <= 0)
            return Outcome::NoAnswer;
        pollfd pfd {sock.Fd(), POLLIN, 0};
        ::poll(&pfd, 1, static_cast<int>(std::min<long long>(left, 1000)));
    }
}

// Asks until the program answers or the deadline passes; the answer's status (0, 1 or 2) and text, or kNotFound or
// kNoAnswer with why nothing answered (`answered` tells whether the program answered at all).
int AskUntil(const std::vector<std::string>& request, Clock::time_point deadline, long answerMs, std::string& text,
             bool* answered = nullptr)
{
    text = "no program answers on " + platform::WindowChannel::Address();
    for (;;) {
        std::vector<std::string> answer;
        Outcome outcome = Ask(request, answerMs, answer);
        if (outcome == Outcome::Answered) {
            int status = std::atoi(answer[0].c_str());
            text = answer[1];
            if (answered)
                *answered = true;
            if (status != kNotFound)
                return status == kDone ? kDone : kRefused;
        } else if (outcome == Outcome::Ended) {
            // Never asked again: the request may have been carried out.
            text = "the program ended before it answered";
            return kNotFound;
        } else if (outcome == Outcome::NoAnswer) {
            // Never asked again either: the program may still carry the request out.
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", static_cast<double>(answerMs) / 1000);
            text = std::string("the program took the request and did not answer within ") + seconds + " s";
            return kNoAnswer;
        }
        if (Clock::now() >= deadline)
            return kNotFound;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// "where" for several controls in one run: a line each, empty for a control that is not shown or not there.
int WhereEach(const std::string& which, const std::vector<std::string>& ids, Clock::time_point deadline, long answerMs,
              std::string& out, std::string& err)
{
    for (const std::string& id : ids) {
        std::string text;
        bool answered = false;
        const int status = AskUntil({which, "where", id}, deadline, answerMs, text, &answered);
        if (!answered) {
            err += "wnddrive: " + text + "\n";
            return status == kNoAnswer ? kNoAnswer : kNotFound;
        }
        out += (status == kDone ? text.substr(0, text.find('\n')) : std::string()) + "\n";
    }
    return kDone;
}

// One call of wnddrive: the arguments after the program's name; what it writes to standard output and error is
// collected in out and err.
int Drive(const std::vector<std::string>& argv, std::string& out, std::string& err)
{
    long waitMs = 5000;
    long answerMs = static_cast<long>(static_cast<double>(kAnswerMs) * testsupport::TimeScale());
    std::string which = "active";
    size_t i = 0;
    for (; i < argv.size() && argv[i].rfind("--", 0) == 0; ++i) {
        const std::string& option = argv[i];
        if (option == "--help")
            return out += kUsage, kDone;
        if (i + 1 >= argv.size())
            return Usage(option + " needs a value", err);
        if (option == "--wait") {
            if (!ParseMs(argv[++i].c_str(), waitMs))
                return Usage("--wait needs a number of milliseconds", err);
        } else if (option == "--answer") {
            if (!ParseMs(argv[++i].c_str(), answerMs))
                return Usage("--answer needs a number of milliseconds", err);
        } else if (option == "--window") {
            which = argv[++i];
        } else {
            return Usage("unknown option " + option, err);
        }
    }
    if (i >= argv.size())
        return Usage("no verb", err);
    std::string verb = argv[i++];
    std::vector<std::string> args(argv.begin() + static_cast<std::ptrdiff_t>(i), argv.end());
    const platform::WindowChannelVerb* v = platform::FindWindowChannelVerb(verb);
    if (!v)
        return Usage("unknown verb " + verb, err);
    if (verb == "where" && args.size() > 1)
        return WhereEach(which, args, Clock::now() + std::chrono::milliseconds(waitMs), answerMs, out, err);
    if (args.size() < v->args || args.size() > v->args + v->optional)
        return Usage(verb + " takes " + std::to_string(v->args) +
                         (v->optional ? " or " + std::to_string(v->args + v->optional) : std::string()) +
                         " argument(s)",
                     err);
    // A path a person picks in a file dialog is a whole path; a relative one is meant from here.
    if (verb == "file" && args[0] != "CANCEL")
        args[0] = std::filesystem::absolute(args[0]).lexically_normal().string();

    std::vector<std::string> request = {which, verb};
    request.insert(request.end(), args.begin(), args.end());
    std::string text;
    const int status = AskUntil(request, Clock::now() + std::chrono::milliseconds(waitMs), answerMs, text);
    if (status != kDone) {
        err += "wnddrive: " + text + "\n";
        return status;
    }
    out += text;
    // A read of one text ends with a line end, so that $(wnddrive get ID) and a read line both work.
    if (verb == "get" || verb == "caption" || verb == "shown" || (!text.empty() && text.back() != '\n'))
        out += '\n';
    return kDone;
}

// --session: one call after the other, each a frame of standard input holding a call's arguments and answered by a
// frame on standard output holding its exit status, standard output and standard error, until standard input ends.
// A test that drives a program through hundreds of calls pays the start of one process instead of hundreds.
int Session()
{
    std::string buffer;
    for (;;) {
        std::vector<std::string> call;
        switch (platform::WindowChannelWire::TakeFrom(buffer, call)) {
        case platform::WindowChannelWire::Take::Broken:
            std::fputs("wnddrive: a broken call on standard input\n", stderr);
            return kUsageError;
        case platform::WindowChannelWire::Take::Frame: {
            std::string out, err;
            const int status = Drive(call, out, err);
            const std::string answer = platform::WindowChannelWire::Encode({std::to_string(status), out, err});
            if (!platform::WriteAll(1, answer.data(), answer.size()))
                return kDone;
            continue;
        }
        case platform::WindowChannelWire::Take::NeedMore: break;
        }
        char chunk[4096];
        const ssize_t n = ::read(0, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (buffer.empty())
                return kDone;
            std::fputs("wnddrive: standard input ended inside a call\n", stderr);
            return kUsageError;
        }
        buffer.append(chunk, static_cast<size_t>(n));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    if (const std::string problem = testsupport::TimeScaleProblem(); !problem.empty()) {
        std::fprintf(stderr, "wnddrive: %s\n", problem.c_str());
        return kUsageError;
    }
    if (argc == 2 && std::strcmp(argv[1], "--session") == 0)
        return Session();
    std::string out, err;
    const int status = Drive(std::vector<std::string>(argv + 1, argv + argc), out, err);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fwrite(err.data(), 1, err.size(), stderr);
    return status;
}
