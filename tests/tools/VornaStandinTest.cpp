// The drawing-tool stand-in as the program meets it: a transfer as the program makes it, the record, the "ack".
#include "platform/Cp1252.h"
#include "platform/Ddeml.h"
#include "platform/EventLoop.h"
#include "platform/TextFile.h"

#include "ChildProcess.h"
#include "DdeRecorder.h"
#include "LoopUntil.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace std::chrono_literals;
using testsupport::ChildProcess;
using testsupport::DdeRecorder;
using testsupport::RunLoopUntil;

namespace fs = std::filesystem;

namespace {

// Lines of a command file as the program writes them, CR LF ended; the last one without a line end.
const std::string kCommandFile = "settext\xA7" "12\xA7" "Kessel \xE4\r\n"
                                 "setobj\xA7" "7\xA7" "Pumpe 1\r\n"
                                 "\r\n"
                                 "setfilenotuptodate";
const std::string kRecorded = "settext\xA7" "12\xA7" "Kessel \xE4\n"
                              "setobj\xA7" "7\xA7" "Pumpe 1\n"
                              "\n"
                              "setfilenotuptodate\n";

// This process plays the program: it serves the reply service and sends transfers as the transfer dialog does.
class VornaStandinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorder's state is static and shared by the tests, and they count events from zero,
        // so it is cleared before the new server can receive anything.
        DdeRecorder::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string tag = std::to_string(getpid()) + "-" + info->name();
        m_vorna = "vorna-" + tag;
        m_morv = "morv-" + tag;
        m_dir = fs::temp_directory_path() / ("standin-" + tag);
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_commandFile = (m_dir / "SCCmd.tmp").string();
        ASSERT_TRUE(platform::WriteFileAtomically(m_commandFile.c_str(), kCommandFile));

        ASSERT_EQ(DdeInitializeA(&m_server, DdeRecorder::Callback, APPCLASS_STANDARD, 0), DMLERR_NO_ERROR);
        DdeRecorder::instance = m_server;
        ASSERT_NE(DdeNameService(m_server, Str(m_server, m_morv), nullptr, DNS_REGISTER), nullptr);
        ASSERT_EQ(DdeInitializeA(&m_client, Ignore, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
    }
    void TearDown() override
    {
        DdeUninitialize(m_client);
        DdeUninitialize(m_server);
        fs::remove_all(m_dir);
    }

    static HDDEDATA CALLBACK Ignore(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }
    static HSZ Str(DWORD instance, const std::string& text)
    {
        return DdeCreateStringHandleA(instance, text.c_str(), CP_WINANSI);
    }
    std::string Record() const
    {
        std::string bytes;
        platform::ReadWholeFile((m_dir / "record.txt").string().c_str(), bytes);
        return bytes;
    }

    void StartStandin(std::vector<std::string> options, bool record = true)
    {
        std::vector<std::string> argv = {VORNA_STANDIN, "--service", m_vorna, "--reply-service", m_morv};
        if (record) {
            argv.push_back("--record");
            argv.push_back((m_dir / "record.txt").string());
        }
        argv.insert(argv.end(), options.begin(), options.end());
        ASSERT_TRUE(m_standin.Start(argv));
        ASSERT_EQ(m_standin.WaitFor("vorna-standin ready"), "vorna-standin ready " + m_vorna);
    }

    // Connect, poke asynchronously and disconnect at once, as the transfer dialog sends.
    bool Transfer(const std::string& text, const char* topic = "set", const char* item = "object")
    {
        HCONV conv = DdeConnect(m_client, Str(m_client, m_vorna), Str(m_client, topic), nullptr);
        if (!conv)
            return false;
        HSZ hszItem = Str(m_client, item);
        // The size counts the terminating zero, which belongs to CF_TEXT data.
        HDDEDATA data = DdeCreateDataHandle(m_client, reinterpret_cast<LPBYTE>(const_cast<char*>(text.c_str())),
                                            static_cast<DWORD>(text.size() + 1), 0, hszItem, CF_TEXT, 0);
        DWORD id = 0;
        // The length 0xFFFFFFFF tells DDEML that the first argument is a data handle, not a
        // buffer. With TIMEOUT_ASYNC the call returns before the poke is processed, so success
        // means queued, not accepted.
        bool poked = DdeClientTransaction(reinterpret_cast<LPBYTE>(data), 0xFFFFFFFF, conv, hszItem, CF_TEXT,
                                          XTYP_POKE, TIMEOUT_ASYNC, &id) != nullptr;
        // DdeDisconnect stands first so that the conversation is closed even when the poke failed.
        return DdeDisconnect(conv) && poked;
    }
    bool SendTcl() { return Transfer("sendtcl\xA7" + m_commandFile); }

    // The acknowledgement as the program's server sees it: a poke on "set", and the stand-in's conversation.
    static size_t Pokes() { return DdeRecorder::Count(XTYP_POKE); }
    // Signed, as a difference of two unsigned counts would wrap below zero. The result is 0 before
    // the first connection as well as after the last one closed, so it proves nothing without the
    // poke count.
    static long OpenConversations()
    {
        return static_cast<long>(DdeRecorder::Count(XTYP_CONNECT_CONFIRM)) -
               static_cast<long>(DdeRecorder::Count(XTYP_DISCONNECT));
    }
    // The count is a running total since SetUp, not per transfer: after a second transfer a test
    // waits for 2. Requiring no open conversation makes the wait include the disconnect that
    // follows the poke.
    static bool Acknowledged(size_t count) { return Pokes() >= count && OpenConversations() == 0; }

    std::string m_vorna;
    std::string m_morv;
    fs::path m_dir;
    std::string m_commandFile;
    DWORD m_server = 0;
    DWORD m_client = 0;
    ChildProcess m_standin;
};

}  // namespace

