// DDE services and conversations over Unix-domain sockets in the runtime folder, served from the event loop.
#include "platform/DdeRuntime.h"

#include "platform/EventLoop.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Carries DDE connects, pokes and requests as frames over local sockets and turns incoming frames
// back into callbacks. Register puts a listener in m_services, and an accepted or connected socket
// becomes an entry in m_convs. Both are driven by m_watches, whose handlers run from the event
// loop or, while a synchronous call waits, from PollOnce. Frames pass through
// OnConversationReadable to OnServerFrame or OnClientFrame. Callbacks may end a conversation, so
// the code passes keys and looks the entry up again after a callback instead of keeping a pointer.
std::string ServiceAddress(const std::string& service)
{
    // Service names are compared without regard to case, so the address uses the folded name.
    return LocalSocket::Address("dde", DdeStringTable::Key(service));
}

}  // namespace

DdeRuntime& DdeRuntime::Get()
{
    static DdeRuntime runtime;
    return runtime;
}

// The pointer survives changes to other instances, because map nodes do not move, but ends when
// CloseInstance erases this one.
DdeRuntime::Instance* DdeRuntime::FindInstance(DWORD id)
{
    auto it = instances.find(id);
    return it == instances.end() ? nullptr : &it->second;
}

// Overwrites the instance's previous error. With an unknown id there is nowhere to store it, so
// the error is dropped.
void DdeRuntime::Fail(DWORD instance, UINT error)
{
    if (Instance* inst = FindInstance(instance))
        inst->lastError = error;
}

std::uint64_t DdeRuntime::NewData(DWORD instance, std::string bytes, std::uint64_t item, UINT format, bool appOwned)
{
    // An item that is not in the string table is stored as 0, so FreeData never releases a
    // reference that was not taken.
    if (item && !strings.AddRef(item))
        item = 0;
    std::uint64_t key = NewKey();
    data[key] = Data {instance, std::move(bytes), item, format, appOwned};
    return key;
}

// An unknown key is ignored. OnServerFrame relies on this when a poke callback has already freed
// its handle, and OnClientFrame when a failed request left the handle at 0.
void DdeRuntime::FreeData(std::uint64_t key)
{
    auto it = data.find(key);
    if (it == data.end())
        return;
    if (it->second.item)
        strings.Release(it->second.item);
    data.erase(it);
}

DdeRuntime::Conversation* DdeRuntime::FindConv(std::uint64_t key)
{
    auto it = m_convs.find(key);
    return it == m_convs.end() ? nullptr : &it->second;
}

// Records the descriptor twice: in the loop for normal running, and in m_watches so that PollOnce
// can serve it without the loop. Both paths call the same handler.
std::uint64_t DdeRuntime::AddWatch(EventLoop& loop, int fd, std::function<void()> handler)
{
    std::uint64_t key = NewKey();
    Watch& watch = m_watches[key];
    watch.fd = fd;
    watch.handler = std::move(handler);
    watch.loop = &loop;
    watch.loopWatch = loop.WatchFd(fd, POLLIN, [this, key](int, short) {
        // The lambda holds the key, not a pointer, so a watch removed in the meantime is simply
        // not found.
        auto it = m_watches.find(key);
        if (it != m_watches.end()) {
            std::function<void()> handler = it->second.handler;  // the handler may remove its own watch
            handler();
        }
    });
    return key;
}

// Call this before closing the descriptor, or the loop would go on watching a number that the
// system may hand out again.
void DdeRuntime::RemoveWatch(std::uint64_t key)
{
    auto it = m_watches.find(key);
    if (it == m_watches.end())
        return;
    it->second.loop->UnwatchFd(it->second.loopWatch);
    m_watches.erase(it);
}

// Returns null when the instance is gone or has no callback. Callers read that as a refused
// connect, an unacknowledged poke or a request without data.
HDDEDATA DdeRuntime::Call(DWORD instance, UINT type, UINT format, std::uint64_t conv, std::uint64_t hsz1,
                          std::uint64_t hsz2, std::uint64_t hdata, ULONG_PTR data1, ULONG_PTR data2)
{
    Instance* inst = FindInstance(instance);
    if (!inst || !inst->callback)
        return nullptr;
    PFNCALLBACK callback = inst->callback;
    return callback(type, format, ToHandle<HCONV>(conv), ToHandle<HSZ>(hsz1), ToHandle<HSZ>(hsz2),
                    ToHandle<HDDEDATA>(hdata), data1, data2);
}

