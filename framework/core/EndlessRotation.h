#pragma once
// Spins its object every frame by a fixed rotation (Euler degrees per frame, not per second):
// the message box's endless progress indicator.
#include "engine/core/Component.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Vorn {

class EndlessRotation : public Engine::Behaviour {
public:
    Engine::Vector3 current_speed{0.0f, 0.0f, 1.0f};
    Engine::Quaternion rotate_per_frame = Engine::Quaternion::Identity();

    Engine::Vector3 speed() const { return current_speed; }
    void speed(const Engine::Vector3& value);

    void Awake() override;
    void Update() override;
};

}  // namespace Vorn