TEST_F(VornaStandinTest, RecordsTheCommandFileThenPokesAckAndDisconnects)
{
    StartStandin({});
    ASSERT_TRUE(SendTcl());
    ASSERT_TRUE(RunLoopUntil([] { return Acknowledged(1); }));
    EXPECT_EQ(Record(), kRecorded);

    // The whole sequence is compared, so an additional event fails the test as well as a missing
    // or misplaced one.
    std::vector<UINT> order;
    for (const testsupport::DdeEvent& e : DdeRecorder::events)
        order.push_back(e.type);
    std::vector<UINT> expected = {XTYP_CONNECT, XTYP_CONNECT_CONFIRM, XTYP_POKE, XTYP_DISCONNECT};
    EXPECT_EQ(order, expected);
    // text1 is the topic in both events, but text2 is the service name on a connect and the item
    // name on a poke.
    const testsupport::DdeEvent& connect = DdeRecorder::events[0];
    EXPECT_EQ(connect.text2, m_morv);
    EXPECT_EQ(connect.text1, "set");
    const testsupport::DdeEvent& ack = DdeRecorder::events[2];
    EXPECT_EQ(ack.text1, "set");
    EXPECT_EQ(ack.text2, "object");
    EXPECT_EQ(ack.format, CF_TEXT);
    // The explicit length 4 keeps the terminating zero in the expected string; built from the
    // literal alone it would end after "ack".
    EXPECT_EQ(ack.data, std::string("ack\0", 4));
}

TEST_F(VornaStandinTest, RecordsDirectTextPokesAsTheyAreAndAcknowledgesEach)
{
    StartStandin({});
    ASSERT_TRUE(Transfer("settext\xA7" "42\xA7" "Caldaia \xE4 1"));
    // Waiting for the first ack before sending again fixes the order of the two entries in the
    // record.
    ASSERT_TRUE(RunLoopUntil([] { return Acknowledged(1); }));
    ASSERT_TRUE(SendTcl());
    ASSERT_TRUE(RunLoopUntil([] { return Acknowledged(2); }));
    EXPECT_EQ(Record(), "settext\xA7" "42\xA7" "Caldaia \xE4 1\n" + kRecorded);
}

