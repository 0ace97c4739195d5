#pragma once
// Timeline audio through the audio groups. The track kind "AudioPlayTrack" plays its clips as
// play requests, so groups, volumes, mutes, the transition gate and localized sound names
// apply to cut scenes as to every other sound:
//
//   {"name": "Voice", "kind": "AudioPlayTrack", "group": 1, "allowDuplicate": true,
//    "clips": [{"type": "AudioPlayName", "start": 0, "duration": 2, "clipName": "Hello",
//               "allow_stretching": true, "standard_duration": 1.8},
//              {"type": "AudioPlayClip", "start": 2, "duration": 1, "clip": "Sounds/NonLanguage/calm"}]}
//
// A clip's sound starts when playback enters it (at its clip-in, pitched by its speed) and
// stops when playback leaves or pauses it; its blend weight scales its volume; scrubbing
// plays nothing. A localized line may be stretched by pitch (0.85 .. 1.15) to fill the slot
// the standard language's recording defines. Plain "audio" tracks play through the FX group.
// Older timelines may name the clip types "VornObsolete.AudioPlayClip" / "...AudioPlayName".
#include <memory>
#include <string>

#include "engine/anim/TimelineClipBehaviour.h"
#include "framework/media/AudioHandler.h"

namespace Vorn::Timeline {

// What one timeline clip plays: the request, and the handle while it plays.
class AudioPlayBehaviour : public Engine::TimelineClipBehaviour {
public:
    Audio::AudioHandler stream;
    Audio::PlayingSound playing;

    void OnEnter(const Engine::ClipFrame& frame) override;
    void ProcessFrame(const Engine::ClipFrame& frame) override;
    void OnExit(const Engine::ClipFrame& frame) override;
    void OnPause(const Engine::ClipFrame& frame) override;
    void OnResume(const Engine::ClipFrame& frame) override;
    void Evaluate(const Engine::ClipFrame&, bool) override {}

private:
    void Begin(const Engine::ClipFrame& frame, float startTime);
    void End();
};

// The clip types of the track: what they make their request from.
class AudioPlayAsset {
public:
    virtual ~AudioPlayAsset() = default;
    double total_duration = 0.0;
    virtual std::string ToString() const = 0;
    // The behaviour for playback, or null (silent) when the request has no clips.
    std::unique_ptr<AudioPlayBehaviour> CreatePlayable(std::unique_ptr<AudioPlayBehaviour> audio);
    static double CalculateDuration(const Engine::AudioClip& clip);
    static double CalculatePitch(const Engine::AudioClip& clip, double required_duration);
};

class AudioPlayClip : public AudioPlayAsset {
public:
    static constexpr const char* displayName = "Audio Clip";
    Audio::AudioClipPtr clip;
    std::string ToString() const override;
    void Refresh(Audio::AudioHandler& request);
};

class AudioPlayName : public AudioPlayAsset {
public:
    static constexpr const char* displayName = "Audio In Resources";
    std::string clipName;
    double standard_duration = 0.0;
    bool allow_stretching = false;
    std::string ToString() const override;
    void Refresh(Audio::AudioHandler& request);
    void SetStretching(const Engine::AudioClip& clip, Audio::AudioHandler& request);
    static Audio::AudioClipPtr GetClip(const std::string& name);
};

class AudioPlayTrack {
public:
    static constexpr const char* kind = "AudioPlayTrack";
    // "Play " + the group's name.
    static std::string ResetName(int group);
    // Registers the track kind and sends plain audio tracks through the controller.
    static void Install();
};

}  // namespace Vorn::Timeline
