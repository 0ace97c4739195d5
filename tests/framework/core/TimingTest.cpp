// Delayed, repeating, scene-bound and next-frame calls, driven through the headless harness.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"

namespace {

using Vorn::CoroutineHandler;
using Vorn::DelayedCallHandler;
using Vorn::NextFrameCall;

// Unscaled time of the current runtime. It keeps moving at time scale 0, so a start time and a
// time taken inside a callback can be compared in all four cases of the first test.
double Now() { return Engine::Runtime::Current().GetTimeState().unscaledTime; }

TEST(DelayedCallHandler, DelaysFollowTheirClockAtTimeScaleZeroAndOne) {
    struct Case {
        bool realtime;
        float timeScale;
        bool calledWithinTwoSeconds;
    };
    for (const Case c : {Case{false, 1.0f, true}, Case{false, 0.0f, false}, Case{true, 1.0f, true}, Case{true, 0.0f, true}}) {
        Engine::Testing::Harness harness;
        harness.Step();
        Engine::Time::SetTimeScale(c.timeScale);
        // A negative value stands for "not called yet"; the EXPECT_LT checks below rely on it.
        double calledAt = -1.0;
        auto call = [&] { calledAt = Now(); };
        const double start = Now();
        // The two entry points differ in their clock: DelayedCall waits in real time,
        // DelayedCallScaled in game time. That is why only the second one is held up by time scale
        // 0.
        auto handle = c.realtime ? DelayedCallHandler::DelayedCall(call, 1.0f) : DelayedCallHandler::DelayedCallScaled(call, 1.0f);
        EXPECT_TRUE(handle.IsRunning());
        // 0.95 s stops just short of the 1 s delay. The next 1.05 s brings the total to 2 s, twice
        // the delay, so a scaled call at time scale 0 has had ample chance to run by mistake.
        harness.Advance(0.95);
        EXPECT_LT(calledAt, 0.0) << "too early, realtime " << c.realtime << " scale " << c.timeScale;
        harness.Advance(1.05);
        if (c.calledWithinTwoSeconds) {
            // The tolerance is a frame and a half at 60 frames per second, 0.025 s, because a call
            // can only happen on a frame and not at the exact moment.
            EXPECT_NEAR(calledAt - start, 1.0, 1.5 / 60.0) << "realtime " << c.realtime << " scale " << c.timeScale;
        } else {
            EXPECT_LT(calledAt, 0.0) << "scaled delay ran at time scale 0";
        }
    }
}

TEST(DelayedCallHandler, RepeatingCallsKeepTheirBeatAndHoldWhileTimeStands) {
    Engine::Testing::Harness harness;
    harness.Step();
    struct Owner : Engine::Behaviour {};
    auto& owner = Engine::Entity::Create("Owner").AddComponent<Owner>();
    std::vector<double> scaled, real;
    const double start = Engine::Time::GameTime();
    // Without a last argument the repeat follows game time; the true in the next call selects real
    // time. Both are tied to the owner, which the end of the test uses.
    DelayedCallHandler::InvokeRepeating(&owner, [&] { scaled.push_back(Engine::Time::GameTime() - start); }, 1.0f);
    DelayedCallHandler::InvokeRepeating(&owner, [&] { real.push_back(Engine::Time::UnscaledTime()); }, 1.0f, true);

    // The extra 0.05 s is three frames of slack, so rounding to frames cannot push the third beat
    // out of the window, while the fourth is still far away.
    harness.Advance(3.05);
    ASSERT_EQ(scaled.size(), 3u);
    // Each beat is measured from the start and not from the beat before, so drift would add up.
    // Losing one frame per beat would make the third call 3/60 = 0.05 s late, beyond the 0.025 s
    // allowed.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(scaled[i], static_cast<double>(i + 1), 1.5 / 60.0);
    EXPECT_EQ(real.size(), 3u);

    Engine::Time::SetTimeScale(0.0f);
    harness.Advance(2.0);
    EXPECT_EQ(scaled.size(), 3u);  // game time stands still
    EXPECT_EQ(real.size(), 5u);    // real time does not

    Engine::Time::SetTimeScale(1.0f);
    // Game time goes from 3.05 to 4.05 s and gives the fourth scaled call. Real time goes from
    // 5.05 to 6.05 s and gives the sixth real one, the count expected after the owner is gone.
    harness.Advance(1.0);
    EXPECT_EQ(scaled.size(), 4u);

    Engine::DestroyImmediate(&owner.GetEntity());
    harness.Advance(2.0);
    EXPECT_EQ(scaled.size(), 4u);  // no calls on a destroyed owner
    EXPECT_EQ(real.size(), 6u);
}

TEST(DelayedCallHandler, InvokeChecksItsArgumentsAndShortDelaysGoToTheNextFrame) {
    Engine::Testing::Harness harness;
    harness.Step();
    // A try block is used instead of EXPECT_THROW because the message is checked too. ADD_FAILURE
    // catches the case where nothing is thrown, which would otherwise pass unnoticed.
    try {
        DelayedCallHandler::InvokeRepeating(nullptr, [] {}, 0.0f);
        ADD_FAILURE() << "rate 0 accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("repeat_rate"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("cannot be zero"), std::string::npos);
    }
    // An empty callback is refused, but a null owner is not: the calls below pass nullptr as owner
    // and still run.
    EXPECT_THROW(DelayedCallHandler::Invoke(nullptr, nullptr, 1.0f), std::invalid_argument);
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(nullptr, nullptr, 1.0f), std::invalid_argument);

