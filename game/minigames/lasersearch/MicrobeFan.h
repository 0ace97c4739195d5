#pragma once
// The fan microbe the products sorter throws up with its food: each one takes a look (skin
// and matching idle and death animations) when it leaves its pool, flies up to a random
// side, and bursts when the child lets go of it (not while the game is paused), once.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/scripting/SoundNodes.h"
#include "engine/core/Object.h"
#include "engine/input/MouseMessages.h"
#include "framework/core/ObjectPooler.h"

namespace Engine {
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;
class TypeRegistry;
}  // namespace Engine

namespace Velmora {

// Throws a pooled body up: sideways `AdvancedRandom.Range(external, excluded)`, up a random
// speed from half the up force to the full one, plus an upward impulse of half the up force.
void ThrowUp(Engine::Entity& entity, float upForce, float externalInterval, float excludedInterval);

class MicrobeFan : public Engine::Behaviour, public Engine::MouseMessages, public IPooledObject {
public:
    void OnObjectSpawn(const std::string& tag) override;
    void OnMouseUp() override;
    void MicrobeDestroy();
    bool IsDying() const { return m_dying; }
    int Index() const { return _index; }

    static void Register(Engine::TypeRegistry& registry);

    float _upForce = 10.0f;
    float _externalInterval = 4.0f;
    float _excludediInterval = 0.5f;
    Engine::Ref<Engine::ParticleSystem> _endParticle;
    Engine::Ref<Engine::SkeletonAnimation> m_skeleton;
    std::vector<std::string> m_skins;
    Engine::Ref<Doable::Custom::PlayVornSoundNode> _microbeKillClipList;
    Engine::Ref<Doable::Custom::PlayVornSoundNode> _microbeIdleClip;
    std::vector<std::string> m_idleAnimations;
    std::vector<std::string> m_deathAnimation;

private:
    void Disable(Engine::TrackEntry& entry);

    int _index = 0;
    bool m_dying = false;
};

}  // namespace Velmora
