/*
 * Turns timeline clips into play requests and ties the resulting sounds to timeline playback. For
 * the custom track kind, MakeClip reads the clip's JSON, puts the track settings on a request,
 * lets the clip type fill in the audio and returns a behaviour that starts and stops copies of
 * that request. Plain audio tracks go through ControllerTimelineAudio instead, which hands out
 * integer handles for its sounds. Install connects both to the engine.
 */
#include "framework/media/AudioPlayTrack.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/core/VornSettings.h"
#include "framework/media/AudioControllerBase.h"
#include "framework/scenes/LocalizationManager.h"

namespace Vorn::Timeline {

namespace {
using Audio::AudioControllerBase;

// A value of the wrong JSON type is treated like a missing key, here and in the two readers below,
// so a badly typed entry falls back instead of throwing.
std::string Text(const Engine::Json& data, const char* key) {
    auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}
double Number(const Engine::Json& data, const char* key, double fallback) {
    auto it = data.find(key);
    return it != data.end() && it->is_number() ? it->get<double>() : fallback;
}
bool Flag(const Engine::Json& data, const char* key, bool fallback) {
    auto it = data.find(key);
    return it != data.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// An empty path and an asset that fails to load both give null, which HasClips later reports as
// nothing to play.
Audio::AudioClipPtr LoadClip(const std::string& path) {
    if (path.empty()) return nullptr;
    auto asset = Engine::Resources::Load<Engine::AudioClipAsset>(path);
    return asset ? asset->Clip() : nullptr;
}

// The track's settings go onto each clip's request, in the order the track applies them.
void ApplyTrack(Audio::AudioHandler& request, const Engine::TimelineTrack& track, const Engine::TimelineClip& clip) {
    request.Group(static_cast<int>(Number(track.data, "group", 0)))
        .AllowDuplicate(Flag(track.data, "allowDuplicate", true))
        .MixerGroup(static_cast<int>(Number(track.data, "mixerGroup", 0)))
        .StartTime(static_cast<float>(clip.clipIn))
        .Pitch(static_cast<float>(clip.speed));
}

// A clip whose request has no clips makes no sound and needs nothing from playback.
std::unique_ptr<Engine::TimelineClipBehaviour> OrSilent(std::unique_ptr<AudioPlayBehaviour> playable) {
    if (playable) return playable;
    return std::make_unique<Engine::TimelineClipBehaviour>();
}

std::unique_ptr<Engine::TimelineClipBehaviour> MakeClip(const Engine::TimelineTrack& track, const Engine::TimelineClip& clip) {
    // The prefix cut off below is 13 characters with its dot, so "VornObsolete.AudioPlayClip"
    // becomes "AudioPlayClip".
    std::string type = Text(clip.data, "type");
    // Older timelines name the same clip types in their old namespace.
    if (type.starts_with("VornObsolete.")) type = type.substr(13);
    auto behaviour = std::make_unique<AudioPlayBehaviour>();
    // Has to come before Refresh: a name clip reads the pitch set here from the clip's speed and
    // may replace it.
    ApplyTrack(behaviour->stream, track, clip);
    if (type == "AudioPlayClip") {
        AudioPlayClip asset;
        asset.clip = LoadClip(Text(clip.data, "clip"));
        asset.Refresh(behaviour->stream);
        return OrSilent(asset.CreatePlayable(std::move(behaviour)));
    }
    if (type == "AudioPlayName") {
        AudioPlayName asset;
        asset.clipName = Text(clip.data, "clipName");
        asset.standard_duration = Number(clip.data, "standard_duration", 0.0);
        asset.allow_stretching = Flag(clip.data, "allow_stretching", false);
        asset.Refresh(behaviour->stream);
        return OrSilent(asset.CreatePlayable(std::move(behaviour)));
    }
    // Neither case stops the timeline: the problem is logged and the clip gets a behaviour that
    // plays nothing.
    if (type.empty()) {
        Engine::Log::Warning("Vorn Audio Track found unknown Clip type " + clip.displayName + " in Timeline: " + track.name);
    } else {
        Engine::Log::Error("Vorn Audio Track found not supported Clip of " + type + " with name " + clip.displayName +
                           " in Timeline: " + track.name);
    }
    return std::make_unique<Engine::TimelineClipBehaviour>();
}

// Plain "audio" tracks: each clip a sound in the FX group, by resource path.
class ControllerTimelineAudio final : public Engine::ITimelineAudio {
public:
    // Handles count up from 1, so 0 is free to mean that no sound started. Stop, Pause, Resume and
    // SetVolume ignore a handle that is not in the map.
    int Play(const std::string& clip, Engine::Entity*, float offsetSeconds, float volume) override {
        auto sound = AudioControllerBase::Play(LoadClip(clip)).StartTime(offsetSeconds).Volume(volume).DisableManagedStopCall().Start();
        if (!sound.IsLive()) return 0;
        sound.SetWarnings(false);
        const int handle = ++next_;
        sounds_[handle] = sound;
        return handle;
    }
    void Stop(int handle) override {
        auto it = sounds_.find(handle);
        if (it == sounds_.end()) return;
        it->second.Stop();
        sounds_.erase(it);
    }
    void Pause(int handle) override { With(handle, [](Audio::PlayingSound& s) { s.Pause(true); }); }
    void Resume(int handle) override { With(handle, [](Audio::PlayingSound& s) { s.Pause(false); }); }
    void SetVolume(int handle, float volume) override { With(handle, [volume](Audio::PlayingSound& s) { s.Volume(volume); }); }

private:
    // Runs the action only on a live sound. A sound that has ended is forgotten at this point, so
    // later calls with its handle do nothing.
    template <class F>
    void With(int handle, F action) {
        auto it = sounds_.find(handle);
        if (it == sounds_.end()) return;
        if (it->second.IsLive()) {
            action(it->second);
        } else {
            sounds_.erase(it);
        }
    }
    std::map<int, Audio::PlayingSound> sounds_;
    int next_ = 0;
};
}  // namespace

// ---- playback ----

void AudioPlayBehaviour::Begin(const Engine::ClipFrame& frame, float startTime) {
    if (frame.scrubbing || !stream.HasClips()) return;
    Audio::AudioHandler request = stream;  // each entry plays a fresh copy of the configured request
    // A director on unscaled time keeps advancing while the game is paused, so its sound must be
    // exempt from the pause to stay in step.
    if (frame.director && frame.director->GetUpdateMode() == Engine::DirectorUpdateMode::UnscaledGameTime) request.IgnorePause();
    request.StartTime(startTime).DisableManagedStopCall();
    playing = request.Start();
    playing.SetWarnings(false);
}

// Clearing the handle lets exit follow pause without a second stop.
void AudioPlayBehaviour::End() {
    if (playing.IsLive()) playing.Stop();
    playing = {};
}

void AudioPlayBehaviour::OnEnter(const Engine::ClipFrame& frame) { Begin(frame, stream.start_time); }
// Pausing ends the sound outright, so resuming starts a new one at the clip's current local time
// rather than at its clip-in.
void AudioPlayBehaviour::OnResume(const Engine::ClipFrame& frame) { Begin(frame, frame.localTime); }
void AudioPlayBehaviour::OnExit(const Engine::ClipFrame&) { End(); }
void AudioPlayBehaviour::OnPause(const Engine::ClipFrame&) { End(); }

// The weight scales the configured volume, not the current one, so it does not build up over
// frames: weight 0.5 on volume 0.8 gives 0.4 each time.
void AudioPlayBehaviour::ProcessFrame(const Engine::ClipFrame& frame) {
    if (stream.Volume() > 0.0f && playing.IsLive()) playing.Volume(frame.weight * stream.Volume());
}

// ---- clip types ----

std::unique_ptr<AudioPlayBehaviour> AudioPlayAsset::CreatePlayable(std::unique_ptr<AudioPlayBehaviour> audio) {
    // Takes ownership, so returning null also destroys the behaviour; OrSilent then supplies a
    // silent one. The pointer passed in must not be null.
    if (!audio->stream.HasClips()) return nullptr;
    return audio;
}

// 88200 samples at 44100 Hz give 2 s. The cast keeps the fraction that integer division would
// lose, and a frequency of 0 gives a duration of 0.
double AudioPlayAsset::CalculateDuration(const Engine::AudioClip& clip) {
    return clip.Frequency() > 0 ? static_cast<double>(clip.Samples()) / clip.Frequency() : 0.0;
}

// Fitting a 3 s clip into 2 s needs pitch 1.5. The result is not clamped, and a required duration
// of 0 or less gives the neutral 1.
double AudioPlayAsset::CalculatePitch(const Engine::AudioClip& clip, double required_duration) {
    return required_duration > 0.0 ? CalculateDuration(clip) / required_duration : 1.0;
}

std::string AudioPlayClip::ToString() const { return clip ? "Clip: " + clip->Name() : displayName; }

void AudioPlayClip::Refresh(Audio::AudioHandler& request) {
    if (clip) {
        total_duration = CalculateDuration(*clip);
        request.audio_clips = {clip};
    } else {
        // An empty list makes CreatePlayable return null. total_duration keeps its previous value.
        request.audio_clips.clear();
    }
}

std::string AudioPlayName::ToString() const { return clipName.empty() ? displayName : "Res: " + clipName; }

Audio::AudioClipPtr AudioPlayName::GetClip(const std::string& name) { return AudioControllerBase::GetSound(name); }

void AudioPlayName::Refresh(Audio::AudioHandler& request) {
    // Cleared first, so an empty name or a failed lookup leaves the request silent rather than
    // holding an earlier clip.
    request.audio_clips.clear();
    if (clipName.empty()) return;
    if (auto clip = GetClip(clipName)) {
        SetStretching(*clip, request);
        request.audio_clips = {clip};
    }
}

// A 2 s recording for a 1.8 s slot gets pitch 1.11 and lasts 1.8 s. For a 1 s slot the pitch of 2
// is clamped to 1.15, so the line lasts about 1.74 s and overruns the slot.
void AudioPlayName::SetStretching(const Engine::AudioClip& clip, Audio::AudioHandler& request) {
    const double duration = CalculateDuration(clip);
    if (!allow_stretching) {
        total_duration = duration;
        return;
    }
    const bool standard = LocalizationManager::GetLanguage() == VornSettings::settings().audio_standard_lang;
    // Here the recording defines the slot instead of being fitted to it, and the request keeps its
    // pitch: 2 s at pitch 1.25 sets standard_duration to 1.6. A slot under 0.1 counts as not set,
    // which also keeps the division below away from zero.
    if (standard || standard_duration < 0.1) {
        total_duration = duration;
        standard_duration = duration / std::max(std::fabs(static_cast<double>(request.pitch)), 0.01);
        return;
    }
    const double pitch = std::clamp(duration / standard_duration, 0.85, 1.15);
    // Replaces the pitch that came from the clip's speed; the two are not multiplied.
    request.Pitch(static_cast<float>(pitch));
    total_duration = duration / pitch;
}

std::string AudioPlayTrack::ResetName(int group) { return "Play " + Vorn::Audio::AudioGroupSettings::GetDefaultNameGroup(group); }

void AudioPlayTrack::Install() {
    // The factory captures nothing, so each timeline clip gets a behaviour and request of its own.
    Engine::TimelineTrackKinds::Register(kind, [](const Engine::TimelineTrack& track, const Engine::TimelineClip& clip) {
        return MakeClip(track, clip);
    });
    Engine::TimelineAudio::SetOutput(std::make_shared<ControllerTimelineAudio>());
}

}  // namespace Vorn::Timeline
