// The event loop: task order, timers, descriptors, deferred tasks and nested loops.
#include "platform/EventLoop.h"

#include "TimeScale.h"

#include <gtest/gtest.h>

#include <functional>
#include <poll.h>
#include <string>
#include <unistd.h>

using namespace std::chrono_literals;
using platform::EventLoop;

TEST(EventLoopTest, TasksRunInOrderBeforeTimers)
{
    EventLoop& loop = EventLoop::Current();
    std::string trace;
    std::uint64_t timer = loop.AddTimer(1h, [&] { trace += 'T'; });
    // Due at the pass's own check, without waiting for the clock.
    loop.WakeTimerWhen(timer, [] { return true; });
    loop.Post([&] { trace += '1'; });
    loop.Post([&] { trace += '2'; loop.Post([&] { trace += '3'; }); });
    loop.RunOnce(0ms);
    loop.RemoveTimer(timer);
    // '3' was posted during the pass: it waits for the next pass, and a timer never runs while tasks wait.
    EXPECT_EQ(trace, "12");
    loop.RunOnce(0ms);
    EXPECT_EQ(trace, "123");
}

TEST(EventLoopTest, NestedModalLoopServesTimersAndDefersCloseRequests)
{
    EventLoop& loop = EventLoop::Current();
    std::string trace;
    int ticks = 0;
    bool ended = false;
    std::uint64_t timer = 0;
    timer = loop.AddTimer(5ms, [&] {
        ++ticks;
        if (ticks == 1)
            loop.PostDeferred([&] { trace += "close;"; });
        if (ticks == 3) {
            loop.RemoveTimer(timer);
            ended = true;
        }
    });
    loop.RunUntil([&] { return ended; }, true);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(trace, "") << "a deferred request never runs inside a modal loop";
    EXPECT_EQ(loop.ModalDepth(), 0);
    loop.RunOnce(0ms);
    EXPECT_EQ(trace, "close;");
}

TEST(EventLoopTest, WatchedDescriptorWakesTheLoop)
{
    EventLoop& loop = EventLoop::Current();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string received;
    std::uint64_t watch = loop.WatchFd(fds[0], POLLIN, [&](int fd, short) {
        char c;
        if (read(fd, &c, 1) == 1)
            received += c;
    });
    std::uint64_t timer = loop.AddTimer(2ms, [&, w = fds[1]] {
        if (received.empty() && write(w, "x", 1) != 1)
            ADD_FAILURE();
    });
    loop.RunUntil([&] { return !received.empty(); }, false);
    EXPECT_EQ(received, "x");
    loop.UnwatchFd(watch);
    loop.RemoveTimer(timer);
    close(fds[0]);
    close(fds[1]);
}

TEST(EventLoopTest, LoopWithNothingToWaitForReturns)
{
    EventLoop loop;
    bool never = false;
    loop.RunUntil([&] { return never; }, true);
    EXPECT_EQ(loop.ModalDepth(), 0);
}

TEST(EventLoopTest, IdleTasksRunOnceTheQueueHasRunEmptyAlsoInANestedLoop)
{
    EventLoop& loop = EventLoop::Current();
    std::string trace;
    // Work that posts more work: the idle task waits for all of it.
    loop.Post([&] {
        trace += 'a';
        loop.Post([&] {
            trace += 'b';
            loop.Post([&] { trace += 'c'; });
        });
    });
    loop.WhenIdle([&] { trace += "|idle"; });
    for (int pass = 0; pass < 5; ++pass)
        loop.RunOnce(0ms);
    EXPECT_EQ(trace, "abc|idle");

    // Registered inside a nested modal loop, it runs in that loop, and one that registers itself again waits
    // for a later pass rather than spinning within one.
    trace.clear();
    int idlePasses = 0;
    std::function<void()> again = [&] {
        if (++idlePasses < 3)
            loop.WhenIdle(again);
    };
    loop.Post([&] {
        loop.WhenIdle(again);
        loop.RunUntil([&] { return idlePasses >= 3; }, true);
        trace += "nested ended";
    });
    const auto end = testsupport::ScaledDeadline(5s);
    while (trace.empty() && std::chrono::steady_clock::now() < end)
        loop.RunOnce(10ms);
    EXPECT_EQ(trace, "nested ended");
    EXPECT_EQ(idlePasses, 3);

    // Of two idle tasks that came together, the first runs a modal loop: the second runs in that loop, as it would
    // had it come while the loop ran, instead of waiting for the loop to end.
    trace.clear();
    bool secondRan = false;
    loop.WhenIdle([&] {
        const auto bound = testsupport::ScaledDeadline(2s);
        loop.RunUntil([&] { return secondRan || std::chrono::steady_clock::now() > bound; }, true);
        trace += secondRan ? "second ran inside" : "second waited";
    });
    loop.WhenIdle([&] { secondRan = true; });
    loop.RunOnce(0ms);
    EXPECT_EQ(trace, "second ran inside");
}

