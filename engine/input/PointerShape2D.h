#pragma once
// A 2D shape that pointers hit: a box, a circle or polygons in the entity's local units (so
// it follows position, rotation and scale). It stands in for 2D colliders until the physics
// library provides them, through the same ShapeQuery seam.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class Sprite;

class PointerShape2D : public Behaviour {
public:
    enum class Kind { Box, Circle, Polygon };

    void OnEnable() override;
    void OnDisable() override;

    Kind GetKind() const { return kind_; }
    void SetBox(Vector2 size, Vector2 offset = {});
    void SetCircle(float radius, Vector2 offset = {});
    // One or more polygons (outlines, any winding); a point inside any one hits.
    void SetPolygons(std::vector<std::vector<Vector2>> polygons);
    // The sprite's physics shape when it has one, else a box over its bounds.
    void FitToSprite(const Sprite& sprite);

    Vector2 Size() const { return size_; }
    Vector2 Offset() const { return offset_; }
    float Radius() const { return radius_; }
    const std::vector<std::vector<Vector2>>& Polygons() const { return polygons_; }

    bool ContainsLocal(Vector2 local) const;
    bool ContainsWorld(const Vector3& world) const;

    static const std::vector<PointerShape2D*>& Enabled();

private:
    Kind kind_ = Kind::Box;
    Vector2 size_{1.0f, 1.0f};
    Vector2 offset_;
    float radius_ = 0.5f;
    std::vector<std::vector<Vector2>> polygons_;
};

}  // namespace Engine
