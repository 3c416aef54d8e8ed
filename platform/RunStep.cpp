// The run's steps and the lines of a run that a fatal signal or a lack of memory ends.
#include "platform/RunStep.h"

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

// A step's lines, made when it begins: one for each fatal signal, in the order of kFatalSignals, and the memory line.
struct PreparedStepLines {
    static constexpr size_t kSignals = 5;
    std::string signal[kSignals];
    std::string memory;
};

namespace {

struct FatalSignal {
    int number;
    const char* name;  // the signal's name and what it means, for the line
};

constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "SIGSEGV, an access to memory the run may not use"},
    {SIGBUS, "SIGBUS, an access to memory that is not there, such as a mapped file cut short"},
    {SIGFPE, "SIGFPE, an arithmetic fault such as a division by zero"},
    {SIGILL, "SIGILL, an instruction the processor does not take"},
    {SIGABRT, "SIGABRT, the run aborted itself"},
};
static_assert(std::size(kFatalSignals) == PreparedStepLines::kSignals);

// The step the run is at; read by the handlers, which neither lock nor allocate.
std::atomic<const PreparedStepLines*> g_current{nullptr};
// Set once a line has ended the run, so that the abort that follows a told end tells nothing more.
std::atomic<bool> g_told{false};

// Every step's lines stay for the life of the process: a handler on another thread may still be writing one when the
// step ends.
const PreparedStepLines* Prepare(const std::string& doing)
{
    static std::mutex lock;
    static std::vector<std::unique_ptr<PreparedStepLines>> kept;
    auto lines = std::make_unique<PreparedStepLines>();
    for (size_t i = 0; i < std::size(kFatalSignals); ++i)
        lines->signal[i] =
            PrepareLine(LineId::FatalSignal, {std::to_string(kFatalSignals[i].number), kFatalSignals[i].name, doing});
    lines->memory = PrepareLine(LineId::OutOfMemory, {doing});
    std::lock_guard<std::mutex> guard(lock);
    kept.push_back(std::move(lines));
    return kept.back().get();
}

void OnFatalSignal(int number)
{
    const int saved = errno;
    const PreparedStepLines* lines = g_current.load();
    if (lines && !g_told.exchange(true)) {
        for (size_t i = 0; i < std::size(kFatalSignals); ++i)
            if (kFatalSignals[i].number == number)
                WritePrepared(lines->signal[i].data(), lines->signal[i].size());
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
        action.sa_handler = OnFatalSignal;
        action.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        for (const FatalSignal& fatal : kFatalSignals)
            sigaction(fatal.number, &action, nullptr);
        g_runtimeTerminate = std::set_terminate(OnTerminate);
    });
}

void RunStep::TellOutOfMemory()
{
    const PreparedStepLines* lines = g_current.load();
    if (lines && !g_told.exchange(true))
        WritePrepared(lines->memory.data(), lines->memory.size());
}

}  // namespace platform
