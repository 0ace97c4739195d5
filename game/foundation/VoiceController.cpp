/*
 * Chooses between a voice sound looked up by name and a directly referenced clip, at Start or on
 * request.
 */
#include "game/foundation/VoiceController.h"

#include "framework/media/AudioController.h"
#include "framework/scenes/LocalizationManager.h"

void VoiceController::Start() {
    if (_isStartActive) PlayVoiceClip();
}

void VoiceController::PlayVoiceClip() {
    const Vorn::Language language = Vorn::LocalizationManager::GetLanguage();
    if (!_voiceClip.empty() && language != Vorn::Language::Russian) {
        Vorn::AudioController::PlayVoice(_voiceClip, 1.0f, false);
        return;
    }
    // Reached in Russian or with an empty _voiceClip, so the Chinese clip can be chosen only when
    // no name is set.
    const auto& asset = (_voiceClipChinese && language == Vorn::Language::Chinese) ? _voiceClipChinese : _testVoice;
    Vorn::AudioController::Play(asset ? asset->Clip() : nullptr).Start();
}
