/*
 * Checks in which frame a coroutine started on a behaviour resumes after each kind of wait, and
 * what ends it early. StartRoutine runs the body up to its first wait at once; after that,
 * progress comes from stepping the harness. The tests read it from recorded frame numbers,
 * counters and flags that the bodies write through references.
 */
#include <gtest/gtest.h>

#include "engine/core/Routine.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

class Host : public Behaviour {};

// Kept separate from the test fixture so that a test can also build a new one for each of its
// cases. The harness comes first because creating the host needs a running runtime.
struct Stage {
    Testing::Harness h;
    Host& host = Entity::Create("host").AddComponent<Host>();
    std::vector<long long> frames;  // frame in which each step of a routine ran
};
struct Fixture : ::testing::Test, Stage {};

// The frames at which a routine passes each wait.
template <class Wait>
Routine WaitTwice(std::vector<long long>& frames, Wait wait) {
    // Runs inside StartRoutine, so the first entry is the frame in which the routine was started.
    frames.push_back(Time::FrameCount());
    co_await wait;
    frames.push_back(Time::FrameCount());
    co_await wait;
    frames.push_back(Time::FrameCount());
}

// The step before the start makes the counter 1, so 1 is recorded at once and the next two steps
// add 2 and 3. In the last step the routine has already ended.
TEST_F(Fixture, NextFrameResumesOncePerFrame) {
    h.Step();
    host.StartRoutine(WaitTwice(frames, NextFrame{}));
    h.Step(3);
    EXPECT_EQ(frames, (std::vector<long long>{1, 2, 3}));
}

TEST_F(Fixture, SecondsFollowTheirClockAtTimeScaleZeroAndOne) {
    struct Case {
        bool realtime;
        float scale;
        bool resumes;
    } cases[] = {{false, 1.0f, true}, {false, 0.0f, false}, {true, 1.0f, true}, {true, 0.0f, true}};
    for (const auto& c : cases) {
        Testing::Harness local;
        auto& owner = Entity::Create("o").AddComponent<Host>();
        Time::SetTimeScale(c.scale);
        bool done = false;
        // State comes in through parameters, which a coroutine keeps in its own frame. Captures
        // stay in the lambda object, and that may be gone when the routine resumes.
        auto body = [](bool realtime, bool& flag) -> Routine {
            if (realtime)
                co_await WaitForSecondsRealtime{0.5f};
            else
                co_await WaitForSeconds{0.5f};
            flag = true;
        };
        owner.StartRoutine(body(c.realtime, done));
        // 0.45 s is short of the 0.5 s wait and the further 0.1 s takes it to 0.55 s. At scale 0
        // the scaled wait makes no progress, while the realtime one still ends.
        local.Advance(0.45);
        EXPECT_FALSE(done);
        local.Advance(0.1);
        EXPECT_EQ(done, c.resumes) << "realtime " << c.realtime << " scale " << c.scale;
    }
}

class StartsInUpdate : public Behaviour {
public:
    std::vector<long long>* frames = nullptr;
    void Update() override {
        // Update runs each frame; the check on frame 1 starts the routine only once.
        if (Time::FrameCount() == 1) StartRoutine(WaitTwice(*frames, EndOfFrame{}));
    }
};

TEST_F(Fixture, EndOfFrameResumesInTheFrameItWasAwaitedIn) {
    Entity::Create("u").AddComponent<StartsInUpdate>().frames = &frames;
    h.Step();
    EXPECT_EQ(frames, (std::vector<long long>{1, 1})) << "awaited during Update: this frame's end";
    h.Step();
    EXPECT_EQ(frames, (std::vector<long long>{1, 1, 2})) << "awaited at the end of a frame: the next one";
}

TEST_F(Fixture, FixedStepWaitsStopAtTimeScaleZero) {
    int steps = 0;
    auto body = [](int& count) -> Routine {
        for (;;) {
            co_await NextFixedStep{};
            ++count;
        }
    };
    host.StartRoutine(body(steps));
    h.Advance(0.1);
    // Advancing 0.1 s covers five fixed steps of 0.02 s. At scale 0 frames still pass but no fixed
    // step does, so the count stays at 5.
    EXPECT_EQ(steps, 5);
    Time::SetTimeScale(0.0f);
    h.Advance(1.0);
    EXPECT_EQ(steps, 5);
}

TEST_F(Fixture, ConditionsAreCheckedOncePerFrame) {
    int checks = 0;
    bool open = false;
    bool passed = false;
    auto body = [](int& count, bool& gate, bool& flag) -> Routine {
        co_await WaitUntil{[&] {
            ++count;
            return gate;
        }};
        // The gate is already open when this wait begins, so its condition is false from the
        // start. It is still not looked at until the next frame.
        co_await WaitWhile{[&] { return !gate; }};
        flag = true;
    };
    host.StartRoutine(body(checks, open, passed));
    h.Step(3);
    // Three steps give three checks, so starting the routine does not evaluate the condition by
    // itself.
    EXPECT_EQ(checks, 3);
    open = true;
    h.Step();
    EXPECT_FALSE(passed) << "the second wait lasts until the next frame";
    h.Step();
    EXPECT_TRUE(passed);
}

