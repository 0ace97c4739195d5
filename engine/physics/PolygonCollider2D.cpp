/*
 * Keeps each polygon path twice: the outline as given and the convex pieces split from it. SetPath
 * does the splitting, SetPathsFromSprite feeds a sprite's outlines through it, and BuildShapes
 * later hands only the pieces to the shape builder. Each method that changes paths_ also calls
 * MarkShapeChanged.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/render/Sprite.h"

namespace Engine {

void PolygonCollider2D::SetPathCount(size_t count) {
    paths_.resize(count);
    MarkShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(size_t index) const {
    if (index >= paths_.size())
        throw std::out_of_range("PolygonCollider2D::GetPath: index " + std::to_string(index) + " of " +
                                std::to_string(paths_.size()) + " paths");
    return paths_[index].points;
}

bool PolygonCollider2D::SetPath(size_t index, std::span<const Vector2> points) {
    if (index > paths_.size())
        throw std::out_of_range("PolygonCollider2D::SetPath: index " + std::to_string(index) + " of " +
                                std::to_string(paths_.size()) + " paths");
    // An index equal to the count appends, so paths can be filled in order from 0 without
    // SetPathCount.
    if (index == paths_.size()) paths_.emplace_back();
    Path& path = paths_[index];
    path.points.assign(points.begin(), points.end());
    ConvexDecomposition split = DecomposePolygon(points);
    path.pieces = std::move(split.pieces);
    MarkShapeChanged();
    if (!split.error.empty()) {
        Log::Error("PolygonCollider2D on '" + GetEntity().GetName() + "': path " + std::to_string(index) + " " +
                   split.error + "; it gives no shape");
        return false;
    }
    return true;
}

size_t PolygonCollider2D::GetTotalPointCount() const {
    size_t count = 0;
    for (const Path& path : paths_) count += path.points.size();
    return count;
}

bool PolygonCollider2D::SetPathsFromSprite(const Sprite& sprite) {
    const auto& shape = sprite.PhysicsShape();
    paths_.clear();
    MarkShapeChanged();
    if (shape.empty()) {
        Bounds bounds = sprite.GetBounds();
        Vector3 lo = bounds.Min(), hi = bounds.Max();
        const Vector2 rect[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
        return SetPath(0, rect);
    }
    bool allGood = true;
    // The list was cleared, so i equals the path count on each turn and SetPath appends. SetPath
    // stands left of && so that it still runs after an earlier path failed.
    for (size_t i = 0; i < shape.size(); ++i) allGood = SetPath(i, shape[i]) && allGood;
    return allGood;
}

void PolygonCollider2D::BuildShapes(detail::ShapeBuilder2D& builder) const {
    // The offset is added here and not to the stored pieces, so a new offset needs no new split.
    Vector2 offset = GetOffset();
    std::vector<Vector2> shifted;
    for (const Path& path : paths_) {
        for (const auto& piece : path.pieces) {
            shifted.clear();
            for (Vector2 p : piece) shifted.push_back(p + offset);
            builder.AddConvex(shifted);
        }
    }
}

}  // namespace Engine
