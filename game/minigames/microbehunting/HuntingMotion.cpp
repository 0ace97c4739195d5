/*
 * Keeps a 2D body's velocity, its facing and its skeleton animation in line with a single move
 * state. The hunter passes orders to the move module, whose Move and Stop do nothing while it is
 * stunned; entering the idle or run state starts the body animation and then the hands, which pick
 * their loop by reading the body track. Timers and tween callbacks end stuns, speed bonuses and
 * tweened moves. Finished animations come back through listeners that belong to one skeleton, so a
 * change of skeleton has to move them along.
 */
#include "game/minigames/microbehunting/HuntingMotion.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/BoneAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/microbehunting/HuntingCapture.h"
#include "game/minigames/microbehunting/HuntingHud.h"
#include "game/minigames/microbehunting/HuntedMicrobe.h"
#include "game/minigames/microbehunting/HuntingSupport.h"

namespace Tamsel::MicrobeHunting {

// ---------------------------------------------------------------- move module

void MicrobeSceneMoveModule::Start() { _curDir = {1.0f, 1.0f, 1.0f}; }

void MicrobeSceneMoveModule::SetStatic(bool isStatic) {
    // With the option off the body type stays as authored, and stopping relies on the zeroed
    // velocity alone.
    if (!_staticOnStop) return;
    if (Engine::Rigidbody2D* body = _body.Get())
        body->SetBodyType(isStatic ? Engine::RigidbodyType2D::Static : Engine::RigidbodyType2D::Dynamic);
}

void MicrobeSceneMoveModule::Move(Engine::Vector2 dir) {
    if (_curMoveState == MoveStates::stun) return;
    SetMoveState(MoveStates::run);
    // The body has to be dynamic again before it gets a velocity, since a static body does not
    // move.
    SetStatic(false);
    _curDir = {dir.x, dir.y, 0.0f};
    if (Engine::Rigidbody2D* body = _body.Get()) body->SetVelocity(dir * Speed());
    // A purely vertical direction has x 0 and therefore faces the same way as a move to the left.
    if (Engine::Entity* visual = _visualBody.Get())
        visual->GetTransform().SetLocalScale({dir.x > 0.0f ? 1.0f : -1.0f, 1.0f, 0.0f});
}

void MicrobeSceneMoveModule::Stop() {
    if (_curMoveState == MoveStates::stun) return;
    SetMoveState(MoveStates::idle);
    if (Engine::Rigidbody2D* body = _body.Get()) body->SetVelocity({0.0f, 0.0f});
    SetStatic(true);
}

void MicrobeSceneMoveModule::Speed(float value) {
    _baseSpeed = value;
    // Repeats the last move so that the new speed reaches the body at once instead of waiting for
    // the next order.
    if (_curMoveState == MoveStates::run) Move({_curDir.x, _curDir.y});
}

Engine::Vector3 MicrobeSceneMoveModule::GetCurPosition() const {
    const Engine::Rigidbody2D* body = _body.Get();
    return body ? body->GetEntity().GetTransform().Position() : GetTransform().Position();
}

Engine::Vector2 MicrobeSceneMoveModule::GetVelocity() const {
    const Engine::Rigidbody2D* body = _body.Get();
    return body ? body->GetVelocity() : Engine::Vector2{};
}

void MicrobeSceneMoveModule::SetMoveState(MoveStates state) {
    // Repeating a state changes nothing, so a stream of Move calls from the stick does not restart
    // the run animation each time.
    if (state == _curMoveState) return;
    _curMoveState = state;
    AnimationModule* animation = _animation.Get();
    switch (state) {
        case MoveStates::idle:
            if (animation) {
                // The body goes first because HandsAnimation chooses the hands loop from what
                // track 0 is playing.
                animation->BodyIdleAnimation();
                animation->HandsAnimation();
            }
            break;
        case MoveStates::run:
            if (animation) {
                animation->BodyRunAnimation();
                animation->HandsAnimation();
            }
            break;
        case MoveStates::walk:
            // The hands are left alone here, as HandsAnimation has no loop of its own for walking.
            if (animation) animation->BodyWalkAnimation();
            break;
        case MoveStates::stun:
            // No animation is started for a stun; the caller picks it, as Hunter::Stun does right
            // after entering this state.
            if (Engine::Rigidbody2D* body = _body.Get()) body->SetVelocity({0.0f, 0.0f});
            _curDir = {0.0f, 0.0f, 0.0f};
            break;
    }
}

void MicrobeSceneMoveModule::Stun(float seconds) {
    // A stun during a stun is dropped, so it neither extends nor restarts the running one.
    if (_curMoveState == MoveStates::stun) return;
    SetMoveState(MoveStates::stun);
    _stunEnd.Kill();
    _stunEnd = Engine::Tweens::DelayedCall(
        this, seconds,
        [this] {
            // The state has to leave stun before Stop is called, because Stop returns at once
            // while stunned and the body would not be made static.
            SetMoveState(MoveStates::idle);
            if (AnimationModule* animation = _animation.Get()) animation->SetEmptyAnimations();
            Stop();
        },
        true);
}

void MicrobeSceneMoveModule::AdditionalSpeedBonus(float value, float seconds) {
    // The bonus replaces an earlier one rather than adding to it: 2 followed by 3 gives 3. It
    // enters the velocity with the next Move.
    _additionalSpeed = value;
    // Without this the earlier routine would run out first and cut the new bonus short.
    if (_aditionalSpeedRoutine) StopRoutine(_aditionalSpeedRoutine);
    _aditionalSpeedRoutine = StartRoutine(BonusRoutine(seconds));
}

Engine::Routine MicrobeSceneMoveModule::BonusRoutine(float seconds) {
    if (Engine::Entity* trail = _trail.Get()) trail->SetActive(true);
    co_await Engine::WaitForSeconds{seconds};
    _additionalSpeed = 0.0f;
    if (Engine::Entity* trail = _trail.Get()) trail->SetActive(false);
}

float MicrobeSceneMoveModule::MoveTo(Engine::Vector3 target, bool run) {
    Engine::Transform& self = _body != nullptr ? _body->GetEntity().GetTransform() : GetTransform();
    const Engine::Vector3 position = self.Position();
    const Engine::Vector2 away{position.x - target.x, position.y - target.y};
    const float distance = away.Magnitude();
    // Uses the base speed alone, so a running bonus does not shorten the trip.
    const float speed = run ? _baseSpeed : _baseSpeed / 1.2f;
    const Engine::Vector2 dir = away.Normalized();
    _curDir = {dir.x, dir.y, 0.0f};
    SetMoveState(run ? MoveStates::run : MoveStates::walk);
    // The vector runs from the target to the body, so the test is the mirror of the one in Move: a
    // target on the right gives a negative x and scale 1.
    if (Engine::Entity* visual = _visualBody.Get())
        visual->GetTransform().SetLocalScale({dir.x < 0.0f ? 1.0f : -1.0f, 1.0f, 0.0f});
    // Two tweens on the same transform would fight over its position.
    _tween.Kill();
    // A distance of 8 at base speed 2 takes 8 / 2 * 0.25 = 1 second running and 1.2 seconds
    // walking. A speed of zero or less gives a time of 0 instead of a division by zero.
    const float time = speed > 0.0f ? distance / speed * 0.25f : 0.0f;
    // The target's z is ignored and the move ends at z 0.
    _tween = Engine::Tweens::Move(self, {target.x, target.y, 0.0f}, time).SetEase(Engine::Ease::Linear).OnComplete([this] {
        SetMoveState(MoveStates::idle);
        if (AnimationModule* animation = _animation.Get()) animation->SetEmptyAnimations();
        Stop();
    });
    return time;
}

// ---------------------------------------------------------------- animation module

void AnimationModule::OnEnable() { Listen(true); }
void AnimationModule::OnDisable() { Listen(false); }

// Unsubscribes from the skeleton remembered in _listened, not from the current _skeleton, and does
// so even when switching on. Calling it twice with true therefore leaves a single subscription.
void AnimationModule::Listen(bool on) {
    using Completed = Engine::Delegate<void(Engine::TrackEntry&)>;
    using Raised = Engine::Delegate<void(Engine::TrackEntry&, const Engine::SkeletonEvent&)>;
    if (Engine::SkeletonAnimation* old = _listened.Get()) {
        if (Engine::AnimationState* state = old->GetAnimationState()) {
            state->Completed().Remove(Completed::Bind(this, &AnimationModule::TrackCompleted));
            state->EventRaised().Remove(Raised::Bind(this, &AnimationModule::EventRaised));
        }
    }
    _listened = nullptr;
    if (!on) return;
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton == nullptr) return;
    if (Engine::AnimationState* state = skeleton->GetAnimationState()) {
        state->Completed().Add(Completed::Bind(this, &AnimationModule::TrackCompleted));
        state->EventRaised().Add(Raised::Bind(this, &AnimationModule::EventRaised));
        // Remembered only after subscribing, so a null here means that nothing is being listened
        // to.
        _listened = _skeleton;
    }
}

