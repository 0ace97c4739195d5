/*
 * Runs a table of one-second linear tweens on transforms, rects and a getter/setter pair, then one
 * colour tween, and compares values halfway and at the end. Each row brings two functions: one
 * prepares the entity and returns the tween, the other reads a single number back. The loop adds
 * the ease and the clock. With frames of 0.25 s, two steps are half a tween and four are all of
 * it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/RectTransform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// Each case makes a linear 1 s tween on a fresh entity and reads one number of it after
// 0.5 s and at the end.
TEST(TweenTargets, TransformRectAndGenericTweensReachTheirValues) {
    struct Case {
        const char* name;
        std::function<Tween(Entity&)> make;
        std::function<float(Entity&)> read;
        // Angle rows read through DeltaAngle from 0, so 270 comes out as -90 and a tiny error
        // around 0 cannot show up as nearly 360.
        float half, end;
    };
    // The snapped move stands at 2.5 halfway and must read 2, so this tie does not round up. The
    // size row reads 200 on its way to 300, which means it starts from 100.
    const Case cases[] = {
        {"rotate the short way from 350 to 10",
         [](Entity& e) {
             e.GetTransform().SetEulerAngles({0, 0, 350});
             return Tweens::Rotate(e.GetTransform(), {0, 0, 10}, 1.0f);
         },
         [](Entity& e) { return Mathf::DeltaAngle(0.0f, e.GetTransform().EulerAngles().z); }, 0.0f, 10.0f},
        {"full rotation turns one and a half times",  // halfway at 270: the short way would be at 90
         [](Entity& e) { return Tweens::LocalRotate(e.GetTransform(), {0, 0, 540}, 1.0f, RotateMode::Full); },
         [](Entity& e) { return Mathf::DeltaAngle(0.0f, e.GetTransform().LocalEulerAngles().z); }, -90.0f, 180.0f},
        {"full rotation passes the long way",
         [](Entity& e) {
             // Going down from 350 to 10 covers 340 degrees, so halfway is 350 - 170 = 180; the
             // short way would pass 0.
             e.GetTransform().SetEulerAngles({0, 0, 350});
             return Tweens::Rotate(e.GetTransform(), {0, 0, 10}, 1.0f, RotateMode::Full);
         },
         [](Entity& e) { return Mathf::DeltaAngle(0.0f, e.GetTransform().EulerAngles().z); }, 180.0f, 10.0f},
        {"uniform scale", [](Entity& e) { return Tweens::Scale(e.GetTransform(), 3.0f, 1.0f); },
         [](Entity& e) { return e.GetTransform().LocalScale().z; }, 2.0f, 3.0f},
        {"snapped move", [](Entity& e) { return Tweens::MoveY(e.GetTransform(), 5.0f, 1.0f, true); },
         [](Entity& e) { return e.GetTransform().Position().y; }, 2.0f, 5.0f},
        {"anchored position",
         [](Entity& e) { return Tweens::AnchorPos(*e.GetRectTransform(), {40, -20}, 1.0f); },
         [](Entity& e) { return e.GetRectTransform()->AnchoredPosition().y; }, -10.0f, -20.0f},
        {"size delta", [](Entity& e) { return Tweens::SizeDelta(*e.GetRectTransform(), {300, 100}, 1.0f); },
         [](Entity& e) { return e.GetRectTransform()->SizeDelta().x; }, 200.0f, 300.0f},
        {"generic quaternion",
         [](Entity& e) {
             // The getter and setter run long after this function has returned, so they hold a
             // copied pointer.
             Transform* t = &e.GetTransform();
             return Tweens::To([t] { return t->LocalRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                               Quaternion::Euler(0, 0, 90), 1.0f)
                 .SetTarget(t);
         },
         [](Entity& e) { return e.GetTransform().LocalEulerAngles().z; }, 45.0f, 90.0f},
    };
    for (const Case& c : cases) {
        Testing::Harness h(0.25f);
        auto& e = Entity::Create("e", nullptr, true);
        Tween tween = c.make(e).SetEase(Ease::Linear);
        h.Step(2);
        EXPECT_NEAR(c.read(e), c.half, 1e-3f) << c.name;
        h.Step(2);
        EXPECT_FALSE(tween.IsActive()) << c.name;
        EXPECT_NEAR(c.read(e), c.end, 1e-3f) << c.name;
    }
}

TEST(TweenTargets, ColourTweensChannelByChannel) {
    Testing::Harness h(0.25f);
    Color color = Color::White();
    // Red goes from 1 to 1 and must stay put while the other three channels fall from 1 to 0.
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color(1, 0, 0, 0), 1.0f).SetEase(Ease::Linear);
    h.Step(2);
    EXPECT_EQ(color, Color(1, 0.5f, 0.5f, 0.5f));
}

}  // namespace
