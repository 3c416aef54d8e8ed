// Windows of other processes reached by title: posted messages, the deferred close, death of the owner.
#include "platform/EventLoop.h"
#include "platform/LocalSocket.h"
#include "platform/RemoteWindow.h"

#include "ChildProcess.h"
#include "LoopUntil.h"
#include "TimeScale.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using platform::EventLoop;
using testsupport::ChildProcess;
using testsupport::RunLoopUntil;

namespace remote = platform::remote;

namespace {

// Joins the process id and the running test's name, so tests running at the same time in several
// processes never publish or post to each other's title.
CString UniqueTitle()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return CString((std::string("Vorna - ipc ") + std::to_string(getpid()) + " " + info->name()).c_str());
}

// One delivered message, with the modal depth of the loop at the moment the handler ran: 0 in the
// main loop, 1 inside one modal loop.
struct Received {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    int depth;
};

}  // namespace

TEST(RemoteWindowTest, PostedCloseReachesThePublishingProcessInItsOwnLoop)
{
    CString title = UniqueTitle();
    ChildProcess owner;
    ASSERT_TRUE(owner.Start({IPC_PEER, "window", title.str()}));
    // Waiting for this line comes before any lookup or post; until the peer has published, the
    // title may not exist yet and the checks below would race with its start.
    ASSERT_EQ(owner.WaitFor("published"), "published 1");

    EXPECT_TRUE(remote::Exists(title));
    EXPECT_FALSE(remote::Exists(title + "x")) << "titles match exactly";
    // Mid(12) cuts off the 12 characters "Vorna - ipc ", so the title asked for differs from the
    // published one in the case of its first letter alone.
    EXPECT_FALSE(remote::Exists("vorna - ipc " + title.Mid(12))) << "and with case";
    EXPECT_FALSE(remote::Publish(title, [](UINT, WPARAM, LPARAM) {})) << "another live process holds the title";

    ASSERT_TRUE(remote::Post(title, WM_CLOSE, 0, 0));
    // The peer prints message, wParam, lParam and modal depth; WM_CLOSE is 0x0010, hence 16.
    EXPECT_EQ(owner.WaitFor("message"), "message 16 0 0 depth 0");
    EXPECT_EQ(owner.WaitFor("closed"), "closed");
    EXPECT_EQ(owner.Wait(), 0);
    EXPECT_FALSE(remote::Exists(title));
    EXPECT_FALSE(remote::Post(title, WM_CLOSE, 0, 0)) << "nobody to hand the message to";
}

TEST(RemoteWindowTest, CloseArrivingDuringAModalLoopIsActedOnInTheMainLoop)
{
    CString title = UniqueTitle();
    ChildProcess owner;
    ASSERT_TRUE(owner.Start({IPC_PEER, "window", title.str(), "modal"}));
    ASSERT_EQ(owner.WaitFor("published"), "published 1");

    // The close comes first, while the owner runs a modal loop; the WM_USER after it ends that loop.
    ASSERT_TRUE(remote::Post(title, WM_CLOSE, 0, 0));
    ASSERT_TRUE(remote::Post(title, WM_USER, 7, -9));
    std::vector<std::string> lines;
    std::string line;
    // Stops at four lines or when the peer's output ends, so a peer that quits early gives a short
    // list that fails the comparison below.
    while (lines.size() < 4 && owner.ReadLine(line))
        lines.push_back(line);
    // WM_USER is 0x0400, hence 1024. It was posted second yet comes first, at depth 1; the close
    // follows the end of the modal loop, at depth 0.
    std::vector<std::string> expected = {"message 1024 7 -9 depth 1", "modal-end", "message 16 0 0 depth 0", "closed"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(owner.Wait(), 0);
}

TEST(RemoteWindowTest, TitleOfAProcessThatDiedIsGoneAndFreeAgain)
{
    CString title = UniqueTitle();
    ChildProcess owner;
    ASSERT_TRUE(owner.Start({IPC_PEER, "window", title.str()}));
    ASSERT_EQ(owner.WaitFor("published"), "published 1");
    ASSERT_TRUE(remote::Exists(title));
    // SIGKILL can't be caught, so the owner gets no chance to unpublish; the title has to become
    // free through the death of the process alone.
    owner.Kill(SIGKILL);
    ASSERT_EQ(owner.Wait(), 128 + SIGKILL);

    EXPECT_FALSE(remote::Exists(title));
    EXPECT_FALSE(remote::Post(title, WM_CLOSE, 0, 0));
    EXPECT_TRUE(remote::Publish(title, [](UINT, WPARAM, LPARAM) {})) << "no stale name after a crash";
    EXPECT_TRUE(remote::Exists(title));
    remote::Unpublish(title);
    EXPECT_FALSE(remote::Exists(title));
}

TEST(RemoteWindowTest, MessagesKeepOrderAndParametersAndOnlyCloseWaitsForTheMainLoop)
{
    EventLoop& loop = EventLoop::Current();
    CString title = UniqueTitle();
    std::vector<Received> received;
    ASSERT_TRUE(remote::Publish(title, [&](UINT m, WPARAM w, LPARAM l) {
        received.push_back({m, w, l, loop.ModalDepth()});
    }));
    // Every bit set but the lowest: a wParam cut to fewer bits on the way would no longer compare
    // equal. The negative lParam does the same for the sign.
    const WPARAM bigW = ~WPARAM(0) - 1;
    // The close is posted first, so plain arrival order would put it at the front; finding it last
    // below shows that it was held back.
    ASSERT_TRUE(remote::Post(title, WM_CLOSE, 0, 0));
    ASSERT_TRUE(remote::Post(title, WM_USER + 1, bigW, -5));
    ASSERT_TRUE(remote::Post(title, WM_COMMAND, 3, 4));

    // Inside a modal loop: the two ordinary messages arrive in order, the close waits.
    EXPECT_TRUE(RunLoopUntil([&] { return received.size() >= 2; }, 20s, true));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].message, WM_USER + 1);
    EXPECT_EQ(received[0].wParam, bigW);
    EXPECT_EQ(received[0].lParam, -5);
    EXPECT_EQ(received[0].depth, 1);
    EXPECT_EQ(received[1].message, WM_COMMAND);

    // Without the modal argument the loop runs at depth 0, where the waiting close is handed over.
    EXPECT_TRUE(RunLoopUntil([&] { return received.size() >= 3; }));
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[2].message, WM_CLOSE);
    EXPECT_EQ(received[2].depth, 0);
    remote::Unpublish(title);
}

