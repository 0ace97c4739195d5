/*
 * Turns its entity by the same rotation on each Update; the angles are an amount per frame,
 * converted to a quaternion once, not on every frame.
 */
#include "framework/core/EndlessRotation.h"

#include "engine/core/Transform.h"

namespace Vorn {

void EndlessRotation::speed(const Engine::Vector3& value) {
    current_speed = value;
    rotate_per_frame = Engine::Quaternion::Euler(current_speed);
}

void EndlessRotation::Awake() { rotate_per_frame = Engine::Quaternion::Euler(current_speed); }

void EndlessRotation::Update() {
    Engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * rotate_per_frame);
}

}  // namespace Vorn
