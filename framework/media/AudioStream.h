#pragma once
// One engine sound source playing one request at a time: a single clip, or a clip list with
// pauses and repeats. It applies its group's volume, mute and time-scale rules, watches a
// single clip for its end, fades its own volume, and ends in one of two ways:
//   natural end  stop listeners, then each completion callback on its own;
//   stop         stop listeners only.
// A source that is destroyed under a playing sound counts as a stop. Pooled streams live on
// their group's holder and are reused; a stream on a caller's source belongs to the group
// only while it plays. Main thread only; its waits run on the persistent routine runner.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/core/SafeEvent.h"
#include "framework/media/AudioTypes.h"
#include "framework/media/PlayingSound.h"

namespace Engine {
class AudioSource;
class Entity;
}  // namespace Engine

namespace Vorn::Audio {

class AudioHandler;
class AudioStreamContainer;

class AudioStream : public std::enable_shared_from_this<AudioStream> {
public:
    AudioStream(Engine::AudioSource* source, AudioStreamContainer* group);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    static constexpr const char* wrongOnCompleteSubscribe =
        "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
        "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered when sound "
        "is interrupted.\nThe subscription will still be successful if you are confident that you are doing.";

    PlayingSound Play(const AudioHandler& request, bool firstOnly);

    void SetVolume(float volume);
    void OnGroupVolume(float groupMultiplier);
    void SetPitch(float pitch);
    void SetMute(bool mute);
    void OnGroupMute(bool mute);
    void SetLoops(int repetitions);
    void SetOutputMixerGroup(int group);
    void SetSmoothVolume(float duration, float target, std::function<void()> callback);
    void Stop(float fade_duration);
    void Stop();
    void CompleteStream();
    void Pause(bool pause);
    void StartSoundStopMonitor();
    void KillSoundStopMonitor();
    void AddCompletion(PlayingSound::Callback callback) { complete_.push_back(std::move(callback)); }
    void AddStopListener(PlayingSound::Callback callback) { onStop_ += std::move(callback); }

    float GetTimeLeft() const;
    float GetLength() const;
    bool IsPlayingClip(std::string_view name, bool searchInWholeSequence) const;
    std::string GetClipName() const;
    AudioClipPtr CurrentClip() const;
    bool IsAttachedTo(const Engine::Entity& entity) const;
    bool IsSequence() const { return sequence_ != nullptr; }
    bool HasCompletion() const { return !complete_.empty(); }
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    bool IsMutedSelf() const { return muteSelf_; }
    float VolumeSelf() const { return volumeSelf_; }
    float PitchSelf() const { return pitchSelf_; }
    int Repeats() const;
    Engine::AudioSource* Source() const;
    AudioStreamContainer* Group() const { return group_; }
    explicit operator bool() const { return Source() != nullptr; }

    // A diagnostic line, written when `error` or the settings' `audio_controller_debug` is on.
    void LogClip(std::string_view message, bool error = false) const;

private:
    struct Sequence;
    class EndWait;
    friend class EndWait;

    static Engine::Routine MonitorRoutine(std::shared_ptr<AudioStream> self);
    static Engine::Routine SequenceRoutine(std::shared_ptr<AudioStream> self, std::shared_ptr<Sequence> sequence);
    static Engine::Routine FadeRoutine(std::shared_ptr<AudioStream> self, float target, float rate,
                                       std::function<void()> callback);
    // Starts the clip on the source and arms its end flag.
    void PlayClip(const AudioClipPtr& clip, float start);
    void ApplyTimeScale();
    bool FollowsTimeScale() const;
    // The source died under a playing sound: a stop, and the stream leaves its group.
    void OnSourceLost();
    void StopRoutine(Engine::RoutineHandle& handle);

    Engine::Ref<Engine::AudioSource> src_;
    AudioStreamContainer* group_;
    bool pooled_;
    bool playing_ = false;
    bool paused_ = false;
    bool muteSelf_ = false;
    float volumeSelf_ = 1.0f;
    float pitchSelf_ = 1.0f;
    std::vector<PlayingSound::Callback> complete_;
    SafeEvent<void()> onStop_;
    std::shared_ptr<Sequence> sequence_;
    Engine::RoutineHandle monitor_;
    Engine::RoutineHandle sequenceRoutine_;
    Engine::RoutineHandle fade_;
    // Set by the source's ended callback, read by the waits; a paused source never sets it.
    std::shared_ptr<bool> ended_ = std::make_shared<bool>(false);
};

}  // namespace Vorn::Audio