// ---- services ----

HDDEDATA DdeRuntime::Register(DWORD instance, std::uint64_t service)
{
    Instance* inst = FindInstance(instance);
    const std::string* name = strings.Text(service);
    if (!inst || !name) {
        Fail(instance, DMLERR_INVALIDPARAMETER);
        return nullptr;
    }
    if (inst->clientOnly) {
        Fail(instance, DMLERR_DLL_USAGE);
        return nullptr;
    }
    // Registering the same name twice succeeds without a second entry. Comparing handles is
    // enough, since texts that differ only in ASCII case share one.
    for (const auto& [key, svc] : m_services)
        if (svc.instance == instance && svc.name == service)
            return ToHandle<HDDEDATA>(1);
    // The entry must be in m_services before TryListen runs, because TryListen and its timer find
    // it by key.
    std::uint64_t key = NewKey();
    Service& svc = m_services[key];
    svc.instance = instance;
    svc.name = service;
    strings.AddRef(service);
    svc.address = ServiceAddress(*name);
    TryListen(key);
    auto it = m_services.find(key);
    // A running retry timer also counts as success: the name is taken and will be bound later.
    // With neither a listener nor a timer, the registration is undone, including its string
    // reference.
    if (!it->second.listener.IsValid() && !it->second.retryTimer) {
        RemoveService(key);
        Fail(instance, DMLERR_SYS_ERROR);
        return nullptr;
    }
    return ToHandle<HDDEDATA>(1);
}

// Called once by Register and then by the retry timer until the listener is bound. A missing
// service or instance, or a listener already bound, makes it do nothing.
void DdeRuntime::TryListen(std::uint64_t key)
{
    auto it = m_services.find(key);
    if (it == m_services.end())
        return;
    Service& svc = it->second;
    Instance* inst = FindInstance(svc.instance);
    if (!inst || svc.listener.IsValid())
        return;
    svc.listener = LocalSocket::Listen(svc.address);
    if (svc.listener.IsValid()) {
        if (svc.retryTimer) {
            inst->loop->RemoveTimer(svc.retryTimer);
            // Zero marks the timer as gone, so RemoveService does not remove it a second time.
            svc.retryTimer = 0;
        }
        svc.watch = AddWatch(*inst->loop, svc.listener.Fd(), [this, key] { OnListenerReadable(key); });
        return;
    }
    // The name is still served by a live process, typically an instance of the same program that is closing: take
    // the name over as soon as that process lets go of it.
    if (errno == EADDRINUSE && !svc.retryTimer)
        svc.retryTimer = inst->loop->AddTimer(kRegisterRetry, [this, key] { TryListen(key); });
}

void DdeRuntime::RemoveService(std::uint64_t key)
{
    auto it = m_services.find(key);
    if (it == m_services.end())
        return;
    Service& svc = it->second;
    // The watch goes first, while the listener's descriptor is still open.
    if (svc.watch)
        RemoveWatch(svc.watch);
    if (svc.retryTimer)
        if (Instance* inst = FindInstance(svc.instance))
            inst->loop->RemoveTimer(svc.retryTimer);
    strings.Release(svc.name);
    m_services.erase(it);  // closes the listener; the name is free again
}

HDDEDATA DdeRuntime::Unregister(DWORD instance, std::uint64_t service)
{
    // The keys are collected first, because RemoveService erases from m_services and would
    // invalidate the iterator of this loop.
    std::vector<std::uint64_t> keys;
    for (const auto& [key, svc] : m_services)
        if (svc.instance == instance && (service == 0 || svc.name == service))
            keys.push_back(key);
    // Finding nothing is an error even for service 0, so an instance without services gets
    // DMLERR_INVALIDPARAMETER.
    if (keys.empty()) {
        Fail(instance, DMLERR_INVALIDPARAMETER);
        return nullptr;
    }
    // Conversations already accepted go on; only new connections are no longer accepted.
    for (std::uint64_t key : keys)
        RemoveService(key);
    return ToHandle<HDDEDATA>(1);
}

