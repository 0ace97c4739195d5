#include "engine/audio/AudioVoice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListenerState.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// Float frame deltas summed over a clip land a hair short of its end; this much counts as
// the end (far below one sample at any rate).
constexpr double kEndToleranceSeconds = 1e-6;
// How often a running source is compared with the voice's clock, and how far it may be off
// before it is moved back: rare enough to cost nothing, close enough not to be heard.
constexpr double kSyncIntervalSeconds = 0.25;
constexpr double kDriftToleranceSeconds = 0.05;
// A source at most this far from its clip's end when the clock ends it may play out.
constexpr double kTailSeconds = 0.25;
constexpr float kMaxPitch = 3.0f;

}  // namespace

AudioVoice::AudioVoice() { serial_ = AudioSystem::Register(this); }

AudioVoice::~AudioVoice() {
    AudioSystem::Unregister(this);
    // The source goes before the clip: a buffer still attached to a source cannot be freed.
    if (source_ != 0) AudioDevice::Get().DeleteSource(source_);
    source_ = 0;
    clip_.reset();
}

bool AudioVoice::IsRunning() const {
    return state_ == State::Playing && (ignoreListenerPause_ || !AudioListenerState::IsPaused());
}

double AudioVoice::TotalFrames() const { return clip_ ? static_cast<double>(clip_->Samples()) : 0.0; }

void AudioVoice::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    StopDevice();
    if (source_ != 0 && AudioDevice::Get().IsOpen() && attachedBuffer_ != 0) alSourcei(source_, AL_BUFFER, 0);
    attachedBuffer_ = 0;
    state_ = State::Stopped;
    position_ = 0.0;
    clip_ = std::move(clip);
}

void AudioVoice::Play() {
    if (!clip_) {
        Log::Warning("AudioVoice.Play: no clip to play");
        return;
    }
    if (state_ != State::Stopped) position_ = 0.0;
    state_ = State::Playing;
    if (IsRunning()) SyncDevice(true);
}

void AudioVoice::Stop() {
    state_ = State::Stopped;
    position_ = 0.0;
    StopDevice();
}

void AudioVoice::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    ApplyRunningState();
}

void AudioVoice::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    ApplyRunningState();
}

