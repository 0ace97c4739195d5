// The nippers and the tray of the black-teeth task, by injected drags: capture, the one-way
// pull of an upper and a lower tooth, the drop on the dish, and the tray's places and sounds.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cabinet/Nippers.h"
#include "game/cabinet/TrayPanel.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Velmora::PatientTooth;
using Velmora::ToothState;
using Velmora::DentistCabinet::Nippers;

// Plays whole drags in a small scene: a black upper and lower tooth, a trigger zone that serves as
// the dish, and nippers whose head is a child trigger feeding them through a relay. The tests move
// the pointer with Down, MoveTo and Up, let frames pass through the harness, and then read
// positions, tooth states and the pull's end. Teeth that leave the nippers are reported by
// toothRemoved and gathered in `removed`. A drag must begin where the nippers lie, so a test that
// takes a second tooth depends on where the first drag left them. The tray test builds its own
// entities and calls TrayPanel directly.
class NippersTest : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        // Must exist before Tooth() runs, which hands the raw pointer to the teeth. Both teeth
        // share this one object, and the fixture's shared_ptr keeps it alive.
        data = std::make_shared<Velmora::ToothData>("Incisor");
        data->m_nippersOffset = {0, -0.2f, 0};
        upper = &Tooth("Upper", {0, 1.5f, 0});
        lower = &Tooth("Lower", {2, -1.5f, 0});
        Engine::Entity& zone = Box("PlayZone", {5, 3, 0}, false);
        zone.SetTag(Nippers::playZoneTag);
        zone.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);

        Engine::Entity& root = Box("Nippers", {-5, -3, 0}, false);
        root.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(20);
        Engine::Entity& head = Box("Head", {-5, -3, 0});
        head.GetTransform().SetParent(&root.GetTransform());
        head.GetComponent<Engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
        head.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        auto& relay = head.AddComponent<Velmora::Physics2DCallbackProvider>();
        Engine::Entity& held = Engine::Entity::Create("HeldTooth");
        held.GetTransform().SetParent(&root.GetTransform(), false);
        // The component is added while the root is inactive, so its renderer, relay and line are
        // filled in before it first wakes.
        root.SetActive(false);
        nippers = &root.AddComponent<Nippers>();
        // No smoothing: the nippers keep up with the pointer, so a position can be compared right
        // after a move.
        nippers->m_smoothing = 0.0f;
        nippers->m_headProvider = &relay;
        nippers->m_toothRenderer = &held.AddComponent<Engine::SpriteRenderer>();
        nippers->m_toothRendererParent = &root.GetTransform();
        nippers->m_worldY = 0.0f;  // the line between the rows: y 0
        root.SetActive(true);
        h.Step();
        nippers->toothRemoved.Add(Engine::Delegate<void(PatientTooth*)>::Lambda([this](PatientTooth* t) { removed.push_back(t); }));
    }

    PatientTooth& Tooth(const std::string& name, Engine::Vector3 at) {
        Engine::Entity& e = Box(name, at, false);
        e.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        auto& renderer = e.AddComponent<Engine::SpriteRenderer>();
        auto& tooth = e.AddComponent<PatientTooth>();
        tooth.m_data = data.get();
        tooth.m_toothRenderer = &renderer;
        // Set last, because a change of state looks up its sprite in the data and draws it through
        // the renderer assigned above.
        tooth.SetToothState(ToothState::Black);
        return tooth;
    }

    // Takes the nippers from their rest onto `tooth`, slowly enough that capture is possible.
    void TakeTo(const PatientTooth& tooth) {
        // The path starts at the nippers' present position, so Down lands on them wherever an
        // earlier drag left them. From the rest at (-5, -3) to the upper tooth at (0, 1.5), one of
        // the 40 moves is 0.125 by 0.1125 units. The pointer stays down at the end, and the caller
        // has to release it.
        const Engine::Vector3 from = nippers->GetTransform().Position();
        const Engine::Vector3 to = tooth.GetTransform().Position();
        Down(Px(from.x, from.y));
        for (int i = 1; i <= 40; ++i) {
            const float k = i / 40.0f;
            MoveTo(Px(from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k));
        }
    }

    std::shared_ptr<Velmora::ToothData> data;
    PatientTooth* upper = nullptr;
    PatientTooth* lower = nullptr;
    Nippers* nippers = nullptr;
    std::vector<PatientTooth*> removed;
};

