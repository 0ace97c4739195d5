// The tooth brushing game's rules on real physics: a brush head resting on a scrub piece hits
// it every fixed step, pieces fly off at the first step to 0 or below, an area completes once,
// the spray phase comes once every area is clean, and the brush never plays the effects louder
// than the child set them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/media/AudioController.h"
#include "game/minigames/brushing/BadParts.h"
#include "game/minigames/brushing/BrushInstruments.h"
#include "game/minigames/scorebar/ScoreGamesContentCheck.h"
#include "tests/game/minigames/ScoreGamesTestSupport.h"

namespace {

using namespace Velmora;

class Brushing : public ScoreGamesTests::ScoreGameFixture {
protected:
    // A trigger with a kinematic body at the point, tagged.
    Engine::Entity& Trigger(const std::string& name, Engine::Vector3 at, const std::string& tag, float radius = 0.3f) {
        Engine::Entity& e = Engine::Entity::Create(name);
        e.SetTag(tag);
        e.GetTransform().SetPosition(at);
        // A kinematic body is not moved by gravity, so the trigger stays at its point and the
        // overlap lasts until the piece itself is launched.
        e.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
        auto& collider = e.AddComponent<Engine::CircleCollider2D>();
        // Two triggers made at the same point overlap fully, so contact starts without either of
        // them having to move.
        collider.SetRadius(radius);
        collider.SetTrigger(true);
        return e;
    }
};

TEST_F(Brushing, APieceFliesOffAtItsFirstStepTo0AndItsAreaCompletesOnce) {
    struct Case {
        int pieceHealth, pieceHit, areaHp, areaHit;
        int increases;  // score points the area gives
    };
    // Hits are the health divided by the hit value, rounded up. 4/1 takes 4 hits and cleans the
    // area with the last; 5/2 takes 3, as 5, 3, 1 and then -1. In the third case the piece lasts 6
    // hits but the area is clean after 3, and the rest give no points. In the fourth the piece is
    // gone after 3 hits with the area still at 5, so it never completes.
    const Case cases[] = {{4, 1, 4, 1, 4}, {5, 2, 5, 2, 3}, {6, 1, 3, 1, 3}, {3, 1, 8, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pieceHealth) + "/" + std::to_string(c.pieceHit) + " on " + std::to_string(c.areaHp) + "/" +
                     std::to_string(c.areaHit));
        ScoreProduct& score = ScoreBar(1.0f);
        Engine::Entity& areaEntity = Engine::Entity::Create("Area");
        auto& area = areaEntity.AddComponent<BadPart>();
        area._score = &score;
        area.garbageHp = c.areaHp;
        area._hitValue = c.areaHit;
        int completions = 0, switches = 0;
        area.OnDestroyBadPart.Add(Engine::Event<>::Handler::Lambda([&] { ++completions; }));
        auto onSwitch = Vorn::SafeEvent<void()>::Callback::Lambda([&] { ++switches; });
        BadPart::OnChangeInstrument += onSwitch;
        Engine::Entity& pieceEntity = Trigger("Piece", {0, 0, 0}, "Untagged");
        auto& piece = pieceEntity.AddComponent<CleaningBadPart>();
        piece._badPart = &area;
        piece._health = c.pieceHealth;
        piece._hitValue = c.pieceHit;
        // The head comes last, once the piece knows its area and its values, and its tag is what
        // makes the contact count as brushing.
        Engine::Entity& head = Trigger("Head", {0, 0, 0}, "Toothbrush");
        // Two seconds cover the few fixed steps of brushing and the 1.1 s that pass before the
        // instrument change is announced.
        h.Advance(2.0);
        // The event is static and the callback refers to a counter local to this pass, so it must
        // be taken off before the counter goes out of scope.
        BadPart::OnChangeInstrument -= onSwitch;
        EXPECT_EQ(piece.Type(), TypeBadPart::none) << "launched";
        EXPECT_EQ(pieceEntity.GetComponent<Engine::Rigidbody2D>()->GetBodyType(), Engine::RigidbodyType2D::Dynamic);
        EXPECT_NEAR(Progress(score), 0.01f * static_cast<float>(c.increases), 1e-5f);
        // The integer division rounds the number of hits up before it is multiplied by the area's
        // loss per hit. For 5/2 that is (5 + 2 - 1) / 2 = 3 hits and a loss of 6, enough for an
        // area of 5; for 3/1 it is 3, too little for 8.
        const bool clean = c.areaHp <= (c.pieceHealth + c.pieceHit - 1) / c.pieceHit * c.areaHit;
        EXPECT_EQ(completions, clean ? 1 : 0);
        EXPECT_EQ(switches, clean ? 1 : 0) << "1.1 s after the area is clean";
        for (Engine::Entity* e : {&head, &pieceEntity, &areaEntity, &score.GetEntity()}) Engine::DestroyImmediate(e);
    }
}

