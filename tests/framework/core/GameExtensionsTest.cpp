// The game's small utility library: vectors, segments, enum names, list helpers, names with
// numbers and the camera and scene tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "framework/core/Extensions.h"
#include "framework/core/GeometryUtils.h"
#include "framework/core/Helpers.h"
#include "framework/core/SEnumExtensions.h"
#include "framework/core/VectorExtensions.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Velmora::GeometryUtils;

// Compares each component with a tolerance, for results that pass through float division or
// rotation. A failure is reported at these lines, not at the caller's, so look for the caller in
// the test's name.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(GameExtensions, SegmentsGiveTheirClosestPointAndThePassedFraction) {
    // The closest point is clamped to the segment, but the passed fraction is not: it goes below 0
    // before the start and above 1 beyond the end.
    struct Case {
        Vector3 p, start, end;
        Vector3 closest;
        float passed;
    };
    // In the third case the point projects to x = -4 on a segment of length 10, so the fraction is
    // -0.4 while the closest point stays at the start.
    const Case cases[] = {
        {{5, 3, 0}, {0, 0, 0}, {10, 0, 0}, {5, 0, 0}, 0.5f},
        {{10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, 1.0f},
        {{-4, 1, 0}, {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, -0.4f},   // before the start
        {{13, -1, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}, 1.3f},  // beyond the end
        {{1, 1, 1}, {0, 0, 0}, {0, 0, 4}, {0, 0, 1}, 0.25f},
        {{3, 4, 0}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, 0.0f},      // no length at all
    };
    for (const Case& c : cases) {
        ExpectNear(GeometryUtils::ClosestPointOnLine(c.p, c.start, c.end), c.closest);
        const float passed = GeometryUtils::GetPassedDistanceOnLine(c.p, c.start, c.end);
        // A segment without length would lead to 0 / 0; the fraction has to come out as 0 and not
        // as NaN.
        EXPECT_FALSE(std::isnan(passed));
        EXPECT_NEAR(passed, c.passed, 1e-5f);
    }
}

TEST(GameExtensions, VectorsNormaliseByTheirLargestComponentAndRotate) {
    using Velmora::Vector2Extensions;
    using Velmora::Vector3Extensions;
    // Divides by the largest absolute component and keeps the signs: (-4, 2) / 4 is (-1, 0.5).
    EXPECT_EQ(Vector2Extensions::NormalizeBox({-4, 2}), Vector2(-1, 0.5f));
    EXPECT_EQ(Vector3Extensions::NormalizeBox({1, -2, 0.5f}), Vector3(0.5f, -1, 0.25f));
    // The zero vector has no largest component to divide by and must come back unchanged.
    EXPECT_EQ(Vector2Extensions::NormalizeBox({0, 0}), Vector2(0, 0));
    // RotateBy takes radians, whereas Rotate below takes degrees.
    EXPECT_EQ(Vector2Extensions::RotateBy({1, 0}, std::numbers::pi_v<float> / 2), Vector2(0, 1));
    // Rotates about a pivot: (2, 1) lies (1, 0) from the pivot (1, 1), a quarter turn makes that
    // (0, 1), and adding the pivot gives (1, 2).
    ExpectNear(Vector3Extensions::Rotate({2, 1, 0}, Vector3{0, 0, 90}, {1, 1, 0}), {1, 2, 0});
    ExpectNear(Vector3Extensions::Divide({4, 9, -2}, {2, 3, 4}), {2, 3, -0.5f});
    // Copies the bits instead of converting the value, so 1.0f does not give 1.
    EXPECT_EQ(Velmora::ConvertUnsafe::GetRawInt(1.0f), 0x3f800000);
    EXPECT_EQ(Velmora::ConvertUnsafe::GetRawFloat(Velmora::ConvertUnsafe::GetRawInt(-2.5f)), -2.5f);
}

TEST(GameExtensions, EnumNamesCoverEveryNamedValueAndRefuseTheOthers) {
    using Velmora::Axis;
    using Velmora::MultipleAxis;
    using Velmora::SEnumExtensions;
    using Velmora::ToggleState;
    EXPECT_EQ(SEnumExtensions::ToString(Axis::Z), "Z");
    EXPECT_EQ(SEnumExtensions::ToString(ToggleState::Hiding), "Hiding");
    // The values are bit flags with X = 1, Y = 2 and Z = 4, so 5 = 1 + 4 is XZ. 255 shares its
    // name with 7.
    const std::pair<int, const char*> multiple[] = {{0, "None"}, {1, "X"}, {2, "Y"},  {3, "XY"}, {4, "Z"},
                                                    {5, "XZ"},   {6, "YZ"}, {7, "XYZ"}, {255, "XYZ"}};
    for (const auto& [value, name] : multiple)
        EXPECT_EQ(SEnumExtensions::ToString(static_cast<MultipleAxis>(value)), name) << value;
    EXPECT_EQ(SEnumExtensions::ToString(MultipleAxis::X | MultipleAxis::Y | MultipleAxis::Z), "XYZ");

    try {
        SEnumExtensions::ToString(static_cast<Axis>(3));
        // Reached only if ToString returns instead of throwing.
        FAIL() << "Axis 3 has no name";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("e:"), std::string::npos);
    }
    // 8 is refused although the larger 255 has a name, so a plain upper limit would not pass.
    EXPECT_THROW(SEnumExtensions::ToString(static_cast<MultipleAxis>(8)), std::out_of_range);
    EXPECT_THROW(SEnumExtensions::ToString(static_cast<ToggleState>(4)), std::out_of_range);
}

