/*
 * Keeps the master volume and the pause flag for the whole process and passes changes on, the
 * volume to OpenAL and the pause to AudioSystem. Setting the volume never opens the device.
 */
#include "engine/audio/AudioListenerState.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"

#include <AL/al.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

std::atomic<float> volume{1.0f};
std::atomic<bool> paused{false};

}  // namespace

void AudioListenerState::SetVolume(float value) {
    // Must precede the clamp, which would let NaN through.
    if (std::isnan(value)) throw std::invalid_argument("volume is not a number");
    value = std::clamp(value, 0.0f, 1.0f);
    volume = value;
    // Before the device exists the value waits: opening applies it.
    if (auto* device = AudioDevice::Existing(); device && device->IsOpen()) alListenerf(AL_GAIN, value);
}

float AudioListenerState::Volume() { return volume; }

void AudioListenerState::SetPaused(bool value) {
    // Setting the same value twice applies the pause once.
    if (paused.exchange(value) == value) return;
    AudioSystem::ApplyListenerPause();
}

bool AudioListenerState::IsPaused() { return paused; }

}  // namespace Engine