    int now = 0, later = 0;
    // The handle is not running although the call is still to come: a delay this short goes to the
    // next frame, and one Step brings the counter to 1.
    EXPECT_FALSE(DelayedCallHandler::Invoke(nullptr, [&] { ++now; }, 0.0f).IsRunning());
    auto handle = DelayedCallHandler::Invoke(nullptr, [&] { ++later; }, 2.0f / 60.0f);
    EXPECT_TRUE(handle.IsRunning());
    harness.Step();
    EXPECT_EQ(now, 1);
    // Stopped after one of its two frames. The five frames that follow would have been more than
    // enough for the call, so a count of 0 shows that the stop worked.
    DelayedCallHandler::StopDelayedCall(handle);
    harness.Step(5);
    EXPECT_EQ(later, 0);

    // A real-time delay is measured against the real frame, not the scaled one: at time
    // scale 10 a scaled frame lasts 1/6 s, yet 0.1 s of real time is six frames away.
    Engine::Time::SetTimeScale(10.0f);
    // One frame passes at scale 10 first, so the latest scaled frame is already the long one when
    // Invoke picks its path.
    harness.Step();
    int real = 0;
    EXPECT_TRUE(DelayedCallHandler::Invoke(nullptr, [&] { ++real; }, 0.1f, true).IsRunning());
    // Had the 0.1 s been compared with the scaled frame of 1/6 s, the call would have gone to the
    // next frame and would show up here.
    harness.Step();
    EXPECT_EQ(real, 0);
    harness.Advance(0.1);
    EXPECT_EQ(real, 1);
}

TEST(DelayedCallHandler, SceneBoundCallsEndWithTheirScene) {
    Engine::Testing::Harness harness;
    auto& runtime = harness.GetRuntime();
    auto& level = runtime.CreateScene("Level");
    runtime.SetActiveScene(level);
    harness.Step();

    int bound = 0, undestroyable = 0;
    // The last argument decides the lifetime: false ties the call to the active scene, true lets
    // it outlive that scene.
    DelayedCallHandler::DelayedCallScaled([&] { ++bound; }, 1.0f, false);
    DelayedCallHandler::DelayedCallScaled([&] { ++undestroyable; }, 1.0f, true);
    // The runner exists by now because the scene-bound call above made it, in the scene that was
    // active at that moment.
    ASSERT_NE(CoroutineHandler::SceneRunner(), nullptr);
    EXPECT_EQ(CoroutineHandler::SceneRunner()->GetEntity().GetName(), "CoroutineOnScene");
    EXPECT_EQ(CoroutineHandler::SceneRunner()->GetEntity().GetScene(), &level);

    harness.Advance(0.5);
    auto& next = runtime.CreateScene("Next");
    runtime.SetActiveScene(next);
    runtime.DestroyScene(level);
    // The runner went with its scene, and the accessor answers null instead of handing out a dead
    // object.
    EXPECT_EQ(CoroutineHandler::SceneRunner(), nullptr);
    // With the 0.5 s before the change, 1.5 s have passed, so both delays are over and only the
    // destroyed scene explains the missing call.
    harness.Advance(1.0);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(undestroyable, 1);

    // The next scene-bound call makes a new runner in the new scene.
    DelayedCallHandler::DelayedCallScaled([&] { ++bound; }, 0.1f, false);
    EXPECT_EQ(CoroutineHandler::SceneRunner()->GetEntity().GetScene(), &next);
    harness.Advance(0.2);
    EXPECT_EQ(bound, 1);
}

