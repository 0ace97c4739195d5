/*
 * Flies the praise star in two ways. MoveBigStar sends the star itself to its target and brings it
 * back hidden, while OnProductDone, called through the product event between OnEnable and
 * OnDisable, leaves the star in place and sends a copy. Both play the same praise sound and take
 * kFlight seconds.
 */
#include "game/scripting/BigStar.h"

#include "engine/core/Instantiate.h"
#include "framework/core/QVirtual.h"
#include "game/scripting/PraiseSound.h"

namespace Velmora {

namespace {
constexpr const char* kPraise = "ShowGoodStar";
}

void BigStar::OnEnable() {
    ProductEvents::OnMoveBigStar += Vorn::SafeEvent<void(Engine::Vector3, Engine::Vector3)>::Callback::Bind(this, &BigStar::OnProductDone);
}

void BigStar::OnDisable() {
    // The same object and method as in OnEnable must be bound here, so that the removal matches
    // the subscription.
    ProductEvents::OnMoveBigStar -= Vorn::SafeEvent<void(Engine::Vector3, Engine::Vector3)>::Callback::Bind(this, &BigStar::OnProductDone);
}

void BigStar::MoveBigStar() {
    Engine::Entity* star = _star.Get();
    Engine::Transform* target = _target.Get();
    if (!star || !target) return;
    star->SetActive(true);
    PraiseSound::Play(kPraise);
    if (Engine::ParticleSystem* particles = _starsParticle.Get()) particles->Play();
    // Either object may be destroyed during the flight, so the callback holds references and
    // checks both before it touches them.
    Engine::Ref<Engine::Entity> flying = star;
    Engine::Ref<BigStar> self = this;
    QVirtual::DoMove(star->GetTransform(), target->Position(), kFlight).OnComplete([flying, self] {
        if (flying == nullptr || self == nullptr) return;
        flying->SetActive(false);
        // The star returns to this object's position, not to where its flight began.
        flying->GetTransform().SetPosition(self->GetTransform().Position());
    });
}

void BigStar::OnProductDone(Engine::Vector3 from, Engine::Vector3 to) {
    Engine::Entity* star = _star.Get();
    if (!star) return;
    star->SetActive(true);
    PraiseSound::Play(kPraise);
    Engine::SpawnOptions options;
    Engine::Transform* parent = star->GetTransform().GetParent();
    // The copy becomes a sibling of the star, or has no parent if the star has none.
    options.parent = parent ? &parent->GetEntity() : nullptr;
    options.position = from;
    options.rotation = Engine::Quaternion::Identity();
    Engine::Entity* copy = Engine::Instantiate(*star, options);
    if (!copy) return;
    Engine::Ref<Engine::Entity> flying = copy;
    QVirtual::DoMove(copy->GetTransform(), to, kFlight).OnComplete([flying] {
        if (flying != nullptr) flying->SetActive(false);
    });
}

}  // namespace Velmora
