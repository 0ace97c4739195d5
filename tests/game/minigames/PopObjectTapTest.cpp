// Pop objects under a child's finger: a tap on the screen pops what it hits, each kind its
// own way, and a balloon ignores taps while the application is paused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/testing/InputDriver.h"
#include "game/minigames/popobjects/MicroGameItem.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

enum class Kind { Balloon, Bubble, Dandelion };

// The drag tests' screen: a 320 x 240 headless display under an orthographic camera of size 5.
class PopObjectTaps : public FoundationTests::DragFixture {
protected:
    // Objects start at a random x, some past the screen's edge: a fixed seed keeps every case
    // in view, run after run.
    void SetUp() override {
        FoundationTests::DragFixture::SetUp();
        Engine::Random::SetSeed(20261229);
    }
    // An object of the kind, set up as its template would be, flown into view.
    Velmora::MicroGameItem& Make(Kind kind) {
        Engine::Entity& entity = Engine::Entity::Create("Object");
        entity.SetActive(false);
        auto& renderer = entity.AddComponent<Engine::SpriteRenderer>();
        auto& collider = entity.AddComponent<Engine::CircleCollider2D>();
        collider.SetRadius(0.6f);
        Velmora::MicroGameItem* item = nullptr;
        if (kind == Kind::Balloon) item = &entity.AddComponent<Velmora::Balloon>();
        if (kind == Kind::Bubble) item = &entity.AddComponent<Velmora::Bubble>();
        if (kind == Kind::Dandelion) {
            auto& body = entity.AddComponent<Engine::Rigidbody2D>();
            body.SetGravityScale(0.0f);
            auto& dandelion = entity.AddComponent<Velmora::Dandelion>();
            dandelion._rb = Engine::Ref<Engine::Rigidbody2D>(&body);
            item = &dandelion;
        }
        item->_mainSkin = Engine::Ref<Engine::SpriteRenderer>(&renderer);
        item->_collider2D = Engine::Ref<Engine::Collider2D>(&collider);
        entity.SetActive(true);
        h.Advance(4.0);  // from below the screen to about its middle
        return *item;
    }
    Engine::Vector2 ScreenPointOf(const Velmora::MicroGameItem& item) {
        const Engine::Vector3 p = Engine::Camera::Main()->WorldToScreenPoint(item.GetTransform().Position());
        return {p.x, p.y};
    }

    Engine::Testing::InputDriver input{h};
};

TEST_F(PopObjectTaps, ATapPopsEachKindOnceAndAPausedApplicationKeepsOnlyBalloonsWhole) {
    struct Case {
        Kind kind;
        bool paused;
        bool pops;
    };
    const Case cases[] = {{Kind::Balloon, false, true}, {Kind::Balloon, true, false}, {Kind::Bubble, false, true},
                          {Kind::Bubble, true, true},   {Kind::Dandelion, false, true}, {Kind::Dandelion, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 2 + c.paused);
        Velmora::MicroGameItem& item = Make(c.kind);
        ASSERT_FALSE(item.IsPopped());
        h.GetRuntime().SendApplicationPause(c.paused);
        input.Tap(ScreenPointOf(item));
        h.GetRuntime().SendApplicationPause(false);
        EXPECT_EQ(item.IsPopped(), c.pops);
        Engine::DestroyImmediate(&item.GetEntity());
    }
}

TEST_F(PopObjectTaps, APoppedBubbleFliesOnWhileAPoppedDandelionStopsAndFalls) {
    Velmora::MicroGameItem& bubble = Make(Kind::Bubble);
    input.Tap(ScreenPointOf(bubble));
    const float bubbleAt = bubble.GetTransform().Position().y;
    h.Advance(0.5);
    EXPECT_GT(bubble.GetTransform().Position().y, bubbleAt);
    Engine::DestroyImmediate(&bubble.GetEntity());

    Velmora::MicroGameItem& dandelion = Make(Kind::Dandelion);
    input.Tap(ScreenPointOf(dandelion));
    const float dandelionAt = dandelion.GetTransform().Position().y;
    h.Advance(0.5);
    EXPECT_LT(dandelion.GetTransform().Position().y, dandelionAt - 0.5f);
}

}  // namespace