TEST(GameExtensions, ListHelpersReturnNewListsAndLeaveTheirInput) {
    // A fixed seed makes the shuffle the same on each run.
    Engine::Random::SetSeed(7);
    const std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::vector<int> shuffled = Extensions::Shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The shuffled order itself is not checked, just that no element is lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, list);
    EXPECT_EQ(Extensions::Shuffle(std::vector<int>{9}), std::vector<int>{9});

    const std::vector<char> letters{'a', 'b', 'c', 'b'};
    // Except drops each occurrence of a listed value, here both b's, and keeps the order of the
    // rest.
    EXPECT_EQ(Extensions::Except(letters, std::vector<char>{'b'}), (std::vector<char>{'a', 'c'}));
    EXPECT_EQ(Extensions::Except(letters, 'a'), (std::vector<char>{'b', 'c', 'b'}));
    EXPECT_EQ(Extensions::Flip(letters), (std::vector<char>{'b', 'c', 'b', 'a'}));
    EXPECT_EQ(Extensions::Last(letters), 'b');
    // An empty list makes Last throw, while RandomOne returns normally.
    EXPECT_THROW(Extensions::Last(std::vector<int>{}), std::out_of_range);
    EXPECT_EQ(Extensions::RandomOne(std::vector<std::string>{}), "");
    EXPECT_EQ(Extensions::RandomOne(std::vector<int>{4}), 4);

    // The capture must exist before ClearNulls runs, which logs one line for each null it drops:
    // two here.
    Engine::Testing::LogCapture log;
    int a = 1, b = 2;
    EXPECT_EQ(Extensions::ClearNulls(std::vector<int*>{&a, nullptr, &b, nullptr}), (std::vector<int*>{&a, &b}));
    EXPECT_EQ(log.Count("NULLL", Engine::LogKind::Info), 2u);
}

TEST(GameExtensions, NamesGiveTheNumberInTheirBrackets) {
    // A name that is only a number counts even without brackets. 0 stands for no usable number:
    // text, empty brackets, two pairs of brackets, or a value too large for a 32-bit int.
    const std::pair<const char*, int> cases[] = {
        {"Tooth (12)", 12}, {"Item", 0}, {"Item (x)", 0}, {"7", 7}, {"Tooth (-3)", -3}, {"Tooth ()", 0},
        {"Tooth (1) (2)", 0}, {"Big (99999999999)", 0},
    };
    for (const auto& [name, number] : cases) EXPECT_EQ(Extensions::GetNumberFromName(name), number) << name;
}

// The screen is twice as wide as high and the orthographic size is half the view's height, so at
// the origin the camera sees x from -10 to 10 and y from -5 to 5.
class GameExtensionsScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Platform::State().screenWidth = 1000;
        Engine::Platform::State().screenHeight = 500;
        Engine::Entity& e = Engine::Entity::Create("Main Camera");
        e.SetTag("MainCamera");
        e.GetTransform().SetPosition({0, 0, -10});
        camera = &e.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(5);
    }
    void TearDown() override { Engine::Platform::Reset(); }

    Engine::Testing::Harness harness;
    Engine::Camera* camera = nullptr;
};

