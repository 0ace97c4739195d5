/*
 * Checks a queue that takes actions from any thread and runs them on the thread that calls Drain.
 * A Drain runs the actions that were waiting when it began and returns how many it ran; what those
 * actions push waits for the next call. Exceptions are logged and do not stop the rest. The last
 * test covers the separate record of which thread is the main one.
 */
#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/engine/core/util/UtilTestSupport.h"

namespace Engine {
namespace {

using UtilTest::LogCapture;

TEST(MainThreadQueueTest, DrainRunsInOrderAndDefersWhatActionsPush) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Push([&] { ran.push_back(1); });
    queue.Push([&] {
        ran.push_back(2);
        // A push from inside a running action works provided Drain holds no lock that Push needs
        // while the action runs.
        queue.Push([&] { ran.push_back(4); });  // runs at the next Drain, not this one
    });
    queue.Push([&] { ran.push_back(3); });
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.Size(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueueTest, ThrowingActionIsLoggedAndTheRestStillRun) {
    MainThreadQueue queue;
    LogCapture log;
    int after = 0;
    queue.Push([] { throw std::runtime_error("boom"); });
    // An int is not a std::exception, so the queue needs a catch-all handler beside the usual one.
    queue.Push([] { throw 42; });
    queue.Push([&] { ++after; });
    queue.Push({});  // refused at the door
    // The two actions that threw count as run. The empty one was never queued; it left the single
    // Error entry checked below.
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(after, 1);
    auto exceptions = log.Texts(LogKind::Exception);
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_NE(exceptions[0].find("MainThreadQueue"), std::string::npos);
    EXPECT_NE(exceptions[0].find("boom"), std::string::npos);
    EXPECT_EQ(log.Texts(LogKind::Error).size(), 1u);
}

TEST(MainThreadQueueTest, PushesFromManyThreadsAllRunOnceOnTheDrainingThread) {
    MainThreadQueue queue;
    constexpr int threads = 8, perThread = 500;
    int ran = 0, ranElsewhere = 0;  // touched only by the actions, so only by this thread
    const auto drainer = std::this_thread::get_id();
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < perThread; ++i)
                queue.Push([&] {
                    ++ran;
                    if (std::this_thread::get_id() != drainer) ++ranElsewhere;
                });
            // Raised after a worker's last push, so once all eight have done so, nothing more can
            // arrive.
            ++finished;
        });
    }
    // Drain while the workers push: nothing may be lost or run twice.
    std::size_t drained = 0;
    while (finished < threads) drained += queue.Drain();
    for (auto& w : workers) w.join();
    // The loop may end with actions still waiting, pushed after its last Drain had begun. This
    // call collects them and brings the total to 8 * 500 = 4000.
    drained += queue.Drain();
    EXPECT_EQ(drained, static_cast<std::size_t>(threads * perThread));
    EXPECT_EQ(ran, threads * perThread);
    EXPECT_EQ(ranElsewhere, 0);
}

TEST(MainThreadQueueTest, CapturedStateIsReleasedAfterItsActionRan) {
    MainThreadQueue queue;
    auto token = std::make_shared<int>(1);
    std::weak_ptr<int> watch = token;
    // Moving the token makes the queued action its sole owner, so the weak pointer tells whether
    // the action still exists.
    queue.Push([t = std::move(token)] { (void)t; });
    EXPECT_FALSE(watch.expired());
    queue.Drain();
    EXPECT_TRUE(watch.expired());
}

TEST(MainThreadTest, OnlyTheRecordedThreadIsCurrent) {
    // The recorded thread is shared state, so the test records its own and does not rely on an
    // earlier one.
    MainThread::SetCurrent();
    EXPECT_EQ(MainThread::Id(), std::this_thread::get_id());
    EXPECT_TRUE(MainThread::IsCurrent());
    // Starts as true so that the check below fails unless the other thread really wrote false.
    bool otherIsCurrent = true;
    std::thread([&] { otherIsCurrent = MainThread::IsCurrent(); }).join();
    EXPECT_FALSE(otherIsCurrent);
}

}  // namespace
}  // namespace Engine
