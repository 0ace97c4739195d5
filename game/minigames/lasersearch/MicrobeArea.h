#pragma once
// A microbe that drifts on its own: random pushes when enabled, at every collision and
// whenever it nearly stops; its speed is held at 1.2.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision2D.h"

namespace Engine {
class Rigidbody2D;
class TypeRegistry;
}  // namespace Engine

namespace Velmora {

class MicrobeArea : public Engine::Behaviour, public Engine::ICollisionHandler2D {
public:
    static constexpr float kMaxSpeed = 1.2f;
    static constexpr float kMinSpeed = 0.1f;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

    void RandomForce();
    void ClampVelocity();
    void FixedForse(float power);

    static void Register(Engine::TypeRegistry& registry);

    float maximumSpeed = 4.0f;

private:
    Engine::Ref<Engine::Rigidbody2D> _rigidbody;
};

}  // namespace Velmora
