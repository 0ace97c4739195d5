#pragma once
// One or more polygons (paths) in the entity's local units around the offset. Each path is a
// closed outline, concave allowed, in either winding; it is split into convex pieces when set.
// Paths are separate solids: a path inside another does not cut a hole.
#include <span>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

class Sprite;

class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D() = default;

    size_t GetPathCount() const { return paths_.size(); }
    // Grows with empty paths or drops the last ones.
    void SetPathCount(size_t count);
    const std::vector<Vector2>& GetPath(size_t index) const;  // throws std::out_of_range
    // Replaces path `index`, growing the path count when index == GetPathCount(). A path that
    // is not a simple polygon (fewer than 3 points, crossing itself, not finite) is kept but
    // gives no shape; that is logged and false comes back. Throws std::out_of_range beyond.
    bool SetPath(size_t index, std::span<const Vector2> points);
    size_t GetTotalPointCount() const;
    // Replaces every path with the sprite's physics shape (sprite-local units around its
    // pivot); a sprite without one gives a rectangle over its bounds. False when a path of the
    // shape gives no shape (logged, as SetPath does).
    bool SetPathsFromSprite(const Sprite& sprite);

private:
    void BuildShapes(detail::ShapeBuilder2D& builder) const override;

    struct Path {
        std::vector<Vector2> points;
        std::vector<std::vector<Vector2>> pieces;  // convex, counter-clockwise
    };
    std::vector<Path> paths_;
};

}  // namespace Engine
