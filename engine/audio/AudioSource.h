#pragma once
// The components that put sound into scenes: AudioSource plays a clip on its entity,
// AudioListener carries the global volume and pause. AudioClipAsset is how a sound file
// found by path (content/Resources/Sounds/x.ogg) becomes something data can refer to.
#include <memory>

#include "engine/audio/AudioVoice.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioClip;
class TypeRegistry;

// A sound file loaded through Resources; the clip inside is shared with every source.
class AudioClipAsset final : public Asset {
public:
    explicit AudioClipAsset(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

private:
    std::shared_ptr<AudioClip> clip_;
};

class AudioSource : public Behaviour {
public:
    void SetClip(std::shared_ptr<AudioClip> clip) {
        clipAsset_.reset();
        voice_.SetClip(std::move(clip));
    }
    // The clip of a loaded sound file; data refers to it by its path.
    void SetClipAsset(std::shared_ptr<AudioClipAsset> asset);
    const std::shared_ptr<AudioClipAsset>& ClipAsset() const { return clipAsset_; }
    const std::shared_ptr<AudioClip>& Clip() const { return voice_.Clip(); }

    void Play();
    void Stop() { voice_.Stop(); }
    void Pause() { voice_.Pause(); }
    void UnPause() { voice_.UnPause(); }
    bool IsPlaying() const { return voice_.IsPlaying(); }

    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool Loop() const { return voice_.Loop(); }
    void SetLoop(bool loop) { voice_.SetLoop(loop); }
    float Volume() const { return voice_.Volume(); }
    void SetVolume(float volume) { voice_.SetVolume(volume); }
    float Pitch() const { return voice_.Pitch(); }
    void SetPitch(float pitch) { voice_.SetPitch(pitch); }
    bool Mute() const { return voice_.Mute(); }
    void SetMute(bool mute) { voice_.SetMute(mute); }
    bool IgnoreListenerPause() const { return voice_.IgnoreListenerPause(); }
    void SetIgnoreListenerPause(bool ignore) { voice_.SetIgnoreListenerPause(ignore); }
    int OutputGroup() const { return voice_.OutputGroup(); }
    void SetOutputGroup(int group) { voice_.SetOutputGroup(group); }
    float Time() const { return voice_.Time(); }
    void SetTime(float seconds) { voice_.SetTime(seconds); }
    int TimeSamples() const { return voice_.TimeSamples(); }
    void SetTimeSamples(int samples) { voice_.SetTimeSamples(samples); }

    AudioVoice& Voice() { return voice_; }

    // Playing starts when the source is enabled (if playOnAwake); disabling stops it.
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioVoice voice_;
    std::shared_ptr<AudioClipAsset> clipAsset_;
    bool playOnAwake_ = false;
};

// The ears of the scene. Its volume and pause are global, as there is one pair of ears.
class AudioListener : public Behaviour {
public:
    static float Volume();
    static void SetVolume(float volume);
    static bool Paused();
    static void SetPaused(bool paused);
};

// Registers the components and the loader of .ogg, .wav and .flac files ("AudioClip").
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace Engine
