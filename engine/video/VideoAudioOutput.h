#pragma once
// The Direct sound of a video: the decoded track streamed into one output source of the audio
// layer as a queue of short buffers, heard under the listener's volume. While the listener's
// pause holds, the track is dropped (the picture plays on) and the source is held.
// Main thread only, like the rest of the audio layer; without an output device it is silent.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/video/VideoAudioSink.h"

namespace Engine {

class VideoAudioOutput final : public VideoAudioSink {
public:
    VideoAudioOutput() = default;
    ~VideoAudioOutput() override;
    VideoAudioOutput(const VideoAudioOutput&) = delete;
    VideoAudioOutput& operator=(const VideoAudioOutput&) = delete;

    // 16-bit stereo at the video's own rate: every output device plays it, and OpenAL
    // resamples.
    VideoAudioFormat Format() const override;
    void Push(const VideoPcm& samples, int channels, int sampleRate) override;
    void Flush() override;

    // Buffers handed to the device and not yet given back (diagnostics and tests).
    std::size_t QueuedBuffers() const { return queued_.size(); }
    bool HasDeviceSource() const { return source_ != 0; }

private:
    bool EnsureSource();
    void Reclaim();
    void Forget();

    unsigned source_ = 0;
    std::deque<unsigned> queued_;
    std::vector<std::int16_t> converted_;
    bool refusedLogged_ = false;
};

}  // namespace Engine
