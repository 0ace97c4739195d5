// The camera's focus animator: a focus replaces the running tweens and an unfocus returns to
// the view collected last.
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/foundation/CameraFocusAnimator.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Engine::Vector3;

// One camera goes through two overlapping focuses and then an unfocus, on simulated frames. The
// second focus starts one frame after the first, so the camera has to settle on the second target
// with nothing left animating. The unfocus then has to bring back the position and size that
// CollectDefaults read.
TEST(CameraFocusTest, FocusThenUnfocusReturnsToTheCollectedView) {
    Engine::Testing::Harness h;
    Engine::Entity& cameraObject = Engine::Entity::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(5);
    auto& animator = cameraObject.AddComponent<Velmora::CameraFocusAnimator>();
    animator.SetMoveTime(0.5f);
    animator.SetOrthoTime(-1.0f);
    EXPECT_EQ(animator.orthoTime(), 0.0f);

    cameraObject.GetTransform().SetPosition({1, 0, -10});
    camera.SetOrthographicSize(4);
    // Both values were changed after the animator was added, so ending at x = 1 and size 4, not x
    // = 0 and size 5, shows that this call sets the return view.
    animator.CollectDefaults();
    animator.FocusCamera({3, 2, -10}, 2);
    h.Step();
    animator.FocusCamera({-3, -2, -10}, 1);  // replaces the first focus before it ends
    h.Advance(1.0);
    FoundationTests::ExpectNear(cameraObject.GetTransform().Position(), {-3, -2, -10});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 1.0f);
    EXPECT_FALSE(animator.isAnimating());

    animator.UnfocusCamera();
    h.Advance(1.0);
    FoundationTests::ExpectNear(cameraObject.GetTransform().Position(), {1, 0, -10});
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 4.0f);
}

}  // namespace