void AnimationModule::Start() {
    if (_afkAnimations.empty()) {
        BodyIdleAnimation();
    } else {
        // Played once, not looped, because TrackCompleted draws the next clip when this one ends.
        Set(0, GetNewAfkAnimtion(), false);
    }
}

Engine::TrackEntry* AnimationModule::Set(int track, const std::string& name, bool loop) {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    // An empty name means the animation is not authored: the track keeps what it plays and the
    // caller gets null.
    if (skeleton == nullptr || name.empty()) return nullptr;
    Engine::AnimationState* state = skeleton->GetAnimationState();
    return state ? state->SetAnimation(track, name, loop) : nullptr;
}

void AnimationModule::Queue(int track, const std::string& name, bool loop) {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton == nullptr || name.empty()) return;
    if (Engine::AnimationState* state = skeleton->GetAnimationState()) state->AddAnimation(track, name, loop, 0.0f);
}

float AnimationModule::Duration(const std::string& name) const { return AnimationLength(_skeleton.Get(), name); }

std::string AnimationModule::Playing(int track) const {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    Engine::TrackEntry* entry = state ? state->GetCurrent(track) : nullptr;
    return entry ? std::string(entry->GetAnimationName()) : std::string();
}

bool AnimationModule::IsIdleAnimation(const std::string& name) const {
    if (name == _idleAnimation) return true;
    for (const std::string& afk : _afkAnimations)
        if (afk == name) return true;
    return false;
}

