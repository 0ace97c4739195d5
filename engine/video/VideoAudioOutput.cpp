#include "engine/video/VideoAudioOutput.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListenerState.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// The player pushes about 0.2 s ahead in decoder-sized pieces (a few dozen milliseconds), so a
// healthy queue holds a handful; this many means the device stopped taking sound.
constexpr std::size_t kMaxQueuedBuffers = 128;

}  // namespace

VideoAudioOutput::~VideoAudioOutput() {
    // The source goes first: buffers still queued on it cannot be deleted.
    if (auto* device = AudioDevice::Existing()) {
        device->DeleteSource(source_);
        for (unsigned buffer : queued_) device->DeleteBuffer(buffer);
    }
    source_ = 0;
    queued_.clear();
}

VideoAudioFormat VideoAudioOutput::Format() const { return {VideoSampleFormat::Int16, 0, 2}; }

void VideoAudioOutput::Forget() {
    // A closed device has freed everything already.
    source_ = 0;
    queued_.clear();
}

bool VideoAudioOutput::EnsureSource() {
    AudioDevice& device = AudioDevice::Get();
    if (!device.IsOpen()) {
        Forget();
        return false;
    }
    if (source_ == 0) source_ = device.CreateSource();
    return source_ != 0;
}

void VideoAudioOutput::Reclaim() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    AudioDevice& device = AudioDevice::Get();
    for (ALint i = 0; i < processed && !queued_.empty(); ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queued_.erase(std::remove(queued_.begin(), queued_.end(), buffer), queued_.end());
        device.DeleteBuffer(buffer);
    }
}

void VideoAudioOutput::Push(const VideoPcm& samples, int channels, int sampleRate) {
    if (channels < 1 || channels > 2 || sampleRate <= 0 || samples.SampleCount() == 0) return;
    if (!EnsureSource()) return;
    Reclaim();
    if (AudioListenerState::IsPaused()) {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) alSourcePause(source_);
        return;
    }
    if (queued_.size() >= kMaxQueuedBuffers) {
        if (!refusedLogged_) {
            refusedLogged_ = true;
            Log::Warning("VideoAudioOutput: the output device is not taking the video's sound; it is dropped");
        }
        return;
    }
    const std::int16_t* data = samples.shorts.data();
    std::size_t count = samples.shorts.size();
    if (samples.format == VideoSampleFormat::Float32) {
        converted_.resize(samples.floats.size());
        for (std::size_t i = 0; i < samples.floats.size(); ++i) {
            float value = std::clamp(samples.floats[i], -1.0f, 1.0f);
            converted_[i] = static_cast<std::int16_t>(std::lround(value * 32767.0f));
        }
        data = converted_.data();
        count = converted_.size();
    }
    const int format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    unsigned buffer = AudioDevice::Get().CreateBuffer(format, data, count * sizeof(std::int16_t), sampleRate);
    if (buffer == 0) return;
    ALuint id = buffer;
    alSourceQueueBuffers(source_, 1, &id);
    queued_.push_back(buffer);
    refusedLogged_ = false;
    // Also restarts a source that ran dry between pushes.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(source_);
}

void VideoAudioOutput::Flush() {
    if (source_ == 0) return;
    AudioDevice& device = AudioDevice::Get();
    if (!device.IsOpen()) {
        Forget();
        return;
    }
    alSourceStop(source_);
    // A stopped source hands back every queued buffer at once.
    alSourcei(source_, AL_BUFFER, 0);
    for (unsigned buffer : queued_) device.DeleteBuffer(buffer);
    queued_.clear();
}

}  // namespace Engine
