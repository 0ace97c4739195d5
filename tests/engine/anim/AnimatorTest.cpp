/*
 * Runs animators through whole harness frames and checks which state they are in and what their
 * clips write to the transform. Most tests share the kPatient controller and follow one pattern:
 * set a parameter, step a frame, read the state. Play is the exception, checked with no step in
 * between. The last test needs no animator: it loads faulty controllers and compares the place and
 * message of the first error.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "tests/engine/anim/AnimFixtures.h"

using namespace Engine;

namespace {

// Idle loops over 1 s moving x from 0 to 1; a Smile trigger goes to Smile (x at 2), which
// returns to Idle near its end; Pain above 0.5 winces from anywhere, Pain below 0.5 lets the
// wince end; a second Smile trigger while smiling giggles.
constexpr const char* kPatient = R"({
  "entry": "Idle",
  "parameters": [
    {"name": "Smile", "type": "trigger"},
    {"name": "Pain", "type": "float"},
    {"name": "Open", "type": "bool", "default": true},
    {"name": "Teeth", "type": "int", "default": 3}
  ],
  "clips": {
    "Idle": {"loop": true, "curves": [{"property": "position.x", "keys": [[0, 0], [1, 1]]}]},
    "Smile": {"curves": [{"property": "position.x", "keys": [[0, 2], [0.5, 2]]}]}
  },
  "states": [
    {"name": "Idle"},
    {"name": "Smile"},
    {"name": "Wince", "length": 0.5},
    {"name": "Giggle", "length": 0.5}
  ],
  "transitions": [
    {"from": "Any", "to": "Wince", "conditions": [{"parameter": "Pain", "mode": "Greater", "threshold": 0.5}]},
    {"from": "Idle", "to": "Smile", "conditions": [{"parameter": "Smile", "mode": "If"}]},
    {"from": "Smile", "to": "Giggle", "conditions": [{"parameter": "Smile", "mode": "If"}]},
    {"from": "Smile", "to": "Idle", "hasExitTime": true, "exitTime": 0.95},
    {"from": "Wince", "to": "Idle", "hasExitTime": true, "exitTime": 1,
     "conditions": [{"parameter": "Pain", "mode": "Less", "threshold": 0.5}]}
  ]
})";

// The harness is declared first, so it is there before the entity is created and is destroyed
// after the other members. The constructor only sets the controller; the entry state is entered in
// the first Step, so the tests step once before they rely on Idle.
struct Fixture {
    Testing::Harness harness;
    Entity& entity = Entity::Create("Patient");
    Animator& animator = entity.AddComponent<Animator>();
    Fixture() { animator.SetController(AnimTest::Controller(kPatient)); }
    std::string State() const { return animator.GetCurrentStateInfo().name; }
    float X() const { return entity.GetTransform().LocalPosition().x; }
};

// Writes every state change it hears into a shared journal.
class StateJournal : public Behaviour, public IAnimatorStateHandler {
public:
    // Has to be set before the next frame, as the handlers below use it without a check.
    std::vector<std::string>* journal = nullptr;
    std::string id;
    void OnStateEnter(Animator&, const std::string& state) override { journal->push_back(id + " enter " + state); }
    void OnStateExit(Animator&, const std::string& state) override { journal->push_back(id + " exit " + state); }
};

TEST(Animator, TransitionsOnConditionsAndExitTime) {
    Fixture f;
    // Enters Idle and already counts as its first sixtieth of a second, which is why 14 more make
    // 15.
    f.harness.Step();
    EXPECT_EQ(f.State(), "Idle");
    EXPECT_TRUE(f.animator.GetBool("Open"));
    EXPECT_EQ(f.animator.GetInteger("Teeth"), 3);
    f.harness.Step(14);  // 15 frames of a 1 s loop: x follows the clip
    EXPECT_NEAR(f.X(), 15.0f / 60.0f, 1e-4f);

    f.animator.SetTrigger("Smile");
    f.harness.Step();
    EXPECT_EQ(f.State(), "Smile");
    // The transition gives no duration, so Smile's pose is there in full on the frame of the
    // switch.
    EXPECT_FLOAT_EQ(f.X(), 2.0f);
    // Exit time 0.95 of 0.5 s is 28.5 frames: still smiling after 28, back at Idle on the 29th.
    f.harness.Step(28);
    // 28 frames are 28 / 60 / 0.5 = 0.933 of the length, below 0.95; 29 are 0.967.
    EXPECT_EQ(f.State(), "Smile");
    f.harness.Step();
    EXPECT_EQ(f.State(), "Idle");

    f.animator.SetFloat("Pain", 0.8f);
    f.harness.Step();
    EXPECT_EQ(f.State(), "Wince");
    f.harness.Advance(1.0);  // past its end, but the pain holds it
    // The transition out of Wince needs both its exit time and Pain below 0.5; here only the first
    // is met.
    EXPECT_EQ(f.State(), "Wince");
    f.animator.SetFloat("Pain", 0.1f);
    // One frame is enough because the exit time passed during the held second. It also shows that
    // the transition from Any does not restart Wince on each frame while Pain is high: its time
    // would then be near 0 and it could not leave yet.
    f.harness.Step();
    EXPECT_EQ(f.State(), "Idle");
}

TEST(Animator, TriggerIsConsumedByTheTransitionThatUsesIt) {
    Fixture f;
    f.harness.Step();
    f.animator.SetTrigger("Smile");
    // Three frames, not one: a trigger that stayed set would lead on to Giggle after the switch.
    f.harness.Step(3);
    EXPECT_EQ(f.State(), "Smile") << "the trigger that led into Smile must not also lead on to Giggle";
    EXPECT_FALSE(f.animator.GetTrigger("Smile"));
    f.animator.SetTrigger("Smile");
    f.harness.Step();
    EXPECT_EQ(f.State(), "Giggle");

    f.animator.SetTrigger("Smile");  // no transition out of Giggle tests it: it waits
    f.harness.Step(2);
    EXPECT_TRUE(f.animator.GetTrigger("Smile"));
    // Clears the trigger without any transition having used it.
    f.animator.ResetTrigger("Smile");
    EXPECT_FALSE(f.animator.GetTrigger("Smile"));
}

TEST(Animator, StateHandlersHearExitThenEnterInComponentOrder) {
    Fixture f;
    std::vector<std::string> journal;
    auto& first = f.entity.AddComponent<StateJournal>();
    auto& second = f.entity.AddComponent<StateJournal>();
    first.journal = second.journal = &journal;
    first.id = "first";
    second.id = "second";
    // Hears the name of the state being left. Its place in the journal, after both components'
    // exits and before the enters, is part of what is checked.
    f.animator.StateExited().Add(Delegate<void(std::string)>::Lambda([&](std::string state) {
        journal.push_back("event exit " + state);
    }));
    // Idle is the first state, so this frame brings enters but no exits.
    f.harness.Step();
    f.animator.SetTrigger("Smile");
    f.harness.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first enter Idle", "second enter Idle", "first exit Idle",
                                                 "second exit Idle", "event exit Idle", "first enter Smile",
                                                 "second enter Smile"}));
}

TEST(Animator, UnscaledAnimatorRunsAtTimeScaleZero) {
    Testing::Harness harness;
    auto controller = AnimTest::Controller(kPatient);
    Animator& scaled = Entity::Create("Scaled").AddComponent<Animator>();
    Animator& unscaled = Entity::Create("Unscaled").AddComponent<Animator>();
    // One controller serves both, so state and time have to live in the animators and not in the
    // shared asset.
    scaled.SetController(controller);
    unscaled.SetController(controller);
    unscaled.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Time::SetTimeScale(0.0f);
    // Half of Idle's 1 s loop in unscaled time, and no time at all for the scaled animator.
    harness.Step(30);
    EXPECT_FLOAT_EQ(scaled.GetCurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_NEAR(unscaled.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(unscaled.GetEntity().GetTransform().LocalPosition().x, 0.5f, 1e-4f);
}

TEST(Animator, PlayJumpsToAStateByNameAndRefusesUnknownOnes) {
    Fixture f;
    f.harness.Step();
    ASSERT_TRUE(f.animator.Play("Idle", 0.25f));
    EXPECT_FLOAT_EQ(f.X(), 0.25f) << "the pose is written at once";
    // Shows that the second argument is a fraction of the length, not seconds: Wince lasts 0.5 s,
    // so 0.5 s would read back as 1.
    ASSERT_TRUE(f.animator.Play("Wince", 0.5f));
    AnimatorStateInfo info = f.animator.GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Wince"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);

    EXPECT_FALSE(f.animator.Play("Dance"));
    EXPECT_TRUE(f.harness.GetLog().Contains("no state \"Dance\"", LogKind::Warning));
    // A refused Play leaves the current state as it was.
    EXPECT_EQ(f.State(), "Wince");
    EXPECT_TRUE(f.animator.HasState("Giggle"));
    EXPECT_FLOAT_EQ(f.animator.GetClipLength("Idle"), 1.0f);
    // Giggle is a state without a clip, so the state's own length is the answer. A name that is
    // neither gives 0.
    EXPECT_FLOAT_EQ(f.animator.GetClipLength("Giggle"), 0.5f);
    EXPECT_FLOAT_EQ(f.animator.GetClipLength("Nope"), 0.0f);

    // A wrong name or type in a setter is met with a warning, not an exception.
    f.animator.SetFloat("Nope", 1.0f);
    f.animator.SetBool("Pain", true);  // a float, not a bool
    EXPECT_EQ(f.harness.GetLog().Count("parameter \"Nope\" does not exist", LogKind::Warning), 1u);
    EXPECT_TRUE(f.harness.GetLog().Contains("is a float, not a bool", LogKind::Warning));
}

TEST(Animator, CrossFadeMixesThePosesOverTheTransition) {
    Testing::Harness harness;
    // Names no entry, and the test relies on starting in A, the first state listed. Each curve has
    // a single key and so holds one value, 1 or 3, which leaves the fade as the only thing that
    // moves scale.y.
    auto controller = AnimTest::Controller(R"({
      "parameters": [{"name": "Go", "type": "trigger"}],
      "clips": {"A": {"curves": [{"property": "scale.y", "keys": [[0, 1]]}]},
                "B": {"curves": [{"property": "scale.y", "keys": [[0, 3]]}]}},
      "states": [{"name": "A"}, {"name": "B", "length": 1}],
      "transitions": [{"from": "A", "to": "B", "duration": 0.5, "conditions": [{"parameter": "Go", "mode": "If"}]}]
    })");
    // No Problems are passed, so a null controller is the only sign that the JSON failed to load.
    ASSERT_NE(controller, nullptr);
    Entity& e = Entity::Create("e");
    Animator& animator = e.AddComponent<Animator>();
    animator.SetController(controller);
    harness.Step();
    animator.SetTrigger("Go");
    harness.Step();  // the switch: B is current, the fade starts
    EXPECT_TRUE(animator.IsInTransition());
    harness.Step(15);  // a quarter second into half a second
    // 1 + (3 - 1) * 0.25 / 0.5 = 2. The frame of the switch adds no time to the fade; with it the
    // result would be about 2.07.
    EXPECT_NEAR(e.GetTransform().LocalScale().y, 2.0f, 1e-3f);
    // 31 frames since the switch, one more than the 30 the fade lasts.
    harness.Step(16);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(e.GetTransform().LocalScale().y, 3.0f);
}

TEST(Animator, BrokenControllersLoadNothingAndSayWhere) {
    struct Case {
        const char* json;
        const char* where;
        const char* what;
    };
    // Each case has one fault. The path leads to the value at fault, with array places counted
    // from 0, or stops at the whole condition or transition when the fault lies in how its parts
    // combine: mode If on a float, or a transition with neither condition nor exit time.
    const Case cases[] = {
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})",
         "/transitions/0/to", "no state \"B\""},
        {R"({"parameters": [{"name": "P", "type": "float"}], "states": [{"name": "A"}],
             "transitions": [{"from": "Any", "to": "A", "conditions": [{"parameter": "P", "mode": "If"}]}]})",
         "/transitions/0/conditions/0", "does not fit"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "/transitions/0", "never fires"},
        {R"({"parameters": [{"name": "P", "type": "vector"}], "states": [{"name": "A"}]})", "/parameters/0/type",
         "unknown parameter type"},
        {R"({"states": [{"name": "A", "length": 0}]})", "/states/0/length", "above 0"},
        {R"({"clips": {"C": {"curves": [{"property": "colour", "keys": [[0, 1]]}]}}, "states": [{"name": "A"}]})",
         "/clips/C/curves/0/property", "unknown property"},
    };
    for (const Case& c : cases) {
        // A new list for each case, so that errors[0] belongs to this one.
        AnimTest::Problems problems;
        EXPECT_EQ(AnimTest::Controller(c.json, &problems), nullptr) << c.json;
        ASSERT_FALSE(problems.errors.empty()) << c.json;
        // The path must match in full, the message only contain the given words.
        EXPECT_EQ(problems.errors[0].path, c.where) << problems.Text();
        EXPECT_NE(problems.errors[0].message.find(c.what), std::string::npos) << problems.Text();
    }
}

}  // namespace
