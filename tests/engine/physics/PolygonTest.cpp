// Polygon paths: splitting concave outlines into pieces Box2D takes, and the collider built
// from them.
#include <cmath>
#include <numeric>

#include "PhysicsFixture.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"

namespace PhysicsTest {
namespace {

// Shoelace sum over the edges, with the modulo closing the outline. The result is signed: the unit
// square gives 1 when listed counter-clockwise and -1 when listed clockwise, so a piece with the
// wrong winding lowers a total instead of adding to it.
double Area(const std::vector<Vector2>& polygon) {
    double area = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += 0.5 * (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y);
    }
    return area;
}

// Takes the cross product at each run of three neighbouring corners, wrapping at the end. A left
// turn is positive: (0,0), (1,0), (1,1) gives 1. A right turn is negative and fails, while the
// small tolerance lets straight runs and rounding through.
bool IsConvexCounterClockwise(const std::vector<Vector2>& polygon) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()], c = polygon[(i + 2) % polygon.size()];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
    }
    return true;
}

// Places 2 * points corners counter-clockwise, alternating between the two radii. Star(7, 2, 1)
// has 14 corners. The line between neighbouring tips passes the centre at 2 * cos(pi / 7), about
// 1.8, so the inner corners at radius 1 are real dents and the outline is concave.
std::vector<Vector2> Star(int points, float outer, float inner) {
    std::vector<Vector2> star;
    for (int i = 0; i < 2 * points; ++i) {
        float angle = 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        star.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return star;
}

// A U opening upwards: 3 wide, 2 high, with a 1-wide notch 1.5 deep in the middle.
const std::vector<Vector2> kU = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 0.5f}, {1, 0.5f}, {1, 2}, {0, 2}};

struct PathCase {
    const char* name;
    std::vector<Vector2> path;
    double area;     // of the whole outline; 0 when it must be refused
    // An upper bound rather than an exact count, so a split into fewer pieces passes too. It is
    // not read for refused paths.
    size_t maxPieces;
};

class Decomposition : public ::testing::TestWithParam<PathCase> {};

TEST_P(Decomposition, PiecesAreConvexSmallAndCoverTheOutline) {
    const PathCase& c = GetParam();
    ConvexDecomposition result = DecomposePolygon(c.path);
    // The exact comparison works because the refused cases carry a literal 0.0 as a marker, not a
    // computed area.
    if (c.area == 0.0) {
        EXPECT_TRUE(result.pieces.empty());
        EXPECT_FALSE(result.error.empty());
        return;
    }
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_LE(result.pieces.size(), c.maxPieces);
    double total = 0.0;
    for (const auto& piece : result.pieces) {
        EXPECT_GE(piece.size(), 3u);
        // Eight corners is Box2D's default limit for one polygon.
        EXPECT_LE(piece.size(), 8u);
        EXPECT_TRUE(IsConvexCounterClockwise(piece));
        total += Area(piece);
    }
    // The convexity checks say nothing about coverage; the sum does, since a gap lowers it and an
    // overlap raises it.
    EXPECT_NEAR(total, c.area, 1e-4);
}