TEST_F(Fixture, NestedRoutinesRunInlineAndOtherRoutinesCanBeAwaited) {
    std::vector<std::string> log;
    auto inner = [](std::vector<std::string>& out) -> Routine {
        out.push_back("inner start");
        co_await NextFrame{};
        out.push_back("inner end");
    };
    auto outer = [inner](std::vector<std::string>& out) -> Routine {
        out.push_back("outer start");
        // Awaiting a routine directly runs it in place, up to its own first wait, before control
        // goes back to the caller.
        co_await inner(out);
        out.push_back("outer after inner");
    };
    host.StartRoutine(outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    h.Step();
    EXPECT_EQ(log.back(), "outer after inner") << "the end of a nested routine resumes its caller at once";

    auto waiter = [](RoutineHandle other, bool& flag) -> Routine {
        co_await other;
        flag = true;
    };
    bool resumed = false;
    // slow waits for two frames and so ends in the second step. The waiter is only required to
    // have resumed by the third.
    RoutineHandle slow = host.StartRoutine(WaitTwice(frames, NextFrame{}));
    host.StartRoutine(waiter(slow, resumed));
    h.Step(2);
    EXPECT_FALSE(slow.IsRunning());
    h.Step();
    EXPECT_TRUE(resumed);
}

class CountDown : public CustomWait {
public:
    int left = 0;
    int resets = 0;
    // Decrements before testing: from 3 the checks leave 2, 1 and 0, so the wait ends on the
    // third. That is why the routine is still waiting after two steps.
    bool KeepWaiting() override { return --left > 0; }
    void Reset() override {
        ++resets;
        left = 3;
    }
};

// Gives the test a public way to complete the operation at a moment of its choosing.
class Operation : public AsyncOperation {
public:
    void Finish() { Complete(); }
};

TEST_F(Fixture, CustomWaitsAndAsyncOperations) {
    CountDown countdown;
    auto op = std::make_shared<Operation>();
    bool afterCustom = false, afterOp = false;
    auto body = [](CountDown& c, std::shared_ptr<Operation> operation, bool& a, bool& b) -> Routine {
        co_await c;
        a = true;
        // The cast awaits the operation through its base type and shares ownership with op.
        co_await std::static_pointer_cast<AsyncOperation>(operation);
        b = true;
    };
    host.StartRoutine(body(countdown, op, afterCustom, afterOp));
    // Reset is called once, as soon as the wait is reached, and fills the counter before the first
    // check.
    EXPECT_EQ(countdown.resets, 1);
    h.Step(2);
    EXPECT_FALSE(afterCustom);
    h.Step();
    EXPECT_TRUE(afterCustom);
    h.Step(3);
    EXPECT_FALSE(afterOp);
    op->Finish();
    h.Step();
    EXPECT_TRUE(afterOp);
}

TEST_F(Fixture, RoutinesStopWithTheirOwnerAndByHandle) {
    // Five ways to stop a routine, each run against the same counter; the name identifies a
    // failing case.
    struct Case {
        const char* name;
        std::function<void(Stage&, RoutineHandle&)> stop;
    } cases[] = {
        {"disable", [](Stage& f, RoutineHandle&) { f.host.SetEnabled(false); }},
        {"deactivate", [](Stage& f, RoutineHandle&) { f.host.GetEntity().SetActive(false); }},
        {"destroy", [](Stage& f, RoutineHandle&) { DestroyImmediate(&f.host.GetEntity()); }},
        {"handle", [](Stage& f, RoutineHandle& r) { f.host.StopRoutine(r); }},
        {"all", [](Stage& f, RoutineHandle&) { f.host.StopAllRoutines(); }},
    };
    for (const auto& c : cases) {
        // A new stage per case, since some of these leave the host disabled or destroyed.
        Stage f;
        auto counter = [](int& n) -> Routine {
            for (;;) {
                ++n;
                co_await NextFrame{};
            }
        };
        int ticks = 0;
        RoutineHandle handle = f.host.StartRoutine(counter(ticks));
        f.h.Step(2);
        c.stop(f, handle);
        f.h.Step(3);
        // The start counts 1 and two steps bring it to 3. The three steps after the stop must add
        // nothing.
        EXPECT_EQ(ticks, 3) << c.name;
        EXPECT_FALSE(handle.IsRunning()) << c.name;
    }
}

// The first step destroys the owner from inside the routine. That step runs on to its next wait,
// making the count 1, and the routine is not resumed again.
TEST_F(Fixture, ARoutineMayStopItselfOrDestroyItsOwner) {
    int after = 0;
    auto body = [](Host& owner, int& count) -> Routine {
        co_await NextFrame{};
        DestroyImmediate(&owner.GetEntity());
        ++count;  // the rest of this step still runs
        co_await NextFrame{};
        ++count;  // never reached
    };
    host.StartRoutine(body(host, after));
    h.Step(3);
    EXPECT_EQ(after, 1);
}

TEST_F(Fixture, ExceptionsAreLoggedAndEndTheRoutine) {
    auto body = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    };
    RoutineHandle handle = host.StartRoutine(body());
    // The exception stays within the step: the routine ends, and the log names the owner's entity
    // and the message.
    h.Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(h.GetLog().Contains("Routine on 'host': bad step", LogKind::Exception));
}

TEST_F(Fixture, StartingOnAnInactiveOwnerIsRefused) {
    host.GetEntity().SetActive(false);
    // The co_return makes this lambda a coroutine. It has no wait, so it would also be finished
    // after a normal start; the logged error is what shows the refusal.
    auto body = []() -> Routine { co_return; };
    EXPECT_FALSE(host.StartRoutine(body()).IsRunning());
    EXPECT_TRUE(h.GetLog().Contains("cannot start a routine", LogKind::Error));
}

}  // namespace