bool DdeRuntime::IsListening(DWORD instance, std::uint64_t service) const
{
    // Register keeps at most one entry per instance and name, so the first match decides.
    for (const auto& [key, svc] : m_services)
        if (svc.instance == instance && svc.name == service)
            return svc.listener.IsValid();
    return false;
}

void DdeRuntime::OnListenerReadable(std::uint64_t serviceKey)
{
    for (;;) {
        // Looked up again for each connection, since serving the previous one may have run a
        // callback that unregistered this service.
        auto it = m_services.find(serviceKey);
        if (it == m_services.end())
            return;
        LocalSocket sock = it->second.listener.Accept();
        if (!sock.IsValid())
            return;
        // Counts accepted connections of all services in the process that have not finished
        // connecting. With 64 of them, the next socket is dropped at the end of this round and the
        // loop goes on to drain the queue.
        size_t unconnected = 0;
        for (const auto& [key, conv] : m_convs)
            unconnected += conv.server && !conv.connected;
        if (unconnected >= kMaxUnconnected)
            continue;  // closed at once
        Instance* inst = FindInstance(it->second.instance);
        if (!inst)
            return;
        std::uint64_t key = NewKey();
        Conversation& conv = m_convs[key];
        conv.instance = it->second.instance;
        conv.server = true;
        conv.socket = std::move(sock);
        conv.watch = AddWatch(*inst->loop, conv.socket.Fd(), [this, key] { OnConversationReadable(key); });
        // The client writes its request right after connecting: serve it in this pass, in the order of arrival.
        OnConversationReadable(key);
    }
}

// ---- conversations ----

void DdeRuntime::OnConversationReadable(std::uint64_t key)
{
    Conversation* conv = FindConv(key);
    if (!conv)
        return;
    // A false result is only remembered here; the conversation ends after the frames already in
    // the inbox have been handled.
    bool open = conv->socket.ReadAvailable(conv->inbox);
    // Every whole frame is handled before an end of stream, so what was sent before a disconnect arrives first.
    for (;;) {
        conv = FindConv(key);
        if (!conv)
            return;  // ended by a callback
        DdeFrame frame;
        // The frame leaves the inbox before its callback runs. If that callback waits for another
        // conversation and PollOnce enters this method again, the nested call continues with the
        // next frame and does not repeat this one.
        DdeFrame::Take taken = DdeFrame::TakeFrom(conv->inbox, frame);
        if (taken == DdeFrame::Take::NeedMore)
            break;
        // A broken stream has no known start for the next frame, so it is treated like a peer that
        // has closed.
        if (taken == DdeFrame::Take::Broken) {
            open = false;
            break;
        }
        if (conv->server)
            OnServerFrame(key, frame);
        else
            OnClientFrame(key, frame);
    }
    if (!open && FindConv(key))
        PeerGone(key);
}

