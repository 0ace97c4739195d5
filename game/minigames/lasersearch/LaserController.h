#pragma once
// The laser emitter: at every hit microbe it turns toward the point, lights its glow and fires
// a beam that flies there in 0.2 s, with the "laser" sound and a host phrase.
#include "engine/core/Component.h"
#include "game/scripting/SoundNodes.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"

namespace Engine {
class Entity;
class TypeRegistry;
}  // namespace Engine

namespace Velmora {

class LaserController : public Engine::Behaviour {
public:
    static constexpr float kBeamTime = 0.2f;
    static constexpr float kBeamAngle = 120.0f;

    void OnEnable() override;
    void OnDisable() override;

    void Shot(Engine::Vector3 point);

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Doable::Custom::PlayLocalizedSoundNode> _dqPhraseClip;
    Engine::Ref<Engine::EntityTemplate> laserLight;
    Engine::Ref<Engine::Entity> pointLight;
};

}  // namespace Velmora
