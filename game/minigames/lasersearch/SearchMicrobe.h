#pragma once
// A microbe of the laser search: it pops up where the spawner puts it, chatters now and then,
// and when tapped calls the laser (OnHitMicrobe), shakes, and bursts 0.11 s later; its death
// animation ends with OnDeathMicrobe and the microbe going back to the spawner's queue.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/scripting/SoundNodes.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/MouseMessages.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class SkeletonAnimation;
class TrackEntry;
class TypeRegistry;
}  // namespace Engine

namespace Velmora {

class SearchMicrobe : public Engine::Behaviour, public Engine::MouseMessages {
public:
    static constexpr float kShakeTime = 1.5f;
    static constexpr float kDeathDelay = 0.11f;
    static constexpr float kMaxChatterDelay = 5.0f;

    static inline Vorn::SafeEvent<void(SearchMicrobe*)> OnDeathMicrobe;
    static inline Vorn::SafeEvent<void(Engine::Vector3)> OnHitMicrobe;

    void OnDisable() override;
    void OnDestroy() override;
    void OnMouseDown() override;

    // Back on screen: chatter, a random idle loop and skin, taps count again.
    void Reinitialize();
    void Shake();
    void Death();
    // The end of the death animation: gone from the screen, back to the spawner.
    void Disable();
    void StartStarsParticle();
    void PlayIdleSound();

    bool IsActive() const { return _isActive; }
    bool IsDying() const { return m_dying; }

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<Engine::ParticleSystem> _stars;
    Engine::Ref<Engine::EntityTemplate> _fxExplosion;
    Engine::Ref<Doable::Custom::PlayVornSoundNode> _microbeClipList;
    std::vector<std::string> _skins;
    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    std::vector<std::string> _idleAnimations;
    std::string _deathAnimation;
    Engine::Ref<Doable::Custom::PlayVornSoundNode> m_microbeKillClipList;
    Engine::Ref<Doable::Custom::PlayVornSoundNode> m_microbeIdleClip;
    bool _isActive = true;

private:
    void ScheduleChatter();
    void NextChatter();
    void StopChatter();
    void OnDeathAnimationComplete(Engine::TrackEntry& entry);

    Engine::RoutineHandle m_fxTween;
    Engine::RoutineHandle m_deathCall;
    Engine::Tween m_shake;
    Engine::Ref<Engine::TrackEntry> m_deathEntry;
    // Between the tap and the burst: a second tap would burst the microbe twice.
    bool m_dying = false;
};

}  // namespace Velmora
