#pragma once
// One playing sound: a clip on one OpenAL source. Main thread only.
//
// The voice keeps its own playback clock, advanced by AudioSystem::Update (pitch scales it,
// a pause holds it, looping wraps it). That clock, not the device, decides Time(),
// IsPlaying() and the end of the clip, so runs on a virtual clock are exact; the source is
// nudged back into line with it when the two drift apart. Without an output device the
// voice behaves the same, silently.
//
// A voice registers itself with AudioSystem while it lives, so it can be neither copied
// nor moved: owners hold it by value or behind a pointer.
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class AudioClip;

class AudioVoice {
public:
    AudioVoice();
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Changing the clip stops the voice and rewinds it.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

    // From the start; a stopped voice whose time was set starts from there instead.
    void Play();
    // Rewinds to the start.
    void Stop();
    // Holds the position; IsPlaying() turns false until UnPause() or Play().
    void Pause();
    void UnPause();

    // True from Play() until Stop(), Pause() or the end of a clip that does not loop.
    // The listener's pause does not change it: the clip has not ended, it is only held.
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    // Playing and its clock running (not held by the listener's pause).
    bool IsRunning() const;

    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    // Clamped to 0..1; NaN throws std::invalid_argument.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Clamped to 0..3 (0 holds the clock still); NaN throws std::invalid_argument.
    void SetPitch(float pitch);
    float Pitch() const { return pitch_; }
    // Silences the voice; its clock runs on.
    void SetMute(bool mute);
    bool Mute() const { return mute_; }

    // Position in the clip. Setting it outside 0..Length() (or Samples()) throws
    // std::out_of_range; without a clip only 0 is accepted.
    float Time() const;
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    void SetIgnoreListenerPause(bool ignore);
    bool IgnoreListenerPause() const { return ignoreListenerPause_; }

    // A tag for the mixer group the voice belongs to (music, effects, voices ...).
    void SetOutputGroup(int group) { outputGroup_ = group; }
    int OutputGroup() const { return outputGroup_; }

    // Read by the owning component when it comes alive; the voice itself never starts alone.
    void SetPlayOnCreation(bool play) { playOnCreation_ = play; }
    bool PlayOnCreation() const { return playOnCreation_; }

    // Called from AudioSystem::Update when a clip that does not loop plays to its end
    // (not on Stop()). A throwing callback is logged and does not stop the others.
    void SetEndedCallback(std::function<void()> callback) { ended_ = std::move(callback); }

    // Whether an output source backs the voice (false when silent or out of sources).
    bool HasDeviceSource() const { return source_ != 0; }

private:
    friend class AudioSystem;
    enum class State { Playing, Paused, Stopped };

    // Advances the clock; returns true when the clip ended during this step.
    bool Advance(double seconds);
    void ApplyRunningState();
    bool EnsureSource();
    void SyncDevice(bool force);
    void SeekDevice();
    void StopDevice();
    void FinishDevice();
    void ApplyGain();
    double TotalFrames() const;

    std::shared_ptr<AudioClip> clip_;
    State state_ = State::Stopped;
    double position_ = 0.0;   // in sample frames of the clip
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool ignoreListenerPause_ = false;
    int outputGroup_ = 0;
    bool playOnCreation_ = false;
    std::function<void()> ended_;

    unsigned source_ = 0;
    unsigned attachedBuffer_ = 0;
    bool deviceRunning_ = false;
    double untilSyncCheck_ = 0.0;  // unscaled seconds until the source is compared again
    std::uint64_t serial_ = 0;
};

}  // namespace Engine
