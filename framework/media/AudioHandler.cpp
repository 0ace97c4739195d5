/*
 * Collects the settings of one play request and turns them into a playing sound. Setters write
 * into the request until its handle is live; from then on they forward to that sound or, for the
 * fixed settings, log an error and change nothing. Every way of starting ends in StartOn, which
 * checks in order for clips, an open transition gate, a duplicate already playing and a free
 * stream. The resulting handle is kept in playingSound, which later setter calls consult.
 */
#include "framework/media/AudioHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/VornDebug.h"
#include "framework/media/AudioControllerBase.h"
#include "framework/media/AudioStream.h"

namespace Vorn::Audio {

namespace {
void QueueForNextFrame(const std::vector<AudioHandler::Callback>& callbacks) {
    for (const auto& callback : callbacks)
        if (callback.IsBound()) NextFrameCall::Add(callback);
}
}  // namespace

// True only while the sound is live. Once it has ended the settings can be changed again, and
// Playing would start a new sound.
bool AudioHandler::isSoundStarted() const { return playingSound.IsLive(); }

bool AudioHandler::Fixed(const char* setting) const {
    if (!isSoundStarted()) return false;
    Utility::VornDebugExtensions::Error(Utility::VornDebug::Audio, std::string("Can't be changed ") + setting + " after start");
    return true;
}

AudioHandler& AudioHandler::Group(int index) {
    if (!Fixed("Group")) stream_group_id = index;
    return *this;
}
AudioHandler& AudioHandler::LikeVoice() { return Group(AudioGroupSettings::VOICE); }
AudioHandler& AudioHandler::LikeMusic() { return Group(AudioGroupSettings::MUSIC); }

AudioHandler& AudioHandler::AllowDuplicate(bool allowed) {
    if (!Fixed("AllowDuplicate")) duplicates_allowed = allowed;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool ignore) {
    if (!Fixed("Ignore Pause")) ignore_pause = ignore;
    return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
    if (!Fixed("StartTime")) start_time = seconds;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> values) {
    if (!Fixed("Intervals")) intervals = std::move(values);
    return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& values) {
    if (Fixed("Intervals") || values.empty()) return *this;
    if (intervals.empty()) {
        intervals = values;
        return *this;
    }
    // {0.5, 1} plus {0.2, 0.2, 3} gives {0.7, 1.2}; the surplus 3 is dropped.
    const size_t n = std::min(intervals.size(), values.size());
    for (size_t i = 0; i < n; ++i) intervals[i] += values[i];
    return *this;
}

AudioHandler& AudioHandler::Volume(float value) {
    if (isSoundStarted()) {
        playingSound.Volume(value);
    } else {
        // A negative volume stands for full volume, but only before the start; a live sound gets
        // the value as given.
        volume = value < 0.0f ? 1.0f : value;
    }
    return *this;
}

AudioHandler& AudioHandler::Loop(bool value) {
    if (isSoundStarted()) {
        playingSound.Loop(value);
    } else {
        // Both fields move together, since a duplicate takes over one or the other depending on
        // its kind.
        loop = value;
        repeats = value ? -1 : 0;
    }
    return *this;
}

AudioHandler& AudioHandler::Loops(int repetitions) {
    if (isSoundStarted()) {
        playingSound.Loops(repetitions);
    } else {
        repeats = repetitions;
        loop = repetitions < 0;
    }
    return *this;
}

AudioHandler& AudioHandler::Pitch(float value) {
    if (isSoundStarted()) {
        playingSound.Pitch(value);
    } else {
        pitch = value;
    }
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(int group) {
    if (isSoundStarted()) {
        playingSound.MixerGroup(group);
    } else {
        mixer_group = group;
    }
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Callback callback) {
    if (isSoundStarted()) {
        playingSound.OnComplete(std::move(callback));
    } else if (callback.IsBound()) {
        complete_action.push_back(std::move(callback));
    }
    return *this;
}

AudioHandler& AudioHandler::OnStop(Callback callback) {
    if (isSoundStarted()) {
        playingSound.OnStop(std::move(callback));
    } else if (callback.IsBound()) {
        stop_action.push_back(std::move(callback));
    }
    return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
    managed_call_stop = false;
    return *this;
}

PlayingSound AudioHandler::Start() { return StartOn(nullptr); }
PlayingSound AudioHandler::Start(Engine::AudioSource* custom_source) { return StartOn(custom_source); }

PlayingSound AudioHandler::Playing() {
    if (isSoundStarted()) return playingSound;
    return Start();
}

PlayingSound AudioHandler::StartOn(Engine::AudioSource* custom_source) {
    if (!HasClips()) {
        // Completion before stop, as a sound that ended by itself would give them.
        QueueForNextFrame(complete_action);
        QueueForNextFrame(stop_action);
        playingSound = PlayingSound::Empty;
        return playingSound;
    }
    // While the gate is shut only the stop callbacks run, after one second of scaled time. Binding
    // is tested now and IsAlive again on firing, because the target can be gone by then.
    if (!AudioControllerBase::IsValidPlay()) {
        // On the persistent runner: the scene being left must not take the callbacks with it.
        for (const auto& callback : stop_action) {
            if (!callback.IsBound()) continue;
            DelayedCallHandler::DelayedCallScaled([callback] {
                if (callback.IsAlive()) callback();
            }, 1.0f, true);
        }
        playingSound = PlayingSound::Empty;
        return playingSound;
    }
    AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id);
    if (!duplicates_allowed) {
        // Duplicates are recognised by the first clip's name alone, within this group. The request
        // then joins the sound already playing: callbacks, volume, pitch, mixer group and looping
        // go onto it, while start time and intervals are not used.
        PlayingSound existing = group.GetPlaying(audio_clips.front()->Name());
        if (existing.IsLive()) {
            for (auto& callback : complete_action) existing.OnComplete(callback);
            for (auto& callback : stop_action) existing.OnStop(callback);
            existing.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
            if (existing.IsSequence()) {
                existing.Loops(repeats);
            } else {
                existing.Loop(loop);
            }
            playingSound = existing;
            return playingSound;
        }
    }
    group.OnPrepareNewSound();
    std::shared_ptr<AudioStream> stream;
    if (custom_source) {
        // This stream does not come from GetEmpty, so it has to be bound to the group here.
        stream = std::make_shared<AudioStream>(custom_source, &group);
        group.BindStream(stream);
    } else {
        stream = group.GetEmpty();
    }
    if (!stream) {
        // The group is full (reported by it): refused like a request without clips.
        QueueForNextFrame(complete_action);
        QueueForNextFrame(stop_action);
        playingSound = PlayingSound::Empty;
        return playingSound;
    }
    // An endless loop of one clip still counts as single, as its repeats is -1; Loops(3), a second
    // clip or any interval makes a sequence.
    const bool single = audio_clips.size() <= 1 && repeats <= 1 && intervals.empty();
    playingSound = stream->Play(*this, single);
    // Must follow Play, which reads the request. stop_action is kept for a further start.
    complete_action.clear();
    return playingSound;
}

PlayingSound AudioHandler::StartPhrase(std::function<void(bool)> animation) {
    if (!isSoundStarted()) {
        LikeVoice();
        // Tested before the animation is switched on, so a muted group never sets it going.
        if (AudioControllerBase::GetGroup(AudioGroupSettings::VOICE).IsMuted()) return PlayingSound::Empty;
        if (animation) {
            animation(true);
            OnComplete([animation] { animation(false); });
        }
    }
    return Playing();
}

// Clips of 3 s and 1 s at pitch 2 with intervals {0, 0.5} give 0.1 + 1.5 + 0.5 + 0.5 = 2.6 s, plus
// one frame's delta per clip. A missing clip adds no length, but its interval carries over to the
// next one, and intervals beyond the last clip count as a closing pause. The 0.01 floor prevents
// division by zero.
float AudioHandler::CalculateFullLength() const {
    float total = 0.1f;
    float pending = 0.0f;
    const float divisor = std::max(std::fabs(pitch), 0.01f);
    for (size_t i = 0; i < audio_clips.size(); ++i) {
        if (i < intervals.size()) pending += intervals[i];
        if (!audio_clips[i]) continue;
        total += pending + audio_clips[i]->Length() / divisor + Engine::Time::DeltaTime();
        pending = 0.0f;
    }
    for (size_t i = audio_clips.size(); i < intervals.size(); ++i) pending += intervals[i];
    return total + pending;
}

// Calling this on an idle request plays it. If that start yields no live sound, the caller still
// gets a short wait of 0.1.
float AudioHandler::Seconds() {
    if (isSoundStarted()) return playingSound.TimeLeft();
    PlayingSound sound = Start();
    return sound.IsLive() ? sound.Length() : 0.1f;
}

}  // namespace Vorn::Audio
