/*
 * Holds the timing and animation helpers that the hints share. Init fills the static lengths from
 * a skeleton, and they stay zero until it has run, so it must come before any hint builds its
 * tweens. SetSkeletonAnimation starts one clip or a pair, at once or after a random delay.
 */
#include "game/scripting/FingerUtils.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Vorn_Tutorials {

float FingerUtils::GetAnimLength(const std::shared_ptr<const Engine::SkeletonData>& data, const std::string& name) {
    if (!data) return kFallbackLength;
    const Engine::BoneAnimation* animation = data->FindAnimation(name);
    return animation ? animation->duration : kFallbackLength;
}

void FingerUtils::Init(const std::shared_ptr<const Engine::SkeletonData>& data) {
    // One clip stands for its whole family: Swipe_Up times every swipe, Zoom_In both zooms,
    // Twist_ClockWise both twists and Point_Up every direction. Clips of a family need equal
    // lengths, or the timer and the animation drift apart.
    SWIPE_ANIM_LEENGTH = GetAnimLength(data, "Swipe_Up");
    TAP_ANIM_LENGTH = GetAnimLength(data, "Tap");
    TAP_DOWN_ANIM_LENGTH = GetAnimLength(data, "Tap_Down");
    TAP_UP_ANIM_LENGTH = GetAnimLength(data, "Tap_Up");
    SHAKE_ANIM_LENGTH = GetAnimLength(data, "Shake");
    ZOOM_ANIM_LENGTH = GetAnimLength(data, "Zoom_In");
    DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(data, "Double_Tap");
    TWIST_ANIM_LENGTH = GetAnimLength(data, "Twist_ClockWise");
    POINT_ANIM_LENGTH = GetAnimLength(data, "Point_Up");
    WIPE_ANIM_LENGTH = GetAnimLength(data, "Wipe");
}

void FingerUtils::SetSkeletonAnimation(Engine::SkeletonAnimation* anim, const std::string& clip1,
                                       const std::string& clip2, bool delay, float delayFrom, float delayTo,
                                       bool loop) {
    if (!anim) {
        Engine::Log::Info("SetAnimation: Anim is null");
        return;
    }
    if (delay) {
        // The animation may be destroyed during the delay. The reference then yields null, and the
        // delayed call only logs and returns.
        Engine::Ref<Engine::SkeletonAnimation> target(anim);
        Engine::Tweens::DelayedCall(anim, Engine::Random::Range(delayFrom, delayTo), [target, clip1, clip2] {
            SetSkeletonAnimation(target.Get(), clip1, clip2, false, 0.0f, 0.0f, false);
        });
        return;
    }
    // Without a first clip nothing is played, even when a second one is given.
    if (clip1.empty()) return;
    Engine::AnimationState* state = anim->GetAnimationState();
    if (!state) return;
    // A missing animation is named once; the hint goes on with the finger standing still.
    static std::set<std::string> reported;
    auto missing = [](const std::string& name) {
        if (reported.insert(name).second) Engine::Log::Error("Finger animation '" + name + "' is missing");
    };
    // With a second clip queued, the first plays once and the loop flag goes to the second; alone,
    // the first takes the flag itself. A missing first clip does not keep the second from being
    // queued.
    if (!state->SetAnimation(0, clip1, loop && clip2.empty())) missing(clip1);
    if (!clip2.empty() && !state->AddAnimation(0, clip2, loop, 0.0f)) missing(clip2);
}

void FingerUtils::KillAndClear(Engine::Tween& tween) {
    if (tween.IsActive()) tween.Kill(false);
    // Also clears a handle whose tween has already ended, so the owner can assign a new one or
    // call this again.
    tween = {};
}

Engine::TrackEntry* FingerUtils::SetAnimationAtRandomFrame(Engine::AnimationState& state, int trackIndex,
                                                          const std::string& name, bool loop) {
    Engine::TrackEntry* entry = state.SetAnimation(trackIndex, name, loop);
    // Starts somewhere between zero and the clip's duration, so skeletons started together do not
    // move in step. A missing clip returns null to the caller.
    if (entry) entry->SetTrackTime(Engine::Random::Range(0.0f, entry->GetDuration()));
    return entry;
}

}  // namespace Vorn_Tutorials