TEST(RemoteWindowTest, CloseForAWindowUnpublishedMeanwhileIsDropped)
{
    CString title = UniqueTitle();
    std::vector<UINT> received;
    ASSERT_TRUE(remote::Publish(title, [&](UINT m, WPARAM, LPARAM) { received.push_back(m); }));
    ASSERT_TRUE(remote::Post(title, WM_CLOSE, 0, 0));
    ASSERT_TRUE(remote::Post(title, WM_USER, 0, 0));
    // In a modal loop the close is read first and waits; the WM_USER behind it arrives.
    ASSERT_TRUE(RunLoopUntil([&] { return !received.empty(); }, 20s, true));
    remote::Unpublish(title);  // the window is destroyed before the main loop runs again
    // A close still kept for the title would be delivered in these passes; 0ms lets each one
    // return without waiting for input.
    for (int i = 0; i < 5; ++i)
        EventLoop::Current().RunOnce(0ms);
    EXPECT_EQ(received, std::vector<UINT> {WM_USER});
}

TEST(RemoteWindowTest, ForeignBytesOnTheSocketDeliverNothing)
{
    CString title = UniqueTitle();
    std::vector<UINT> received;
    ASSERT_TRUE(remote::Publish(title, [&](UINT m, WPARAM, LPARAM) { received.push_back(m); }));
    // Builds the address from the same title, so the raw connections below reach the socket that
    // Publish listens on.
    std::string address = platform::LocalSocket::Address("window", title.str());
    {
        platform::LocalSocket junk = platform::LocalSocket::Connect(address);
        ASSERT_TRUE(junk.IsValid());
        std::string bytes(24, '\x5A');
        ASSERT_TRUE(junk.SendAll(bytes.data(), bytes.size(), testsupport::Scaled(1s)));
        // A second connection sends four bytes and no more; the block then ends the lifetime of
        // both sockets before the real message is posted.
        platform::LocalSocket partial = platform::LocalSocket::Connect(address);
        ASSERT_TRUE(partial.SendAll("WMSG", 4, testsupport::Scaled(1s)));
    }
    // A proper message sent after the foreign bytes shows that the listener still serves new
    // connections, and gives the loop below something to wait for.
    ASSERT_TRUE(remote::Post(title, WM_USER, 0, 0));
    EXPECT_TRUE(RunLoopUntil([&] { return !received.empty(); }));
    // Further passes give anything left of the foreign bytes the chance to turn up as a message
    // before the list is compared.
    for (int i = 0; i < 5; ++i)
        EventLoop::Current().RunOnce(0ms);
    EXPECT_EQ(received, std::vector<UINT> {WM_USER});
    remote::Unpublish(title);
}