void DdeRuntime::OnServerFrame(std::uint64_t key, DdeFrame& frame)
{
    Conversation* conv = FindConv(key);
    DWORD instance = conv->instance;
    if (!conv->connected) {
        // The first frame must be a Connect of the same protocol version. Anything else ends the
        // conversation without a reply, which the client sees as the end of the stream.
        if (frame.kind != DdeFrame::Kind::Connect || frame.status != DdeFrame::kProtocolVersion) {
            Destroy(key);
            return;
        }
        // Both references belong to the conversation and are released in Destroy. An empty topic
        // is kept as 0.
        conv->service = strings.Add(frame.item);
        conv->topic = frame.data.empty() ? 0 : strings.Add(frame.data);
        // In a Connect frame, format carries the client's process id and xid its instance id. A
        // client with process id 4200 and instance 1 matches only instance 1 of process 4200;
        // instance 2 there is a different one.
        conv->sameInstance =
            frame.format == static_cast<std::uint32_t>(getpid()) && frame.xid == static_cast<std::uint32_t>(instance);
        // Copied now, because the callback below may destroy the conversation these values come
        // from.
        std::uint64_t service = conv->service;
        std::uint64_t topic = conv->topic;
        ULONG_PTR same = conv->sameInstance;
        HDDEDATA accepted = Call(instance, XTYP_CONNECT, 0, 0, topic, service, 0, 0, same);
        if (!FindConv(key))
            return;
        DdeFrame reply;
        reply.kind = DdeFrame::Kind::ConnectReply;
        reply.status = accepted ? 1 : 0;
        // The answer goes out before Destroy closes the socket, so a refused client reads status 0
        // and need not wait for its timeout.
        Send(key, reply);
        if (!accepted) {
            Destroy(key);
            return;
        }
        // Set before the confirmation, so that Disconnect already works from inside that callback.
        FindConv(key)->connected = true;
        Call(instance, XTYP_CONNECT_CONFIRM, 0, key, topic, service, 0, 0, same);
        return;
    }
    if (frame.kind != DdeFrame::Kind::Poke && frame.kind != DdeFrame::Kind::Request)
        return;
    std::uint64_t topic = conv->topic;
    std::uint64_t item = strings.Add(frame.item);  // held for the callback
    DdeFrame reply;
    // The transaction id is echoed, because the client matches answers by it.
    reply.xid = frame.xid;
    reply.format = frame.format;
    if (frame.kind == DdeFrame::Kind::Poke) {
        std::uint64_t hdata = NewData(instance, std::move(frame.data), item, frame.format, false);
        HDDEDATA result = Call(instance, XTYP_POKE, frame.format, key, topic, item, hdata, 0, 0);
        FreeData(hdata);  // valid during the callback only
        reply.kind = DdeFrame::Kind::PokeReply;
        // Only the two acknowledgement bits of the callback's result travel: a result of 0x8001 is
        // sent as 0x8000.
        reply.status = static_cast<std::uint32_t>(KeyOf(result) & (DDE_FACK | DDE_FBUSY));
    } else {
        HDDEDATA result = Call(instance, XTYP_REQUEST, frame.format, key, topic, item, 0, 0, 0);
        reply.kind = DdeFrame::Kind::RequestReply;
        // Null or a plain flag value is not a key in this table. The reply then keeps status 0,
        // which the client reports as DMLERR_NOTPROCESSED.
        auto answer = data.find(KeyOf(result));
        if (answer != data.end()) {
            reply.status = DDE_FACK;
            // The answer's own format replaces the requested one, so the client learns what it
            // really received.
            reply.format = answer->second.format;
            reply.data = answer->second.bytes;
            // An application-owned handle stays, so the callback can return it again for later
            // requests. Any other is used up by this answer.
            if (!answer->second.appOwned)
                FreeData(answer->first);
        }
    }
    strings.Release(item);
    if (FindConv(key))
        Send(key, reply);
}

void DdeRuntime::OnClientFrame(std::uint64_t key, DdeFrame& frame)
{
    Conversation* conv = FindConv(key);
    // While connecting, the kind alone identifies the reply; afterwards only the transaction id
    // counts. The frame is parked in the conversation and Wait picks it up on its next round.
    if (conv->waiting && (!conv->connected ? frame.kind == DdeFrame::Kind::ConnectReply : frame.xid == conv->waitXid)) {
        conv->haveReply = true;
        conv->reply = std::move(frame);
        return;
    }
    if (!conv->connected ||
        (frame.kind != DdeFrame::Kind::PokeReply && frame.kind != DdeFrame::Kind::RequestReply))
        return;
    auto pending = conv->async.find(frame.xid);
    if (pending == conv->async.end())
        return;  // the answer to a synchronous call that timed out
    // Copied and taken out of the table before the callback. If the callback disconnects, Destroy
    // then no longer sees the entry and cannot release its item a second time.
    Pending done = pending->second;
    conv->async.erase(pending);
    std::uint64_t hdata = 0;
    // A request completes with a data handle, or 0 if it was not acknowledged. A poke has no data
    // and completes with plain 1 or 0.
    if (done.type == XTYP_REQUEST) {
        if (frame.status & DDE_FACK)
            hdata = NewData(conv->instance, std::move(frame.data), done.item, frame.format, false);
    } else {
        hdata = (frame.status & DDE_FACK) ? 1 : 0;
    }
    // The first data value is the transaction id that Transact stored in its result, which lets
    // the application match the two. The second is the acknowledgement status.
    Call(conv->instance, XTYP_XACT_COMPLETE, done.format, key, conv->topic, done.item, hdata, frame.xid, frame.status);
    // The data handle is valid during the callback only.
    if (done.type == XTYP_REQUEST)
        FreeData(hdata);
    strings.Release(done.item);
}