void AudioVoice::SetLoop(bool loop) {
    loop_ = loop;
    if (source_ != 0 && AudioDevice::Get().IsOpen()) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioVoice::SetVolume(float volume) {
    if (std::isnan(volume)) throw std::invalid_argument("volume is not a number");
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioVoice::SetPitch(float pitch) {
    if (std::isnan(pitch)) throw std::invalid_argument("pitch is not a number");
    pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
    if (source_ != 0 && AudioDevice::Get().IsOpen()) alSourcef(source_, AL_PITCH, pitch_);
}

void AudioVoice::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

float AudioVoice::Time() const {
    if (!clip_) return 0.0f;
    return static_cast<float>(position_ / clip_->Frequency());
}

void AudioVoice::SetTime(float seconds) {
    const double length = clip_ ? clip_->Length() : 0.0;
    if (!(seconds >= 0.0f && seconds <= length))
        throw std::out_of_range("time " + std::to_string(seconds) + " is outside the clip (0.." +
                                std::to_string(length) + " s)");
    if (!clip_) return;
    position_ = std::min(static_cast<double>(seconds) * clip_->Frequency(), TotalFrames());
    SeekDevice();
}

int AudioVoice::TimeSamples() const {
    // Nearest frame when the clock sits within rounding noise of one.
    return static_cast<int>(std::floor(position_ + 1e-3));
}

void AudioVoice::SetTimeSamples(int samples) {
    const int total = clip_ ? clip_->Samples() : 0;
    if (samples < 0 || samples > total)
        throw std::out_of_range("timeSamples " + std::to_string(samples) + " is outside the clip (0.." +
                                std::to_string(total) + ")");
    position_ = samples;
    SeekDevice();
}

void AudioVoice::SetIgnoreListenerPause(bool ignore) {
    ignoreListenerPause_ = ignore;
    ApplyRunningState();
}

bool AudioVoice::Advance(double seconds) {
    if (!IsRunning() || !clip_) return false;
    const double frequency = clip_->Frequency();
    const double total = TotalFrames();
    const double tolerance = kEndToleranceSeconds * frequency;
    position_ += seconds * pitch_ * frequency;
    if (position_ + tolerance < total) return false;
    if (loop_) {
        position_ = std::fmod(position_, total);
        if (total - position_ <= tolerance) position_ = 0.0;
        return false;
    }
    state_ = State::Stopped;
    position_ = 0.0;
    FinishDevice();
    return true;
}

// The device runs a little behind the frame clock; cutting the source at the clock's end
// would clip the last few milliseconds of every sound, so a source that is nearly through
// is left to run out by itself.
void AudioVoice::FinishDevice() {
    if (source_ != 0 && deviceRunning_ && AudioDevice::Get().IsOpen()) {
        ALint state = AL_STOPPED;
        ALint offset = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
        const double left = TotalFrames() - offset;
        if (state == AL_PLAYING && left <= kTailSeconds * clip_->Frequency()) {
            deviceRunning_ = false;
            return;
        }
    }
    StopDevice();
}

bool AudioVoice::EnsureSource() {
    auto& device = AudioDevice::Get();
    if (!device.IsOpen()) {
        source_ = 0;  // a closed device has already freed it
        attachedBuffer_ = 0;
        return false;
    }
    if (source_ != 0) return true;
    source_ = device.CreateSource();
    if (source_ == 0) return false;
    attachedBuffer_ = 0;
    deviceRunning_ = false;
    alSourcef(source_, AL_PITCH, pitch_);
    alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    ApplyGain();
    return true;
}

void AudioVoice::ApplyGain() {
    if (source_ != 0 && AudioDevice::Get().IsOpen()) alSourcef(source_, AL_GAIN, mute_ ? 0.0f : volume_);
}

void AudioVoice::ApplyRunningState() {
    if (!IsRunning()) {
        if (deviceRunning_ && source_ != 0 && AudioDevice::Get().IsOpen()) alSourcePause(source_);
        deviceRunning_ = false;
        return;
    }
    if (!deviceRunning_) SyncDevice(true);
}

// Brings a running voice's source to its clock: starts it when it is not playing, moves it
// when forced or when it has drifted.
void AudioVoice::SyncDevice(bool force) {
    untilSyncCheck_ = kSyncIntervalSeconds;
    if (!clip_ || !EnsureSource()) return;
    const unsigned buffer = clip_->DeviceBuffer();
    if (buffer == 0) return;
    if (attachedBuffer_ != buffer) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        attachedBuffer_ = buffer;
        deviceRunning_ = false;
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (!deviceRunning_ || state != AL_PLAYING) {
        // A play on a playing source restarts it from 0 and would lose the seek: a tail
        // left to run out is stopped first.
        if (state == AL_PLAYING) alSourceStop(source_);
        SeekDevice();
        alSourcePlay(source_);
        deviceRunning_ = true;
        return;
    }
    if (force) {
        SeekDevice();
        return;
    }
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    double drift = std::abs(static_cast<double>(offset) - position_);
    if (loop_) drift = std::min(drift, TotalFrames() - drift);
    if (drift > kDriftToleranceSeconds * clip_->Frequency()) SeekDevice();
}

void AudioVoice::SeekDevice() {
    if (source_ == 0 || attachedBuffer_ == 0 || !clip_ || !AudioDevice::Get().IsOpen()) return;
    const int last = std::max(clip_->Samples() - 1, 0);
    const int offset = std::clamp(static_cast<int>(position_), 0, last);
    alSourcei(source_, AL_SAMPLE_OFFSET, offset);
}

void AudioVoice::StopDevice() {
    if (source_ != 0 && AudioDevice::Get().IsOpen()) alSourceStop(source_);
    deviceRunning_ = false;
}

}  // namespace Engine
