// The toothbrush cleaning a yellow tooth by injected drags, across two drags.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cabinet/Tooth.h"
#include "game/cabinet/Toothbrush.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Velmora::PatientTooth;
using Velmora::Toothbrush;
using Velmora::ToothState;

// Brushes one yellow tooth in two separate drags and checks that the distance brushed is kept
// between them. The head is a child trigger whose contacts reach the brush through a relay; while
// it is over the tooth, pointer strokes add distance until the required amount turns the tooth
// Normal. The shares reported on the way are summed in `shares` and compared with the brush's own
// count.
class ToothbrushTest : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        Engine::Entity& toothEntity = Box("Tooth", {2, 0, 0}, false);
        toothEntity.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        tooth = &toothEntity.AddComponent<PatientTooth>();
        tooth->SetToothState(ToothState::Yellow);

        Engine::Entity& root = Box("Toothbrush", {-2, 0, 0}, false);
        root.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(12);  // above the tooth, as in the cabinet
        Engine::Entity& head = Box("Head", {-2, 0, 0});
        head.GetTransform().SetParent(&root.GetTransform());
        head.GetComponent<Engine::BoxCollider2D>()->SetSize({0.4f, 0.4f});
        head.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        auto& relay = head.AddComponent<Velmora::Physics2DCallbackProvider>();
        root.SetActive(false);
        brush = &root.AddComponent<Toothbrush>();
        brush->m_smoothing = 0.0f;
        brush->m_headCollider = &relay;
        // Two units clean the tooth, so a stroke of 0.5 is worth a share of a quarter.
        brush->m_requiredDistance = 2.0f;
        root.SetActive(true);
        h.Step();
        // The event is static and outlives the brush, while the listener captures this fixture.
        // TearDown therefore has to clear it.
        Toothbrush::Brushed().Add(Engine::Delegate<void(PatientTooth*, float)>::Lambda([this](PatientTooth*, float share) {
            shares += share;
        }));
    }
    void TearDown() override {
        Toothbrush::Brushed().Clear();
        DragFixture::TearDown();
    }

    // Up and down over the tooth, `strokes` times 0.5 units each way.
    void Scrub(int strokes) {
        for (int i = 0; i < strokes; ++i) MoveTo(Px(2, (i % 2 == 0) ? 0.25f : -0.25f));
    }

    PatientTooth* tooth = nullptr;
    Toothbrush* brush = nullptr;
    float shares = 0.0f;
};

TEST_F(ToothbrushTest, BrushingStoppedHalfwayResumesWhereItLeftOff) {
    Down(Px(-2, 0));
    // Eight moves of half a unit bring the head onto the tooth; the limit of 2.01 lets the last
    // one land on x 2.
    for (float x = -1.5f; x <= 2.01f; x += 0.5f) MoveTo(Px(x, 0));
    ASSERT_EQ(brush->teethUnderHead(), 1);
    // The pointer travels 0.25 up and 0.5 down, 0.75 in all, which is short of the 2 units needed.
    Scrub(2);
    Up(Px(2, -0.25f));
    const float kept = brush->brushedDistance(tooth);
    EXPECT_GT(kept, 0.4f);
    EXPECT_EQ(tooth->toothState(), ToothState::Yellow);

    // The brush was let go at y -0.25, so it is picked up again at that point.
    Down(Px(2, -0.25f));
    // Six strokes of 0.5 add up to 3 units, enough to pass the limit.
    Scrub(6);
    EXPECT_EQ(tooth->toothState(), ToothState::Normal) << "the second drag adds to the first";
    // The head is still over the tooth, but a clean tooth no longer counts as being under it.
    EXPECT_EQ(brush->teethUnderHead(), 0);
    EXPECT_NEAR(shares, brush->brushedDistance(tooth) / 2.0f, 0.02f) << "the shares add up to the distance brushed";
    Up(Px(2, 0));
}

}  // namespace
