/*
 * Runs a microbe's life from spawn to death, together with the drift that keeps its body moving.
 * Reinitialize readies an instance taken from a pool; Damage and InstaKill play a hit on animation
 * track 0, and Kill plays the death there. Completion callbacks carry the sequence on, ending in
 * Died, which switches the entity off and raises the static Killed event. m_hitTrack marks a
 * running hit and m_dying a death under way, and either one makes Damage do nothing.
 */
#include "game/cabinet/Microbe.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/core/DelayedCallHandler.h"

namespace Velmora {

namespace {
// Idle sounds come at random, up to this many seconds (real time) apart.
constexpr float kMaxIdleSoundDelay = 5.0f;

template <class T>
const T* Pick(const std::vector<T>& items) {
    return items.empty() ? nullptr : &items[Engine::Random::Index(items.size())];
}
}  // namespace

// ---- MicrobeMover ----

void MicrobeMover::FixedUpdate() {
    Engine::Rigidbody2D* body = m_rigidbody.Get();
    if (!body || body->GetSpeed() > m_speedThreshold) return;
    Engine::Vector2 direction = Engine::Random::InsideUnitCircle();
    // A draw almost at the centre has no usable direction to normalise, so it is replaced by a
    // push to the right.
    if (direction.Magnitude() < 1e-6f) direction = {1.0f, 0.0f};
    direction = direction.Normalized();
    body->AddForce(direction * Engine::Random::Range(m_impulse.x, m_impulse.y), Engine::ForceMode2D::Impulse);
    body->AddTorque(Engine::Random::Range(-m_torqueImpulse, m_torqueImpulse), Engine::ForceMode2D::Impulse);
}

// ---- Microbe ----

void Microbe::Switch(bool on) {
    if (Engine::Collider2D* collider = m_collider.Get()) collider->SetEnabled(on);
    if (MicrobeMover* mover = m_mover.Get()) mover->SetEnabled(on);
}

void Microbe::Reinitialize() {
    m_dying = false;
    // A recycled microbe must not be finished off by the death track of its previous life.
    ForgetTrack(&Microbe::OnDeathCompleted);
    Switch(true);
    if (Health* health = m_health.Get()) {
        if (!health->isAlive()) health->Revive();
        health->Cure();
    }
    ScheduleIdleSound();
    SetIdle();
    Engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    Engine::Skeleton* bones = skeleton ? skeleton->GetSkeleton() : nullptr;
    if (const std::string* skin = Pick(m_skins); skin && bones) {
        bones->SetSkin(*skin);
        // Slots can keep attachments of the old skin until the setup pose is applied again.
        bones->SetSlotsToSetupPose();
    }
}

void Microbe::SetIdle() {
    Engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (const std::string* idle = Pick(m_idleAnimations); idle && state) state->SetAnimation(0, *idle, true);
}

void Microbe::ScheduleIdleSound() {
    // Stopping the pending call first keeps a single chain of sounds, since each call schedules
    // the next one.
    Vorn::DelayedCallHandler::StopDelayedCall(m_fxTween);
    m_fxTween = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            if (!IsActiveAndEnabled()) return;  // a call too short for a handle outlives a disabling
            if (m_microbeIdleClip) m_microbeIdleClip->Do();
            ScheduleIdleSound();
        },
        Engine::Random::Range(0.0f, kMaxIdleSoundDelay), true);
}

void Microbe::SetOrder(const SortingOrderParams& order) {
    for (const auto& renderer : m_renderers)
        if (renderer) order.Fill(*renderer);
    // With order 7 the renderers draw at 7 and the canvases at 6, behind them.
    const SortingOrderParams below(order.layer, order.order - 1);
    for (const auto& canvas : m_canvases)
        if (canvas) below.Fill(*canvas);
}

void Microbe::Damage(float amount) {
    Health* health = m_health.Get();
    // A running hit shields the microbe, so several touches during one animation cost it health
    // once.
    if (!health || !health->isAlive() || m_dying || isHit()) return;
    health->Damage(amount);
    if (health->health() <= 0.0f)
        Kill();
    else
        PlayHit(&Microbe::OnHitCompleted);
}

