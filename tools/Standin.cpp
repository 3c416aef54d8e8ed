// The drawing tool's part in a transfer: serve "vorna", record the commands, acknowledge to "morv9274".
#include "Standin.h"

#include "platform/EventLoop.h"
#include "platform/TextFile.h"
#include "TimeScale.h"

#include <cstring>
#include <memory>

using platform::EventLoop;

namespace {

// How long the program may take to acknowledge a text, and another stand-in to let go of the service's name; under the
// tests both stretch with the factor of their deadlines (1 elsewhere).
constexpr std::chrono::milliseconds kAckTimeout {5000};
// How long Run waits for its own registration to be listening before it gives up with exit code 1.
constexpr std::chrono::milliseconds kRegisterTimeout {5000};
// The section sign is one byte here, so the prefix is 8 bytes long. The escape has to stay last in
// the literal, because a hex escape would take in any hex digits that followed it.
const std::string kSendTcl = "sendtcl\xA7";  // "sendtcl§" in Windows-1252

// Builds a one-shot timer from the loop's AddTimer and RemoveTimer. The closure needs its own
// timer id, which exists only after AddTimer returns, so both share a heap cell that is filled in
// afterwards.
void RunOnceAfter(std::chrono::milliseconds delay, std::function<void()> task)
{
    EventLoop& loop = EventLoop::Current();
    auto id = std::make_shared<std::uint64_t>(0);
    *id = loop.AddTimer(delay, [&loop, id, task] {
        // Removed before the task runs, so the timer cannot fire again while a task is still busy,
        // such as Acknowledge waiting for its answer.
        loop.RemoveTimer(*id);
        task();
    });
}

}  // namespace

Standin* Standin::s_current = nullptr;

Standin::Standin(Options options) : m_options(std::move(options))
{
    s_current = this;
}

// DdeUninitialize also ends a conversation that keepOpen left standing. s_current is cleared last,
// so a callback made during the shutdown still finds the object. Standard output is not closed
// because it was not opened here.
Standin::~Standin()
{
    if (m_instance)
        DdeUninitialize(m_instance);
    if (m_record && m_record != stdout)
        std::fclose(m_record);
    s_current = nullptr;
}

int Standin::Run()
{
    EventLoop& loop = EventLoop::Current();
    // Opened before the service is registered, so that no poke can arrive without a place to
    // record it. Append mode keeps the lines of earlier runs.
    m_record = m_options.recordPath.empty() ? stdout : std::fopen(m_options.recordPath.c_str(), "ab");
    if (!m_record) {
        std::fprintf(stderr, "vorna-standin: cannot write %s\n", m_options.recordPath.c_str());
        return 1;
    }
    if (DdeInitializeA(&m_instance, Callback, APPCLASS_STANDARD, 0) != DMLERR_NO_ERROR) {
        std::fprintf(stderr, "vorna-standin: DDE initialisation failed\n");
        return 1;
    }
    // The callback compares handles, not texts, so all four have to exist before DdeNameService
    // lets clients in.
    m_service = DdeCreateStringHandleA(m_instance, m_options.service.c_str(), CP_WINANSI);
    m_replyService = DdeCreateStringHandleA(m_instance, m_options.replyService.c_str(), CP_WINANSI);
    m_topic = DdeCreateStringHandleA(m_instance, "set", CP_WINANSI);
    m_item = DdeCreateStringHandleA(m_instance, "object", CP_WINANSI);
    if (!m_service || !m_replyService || !DdeNameService(m_instance, m_service, nullptr, DNS_REGISTER)) {
        std::fprintf(stderr, "vorna-standin: cannot register the service %s\n", m_options.service.c_str());
        return 1;
    }
    // A registration waits while another live process serves the name; a second stand-in is a set-up mistake.
    bool timedOut = false;
    // When the registration succeeds early, this timer still fires later, while the loop below
    // serves, and writes to timedOut. The flag therefore has to live until Run returns, not in a
    // narrower block.
    RunOnceAfter(testsupport::Scaled(kRegisterTimeout), [&] { timedOut = true; });
    loop.RunUntil([&] { return timedOut || platform::DdeServiceIsListening(m_instance, m_service); }, false);
    // Asks again instead of testing timedOut: a registration that came through just as the time
    // ran out still counts.
    if (!platform::DdeServiceIsListening(m_instance, m_service)) {
        std::fprintf(stderr, "vorna-standin: another process serves %s\n", m_options.service.c_str());
        return 1;
    }

    // Written only once the service is listening, so whoever waits for the file can connect at
    // once. With the default service it holds "ready vorna".
    if (!m_options.readyPath.empty() &&
        !platform::WriteFileAtomically(m_options.readyPath.c_str(), "ready " + m_options.service + "\n")) {
        std::fprintf(stderr, "vorna-standin: cannot write %s\n", m_options.readyPath.c_str());
        return 1;
    }
    std::printf("vorna-standin ready %s\n", m_options.service.c_str());
    std::fflush(stdout);
    // Counted from readiness, not from program start, and not stretched by the tests' factor.
    if (m_options.runFor.count() > 0)
        RunOnceAfter(m_options.runFor, [this] { m_done = true; });
    // Ends when runFor has passed or TransferDone has counted enough transfers; with neither limit
    // set it serves on. Either limit gives exit code 0.
    loop.RunUntil([this] { return m_done; }, false);
    return 0;
}