TEST(CoroutineHandler, FailingCallbacksAreLoggedAndRepeatsGoOn) {
    Engine::Testing::Harness harness;
    int calls = 0;
    CoroutineHandler::Start(Engine::NextFrame{}, [&] {
        ++calls;
        throw std::runtime_error("tick failed");
    }, false, true);
    // Three frames give three calls and three log entries. If the first throw had ended the
    // routine, calls would have stayed at 1.
    harness.Step(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(harness.GetLog().Count("CoroutineHandler runtime_error - tick failed", Engine::LogKind::Exception), 3u);

    // A callback after another routine's end.
    struct Wait : Engine::Behaviour {
        Engine::Routine TwoFrames() {
            co_await Engine::NextFrame{};
            co_await Engine::NextFrame{};
        }
    };
    auto& wait = Engine::Entity::Create("Wait").AddComponent<Wait>();
    auto routine = wait.StartRoutine(wait.TwoFrames());
    bool finished = false;
    // The callback is attached after the routine has started and is already waiting for its first
    // frame.
    Vorn::CoroutineExtensions::OnComplete(routine, [&] { finished = true; });
    harness.Step();
    EXPECT_FALSE(finished);
    // The first of these frames ends the routine; the second leaves room for the callback to
    // follow a frame later.
    harness.Step(2);
    EXPECT_TRUE(finished);
}

TEST(NextFrameCall, RunsQueuedCallsInOrderInTheNextFrame) {
    Engine::Testing::Harness harness;
    std::vector<std::string> calls;
    NextFrameCall::Add([&] { calls.push_back("a"); });
    // This call queues another one and then throws, which tests two rules at once: additions made
    // during a run wait for the following frame, and a failure does not keep "c" from running.
    NextFrameCall::Add([&] {
        calls.push_back("b");
        NextFrameCall::Add([&] { calls.push_back("queued by b"); });
        throw std::logic_error("b broke");
    });
    NextFrameCall::Add([&] { calls.push_back("c"); });
    // An empty callback is reported at once, inside Add, so the error is in the log before any
    // frame has run.
    NextFrameCall::Add(NextFrameCall::Callback{});
    EXPECT_TRUE(harness.GetLog().Contains("NextFrameCall Please remove call to empty Action", Engine::LogKind::Error));
    EXPECT_TRUE(calls.empty());

    harness.Step();
    // "queued by b" must be missing here. A queue that ran until it was empty would include it,
    // and would never finish with a call that keeps adding itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(harness.GetLog().Contains("NextFrameCall logic_error - b broke", Engine::LogKind::Exception));
    harness.Step();
    EXPECT_EQ(calls.back(), "queued by b");

    // A call bound to an object that died meanwhile is dropped.
    auto& doomed = Engine::Entity::Create("Doomed");
    NextFrameCall::Add([&] { calls.push_back("doomed"); }, &doomed);
    Engine::DestroyImmediate(&doomed);
    harness.Step();
    EXPECT_EQ(calls.back(), "queued by b");
}

// Wrapped by Callback::Static below, so that the same callback can be queued twice and looked up
// with Contains.
void CountCall() {}

TEST(NextFrameCall, OneTimeCallsAndPreferenceSavesCoalesce) {
    Engine::Testing::Harness harness;
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    // Ten requests in one frame become a single save in the next. The second Step shows that no
    // further save was left in the queue.
    for (int i = 0; i < 10; ++i) NextFrameCall::SavePrefs();
    EXPECT_EQ(store->SaveCount(), 0);
    harness.Step();
    EXPECT_EQ(store->SaveCount(), 1);
    harness.Step();
    EXPECT_EQ(store->SaveCount(), 1);

    const auto call = NextFrameCall::Callback::Static(&CountCall);
    NextFrameCall::AddOneTimeCall(call);
    NextFrameCall::AddOneTimeCall(call);
    EXPECT_TRUE(NextFrameCall::Contains(call));
    harness.Step();
    EXPECT_FALSE(NextFrameCall::Contains(call));
    // The store is set through a static call and outlives this test, so a fresh one takes its
    // place.
    Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
}

TEST(NextFrameCall, CallsFromEightThreadsBeforeTheAgentExistsAllRunOnceInOrder) {
    Engine::Testing::Harness harness;
    // The test is only meaningful if no agent exists yet, so it stops here if there already is
    // one.
    ASSERT_EQ(NextFrameCall::Instance(), nullptr);
    constexpr int kThreads = 8;
    constexpr int kCalls = 500;
    std::vector<std::vector<int>> seen(kThreads);  // written on the main thread only
    // Start gate: the threads spin until all eight have been created, so that their calls really
    // overlap.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop changes it while the thread runs. The rest is captured by
        // reference, which holds because every thread is joined before those variables go away.
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            // The queued call runs later, so it copies t and i as well. Only the main thread
            // pushes into seen, so the lists need no lock.
            for (int i = 0; i < kCalls; ++i) NextFrameCall::Add([&seen, t, i] { seen[static_cast<size_t>(t)].push_back(i); });
        });
    }
    go = true;
    for (int frame = 0; frame < 10; ++frame) harness.Step();  // frames run while the threads queue
    for (auto& thread : threads) thread.join();
    // After the joins nothing more can be queued; these frames run what the ten frames above did
    // not reach.
    harness.Step(2);

    EXPECT_NE(NextFrameCall::Instance(), nullptr);
    for (int t = 0; t < kThreads; ++t) {
        // ASSERT, because the loop below would read past the end of a shorter list.
        ASSERT_EQ(seen[static_cast<size_t>(t)].size(), static_cast<size_t>(kCalls)) << "thread " << t;
        // Order is promised within one thread only: its call i must be its i-th entry. How the
        // threads mix is left open.
        for (int i = 0; i < kCalls; ++i) ASSERT_EQ(seen[static_cast<size_t>(t)][static_cast<size_t>(i)], i);
    }
}

}  // namespace