TEST_F(VornaStandinTest, RefusesPokesOnAnotherTopicOrItem)
{
    StartStandin({});
    struct Case {
        const char* topic;
        const char* item;
    } cases[] = {{"get", "object"}, {"set", "objects"}};
    for (const Case& c : cases) {
        // Connecting succeeds even on the topic "get"; the refusal comes only with the poke.
        HCONV conv = DdeConnect(m_client, Str(m_client, m_vorna), Str(m_client, c.topic), nullptr);
        ASSERT_NE(conv, nullptr);
        char text[] = "settext\xA7" "1\xA7x";
        // Sent synchronously, unlike Transfer, because only then does the call itself report the
        // refusal. DMLERR_NOTPROCESSED below tells a refusal from a timeout.
        EXPECT_EQ(DdeClientTransaction(reinterpret_cast<LPBYTE>(text), sizeof text, conv, Str(m_client, c.item),
                                       CF_TEXT, XTYP_POKE, 10000, nullptr),
                  nullptr)
            << c.topic << " " << c.item;
        EXPECT_EQ(DdeGetLastError(m_client), DMLERR_NOTPROCESSED);
        DdeDisconnect(conv);
    }
    // A proper transfer afterwards is the only thing recorded and acknowledged.
    ASSERT_TRUE(SendTcl());
    ASSERT_TRUE(RunLoopUntil([] { return Acknowledged(1); }));
    EXPECT_EQ(Record(), kRecorded);
    EXPECT_EQ(Pokes(), 1u);
}

TEST_F(VornaStandinTest, WithoutAckItRecordsButNeverAcknowledges)
{
    StartStandin({"--no-ack", "--exit-after", "1"});
    ASSERT_TRUE(SendTcl());
    // Once it has ended, everything it would have sent has been sent.
    EXPECT_EQ(m_standin.Wait(), 0);
    // A few turns of the loop deliver whatever is still queued for this process, so that a
    // connection made before the exit would be counted.
    for (int i = 0; i < 10; ++i)
        platform::EventLoop::Current().RunOnce(std::chrono::milliseconds(1));
    EXPECT_EQ(Record(), kRecorded);
    EXPECT_EQ(DdeRecorder::Count(XTYP_CONNECT), 0u);
}

TEST_F(VornaStandinTest, WrongCaseAckIsPokedAsAck)
{
    StartStandin({"--wrong-case"});
    ASSERT_TRUE(SendTcl());
    ASSERT_TRUE(RunLoopUntil([] { return Acknowledged(1); }));
    EXPECT_EQ(DdeRecorder::Last(XTYP_POKE)->data, std::string("Ack\0", 4));
}

TEST_F(VornaStandinTest, KeepOpenAcknowledgesButNeverClosesItsConversation)
{
    StartStandin({"--keep-open"});
    ASSERT_TRUE(SendTcl());
    // Acknowledged would never hold here, as it asks for no open conversation; the poke count is
    // tested alone.
    ASSERT_TRUE(RunLoopUntil([] { return Pokes() == 1; }));
    // Had it closed the first conversation, the close would have come before the second transfer's ack.
    ASSERT_TRUE(SendTcl());
    ASSERT_TRUE(RunLoopUntil([] { return Pokes() == 2; }));
    EXPECT_EQ(DdeRecorder::Count(XTYP_CONNECT_CONFIRM), 2u);
    EXPECT_EQ(DdeRecorder::Count(XTYP_DISCONNECT), 0u);
    EXPECT_EQ(DdeRecorder::Last(XTYP_POKE)->data, std::string("ack\0", 4));
    // Ending the process closes both conversations it kept, which the server sees as two
    // disconnects.
    m_standin.Kill(SIGTERM);
    EXPECT_TRUE(RunLoopUntil([] { return DdeRecorder::Count(XTYP_DISCONNECT) == 2; }));
}

