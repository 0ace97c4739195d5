/*
 * Maps collider outlines through toBody_ into the body's frame and collects the resulting Box2D
 * shapes. Sizes and positions are tested after the transform, so the limits apply to what the body
 * will carry and not to the local outline. Shapes that end up too small, or have points that are
 * not finite, are skipped silently, while those past the coordinate bound also leave a reason
 * through Refuse. The affine maps defined here can be inverted, chained and compared.
 */
#include "engine/physics/ShapeBuilder2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2D.h"

namespace Engine::detail {
namespace {

constexpr float kWeldDistance = 0.5f * b2_linearSlop;  // the distance Box2D welds points at
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool RadiusFits(float radius) { return radius <= Physics2D::kMaxCoordinate; }

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull (counter-clockwise, collinear points dropped) of welded points.
std::vector<Vector2> Hull(std::vector<Vector2> points) {
    // Monotone chain: after sorting by x then y, one pass left to right builds the lower side and
    // one back builds the upper. Needs at least one point; AddConvex passes three or more.
    std::sort(points.begin(), points.end(), [](Vector2 p, Vector2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    std::vector<Vector2> hull(points.size() * 2);
    size_t k = 0;
    // A new point removes the last corner when that corner turns clockwise or runs straight. For
    // the unit square, (1, 0) removes (0, 1), as the cross product is -1.
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The bound `lower` keeps the way back from popping the finished lower side.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The way back ends on the first point again, so that repeat is cut off.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

}  // namespace

bool InPhysicsBounds(Vector2 p) {
    return std::fabs(p.x) <= Physics2D::kMaxCoordinate && std::fabs(p.y) <= Physics2D::kMaxCoordinate;
}

bool ShapeBuilder2D::Refuse(const std::string& why) {
    if (refused_.empty()) refused_ = why + " (the bound is " + std::to_string(static_cast<int>(Physics2D::kMaxCoordinate)) + ")";
    return false;
}

Affine2D Affine2D::Pose(Vector2 position, float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, position.x, position.y};
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    // A shape sent through the zero map shrinks to a point, which the Add methods leave out.
    if (det == 0.0f || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    // The translation is undone in the inverted axes: scale 2 with tx 6 inverts to scale 0.5 with
    // tx -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

float Affine2D::MaxScale() const { return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)); }

bool Affine2D::NearlyEquals(const Affine2D& o) const {
    // The tolerance is absolute up to 1 and relative above: 1e-5 for values near 0, 0.01 near
    // 1000. A NaN compares unequal.
    auto near = [](float p, float q) { return std::fabs(p - q) <= 1e-5f * std::max(1.0f, std::max(std::fabs(p), std::fabs(q))); };
    return near(a, o.a) && near(b, o.b) && near(c, o.c) && near(d, o.d) && near(tx, o.tx) && near(ty, o.ty);
}

// Applies i first, then o, so i's translation passes through o's axes as well.
Affine2D operator*(const Affine2D& o, const Affine2D& i) {
    return {o.a * i.a + o.c * i.b,         o.b * i.a + o.d * i.b,         o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d,         o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

ShapeBuilder2D::ShapeBuilder2D(const Affine2D& toBody) : toBody_(toBody) {}
// Defined here, where b2Shape is complete, since the unique_ptrs must be able to delete it.
ShapeBuilder2D::~ShapeBuilder2D() = default;

void ShapeBuilder2D::AddConvex(std::span<const Vector2> points, float radius) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
    // Weld as Box2D does, so that what passes here is exactly what Box2D keeps.
    if (!RadiusFits(radius * toBody_.MaxScale())) {
        Refuse("a corner radius of " + std::to_string(radius * toBody_.MaxScale()) + " is beyond the physics bound");
        return;
    }
    std::vector<Vector2> welded;
    for (Vector2 local : points) {
        Vector2 p = toBody_.Apply(local);
        if (!Finite(p)) return;
        if (!InPhysicsBounds(p)) {
            Refuse("a corner at " + p.ToString() + " lies beyond the physics bound");
            return;
        }
        bool unique = std::none_of(welded.begin(), welded.end(),
                                   [&](Vector2 q) { return (p - q).SqrMagnitude() < kWeldDistance * kWeldDistance; });
        if (unique) welded.push_back(p);
    }
    if (welded.size() < 3) return;
    std::vector<Vector2> hull = Hull(welded);
    if (hull.size() < 3) return;
    float area = 0.0f;
    // A fan of triangles from hull[0]. The hull is counter-clockwise even after a mirroring
    // transform, so the parts add up without cancelling.
    for (size_t i = 1; i + 1 < hull.size(); ++i) area += 0.5f * Cross(hull[0], hull[i], hull[i + 1]);
    if (area < kMinArea) return;

    b2Vec2 vertices[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i) vertices[i] = {hull[i].x, hull[i].y};
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(vertices, static_cast<int32>(hull.size()));
    // Without a radius the shape keeps the thin skin Box2D gives its polygons.
    if (radius > 0.0f) shape->m_radius = radius * toBody_.MaxScale();
    shapes_.push_back(std::move(shape));
}

void ShapeBuilder2D::AddCircle(Vector2 center, float radius) {
    Vector2 c = toBody_.Apply(center);
    float r = radius * toBody_.MaxScale();
    if (!Finite(c) || !std::isfinite(r) || r < b2_linearSlop) return;
    // Measures the whole circle and not just its centre: with a bound of 100000, radius 20 at x =
    // 99990 reaches 100010 and is refused.
    if (!InPhysicsBounds(c) || !RadiusFits(r + std::max(std::fabs(c.x), std::fabs(c.y)))) {
        Refuse("a circle of radius " + std::to_string(r) + " at " + c.ToString() + " reaches beyond the physics bound");
        return;
    }
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = {c.x, c.y};
    shape->m_radius = r;
    shapes_.push_back(std::move(shape));
}

void ShapeBuilder2D::AddEdge(Vector2 from, Vector2 to, float radius) {
    Vector2 p = toBody_.Apply(from), q = toBody_.Apply(to);
    if (!Finite(p) || !Finite(q) || (p - q).SqrMagnitude() < b2_linearSlop * b2_linearSlop) return;
    if (!InPhysicsBounds(p) || !InPhysicsBounds(q) || !RadiusFits(radius * toBody_.MaxScale())) {
        Refuse("an edge from " + p.ToString() + " to " + q.ToString() + " reaches beyond the physics bound");
        return;
    }
    auto shape = std::make_unique<b2EdgeShape>();
    shape->SetTwoSided({p.x, p.y}, {q.x, q.y});
    if (radius > 0.0f) shape->m_radius = radius * toBody_.MaxScale();
    shapes_.push_back(std::move(shape));
}

}  // namespace Engine::detail
