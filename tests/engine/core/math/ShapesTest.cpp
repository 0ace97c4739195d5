/*
 * Covers the geometric value types Rect, Bounds, Plane and Ray, mostly at their edges, where the
 * conventions differ. Rect treats its maximum edges as outside and needs shared area to overlap,
 * while Bounds includes its faces and counts touching boxes as intersecting. The mutation tests
 * run as a sequence, each step starting from the shape the previous one left, so reordering them
 * changes the expected numbers.
 */
#include <gtest/gtest.h>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Plane.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"

namespace Engine {
namespace {

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
    const Rect rect(1, 2, 4, 3);  // x 1..5, y 2..5
    struct Case {
        Vector2 point;
        bool inside;
    };
    // With maximum edges excluded, a point on the border between two adjacent rects belongs to one
    // of them, not both.
    const Case cases[] = {{{1, 2}, true},       {{3, 3}, true},  {{5, 3}, false},
                          {{3, 5}, false},      {{5, 5}, false}, {{4.999f, 4.999f}, true},
                          {{0.999f, 3}, false}, {{1, 5}, false}, {{5, 2}, false}};
    for (const Case& c : cases) EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point;
    EXPECT_TRUE(rect.Contains(Vector3(3, 3, 99)));  // z plays no part
    // A negative size is not reordered: this rect spans 3 to 5 geometrically, yet it contains
    // nothing.
    EXPECT_FALSE(Rect(5, 5, -2, -2).Contains({4, 4}));
    EXPECT_FALSE(Rect(0, 0, 0, 0).Contains({0, 0}));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    const Rect rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.Overlaps({1, 1, 2, 2}));
    EXPECT_TRUE(rect.Overlaps({0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(rect.Overlaps({2, 0, 1, 1}));  // touching edge
    EXPECT_FALSE(rect.Overlaps({0, -1, 2, 1}));
    EXPECT_FALSE(rect.Overlaps({3, 3, 1, 1}));
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge) {
    Rect rect = Rect::MinMaxRect(1, 2, 5, 6);
    // Moving the left edge from 1 to 0 widens the rect from 4 to 5, so the right edge stays at 5.
    rect.SetXMin(0);
    EXPECT_EQ(rect, Rect(0, 2, 5, 4));
    rect.SetYMax(10);
    EXPECT_EQ(rect, Rect(0, 2, 5, 8));
    rect.SetMin({1, 4});
    EXPECT_EQ(rect.Max(), Vector2(5, 10));
    EXPECT_EQ(rect.Size(), Vector2(4, 6));
    // Unlike the edge setters, this keeps the size: half of (4, 6) is taken off the new centre,
    // giving a corner at (-2, -3).
    rect.SetCenter({0, 0});
    EXPECT_EQ(rect, Rect(-2, -3, 4, 6));
    EXPECT_EQ(rect.Center(), Vector2(0, 0));
}

TEST(Rect, NormalizedCoordinatesClampToTheRect) {
    const Rect rect(10, 20, 100, 50);
    EXPECT_EQ(Rect::NormalizedToPoint(rect, {0.5f, 1}), Vector2(60, 70));
    EXPECT_EQ(Rect::NormalizedToPoint(rect, {-1, 2}), Vector2(10, 70));
    // Each axis is offset over size: (35 - 10) / 100 = 0.25 and (45 - 20) / 50 = 0.5.
    EXPECT_EQ(Rect::PointToNormalized(rect, {35, 45}), Vector2(0.25f, 0.5f));
    EXPECT_EQ(Rect::PointToNormalized(rect, {0, 1000}), Vector2(0, 1));
    // A rect without size would divide by zero, so both coordinates are 0.
    EXPECT_EQ(Rect::PointToNormalized(Rect(1, 1, 0, 0), {5, 5}), Vector2(0, 0));
}

TEST(Bounds, GrowsAndTests) {
    Bounds box(Vector3(1, 1, 1), Vector3(2, 2, 2));  // centre and full size
    EXPECT_EQ(box.extents, Vector3(1, 1, 1));
    EXPECT_EQ(box.Min(), Vector3(0, 0, 0));
    EXPECT_TRUE(box.Contains({2, 2, 2}));  // faces included
    EXPECT_FALSE(box.Contains({2, 2, 2.01f}));

    box.Encapsulate(Vector3(-1, 0, 4));
    EXPECT_EQ(box.Min(), Vector3(-1, 0, 0));
    EXPECT_EQ(box.Max(), Vector3(2, 2, 4));
    // This box reaches up to y = 5.5 and down to z = -0.5, so it moves the minimum z as well.
    box.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(box.Max(), Vector3(2, 5.5f, 4));
    // The amount is added to the full size, so each face moves by 1, taking the minimum z from
    // -0.5 to -1.5.
    box.Expand(2);
    EXPECT_EQ(box.Min(), Vector3(-2, -1, -1.5f));

    Bounds unit(Vector3::Zero(), Vector3::One());
    EXPECT_TRUE(unit.Intersects(Bounds(Vector3(1, 0, 0), Vector3::One())));  // touching faces
    EXPECT_FALSE(unit.Intersects(Bounds(Vector3(1.01f, 0, 0), Vector3::One())));
    EXPECT_EQ(unit.ClosestPoint({5, 0.1f, -5}), Vector3(0.5f, 0.1f, -0.5f));
    EXPECT_EQ(unit.ClosestPoint({0.1f, 0.2f, 0.3f}), Vector3(0.1f, 0.2f, 0.3f));

    Bounds set;
    set.SetMinMax({-1, -2, -3}, {1, 2, 3});
    EXPECT_EQ(set, Bounds(Vector3::Zero(), Vector3(2, 4, 6)));
}

TEST(Plane, SidesDistancesAndRaycasts) {
    // Without normalizing, the normal of length 3 would triple the distances below.
    Plane ground(Vector3(0, 3, 0), Vector3(0, 1, 0));  // y = 1, normal normalized
    EXPECT_EQ(ground.normal, Vector3::Up());
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 4, 5}), 3.0f);
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FALSE(ground.GetSide({0, 0, 0}));

    struct Case {
        Ray ray;
        bool hit;
        float enter;
    };
    // Distances are in world units because the ray direction is normalized: the first ray enters
    // at 4 despite its direction of length 2, and the slanted one at 4 * sqrt(2), about 5.657. A
    // plane behind the origin is a miss that still reports its signed distance.
    const Case cases[] = {
        {Ray({0, 5, 0}, {0, -2, 0}), true, 4},
        {Ray({0, 5, 0}, {0, -1, 1}), true, 5.656854f},
        {Ray({0, 5, 0}, {1, 0, 0}), false, 0},   // parallel
        {Ray({0, 5, 0}, {0, 1, 0}), false, -4},  // plane behind the origin
    };
    for (const Case& c : cases) {
        // The arbitrary start value proves that enter is written on a miss too.
        float enter = 123;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
        if (c.hit) {
            EXPECT_NEAR(ground.GetDistanceToPoint(c.ray.GetPoint(enter)), 0.0f, 1e-5f);
        }
    }

    // The order of the points sets the normal: the cross product of the edges from the first point
    // to the second and third is +Z. Swapping two points would flip it and the sign of the
    // distance.
    Plane screen(Vector3(0, 0, 5), Vector3(1, 0, 5), Vector3(0, 1, 5));
    EXPECT_EQ(screen.normal, Vector3::Forward());
    EXPECT_FLOAT_EQ(screen.GetDistanceToPoint(Vector3::Zero()), -5.0f);
}

}  // namespace
}  // namespace Engine
