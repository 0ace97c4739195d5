#pragma once
// An open line through points in the entity's local units around the offset. It has no
// inside: it blocks bodies from either side, and point queries never hit it.
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D() = default;

    const std::vector<Vector2>& GetPoints() const { return points_; }
    // At least two finite points; otherwise logs an error, keeps the old points and returns false.
    bool SetPoints(std::span<const Vector2> points);
    float GetEdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);  // throws std::invalid_argument for a negative radius

private:
    void BuildShapes(detail::ShapeBuilder2D& builder) const override;

    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius_ = 0.0f;
};

}  // namespace Engine
