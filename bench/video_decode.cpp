// Decoding the test clip from start to end: pictures per second, with and without its sound.
// Real time, not CPU time: the decoder runs on several threads.
#include "engine/video/VideoDecoder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The clip is opened once, before the timed loop, so the timing covers only rewinding and reading.
void DecodeClip(benchmark::State& state, bool withSound) {
    const std::string path = std::string(DENTIST_SOURCE_DIR) + "/tests/data/video/clip.mp4";
    Engine::VideoDecoder decoder;
    if (!decoder.Open(path)) {
        state.SkipWithError(decoder.Error().c_str());
        return;
    }
    if (withSound) {
        decoder.EnableAudio({Engine::VideoSampleFormat::Float32, 48000, 2});
    }
    Engine::VideoFrame frame;
    Engine::VideoAudioChunk chunk;
    std::int64_t pictures = 0;
    for (auto _ : state) {
        // A pass leaves the decoder at the end of the clip, so each one starts by rewinding; that
        // cost is part of the measured time.
        if (!decoder.Rewind()) {
            state.SkipWithError(decoder.Error().c_str());
            return;
        }
        for (;;) {
            Engine::VideoDecodeResult result = decoder.ReadNext(frame, chunk);
            if (result == Engine::VideoDecodeResult::Video) {
                ++pictures;
                benchmark::DoNotOptimize(frame.pixels.data());
            } else if (result != Engine::VideoDecodeResult::Audio) {
                // Sound chunks are read but not counted; a result that is neither picture nor
                // sound ends the pass.
                break;
            }
        }
    }
    // The count runs over all iterations and kIsRate divides it by the elapsed time: 10 passes of
    // 60 pictures in 2 seconds give 300.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(pictures), benchmark::Counter::kIsRate);
}

void BM_DecodeClipPictures(benchmark::State& state) {
    DecodeClip(state, false);
}

void BM_DecodeClipPicturesAndSound(benchmark::State& state) {
    DecodeClip(state, true);
}

}  // namespace

BENCHMARK(BM_DecodeClipPictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeClipPicturesAndSound)->Unit(benchmark::kMillisecond)->UseRealTime();
