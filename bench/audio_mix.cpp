// Per-frame cost of the audio layer with 32 voices sounding at once on the null back end:
// the clock of every voice, loop wraps, and the periodic comparison with its source.
// Target: well under 50 microseconds per frame in a release build (0.3 % of a 60 Hz frame).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::shared_ptr<Engine::AudioClip> Tone(float hz, float seconds, int channels) {
    const int rate = 44100;
    const int frames = static_cast<int>(seconds * rate);
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i * channels + c)] = 0.25f * std::sin(6.2831853f * hz * i / rate);
    return Engine::AudioClip::FromSamples("tone", rate, channels, std::move(samples));
}

void BM_Update32Voices(benchmark::State& state) {
    Engine::AudioDevice::Configure({Engine::AudioDevice::Backend::Null, {}});
    std::vector<std::shared_ptr<Engine::AudioClip>> clips{Tone(440, 1.0f, 1), Tone(660, 0.7f, 2), Tone(330, 2.5f, 1)};
    std::vector<std::unique_ptr<Engine::AudioVoice>> voices;
    for (int i = 0; i < 32; ++i) {
        auto voice = std::make_unique<Engine::AudioVoice>();
        voice->SetClip(clips[static_cast<std::size_t>(i) % clips.size()]);
        voice->SetLoop(true);
        voice->SetPitch(0.5f + 0.05f * static_cast<float>(i));
        voice->Play();
        voices.push_back(std::move(voice));
    }
    for (auto _ : state) {
        Engine::AudioSystem::Update(1.0f / 60.0f);
    }
    state.counters["voices"] = static_cast<double>(Engine::AudioSystem::LiveVoiceCount());
    state.counters["sources"] = static_cast<double>(Engine::AudioDevice::Get().LiveSourceCount());
}
BENCHMARK(BM_Update32Voices);

}  // namespace
