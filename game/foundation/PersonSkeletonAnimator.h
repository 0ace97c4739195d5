#pragma once
// Plays a character's skeletal animations named after the AnimatorState values and calls back
// from their durations, in real time (a paused game still ends its animations' callbacks).
//
//   animator.SwitchAnimation(AnimatorState::pain, false, [] { ... },
//                            {{0.5f, [] { /* half-way */ }}});
//
// Callbacks are not cancelled by a later switch. A state without an animation of its name is
// logged and its callbacks run as for an animation of duration 0.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

enum class AnimatorState : int32_t { idel = 0, fear = 1, pain = 2, pain_start = 3, pain_end = 4, pain_idel = 5 };

// The name of a state's animation ("idel", "pain_start" ...); empty for a value without a name.
std::string AnimatorStateName(AnimatorState state);

struct AnimationKeySimulator {
    float actionTime = 0.0f;  // a fraction of the animation's duration
    std::function<void()> OnTime;
    AnimationKeySimulator() = default;
    AnimationKeySimulator(float actionTime, std::function<void()> onTime)
        : actionTime(actionTime), OnTime(std::move(onTime)) {}
};

class PersonSkeletonAnimator : public Engine::Behaviour {
public:
    void Awake() override;

    void SwitchAnimation(AnimatorState animState, bool loop = true, std::function<void()> OnAnimationEnd = {},
                         std::vector<AnimationKeySimulator> animKeys = {});
    void PlayRepeatAnimation(AnimatorState animState, int countRepeat, std::function<void()> OnRepeatingAnimationEnd = {});
    void StartEndedController(std::function<void()> callback);
    void StartRepeatEndedController(int countRepeat, std::function<void()> callback);
    void StartActionsByKeys(const std::vector<AnimationKeySimulator>& keys);
    void DelayedAction(float duration, std::function<void()> callback);
    void ResetAnimation();
    AnimatorState GetState() const { return animatorState; }
    // Seconds; 0 (logged) when the skeleton has no animation of the state's name.
    float GetCurrentAnimationDuration() const;
    float GetSpecificAnimationDuration(AnimatorState state) const;
    static float GetAnimationDuration(Engine::SkeletonAnimation* skeleton, AnimatorState state);
    Engine::SkeletonAnimation* GetSkeletonAnimation() const { return _skeletonAnimation.Get(); }
    // Jumps track 0 to a random time from 0 to 3 s, so copies of one character move apart.
    void SetTrackRandomTime();
    // Never implemented for skeletal characters: throws std::logic_error.
    void SwitchAnimation(bool pull, bool ears, bool v, bool p);

    AnimatorState animatorState = AnimatorState::idel;
    std::vector<std::string> _startClothes;

private:
    static std::optional<float> FindDuration(Engine::SkeletonAnimation* skeleton, AnimatorState state);

    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    std::string _skin;
};
