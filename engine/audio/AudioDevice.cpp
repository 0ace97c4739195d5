/*
 * Owns the one OpenAL device and context and hands out source and buffer ids made in them.
 * Configure stores the options, the first Get builds the object and opens the output with them,
 * and from then on the choice is fixed. The slot's lock guards creation, while the device's own
 * lock guards the handles and the id sets. A null context stands for silence, both when opening
 * failed and after Close: creating then returns 0 and deleting does nothing.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioListenerState.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

const char* BackendName(AudioDevice::Backend backend) {
    switch (backend) {
        case AudioDevice::Backend::Default: return "default";
        case AudioDevice::Backend::Null: return "null";
        case AudioDevice::Backend::WaveFile: return "wave file";
    }
    return "default";
}

// Here opened records that Get has run, not that an output was found. It stays true after a
// failure, so opening is tried once per process.
struct DeviceSlot {
    std::mutex mutex;
    AudioDevice* device = nullptr;
    bool opened = false;
    AudioDevice::Options pending;
};

DeviceSlot& Slot() {
    static DeviceSlot* slot = new DeviceSlot();  // never destroyed: clips may die during exit
    return *slot;
}

// The process id keeps two runs at the same time from overwriting each other's configuration. It
// does not change during the run, so Open can rebuild the same path to remove the folder.
std::filesystem::path ConfigFolder() {
    std::error_code error;
    auto base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    return base / ("dentist-audio-" + std::to_string(::getpid()));
}

}  // namespace

bool AudioDevice::Configure(const Options& options) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (slot.opened) {
        if (slot.device->options_ == options) return true;
        Log::Warning(std::string("Audio: the device is already open on the ") +
                     BackendName(slot.device->options_.backend) +
                     " back end; the new back end choice is ignored");
        return false;
    }
    slot.pending = options;
    return true;
}

AudioDevice& AudioDevice::Get() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (!slot.opened) {
        slot.opened = true;
        slot.device = new AudioDevice();  // process lifetime: voices may outlive any owner
        slot.device->options_ = slot.pending;
        // Runs with the slot lock held, so nothing called from Open may go through Get, Existing
        // or Configure: each would lock the same mutex again.
        slot.device->Open();
    }
    return *slot.device;
}

// A non-null result does not mean sound works, since the object also exists after a failed opening
// or after Close; callers check IsOpen too.
AudioDevice* AudioDevice::Existing() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.device;
}

bool AudioDevice::PrepareEnvironment() {
    switch (options_.backend) {
        case Backend::Default:
            return true;
        case Backend::Null:
            ::setenv("ALSOFT_DRIVERS", "null", 1);
            return true;
        case Backend::WaveFile: {
            const auto& path = options_.waveFilePath;
            // The path is written into the configuration as it is, where a line break would end
            // the value and start another setting.
            if (path.empty() || path.find_first_of("\r\n") != std::string::npos) {
                Log::Error("Audio: the wave file back end needs a file path on one line");
                return false;
            }
            std::error_code error;
            auto parent = std::filesystem::path(path).parent_path();
            if (!parent.empty()) std::filesystem::create_directories(parent, error);
            auto folder = ConfigFolder();
            std::filesystem::create_directories(folder, error);
            auto configPath = folder / "alsoft.conf";
            std::ofstream config(configPath, std::ios::trunc);
            config << "[general]\ndrivers=wave\n[wave]\nfile=" << path << "\n";
            config.close();
            // Closing first flushes the stream, so this one test catches a file that could not be
            // opened as well as a write that failed late.
            if (!config) {
                Log::Error("Audio: could not write the OpenAL configuration " + configPath.string());
                return false;
            }
            ::setenv("ALSOFT_CONF", configPath.c_str(), 1);
            ::setenv("ALSOFT_DRIVERS", "wave", 1);
            return true;
        }
    }
    return false;
}

void AudioDevice::Open() {
    // Must come before alcOpenDevice, because the library takes its driver choice from the
    // environment variables set here.
    const bool prepared = PrepareEnvironment();
    if (prepared) {
        device_ = alcOpenDevice(nullptr);
    }
    if (options_.backend == Backend::WaveFile) {
        // OpenAL Soft has read its configuration by now; the file was only a carrier.
        std::error_code error;
        // Done whether or not the device opened. Errors are ignored, as the folder may never have
        // been made.
        std::filesystem::remove_all(ConfigFolder(), error);
    }
    auto* device = static_cast<ALCdevice*>(device_);
    if (!device) {
        // A failed preparation has already logged its own reason, so the general warning is kept
        // for a device that would not open.
        if (prepared) {
            Log::Warning(std::string("Audio: no output device could be opened on the ") +
                         BackendName(options_.backend) + " back end; sound stays silent");
        }
        return;
    }
    auto* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        // Cleared so that DeviceName and OutputFrequency answer as silent instead of using a
        // closed handle.
        device_ = nullptr;
        Log::Warning("Audio: the output device opened but no context could be made; sound stays silent");
        return;
    }
    context_ = context;
    float32_ = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    alListenerf(AL_GAIN, AudioListenerState::Volume());
    // Raised only once the context is current, because SetVolume calls OpenAL directly as soon as
    // it sees this flag.
    open_ = true;
    // Closing before the library unloads keeps OpenAL Soft from complaining about an open
    // device at exit; the device object itself lives on, so late voices just go silent.
    std::atexit([] { AudioDevice::Get().Close(); });
    Log::Info("Audio: output on '" + DeviceName() + "' (" + BackendName(options_.backend) + " back end)");
}

bool AudioDevice::IsOpen() const { return open_.load(std::memory_order_acquire); }

std::string AudioDevice::DeviceName() const {
    std::lock_guard lock(mutex_);
    if (!device_) return {};
    const char* name = alcGetString(static_cast<ALCdevice*>(device_), ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

int AudioDevice::OutputFrequency() const {
    std::lock_guard lock(mutex_);
    if (!device_) return 0;
    ALCint frequency = 0;
    alcGetIntegerv(static_cast<ALCdevice*>(device_), ALC_FREQUENCY, 1, &frequency);
    return frequency;
}

void AudioDevice::Close() {
    std::lock_guard lock(mutex_);
    // Makes a second call harmless: after an explicit Close, the exit handler set up in Open still
    // calls this again.
    if (!context_) return;
    open_ = false;
    // Sources first: a buffer still attached to a source cannot be deleted.
    for (unsigned source : sources_) {
        ALuint id = source;
        alSourceStop(id);
        alDeleteSources(1, &id);
    }
    for (unsigned buffer : buffers_) {
        ALuint id = buffer;
        alDeleteBuffers(1, &id);
    }
    sources_.clear();
    buffers_.clear();
    // The order matters: a context should not be current when it is destroyed, and a device can be
    // closed only when no context is left on it.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
    context_ = nullptr;
    device_ = nullptr;
}

std::size_t AudioDevice::LiveSourceCount() const {
    std::lock_guard lock(mutex_);
    return sources_.size();
}

std::size_t AudioDevice::LiveBufferCount() const {
    std::lock_guard lock(mutex_);
    return buffers_.size();
}

unsigned AudioDevice::CreateSource() {
    std::lock_guard lock(mutex_);
    if (!context_) return 0;
    // Clears any error left by an earlier call, so the check below judges alGenSources alone.
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR || id == 0) {
        // One warning covers a whole shortage. Ten failed requests in a row log once; a success
        // resets the flag, so the next shortage is reported again.
        if (!sourceFailureLogged_) {
            sourceFailureLogged_ = true;
            Log::Warning("Audio: no free output source (" + std::to_string(sources_.size()) +
                         " in use); further voices stay silent until one is freed");
        }
        return 0;
    }
    sourceFailureLogged_ = false;
    // Every voice is flat 2D sound: no distance or direction changes what is heard.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(id, AL_ROLLOFF_FACTOR, 0.0f);
    sources_.insert(id);
    return id;
}

void AudioDevice::DeleteSource(unsigned source) {
    if (source == 0) return;
    std::lock_guard lock(mutex_);
    // The set decides who may delete. An id that was already deleted, or that Close released and
    // forgot, is not found and never reaches OpenAL.
    if (!context_ || sources_.erase(source) == 0) return;
    ALuint id = source;
    alSourceStop(id);
    alDeleteSources(1, &id);
}

unsigned AudioDevice::CreateBuffer(int format, const void* data, std::size_t bytes, int frequency) {
    std::lock_guard lock(mutex_);
    if (!context_) return 0;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR || id == 0) {
        Log::Error("Audio: could not create an output buffer");
        return 0;
    }
    // OpenAL copies the samples here, so the caller may free or change its data once this returns.
    alBufferData(id, format, data, static_cast<ALsizei>(bytes), frequency);
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        // A refused buffer is deleted before its id enters buffers_, so the live count and Close
        // see only filled buffers.
        alDeleteBuffers(1, &id);
        Log::Error("Audio: the output device refused a clip's samples (OpenAL error " +
                   std::to_string(error) + ")");
        return 0;
    }
    buffers_.insert(id);
    return id;
}

void AudioDevice::DeleteBuffer(unsigned buffer) {
    if (buffer == 0) return;
    std::lock_guard lock(mutex_);
    // A clip can outlive Close; its old id then stops here, as there is no context to delete it
    // in.
    if (!context_ || buffers_.erase(buffer) == 0) return;
    ALuint id = buffer;
    alDeleteBuffers(1, &id);
}

}  // namespace Engine