// Plays a random hit animation once and lets the given handler take over at its end: Damage
// returns to idle, InstaKill goes on to Kill. On false no handler will run, so InstaKill kills at
// once.
bool Microbe::PlayHit(void (Microbe::*done)(Engine::TrackEntry&)) {
    if (ShakingTransform* shaking = m_shakingController.Get()) shaking->Shake();
    Engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    Engine::Skeleton* bones = skeleton ? skeleton->GetSkeleton() : nullptr;
    const std::string* hit = Pick(m_hitAnimations);
    if (!state || !bones || !hit || !bones->FindAnimation(*hit)) return false;
    Engine::TrackEntry* entry = state->SetAnimation(0, *hit, false);
    if (!entry) return false;
    m_hitTrack = Engine::Ref<Engine::TrackEntry>(entry);
    entry->Completed().Add(Engine::Delegate<void(Engine::TrackEntry&)>::Bind(this, done));
    return true;
}

void Microbe::ForgetTrack(void (Microbe::*done)(Engine::TrackEntry&)) {
    // Both hit handlers share m_hitTrack, and clearing it makes isHit() false again.
    Engine::Ref<Engine::TrackEntry>& track = done == &Microbe::OnDeathCompleted ? m_deathTrack : m_hitTrack;
    if (Engine::TrackEntry* entry = track.Get()) entry->Completed().Remove(Engine::Delegate<void(Engine::TrackEntry&)>::Bind(this, done));
    track = nullptr;
}

void Microbe::OnHitCompleted(Engine::TrackEntry&) {
    ForgetTrack(&Microbe::OnHitCompleted);
    if (ShakingTransform* shaking = m_shakingController.Get()) shaking->isShaking = false;
    SetIdle();
}

void Microbe::OnInstaHitCompleted(Engine::TrackEntry&) {
    ForgetTrack(&Microbe::OnInstaHitCompleted);
    Kill();
}

void Microbe::InstaKill() {
    if (m_dying) return;
    if (Engine::Collider2D* collider = m_collider.Get()) collider->SetEnabled(false);
    // An ordinary hit in progress gives way, otherwise its handler would bring back the idle
    // animation.
    ForgetTrack(&Microbe::OnHitCompleted);
    if (!PlayHit(&Microbe::OnInstaHitCompleted)) Kill();
}

void Microbe::Kill() {
    if (m_dying) return;
    // Raised before the steps below so that a second Kill, a Damage or an InstaKill during the
    // death animation returns at once.
    m_dying = true;
    ForgetTrack(&Microbe::OnHitCompleted);
    ForgetTrack(&Microbe::OnInstaHitCompleted);
    Switch(false);
    if (Health* health = m_health.Get()) health->Kill();
    if (m_microbeKillClipList) m_microbeKillClipList->Do();
    if (Engine::ParticleSystem* particles = m_particles.Get()) {
        // A spawner gives all its microbes the same particle system, so it is moved here before
        // each burst.
        particles->GetTransform().SetPosition(GetTransform().Position());
        particles->Play();
    }
    Engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    Engine::Skeleton* bones = skeleton ? skeleton->GetSkeleton() : nullptr;
    // Without a death animation to wait for, the microbe goes at once rather than never.
    Engine::TrackEntry* entry = state && bones && !m_deathAnimation.empty() && bones->FindAnimation(m_deathAnimation)
                                    ? state->SetAnimation(0, m_deathAnimation, false)
                                    : nullptr;
    if (!entry) {
        Died();
        return;
    }
    m_deathTrack = Engine::Ref<Engine::TrackEntry>(entry);
    entry->Completed().Add(Engine::Delegate<void(Engine::TrackEntry&)>::Bind(this, &Microbe::OnDeathCompleted));
}

void Microbe::OnDeathCompleted(Engine::TrackEntry&) {
    ForgetTrack(&Microbe::OnDeathCompleted);
    Died();
}

void Microbe::Died() {
    // Deactivating first lets listeners of Killed find the microbe already at rest and free for
    // the pool.
    GetEntity().SetActive(false);
    Killed().Invoke(this);
}

// The death track is left attached here; it is dropped on completion, by Reinitialize or by
// OnDestroy.
void Microbe::OnDisable() {
    m_moveTween.Kill();
    m_angularVelocityTween.Kill();
    Vorn::DelayedCallHandler::StopDelayedCall(m_fxTween);
    m_fxTween = {};
    ForgetTrack(&Microbe::OnHitCompleted);
    ForgetTrack(&Microbe::OnInstaHitCompleted);
}

void Microbe::OnDestroy() {
    OnDisable();
    ForgetTrack(&Microbe::OnDeathCompleted);
}

}  // namespace Velmora
