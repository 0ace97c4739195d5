#pragma once
// Small helpers the hunt's pieces share.
#include <string>

#include "framework/media/PlayingSound.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Tamsel::MicrobeHunting {

// Plays the voice clip a resource path names (its last segment) in the VOICE group, once.
Vorn::Audio::PlayingSound PlayVoiceClip(const std::string& path);
// The length of a named animation of the skeleton; 0 when there is none.
float AnimationLength(Engine::SkeletonAnimation* skeleton, const std::string& name);

}  // namespace Tamsel::MicrobeHunting
