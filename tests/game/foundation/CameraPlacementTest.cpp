// Camera-anchored objects and sprites, the shared camera observer and the size adapter, on a
// headless 1920 x 1080 screen looked at by an orthographic camera of size 5.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"
#include "game/foundation/CameraObserver.h"
#include "game/foundation/CameraSpacePosition.h"
#include "game/foundation/CameraSpaceSprite.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Engine::Entity;
using Engine::Vector2;
using Engine::Vector3;
using FoundationTests::ExpectNear;
using Velmora::CameraObserver;
using Velmora::CameraSpacePosition;
using Velmora::CameraSpaceSprite;

// Places objects and sprites against the view of one camera at (1, 2, -10) and compares them with
// world coordinates worked out by hand. The fixture opens the display and builds the camera, and
// its helpers fill in components on inactive entities before waking them. Later tests cover the
// observer, which is registered per camera and reports changes when a frame runs, and the adapter,
// which derives the camera size from the aspect ratio. Half the view's width is size times aspect,
// 5 * 16 / 9 = 8.889, so the view spans x from -7.889 to 9.889 and y from -3 to 7.
constexpr float kHalfWidth = 5.0f * 1920.0f / 1080.0f;

class CameraPlacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::DisplayOptions options;
        options.headless = true;
        options.width = 1920;
        options.height = 1080;
        options.iconPath.clear();
        display = Engine::Display::Open(options);
        Entity& e = Entity::Create("Main Camera");
        e.GetTransform().SetPosition({1, 2, -10});
        camera = &e.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5);
    }
    void TearDown() override { display.reset(); }

    // The entity stays inactive while the fields are written, so whichever wake-up step the awake
    // type selects already sees the camera, anchor and offset. Added to an active entity, an
    // OnEnable placement would run before they are set.
    CameraSpacePosition& Anchored(Vector2 anchor, Vector3 offset, Doable::AwakeType when, bool stay = false) {
        Entity& e = Entity::Create("Tray");
        e.SetActive(false);
        auto& placed = e.AddComponent<CameraSpacePosition>();
        placed.m_camera = camera;
        placed.m_anchor = anchor;
        placed.m_offset = offset;
        placed.m_awakeType = when;
        placed.m_stayOnPosition = stay;
        e.SetActive(true);
        return placed;
    }
    // A 20 x 10 texture at 10 pixels per unit makes a sprite of 2 x 1 units, the base for the
    // scales expected below. The closing Refresh fits it to the current view at once, so a caller
    // can read its size without stepping a frame, also when autoRefresh is off.
    CameraSpaceSprite& Stretched(Engine::SpriteDrawMode mode, bool autoRefresh = true) {
        Entity& e = Entity::Create("Backdrop");
        e.SetActive(false);
        auto& renderer = e.AddComponent<Engine::SpriteRenderer>();
        Engine::SpriteOptions options;
        options.pixelsPerUnit = 10;
        options.border = {2, 2, 2, 2};
        renderer.SetSprite(Engine::Sprite::Create(std::make_shared<Engine::Texture>(20, 10), options));
        renderer.SetDrawMode(mode);
        auto& sprite = e.AddComponent<CameraSpaceSprite>();
        sprite.m_camera = camera;
        sprite.m_autoRefresh = autoRefresh;
        e.SetActive(true);
        sprite.Refresh();
        return sprite;
    }
    // Counts the components attached to the camera's entity, independently of what the registry
    // says, so a doubled observer shows even when Registered still returns the right one.
    static int Observers(const Engine::Camera& c) {
        int n = 0;
        for (auto* component : c.GetEntity().GetComponents<CameraObserver>()) n += component != nullptr;
        return n;
    }

    // Declared before the display, so it is constructed first and destroyed last.
    Engine::Testing::Harness h;
    std::unique_ptr<Engine::Display> display;
    Engine::Camera* camera = nullptr;
};

