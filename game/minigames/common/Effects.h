#pragma once
// Small effects the mini-games share: a clip played once on the effects group, particles
// played at a world point.
#include <memory>

#include "engine/core/math/Vector3.h"

namespace Engine {
class AudioClipAsset;
class ParticleSystem;
}  // namespace Engine

namespace Velmora::MiniGames {

// Nothing without a clip.
void PlayEffect(const std::shared_ptr<Engine::AudioClipAsset>& clip);
// Nothing without particles.
void PlayParticlesAt(Engine::ParticleSystem* particles, const Engine::Vector3& at);

}  // namespace Velmora::MiniGames
