#pragma once
// The process-wide OpenAL output: one device, one context, opened on first use.
// It never fails hard: when no device opens, every audio call keeps working and stays silent.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_set>

namespace Engine {

class AudioDevice {
public:
    enum class Backend {
        Default,   // the system's real output (the product)
        Null,      // mixes and discards: headless runs and tests
        WaveFile,  // mixes in real time into waveFilePath (.wav), finished by Close()
    };

    struct Options {
        Backend backend = Backend::Default;
        std::string waveFilePath;
        bool operator==(const Options&) const = default;
    };

    // Chooses the back end. OpenAL Soft reads its configuration once per process, so this
    // only works before the device first opens; later calls with other options log and
    // return false (the same options again return true).
    static bool Configure(const Options& options);

    // Opens the device on first call.
    static AudioDevice& Get();
    // The device if it was ever asked for, without opening it; null before.
    static AudioDevice* Existing();

    bool IsOpen() const;
    const Options& GetOptions() const { return options_; }
    std::string DeviceName() const;
    // Output frequency of the open device in Hz, 0 when silent.
    int OutputFrequency() const;

    // Ends output for the rest of the process (shutdown; finishing a wave file): every
    // source and buffer is released first. Voices keep their clocks and go silent.
    void Close();

    std::size_t LiveSourceCount() const;
    std::size_t LiveBufferCount() const;

    // Used by AudioVoice and AudioClip. Ids are OpenAL names; 0 means "none" (silent).
    unsigned CreateSource();
    void DeleteSource(unsigned source);
    // format is an OpenAL buffer format enum; data holds interleaved samples of it.
    unsigned CreateBuffer(int format, const void* data, std::size_t bytes, int frequency);
    void DeleteBuffer(unsigned buffer);
    bool SupportsFloat32() const { return float32_; }

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice() = default;
    void Open();
    bool PrepareEnvironment();

    // Clips may drop their buffer on any thread; everything else is main-thread only.
    mutable std::mutex mutex_;
    Options options_;
    void* device_ = nullptr;   // ALCdevice*
    void* context_ = nullptr;  // ALCcontext*
    bool float32_ = false;
    std::atomic<bool> open_{false};
    std::unordered_set<unsigned> sources_;
    std::unordered_set<unsigned> buffers_;
    bool sourceFailureLogged_ = false;
};

}  // namespace Engine
