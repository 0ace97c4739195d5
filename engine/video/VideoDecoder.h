#pragma once
// Reads a video file or URL and decodes it: pictures as RGBA8, sound as interleaved PCM.
// One decoder is used by one thread at a time; only Interrupt() may be called from another.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct VideoStreamInfo {
    int width = 0;
    int height = 0;
    double duration = 0.0;    // seconds; 0 when the source does not tell (a live stream)
    double frameRate = 0.0;   // frames per second; 0 when unknown
    bool hasAudio = false;
    int audioChannels = 0;    // of the source
    int audioSampleRate = 0;  // of the source
};

struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA8, top row first, width * 4 bytes a row
    double time = 0.0;                 // presentation time in seconds from the start of the source
    double duration = 0.0;             // how long it stays on screen; 0 when unknown
    std::uint64_t serial = 0;          // changes whenever the picture does; 0 = no picture
};

enum class VideoSampleFormat { Float32, Int16 };

// Interleaved samples; only the vector of `format` is filled.
struct VideoPcm {
    VideoSampleFormat format = VideoSampleFormat::Float32;
    std::vector<float> floats;
    std::vector<std::int16_t> shorts;

    std::size_t SampleCount() const;  // over all channels
};

struct VideoAudioChunk {
    VideoPcm samples;
    int channels = 0;
    int sampleRate = 0;
    double time = 0.0;  // presentation time of the first sample, seconds

    std::size_t FrameCount() const;  // samples per channel
    double Duration() const;
};

// What decoded sound is converted to. 0 keeps the source's rate or channel count.
struct VideoAudioFormat {
    VideoSampleFormat sampleFormat = VideoSampleFormat::Float32;
    int sampleRate = 0;
    int channels = 0;
};

struct VideoOpenOptions {
    // A network source that sends nothing for this long fails instead of hanging; 0 waits for ever.
    double stallTimeoutSeconds = 10.0;
};

enum class VideoDecodeResult { Video, Audio, End, Failed };

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // A file path or a URL (file, http and https). On failure Error() says why.
    bool Open(const std::string& source, const VideoOpenOptions& options = {});
    void Close();
    bool IsOpen() const;
    const std::string& Source() const;
    const VideoStreamInfo& Info() const;
    const std::string& Error() const;  // the last failure, empty when none

    // Sound is decoded only once enabled; until then audio packets are skipped.
    // Throws std::invalid_argument for a negative or absurd rate or channel count.
    bool EnableAudio(const VideoAudioFormat& format);
    void DisableAudio();

    // Decodes the next picture or piece of sound in source order, reusing the buffers passed in.
    // Damaged packets are skipped; Failed means the source cannot be read any further.
    VideoDecodeResult ReadNext(VideoFrame& frame, VideoAudioChunk& audio);

    // Back to the start: a seek, or a fresh open where the source cannot seek.
    bool Rewind();

    // Makes a blocking read or open give up soon; callable from any thread.
    // Stays in force until ClearInterrupt().
    void Interrupt();
    void ClearInterrupt();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine
