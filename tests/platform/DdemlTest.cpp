// DDEML inside one process: string and data handles, the frame format, conversations of a process with itself.
#include "platform/DdeFrame.h"
#include "platform/DdeRuntime.h"
#include "platform/Ddeml.h"
#include "platform/EventLoop.h"

#include "ChildProcess.h"
#include "DdeRecorder.h"
#include "LoopUntil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>

using namespace std::chrono_literals;
using platform::DdeFrame;
using testsupport::DdeRecorder;
using testsupport::RunLoopUntil;

namespace {

// The last part lets a test tell its services apart, and the process id and test name keep them
// from meeting those of other runs.
std::string UniqueService(const char* what)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string("ipc-") + std::to_string(getpid()) + "-" + info->name() + "-" + what;
}

// Instances that expect no callbacks still need one, since DdeInitializeA refuses a null pointer.
HDDEDATA CALLBACK Ignore(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    return nullptr;
}

// The first call only measures; the second copies that many bytes, NULs included.
std::string Bytes(HDDEDATA data)
{
    std::string bytes(DdeGetData(data, nullptr, 0, 0), '\0');
    DdeGetData(data, reinterpret_cast<LPBYTE>(bytes.data()), static_cast<DWORD>(bytes.size()), 0);
    return bytes;
}

// Ties a DDE instance to a scope. The constructor keeps the return code in result instead of
// checking it, so a test can assert on it. A test that ends the instance by hand must set id to 0,
// or the destructor would end it a second time.
class Instance {
public:
    explicit Instance(DWORD flags, PFNCALLBACK callback = Ignore)
    {
        result = DdeInitializeA(&id, callback, flags, 0);
    }
    ~Instance()
    {
        if (id)
            DdeUninitialize(id);
    }
    HSZ Str(const char* text) { return DdeCreateStringHandleA(id, text, CP_WINANSI); }
    DWORD id = 0;
    UINT result;
};

}  // namespace

TEST(DdemlTest, StringHandlesAreSharedIgnoringAsciiCaseAndCounted)
{
    Instance a(APPCMD_CLIENTONLY);
    Instance b(APPCMD_CLIENTONLY);
    ASSERT_EQ(a.result, DMLERR_NO_ERROR);
    // This creates the entry and a's reference to it; the next line finds the same entry under
    // another spelling and adds b's reference. The counts checked at the end start from these two.
    HSZ first = a.Str("Vorna");
    HSZ second = b.Str("vORNA");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second) << "same text, other case, other instance: one handle value";
    EXPECT_EQ(DdeCmpStringHandles(first, second), 0);
    // These are the small and capital o with umlaut in Windows-1252. They differ by 0x20 just as
    // ASCII letters do, so folding by that bit alone would wrongly join them.
    EXPECT_NE(a.Str("\xF6"), a.Str("\xD6")) << "only ASCII letters fold";
    EXPECT_NE(a.Str("set"), a.Str("set "));

    char buffer[16];
    // With no buffer the call returns the length, without the terminator.
    EXPECT_EQ(DdeQueryStringA(b.id, second, nullptr, 0, CP_WINANSI), 5u);
    EXPECT_EQ(DdeQueryStringA(b.id, second, buffer, sizeof buffer, CP_WINANSI), 5u);
    EXPECT_STREQ(buffer, "Vorna") << "the spelling first created";
    // Room for three bytes gives two characters and the NUL, and the return value counts only the
    // characters.
    EXPECT_EQ(DdeQueryStringA(b.id, second, buffer, 3, CP_WINANSI), 2u);
    EXPECT_STREQ(buffer, "Vo");

    // A null handle sorts before any other, and two nulls are equal.
    EXPECT_EQ(DdeCmpStringHandles(nullptr, first), -1);
    EXPECT_EQ(DdeCmpStringHandles(first, nullptr), 1);
    EXPECT_EQ(DdeCmpStringHandles(nullptr, nullptr), 0);

    // Each instance's reference counts: freeing a's leaves b's.
    EXPECT_TRUE(DdeFreeStringHandle(a.id, first));
    // Instance a has given up its reference but can still read the text, because b's reference
    // keeps the entry alive.
    EXPECT_EQ(DdeQueryStringA(a.id, first, buffer, sizeof buffer, CP_WINANSI), 5u);
    EXPECT_FALSE(DdeFreeStringHandle(a.id, first)) << "a holds no more references";
    EXPECT_TRUE(DdeFreeStringHandle(b.id, second));
    EXPECT_EQ(DdeQueryStringA(a.id, first, buffer, sizeof buffer, CP_WINANSI), 0u) << "gone with its last reference";
    // The text is the same as before, but the old entry is gone, so this makes a new one. A stale
    // handle therefore cannot come to mean another string.
    HSZ again = a.Str("VORNA");
    EXPECT_NE(again, first) << "a handle value is never reused for a new entry";
}

TEST(DdemlTest, StringHandlesRefuseWhatTheyCannotHold)
{
    Instance a(APPCMD_CLIENTONLY);
    // The limit is 255 bytes without the terminator, tested on both sides. Code page 0 is accepted
    // like CP_WINANSI.
    struct Case {
        const char* what;
        std::string text;
        int codePage;
        bool ok;
    } cases[] = {
        {"ANSI", "object", CP_WINANSI, true},
        {"default code page", "object", 0, true},
        {"Unicode code page", "object", CP_WINUNICODE, false},
        {"empty", "", CP_WINANSI, false},
        {"255 bytes", std::string(255, 's'), CP_WINANSI, true},
        {"256 bytes", std::string(256, 's'), CP_WINANSI, false},
    };
    for (const Case& c : cases) {
        HSZ h = DdeCreateStringHandleA(a.id, c.text.c_str(), c.codePage);
        EXPECT_EQ(h != nullptr, c.ok) << c.what;
        // Reading the error also clears it, so each case starts clean and a success must report
        // DMLERR_NO_ERROR.
        EXPECT_EQ(DdeGetLastError(a.id), c.ok ? DMLERR_NO_ERROR : DMLERR_INVALIDPARAMETER) << c.what;
    }
    // An id that belongs to no instance. The error query on it still answers, with its own code.
    EXPECT_EQ(DdeCreateStringHandleA(a.id + 1000, "x", CP_WINANSI), nullptr) << "no such instance";
    EXPECT_EQ(DdeGetLastError(a.id + 1000), DMLERR_DLL_NOT_INITIALIZED);
}

TEST(DdemlTest, DataHandlesKeepRawBytes)
{
    Instance a(APPCMD_CLIENTONLY);
    // Five bytes with a NUL in the middle and 0xFF at the end. The literal is split so that b is
    // not taken as part of the hex escape.
    const std::string bytes("a\0\xA7" "b\xFF", 5);
    HSZ item = a.Str("object");
    HDDEDATA h = DdeCreateDataHandle(a.id, reinterpret_cast<LPBYTE>(const_cast<char*>(bytes.data())), 5, 0, item,
                                     CF_TEXT, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Bytes(h), bytes);
    unsigned char part[8] = {};
    // From offset 2 only 5 - 2 = 3 bytes are left, so three are copied although the buffer holds
    // eight.
    EXPECT_EQ(DdeGetData(h, part, sizeof part, 2), 3u);
    EXPECT_EQ(std::memcmp(part, "\xA7" "b\xFF", 3), 0);
    // Here the buffer size is the limit: one byte is copied out of five.
    EXPECT_EQ(DdeGetData(h, part, 1, 0), 1u);
    EXPECT_EQ(DdeGetData(h, part, sizeof part, 5), 0u) << "offset at the end";
    EXPECT_TRUE(DdeFreeDataHandle(h));
    // A freed handle is recognised as such: it yields no bytes, and freeing it again fails.
    EXPECT_EQ(DdeGetData(h, nullptr, 0, 0), 0u);
    EXPECT_FALSE(DdeFreeDataHandle(h));

    // The source offset picks where copying starts; no source gives zero bytes.
    char source[] = "xyzab";
    // Two bytes from offset 3 of "xyzab" are "ab".
    HDDEDATA tail = DdeCreateDataHandle(a.id, reinterpret_cast<LPBYTE>(source), 2, 3, nullptr, CF_TEXT, 0);
    EXPECT_EQ(Bytes(tail), "ab");
    HDDEDATA zeros = DdeCreateDataHandle(a.id, nullptr, 3, 0, nullptr, CF_TEXT, HDATA_APPOWNED);
    EXPECT_EQ(Bytes(zeros), std::string(3, '\0'));
    // Same arguments as the call before apart from the flags, so the refusal is due to the unknown
    // flag.
    EXPECT_EQ(DdeCreateDataHandle(a.id, nullptr, 3, 0, nullptr, CF_TEXT, 0x40), nullptr);
    EXPECT_EQ(DdeGetLastError(a.id), DMLERR_INVALIDPARAMETER);

    // Ended by hand while tail is still held, to show that data handles do not outlive their
    // instance.
    DdeUninitialize(a.id);
    EXPECT_EQ(DdeGetData(tail, nullptr, 0, 0), 0u) << "the instance's handles end with it";
    // Keeps the destructor from ending the instance again.
    a.id = 0;
}

TEST(DdemlTest, FramesSurviveAnySplitOfTheStream)
{
    DdeFrame poke;
    poke.kind = DdeFrame::Kind::Poke;
    // Four different bytes, so a wrong byte order in encoding or decoding would change the value.
    poke.xid = 0xA1B2C3D4;
    poke.format = CF_TEXT;
    poke.status = 0x8000;
    poke.item = "object";
    poke.data = std::string("sendtcl\xA7/p\0", 11);
    // Everything but the kind keeps its default, which gives a frame with no item and no data.
    DdeFrame empty;
    empty.kind = DdeFrame::Kind::ConnectReply;
    std::string stream = poke.Encode() + empty.Encode();

    // Byte by byte, as a slow socket could hand it over.
    std::string buffer;
    std::vector<DdeFrame> frames;
    for (char c : stream) {
        buffer += c;
        DdeFrame f;
        DdeFrame::Take t;
        // TakeFrom removes a complete frame from the front of the buffer. The loop runs until it
        // stops returning frames, as a buffer may hold more than one.
        while ((t = DdeFrame::TakeFrom(buffer, f)) == DdeFrame::Take::Frame)
            frames.push_back(f);
        // Between frames and in the middle of one the answer must be NeedMore; Broken here would
        // mean that a partial frame was judged too early.
        ASSERT_EQ(t, DdeFrame::Take::NeedMore);
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].kind, DdeFrame::Kind::Poke);
    EXPECT_EQ(frames[0].xid, 0xA1B2C3D4u);
    EXPECT_EQ(frames[0].format, CF_TEXT);
    EXPECT_EQ(frames[0].status, 0x8000u);
    EXPECT_EQ(frames[0].item, "object");
    EXPECT_EQ(frames[0].data, poke.data);
    EXPECT_EQ(frames[1].kind, DdeFrame::Kind::ConnectReply);
    EXPECT_TRUE(frames[1].item.empty() && frames[1].data.empty());
    EXPECT_TRUE(buffer.empty());
}

TEST(DdemlTest, BrokenFramesAreRecognised)
{
    // Builds a frame by hand: a four-byte little-endian body length, then the fixed part of 1 kind
    // byte, 15 zero bytes and a 4-byte item length, 20 in all, then filler. A body of 24 gives 4 +
    // 20 + 4 = 28 bytes.
    auto withHeader = [](std::uint32_t body, std::uint8_t kind, std::uint32_t itemLength) {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += static_cast<char>((body >> (8 * i)) & 0xFF);
        s += static_cast<char>(kind);
        s.append(15, '\0');
        for (int i = 0; i < 4; ++i)
            s += static_cast<char>((itemLength >> (8 * i)) & 0xFF);
        // The test against 20 matters because the values are unsigned: 19 - 20 would wrap round to
        // 4294967295.
        s.append(body > 20 ? body - 20 : 0, 'x');
        return s;
    };
    // The first two cases are cut to 24 bytes, length and fixed part, so an impossible length must
    // be refused from the header without waiting for the body. In the third, a body of 24 leaves 4
    // bytes after the fixed part, too few for an item of 5.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"body shorter than the fixed part", withHeader(19, 3, 0).substr(0, 24)},
        {"body beyond the limit", withHeader(DdeFrame::kMaxBody + 1, 3, 0).substr(0, 24)},
        {"item longer than the body", withHeader(24, 3, 5)},
        {"unknown kind", withHeader(20, 9, 0)},
        {"kind zero", withHeader(20, 0, 0)},
    };
    for (const Case& c : cases) {
        // TakeFrom works on the buffer it is given, so it gets a copy of the constant case.
        std::string buffer = c.bytes;
        DdeFrame f;
        EXPECT_EQ(DdeFrame::TakeFrom(buffer, f), DdeFrame::Take::Broken) << c.what;
    }
}

TEST(DdemlTest, InstancesRefuseWhatTheyAreNotFor)
{
    // A non-zero id asks for an existing instance to be initialised again.
    DWORD id = 5;
    EXPECT_EQ(DdeInitializeA(&id, Ignore, 0, 0), DMLERR_DLL_USAGE) << "re-initialising is not supported";
    id = 0;
    EXPECT_EQ(DdeInitializeA(&id, nullptr, 0, 0), DMLERR_INVALIDPARAMETER);
    Instance client(APPCMD_CLIENTONLY);
    // An instance made with APPCMD_CLIENTONLY may not offer a service.
    EXPECT_EQ(DdeNameService(client.id, client.Str(UniqueService("s").c_str()), nullptr, DNS_REGISTER), nullptr);
    EXPECT_EQ(DdeGetLastError(client.id), DMLERR_DLL_USAGE);
    EXPECT_EQ(DdeGetLastError(client.id), DMLERR_NO_ERROR) << "reading the error resets it";
    EXPECT_FALSE(DdeUninitialize(987654));
}

TEST(DdemlTest, ConnectingToAServiceNobodyServesFailsAtOnce)
{
    Instance client(APPCMD_CLIENTONLY);
    // Comparing the number of waits shows that the connect failed at once without measuring time,
    // which would be unreliable on a busy machine.
    const long waits = platform::DdeRuntime::Get().WaitsMade();
    EXPECT_EQ(DdeConnect(client.id, client.Str(UniqueService("absent").c_str()), client.Str("set"), nullptr), nullptr);
    EXPECT_EQ(DdeGetLastError(client.id), DMLERR_NO_CONV_ESTABLISHED);
    // A connect that waited for an answer from the service would wait the whole of its time-out.
    EXPECT_EQ(platform::DdeRuntime::Get().WaitsMade(), waits) << "no wait for a service that is not running";
    EXPECT_FALSE(DdeDisconnect(nullptr));
}

TEST(DdemlTest, AProcessCanTalkToItsOwnServer)
{
    DdeRecorder::Reset();
    Instance server(APPCLASS_STANDARD, DdeRecorder::Callback);
    // Set to the server's instance, because the callbacks that need their texts read are the
    // server's.
    DdeRecorder::instance = server.id;
    std::string name = UniqueService("self");
    HSZ service = server.Str(name.c_str());
    ASSERT_NE(DdeNameService(server.id, service, nullptr, DNS_REGISTER), nullptr);
    ASSERT_TRUE(platform::DdeServiceIsListening(server.id, service));

    Instance client(APPCMD_CLIENTONLY);
    HSZ item = client.Str("object");
    // Client and server share this thread, and the test runs no loop here. The call can succeed
    // only because the server's callbacks are served while it waits.
    HCONV conv = DdeConnect(client.id, client.Str(name.c_str()), client.Str("set"), nullptr);
    ASSERT_NE(conv, nullptr) << std::hex << DdeGetLastError(client.id);
    // Last returns a pointer into the recorder's vector, which the next recorded event may move.
    // It is used up before the following transaction.
    const testsupport::DdeEvent* connect = DdeRecorder::Last(XTYP_CONNECT);
    ASSERT_NE(connect, nullptr);
    EXPECT_EQ(connect->hsz2, service) << "the server compares the service by handle value";
    EXPECT_EQ(connect->text1, "set");
    const testsupport::DdeEvent* confirm = DdeRecorder::Last(XTYP_CONNECT_CONFIRM);
    ASSERT_NE(confirm, nullptr);
    // Copied out for the same reason, as it is compared again after further events. Each side has
    // its own handle for the conversation.
    HCONV serverSide = confirm->conv;
    EXPECT_NE(serverSide, nullptr);

    char text[] = "x\xA7y";
    DWORD status = 0;
    // Passes the bytes directly with their length, 4 with the terminator, instead of a data
    // handle.
    EXPECT_NE(DdeClientTransaction(reinterpret_cast<LPBYTE>(text), 4, conv, item, CF_TEXT, XTYP_POKE, 5000, &status),
              nullptr);
    EXPECT_EQ(status, DDE_FACK);
    const testsupport::DdeEvent* poke = DdeRecorder::Last(XTYP_POKE);
    ASSERT_NE(poke, nullptr);
    EXPECT_EQ(poke->conv, serverSide);
    EXPECT_EQ(poke->data, std::string("x\xA7y\0", 4));
    EXPECT_EQ(poke->text2, "object");

    HDDEDATA answer = DdeClientTransaction(nullptr, 0, conv, item, CF_TEXT, XTYP_REQUEST, 5000, &status);
    ASSERT_NE(answer, nullptr);
    // The recorder's default answer to a request.
    EXPECT_EQ(Bytes(answer), "answer");
    EXPECT_TRUE(DdeFreeDataHandle(answer));

    // A server callback may not start a synchronous call while one is waiting.
    DdeRecorder::tryConnectInPoke = true;
    DdeRecorder::connectService = service;
    // The recorder tries a DdeConnect from inside the poke callback while this call is waiting.
    // The inner call must be refused, yet the poke itself is still acknowledged.
    EXPECT_NE(DdeClientTransaction(reinterpret_cast<LPBYTE>(text), 4, conv, item, CF_TEXT, XTYP_POKE, 5000, nullptr),
              nullptr);
    EXPECT_EQ(DdeRecorder::reentrantError, DMLERR_REENTRANCY);

    EXPECT_TRUE(DdeDisconnect(conv));
    EXPECT_FALSE(DdeDisconnect(conv)) << "ended once";
    // The server side learns of the end through the event loop, so the loop has to run first.
    EXPECT_TRUE(RunLoopUntil([] { return DdeRecorder::Count(XTYP_DISCONNECT) == 1; }));
    EXPECT_EQ(DdeRecorder::Last(XTYP_DISCONNECT)->conv, serverSide);
}