// The areas are worked out by hand. The U is 3 * 2 less the notch of 1 * 1.5, so 4.5. The circle
// is 20 triangles of sin(18 degrees) / 2. The star is 14 triangles of 0.5 * 2 * 1 * sin(pi / 7). A
// convex outline of 20 corners makes 18 triangles and a piece of eight corners holds 6, so three
// pieces is the least possible and four are allowed.
INSTANTIATE_TEST_SUITE_P(
    Paths, Decomposition,
    ::testing::Values(
        PathCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0, 1},
        PathCase{"ClockwiseWithRepeatsAndStraightRuns", {{0, 0}, {0, 1}, {0, 1}, {0.5f, 1}, {1, 1}, {1, 0}, {0, 0}}, 1.0, 1},
        PathCase{"UShape", kU, 4.5, 3},
        PathCase{"CircleOf20", [] {
                     std::vector<Vector2> circle;
                     for (int i = 0; i < 20; ++i)
                         circle.push_back({std::cos(0.314159265f * i), std::sin(0.314159265f * i)});
                     return circle;
                 }(),
                 20 * 0.5 * std::sin(0.314159265), 4},
        PathCase{"StarOf7", Star(7, 2.0f, 1.0f), 7 * 2.0 * std::sin(3.14159265 / 7.0), 14},
        PathCase{"Bowtie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0.0, 0},
        PathCase{"TwoPoints", {{0, 0}, {1, 0}}, 0.0, 0},
        PathCase{"AllOnALine", {{0, 0}, {1, 0}, {2, 0}}, 0.0, 0},
        PathCase{"NotFinite", {{0, 0}, {1, 0}, {NAN, 1}}, 0.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ConcavePolygonColliderHasTheShapeOfItsPath) {
    Entity& cup = Entity::Create("Cup");
    auto& polygon = cup.AddComponent<PolygonCollider2D>();
    EXPECT_TRUE(polygon.SetPath(0, kU));
    EXPECT_GE(polygon.GetShapeCount(), 2);
    EXPECT_TRUE(polygon.OverlapPoint({0.5f, 1.5f})) << "left arm";
    EXPECT_TRUE(polygon.OverlapPoint({2.5f, 1.5f})) << "right arm";
    EXPECT_TRUE(polygon.OverlapPoint({1.5f, 0.25f})) << "bottom";
    EXPECT_FALSE(polygon.OverlapPoint({1.5f, 1.0f})) << "the notch is empty";
    Bounds bounds = polygon.GetBounds();
    EXPECT_NEAR(bounds.Size().x, 3.0f, 1e-3f);

    // A ball dropped into the notch comes to rest on its floor, not on the arms' tops.
    Entity& ball = Ball("Ball", {1.5f, 3.0f}, 0.3f);
    ball.AddComponent<Rigidbody2D>();
    Steps(150);
    // Floor of the notch at 0.5 plus the radius 0.3. A ball caught on the arms would stay near
    // 2.3. The ball has 0.2 of room on either side, which is where the tolerance for x comes from.
    EXPECT_NEAR(Position(ball).y, 0.8f, 0.03f);
    EXPECT_NEAR(Position(ball).x, 1.5f, 0.2f);
}

TEST_F(PhysicsTest, PolygonPathsFollowOffsetScaleAndMirroring) {
    Entity& e = Entity::Create("Mirrored");
    // The negative x scale also reverses the winding of the path in world space, from
    // counter-clockwise to clockwise.
    e.GetTransform().SetLocalScale({-2, 1, 1});
    auto& polygon = e.AddComponent<PolygonCollider2D>();
    polygon.SetOffset({1, 0});
    polygon.SetPath(0, kU);
    // Local (x + 1) scaled by -2: the left arm (local 0.5) lands at -3.
    EXPECT_TRUE(Physics2D::OverlapPoint({-3.0f, 1.5f}) == &polygon);
    // Local 1.5 maps to (1.5 + 1) * -2 = -5, and the right arm at 2.5 maps to -7.
    EXPECT_FALSE(Physics2D::OverlapPoint({-5.0f, 1.0f}) == &polygon) << "the notch, mirrored";
    EXPECT_TRUE(Physics2D::OverlapPoint({-7.0f, 1.5f}) == &polygon);
}

TEST_F(PhysicsTest, BrokenPathsAreReportedAndGiveNoShape) {
    Entity& e = Entity::Create("Broken");
    auto& polygon = e.AddComponent<PolygonCollider2D>();
    const std::vector<Vector2> bowtie = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    // The edges (0,0)-(1,1) and (1,0)-(0,1) cross at (0.5, 0.5).
    EXPECT_FALSE(polygon.SetPath(0, bowtie));
    EXPECT_TRUE(harness.GetLog().Contains("path 0 crosses itself"));
    // The refused path still takes up slot 0, although it yields no shape, so the next path goes
    // to index 1.
    EXPECT_EQ(polygon.GetPathCount(), 1u);
    EXPECT_EQ(polygon.GetShapeCount(), 0);
    EXPECT_TRUE(polygon.SetPath(1, kU)) << "other paths still count";
    EXPECT_GE(polygon.GetShapeCount(), 2);
    // Index 1 was accepted while there was one path, so writing at the count appends; index 5
    // would leave a gap and throws.
    EXPECT_THROW(polygon.SetPath(5, kU), std::out_of_range);
    StepOnce();
}

TEST_F(PhysicsTest, PolygonPathsComeFromASpritesPhysicsShapeOrItsBounds) {
    auto texture = std::make_shared<Texture>(200, 100);
    SpriteOptions withShape;
    withShape.physicsShape = {kU};
    auto shaped = Sprite::Create(texture, withShape);
    auto plain = Sprite::Create(texture);  // 2 x 1 units around its centre

    Entity& e = Entity::Create("Tooth");
    auto& polygon = e.AddComponent<PolygonCollider2D>();
    EXPECT_TRUE(polygon.SetPathsFromSprite(*shaped));
    EXPECT_EQ(polygon.GetPath(0), kU);
    EXPECT_FALSE(polygon.OverlapPoint({1.5f, 1.0f})) << "the shape's notch";

    // A sprite without a physics shape gives one path around its bounds, and it replaces the U set
    // before.
    EXPECT_TRUE(polygon.SetPathsFromSprite(*plain));
    EXPECT_EQ(polygon.GetPathCount(), 1u);
    // The bounds reach 1.0 sideways and 0.5 upwards, so this point lies just inside a corner and
    // the next one just outside the right edge.
    EXPECT_TRUE(polygon.OverlapPoint({0.95f, 0.45f}));
    EXPECT_FALSE(polygon.OverlapPoint({1.05f, 0.0f}));
}

}  // namespace
}  // namespace PhysicsTest
