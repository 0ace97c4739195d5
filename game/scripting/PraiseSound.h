#pragma once
// The praise sounds of the win window, the medals and the big star: the effects stop, then the
// sound plays in the effects group, unless a clip of its name already plays in any group.
#include <memory>
#include <string_view>

#include "engine/audio/AudioSource.h"

namespace Velmora::PraiseSound {

void Play(const std::shared_ptr<Engine::AudioClipAsset>& sound);
void Play(std::string_view name);

}  // namespace Velmora::PraiseSound