// The conversation is destroyed before XTYP_DISCONNECT is sent, so the handle in that callback
// only identifies it and can no longer be used. A conversation that never connected ends without
// notice; a client still in Connect learns of it through Wait.
void DdeRuntime::PeerGone(std::uint64_t key)
{
    Conversation* conv = FindConv(key);
    bool notify = conv->connected;
    DWORD instance = conv->instance;
    ULONG_PTR same = conv->sameInstance;
    Destroy(key);
    if (notify)
        Call(instance, XTYP_DISCONNECT, 0, key, 0, 0, 0, 0, same);
}

// Runs no callback: asynchronous transactions still pending are dropped without
// XTYP_XACT_COMPLETE, and only their item references are released. A second call for the same key
// does nothing.
void DdeRuntime::Destroy(std::uint64_t key)
{
    Conversation* conv = FindConv(key);
    if (!conv)
        return;
    // Must come before the erase below, which closes the descriptor.
    RemoveWatch(conv->watch);
    if (conv->service)
        strings.Release(conv->service);
    if (conv->topic)
        strings.Release(conv->topic);
    for (const auto& [xid, pending] : conv->async)
        strings.Release(pending.item);
    m_convs.erase(key);  // closes the socket: the peer reads what was sent, then the end of the stream
}

// False means either that the conversation is gone or that the bytes could not be sent within
// kSendTimeout.
bool DdeRuntime::Send(std::uint64_t key, const DdeFrame& frame)
{
    Conversation* conv = FindConv(key);
    std::string bytes = frame.Encode();
    return conv && conv->socket.SendAll(bytes.data(), bytes.size(), kSendTimeout);
}

// Waits on the watches of all instances, so other conversations and listeners are served while one
// call waits. It runs watch handlers only, no loop timers.
void DdeRuntime::PollOnce(std::chrono::milliseconds wait)
{
    std::vector<pollfd> fds;
    std::vector<std::uint64_t> keys;
    for (const auto& [key, watch] : m_watches) {
        fds.push_back(pollfd {watch.fd, POLLIN, 0});
        keys.push_back(key);
    }
    // Kept within what an int can hold, and never negative, which poll would take as no limit. A
    // wait of 4000000000 ms becomes 1073741824 ms, and Wait polls again for the rest.
    int timeout = static_cast<int>(std::min<long long>(std::max<long long>(wait.count(), 0), 1 << 30));
    // Nothing was ready, or poll failed, for example through a signal. Wait works out the
    // remaining time and tries again.
    if (::poll(fds.data(), fds.size(), timeout) <= 0)
        return;
    for (size_t i = 0; i < fds.size(); ++i) {
        if (fds[i].revents == 0)
            continue;
        // A handler earlier in this pass may have removed the watch, so the list made before the
        // poll cannot be trusted for it.
        auto it = m_watches.find(keys[i]);
        if (it == m_watches.end())
            continue;
        std::function<void()> handler = it->second.handler;
        handler();
    }
}

DdeRuntime::WaitResult DdeRuntime::Wait(std::uint64_t key, std::uint32_t xid, std::chrono::milliseconds timeout,
                                        DdeFrame& reply)
{
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, so traffic on other sockets does not lengthen the wait.
    Clock::time_point deadline = Clock::now() + timeout;
    Conversation* conv = FindConv(key);
    conv->waiting = true;
    conv->waitXid = xid;
    conv->haveReply = false;
    // Counted for the whole process: while it is above 0, Connect and synchronous transactions
    // fail with DMLERR_REENTRANCY.
    ++m_syncDepth;
    ++m_waits;
    WaitResult result;
    for (;;) {
        conv = FindConv(key);
        if (!conv) {
            result = WaitResult::Gone;
            break;
        }
        // Checked before the time, so an answer read by the last poll still counts when the
        // deadline has just passed.
        if (conv->haveReply) {
            reply = std::move(conv->reply);
            result = WaitResult::Reply;
            break;
        }
        // Rounded up, so 0.4 ms left becomes a poll of 1 ms. Rounding down would give 0 and spin
        // until the deadline.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            result = WaitResult::Timeout;
            break;
        }
        PollOnce(left);
    }
    // With the flag cleared, an answer arriving after a timeout is no longer taken for a reply to
    // a waiting call.
    if (conv) {
        conv->waiting = false;
        conv->haveReply = false;
    }
    --m_syncDepth;
    return result;
}

