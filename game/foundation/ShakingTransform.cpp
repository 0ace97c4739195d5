/*
 * Shake records the world pose and arms isShaking; Update then places the object around that
 * recorded pose, not the previous frame's, so the jitter cannot drift.
 */
#include "game/foundation/ShakingTransform.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void ShakingTransform::Shake() {
    // Restarting mid-shake would record an already displaced pose as the origin.
    if (isShaking) return;
    originPosition = GetTransform().Position();
    originRotation = GetTransform().Rotation();
    temp_shake_intensity = shake_intensity;
    isShaking = true;
}

void ShakingTransform::Update() {
    if (!isShaking) return;
    if (temp_shake_intensity <= 0.0f) {
        isShaking = false;
        return;
    }
    const float i = temp_shake_intensity;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(originPosition + Engine::Random::InsideUnitSphere() * i);
    auto jitter = [i] { return Engine::Random::Range(-i, i) * 0.2f; };
    const Engine::Quaternion& o = originRotation;
    // Jittering the four components separately breaks unit length, hence the normalizing.
    transform.SetRotation(Engine::Quaternion(o.x + jitter(), o.y + jitter(), o.z + jitter(), o.w + jitter()).Normalized());
    temp_shake_intensity -= shake_decay;
    if (temp_shake_intensity <= 0.0f) isShaking = false;
}
