#pragma once
// A decoded sound: interleaved PCM, mono or stereo, 16-bit or float, shared by every voice
// that plays it. The OpenAL buffer is made on first play and released with the clip, that is
// once the last voice and the last holder have let it go.
//
// Clips that sound files under the content root give (the "AudioClip" resource loader) are
// Ogg Vorbis checked to their headers at load and decoded when first asked for their samples
// or length: start-up readies every voice line of a language and plays few of them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClipLoad;

class AudioClip {
public:
    enum class SampleFormat { Int16, Float32 };

    // WAV, OGG (Vorbis, Opus), FLAC and whatever else libsndfile reads. Bad or unreadable
    // data returns null, logs an error naming the file, and fills *error when given.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path, std::string* error = nullptr);
    // nameHint is the path the bytes came from (a bundle entry); it gives Name().
    static std::shared_ptr<AudioClip> LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                     std::string_view nameHint, std::string* error = nullptr);
    // Decodes on a worker thread; poll IsDone() on the returned load, then take Clip().
    static std::shared_ptr<AudioClipLoad> LoadFromFileAsync(std::string path);
    static std::shared_ptr<AudioClipLoad> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes, std::string nameHint);
    // As LoadFromMemory, but an Ogg Vorbis stream is only checked to its headers here (a bad
    // one is refused as above) and decoded on first use; a body that then yields no sound
    // logs the error once and leaves the clip silent (no samples, no length). Other formats
    // decode at once.
    static std::shared_ptr<AudioClip> LoadDeferred(std::span<const std::uint8_t> bytes, std::string_view nameHint,
                                                   std::string* error = nullptr);
    // Synthesised sound. Wrong arguments (channels not 1 or 2, frequency not positive,
    // samples not a whole number of frames or none) throw std::invalid_argument.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<float> interleaved);

    // "Voices/English/hello.ogg" -> "hello": clips are found by the last path segment.
    static std::string NameFromPath(std::string_view path);

    const std::string& Name() const { return name_; }
    float Length() const;                                        // seconds
    int Samples() const { return Ready(), frames_; }             // sample frames per channel
    int Frequency() const { return frequency_; }                 // Hz
    int Channels() const { return channels_; }
    SampleFormat Format() const { return format_; }
    // Interleaved samples; only the one matching Format() is filled.
    std::span<const std::int16_t> Int16Data() const { return Ready(), std::span<const std::int16_t>(int16_); }
    std::span<const float> FloatData() const { return Ready(), std::span<const float>(float_); }

    // The OpenAL buffer, made on first call; 0 when the output is silent. Main thread.
    unsigned DeviceBuffer();
    bool HasDeviceBuffer() const { return buffer_ != 0; }

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

private:
    AudioClip() = default;
    friend struct AudioClipDecoder;

    // Decodes a deferred stream (once); main thread, like every use of a loaded clip.
    void Ready() const {
        if (!encoded_.empty()) DecodeDeferred();
    }
    void DecodeDeferred() const;

    std::string name_;
    int frequency_ = 0;
    int channels_ = 0;
    SampleFormat format_ = SampleFormat::Int16;
    // Filled from encoded_ on first use when the clip was loaded deferred.
    mutable int frames_ = 0;
    mutable std::vector<std::int16_t> int16_;
    mutable std::vector<float> float_;
    mutable std::vector<std::uint8_t> encoded_;  // a Vorbis stream not decoded yet
    std::string source_;                          // where encoded_ came from, for the error
    unsigned buffer_ = 0;
    bool bufferFailed_ = false;
};

}  // namespace Engine
