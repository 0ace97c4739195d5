#pragma once
// A play request: what to play and how, built step by step and then started. Every sound of
// the game goes through one. Starting it gives the PlayingSound handle. Requests are plain
// values owned by the caller and normally dropped after Start.
//
//   AudioControllerBase::Play({"Hello", "||0.5", "World"}).LikeVoice().Volume(0.8f).OnComplete(next).Start();
//
// Settings that shape how a sound starts (group, duplicates, pause exemption, start time,
// intervals) are fixed while the sound plays: changing them logs
// "Can't be changed <name> after start" on the Audio channel. The others go to the live
// sound through its handle once it has started.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/media/AudioTypes.h"
#include "framework/media/PlayingSound.h"

namespace Engine {
class AudioSource;
}

namespace Vorn::Audio {

class AudioHandler {
public:
    using Callback = Engine::Delegate<void()>;

    AudioHandler() = default;
    explicit AudioHandler(std::vector<AudioClipPtr> clips) : audio_clips(std::move(clips)) {}

    AudioHandler& Group(int index);
    AudioHandler& LikeVoice();
    AudioHandler& LikeMusic();
    AudioHandler& AllowDuplicate(bool allowed);
    AudioHandler& IgnorePause(bool ignore = true);
    AudioHandler& StartTime(float seconds);
    AudioHandler& Intervals(std::vector<float> values);
    // Adds element by element onto existing intervals (over the shorter length), else sets them.
    AudioHandler& AddIntervals(const std::vector<float>& values);
    AudioHandler& Volume(float volume);
    AudioHandler& Loop(bool loop);
    AudioHandler& Loops(int repetitions);
    AudioHandler& Pitch(float pitch);
    AudioHandler& MixerGroup(int group);
    AudioHandler& OnComplete(Callback callback);
    AudioHandler& OnComplete(std::function<void()> callback) { return OnComplete(Callback::Lambda(std::move(callback))); }
    AudioHandler& OnStop(Callback callback);
    AudioHandler& OnStop(std::function<void()> callback) { return OnStop(Callback::Lambda(std::move(callback))); }
    AudioHandler& DisableManagedStopCall();
    AudioHandler& DisableWarning() { return *this; }

    AudioHandler& SetVolume(float volume = 1.0f) { return Volume(volume); }
    AudioHandler& SetLoop(bool loop = false) { return Loop(loop); }
    AudioHandler& SetPitch(float pitch = 1.0f) { return Pitch(pitch); }
    AudioHandler& SetIgnorePause(bool ignore = false) { return IgnorePause(ignore); }
    AudioHandler& SetIntervals(std::vector<float> values) { return Intervals(std::move(values)); }
    AudioHandler& SetMixerGroup(int group) { return MixerGroup(group); }

    bool Loop() const { return loop; }
    float Pitch() const { return pitch; }
    float Volume() const { return volume; }
    bool isSoundStarted() const;
    bool HasClips() const { return !audio_clips.empty() && audio_clips.front() != nullptr; }

    // Starts a sound each call (twice gives two sounds).
    PlayingSound Start();
    // On the caller's own source instead of a pooled one.
    PlayingSound Start(Engine::AudioSource* custom_source);
    // Starts unless started already; the handle.
    PlayingSound Playing();
    PlayingSound Wait() { return Playing(); }
    // A voice line that drives a talking animation: true while it plays, false at its end.
    // Nothing plays (and the result is finished) while the VOICE group is muted.
    PlayingSound StartPhrase(std::function<void(bool)> animation);

    // The length a clip list plays for, pauses included (0.1 s more, so waits end after it).
    float CalculateFullLength() const;
    // Seconds to wait for this sound: the time left once started, else it starts now.
    float Seconds();

    // The request's state, read by the stream that plays it.
    bool loop = false;
    float volume = 1.0f;
    int stream_group_id = 0;
    bool duplicates_allowed = true;
    bool ignore_pause = false;
    bool managed_call_stop = true;
    int repeats = 0;
    float pitch = 1.0f;
    float start_time = 0.0f;
    std::vector<float> intervals;
    int mixer_group = 0;
    std::vector<Callback> complete_action;
    std::vector<Callback> stop_action;
    std::vector<AudioClipPtr> audio_clips;
    PlayingSound playingSound;

private:
    bool Fixed(const char* setting) const;
    PlayingSound StartOn(Engine::AudioSource* custom_source);
};

}  // namespace Vorn::Audio