std::string AnimationModule::GetNewAfkAnimtion() {
    std::string chosen;
    if (_afkAnimations.empty()) {
        chosen = _idleAnimation;
    } else if (_afkAnimations.size() == 1) {
        chosen = _afkAnimations[0];
    } else {
        // Drawn among the others, so a repeated name in the list cannot keep the draw going.
        std::vector<const std::string*> others;
        // Leaves out the last clip, so two different clips alternate. With a, b, a in the list and
        // a played last, b is the sole candidate.
        for (const std::string& afk : _afkAnimations)
            if (_lastAfkAnimation.empty() || afk != _lastAfkAnimation) others.push_back(&afk);
        // The list of others is empty when every entry has the name just played; the first one is
        // then repeated.
        chosen = others.empty() ? _afkAnimations[0] : *others[Engine::Random::Index(others.size())];
    }
    _lastAfkAnimation = chosen;
    return chosen;
}

void AnimationModule::TrackCompleted(Engine::TrackEntry& entry) {
    const std::string name(entry.GetAnimationName());
    // The one-shot attack is over, so the hands rejoin the body: the walk loop if it is running,
    // the idle loop for anything else.
    if (entry.GetTrackIndex() == 1 && name == _handsAttackAnimation) {
        Set(1, "", false);
        const std::string body = Playing(0);
        if (body == _runAnimation) {
            HandsWalkAnimation();
        } else {
            HandsIdleAnimation();
        }
        return;
    }
    // Clips such as the run or the fear reaction end without a follow-up here, otherwise an idle
    // clip would push them off their track.
    if (!IsIdleAnimation(name)) return;
    if (_afkAnimations.empty()) {
        // A looping idle carries on by itself; one played once is turned into a loop.
        if (!entry.GetLoop()) Set(entry.GetTrackIndex(), _idleAnimation, true);
    } else {
        // Each finished idle clip draws the next, which keeps the chain of afk clips going.
        Set(entry.GetTrackIndex(), GetNewAfkAnimtion(), false);
    }
}

void AnimationModule::EventRaised(Engine::TrackEntry&, const Engine::SkeletonEvent& event) {
    // The check for an empty name keeps an event without a name from firing the effect when no
    // attack event is authored.
    if (!_attackEvent.empty() && event.name == _attackEvent)
        if (Engine::ParticleSystem* effect = _shotEffect.Get()) effect->Play();
}