HCONV DdeRuntime::Connect(DWORD instance, std::uint64_t service, std::uint64_t topic)
{
    Instance* inst = FindInstance(instance);
    const std::string* serviceName = strings.Text(service);
    // Topic 0 is allowed and means that no topic is named; a topic handle without an entry is an
    // error.
    const std::string* topicName = topic ? strings.Text(topic) : nullptr;
    if (!inst || !serviceName || (topic && !topicName)) {
        Fail(instance, DMLERR_INVALIDPARAMETER);
        return nullptr;
    }
    if (m_syncDepth > 0) {
        Fail(instance, DMLERR_REENTRANCY);
        return nullptr;
    }
    LocalSocket sock = LocalSocket::Connect(ServiceAddress(*serviceName));
    if (!sock.IsValid()) {
        Fail(instance, DMLERR_NO_CONV_ESTABLISHED);  // nobody serves the name: at once, no waiting
        return nullptr;
    }
    std::uint64_t key = NewKey();
    Conversation& conv = m_convs[key];
    conv.instance = instance;
    conv.socket = std::move(sock);
    conv.service = service;
    // The conversation takes its own references, so the caller may free its string handles after
    // connecting.
    strings.AddRef(service);
    conv.topic = topic;
    if (topic)
        strings.AddRef(topic);
    conv.watch = AddWatch(*inst->loop, conv.socket.Fd(), [this, key] { OnConversationReadable(key); });

    DdeFrame hello;
    hello.kind = DdeFrame::Kind::Connect;
    hello.status = DdeFrame::kProtocolVersion;
    hello.xid = instance;
    hello.format = static_cast<std::uint32_t>(getpid());
    hello.item = *serviceName;
    hello.data = topicName ? *topicName : std::string();
    DdeFrame reply;
    // The transaction id 0 is only a filler, since a connect reply is recognised by its kind. No
    // send, no reply in time and a refusal all end the same way, and Destroy copes with a
    // conversation that is already gone.
    if (!Send(key, hello) || Wait(key, 0, kConnectTimeout, reply) != WaitResult::Reply || reply.status != 1) {
        Destroy(key);
        Fail(instance, DMLERR_NO_CONV_ESTABLISHED);
        return nullptr;
    }
    FindConv(key)->connected = true;
    return ToHandle<HCONV>(key);
}

// Works from either side and runs no callback here; the peer notices the end of the stream. A
// conversation still connecting is refused.
bool DdeRuntime::Disconnect(std::uint64_t key)
{
    Conversation* conv = FindConv(key);
    if (!conv || !conv->connected)
        return false;
    Destroy(key);
    return true;
}

