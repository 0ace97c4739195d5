#pragma once
// Internal to engine/physics: turns a collider's outline, given in its entity's local units,
// into Box2D shapes in the frame of the body that carries it. Shapes that the transform
// squashes below Box2D's tolerances (a zero scale, a sliver) are left out rather than handed
// to Box2D, which would replace them with a stand-in box.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"

class b2Shape;

namespace Engine::detail {

// x' = a x + c y + tx,  y' = b x + d y + ty
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D Scale(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }
    // A rotation by `radians` then a translation: the pose of a body.
    static Affine2D Pose(Vector2 position, float radians);
    Affine2D Inverse() const;  // the zero map for a singular one
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The longest image of a unit axis: how circles and radii grow.
    float MaxScale() const;
    // Equal within float noise; poses re-derived every step differ in the last bits.
    bool NearlyEquals(const Affine2D& other) const;
};
Affine2D operator*(const Affine2D& outer, const Affine2D& inner);

// Within Physics2D::kMaxCoordinate of the origin (and finite).
bool InPhysicsBounds(Vector2 point);

class ShapeBuilder2D {
public:
    explicit ShapeBuilder2D(const Affine2D& toBody);
    ~ShapeBuilder2D();
    ShapeBuilder2D(const ShapeBuilder2D&) = delete;
    ShapeBuilder2D& operator=(const ShapeBuilder2D&) = delete;

    // A convex outline of 3..8 points in either winding; `radius` rounds its corners.
    void AddConvex(std::span<const Vector2> points, float radius = 0.0f);
    void AddCircle(Vector2 center, float radius);
    void AddEdge(Vector2 from, Vector2 to, float radius = 0.0f);

    std::vector<std::unique_ptr<b2Shape>>& Shapes() { return shapes_; }
    // Why the first shape beyond what Box2D can take was left out; empty when none was.
    const std::string& Refused() const { return refused_; }

private:
    bool Refuse(const std::string& why);

    Affine2D toBody_;
    std::string refused_;
    std::vector<std::unique_ptr<b2Shape>> shapes_;
};

}  // namespace Engine::detail
