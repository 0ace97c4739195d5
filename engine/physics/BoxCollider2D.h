#pragma once
// A rectangle around the offset, optionally with rounded corners (the edge radius grows it).
#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;

    Vector2 GetSize() const { return size_; }
    void SetSize(Vector2 size);  // throws std::invalid_argument for a negative or non-finite size
    float GetEdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);  // the same for a negative radius

private:
    void BuildShapes(detail::ShapeBuilder2D& builder) const override;

    Vector2 size_{1.0f, 1.0f};
    float edgeRadius_ = 0.0f;
};

}  // namespace Engine