HDDEDATA DdeRuntime::Transact(LPBYTE bytes, DWORD size, std::uint64_t key, std::uint64_t item, UINT format,
                              UINT type, DWORD timeout, LPDWORD result)
{
    Conversation* conv = FindConv(key);
    if (!conv || !conv->connected || conv->server)
        return nullptr;  // no instance to report to
    DWORD instance = conv->instance;
    if (type != XTYP_POKE && type != XTYP_REQUEST) {
        Fail(instance, DMLERR_INVALIDPARAMETER);
        return nullptr;
    }
    std::string payload;
    if (type == XTYP_POKE) {
        // This size says that bytes is a data handle, not a pointer. An item or format left at 0
        // is then taken from the handle.
        if (size == 0xFFFFFFFFul) {
            auto handle = data.find(KeyOf(bytes));
            if (handle == data.end()) {
                Fail(instance, DMLERR_INVALIDPARAMETER);
                return nullptr;
            }
            payload = handle->second.bytes;
            if (!item)
                item = handle->second.item;
            if (!format)
                format = handle->second.format;
            if (!handle->second.appOwned)
                FreeData(handle->first);  // handed to the system with the transaction
        } else if (bytes || size == 0) {
            payload.assign(reinterpret_cast<const char*>(bytes), bytes ? size : 0);
        } else {
            Fail(instance, DMLERR_INVALIDPARAMETER);
            return nullptr;
        }
    }
    // Item 0 has no text, so a transaction without an item is refused here.
    const std::string* itemName = strings.Text(item);
    if (!itemName) {
        Fail(instance, DMLERR_INVALIDPARAMETER);
        return nullptr;
    }
    bool async = timeout == TIMEOUT_ASYNC;
    // Only a synchronous call is refused during another wait; an asynchronous one returns without
    // waiting and may be started from a callback.
    if (!async && m_syncDepth > 0) {
        Fail(instance, DMLERR_REENTRANCY);
        return nullptr;
    }
    // Ids count up from 1 for each conversation and skip 0 on overflow: after 4294967295 comes 1.
    std::uint32_t xid = ++conv->nextXid;
    if (xid == 0)
        xid = ++conv->nextXid;
    DdeFrame frame;
    frame.kind = type == XTYP_POKE ? DdeFrame::Kind::Poke : DdeFrame::Kind::Request;
    frame.xid = xid;
    frame.format = format;
    frame.item = *itemName;
    frame.data = std::move(payload);
    if (!Send(key, frame)) {
        Fail(instance, DMLERR_POSTMSG_FAILED);
        return nullptr;
    }
    if (async) {
        // This reference belongs to the pending entry and is released in OnClientFrame on
        // completion, or in Destroy. No frame is read between the send and this entry, so the
        // answer cannot come too early.
        strings.AddRef(item);
        conv->async[xid] = Pending {type, item, format};
        if (result)
            *result = xid;
        return ToHandle<HDDEDATA>(1);
    }
    DdeFrame reply;
    switch (Wait(key, xid, std::chrono::milliseconds(timeout), reply)) {
    // The conversation ended during the wait, through the peer or through a local callback.
    case WaitResult::Gone:
        Fail(instance, DMLERR_SERVER_DIED);
        return nullptr;
    case WaitResult::Timeout:
        Fail(instance, type == XTYP_POKE ? DMLERR_POKEACKTIMEOUT : DMLERR_DATAACKTIMEOUT);
        return nullptr;
    case WaitResult::Reply:
        break;
    }
    // Filled in even when the server refuses. A synchronous call gets the status flags here, an
    // asynchronous one the transaction id.
    if (result)
        *result = reply.status;
    // Without DDE_FACK the call fails: status 0x4000 gives DMLERR_BUSY and status 0 gives
    // DMLERR_NOTPROCESSED.
    if (!(reply.status & DDE_FACK)) {
        Fail(instance, (reply.status & DDE_FBUSY) ? DMLERR_BUSY : DMLERR_NOTPROCESSED);
        return nullptr;
    }
    if (type == XTYP_POKE)
        return ToHandle<HDDEDATA>(1);
    // The new handle belongs to the instance and lives until it is freed or CloseInstance clears
    // it.
    return ToHandle<HDDEDATA>(NewData(instance, std::move(reply.data), item, reply.format, false));
}

// Runs no callbacks, so the application is not told about conversations ended here.
void DdeRuntime::CloseInstance(DWORD instance)
{
    std::vector<std::uint64_t> keys;
    for (const auto& [key, conv] : m_convs)
        if (conv.instance == instance)
            keys.push_back(key);
    for (std::uint64_t key : keys)
        Destroy(key);
    keys.clear();
    for (const auto& [key, svc] : m_services)
        if (svc.instance == instance)
            keys.push_back(key);
    for (std::uint64_t key : keys)
        RemoveService(key);
    keys.clear();
    for (const auto& [key, d] : data)
        if (d.instance == instance)
            keys.push_back(key);
    for (std::uint64_t key : keys)
        FreeData(key);
    if (Instance* inst = FindInstance(instance)) {
        // Gives back as many references as the instance took itself: a count of 3 releases the
        // string three times.
        for (const auto& [hsz, refs] : inst->strings)
            for (long i = 0; i < refs; ++i)
                strings.Release(hsz);
        // Comes last, because RemoveService needs the instance's loop to stop a retry timer.
        instances.erase(instance);
    }
}

}  // namespace platform