void AnimationModule::BodyIdleAnimation() { Set(0, _idleAnimation, true); }
void AnimationModule::BodyRunAnimation() { Set(0, _runAnimation, true); }
void AnimationModule::BodyWalkAnimation() { Set(0, _walkAnimation, true); }

void AnimationModule::HandsLoop(const std::string& name) {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    Engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (state == nullptr) return;
    Engine::TrackEntry* body = state->GetCurrent(0);
    Engine::TrackEntry* hands = Set(1, name, true);
    // Copies the body's time: if the body is 0.4 seconds into its track, the hands start at 0.4 as
    // well and swing in step.
    if (hands && body) hands->SetTrackTime(body->GetTrackTime());
}

void AnimationModule::HandsIdleAnimation() { HandsLoop(_handsIdleAnimation); }
void AnimationModule::HandsWalkAnimation() { HandsLoop(_handsWalkAnimation); }

void AnimationModule::HandsAnimation() {
    if (!_animatedHands) return;
    // A change of movement must not cut an attack short; TrackCompleted picks the matching loop
    // once it ends.
    if (!_handsAttackAnimation.empty() && Playing(1) == _handsAttackAnimation) return;
    const std::string body = Playing(0);
    // Afk clips count as idle too, so the hands idle along with them.
    if (body == _idleAnimation || IsIdleAnimation(body)) {
        HandsIdleAnimation();
    } else if (body == _runAnimation) {
        HandsWalkAnimation();
    }
}

void AnimationModule::HandsAttackAnimation() {
    if (!_animatedHands) return;
    // Must not loop, since its completion is what returns the hands to the body's rhythm.
    Set(1, _handsAttackAnimation, false);
}

float AnimationModule::FallAnimation() {
    if (!_fallTransigion.empty()) {
        Set(0, _fallTransigion, false);
        Queue(0, _fallIdle, true);
        // Counts the transition and one pass of the loop, for example 0.5 + 1 = 1.5 seconds,
        // though the loop goes on playing afterwards.
        return Duration(_fallTransigion) + Duration(_fallIdle);
    }
    Set(0, _fallIdle, true);
    // Without a transition the length is 1.75 passes of the loop, so a loop of 1 second gives
    // 1.75.
    return 1.75f * Duration(_fallIdle);
}

float AnimationModule::HunterReactionAnimation() {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    // The time scale applies to the whole skeleton, hands included, so it has to be put back to 1
    // afterwards.
    if (skeleton) skeleton->SetTimeScale(1.5f);
    Engine::TrackEntry* entry = Set(0, _hunterReactionAnimation, false);
    if (entry) {
        // Hooked to this one playback, so later animations on the track do not run the callback.
        entry->Completed().Add(Engine::Delegate<void(Engine::TrackEntry&)>::Lambda(
            [this](Engine::TrackEntry&) {
                if (Engine::SkeletonAnimation* s = _skeleton.Get()) s->SetTimeScale(1.0f);
                BodyIdleAnimation();
            },
            this));
    } else if (skeleton) {
        // Nothing started, so no completion will come to restore the speed.
        skeleton->SetTimeScale(1.0f);
    }
    return Duration(_hunterReactionAnimation);
}

void AnimationModule::StunAnimation() {
    Set(0, _stunTransigion, false);
    // Without a transition the call above did nothing, so the loop replaces the current animation
    // directly instead of queueing behind it.
    if (_stunTransigion.empty()) {
        Set(0, _stunIdle, true);
    } else {
        Queue(0, _stunIdle, true);
    }
}

void AnimationModule::PlayFearAnimation() {
    Set(0, _fearAnimation, false);
    // Queued rather than set, so the fear clip plays through before the idle loop takes over.
    Queue(0, _idleAnimation, true);
}

void AnimationModule::PlayJoyAnimation() {
    Set(0, _joyAnimation, false);
    Queue(0, _stunIdle, true);
}

void AnimationModule::PlayJoyAnimation(float seconds) {
    // Loops because the timer, not the clip's length, decides when the stun loop replaces it.
    Set(0, _joyAnimation, true);
    Engine::Tweens::DelayedCall(this, seconds, [this] { Set(0, _stunIdle, true); }, true);
}

