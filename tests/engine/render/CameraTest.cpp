/*
 * Checks the camera's coordinate conversions, culling, main camera choice, aspect and projection
 * against values worked out by hand. The tests open no display: each one builds a Harness, and
 * where pixels matter it writes the screen size into Platform::State() before asking the camera
 * anything. MakeCamera puts each camera on an entity of its own, and ExpectNear compares vectors
 * component by component. Loops that build several cameras disable each one before making the
 * next.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"

using namespace Engine;

namespace {

Camera& MakeCamera(const char* name, Vector3 position, Vector3 euler = {}) {
    auto& e = Entity::Create(name);
    e.GetTransform().SetPosition(position);
    e.GetTransform().SetEulerAngles(euler);
    return e.AddComponent<Camera>();
}

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Camera, OrthographicConversionsMatchThePixelGrid) {
    Testing::Harness h;
    Platform::State().screenWidth = 1280;
    Platform::State().screenHeight = 720;
    Camera& camera = MakeCamera("Main Camera", {2, 1, -10});
    camera.SetOrthographicSize(5);
    // Half height 5 units over 360 pixels: 72 pixels per unit; the camera centre is the screen centre.
    ExpectNear(camera.WorldToScreenPoint({2, 1, 0}), {640, 360, 10}, 1e-3f);
    // One unit right of and one below the camera centre (2, 1): 640 + 72 = 712 and 360 - 72 = 288.
    // The z result is the depth in front of the camera, 0 - (-10) = 10.
    ExpectNear(camera.WorldToScreenPoint({3, 0, 0}), {712, 288, 10}, 1e-3f);
    // Pixel (0, 0) is the bottom-left corner: half a view left of x = 2 and 5 units below y = 1,
    // so y is -4. The z passed in is a depth, so 10 in front of z = -10 lands on world z = 0.
    ExpectNear(camera.ScreenToWorldPoint({0, 0, 10}), {2 - 5 * 1280.0f / 720.0f, -4, 0}, 1e-3f);
    // y = 6 is the centre 1 plus the half height 5, the top edge, hence 1.0. Depth stays in world
    // units: 5 + 10 = 15.
    ExpectNear(camera.WorldToViewportPoint({2, 6, 5}), {0.5f, 1.0f, 15}, 1e-4f);
    Ray ray = camera.ScreenPointToRay({640, 360, 0});
    ExpectNear(ray.direction, {0, 0, 1}, 1e-5f);
    EXPECT_NEAR(ray.origin.z, -10 + camera.NearClipPlane(), 1e-4f);
}

TEST(Camera, ConversionsRoundTripInBothProjections) {
    Testing::Harness h;
    Platform::State().screenWidth = 800;
    Platform::State().screenHeight = 600;
    struct Case {
        bool orthographic;
        Vector3 position, euler;
        Rect viewport;
    };
    // Covers both projections, each once plain and once with a rotation and a partial viewport, so
    // an offset or rotation missing from one direction breaks the round trip.
    const Case cases[] = {
        {true, {0, 0, -10}, {}, {0, 0, 1, 1}},
        {true, {3, -2, -5}, {0, 0, 30}, {0.25f, 0, 0.5f, 1}},
        {false, {0, 0, -10}, {}, {0, 0, 1, 1}},
        {false, {1, 2, -8}, {10, -20, 5}, {0, 0.5f, 1, 0.5f}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-4, 3, 20}};
    for (const Case& c : cases) {
        Camera& camera = MakeCamera("cam", c.position, c.euler);
        camera.SetOrthographic(c.orthographic);
        camera.SetViewportRect(c.viewport);
        for (const Vector3& p : points) {
            SCOPED_TRACE(testing::Message() << "ortho " << c.orthographic << " point " << p);
            Vector3 screen = camera.WorldToScreenPoint(p);
            // The screen point still carries its depth in z, without which a perspective pixel
            // would fix only a line and not a point.
            ExpectNear(camera.ScreenToWorldPoint(screen), p, 2e-3f);
            Vector3 viewport = camera.WorldToViewportPoint(p);
            ExpectNear(camera.ViewportToWorldPoint(viewport), p, 2e-3f);
            // The ray through the point's screen position passes through the point.
            Ray ray = camera.ScreenPointToRay(screen);
            Vector3 towards = p - ray.origin;
            // The cross product vanishes when the two directions are parallel, so its length
            // measures how far the ray misses the point.
            EXPECT_NEAR(Vector3::Cross(towards.Normalized(), ray.direction).Magnitude(), 0.0f, 1e-3f);
        }
        camera.SetEnabled(false);
    }
}

TEST(Camera, FrustumKeepsWhatIsInViewAndDropsWhatIsNot) {
    Testing::Harness h;
    Platform::State().screenWidth = 1280;
    Platform::State().screenHeight = 720;
    for (bool ortho : {true, false}) {
        Camera& camera = MakeCamera("cam", {0, 0, -10});
        camera.SetOrthographic(ortho);
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        EXPECT_TRUE(camera.IsVisible(Bounds({0, 0, 0}, {1, 1, 0})));
        // With orthographic size 5 the half width is 5 * 1280 / 720, about 8.89, so the box has
        // its centre inside the view and its right side outside.
        EXPECT_TRUE(camera.IsVisible(Bounds({8.5f, 0, 0}, {1, 1, 0}))) << "straddles the right edge";
        EXPECT_FALSE(camera.IsVisible(Bounds({20, 0, 0}, {1, 1, 0})));
        EXPECT_FALSE(camera.IsVisible(Bounds({0, 0, -20}, {1, 1, 1}))) << "behind the camera";
        EXPECT_FALSE(camera.IsVisible(Bounds({0, 0, 2000}, {1, 1, 1}))) << "beyond the far plane";
        camera.SetEnabled(false);
    }
}

// Each new camera outranks the one before it, so creation order alone cannot explain the results.
TEST(Camera, MainPrefersTheTagThenTheNameThenTheFirst) {
    Testing::Harness h;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera("Side", {});
    EXPECT_EQ(Camera::Main(), &first);
    Camera& named = MakeCamera("Main Camera", {});
    EXPECT_EQ(Camera::Main(), &named);
    Camera& tagged = MakeCamera("Other", {});
    tagged.GetEntity().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &tagged);
    // Disabling takes a camera out of both Main and AllCameras: the named one wins again, and two
    // of the three remain listed.
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &named);
    EXPECT_EQ(Camera::AllCameras().size(), 2u);
}

TEST(Camera, AspectAndProjectionFollowThePixelRectUntilSet) {
    Testing::Harness h;
    Platform::State().screenWidth = 1000;
    Platform::State().screenHeight = 500;
    Camera& camera = MakeCamera("cam", {});
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    camera.SetViewportRect({0, 0, 0.5f, 1});
    // Half of the 1000 pixel width is 500, equal to the height, so the aspect drops from 2 to 1.
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    EXPECT_EQ(camera.PixelWidth(), 500);
    Matrix4x4 custom = Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 10);
    camera.SetProjectionMatrix(custom);
    EXPECT_EQ(camera.ProjectionMatrix(), custom);
    camera.ResetProjectionMatrix();
    EXPECT_FALSE(camera.ProjectionMatrix() == custom);
}

}  // namespace
