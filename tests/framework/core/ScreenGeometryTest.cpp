// Screen geometry: the camera the framework finds, placing objects at the view's edges and in
// the safe area, the aspect-ratio fit, orientation changes and rectangle helpers.
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "framework/core/Alignment.h"
#include "framework/core/EndlessRotation.h"
#include "framework/core/GetScreen.h"
#include "framework/core/OrientationMonitor.h"
#include "framework/core/RectTransformUtils.h"
#include "framework/core/SafeAreaAlignment.h"
#include "framework/core/SafeAreaContainer.h"
#include "framework/core/SmartRatio.h"

namespace {

using Engine::Platform;
using Engine::Vector2;
using Engine::Vector3;

// Platform holds the screen as static state, so every test starts at 1280x720 and TearDown resets
// it for whatever runs next.
class ScreenGeometry : public ::testing::Test {
protected:
    void SetUp() override { SetScreen(1280, 720); }
    void TearDown() override { Platform::Reset(); }

    // Also makes the safe area the whole screen, so a test that wants a smaller one must set it
    // after this call.
    static void SetScreen(int width, int height) {
        Platform::State().screenWidth = width;
        Platform::State().screenHeight = height;
        Platform::State().safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    // An orthographic size of 5 is half the view's height: the view is 10 units high, and at
    // 1280x720 about 17.78 wide.
    static Engine::Camera& MakeCamera(const char* name, const char* tag = "Untagged") {
        Engine::Entity& e = Engine::Entity::Create(name);
        e.SetTag(tag);
        e.GetTransform().SetPosition({0, 0, -10});
        auto& camera = e.AddComponent<Engine::Camera>();
        camera.SetOrthographicSize(5);
        return camera;
    }

    Engine::Testing::Harness harness;
};

// Each camera added here outranks the ones before it, so the result changes each time: any camera,
// then the name, then the tag. Without a camera the width is 0.
TEST_F(ScreenGeometry, TheMainCameraIsPreferredThenTheOneNamedMainCameraThenTheFirst) {
    EXPECT_EQ(Vorn::GetScreen::FindCamera(), nullptr);
    EXPECT_EQ(Vorn::GetScreen::width(), 0.0f);
    Engine::Camera& first = MakeCamera("Other");
    EXPECT_EQ(Vorn::GetScreen::FindCamera(), &first);
    Engine::Camera& named = MakeCamera("Main Camera");
    EXPECT_EQ(Vorn::GetScreen::FindCamera(), &named);
    Engine::Camera& tagged = MakeCamera("Game View", "MainCamera");
    EXPECT_EQ(Vorn::GetScreen::FindCamera(), &tagged);
    // Moving the camera shows that the edges are world positions: right is 3 + 8.89 = 11.89 and
    // bottom is 1 - 5 = -4.
    tagged.GetTransform().SetPosition({3, 1, -10});
    EXPECT_FLOAT_EQ(Vorn::GetScreen::right(), 3 + 5 * 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(Vorn::GetScreen::bottom(), -4.0f);
    EXPECT_FLOAT_EQ(Vorn::GetScreen::height(), 10.0f);
}

TEST_F(ScreenGeometry, AlignedObjectsKeepTheirDistanceFromTheEdgeOnEveryWidth) {
    using Vorn::Alignment;
    MakeCamera("Main Camera", "MainCamera");
    for (int width : {960, 1280, 1600}) {
        SetScreen(width, 720);
        // Half the view's width in world units: 6.67, 8.89 and 11.11 for the three screens, while
        // half the height stays 5.
        const float halfWidth = 5.0f * width / 720.0f;
        Engine::Entity& e = Engine::Entity::Create("Aligned");
        e.GetTransform().SetPosition({0, 0, 2});
        auto& align = e.AddComponent<Alignment>();
        align.hAlign = Alignment::hAlignment::right;
        align.xOffset = -1;
        align.vAlign = Alignment::vAlignment::top;
        align.yOffset = -0.5f;
        align.SetAlignment();
        EXPECT_FLOAT_EQ(e.GetTransform().Position().x, halfWidth - 1) << width;
        // The top edge is at 5, less the offset of 0.5. The z of 2 is left alone.
        EXPECT_FLOAT_EQ(e.GetTransform().Position().y, 4.5f);
        EXPECT_FLOAT_EQ(e.GetTransform().Position().z, 2.0f);

        // In relative mode the offset is a share of the view, not a distance: 0.5 lands halfway
        // between the centre and the right edge, at 4.44 on the 1280 screen.
        align.relative = true;
        align.xOffset = 0.5f;
        align.yOffset = 0.0f;
        align.SetAlignment();
        EXPECT_FLOAT_EQ(e.GetTransform().Position().x, halfWidth * 0.5f);

        e.GetTransform().SetPosition({-2, 3, 0});
        align.relative = false;
        // Works the other way round, taking the offsets from where the object stands now; aligning
        // afterwards must therefore leave it at (-2, 3).
        align.GetRelativePosition();
        align.SetAlignment();
        EXPECT_NEAR(e.GetTransform().Position().x, -2, 1e-5f);
        EXPECT_NEAR(e.GetTransform().Position().y, 3, 1e-5f);
        Engine::DestroyImmediate(&e);
    }
}

TEST_F(ScreenGeometry, SafeAreaRectanglesTakeTheSafeAreasShareOfTheScreen) {
    SetScreen(1080, 2340);
    // The area starts 50 pixels up and is 2200 high, so it ends at 2250. Divided by 2340, that
    // gives anchors of about 0.0214 and 0.9615. An ignored axis keeps the full 0 to 1.
    Platform::State().safeArea = {0, 50, 1080, 2200};
    struct Case {
        bool ignoreX, ignoreY;
        Vector2 min, max;
    };
    const Case cases[] = {
        {false, false, {0, 50.0f / 2340}, {1, 2250.0f / 2340}},
        {false, true, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        Engine::Entity& e = Engine::Entity::Create("Safe", nullptr, true);
        // The ignore flags have to be set before the container first applies the area, which
        // happens on activation.
        e.SetActive(false);
        auto& safe = e.AddComponent<Vorn::Utility::SafeAreaContainer>();
        safe.ignoreX = c.ignoreX;
        safe.ignoreY = c.ignoreY;
        e.SetActive(true);
        const Engine::RectTransform& rect = *e.GetRectTransform();
        EXPECT_NEAR(rect.AnchorMin().y, c.min.y, 1e-4f);
        EXPECT_NEAR(rect.AnchorMax().y, c.max.y, 1e-4f);
        EXPECT_EQ(rect.AnchorMin().x, c.min.x);
        EXPECT_EQ(rect.AnchorMax().x, c.max.x);
    }
    EXPECT_NEAR(50.0f / 2340, 0.0214f, 1e-4f);
    EXPECT_NEAR(2250.0f / 2340, 0.9615f, 1e-4f);

    // The safe area follows the device (a notch rotated to the other side) every frame.
    Engine::Entity& e = Engine::Entity::Create("Follow", nullptr, true);
    e.AddComponent<Vorn::Utility::SafeAreaContainer>();
    Platform::State().safeArea = {0, 0, 1080, 2290};
    harness.Step();
    EXPECT_NEAR(e.GetRectTransform()->AnchorMax().y, 2290.0f / 2340, 1e-5f);

    // Created without the third argument, so it has no RectTransform; the container reports that
    // by the entity's name.
    Engine::Entity& plain = Engine::Entity::Create("No rect");
    plain.AddComponent<Vorn::Utility::SafeAreaContainer>();
    EXPECT_TRUE(harness.GetLog().Contains("Cannot apply safe area - no RectTransform found on No rect",
                                          Engine::LogKind::Error));
}

// Anchors are shares of the screen and cannot be worked out while its size is 0, so the request is
// held. They keep their 0.5 until a step finds a real size; then 100 / 1000 gives 0.1 and (100 +
// 800) / 1000 gives 0.9.
TEST_F(ScreenGeometry, AFitWaitsForTheScreenToHaveASize) {
    SetScreen(0, 0);
    Engine::Entity& e = Engine::Entity::Create("Early", nullptr, true);
    Vorn::Utility::SafeAreaContainer::Refresh(*e.GetRectTransform(), false, false);
    harness.Step();
    EXPECT_EQ(e.GetRectTransform()->AnchorMin(), Vector2(0.5f, 0.5f));  // still waiting
    SetScreen(1000, 500);
    Platform::State().safeArea = {100, 0, 800, 500};
    harness.Step();
    EXPECT_EQ(e.GetRectTransform()->AnchorMin(), Vector2(0.1f, 0.0f));
    EXPECT_EQ(e.GetRectTransform()->AnchorMax(), Vector2(0.9f, 1.0f));
}

TEST_F(ScreenGeometry, SafeAreaAlignmentPlacesAtTheSafeAreasEdge) {
    using Vorn::Utility::SafeAreaAlignment;
    MakeCamera("Main Camera", "MainCamera");
    SetScreen(1440, 720);  // 72 pixels per world unit: the safe area starts 2 units in
    // The view reaches from -10 to 10 and 144 pixels are 2 units, so the safe area's left edge is
    // at -8. With the offset the object stands at -7.5, or at -9.5 once the safe area is
    // disregarded.
    Platform::State().safeArea = {144, 0, 1152, 720};
    Engine::Entity& e = Engine::Entity::Create("Button");
    auto& align = e.AddComponent<SafeAreaAlignment>();
    align.hAlign = SafeAreaAlignment::hAlignment::left;
    align.xOffset = 0.5f;
    align.SetAlignment();
    EXPECT_NEAR(e.GetTransform().Position().x, -8 + 0.5f, 1e-4f);
    align.relativeSafeArea = false;
    align.SetAlignment();
    EXPECT_NEAR(e.GetTransform().Position().x, -10 + 0.5f, 1e-4f);
}

TEST_F(ScreenGeometry, TheCameraSizeFollowsTheAspectTable) {
    // factor is what the camera's size of 5 is multiplied by; stays tells whether the component is
    // still on the entity one step later. Only the default ratio keeps it.
    struct Case {
        int width, height;
        float factor;
        bool stays;
    };
    // A screen wider than 16:9 is met half-way: for 18:9 the ratio used is 2 - 0.5 * 0.222 =
    // 1.889, so the factor is 1.778 / 1.889 = 0.941 and the size 4.71. The narrower 16:10 gives
    // 1.778 / 1.6 = 1.11, a larger size that shows the same width as before.
    const Case cases[] = {
        {2160, 1080, (16.0f / 9) / (2 - 0.5f * (2 - 16.0f / 9)), false},  // 18:9, half-way
        {1920, 1080, 1.0f, true},                                         // the default ratio
        {1250, 1000, 1.0f, false},                                        // 5:4: no entry
        {1728, 1080, (16.0f / 9) / 1.6f, false},                          // 16:10 keeps the width
        {2340, 1080, (16.0f / 9) / (2340.0f / 1080 - 0.5f * (2340.0f / 1080 - 16.0f / 9)), false},
    };
    for (const Case& c : cases) {
        SetScreen(c.width, c.height);
        Engine::Entity& e = Engine::Entity::Create("Main Camera");
        auto& camera = e.AddComponent<Engine::Camera>();
        // Set before SmartAspectRatio is added, because that component rescales the current size
        // as soon as it is created.
        camera.SetOrthographicSize(5);
        e.AddComponent<Vorn::SmartAspectRatio>();
        EXPECT_NEAR(camera.OrthographicSize(), 5 * c.factor, 1e-4f) << c.width << "x" << c.height;
        harness.Step();
        EXPECT_EQ(e.GetComponent<Vorn::SmartAspectRatio>() != nullptr, c.stays) << c.width;
        // Removed so that the next case has only its own camera.
        Engine::DestroyImmediate(&e);
    }
    EXPECT_NEAR((16.0f / 9) / (2 - 0.5f * (2 - 16.0f / 9)), 0.941f, 1e-3f);
}

TEST_F(ScreenGeometry, OrientationChangesReachListenersOnlyWhenTheAppCanRotate) {
    int heard = 0;
    auto listener = Vorn::OrientationMonitor::Callback::Lambda([&] { ++heard; });
    Vorn::OrientationMonitor::OnOrientationChanged() += listener;  // landscape only: refused
    Platform::State().orientation = Engine::ScreenOrientation::Portrait;
    harness.Step(2);
    EXPECT_EQ(heard, 0);

    Platform::State().autorotateToPortrait = true;
    // Set before subscribing, so that landscape is the starting point and the turn to portrait
    // counts as a change.
    Platform::State().orientation = Engine::ScreenOrientation::LandscapeRight;
    Vorn::OrientationMonitor::OnOrientationChanged() += listener;
    EXPECT_TRUE(Vorn::OrientationMonitor::IsLandscape());
    Platform::State().orientation = Engine::ScreenOrientation::Portrait;
    harness.Step();
    // A second step without another turn: one change must give one call, not one per frame.
    harness.Step();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(Vorn::OrientationMonitor::IsLandscape());
    Vorn::OrientationMonitor::OnOrientationChanged() -= listener;
    // Removing the last listener switches the monitor off, so the turn below goes unheard.
    EXPECT_FALSE(Vorn::OrientationMonitor::Instance()->IsEnabled());
    Platform::State().orientation = Engine::ScreenOrientation::LandscapeLeft;
    harness.Step();
    EXPECT_EQ(heard, 1);
}

// Moving the pivot alone would shift the rectangle, so the position has to make up for it. The
// pivot moves by (0.5, -0.5); times the size and the scale that is (200, -20), which takes the
// anchored position from (30, -20) to (230, -40). The uneven scale would expose a correction that
// leaves it out.
TEST_F(ScreenGeometry, CentringThePivotKeepsTheRectangleInPlace) {
    Engine::Entity& parent = Engine::Entity::Create("Canvas", nullptr, true);
    Engine::Entity& e = Engine::Entity::Create("Button", &parent, true);
    Engine::RectTransform& rect = *e.GetRectTransform();
    rect.SetSizeDelta({200, 80});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({30, -20});
    rect.SetLocalScale({2, 0.5f, 1});
    const auto before = rect.GetWorldCorners();
    Vorn::RectTransformUtils::CenterPivot(rect);
    EXPECT_EQ(rect.Pivot(), Vector2(0.5f, 0.5f));
    const auto after = rect.GetWorldCorners();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
    // An empty list gives (1, 1), the neutral value for multiplying; otherwise the components are
    // multiplied separately: 2 * 4 and 3 * -1.
    EXPECT_EQ(Vorn::RectTransformUtils::MultiplyV2({}), Vector2(1, 1));
    EXPECT_EQ(Vorn::RectTransformUtils::MultiplyV2({{2, 3}, {4, -1}}), Vector2(8, -3));
}

TEST_F(ScreenGeometry, AnEndlessRotationTurnsOneDegreePerFrame) {
    Engine::Entity& e = Engine::Entity::Create("Indicator");
    e.AddComponent<Vorn::EndlessRotation>();
    harness.Step(30);
    EXPECT_NEAR(e.GetTransform().LocalEulerAngles().z, 30.0f, 1e-3f);
}

}  // namespace