TEST_F(VornaStandinTest, SlowAckComesNoEarlierThanItsDelay)
{
    StartStandin({"--ack-delay", "300"});
    // Taken before the transfer, so the measured time includes sending and can only be longer than
    // the delay.
    auto sent = std::chrono::steady_clock::now();
    ASSERT_TRUE(SendTcl());
    ASSERT_TRUE(RunLoopUntil([] { return Acknowledged(1); }));
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 300ms);
    EXPECT_EQ(Record(), kRecorded) << "the command file is read at once, only the ack waits";
}

TEST_F(VornaStandinTest, EndsAfterTheGivenNumberOfTransfers)
{
    StartStandin({"--exit-after", "2"});
    ASSERT_TRUE(SendTcl());
    ASSERT_TRUE(RunLoopUntil([] { return Acknowledged(1); }));
    ASSERT_TRUE(SendTcl());
    // The second transfer reaches the limit, yet its ack must still arrive before the process
    // ends.
    EXPECT_TRUE(RunLoopUntil([] { return Acknowledged(2); }));
    EXPECT_EQ(m_standin.Wait(), 0);
    EXPECT_EQ(Record(), kRecorded + kRecorded);
    EXPECT_FALSE(SendTcl()) << "the service went with the process";
}

TEST_F(VornaStandinTest, RunsForABoundedTime)
{
    // No transfer is sent: the time limit alone ends the process, with status 0.
    StartStandin({"--run-for", "150"});
    EXPECT_EQ(m_standin.Wait(), 0);
}

TEST_F(VornaStandinTest, RecordsOnStandardOutputAndWritesAReadyFile)
{
    std::string ready = (m_dir / "ready").string();
    StartStandin({"--ready-file", ready}, false);
    std::string text;
    // Read straight after the ready line, so the ready file must be complete by the time that line
    // is printed.
    ASSERT_TRUE(platform::ReadWholeFile(ready.c_str(), text));
    EXPECT_EQ(text, "ready " + m_vorna + "\n");
    ASSERT_TRUE(SendTcl());
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < 4 && m_standin.ReadLine(line))
        lines.push_back(line);
    std::vector<std::string> expected = {"settext\xA7" "12\xA7" "Kessel \xE4", "setobj\xA7" "7\xA7" "Pumpe 1", "",
                                         "setfilenotuptodate"};
    EXPECT_EQ(lines, expected);
}

TEST_F(VornaStandinTest, RejectsBadOptions)
{
    // An unknown option, an option without its value, and a value that is not a number; each ends
    // with status 2, apart from the 0 of a normal end.
    const std::vector<std::string> cases[] = {{"--bogus"}, {"--ack-delay"}, {"--exit-after", "two"}};
    for (const auto& options : cases) {
        ChildProcess bad;
        std::vector<std::string> argv = {VORNA_STANDIN};
        argv.insert(argv.end(), options.begin(), options.end());
        ASSERT_TRUE(bad.Start(argv));
        EXPECT_EQ(bad.Wait(), 2) << options[0];
    }
}

// The help is read at a terminal: UTF-8, the section sign of the command file's poke as its two bytes, where the
// stand-in holds it as one byte of Windows-1252.
TEST_F(VornaStandinTest, HelpPrintsTheUsageInUtf8)
{
    ChildProcess help;
    ASSERT_TRUE(help.Start({VORNA_STANDIN, "--help"}));
    std::string shown;
    // Output is read to its end before Wait, so the child cannot block on a full pipe while this
    // process waits for it.
    for (std::string line; help.ReadLine(line);)
        shown += line + "\n";
    EXPECT_EQ(help.Wait(), 0);
    // rfind with start position 0 can match only at the beginning, so this tests that the text
    // starts with the usage line.
    EXPECT_EQ(shown.rfind("usage: vorna-standin [options]\n", 0), 0u) << shown;
    EXPECT_NE(shown.find("\"sendtcl\xC2\xA7<path>\""), std::string::npos) << shown;
    std::string held;
    // The exact conversion checks the whole text, and the section sign must then come out as the
    // single byte A7.
    EXPECT_TRUE(platform::Utf8ToCp1252Exact(shown, held)) << "not UTF-8:\n" << shown;
    EXPECT_NE(held.find("\"sendtcl\xA7<path>\""), std::string::npos) << shown;
}
