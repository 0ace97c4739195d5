// Painting a drawing: only with the finger down and the instrument held, each texel counted
// once and only where the sprite is opaque, completion at the needed share with one event
// after the fade, and the faults of a resized sprite and of a sprite with nothing to paint.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Entity.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/cabinet/DrawingSprite.h"

namespace {

using Velmora::DrawingSprite;

// A width x height texture whose first `opaqueColumns` columns are opaque, 10 texels a unit.
std::shared_ptr<Engine::Sprite> Picture(int width, int height, int opaqueColumns) {
    auto texture = std::make_shared<Engine::Texture>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < opaqueColumns; ++x) texture->SetPixel(x, y, {200, 200, 200, 255});
    Engine::SpriteOptions options;
    options.pixelsPerUnit = 10.0f;
    return Engine::Sprite::Create(texture, options);
}

class DrawingSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Input::Reset();
        Engine::Entity& e = Engine::Entity::Create("Filling");
        e.SetActive(false);
        e.AddComponent<Engine::SpriteRenderer>().SetSprite(Picture(20, 10, 16));  // 2 x 1 units, 160 opaque
        drawing = &e.AddComponent<DrawingSprite>();
        auto square = std::make_shared<Engine::Texture>(4, 4);
        square->Fill({255, 0, 0, 255});
        Engine::SpriteOptions options;
        options.pixelsPerUnit = 4.0f;
        drawing->_brushSprite = Engine::Sprite::Create(square, options);  // a 1 x 1 unit stamp
        drawing->_brushSize = {1, 1, 1};
        e.SetActive(true);
        drawing->OnDrawed.Add(Engine::Delegate<void()>::Lambda([this] { ++drawed; }));
        h.Step();
    }
    void TearDown() override { Engine::Input::Reset(); }

    void Finger(bool down) {
        if (down)
            Engine::Input::InjectTouchBegin(0, {10, 10});
        else
            Engine::Input::InjectTouchEnd(0, {10, 10});
    }
    // One frame with the brush at (x, 0).
    void PaintAt(float x) {
        drawing->SetActive(true);
        drawing->instrumentPicked = true;
        drawing->offset = {x, 0, 0};
        h.Step();
    }

    Engine::Testing::Harness h;
    DrawingSprite* drawing = nullptr;
    int drawed = 0;
};

TEST_F(DrawingSpriteTest, PaintsOnlyWithTheFingerDownAndTheInstrumentHeld) {
    EXPECT_EQ(drawing->pixelsCount(), 160);
    struct Case {
        bool finger, picked, active;
    };
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.finger << c.picked << c.active);
        Finger(c.finger);
        drawing->SetActive(c.active);
        drawing->instrumentPicked = c.picked;
        drawing->offset = {-0.5f, 0, 0};
        h.Step(3);
        EXPECT_EQ(DrawingSprite::GetDrawedPixels(*Picture(20, 10, 16), *drawing->mask()), 0);
        EXPECT_FLOAT_EQ(drawing->lastProgress(), 0.0f);
        Finger(false);
        h.Step();
    }
}

TEST_F(DrawingSpriteTest, EachOpaqueTexelCountsOnceAndTheNeededShareCompletesOnce) {
    Finger(true);
    PaintAt(-0.5f);  // the left unit: columns 0-9, all opaque
    EXPECT_FLOAT_EQ(drawing->lastProgress(), 100.0f / 160.0f);
    PaintAt(-0.5f);  // the same spot again adds nothing
    EXPECT_FLOAT_EQ(drawing->lastProgress(), 100.0f / 160.0f);
    PaintAt(0.6f);  // columns 11-19: only 11-15 are opaque
    EXPECT_FLOAT_EQ(drawing->lastProgress(), 150.0f / 160.0f);
    EXPECT_TRUE(drawing->isFinished()) << "0.9375 is past the share of 0.9";
    EXPECT_EQ(DrawingSprite::GetDrawedPixels(*Picture(20, 10, 16), *drawing->mask()), 150) << "transparent texels painted do not count";
}

TEST_F(DrawingSpriteTest, ReachingExactlyTheShareFadesInThenRaisesOnce) {
    drawing->_neededProgress = 100.0f / 160.0f;
    Finger(true);
    PaintAt(-0.5f);
    EXPECT_TRUE(drawing->isFinished()) << "exactly the needed share completes";
    EXPECT_EQ(drawed, 0) << "the event waits for the fade";
    h.Advance(0.5);
    EXPECT_NEAR(drawing->MinAlpha(), 0.5f, 0.05f);
    h.Advance(0.6);
    EXPECT_EQ(drawed, 1);
    EXPECT_FLOAT_EQ(drawing->MinAlpha(), 1.0f);
    PaintAt(0.6f);  // after completion painting does nothing
    h.Advance(1.5);
    EXPECT_EQ(drawed, 1);
    EXPECT_FLOAT_EQ(drawing->lastProgress(), 100.0f / 160.0f);
}

TEST_F(DrawingSpriteTest, ANewSizeGetsANewMaskAndNothingToPaintCompletesAtOnce) {
    Engine::Testing::LogCapture log;
    drawing->SetSprite(Picture(40, 10, 40));  // 4 x 1 units, 400 opaque
    EXPECT_EQ(drawing->mask()->Width(), 40);
    Finger(true);
    PaintAt(-1.5f);
    EXPECT_FLOAT_EQ(drawing->lastProgress(), 100.0f / 400.0f);
    EXPECT_EQ(log.Count("Розміри текстур не співпадають!"), 0u);

    drawing->SetSprite(Picture(10, 10, 0));  // no opaque texel: nothing could ever be painted
    PaintAt(0.0f);
    EXPECT_TRUE(drawing->isFinished());
    EXPECT_EQ(log.Count("no opaque texel", Engine::LogKind::Warning), 1u);
    h.Advance(1.1);
    EXPECT_EQ(drawed, 1);
}

}  // namespace
