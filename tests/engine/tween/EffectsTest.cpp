/*
 * Plays punch, shake, jump and path tweens on transforms one frame at a time and checks the motion
 * they trace. Most checks go through a helper that steps the harness until the tween ends and lets
 * the test sample the transform after each frame. The samples are gathered into extremes, flags or
 * lists, which are judged once the tween is gone. Path orientation is instead read part way along,
 * while the tween is still running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// Steps until the tween is gone, calling sample after every frame.
template <class F>
int PlayOut(Testing::Harness& h, const Tween& tween, F&& sample) {
    int frames = 0;
    // The cap ends the loop for a tween that never finishes, so the test fails on its checks and
    // does not hang. Sampling follows the step, so the frame that ends the tween is sampled too.
    while (tween.IsActive() && frames < 10000) {
        h.Step();
        ++frames;
        sample();
    }
    return frames;
}

TEST(TweenEffects, PunchesGoOutTowardsThePunchAndReturnToTheStart) {
    enum class Kind { Position, Scale, Rotation };
    for (Kind kind : {Kind::Position, Kind::Scale, Kind::Rotation}) {
        Testing::Harness h;
        auto& e = Entity::Create("button");
        Transform& t = e.GetTransform();
        t.SetLocalPosition({2, 3, 0});
        t.SetLocalScale({1, 1, 1});
        t.SetLocalEulerAngles({0, 0, 10});
        const Vector3 punch{0.5f, 0.25f, 0.0f};
        // Gives the offset from the start pose in whichever property this round punches, so the
        // checks below can be shared by all three kinds.
        auto read = [&] {
            if (kind == Kind::Position) return t.LocalPosition() - Vector3(2, 3, 0);
            if (kind == Kind::Scale) return t.LocalScale() - Vector3(1, 1, 1);
            // The angle is compared the short way round: a reading of 350 against the start of 10
            // counts as 20 degrees, not 340.
            return Vector3(0, 0, Mathf::DeltaAngle(10.0f, t.LocalEulerAngles().z));
        };
        const Vector3 rotationPunch{0, 0, 30};
        Tween tween = kind == Kind::Position ? Tweens::PunchPosition(t, punch, 0.5f)
                      : kind == Kind::Scale  ? Tweens::PunchScale(t, punch, 0.5f, 6, 0.5f)
                                             : Tweens::PunchRotation(t, rotationPunch, 0.5f);
        const Vector3 along = kind == Kind::Rotation ? rotationPunch : punch;
        float first = 0.0f, furthest = 0.0f;
        PlayOut(h, tween, [&] {
            const Vector3 offset = read();
            // Keeps the first dot product that is not zero; its sign tells whether the motion set
            // out along the punch or against it. If nothing moves it stays 0 and the check below
            // fails.
            if (first == 0.0f) first = Vector3::Dot(offset, along);
            furthest = std::max(furthest, offset.Magnitude());
        });
        const int k = static_cast<int>(kind);
        EXPECT_GT(first, 0.0f) << k << ": the first move is towards the punch";
        // The punch is a limit that the motion must also nearly reach. For the position punch the
        // length is about 0.559, so the furthest offset has to lie between about 0.447 and that.
        EXPECT_LE(furthest, along.Magnitude() + 1e-4f) << k;
        EXPECT_GT(furthest, along.Magnitude() * 0.8f) << k;
        EXPECT_NEAR(read().Magnitude(), 0.0f, 1e-4f) << k << ": back at the start";
    }
}

TEST(TweenEffects, ShakesStayWithinTheirStrengthAndEndAtTheStart) {
    struct Case {
        const char* name;
        bool vector;
        Vector3 strength;  // the bound per axis (the float form: the length bound in X and Y)
    };
    const Case cases[] = {
        {"float strength", false, {0.5f, 0.5f, 0.0f}},
        {"vector strength", true, {1.0f, 0.0f, 0.25f}},
    };
    for (const Case& c : cases) {
        Testing::Harness h;
        // A fixed seed makes the numbers drawn from Random repeat on each run. How far a shake
        // happens to go matters to the 0.2 check below.
        Random::SetSeed(7);
        auto& e = Entity::Create("tooth");
        Transform& t = e.GetTransform();
        t.SetLocalPosition({1, 1, 1});
        Tween tween = c.vector ? Tweens::ShakePosition(t, 1.0f, c.strength, 12, 90.0f, false)
                               : Tweens::ShakePosition(t, 1.0f, 0.5f);
        float furthest = 0.0f;
        // Once false it stays false, so one check after the tween covers all its frames.
        bool within = true;
        PlayOut(h, tween, [&] {
            const Vector3 offset = t.LocalPosition() - Vector3(1, 1, 1);
            furthest = std::max(furthest, offset.Magnitude());
            if (c.vector) {
                // Each axis has its own bound, and an axis with zero strength must not move at
                // all, hence the exact comparison for y.
                within = within && std::fabs(offset.x) <= c.strength.x + 1e-5f && offset.y == 0.0f &&
                         std::fabs(offset.z) <= c.strength.z + 1e-5f;
            } else {
                within = within && offset.Magnitude() <= 0.5f + 1e-5f && offset.z == 0.0f;
            }
        });
        EXPECT_TRUE(within) << c.name;
        EXPECT_GT(furthest, 0.2f) << c.name << ": it does shake";
        EXPECT_EQ(t.LocalPosition(), Vector3(1, 1, 1)) << c.name;
    }

    Testing::Harness h;
    auto& e = Entity::Create("lamp");
    Transform& t = e.GetTransform();
    Tween spin = Tweens::ShakeRotation(t, 0.5f, 20.0f);
    bool aboutZOnly = true;
    PlayOut(h, spin, [&] {
        const Vector3 euler = t.LocalEulerAngles();
        // Measured from 0 the short way round, so a swing to -5 that reads as 355 still counts as
        // 5 degrees.
        aboutZOnly = aboutZOnly && euler.x == 0.0f && euler.y == 0.0f &&
                     std::fabs(Mathf::DeltaAngle(0.0f, euler.z)) <= 20.0f + 1e-3f;
    });
    EXPECT_TRUE(aboutZOnly);
    EXPECT_EQ(t.LocalRotation(), Quaternion::Identity());
}

TEST(TweenEffects, JumpHopsToTheEndPoint) {
    // At an eighth of a second per frame the one-second jump takes 8 frames, 4 for each hop. The
    // height after frame 2 is therefore the first top, after frame 4 the landing and after frame 6
    // the second top.
    Testing::Harness h(0.125f);
    auto& e = Entity::Create("frog");
    Transform& t = e.GetTransform();
    // Linear easing keeps the tops and landings on those frames.
    Tween jump = Tweens::Jump(t, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    std::vector<float> heights;
    PlayOut(h, jump, [&] { heights.push_back(t.Position().y); });
    ASSERT_EQ(heights.size(), 8u);
    EXPECT_NEAR(heights[1], 2.0f, 1e-5f) << "top of the first hop";
    EXPECT_NEAR(heights[3], 0.0f, 1e-5f) << "landing between hops";
    EXPECT_NEAR(heights[5], 2.0f, 1e-5f);
    EXPECT_EQ(t.Position(), Vector3(4, 0, 0));
}

TEST(TweenEffects, PathsPassThroughTheirWaypoints) {
    struct Case {
        const char* name;
        PathOptions options;
        // Expected indexes in order of report. Index 0 is the starting point, so waypoints[w] is
        // reported as w + 1, and a closed path reports 0 again when it comes back.
        std::vector<int> reported;
    };
    const std::vector<Vector3> waypoints{{2, 0, 0}, {2, 2, 0}, {0, 3, 0}};
    const Case cases[] = {
        {"linear", {}, {0, 1, 2, 3}},
        {"curved", {.type = PathType::CatmullRom}, {0, 1, 2, 3}},
        {"curved and closed", {.type = PathType::CatmullRom, .closed = true}, {0, 1, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        Testing::Harness h(1.0f / 120.0f);
        auto& e = Entity::Create("bee");
        Transform& t = e.GetTransform();
        std::vector<int> reported;
        std::vector<Vector3> whereReported;
        std::vector<Vector3> trail;
        // The position is stored inside the callback, so a report made at the wrong place is
        // caught even if the trail itself passes the waypoint.
        Tween path = Tweens::Path(t, waypoints, 2.0f, c.options).SetEase(Ease::Linear).OnWaypointChange([&](int i) {
            reported.push_back(i);
            whereReported.push_back(t.Position());
        });
        PlayOut(h, path, [&] { trail.push_back(t.Position()); });
        // Has to stop the test on a mismatch, because the loop below indexes whereReported up to
        // the number of waypoints.
        ASSERT_EQ(reported, c.reported) << c.name;
        // One frame moves the length over 240 frames; no path here is longer than 14.
        const float step = 14.0f / 240.0f;
        for (size_t w = 0; w < waypoints.size(); ++w) {
            float nearest = 1e9f;
            for (const Vector3& p : trail) nearest = std::min(nearest, Vector3::Distance(p, waypoints[w]));
            EXPECT_LT(nearest, step) << c.name << ", waypoint " << w;
            EXPECT_LT(Vector3::Distance(whereReported[w + 1], waypoints[w]), step) << c.name << ", waypoint " << w;
        }
        // The closed path ends at the origin, where it set out, and the open ones on the last
        // waypoint.
        EXPECT_EQ(t.Position(), c.options.closed ? Vector3::Zero() : waypoints.back()) << c.name;
    }

    Testing::Harness h(0.25f);
    auto& e = Entity::Create("fish");
    Tweens::Path(e.GetTransform(), {{0, 4, 0}}, 1.0f, {.orientation = PathOrientation::ToPath2D});
    // Two frames of 0.25 s stop halfway along the one-second path, so the heading is read while
    // moving.
    h.Step(2);
    EXPECT_NEAR(e.GetTransform().EulerAngles().z, 90.0f, 1e-3f) << "right points up the path";

    auto& car = Entity::Create("car");
    // The target also lies 3 units up, but the heading ignores height: only the X part counts,
    // which gives 90 degrees about Y and no tilt.
    Tweens::Path(car.GetTransform(), {{4, 3, 0}}, 1.0f, {.orientation = PathOrientation::TopDown2D});
    h.Step(2);
    EXPECT_NEAR(car.GetTransform().EulerAngles().y, 90.0f, 1e-3f) << "forward turns to +X about Y only";
    EXPECT_NEAR(car.GetTransform().EulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
