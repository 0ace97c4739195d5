#pragma once
// Surface of 2D colliders: friction (0 ice .. 1 rubber and above) and bounciness (0 no
// bounce, 1 keeps all speed). Shared by reference: colliders read it when they build their
// shapes and again at every fixed step, so changing a material changes every collider using it.
// Where two surfaces touch, friction mixes as the square root of the product and bounciness
// as the larger of the two. Authored as a record, PATH.asset.json:
//   {"type": "PhysicsMaterial2D", "fields": {"friction": 0.4, "bounciness": 0.8}}
#include <string>

#include "engine/core/Asset.h"

namespace Engine {

class PhysicsMaterial2D final : public Asset {
public:
    explicit PhysicsMaterial2D(std::string name = "PhysicsMaterial2D", float friction = 0.4f, float bounciness = 0.0f);

    float GetFriction() const { return friction_; }
    void SetFriction(float friction);  // throws std::invalid_argument when negative or not finite
    float GetBounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);  // the same

private:
    float friction_;
    float bounciness_;
};

}  // namespace Engine
