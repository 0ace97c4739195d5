/*
 * Plays one-shot sounds and particles for callers that needn't check their references first.
 */
#include "game/minigames/common/Effects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/media/AudioController.h"

namespace Velmora::MiniGames {

void PlayEffect(const std::shared_ptr<Engine::AudioClipAsset>& clip) {
    // An asset may exist without holding a clip, so both are tested.
    if (clip && clip->Clip()) Vorn::AudioController::PlaySound(clip->Clip(), Vorn::StreamGroup::FX, 1.0f);
}

void PlayParticlesAt(Engine::ParticleSystem* particles, const Engine::Vector3& at) {
    if (particles == nullptr) return;
    // Moved before playing, so emission starts at the new point.
    particles->GetTransform().SetPosition(at);
    particles->Play();
}

}  // namespace Velmora::MiniGames