TEST_F(GameExtensionsScene, VisibilityIsStrictlyInsideTheMainCameraView) {
    Engine::Entity& thing = Engine::Entity::Create("Thing");
    // x = 10 lies exactly on the edge and counts as outside; z = -20 is behind the camera, which
    // stands at z = -10.
    const std::pair<Vector3, bool> cases[] = {
        {{0, 0, 0}, true}, {{9.9f, 4.9f, 0}, true}, {{10, 0, 0}, false}, {{0, -5.01f, 0}, false}, {{0, 0, -20}, false},
    };
    for (const auto& [position, visible] : cases) {
        thing.GetTransform().SetPosition(position);
        EXPECT_EQ(Extensions::IsVisible(thing.GetTransform()), visible) << position;
    }
}

TEST_F(GameExtensionsScene, ScissoringKeepsTheFramingAndAnEmptyRectDrawsNothing) {
    const Vector3 world{2, 1, 0};
    // Taken before the scissoring, which changes the camera's viewport and projection. The point
    // lands at (2 + 10) / 20 = 0.6 across and (1 + 5) / 10 = 0.6 up.
    const Vector3 before = camera->WorldToViewportPoint(world);
    Extensions::SetScissorRect(*camera, {-0.25f, 0.5f, 0.75f, 0.75f});
    // Clipped to the screen: x from 0, width 0.5; height cut to what is left above 0.5.
    EXPECT_EQ(camera->ViewportRect(), Engine::Rect(0, 0.5f, 0.5f, 0.5f));
    // The framing stays full screen: a world point lands on the same screen fraction.
    const Engine::Vector4 clip = camera->ViewProjectionMatrix() * Engine::Vector4(world.x, world.y, world.z, 1.0f);
    // Clip coordinates run from -1 to 1 inside the viewport. Halving and adding 0.5 gives a
    // fraction of the viewport, and its offset and size turn that into a fraction of the screen,
    // comparable with the earlier one.
    const Engine::Rect v = camera->ViewportRect();
    EXPECT_NEAR(v.x + (clip.x / clip.w * 0.5f + 0.5f) * v.width, before.x, 1e-4f);
    EXPECT_NEAR(v.y + (clip.y / clip.w * 0.5f + 0.5f) * v.height, before.y, 1e-4f);

    // Starts right of the screen's edge at 1, so nothing is left after clipping. The projection
    // must cope with the zero width without producing NaN in any of its 16 elements.
    Extensions::SetScissorRect(*camera, {1.2f, 0.2f, 0.3f, 0.3f});
    EXPECT_EQ(camera->ViewportRect().width, 0.0f);
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(std::isnan(camera->ProjectionMatrix().m[i / 4][i % 4])) << i;
}

TEST_F(GameExtensionsScene, SortingOrdersShiftAndObjectsAreFoundByName) {
    Engine::Entity& root = Engine::Entity::Create("Tooth (3)");
    Engine::Entity& child = Engine::Entity::Create("Crown", &root);
    // Inactive on purpose: the order shift and the searches by name must reach it all the same.
    child.SetActive(false);
    auto& a = root.AddComponent<Engine::SpriteRenderer>();
    auto& b = child.AddComponent<Engine::SpriteRenderer>();
    a.SetSortingOrder(5);
    // Adds to the present order instead of replacing it, through the whole subtree: 5 + 10 = 15 on
    // the root and 0 + 10 = 10 on the child. The null call after it changes nothing.
    Extensions::SetOrderInLayer(&root, 10);
    Extensions::SetOrderInLayer(nullptr, 10);
    EXPECT_EQ(a.SortingOrder(), 15);
    EXPECT_EQ(b.SortingOrder(), 10);

    EXPECT_EQ(Helpers::Find("Crown"), &child);
    EXPECT_EQ(Helpers::Find<Engine::SpriteRenderer>("Crown"), &b);
    // The name matches, but without the requested component the result is null.
    EXPECT_EQ(Helpers::Find<Engine::Camera>("Crown"), nullptr);
    // Matches part of a name. The count has to be taken before "Box" is created below, as that
    // name contains an o as well.
    EXPECT_EQ(Helpers::FindAll("o").size(), 2u);  // "Tooth (3)" and "Crown"

    Engine::Entity& box = Engine::Entity::Create("Box");
    box.GetTransform().SetPosition({1, 2, 0});
    box.GetTransform().SetLocalScale({2, 1, 1});
    auto& collider = box.AddComponent<Engine::BoxCollider2D>();
    collider.SetSize({2, 4});
    collider.SetOffset({0.5f, 0});
    // The offset scales with the object: the centre is 1 + 0.5 * 2 = 2 across and 2 up, and the
    // size is 2 * 2 by 4 * 1, so the rect starts at (0, 0).
    EXPECT_EQ(Extensions::GetWorldBounds(collider), Engine::Rect(0, 0, 4, 4));
}

}  // namespace
