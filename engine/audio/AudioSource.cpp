/*
 * Ties the voice to the component system: the source forwards playing, stopping and clip changes
 * to its voice, and the listener forwards to the process-wide state. Registration at the end makes
 * both components known by name with their properties, and installs the loader that turns sound
 * files into clip assets.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListenerState.h"
#include "engine/core/AssetField.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

// The base is initialised before clip_, so the name is read while the parameter still holds the
// clip. A null clip gives an empty name.
AudioClipAsset::AudioClipAsset(std::shared_ptr<AudioClip> clip)
    : Asset(clip ? clip->Name() : std::string()), clip_(std::move(clip)) {}

void AudioSource::SetClipAsset(std::shared_ptr<AudioClipAsset> asset) {
    // The voice has to get its clip before the move below, which leaves asset null.
    voice_.SetClip(asset ? asset->Clip() : nullptr);
    clipAsset_ = std::move(asset);
}

void AudioSource::Play() {
    // A refused call is dropped, not remembered: enabling the source later starts it only through
    // playOnAwake_.
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource: '" + GetEntity().GetName() + "' cannot play while it is disabled or inactive");
        return;
    }
    voice_.Play();
}

void AudioSource::OnEnable() {
    // A source without a clip stays quiet here without a warning.
    if (playOnAwake_ && voice_.Clip()) voice_.Play();
}

void AudioSource::OnDisable() { voice_.Stop(); }

float AudioListener::Volume() { return AudioListenerState::Volume(); }
void AudioListener::SetVolume(float volume) { AudioListenerState::SetVolume(volume); }
bool AudioListener::Paused() { return AudioListenerState::IsPaused(); }
void AudioListener::SetPaused(bool paused) { AudioListenerState::SetPaused(paused); }

namespace {

bool ReadClip(AudioSource& source, const Json& json, ReadContext& context) {
    std::shared_ptr<AudioClipAsset> asset;
    // A failed read returns before the source is touched, so it keeps the clip it had.
    if (!ReadAssetField(asset, json, context, "sound")) return false;
    source.SetClipAsset(std::move(asset));
    return true;
}

}  // namespace

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.Type<AudioClipAsset>("AudioClip");
    registry.Component<AudioSource>("AudioSource")
        .Base("Behaviour")
        .Property("playOnAwake", &AudioSource::PlayOnAwake, &AudioSource::SetPlayOnAwake)
        .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
        .Property("ignoreListenerPause", &AudioSource::IgnoreListenerPause, &AudioSource::SetIgnoreListenerPause)
        .Property("outputGroup", &AudioSource::OutputGroup, &AudioSource::SetOutputGroup)
        .Custom(
            "clip", [](AudioSource& s, const Json& json, ReadContext& context) { return ReadClip(s, json, context); },
            [](const AudioSource& s, WriteContext&) { return WriteAssetField(s.ClipAsset()); })
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
    registry.Component<AudioListener>("AudioListener").Base("Behaviour");

    Resources::RegisterLoader({".ogg", ".wav", ".flac"}, "AudioClip",
                              [](const std::string& file, std::span<const std::uint8_t> bytes) -> std::shared_ptr<Object> {
                                  std::string error;
                                  // Empty bytes mean the sound is read from the file path and
                                  // decoded at once. With bytes given, decoding an Ogg Vorbis
                                  // stream waits until first use.
                                  auto clip = bytes.empty() ? AudioClip::LoadFromFile(file, &error)
                                                            : AudioClip::LoadDeferred(bytes, file, &error);
                                  // The clip loader has already logged the reason with the file's
                                  // name, so the error text is not reported again.
                                  if (!clip) return nullptr;
                                  return std::make_shared<AudioClipAsset>(std::move(clip));
                              });
}

}  // namespace Engine