TEST_F(CameraPlacementTest, AnAnchoredObjectPlacesItselfWhenItsAwakeTypeSays) {
    CameraSpacePosition& once = Anchored({0.5f, 0.5f}, {}, Doable::AwakeType::Once);
    CameraSpacePosition& never = Anchored({1, 0}, {0, 0, 10}, Doable::AwakeType::None);
    h.Step();
    ExpectNear(once.GetTransform().Position(), {1, 2, -10});
    // With None the object is still at the origin after a frame; only the explicit Reposition
    // below moves it.
    ExpectNear(never.GetTransform().Position(), {});
    never.Reposition();
    // Anchor (1, 0) is the lower right corner of the view: x = 1 + 8.889 and y = 2 - 5 = -3. The
    // offset's z counts from the camera, -10 + 10 = 0.
    ExpectNear(never.GetTransform().Position(), {1 + kHalfWidth, -3, 0});

    once.SetAnchor({0, 1});
    once.SetOffset({1, 0, 0});
    h.Step();
    ExpectNear(once.GetTransform().Position(), {1, 2, -10});  // writing anchor or offset moves nothing
    once.Reposition();
    // Anchor (0, 1) is the upper left corner: x = 1 - 8.889 plus the offset of 1, y = 2 + 5 = 7.
    ExpectNear(once.GetTransform().Position(), {2 - kHalfWidth, 7, -10});

    CameraSpacePosition& onEnable = Anchored({1, 1}, {}, Doable::AwakeType::OnEnable);
    // Clears the placement made when the helper activated the object, so the final check can only
    // pass if enabling it again places it anew.
    onEnable.GetTransform().SetPosition({});
    onEnable.GetEntity().SetActive(false);
    onEnable.GetEntity().SetActive(true);
    ExpectNear(onEnable.GetTransform().Position(), {1 + kHalfWidth, 7, -10});
}

TEST_F(CameraPlacementTest, StayingOnPositionFollowsTheCamera) {
    CameraSpacePosition& tray = Anchored({0.5f, 0}, {0, 1, 10}, Doable::AwakeType::Once, true);
    h.Step();
    camera->GetTransform().SetPosition({4, 2, -10});
    camera->SetOrthographicSize(2.5f);
    h.Step();
    // The bottom edge is now at 2 - 2.5 = -0.5, and the offset of 1 lifts the tray to 0.5. Both
    // the camera's move and its zoom have to be followed to get there.
    ExpectNear(tray.GetTransform().Position(), {4, 0.5f, 0});
}

TEST_F(CameraPlacementTest, ASlicedSpriteFillsTheViewAndAFlatSimpleOneKeepsAFiniteDepthScale) {
    CameraSpaceSprite& sliced = Stretched(Engine::SpriteDrawMode::Sliced);
    sliced.SetPixelsPerUnitScale(2);
    // A pixels-per-unit scale of 2 doubles the sliced size and halves the transform's scale. On
    // screen they cancel out: 35.56 * 0.5 = 17.78 units, the full width of the view, while the
    // borders are drawn at half size.
    EXPECT_NEAR(sliced.renderer()->Size().x, 2 * 2 * kHalfWidth, 1e-3f);
    EXPECT_NEAR(sliced.renderer()->Size().y, 2 * 10.0f, 1e-3f);
    ExpectNear(sliced.GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(sliced.GetTransform().Position(), {1, 2, 0});

    CameraSpaceSprite& simple = Stretched(Engine::SpriteDrawMode::Simple);
    const Vector3 scale = simple.GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, 2 * kHalfWidth / 2.0f, 1e-3f);  // the sprite is 2 x 1 units
    EXPECT_NEAR(scale.y, 10.0f, 1e-3f);
    // The sprite has no thickness, so fitting z by dividing by its size, as for x and y, would not
    // give a finite number.
    EXPECT_TRUE(std::isfinite(scale.z));

    // 600 reference pixels span the height: 60 of them are a tenth of it, one world unit.
    simple.SetMinOffset({0, 60});
    // The lower offset takes one unit off the view's height of 10, and the sprite is one unit
    // high, so its scale is 9.
    EXPECT_NEAR(simple.GetTransform().LocalScale().y, 9.0f, 1e-3f);
    const Vector3 before = simple.GetTransform().Position();
    // Moves the sprite away by hand, so that any re-placement by the next call would be visible.
    simple.GetTransform().SetPosition({50, 50, 50});
    simple.SetAnchoredPosition(simple.anchoredPosition());
    ExpectNear(simple.GetTransform().Position(), {50, 50, 50});  // the same anchored position changes nothing
    simple.SetAnchoredPosition(simple.anchoredPosition() + Vector2(0, 60));
    // A changed value places the sprite from the view again, which drops the (50, 50, 50) set by
    // hand: the result is the earlier position plus 60 reference pixels, one unit up.
    ExpectNear(simple.GetTransform().Position(), before + Vector3(0, 1, 0));
}

TEST_F(CameraPlacementTest, AnAutoRefreshingSpriteFollowsTheZoom) {
    CameraSpaceSprite& backdrop = Stretched(Engine::SpriteDrawMode::Sliced);
    h.Step();
    camera->SetOrthographicSize(2.5f);
    h.Step();
    EXPECT_NEAR(backdrop.renderer()->Size().y, 5.0f, 1e-3f);
    // Created while the size is 2.5, so its one Refresh fits it to a height of 5. When the zoom
    // goes back to 5, the backdrop grows to 10 and this one has to keep its 5.
    CameraSpaceSprite& still = Stretched(Engine::SpriteDrawMode::Sliced, false);
    camera->SetOrthographicSize(5);
    h.Step();
    EXPECT_NEAR(backdrop.renderer()->Size().y, 10.0f, 1e-3f);
    EXPECT_NEAR(still.renderer()->Size().y, 5.0f, 1e-3f);
}