TEST(DdemlTest, ARefusedConnectionGivesNoConversation)
{
    DdeRecorder::Reset();
    Instance server(APPCLASS_STANDARD, DdeRecorder::Callback);
    DdeRecorder::instance = server.id;
    std::string name = UniqueService("refusing");
    ASSERT_NE(DdeNameService(server.id, server.Str(name.c_str()), nullptr, DNS_REGISTER), nullptr);
    // Makes the recorder return FALSE to XTYP_CONNECT.
    DdeRecorder::acceptConnect = false;
    Instance client(APPCMD_CLIENTONLY);
    EXPECT_EQ(DdeConnect(client.id, client.Str(name.c_str()), client.Str("set"), nullptr), nullptr);
    EXPECT_EQ(DdeGetLastError(client.id), DMLERR_NO_CONV_ESTABLISHED);
    // The server was asked once and said no, so no confirmation may follow.
    EXPECT_EQ(DdeRecorder::Count(XTYP_CONNECT), 1u);
    EXPECT_EQ(DdeRecorder::Count(XTYP_CONNECT_CONFIRM), 0u);

    // Unregistered, the name is free: connecting fails at once.
    ASSERT_NE(DdeNameService(server.id, nullptr, nullptr, DNS_UNREGISTER), nullptr);
    // Accepting again, so that the next failure can only come from the missing registration.
    DdeRecorder::acceptConnect = true;
    EXPECT_EQ(DdeConnect(client.id, client.Str(name.c_str()), client.Str("set"), nullptr), nullptr);
    // Still 1: the callback was not consulted for a name no longer registered.
    EXPECT_EQ(DdeRecorder::Count(XTYP_CONNECT), 1u);
}

TEST(DdemlTest, ServerCallbacksRunInsideNestedModalLoops)
{
    DdeRecorder::Reset();
    Instance server(APPCLASS_STANDARD, DdeRecorder::Callback);
    DdeRecorder::instance = server.id;
    std::string name = UniqueService("modal");
    ASSERT_NE(DdeNameService(server.id, server.Str(name.c_str()), nullptr, DNS_REGISTER), nullptr);

    testsupport::ChildProcess client;
    // A separate process is needed, as this one is held in the loop below. The hex text stands for
    // the bytes a, c, k and NUL.
    ASSERT_TRUE(client.Start({IPC_PEER, "dde-poke", name, "set", "object", "61636b00", "async"}));
    // A modal dialog's loop is running while the other process connects, pokes and disconnects.
    EXPECT_TRUE(RunLoopUntil([] { return DdeRecorder::Count(XTYP_DISCONNECT) == 1; }, 20s, true));
    std::vector<UINT> order;
    for (const testsupport::DdeEvent& e : DdeRecorder::events) {
        order.push_back(e.type);
        // The recorder notes the modal depth at each callback; 1 shows that it was dispatched by
        // the nested loop and not put off until that loop ended.
        EXPECT_EQ(e.depth, 1) << std::hex << e.type;
    }
    std::vector<UINT> expected = {XTYP_CONNECT, XTYP_CONNECT_CONFIRM, XTYP_POKE, XTYP_DISCONNECT};
    EXPECT_EQ(order, expected);
    // Asserted first, because the next line dereferences the pointer.
    ASSERT_NE(DdeRecorder::Last(XTYP_POKE), nullptr);
    EXPECT_EQ(DdeRecorder::Last(XTYP_POKE)->data, std::string("ack\0", 4));
    EXPECT_EQ(client.WaitFor("poked"), "poked 1 1");
    EXPECT_EQ(client.Wait(), 0);
}