TEST_F(Brushing, TheSprayPhaseComesOnceWhenEveryAreaIsClean) {
    ScoreProduct& score = ScoreBar(0.5f);
    Engine::Entity& spray = Engine::Entity::Create("Spray");
    spray.SetActive(false);
    Engine::Entity& brushEntity = Engine::Entity::Create("Brush");
    brushEntity.AddComponent<Engine::CircleCollider2D>();
    auto& brush = brushEntity.AddComponent<ElectricToothbrush>();
    brush._waterSpray = &spray;
    auto& controller = Engine::Entity::Create("Switch").AddComponent<BadPartsController>();
    controller._toothBrush = &brush;
    controller._score = &score;
    BadPart* areas[2];
    // The loop variable is a reference to the array's pointer, so the assignment fills areas[] and
    // the test can hit each area directly later.
    for (BadPart*& area : areas) {
        area = &Engine::Entity::Create("Area").AddComponent<BadPart>();
        area->garbageHp = 1;
        area->_score = &score;
        controller._badPartList.emplace_back(area);
    }
    h.Step();
    areas[0]->DecreaseGarbagHp();
    // The wait is longer than the 1.1 s delay of the change event, so an unwanted switch would
    // have happened by now.
    h.Advance(1.5);
    EXPECT_FALSE(controller.IsSwitched()) << "one area is still dirty";
    EXPECT_TRUE(brushEntity.IsActiveSelf());
    areas[1]->DecreaseGarbagHp();
    areas[1]->DecreaseGarbagHp();  // a hit on a clean area completes nothing again
    h.Advance(1.5);
    EXPECT_TRUE(controller.IsSwitched());
    EXPECT_FALSE(brushEntity.IsActiveSelf());
    EXPECT_TRUE(spray.IsActiveSelf());
    // The switch also changes the score step, from the brush's value to the smaller or larger one
    // of the spray, so later hits fill the bar at the spray's rate.
    EXPECT_FLOAT_EQ(score.numIncreaseScore, 0.24f);
    // The spray is put out by hand so that a second switch could be seen: it would turn the spray
    // on again when the event is raised once more.
    spray.SetActive(false);
    BadPart::OnChangeInstrument.Invoke();
    EXPECT_FALSE(spray.IsActiveSelf()) << "the switch happens once";
}

TEST_F(Brushing, TheBrushTurnsTheEffectsDownNeverUpAndGivesTheChildsVolumeBack) {
    // The brush limits the two groups to 0.5. A chosen 0.9 is above that and comes down to 0.5,
    // while 0.3 is below it and must stay 0.3, not be raised.
    for (float chosen : {0.9f, 0.3f}) {
        SCOPED_TRACE(chosen);
        Vorn::AudioController::SetStreamsVolume(Vorn::StreamGroup::FX, chosen);
        Vorn::AudioController::SetStreamsVolume(Vorn::StreamGroup::VOICE, chosen);
        Engine::Entity& brushEntity = Engine::Entity::Create("Brush");
        brushEntity.AddComponent<Engine::CircleCollider2D>();
        auto& brush = brushEntity.AddComponent<ElectricToothbrush>();
        Engine::Entity& headEntity = Trigger("Head", {0, 0, 0}, "Toothbrush", 0.4f);
        // The head is inactive until it knows its brush, because it needs the link when it wakes.
        headEntity.SetActive(false);
        auto& head = headEntity.AddComponent<HeadToothBrush>();
        head._toothbrush = &brush;
        headEntity.SetActive(true);
        Engine::Entity& tooth = Trigger("Tooth", {0, 0, 0}, "Tartar/Bottom", 0.8f);
        h.Advance(0.2);
        EXPECT_TRUE(head.IsBuzzing());
        EXPECT_FLOAT_EQ(Vorn::AudioController::GetGroupVolume(Vorn::StreamGroup::FX), std::min(chosen, 0.5f));
        EXPECT_FLOAT_EQ(Vorn::AudioController::GetGroupVolume(Vorn::StreamGroup::VOICE), std::min(chosen, 0.5f));
        EXPECT_FLOAT_EQ(Vorn::AudioController::GetGroupVolume(Vorn::StreamGroup::MUSIC), 1.0f);
        brush.OnStopEffects.Invoke();  // the child lets go
        EXPECT_FALSE(head.IsBuzzing());
        EXPECT_FLOAT_EQ(Vorn::AudioController::GetGroupVolume(Vorn::StreamGroup::FX), chosen);
        // The head is destroyed while it still buzzes, so the volume has to come back through its
        // clean-up and not through the stop event.
        h.Advance(0.2);  // still on the tooth: turned down again, then the scene ends
        Engine::DestroyImmediate(&headEntity);
        EXPECT_FLOAT_EQ(Vorn::AudioController::GetGroupVolume(Vorn::StreamGroup::VOICE), chosen);
        Engine::DestroyImmediate(&tooth);
        Engine::DestroyImmediate(&brushEntity);
    }
    // The volumes are static and outlive the test, so they are set back to full for the tests that
    // follow.
    Vorn::AudioController::SetStreamsVolume(Vorn::StreamGroup::FX, 1.0f);
    Vorn::AudioController::SetStreamsVolume(Vorn::StreamGroup::VOICE, 1.0f);
}

TEST_F(Brushing, TheCheckerAsksForHitsEnoughToCleanEveryAreaAndFinishTheBar) {
    struct Case {
        long long brush, spray;
        bool finishes;
    };
    // 480 brush hits at 0.075 % fill 36 %; the spray's 0.24 % then needs 267 more and one.
    const Case cases[] = {{480, 268, true}, {480, 267, false}, {0, 418, true}, {0, 417, false}};
    // Without brush hits, 417 spray hits already make 417 * 0.24 = 100.08 %, yet the run does not
    // count as finished. One more hit is needed once the bar is full, hence 418.
    for (const Case& c : cases)
        EXPECT_EQ(RunsFinishTheBar({{c.brush, 0.075f}, {c.spray, BadPartsController::kSprayStep}}), c.finishes)
            << c.brush << " + " << c.spray;
}

}  // namespace
