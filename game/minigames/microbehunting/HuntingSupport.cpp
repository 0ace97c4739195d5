/*
 * Keeps lookups tolerant of missing input: an empty path gives an empty sound handle, and a null
 * skeleton or unknown animation name gives zero.
 */
#include "game/minigames/microbehunting/HuntingSupport.h"

#include "engine/anim/BoneAnimation.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "framework/media/AudioController.h"

namespace Tamsel::MicrobeHunting {

Vorn::Audio::PlayingSound PlayVoiceClip(const std::string& path) {
    if (path.empty()) return {};
    const size_t slash = path.find_last_of('/');
    // A path with no slash is already a bare name and is used whole; "hunt/voice/hello" gives
    // "hello", starting one character past the slash.
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return Vorn::AudioController::PlaySound(name, Vorn::StreamGroup::VOICE, 1.0f, false);
}

float AnimationLength(Engine::SkeletonAnimation* skeleton, const std::string& name) {
    Engine::Skeleton* pose = skeleton ? skeleton->GetSkeleton() : nullptr;
    const Engine::BoneAnimation* animation = pose && !name.empty() ? pose->FindAnimation(name) : nullptr;
    return animation ? animation->duration : 0.0f;
}

}  // namespace Tamsel::MicrobeHunting
