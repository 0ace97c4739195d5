#pragma once
// The flying praise star: it flies from its place to its target with a sparkle, and, when the
// products sorter reports a finished product, a copy of it flies from the product to its box.
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/SafeEvent.h"

namespace Velmora {

// Raised by the products sorter with the product's position and its target's; the big star
// listens while enabled.
struct ProductEvents {
    static inline Vorn::SafeEvent<void(Engine::Vector3, Engine::Vector3)> OnMoveBigStar;
};

class BigStar : public Engine::Behaviour {
public:
    void MoveBigStar();
    void ChangeTarget(Engine::Transform* newPos) { _target = newPos; }

    static constexpr float kFlight = 1.0f;

    Engine::Ref<Engine::ParticleSystem> _starsParticle;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::Entity> _star;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProductDone(Engine::Vector3 from, Engine::Vector3 to);
};

}  // namespace Velmora
