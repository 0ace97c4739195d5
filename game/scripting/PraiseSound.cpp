/*
 * Both versions release the effects group before any test, so a null asset, an asset without a
 * clip, or a name that is still playing ends the call with that group released and no new sound
 * started.
 */
#include "game/scripting/PraiseSound.h"

#include "engine/audio/AudioClip.h"
#include "framework/media/AudioController.h"

namespace Velmora::PraiseSound {

using Vorn::AudioController;
using Vorn::StreamGroup;

void Play(const std::shared_ptr<Engine::AudioClipAsset>& sound) {
    AudioController::Release(StreamGroup::FX);
    if (!sound || !sound->Clip() || AudioController::IsSoundPlaying(sound->Clip()->Name())) return;
    AudioController::PlaySound(sound->Clip(), StreamGroup::FX, 1.0f, false);
}

void Play(std::string_view name) {
    AudioController::Release(StreamGroup::FX);
    if (AudioController::IsSoundPlaying(name)) return;
    AudioController::PlaySound(name, StreamGroup::FX, 1.0f, false);
}

}  // namespace Velmora::PraiseSound
