/*
 * Takes a sound from synthetic samples to a file and back to floats, and gives tests a scratch
 * folder and a log recorder that clean up in their destructors. Samples are interleaved
 * throughout, so the output of one helper can be handed straight to the next.
 */
#pragma once
// Small helpers shared by the audio tests: sound files written with libsndfile, a private
// temporary folder, synthetic tones and a capture of error lines.
#include "engine/core/Log.h"

#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>
#include <unistd.h>

namespace AudioTest {

// Gives each channel of a frame the same value, so 4000 stereo frames make 8000 samples. The phase
// comes from the frame index rather than a running sum, so rounding errors do not pile up in long
// tones.
inline std::vector<float> Sine(float hz, int rate, int frames, int channels, float amplitude = 0.5f) {
    std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i * channels + c)] =
                amplitude * static_cast<float>(std::sin(2.0 * M_PI * hz * i / rate));
    return samples;
}

// Writes interleaved float samples in the given libsndfile format; false when refused.
inline bool WriteSound(const std::string& path, int format, int rate, int channels,
                       const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    // libsndfile counts frames here, not samples: 16000 stereo samples are 8000 frames. The
    // channel count divides, so it must not be zero.
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
    const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
    sf_close(file);
    return ok;
}

struct ReadBack {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
};

// A file that cannot be opened comes back with rate 0 and no samples, which callers test for.
inline ReadBack ReadSound(const std::string& path) {
    ReadBack result;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return result;
    result.rate = info.samplerate;
    result.channels = info.channels;
    result.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_float(file, result.samples.data(), info.frames);
    // The header's frame count only sized the buffer. Trimming to what was really read keeps a
    // short read from leaving zeros that look like silence.
    result.samples.resize(static_cast<std::size_t>(got * info.channels));
    sf_close(file);
    return result;
}

// A folder of its own for each test process, removed with the object.
class TempFolder {
public:
    // The process id keeps parallel test processes apart, and the counter separates several
    // folders within one process.
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("dentist-audio-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

// Collects warning and error lines while it lives.
class LogCapture {
public:
    // The listener keeps this object's address. The mutex member makes the class impossible to
    // copy or move, so the address holds until the destructor removes the listener.
    LogCapture() {
        id_ = Engine::Log::AddListener([this](const Engine::LogMessage& message) {
            if (message.kind == Engine::LogKind::Info) return;
            std::lock_guard lock(mutex_);
            lines_.push_back(message.text);
        });
    }
    ~LogCapture() { Engine::Log::RemoveListener(id_); }
    // Returns a copy made under the lock, so Contains can search it while other lines are being
    // logged.
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool Contains(const std::string& text) const {
        for (const auto& line : Lines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace AudioTest