TEST_F(NippersTest, UpperToothIsPulledDownAndLowerToothUpOnlyOneWay) {
    // The signs are opposite for the two rows: an upper tooth comes out downwards, a lower one
    // upwards.
    struct Case {
        bool upperTooth;
        float away;   // pointer travel out of the mouth
        float back;   // then back towards the tooth
    };
    for (const Case c : {Case{true, -3.0f, 3.0f}, Case{false, 3.0f, -3.0f}}) {
        SCOPED_TRACE(c.upperTooth ? "upper" : "lower");
        PatientTooth& tooth = c.upperTooth ? *upper : *lower;
        TakeTo(tooth);
        ASSERT_EQ(nippers->selectedTooth(), &tooth);
        h.Step(20);
        EXPECT_EQ(nippers->isPickedUpperTooth(), c.upperTooth);
        EXPECT_EQ(nippers->GetTransform().LocalScale().y < 0.0f, c.upperTooth) << "mirrored for an upper tooth";
        EXPECT_EQ(tooth.toothState(), ToothState::Empty) << "out of the mouth";
        // The emptied tooth keeps its place in the mouth, so its nippers point still serves as the
        // origin for measuring the pull.
        const Engine::Vector3 grip = tooth.GetNippersPosition();
        const Engine::Vector3 at = tooth.GetTransform().Position();
        // The extra unit sideways shows that the pointer's x is ignored during the pull.
        MoveTo(Px(at.x + 1.0f, at.y + c.away));
        const float pulled = nippers->GetTransform().Position().y - grip.y;
        EXPECT_NEAR(nippers->GetTransform().Position().x, grip.x, 1e-3f) << "held on the line";
        // The pointer goes 3 units out, but the nippers stop far earlier: 0.9 below the grip for
        // the upper tooth, 0.5 above it for the lower.
        EXPECT_NEAR(pulled, c.upperTooth ? -0.9f : 0.5f, 1e-3f);
        // For the upper tooth the pointer goes from y -1.5 up to 4.5, well past the tooth, and the
        // nippers must not follow.
        MoveTo(Px(at.x, at.y + c.back));
        EXPECT_NEAR(nippers->GetTransform().Position().y - grip.y, pulled, 1e-3f) << "never pushed back";
        EXPECT_FALSE(nippers->pullFree());
        h.Advance(0.7);
        EXPECT_TRUE(nippers->pullFree()) << "free 0.65 s after the pull began";
        // Carried to the dish: the tooth leaves the nippers, the rest is the holder again.
        for (int i = 0; i < 10; ++i) MoveTo(Px(5, 3));
        EXPECT_EQ(nippers->selectedTooth(), nullptr);
        // Stops the test here when nothing was removed, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(removed.empty());
        EXPECT_EQ(removed.back(), &tooth);
        Up(Px(5, 3));
        // The second pass takes the nippers from wherever they are, so they are sent home and
        // given a second to arrive.
        nippers->ForceReleaseWithMove();
        h.Advance(1.0);
        FoundationTests::ExpectNear(nippers->GetTransform().Position(), {-5, -3, 0}, 1e-3f);
    }
    EXPECT_EQ(removed.size(), 2u);
}

TEST_F(NippersTest, DropBeforeThePullEndsLeavesTheNextCaptureHeld) {
    TakeTo(*upper);
    ASSERT_EQ(nippers->selectedTooth(), upper);
    h.Step(10);
    MoveTo(Px(0, 1.0f));  // the pull begins; its end is due 0.65 s later
    // The dish is brought under the head while the pull still holds: the tooth is dropped.
    Engine::Entity* zone = Engine::Entity::Find("PlayZone");
    // The zone comes to the nippers because the pull keeps them on their line, out of reach of the
    // dish's usual place.
    zone->GetTransform().SetPosition(nippers->GetTransform().Position());
    h.Step(3);
    ASSERT_EQ(removed.size(), 1u);
    // Put back, so that the dish does not lie beside the teeth when the lower one is taken.
    zone->GetTransform().SetPosition({5, 3, 0});
    Up(Px(0, 1.0f));
    h.Step(3);
    TakeTo(*lower);
    ASSERT_EQ(nippers->selectedTooth(), lower);
    // The moves of the second capture and this wait are meant to outlast the 0.65 s of the first
    // pull, so an end left pending from it would show up below.
    h.Advance(0.4);
    // The new pull begins with this move, so its own end is still 0.65 s away when pullFree is
    // read.
    MoveTo(Px(2, 0));
    EXPECT_FALSE(nippers->pullFree()) << "the dropped tooth's pull end does not free the new one";
    Up(Px(2, 0));
}

TEST_F(NippersTest, TrayGivesEachToothAPlaceAndRestsItsSoundFourSeconds) {
    Engine::Entity& trayEntity = Engine::Entity::Create("Tray");
    auto& tray = trayEntity.AddComponent<TrayPanel>();
    tray._clips = {"Sounds/NonLanguage/Pop", "Sounds/NonLanguage/Medal"};
    // The two lists run in parallel: index i is the renderer and the transform of the same place.
    // Two places make the third tooth the one too many.
    for (int i = 0; i < 2; ++i) {
        Engine::Entity& place = Engine::Entity::Create("Place" + std::to_string(i));
        tray._spriteTeethList.push_back(&place.AddComponent<Engine::SpriteRenderer>());
        tray._posTeethList.push_back(&place.GetTransform());
    }
    Engine::Entity& toothEntity = Engine::Entity::Create("Pulled");
    auto& tooth = toothEntity.AddComponent<Engine::SpriteRenderer>();
    auto texture = std::make_shared<Engine::Texture>(4, 4);
    tooth.SetSprite(Engine::Sprite::Create(texture));

    tray.PlacingTooth(&tooth);
    h.Advance(1.0);
    tray.PlacingTooth(&tooth);  // within 4 s of the first: silent
    EXPECT_EQ(tray.soundsPlayed(), 1);
    EXPECT_EQ(tray.numActivePlace(), 2);
    EXPECT_EQ(tray._spriteTeethList[1]->GetSprite(), tooth.GetSprite());
    // The clock now stands at 4.5 s after the first sound but 3.5 s after the silent tooth. The
    // sound that follows therefore shows that the rest is counted from the last sound played, not
    // from the last tooth placed.
    h.Advance(3.5);
    // Opened just before the overflowing call, so the count of one warning belongs to that call.
    Engine::Testing::LogCapture log;
    tray.PlacingTooth(&tooth);  // no place left: a warning, the sound still plays
    EXPECT_EQ(tray.soundsPlayed(), 2);
    EXPECT_EQ(tray.numActivePlace(), 2);
    EXPECT_EQ(log.Count("every place", Engine::LogKind::Warning), 1u);
    tray.PlacingTooth(nullptr);
    EXPECT_EQ(tray.soundsPlayed(), 2);
}

}  // namespace
