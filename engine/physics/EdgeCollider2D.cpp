/*
 * Holds the points and radius of an open line and turns them into one Box2D edge per pair of
 * neighbouring points. Accepted changes mark the shape as changed, and BuildShapes later reads the
 * stored values.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Engine {

bool EdgeCollider2D::SetPoints(std::span<const Vector2> points) {
    bool finite = true;
    for (Vector2 p : points) finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
    // Checked before anything is stored, so a refused call leaves the shape unmarked as well.
    if (points.size() < 2 || !finite) {
        Log::Error("EdgeCollider2D on '" + GetEntity().GetName() + "': needs at least 2 finite points; the points stay as they were");
        return false;
    }
    points_.assign(points.begin(), points.end());
    MarkShapeChanged();
    return true;
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f)
        throw std::invalid_argument("EdgeCollider2D::SetEdgeRadius: radius must be finite and not negative");
    edgeRadius_ = radius;
    MarkShapeChanged();
}

void EdgeCollider2D::BuildShapes(detail::ShapeBuilder2D& builder) const {
    Vector2 offset = GetOffset();
    // Three points give two edges; the last point is not linked back to the first. Writing i + 1 <
    // size avoids an unsigned underflow on an empty list.
    for (size_t i = 0; i + 1 < points_.size(); ++i) builder.AddEdge(points_[i] + offset, points_[i + 1] + offset, edgeRadius_);
}

}  // namespace Engine
