/*
 * Adds picked-up coins to the total at once and lets the display catch up later. AddCoins grows a
 * copy of the template, flies it to the template's place, and on landing destroys it and starts
 * CountFrom, which raises the shown number one by one. CoinsCount can therefore be ahead of the
 * text while a coin is in the air.
 */
#include "game/scripting/CoinCounter.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/media/AudioController.h"

namespace Velmora {

void CoinCounter::AddCoins(int count, Engine::Vector2 position) {
    Engine::Transform* prefab = _coinPrefab.Get();
    if (count == 0 || !prefab) return;
    // The total before this pickup, where the count will begin: with 5 coins and 3 added, the text
    // runs 6, 7, 8.
    const int start = _coinsCount;
    _coinsCount += count;

    Engine::SpawnOptions options;
    Engine::Transform* parent = prefab->GetParent();
    options.parent = parent ? &parent->GetEntity() : nullptr;
    // The pickup point is two-dimensional, so the depth comes from the template.
    const Engine::Vector3 from{position.x, position.y, prefab->Position().z};
    options.position = from;
    Engine::Entity* coin = Engine::Instantiate(prefab->GetEntity(), options);
    if (!coin) return;
    // Starts at nothing so that the first tween of the sequence can grow it.
    coin->GetTransform().SetLocalScale({0, 0, 0});
    coin->SetActive(true);
    Vorn::AudioController::PlaySound("SFX_money_ray", Vorn::StreamGroup::FX, 1.0f, false);

    Engine::Transform* flying = &coin->GetTransform();
    const float distance = (prefab->Position() - from).Magnitude();
    // At the default speed 1000 units take two seconds; a speed of zero or less gives a flight of
    // no length instead of a division by zero.
    const float flight = _coinSpeed > 0.0f ? distance / _coinSpeed : 0.0f;
    Engine::Ref<Engine::Transform> target = prefab;
    Engine::Ref<CoinCounter> self = this;
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::Scale(*flying, prefab->LossyScale().x, kGrowTime))
        .Append(Engine::Tweens::Virtual(0.0f, 1.0f, flight,
                                        [flying, from, target](float t) {
                                            if (target == nullptr) return;
                                            // Aims at the target's present position, so the coin
                                            // still lands on a counter that moves during the
                                            // flight.
                                            flying->SetPosition(Engine::Vector3::Lerp(from, target->Position(), std::clamp(t, 0.0f, 1.0f)));
                                        })
                    .SetEase(Engine::Ease::InOutSine))
        .SetTarget(flying)
        .OnComplete([self, start, coin = Engine::Ref<Engine::Entity>(coin)] {
            // The coin goes even when the counter is gone or disabled; only the counting and its
            // effects are skipped then.
            if (coin != nullptr) Engine::Destroy(coin.Get());
            if (self == nullptr || !self->IsActiveAndEnabled()) return;
            self->StartRoutine(self->CountFrom(start));
            if (Engine::ParticleSystem* particles = self->_particle.Get()) particles->Play();
            Vorn::AudioController::PlaySound("SFX_money_counted", Vorn::StreamGroup::FX, 1.0f, false);
        });
}

Engine::Routine CoinCounter::CountFrom(int start) {
    _currentMoney = start;
    // The total is read again on each pass, so coins added while this runs are counted too.
    while (_currentMoney < _coinsCount) {
        ++_currentMoney;
        if (Engine::Text* text = _textCount.Get()) text->SetText(std::to_string(_currentMoney));
        co_await Engine::WaitForSeconds{_delay};
    }
}

}  // namespace Velmora
