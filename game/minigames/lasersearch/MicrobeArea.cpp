/*
 * Keeps a physics body wandering by impulses, with each physics step trimming or renewing its
 * speed; the body is looked up in OnEnable, and without one every push and clamp does nothing.
 */
#include "game/minigames/lasersearch/MicrobeArea.h"

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace Velmora {

void MicrobeArea::OnEnable() {
    _rigidbody = GetComponent<Engine::Rigidbody2D>();
    RandomForce();
}

void MicrobeArea::FixedUpdate() { ClampVelocity(); }

void MicrobeArea::OnCollisionEnter2D(const Engine::Collision2D&) { RandomForce(); }

// The two components are drawn separately as whole numbers, so a push of (0, 0) can come up;
// ClampVelocity then pushes again on a later step while the body is still too slow.
void MicrobeArea::RandomForce() {
    if (Engine::Rigidbody2D* body = _rigidbody.Get())
        body->AddForce({static_cast<float>(Engine::Random::Range(-5, 5)), static_cast<float>(Engine::Random::Range(-5, 5))},
                       Engine::ForceMode2D::Impulse);
}

void MicrobeArea::ClampVelocity() {
    Engine::Rigidbody2D* body = _rigidbody.Get();
    if (body == nullptr) return;
    const Engine::Vector2 velocity = body->GetVelocity();
    const float speed = velocity.Magnitude();
    // Scaling both components keeps the heading: velocity (3, 4) has speed 5, is multiplied by
    // 0.24 and becomes (0.72, 0.96), speed 1.2.
    if (speed > kMaxSpeed) body->SetVelocity(velocity * (kMaxSpeed / speed));
    if (speed < kMinSpeed) RandomForce();
}

void MicrobeArea::FixedForse(float power) {
    if (Engine::Rigidbody2D* body = _rigidbody.Get()) body->AddForce({power, power}, Engine::ForceMode2D::Impulse);
}

void MicrobeArea::Register(Engine::TypeRegistry& registry) {
    registry.Component<MicrobeArea>("MicrobeArea")
        .Base("Behaviour")
        .Field("maximumSpeed", &MicrobeArea::maximumSpeed, 4.0f)
        .Method("RandomForce", &MicrobeArea::RandomForce)
        .Method("FixedForse", &MicrobeArea::FixedForse);
}

}  // namespace Velmora