HDDEDATA CALLBACK Standin::Callback(UINT type, UINT format, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA data, ULONG_PTR,
                                    ULONG_PTR)
{
    Standin* self = s_current;
    if (!self)
        return nullptr;
    switch (type) {
    case XTYP_CONNECT:
        // For a connect, hsz1 is the topic and hsz2 the service. Only the service decides; a
        // conversation on another topic is accepted and has its pokes turned down in OnPoke.
        return reinterpret_cast<HDDEDATA>(static_cast<std::uintptr_t>(hsz2 == self->m_service));
    case XTYP_POKE:
        return self->OnPoke(format, hsz1, hsz2, data);
    default:
        return nullptr;
    }
}

// Records first and schedules the acknowledgement afterwards, so a program that receives "ack"
// finds the lines already in the record.
HDDEDATA Standin::OnPoke(UINT format, HSZ topic, HSZ item, HDDEDATA data)
{
    if (topic != m_topic || item != m_item || format != CF_TEXT)
        return nullptr;  // not processed
    // The first call, without a buffer, only returns the size; the second copies the bytes.
    std::string bytes(DdeGetData(data, nullptr, 0, 0), '\0');
    DdeGetData(data, reinterpret_cast<LPBYTE>(bytes.data()), static_cast<DWORD>(bytes.size()), 0);
    // Without a zero byte, find returns npos and the whole data is taken.
    std::string text = bytes.substr(0, bytes.find('\0'));  // CF_TEXT ends at its zero byte
    // For example, "sendtcl§/tmp/a.tcl" records the lines of /tmp/a.tcl, while "settext§7§Pump" is
    // recorded as that one line.
    if (text.compare(0, kSendTcl.size(), kSendTcl) == 0)
        RecordCommandFile(text.substr(kSendTcl.size()));
    else
        Record(text);

    // The acknowledgement goes out after this poke has been answered, as a separate conversation.
    if (!m_options.ack)
        EventLoop::Current().Post([this] { TransferDone(); });
    else if (m_options.ackDelay.count() > 0)
        RunOnceAfter(m_options.ackDelay, [this] { Acknowledge(); });
    else
        EventLoop::Current().Post([this] { Acknowledge(); });
    return reinterpret_cast<HDDEDATA>(static_cast<std::uintptr_t>(DDE_FACK));
}

void Standin::Record(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), m_record);
    std::fputc('\n', m_record);
    std::fflush(m_record);
}

void Standin::RecordCommandFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        std::fprintf(stderr, "vorna-standin: cannot read the command file %s\n", path.c_str());
        return;
    }
    CString line;
    while (platform::ReadLine(file, line))
        Record(line.str());
    std::fclose(file);
}

// Each way out goes through TransferDone, so a failed acknowledgement also counts towards
// exitAfter.
void Standin::Acknowledge()
{
    HCONV conv = DdeConnect(m_instance, m_replyService, m_topic, nullptr);
    if (!conv) {
        std::fprintf(stderr, "vorna-standin: no connection to %s\n", m_options.replyService.c_str());
        TransferDone();
        return;
    }
    std::string text = m_options.ackText;
    // The size includes the terminating zero that CF_TEXT needs: "ack" is sent as 4 bytes.
    HDDEDATA data = DdeCreateDataHandle(m_instance, reinterpret_cast<LPBYTE>(text.data()),
                                        static_cast<DWORD>(text.size() + 1), 0, m_item, CF_TEXT, 0);
    DWORD status = 0;
    // The length 0xFFFFFFFF tells DDEML that the first argument is a data handle, not a pointer to
    // bytes. The call blocks until the reply service answers or the timeout passes.
    if (!DdeClientTransaction(reinterpret_cast<LPBYTE>(data), 0xFFFFFFFF, conv, m_item, CF_TEXT, XTYP_POKE,
                              static_cast<DWORD>(testsupport::Scaled(kAckTimeout).count()), &status))
        std::fprintf(stderr, "vorna-standin: %s was not acknowledged (error 0x%x)\n", text.c_str(),
                     DdeGetLastError(m_instance));
    if (!m_options.keepOpen)
        DdeDisconnect(conv);
    TransferDone();
}

void Standin::TransferDone()
{
    ++m_transfers;
    // With exitAfter 2, the first transfer leaves m_done false and the second sets it, which ends
    // the loop in Run.
    if (m_options.exitAfter > 0 && m_transfers >= m_options.exitAfter)
        m_done = true;
}
