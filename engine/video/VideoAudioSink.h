#pragma once
// Where a playing video's sound goes: the audio layer implements this, tests record with it.
#include "engine/video/VideoDecoder.h"

namespace Engine {

class VideoAudioSink {
public:
    virtual ~VideoAudioSink() = default;

    // The sample format, rate and channel count wanted; asked on the main thread when a
    // playthrough is prepared. 0 keeps the video's own rate or channel count.
    virtual VideoAudioFormat Format() const = 0;

    // Interleaved samples in the asked format, pushed on the main thread from Update() a little
    // ahead of the picture (so the sink can keep its device fed) in playing order.
    virtual void Push(const VideoPcm& samples, int channels, int sampleRate) = 0;

    // Playback stopped: drop whatever was pushed and not yet heard.
    virtual void Flush() {}
};

}  // namespace Engine
