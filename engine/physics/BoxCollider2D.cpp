/*
 * Checks and stores a rectangle's size and edge radius, and turns them into four corners when
 * shapes are built.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size) {
    // NaN < 0 is false, so the sign tests alone would let NaN through.
    if (!std::isfinite(size.x) || !std::isfinite(size.y) || size.x < 0.0f || size.y < 0.0f)
        throw std::invalid_argument("BoxCollider2D::SetSize: size must be finite and not negative");
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f)
        throw std::invalid_argument("BoxCollider2D::SetEdgeRadius: radius must be finite and not negative");
    edgeRadius_ = radius;
    MarkShapeChanged();
}

void BoxCollider2D::BuildShapes(detail::ShapeBuilder2D& builder) const {
    Vector2 half = size_ * 0.5f, c = GetOffset();
    // The corners run in order around the box: size (2, 1) at offset (3, 0) starts at (2, -0.5)
    // and ends at (2, 0.5).
    const Vector2 corners[4] = {{c.x - half.x, c.y - half.y}, {c.x + half.x, c.y - half.y},
                                {c.x + half.x, c.y + half.y}, {c.x - half.x, c.y + half.y}};
    builder.AddConvex(corners, edgeRadius_);
}

}  // namespace Engine
