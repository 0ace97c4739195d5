#pragma once
// The cabinet's microbes: small animated bodies that drift about the mouth, take one bite of
// damage per hit animation, and play a death animation before they go back to their pool.
// Every cabinet microbe that has finished dying raises the one static Killed event.
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/cabinet/Health.h"
#include "game/foundation/ShakingTransform.h"
#include "game/foundation/SortingOrderParams.h"
#include "game/scripting/SoundNodes.h"

namespace Velmora {

// A random drift: a body that has slowed below the threshold gets a push in a random direction
// and a little spin, every physics step.
class MicrobeMover : public Engine::Behaviour {
public:
    void FixedUpdate() override;

    Engine::Ref<Engine::Rigidbody2D> m_rigidbody;
    // The push's strength is drawn between x and y.
    Engine::Vector2 m_impulse{0.5f, 1.0f};
    float m_torqueImpulse = 0.1f;
    float m_speedThreshold = 0.1f;
};

class Microbe : public Engine::Behaviour {
public:
    static Engine::Event<Microbe*>& Killed() {
        static Engine::Event<Microbe*> event;
        return event;
    }

    void OnDisable() override;
    void OnDestroy() override;

    Health* health() const { return m_health.Get(); }
    bool isHit() const { return m_hitTrack.Get() != nullptr; }
    bool isDying() const { return m_dying; }

    // Every spawn: collider and drift on, full health, a random idle and skin, idle sounds.
    void Reinitialize();
    void SetParticles(Engine::ParticleSystem* particles) { m_particles = particles; }
    // Renderers take the layer and order, canvases the order minus 1.
    void SetOrder(const SortingOrderParams& order);
    // Ignored when dead or while a hit animation runs.
    void Damage(float amount);
    void Kill();
    // A hit animation first, then the death.
    void InstaKill();

    Engine::Ref<Engine::Rigidbody2D> m_rigidbody;
    Engine::Ref<Engine::Collider2D> m_collider;
    Engine::Ref<MicrobeMover> m_mover;
    std::string m_interactionTag;
    std::string m_instaKillTag;
    Engine::Ref<Health> m_health;
    Engine::Ref<ShakingTransform> m_shakingController;
    Engine::Ref<Engine::SkeletonAnimation> m_skeleton;
    std::vector<Engine::Ref<Engine::Renderer>> m_renderers;
    std::vector<Engine::Ref<Engine::Canvas>> m_canvases;
    std::vector<std::string> m_skins;
    std::vector<std::string> m_idleAnimations;
    std::vector<std::string> m_hitAnimations;
    std::string m_deathAnimation;
    Engine::Ref<Doable::Custom::PlayVornSoundNode> m_microbeKillClipList;
    Engine::Ref<Doable::Custom::PlayVornSoundNode> m_microbeIdleClip;
    Engine::Ref<Engine::ParticleSystem> m_particles;

private:
    void SetIdle();
    // False when no hit animation could start.
    bool PlayHit(void (Microbe::*done)(Engine::TrackEntry&));
    void OnHitCompleted(Engine::TrackEntry& entry);
    void OnInstaHitCompleted(Engine::TrackEntry& entry);
    void OnDeathCompleted(Engine::TrackEntry& entry);
    void Died();
    void Switch(bool on);
    void ScheduleIdleSound();
    void ForgetTrack(void (Microbe::*done)(Engine::TrackEntry&));

    Engine::Ref<Engine::TrackEntry> m_hitTrack;
    Engine::Ref<Engine::TrackEntry> m_deathTrack;
    Engine::Tween m_angularVelocityTween;
    Engine::Tween m_moveTween;
    Engine::RoutineHandle m_fxTween;
    bool m_dying = false;
};

}  // namespace Velmora
