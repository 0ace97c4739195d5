#pragma once
// Coins picked up in a scene: each flies from where it was picked up to the counter and the
// counter counts up to the scene's total. It counts per scene and never touches the purse.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace Velmora {

class CoinCounter : public Engine::Behaviour {
public:
    void AddCoins(int count, Engine::Vector2 position);
    int CoinsCount() const { return _coinsCount; }

    static constexpr float kGrowTime = 0.25f;

    Engine::Ref<Engine::ParticleSystem> _particle;
    // Both the flying coin's template and where it flies to.
    Engine::Ref<Engine::Transform> _coinPrefab;
    float _coinSpeed = 500.0f;
    float _delay = 0.025f;
    Engine::Ref<Engine::Text> _textCount;

private:
    Engine::Routine CountFrom(int start);

    int _coinsCount = 0;
    int _currentMoney = 0;
};

}  // namespace Velmora
