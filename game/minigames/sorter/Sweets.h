#pragma once
// A thrown sweet of the sweets game: a tap on an unhealthy one turns it into a healthy one,
// once, and raises OnSelectSweets, which the score bar counts.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/MouseMessages.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/ObjectPooler.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class AudioClipAsset;
class Entity;
class TypeRegistry;
}  // namespace Engine

namespace Velmora {

class ProductDatabase;

class Sweets : public Engine::Behaviour, public Engine::MouseMessages, public IPooledObject {
public:
    static inline Vorn::SafeEvent<void()> OnSelectSweets;

    void Start() override;
    void OnObjectSpawn(const std::string& itemName) override;
    void OnMouseDown() override;
    void ChangeSweet();
    bool IsActive() const { return _isActive; }
    bool IsGood() const { return _isGoodProduct; }

    static void Register(Engine::TypeRegistry& registry);

    bool _isGoodProduct = false;
    bool _isLeftSpawn = true;
    Engine::Ref<ProductDatabase> _badProducts;
    Engine::Ref<ProductDatabase> _goodProducts;
    float _upForce = 10.0f;
    float _sideForce = 0.1f;
    Engine::Ref<Engine::Entity> _bigStar;
    Engine::Ref<Engine::ParticleSystem> _star;
    std::shared_ptr<Engine::AudioClipAsset> _changingSweetClip;
    bool _isActive = true;
    std::string nameSweets;

private:
    Engine::Vector2 _force;
};

}  // namespace Velmora
