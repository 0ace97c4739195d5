#pragma once
// The finger skeleton's animation lengths, read once, from which every hint takes its timing;
// and the few animation and tween helpers the hints share.
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/tween/Tween.h"

namespace Vorn_Tutorials {

struct FingerUtils {
    static constexpr float kFallbackLength = 0.1f;  // a missing skeleton or animation

    static inline float SWIPE_ANIM_LEENGTH = 0.0f;
    static inline float TAP_ANIM_LENGTH = 0.0f;
    static inline float TAP_DOWN_ANIM_LENGTH = 0.0f;
    static inline float TAP_UP_ANIM_LENGTH = 0.0f;
    static inline float SHAKE_ANIM_LENGTH = 0.0f;
    static inline float ZOOM_ANIM_LENGTH = 0.0f;
    static inline float DOUBLE_TAP_ANIM_LENGTH = 0.0f;
    static inline float TWIST_ANIM_LENGTH = 0.0f;
    static inline float POINT_ANIM_LENGTH = 0.0f;
    static inline float WIPE_ANIM_LENGTH = 0.0f;
    // Seconds: practically endless (INFINITY itself is a standard macro).
    static inline float INFINITY_LENGTH = 1000.0f;

    static void Init(const std::shared_ptr<const Engine::SkeletonData>& data);
    static float GetAnimLength(const std::shared_ptr<const Engine::SkeletonData>& data, const std::string& name);
    static void SetSkeletonAnimation(Engine::SkeletonAnimation* anim, const std::string& clip1, const std::string& clip2,
                                     bool delay, float delayFrom, float delayTo, bool loop);
    // Kills the tween where it stands, sequences included: completing one would run the
    // completion callbacks of a hint that is being stopped. Skipping is Complete's job.
    static void KillAndClear(Engine::Tween& tween);
    static Engine::TrackEntry* SetAnimationAtRandomFrame(Engine::AnimationState& state, int trackIndex,
                                                        const std::string& name, bool loop);
};

}  // namespace Vorn_Tutorials