TEST_F(CameraPlacementTest, OneLiveObserverPerCameraThroughReleasesAndDestruction) {
    EXPECT_EQ(CameraObserver::Get(nullptr), nullptr);
    CameraObserver* first = CameraObserver::Get(camera);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CameraObserver::Get(camera), first);
    EXPECT_EQ(Observers(*camera), 1);

    EXPECT_TRUE(CameraObserver::Release(camera)) << "nobody listens";
    // The first release has already taken the observer off the registry, so a second one finds
    // nothing to release and returns false.
    EXPECT_FALSE(CameraObserver::Release(camera));
    EXPECT_EQ(CameraObserver::Get(camera), first) << "the released observer is taken up again";
    EXPECT_EQ(Observers(*camera), 1);

    // An empty handler is enough, because Release depends on whether anyone listens, not on what
    // the listener does.
    first->orthoSize.Add(CameraObserver::FloatHandler::Lambda([](float, float) {}));
    EXPECT_FALSE(CameraObserver::Release(camera)) << "it has a listener";

    // A stray second observer neither replaces the live one nor unregisters it when it dies.
    auto& stray = camera->GetEntity().AddComponent<CameraObserver>();
    EXPECT_EQ(CameraObserver::Registered(camera), first);
    Engine::Destroy(&stray);
    // Lets the destruction take effect before the registry is read.
    h.Step();
    EXPECT_EQ(CameraObserver::Registered(camera), first);

    Engine::Destroy(first);
    h.Step();
    EXPECT_EQ(CameraObserver::Registered(camera), nullptr);
    CameraObserver* second = CameraObserver::Get(camera);
    // The new observer is checked against null only. Comparing it with first would prove nothing,
    // since first is destroyed and its address might be used again.
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(Observers(*camera), 1);
}

TEST_F(CameraPlacementTest, TheObserverReportsOnlyWhatItWatches) {
    CameraObserver* observer = CameraObserver::Get(camera);
    int moves = 0, zooms = 0, turns = 0;
    observer->translated.Add(CameraObserver::VectorHandler::Lambda([&](Vector3, Vector3) { ++moves; }));
    observer->orthoSize.Add(CameraObserver::FloatHandler::Lambda([&](float, float) { ++zooms; }));
    // Kept in a variable because the duplicate check has to be offered the same handler twice; the
    // second AddUnique returns false and adds nothing.
    auto turned = CameraObserver::VectorHandler::Lambda([&](Vector3, Vector3) { ++turns; });
    EXPECT_TRUE(CameraObserver::AddUnique(observer->rotated, turned));
    EXPECT_FALSE(CameraObserver::AddUnique(observer->rotated, turned));
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->GetTransform().SetEulerAngles({0, 0, 10});
    camera->SetOrthographicSize(4);
    // Position, rotation and size all change before this one frame, and each watched change is
    // reported once.
    h.Step();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(zooms, 1);
    EXPECT_EQ(turns, 0) << "rotation is not watched by default";
    h.Step();
    // A frame without a change reports nothing, so the observer compares with the last frame and
    // not with the view it started from.
    EXPECT_EQ(moves, 1);
}

TEST_F(CameraPlacementTest, TheAdapterKeepsTheWidthUpToSixteenByNine) {
    auto& adapter = camera->GetEntity().AddComponent<Velmora::CameraAdapter>();
    // The size is applied as soon as the component is added: 11.75 / (16 / 9) = 6.609. The 11.75
    // is half the width to keep, as an orthographic size is half the height.
    EXPECT_NEAR(camera->OrthographicSize(), 11.75f / (1920.0f / 1080.0f), 1e-4f);
    adapter._us_16_x_9_standart = true;
    // With the flag set, the aspect is capped at 16:9, so an aspect of 2 gives the same 6.609 as
    // above. The narrower 1.5 is below the cap and gives 11.75 / 1.5 = 7.833. Without the flag, 2
    // is used as it is: 11.75 / 2 = 5.875.
    EXPECT_FLOAT_EQ(adapter.SizeFor(2.0f), 6.609375f);
    EXPECT_FLOAT_EQ(adapter.SizeFor(1.5f), 7.8333335f);
    adapter._us_16_x_9_standart = false;
    EXPECT_FLOAT_EQ(adapter.SizeFor(2.0f), 5.875f);
    camera->SetAspect(1.5f);
    adapter.SetCameraSize(12);
    // The argument replaces the 11.75, so at an aspect of 1.5 the size becomes 12 / 1.5 = 8.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8.0f);
}

}  // namespace
