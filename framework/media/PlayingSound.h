#pragma once
// The handle game code keeps for a started sound. It is live while its sound plays and
// finished for good once the sound ended (completed, stopped, pre-empted) or the handle was
// disposed; a finished handle compares equal to nullptr, which is the game's test for a live
// sound. Copies share one state, so disposing one copy finishes them all. Main thread only.
//
//   Vorn::Audio::PlayingSound sound = AudioController::PlaySound("Button - Click");
//   sound.OnStop([this] { ... });          // every end
//   sound.OnComplete([this] { ... });      // the end by itself only
//   if (sound != nullptr) sound.Stop(0.3f);
//   co_await sound.Wait();                 // in a routine: until it ends and sounds may play
//
// On a finished handle setters do nothing and getters give their fallbacks (volume 1, time
// left 0.1 ...); callbacks added to it are queued for the next frame.
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/media/AudioTypes.h"

namespace Engine {
class AudioSource;
}

namespace Vorn::Audio {

class AudioStream;

class PlayingSound {
public:
    using Callback = Engine::Delegate<void()>;

    // The shared "nothing played" handle; equal to nullptr.
    static const PlayingSound Empty;

    PlayingSound() = default;

    PlayingSound& OnComplete(Callback callback);
    PlayingSound& OnComplete(std::function<void()> callback) { return OnComplete(Callback::Lambda(std::move(callback))); }
    PlayingSound& OnStop(Callback callback);
    PlayingSound& OnStop(std::function<void()> callback) { return OnStop(Callback::Lambda(std::move(callback))); }

    PlayingSound& Volume(float volume);
    float Volume() const;
    PlayingSound& Pitch(float pitch);
    float Pitch() const;
    PlayingSound& Mute(bool mute);
    bool Mute() const;
    PlayingSound& Loop(bool loop);
    bool Loop() const;
    PlayingSound& Loops(int repetitions);
    int Loops() const;
    PlayingSound& MixerGroup(int group);
    int MixerGroup() const;
    PlayingSound& Time(float time);
    float Time() const;
    PlayingSound& FadeVolume(float target, float duration, std::function<void()> callback = {});
    PlayingSound& Pause(bool paused);
    bool IsPaused() const;

    void Stop();
    // Fades out, over at most the time left of a sound that does not loop, then stops.
    void Stop(float fade_duration);
    // Lets go of the sound without stopping it; this handle reads as finished afterwards.
    void Dispose();

    bool IsPlaying() const;
    bool IsSequence() const;
    AudioClipPtr Clip() const;
    bool IgnoreListenerPause() const;
    float TimeLeft() const;
    float Length() const;
    // The source when the sound plays on one of its group's pooled sources.
    bool TryGetSource(Engine::AudioSource*& source) const;
    // A wait for routines: on while the sound lives, and after it while sounds are refused.
    std::shared_ptr<Engine::CustomWait> Wait() const;
    // Seconds left, for use as a delay.
    explicit operator float() const { return TimeLeft(); }

    // Live on a stream (not yet ended or disposed).
    bool IsLive() const;

    friend bool operator==(const PlayingSound& a, const PlayingSound& b);
    friend bool operator==(const PlayingSound& a, std::nullptr_t) { return !a.IsLive(); }
    // Only a live handle on the same stream; a finished one equals nothing, itself included.
    bool Equals(const PlayingSound& other) const;
    size_t HashCode() const;

private:
    friend class AudioStream;
    friend class AudioStreamContainer;
    struct Link {
        std::weak_ptr<AudioStream> stream;
        bool allowWarnings = true;
    };
    // A handle on the stream: live when it plays, finished from the start otherwise.
    static PlayingSound For(const std::shared_ptr<AudioStream>& stream, bool allowWarnings = true);
    // The stream for an operation that needs it; logs the finished-handle line when allowed.
    std::shared_ptr<AudioStream> Access() const;
    std::shared_ptr<AudioStream> Live() const;

    std::shared_ptr<Link> link_;

public:
    // Handles of the timeline tracks keep quiet about being finished.
    void SetWarnings(bool allow) {
        if (link_) link_->allowWarnings = allow;
    }
};

}  // namespace Vorn::Audio
