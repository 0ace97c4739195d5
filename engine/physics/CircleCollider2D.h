#pragma once
// A circle around the offset. The radius grows with the larger of the entity's x and y scale.
#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;

    float GetRadius() const { return radius_; }
    void SetRadius(float radius);  // throws std::invalid_argument for a negative or non-finite radius

private:
    void BuildShapes(detail::ShapeBuilder2D& builder) const override;

    float radius_ = 0.5f;
};

}  // namespace Engine
