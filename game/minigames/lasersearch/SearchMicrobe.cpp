/*
 * Runs a reusable microbe from one appearance to the next. A tap leads through a short delayed
 * call to Death, from there to the death animation and on to Disable, which announces the death
 * and deactivates the entity; Reinitialize makes it ready for another round. Two flags guard taps:
 * m_dying covers the time from the tap to Disable, and _isActive stays false from Death until
 * Reinitialize. Chatter is a separate chain of delayed calls that ends when the component is
 * disabled.
 */
#include "game/minigames/lasersearch/SearchMicrobe.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "game/scripting/SoundNodes.h"

namespace Velmora {

namespace {
constexpr float kShakeStrength = 0.5f;
constexpr int kShakeVibrato = 8;
constexpr float kShakeRandomness = 90.0f;

// Sound references are optional; an unassigned one is skipped.
void StartNode(Doable::Custom::PlayVornSoundNode* node) {
    if (node != nullptr) node->Do();
}
}  // namespace

void SearchMicrobe::OnMouseDown() {
    if (!_isActive || m_dying) return;
    m_dying = true;
    // Sent at the tap and not at the burst, so listeners get the position 0.11 s before Death
    // runs.
    OnHitMicrobe.Invoke(GetTransform().Position());
    Shake();
    Vorn::DelayedCallHandler::StopDelayedCall(m_deathCall);
    m_deathCall = Vorn::DelayedCallHandler::Invoke(this, [this] { Death(); }, kDeathDelay);
}

void SearchMicrobe::Shake() {
    // Ends a shake still in progress, so two tweens never pull at the same scale.
    m_shake.Kill();
    // The shake lasts 1.5 s but Death comes after 0.11 s, so it runs on into the death animation
    // until it ends or OnDisable kills it.
    m_shake = Engine::Tweens::ShakeScale(GetTransform(), kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness);
}

void SearchMicrobe::Death() {
    if (const Engine::EntityTemplate* burst = _fxExplosion.Get())
        Engine::Instantiate(*burst, GetTransform().Position(), Engine::Quaternion::Identity());
    StartNode(_microbeClipList.Get());
    StartNode(m_microbeKillClipList.Get());
    _isActive = false;
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    Engine::Skeleton* bones = skeleton ? skeleton->GetSkeleton() : nullptr;
    // Without a death animation to wait for, the microbe goes at once rather than never.
    if (state == nullptr || bones == nullptr || _deathAnimation.empty() || !bones->FindAnimation(_deathAnimation)) {
        Disable();
        return;
    }
    Engine::TrackEntry* entry = state->SetAnimation(0, _deathAnimation, false);
    if (entry == nullptr) {
        Disable();
        return;
    }
    // Kept so that Disable can take its handler off this entry, even when Disable is called before
    // the animation has finished.
    m_deathEntry = Engine::Ref<Engine::TrackEntry>(entry);
    entry->Completed().Add(Engine::Delegate<void(Engine::TrackEntry&)>::Bind(this, &SearchMicrobe::OnDeathAnimationComplete));
}

void SearchMicrobe::OnDeathAnimationComplete(Engine::TrackEntry&) { Disable(); }

void SearchMicrobe::Disable() {
    if (Engine::TrackEntry* entry = m_deathEntry.Get())
        entry->Completed().Remove(Engine::Delegate<void(Engine::TrackEntry&)>::Bind(this, &SearchMicrobe::OnDeathAnimationComplete));
    m_deathEntry = nullptr;
    // Disable is public and may be called again; an entity that is already inactive must not
    // report a second death.
    if (!GetEntity().IsActiveSelf()) return;
    m_dying = false;
    // Listeners run while the entity is still active. One that brought this same microbe back
    // inside the event would see it switched off again by the next line.
    OnDeathMicrobe.Invoke(this);
    GetEntity().SetActive(false);
}

void SearchMicrobe::Reinitialize() {
    // Being disabled between tap and burst cancels the delayed Death and leaves this flag set;
    // without the reset the microbe would ignore taps for good.
    m_dying = false;
    m_shake.Kill();
    // A shake killed halfway can leave the scale uneven. The reset is to 1 on each axis, so any
    // other scale set on this transform is lost.
    GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    ScheduleChatter();
    if (Engine::SkeletonAnimation* skeleton = _skeleton.Get()) {
        Engine::AnimationState* state = skeleton->GetAnimationState();
        if (state != nullptr && !_idleAnimations.empty())
            state->SetAnimation(0, _idleAnimations[Engine::Random::Index(_idleAnimations.size())], true);
        Engine::Skeleton* bones = skeleton->GetSkeleton();
        if (bones != nullptr && !_skins.empty()) {
            bones->SetSkin(_skins[Engine::Random::Index(_skins.size())]);
            bones->SetSlotsToSetupPose();
        }
    }
    // Set last, so taps count only once the new look is in place. The entity itself is not
    // activated here; that is up to the caller.
    _isActive = true;
}

void SearchMicrobe::StartStarsParticle() {
    if (Engine::ParticleSystem* stars = _stars.Get()) stars->Play();
}

void SearchMicrobe::PlayIdleSound() { StartNode(m_microbeIdleClip.Get()); }

// Each chatter schedules the next while the handle is held; disabling drops it.
void SearchMicrobe::ScheduleChatter() {
    // Stopping first keeps a repeated Reinitialize from running two chains side by side.
    StopChatter();
    NextChatter();
}

void SearchMicrobe::NextChatter() {
    const float delay = Engine::Random::Range(0.0f, kMaxChatterDelay);
    // Each link overwrites the handle, so StopChatter acts on the newest call. Delays add up from
    // sound to sound: draws of 1.2 and 4 s play at 1.2 and 5.2 s.
    m_fxTween = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            if (!IsActiveAndEnabled()) return;  // a call too short for a handle outlives a disabling
            PlayIdleSound();
            NextChatter();
        },
        delay, true);
}

void SearchMicrobe::StopChatter() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_fxTween);
    m_fxTween = {};
}

void SearchMicrobe::OnDisable() {
    StopChatter();
    // A microbe disabled within the 0.11 s after a tap neither bursts nor reports its death.
    Vorn::DelayedCallHandler::StopDelayedCall(m_deathCall);
    m_shake.Kill();
}

void SearchMicrobe::OnDestroy() {
    StopChatter();
    m_shake.Kill();
}

void SearchMicrobe::Register(Engine::TypeRegistry& registry) {
    // _isActive is registered as true, so a microbe placed in a scene takes taps without a
    // Reinitialize.
    registry.Component<SearchMicrobe>("SearchMicrobe")
        .Base("Behaviour")
        .Field("_stars", &SearchMicrobe::_stars)
        .Field("_fxExplosion", &SearchMicrobe::_fxExplosion)
        .Field("_microbeClipList", &SearchMicrobe::_microbeClipList)
        .Field("_skins", &SearchMicrobe::_skins)
        .Field("_skeleton", &SearchMicrobe::_skeleton)
        .Field("_idleAnimations", &SearchMicrobe::_idleAnimations)
        .Field("_deathAnimation", &SearchMicrobe::_deathAnimation)
        .Field("m_microbeKillClipList", &SearchMicrobe::m_microbeKillClipList)
        .Field("m_microbeIdleClip", &SearchMicrobe::m_microbeIdleClip)
        .Field("_isActive", &SearchMicrobe::_isActive, true)
        .Method("StartStarsParticle", &SearchMicrobe::StartStarsParticle)
        .Method("PlayIdleSound", &SearchMicrobe::PlayIdleSound);
}

}  // namespace Velmora
