/*
 * Starts animations by state name on track 0 and times callbacks with delays computed from the
 * animation's length, not with events from the track. SwitchAnimation records animatorState first,
 * because the duration helpers behind the callbacks read it. End, repeat and key callbacks all
 * meet in DelayedAction, so their delays count from the call that scheduled them.
 */
#include "game/foundation/PersonSkeletonAnimator.h"

#include <array>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

std::string AnimatorStateName(AnimatorState state) {
    static const std::array<const char*, 6> names{"idel", "fear", "pain", "pain_start", "pain_end", "pain_idel"};
    const auto index = static_cast<size_t>(state);
    return index < names.size() ? names[index] : "";
}

void PersonSkeletonAnimator::Awake() {
    _skeletonAnimation = GetComponent<Engine::SkeletonAnimation>();
    if (Engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get())
        if (Engine::Skeleton* bones = skeleton->GetSkeleton())
            if (const Engine::Skin* skin = bones->GetSkin()) _skin = skin->GetName();
}

// The silent lookup: it yields nothing for a missing skeleton or animation. Logging is left to
// GetAnimationDuration, so a switch with neither callback nor keys reports nothing.
std::optional<float> PersonSkeletonAnimator::FindDuration(Engine::SkeletonAnimation* skeleton, AnimatorState state) {
    if (!skeleton || !skeleton->GetSkeleton()) return std::nullopt;
    const Engine::BoneAnimation* animation = skeleton->GetSkeleton()->FindAnimation(AnimatorStateName(state));
    if (!animation) return std::nullopt;
    return animation->duration;
}

float PersonSkeletonAnimator::GetAnimationDuration(Engine::SkeletonAnimation* skeleton, AnimatorState state) {
    if (auto duration = FindDuration(skeleton, state)) return *duration;
    Engine::Log::Error("PersonSkeletonAnimator: no animation '" + AnimatorStateName(state) + "'" +
                       (skeleton ? " on '" + skeleton->GetEntity().GetName() + "'" : std::string(" (no skeleton)")));
    return 0.0f;
}

float PersonSkeletonAnimator::GetCurrentAnimationDuration() const {
    return GetAnimationDuration(_skeletonAnimation.Get(), animatorState);
}

float PersonSkeletonAnimator::GetSpecificAnimationDuration(AnimatorState state) const {
    return GetAnimationDuration(_skeletonAnimation.Get(), state);
}

void PersonSkeletonAnimator::DelayedAction(float duration, std::function<void()> callback) {
    if (!callback) return;
    // Negative durations become 0, and so does NaN, since its comparison with 0 is false.
    Engine::Tweens::DelayedCall(this, duration > 0 ? duration : 0.0f, std::move(callback), true);
}

void PersonSkeletonAnimator::SwitchAnimation(AnimatorState animState, bool loop, std::function<void()> OnAnimationEnd,
                                             std::vector<AnimationKeySimulator> animKeys) {
    // Set even when the skeleton lacks the animation, so GetState reports the requested state
    // while the track keeps what it was playing.
    animatorState = animState;
    Engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (skeleton && FindDuration(skeleton, animState)) {
        skeleton->SetLoop(loop);
        if (Engine::AnimationState* state = skeleton->GetAnimationState())
            state->SetAnimation(0, AnimatorStateName(animState), loop);
    }
    if (OnAnimationEnd) StartEndedController(std::move(OnAnimationEnd));
    if (!animKeys.empty()) StartActionsByKeys(animKeys);
}

// The animation keeps looping after the callback; the count only sets when the callback comes, and
// stopping or switching is up to the caller.
void PersonSkeletonAnimator::PlayRepeatAnimation(AnimatorState animState, int countRepeat,
                                                 std::function<void()> OnRepeatingAnimationEnd) {
    SwitchAnimation(animState, true);
    if (OnRepeatingAnimationEnd) StartRepeatEndedController(countRepeat, std::move(OnRepeatingAnimationEnd));
}

void PersonSkeletonAnimator::StartEndedController(std::function<void()> callback) {
    DelayedAction(GetCurrentAnimationDuration(), std::move(callback));
}

void PersonSkeletonAnimator::StartRepeatEndedController(int countRepeat, std::function<void()> callback) {
    // A 1.5 s animation with a count of 3 calls back after 4.5 s. A count of 0 or less gives a
    // delay of 0.
    DelayedAction(GetCurrentAnimationDuration() * static_cast<float>(countRepeat), std::move(callback));
}

void PersonSkeletonAnimator::StartActionsByKeys(const std::vector<AnimationKeySimulator>& keys) {
    const float duration = GetCurrentAnimationDuration();
    // Each key fires once, even when the animation loops. For a 2 s animation a key at 0.25 fires
    // after 0.5 s, and a key above 1 fires after the first pass has ended. Keys with an empty
    // OnTime are dropped by DelayedAction.
    for (const auto& key : keys) DelayedAction(duration * key.actionTime, key.OnTime);
}

// Clears the track but leaves animatorState and the callbacks already scheduled as they are.
void PersonSkeletonAnimator::ResetAnimation() {
    if (Engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get()) {
        skeleton->SetInitialAnimation("");
        if (Engine::AnimationState* state = skeleton->GetAnimationState()) state->ClearTrack(0);
    }
}

void PersonSkeletonAnimator::SetTrackRandomTime() {
    Engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get();
    if (!skeleton || !skeleton->GetAnimationState()) return;
    if (Engine::TrackEntry* entry = skeleton->GetAnimationState()->GetCurrent(0))
        entry->SetTrackTime(Engine::Random::Range(0.0f, 3.0f));
}

// AnimatorState is a scoped enum and does not convert to bool, so calls that pass a state cannot
// land in this overload.
void PersonSkeletonAnimator::SwitchAnimation(bool, bool, bool, bool) {
    throw std::logic_error("PersonSkeletonAnimator.SwitchAnimation(pull, ears, v, p) is not implemented");
}
