#pragma once
// One voice line with its language rules: the localized sound by name in the voice group,
// except in Russian, where the recorded test clip plays (a Chinese clip in Chinese when there
// is one).
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "framework/media/PlayingSound.h"

class VoiceController : public Engine::Behaviour {
public:
    void Start() override;
    void PlayVoiceClip();

    std::string _voiceClip;
    std::shared_ptr<Engine::AudioClipAsset> _voiceClipChinese;
    std::shared_ptr<Engine::AudioClipAsset> _testVoice;
    bool _isStartActive = false;
};