// A timer that stands for an event the program can see (a peer's answer) comes with that event, right after the
// descriptor that brought it was served, and not at the end of its interval; without the event the interval stays
// its bound.
TEST(EventLoopTest, ATimerWaitingForAnEventComesWithItAndKeepsItsIntervalAsBound)
{
    EventLoop& loop = EventLoop::Current();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string trace;
    bool arrived = false;
    std::uint64_t watch = loop.WatchFd(fds[0], POLLIN, [&](int fd, short) {
        char c;
        if (read(fd, &c, 1) == 1) {
            trace += 'E';
            arrived = true;
        }
    });
    std::uint64_t answer = loop.AddTimer(5ms, [&, w = fds[1]] {
        trace += 'w';
        loop.RemoveTimer(answer);
        if (write(w, "x", 1) != 1)
            ADD_FAILURE();
    });
    bool expired = false;
    // The guard and the interval grow alike with the factor: the interval always comes well after the guard.
    std::uint64_t guard = loop.AddTimer(testsupport::Scaled(10s), [&] { expired = true; });
    std::uint64_t waiting = loop.AddTimer(testsupport::Scaled(60s), [&] {
        trace += 'T';
        loop.RemoveTimer(waiting);
    });
    loop.WakeTimerWhen(waiting, [&] { return arrived; });
    const auto start = std::chrono::steady_clock::now();
    auto boundCame = start;
    std::string bound;
    std::uint64_t bounded = loop.AddTimer(30ms, [&] {
        bound += 'B';
        boundCame = std::chrono::steady_clock::now();
        loop.RemoveTimer(bounded);
    });
    loop.WakeTimerWhen(bounded, [] { return false; });
    loop.RunUntil([&] { return expired || trace.find('T') != std::string::npos; }, false);
    EXPECT_FALSE(expired) << "the timer waited for its interval, not for the event";
    EXPECT_EQ(trace, "wET");
    // The bound may come before the event where the process waited that long for a processor; it never comes sooner.
    loop.RunUntil([&] { return expired || !bound.empty(); }, false);
    EXPECT_EQ(bound, "B");
    EXPECT_GE(boundCame - start, 30ms) << "a timer whose event never comes keeps its interval";
    EXPECT_EQ(trace, "wET");
    loop.RemoveTimer(guard);
    loop.UnwatchFd(watch);
    close(fds[0]);
    close(fds[1]);
}

// A watch that registers itself again at every idle pass (the window driver's watch for a dialog that waits for the
// person) looks again after the next event, not in slices of its own while nothing happens.
TEST(EventLoopTest, AnIdleTaskRegisteredAgainWaitsForTheNextEventNotForASlice)
{
    EventLoop& loop = EventLoop::Current();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    int events = 0;
    std::uint64_t watch = loop.WatchFd(fds[0], POLLIN, [&](int fd, short) {
        char c;
        if (read(fd, &c, 1) == 1)
            ++events;
    });
    int looks = 0;
    std::function<void()> look = [&] {
        ++looks;
        loop.WhenIdle(look);
    };
    loop.WhenIdle(look);
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 300ms)
        loop.RunOnce(50ms);
    EXPECT_EQ(looks, 1) << "the loop looked again while nothing happened";
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    for (int pass = 0; pass < 3; ++pass)
        loop.RunOnce(50ms);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(looks, 2) << "the event brings exactly one more look";
    loop.UnwatchFd(watch);
    // The watch drains: with nothing left to wait for, its last registration runs and ends it.
    look = [] {};
    for (int pass = 0; pass < 4; ++pass)
        loop.RunOnce(0ms);
    close(fds[0]);
    close(fds[1]);
}
