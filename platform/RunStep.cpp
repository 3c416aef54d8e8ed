// The run's steps and the lines of a run that a signal, a lack of memory or the loss of its display ends.
#include "platform/RunStep.h"

#include "platform/ProcessExit.h"
#include "platform/UserLines.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace platform {
namespace {

// The signals that end a run with a line: the faults, after which nothing sound is left to go on with, and the
// requests from outside to end (the desktop's at the end of the session, the terminal's when it closes, Ctrl+C).
struct EndSignal {
    int number;
    const char* name;  // the signal's name and what it means, for the line
    LineId line;
};

constexpr EndSignal kEndSignals[] = {
    {SIGSEGV, "SIGSEGV, an access to memory the run may not use", LineId::FatalSignal},
    {SIGBUS, "SIGBUS, an access to memory that is not there, such as a mapped file cut short", LineId::FatalSignal},
    {SIGFPE, "SIGFPE, an arithmetic fault such as a division by zero", LineId::FatalSignal},
    {SIGILL, "SIGILL, an instruction the processor does not take", LineId::FatalSignal},
    {SIGABRT, "SIGABRT, the run aborted itself", LineId::FatalSignal},
    {SIGTERM, "SIGTERM, asked to end, as the desktop asks every program at the end of the session",
     LineId::EndedFromOutside},
    {SIGHUP, "SIGHUP, the terminal or the session the run was started from ended", LineId::EndedFromOutside},
    {SIGINT, "SIGINT, Ctrl+C in the terminal the run was started from", LineId::EndedFromOutside},
};

}  // namespace

// A step's lines, made when it begins: one for each signal, in the order of kEndSignals, the memory line and the lines
// of a display lost (an X display's, a Wayland display's).
struct PreparedStepLines {
    static constexpr size_t kSignals = std::size(kEndSignals);
    std::string signal[kSignals];
    std::string memory;
    std::string display;
    std::string waylandDisplay;
};

namespace {

// The step the run is at; read by the handlers, which neither lock nor allocate.
std::atomic<const PreparedStepLines*> g_current{nullptr};
// Set once a line has ended the run, so that the abort that follows a told end tells nothing more.
std::atomic<bool> g_told{false};

// The display the window toolkit connects to, for the line of its loss.
const char* DisplayName() noexcept
{
    const char* name = std::getenv("DISPLAY");
    return name && *name ? name : "of the desktop";
}

// The Wayland display the window toolkit connects to: WAYLAND_DISPLAY, else the compositor's usual name.
const char* WaylandDisplayName() noexcept
{
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return name && *name ? name : "wayland-0";
}

// Every step's lines stay for the life of the process: a handler on another thread may still be writing one when the
// step ends.
const PreparedStepLines* Prepare(const std::string& doing)
{
    static std::mutex lock;
    static std::vector<std::unique_ptr<PreparedStepLines>> kept;
    auto lines = std::make_unique<PreparedStepLines>();
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        const EndSignal& end = kEndSignals[i];
        lines->signal[i] = PrepareLine(end.line, {std::to_string(end.number), end.name, doing});
    }
    lines->memory = PrepareLine(LineId::OutOfMemory, {doing});
    lines->display = PrepareLine(LineId::DisplayLost, {DisplayName(), doing});
    lines->waylandDisplay = PrepareLine(LineId::WaylandDisplayLost, {WaylandDisplayName(), doing});
    std::lock_guard<std::mutex> guard(lock);
    kept.push_back(std::move(lines));
    return kept.back().get();
}

// Writes the step's line that `pick` chooses, once in the run; before the first step, the start's, made in place.
template <class Pick, class Unprepared>
void TellEnd(Pick pick, Unprepared unprepared) noexcept
{
    if (g_told.exchange(true))
        return;
    if (const PreparedStepLines* lines = g_current.load()) {
        const std::string& line = pick(*lines);
        WritePrepared(line.data(), line.size());
    } else {
        unprepared();
    }
}

void OnEndSignal(int number)
{
    const int saved = errno;
    for (size_t i = 0; i < std::size(kEndSignals); ++i) {
        const EndSignal& end = kEndSignals[i];
        if (end.number != number)
            continue;
        char digits[4] = {};
        for (int n = number, at = number >= 10 ? 1 : 0; at >= 0; n /= 10, --at)
            digits[at] = static_cast<char>('0' + n % 10);
        TellEnd([i](const PreparedStepLines& lines) -> const std::string& { return lines.signal[i]; },
                [&] { WriteUnprepared(end.line, {digits, end.name, RunStep::kStarting}); });
    }
    errno = saved;
    // The handler was reset to the default action on entry and the signal is not blocked in it: raised again, it ends
    // the process as it would have without the handler (a fault's signal would also come again on return).
    raise(number);
}

std::terminate_handler g_runtimeTerminate = nullptr;

void OnTerminate()
{
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            RunStep::TellOutOfMemory();
            // Before the first step (the making of the program's static objects) nothing has begun that the exit
            // path could find half done: the run ends there as every run does.
            if (!g_current.load())
                EndProcess(0);
            std::abort();
        } catch (...) {
        }
    }
    if (g_runtimeTerminate)
        g_runtimeTerminate();
    std::abort();
}

}  // namespace

RunStep::RunStep(const std::string& doing) : m_before(g_current.load()), m_uncaught(std::uncaught_exceptions())
{
    g_current = Prepare(doing);
}

RunStep::~RunStep()
{
    if (std::uncaught_exceptions() <= m_uncaught)
        g_current = m_before;
}

void RunStep::SetRun(const std::string& doing)
{
    g_current = Prepare(doing);
}

void RunStep::TellFatalEnds()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The handlers' own stack: a fault of a stack that overflowed has none left to run them on.
        static char stack[64 * 1024];
        stack_t alternate{};
        alternate.ss_sp = stack;
        alternate.ss_size = sizeof stack;
        sigaltstack(&alternate, nullptr);
        struct sigaction action {};
        action.sa_handler = OnEndSignal;
        action.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        for (const EndSignal& end : kEndSignals) {
            // A run started to outlive its terminal (nohup) or in the background of a shell keeps ignoring what it
            // was started ignoring.
            struct sigaction before {};
            if (sigaction(end.number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
                continue;
            sigaction(end.number, &action, nullptr);
        }
        g_runtimeTerminate = std::set_terminate(OnTerminate);
    });
}

void RunStep::TellOutOfMemory() noexcept
{
    TellEnd([](const PreparedStepLines& lines) -> const std::string& { return lines.memory; },
            [] { WriteUnprepared(LineId::OutOfMemory, {RunStep::kStarting}); });
}

void RunStep::TellDisplayLost() noexcept
{
    TellEnd([](const PreparedStepLines& lines) -> const std::string& { return lines.display; },
            [] { WriteUnprepared(LineId::DisplayLost, {DisplayName(), RunStep::kStarting}); });
}

void RunStep::TellWaylandDisplayLost() noexcept
{
    TellEnd([](const PreparedStepLines& lines) -> const std::string& { return lines.waylandDisplay; },
            [] {
                WriteUnprepared(LineId::WaylandDisplayLost, {WaylandDisplayName(), RunStep::kStarting});
            });
}

}  // namespace platform
