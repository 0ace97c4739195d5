// The patient's look from "SelectedPerson", the side flip and the idle instrument's pulse.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Entity.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/cabinet/Flip2DTransform.h"
#include "game/cabinet/InstrumentAttention.h"
#include "game/cabinet/PatientLoader.h"
#include "game/cabinet/PatientAnimator.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Velmora::PatientLoader;
using Velmora::PatientSkinData;

// Checks small cabinet helpers one by one: the choice of the patient's look, the face's return to
// idle, the mirror at the side line and the pulse of an unused instrument. The first three tests
// make their own harness, while the last takes its pointer and harness from the drag fixture.
// Components are configured first and then given frames, since their work happens as time passes.
// The look is the one thing passed through the global buffer, which outlives a harness and so is
// emptied at the end of its test.
TEST(PatientLoaderTest, TheBufferedLookWinsAndAnyOtherValueDrawsOneThatIsKept) {
    Engine::Testing::Harness h;
    // Owns the looks for the whole test; the loaders are given raw pointers from it.
    std::vector<std::shared_ptr<PatientSkinData>> looks;
    for (PersonType person : {PersonType::china, PersonType::fat, PersonType::black, PersonType::ital}) {
        looks.push_back(std::make_shared<PatientSkinData>("Look"));
        looks.back()->m_person = person;
    }
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*buffer)();
        bool drawn;  // else the buffered fat look
    };
    // The middle case stores the int 7 under a key that is read as a PersonType. It must count as
    // no look at all, just like the absent key.
    const Case cases[] = {
        {"absent", [] { Vorn::BufferManager::RemoveVar(Constants::personKey); }, true},
        {"another kind", [] { Vorn::BufferManager::SetVar(Constants::personKey, 7); }, true},
        {"a look", [] { Vorn::BufferManager::SetVar(Constants::personKey, PersonType::fat); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.buffer();
        Engine::Entity& e = Engine::Entity::Create("Patient");
        auto& loader = e.AddComponent<PatientLoader>();
        for (const auto& look : looks) loader.m_skinDatas.emplace_back(look.get());
        h.Step();
        ASSERT_NE(loader.current(), nullptr);
        // The fallback of -1 matches none of the four looks, so a value that is missing or of the
        // wrong kind fails the comparison below.
        const PersonType stored = Vorn::BufferManager::GetVar<PersonType>(Constants::personKey, static_cast<PersonType>(-1));
        EXPECT_EQ(stored, loader.current()->person()) << "the look is kept for the visit";
        if (!c.drawn) EXPECT_EQ(stored, PersonType::fat);
        // Removed at once, so the next case starts without this patient.
        Engine::DestroyImmediate(&e);
    }
    Vorn::BufferManager::RemoveVar(Constants::personKey);
}

TEST(PatientAnimatorTest, AFaceSetOnceFallsBackToIdle) {
    Engine::Testing::Harness h;
    Engine::Entity& e = Engine::Entity::Create("Face");
    auto& face = e.AddComponent<Velmora::PatientAnimator>();
    // FearMouthOpen is left without a pair on purpose, for the last request below.
    for (auto s : {Velmora::PatientAnimationState::IdleMouthClosed, Velmora::PatientAnimationState::IdleMouthOpen,
                   Velmora::PatientAnimationState::PainMouthOpen})
        face.m_pairs.push_back({s, "", "", ""});
    h.Step();
    using S = Velmora::PatientAnimationState;
    // With false the face plays once and then falls back; with true it stays.
    face.SetState(S::PainMouthOpen, false);
    h.Step(2);
    EXPECT_EQ(face.state(), S::IdleMouthOpen) << "after the open-mouth states";
    face.SetState(S::IdleMouthOpen, false);  // the same state: nothing
    // A detour is needed here: the face already rests on IdleMouthOpen, and a request for the
    // current state is ignored, so it could not be played once from there.
    face.SetState(S::IdleMouthClosed, true);
    face.SetState(S::IdleMouthOpen, false);
    h.Step(2);
    EXPECT_EQ(face.state(), S::IdleMouthClosed) << "after the open idle face";
    face.SetState(S::PainMouthOpen, true);
    // Longer than the two frames in which the faces played once had fallen back.
    h.Step(5);
    EXPECT_EQ(face.state(), S::PainMouthOpen) << "a looping face stays";
    face.SetState(S::FearMouthOpen, false);  // no pair: nothing
    EXPECT_EQ(face.state(), S::PainMouthOpen);
}

TEST(Flip2DTransformTest, TheSideOfTheLineDecidesTheMirror) {
    Engine::Testing::Harness h;
    using Velmora::Axis2D;
    using Velmora::DentistCabinet::Flip2DTransform;
    struct Case {
        Axis2D axis;
        float x;
        float scaleX;
    };
    // The line lies at x 0: at x 2 the scale 2 becomes -2, at x -2 it stays 2. Starting from 2
    // rather than 1 shows that the mirror keeps the size. With no axis the side does not matter.
    for (const Case c : {Case{Axis2D::X, 2, -2}, Case{Axis2D::X, -2, 2}, Case{Axis2D::None, 2, 2}}) {
        Engine::Entity& e = Engine::Entity::Create("Brush");
        e.GetTransform().SetPosition({c.x, 0, 0});
        e.GetTransform().SetLocalScale({2, 1, 1});
        e.SetActive(false);
        auto& flip = e.AddComponent<Flip2DTransform>();
        flip.m_axis = c.axis;
        e.SetActive(true);
        h.Advance(0.3);
        EXPECT_FLOAT_EQ(e.GetTransform().LocalScale().x, c.scaleX);
        Engine::DestroyImmediate(&e);
    }
    // Crossing back and forth: the tween turns round from where it is.
    Engine::Entity& e = Engine::Entity::Create("Brush");
    // No axis is set here, so the flip seen below comes from the component's default.
    auto& flip = e.AddComponent<Flip2DTransform>();
    h.Step();
    e.GetTransform().SetPosition({1, 0, 0});
    // Short of the 0.3 s that sufficed for a whole flip above, so the tween is caught halfway.
    h.Advance(0.1);
    EXPECT_EQ(flip.state(0), Flip2DTransform::FlipState::Flipping);
    e.GetTransform().SetPosition({-1, 0, 0});
    // One frame is enough to turn round; the flip is not finished first.
    h.Step();
    EXPECT_EQ(flip.state(0), Flip2DTransform::FlipState::Unflipping);
    h.Advance(0.3);
    EXPECT_EQ(flip.state(0), Flip2DTransform::FlipState::NotFlipped);
    EXPECT_FLOAT_EQ(e.GetTransform().LocalScale().x, 1.0f);
}

class InstrumentAttentionTest : public FoundationTests::DragFixture {};

TEST_F(InstrumentAttentionTest, ATouchWithinSixSecondsOfAReleasePutsThePulseOff) {
    Engine::Entity& e = Box("Drill", {0, 0, 0}, false);
    e.SetActive(false);
    auto& drill = e.AddComponent<Velmora::DraggableItem2D>();
    drill.m_smoothing = 0.0f;
    auto& pulse = e.AddComponent<InstrumentAttention>();
    pulse._instrument = &drill;
    e.SetActive(true);
    // Below the 6 s, counted from the moment the instrument became active.
    h.Advance(5.0);
    EXPECT_FALSE(pulse.isPulsing());
    Down(Px(0, 0));
    EXPECT_FALSE(pulse.startPending()) << "a touch cancels the pending pulse";
    Up(Px(0, 0));
    // This is 10.5 s after activation but 5.5 s after the release. A clock that had kept running
    // from the start would be pulsing by now; the further 0.7 s takes the new one past 6 s.
    h.Advance(5.5);
    EXPECT_FALSE(pulse.isPulsing()) << "the release starts the 6 s again";
    h.Advance(0.7);
    EXPECT_TRUE(pulse.isPulsing());
    h.Advance(0.1);
    EXPECT_GT(e.GetTransform().LocalScale().x, 1.0f);
    Down(Px(0, 0));
    EXPECT_FALSE(pulse.isPulsing());
    // Read after the touch and compared half a second later: stopping the pulse neither resets the
    // scale nor lets it run on.
    const float kept = e.GetTransform().LocalScale().x;
    h.Advance(0.5);
    EXPECT_FLOAT_EQ(e.GetTransform().LocalScale().x, kept) << "the scale stays where the pulse was";
    Up(Px(0, 0));
}

}  // namespace