void AnimationModule::SetEmptyAnimations() {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton == nullptr) return;
    if (Engine::AnimationState* state = skeleton->GetAnimationState()) state->SetEmptyAnimations(0.0f);
    // Clearing the tracks stops the animations but leaves the bones where they were last posed,
    // hence the reset.
    if (Engine::Skeleton* pose = skeleton->GetSkeleton()) pose->SetToSetupPose();
}

void AnimationModule::SetSkeleton(Engine::SkeletonAnimation* skeleton) {
    // Has to run while _skeleton still points to the old skeleton, which would otherwise keep its
    // last animation and pose.
    SetEmptyAnimations();
    if (Engine::SkeletonAnimation* old = _skeleton.Get())
        if (Engine::Skeleton* pose = old->GetSkeleton()) pose->SetBonesToSetupPose();
    // Read before Listen(false) clears it. A disabled module is not listening and stays so;
    // OnEnable then subscribes to the new skeleton.
    const bool listening = _listened != nullptr;
    if (listening) Listen(false);
    _skeleton = Engine::Ref<Engine::SkeletonAnimation>(skeleton);
    if (listening) Listen(true);
}

// ---------------------------------------------------------------- randomisers

void MicrobeSkinRandomizer::Start() {
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (skeleton == nullptr || _skins.empty()) return;
    Engine::Skeleton* pose = skeleton->GetSkeleton();
    if (pose == nullptr) return;
    pose->SetSkin(_skins[Engine::Random::Index(_skins.size())]);
    // The slots keep their old attachments after a skin change until they are reset.
    pose->SetSlotsToSetupPose();
}

void BaloonSkinRandomizer::GenerateRandomSkin() {
    if (_skins.empty()) return;
    // Switches off all bodies first, so at most one is visible whichever was active before. If the
    // drawn entry is empty, none is shown.
    for (auto& skin : _skins)
        if (Engine::SkeletonAnimation* s = skin.Get()) s->GetEntity().SetActive(false);
    Engine::SkeletonAnimation* chosen = _skins[Engine::Random::Index(_skins.size())].Get();
    if (chosen == nullptr) return;
    chosen->GetEntity().SetActive(true);
    if (AnimationModule* animation = _animation.Get()) {
        // The module has to know the new skeleton first, or the idle animation would start on the
        // old one.
        animation->SetSkeleton(chosen);
        animation->BodyIdleAnimation();
    }
}

// ---------------------------------------------------------------- hunter

void Hunter::MoveOrder(Engine::Vector2 dir) {
    if (MicrobeSceneMoveModule* move = _moveModule.Get()) move->Move(dir);
}

void Hunter::StopOrder() {
    if (MicrobeSceneMoveModule* move = _moveModule.Get()) move->Stop();
}

void Hunter::CaptureOrder() {
    MicrobeCaptureModule* capture = _captureModule.Get();
    MicrobeSceneMoveModule* move = _moveModule.Get();
    if (capture == nullptr || move == nullptr) return;
    // Stop keeps the last direction, so a standing hunter shoots the way it last moved. Before the
    // first move the direction is (1, 1), and a stun sets it to zero.
    capture->Capture({move->GetCurDir().x, move->GetCurDir().y});
}

void Hunter::SetMicrobes(const std::vector<Engine::Ref<Microbe>>& microbes) {
    if (MicrobeCompass* compass = _compass.Get()) compass->SetTargets(microbes);
}

void Hunter::Stun() {
    if (!_canStun) return;
    // Comes before the stun, because the move module ignores Stop once it is stunned.
    StopOrder();
    if (MicrobeSceneMoveModule* move = _moveModule.Get()) move->Stun(_stunTime);
    // Played last, since stopping may start the idle animation on the same body track and would
    // replace it.
    if (AnimationModule* animation = _animationModule.Get()) animation->StunAnimation();
    if (_cooldown) StopRoutine(_cooldown);
    // The cooldown runs from the start of the stun, not its end: with a stun of 1 second and a
    // cooldown of 2, the hunter has 1 second free before the next one can hit.
    _cooldown = StartRoutine(StunCooldown());
}

Engine::Routine Hunter::StunCooldown() {
    _canStun = false;
    co_await Engine::WaitForSeconds{_stunCooldown};
    _canStun = true;
}

}  // namespace Tamsel::MicrobeHunting
