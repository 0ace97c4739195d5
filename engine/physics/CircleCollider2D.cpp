/*
 * Checks and stores a circle's radius, marking the shape changed only after a valid value, and
 * builds one circle at the collider's offset.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f)
        throw std::invalid_argument("CircleCollider2D::SetRadius: radius must be finite and not negative");
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildShapes(detail::ShapeBuilder2D& builder) const { builder.AddCircle(GetOffset(), radius_); }

}  // namespace Engine
