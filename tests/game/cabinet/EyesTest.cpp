// Pupils looking toward a point inside their eye area, scaled or not.
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/testing/Harness.h"
#include "game/cabinet/Eye2D.h"

namespace {

using Engine::Vector3;

TEST(Eye2DTest, ThePupilMovesByTheDirectionScaledIntoTheEyeAreaWhateverTheEyesScale) {
    Engine::Testing::Harness h;
    struct Case {
        float eyeScale;
        Vector3 point;
        Vector3 expected;
    };
    // Eye centre at (1, 1), area (0.5, 1): a point straight right moves the pupil 0.5 right
    // (times the eye's scale), straight up 1 up; the old rule put an unscaled pupil at C + E.
    for (const Case& c : {Case{1.0f, {5, 1, 0}, {1.5f, 1, 0}}, Case{1.0f, {1, 9, 0}, {1, 2, 0}},
                          Case{2.0f, {5, 1, 0}, {2, 1, 0}}, Case{1.0f, {1, -3, 0}, {1, 0, 0}}}) {
        Engine::Entity& center = Engine::Entity::Create("Eye");
        center.GetTransform().SetPosition({1, 1, 0});
        center.GetTransform().SetLocalScale({c.eyeScale, c.eyeScale, 1});
        auto& pupil = Engine::Entity::Create("Pupil").AddComponent<Velmora::Eye2D>();
        pupil.m_center = &center.GetTransform();
        pupil.m_eyeDimensions = {0.5f, 1.0f};
        pupil.LookAt(c.point);
        const Vector3 at = pupil.GetTransform().Position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
        pupil.Release();
        EXPECT_NEAR(pupil.GetTransform().Position().x, 1.0f, 1e-4f) << "released pupils go back to the middle";
    }
}

}  // namespace
