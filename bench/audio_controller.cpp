// The audio controller's own work per frame and per start, on the null back end.
// Targets: with 64 live sounds (watched clips, sequences, fades) the framework's work stays
// under 2 % of a 60 Hz frame (333 us): compare FrameWith64Sounds with FrameWith64BareVoices,
// which runs the same voices without the controller. 50 starts by name in one frame take
// under 1 ms, and the pool stops growing after warm-up (counter "streams" stays 50).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "framework/media/AudioController.h"

namespace {

using Vorn::AudioController;
using Vorn::StreamGroup;
using Vorn::Audio::AudioControllerBase;

// A mono clip of constant samples at 22050 Hz: 0.2 seconds gives 4410 samples.
std::shared_ptr<Engine::AudioClip> Clip(const char* name, float seconds) {
    return Engine::AudioClip::FromSamples(name, 22050, 1, std::vector<float>(static_cast<size_t>(seconds * 22050), 0.1f));
}

// The setting shared by the benchmarks here: a harness whose Step also updates the audio, with
// fresh preferences and controller state. It must outlive the sounds and voices made in it, so
// each benchmark declares it first.
struct AudioWorld {
    Engine::Testing::Harness harness;
    std::shared_ptr<Engine::AudioClip> longClip = Clip("long", 600.0f);
    std::shared_ptr<Engine::AudioClip> shortClip = Clip("short", 0.2f);
    AudioWorld() {
        Engine::AudioDevice::Configure({Engine::AudioDevice::Backend::Null, {}});
        Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
        // Without this hook, harness.Step() would not reach this AudioSystem::Update call, and the
        // frame benchmarks would miss its cost.
        harness.GetRuntime().AddHook(Engine::FramePhase::Audio, [] { Engine::AudioSystem::Update(Engine::Time::UnscaledDeltaTime()); });
        AudioControllerBase::ResetState();
        // Every name resolves to the short clip, so starts by name need no content files. The
        // resolver captures this object, which is why the destructor replaces it.
        Vorn::Audio::SoundLookup::SetResolver([this](std::string_view) { return shortClip; });
        harness.Step();
    }
    ~AudioWorld() {
        AudioControllerBase::ResetState();
        Vorn::Audio::SoundLookup::SetResolver({});
    }
};

// Builds 22 plain sounds, 21 sequences and 21 fading sounds, 64 in all, before the timed loop.
void FrameWith64Sounds(benchmark::State& state) {
    AudioWorld world;
    std::vector<Vorn::Audio::PlayingSound> sounds;
    for (int i = 0; i < 22; ++i) sounds.push_back(AudioController::PlaySound(world.longClip, StreamGroup::FX));  // watched
    for (int i = 0; i < 21; ++i)
        sounds.push_back(AudioControllerBase::Play({world.longClip, world.shortClip}).Intervals({0.1f, 0.2f}).Loops(-1).LikeVoice().Start());
    for (int i = 0; i < 21; ++i) sounds.push_back(AudioController::PlaySound(world.longClip, StreamGroup::FX).FadeVolume(0.0f, 500.0f));
    for (auto _ : state) world.harness.Step();
    // Counted after the loop, so a value below 64 shows that some sounds ended during the run and
    // the frames carried less than the intended load.
    int live = 0;
    for (auto& s : sounds) live += s.IsLive() ? 1 : 0;
    state.counters["live"] = live;
}
BENCHMARK(FrameWith64Sounds)->Unit(benchmark::kMicrosecond);

// The baseline: the same number of voices played directly, with no controller sounds. Its counter
// is the number of voices created, not a check that they still play.
void FrameWith64BareVoices(benchmark::State& state) {
    AudioWorld world;
    std::vector<std::unique_ptr<Engine::AudioVoice>> voices;
    for (int i = 0; i < 64; ++i) {
        voices.push_back(std::make_unique<Engine::AudioVoice>());
        voices.back()->SetClip(world.longClip);
        voices.back()->Play();
    }
    for (auto _ : state) world.harness.Step();
    state.counters["live"] = static_cast<double>(voices.size());
}
BENCHMARK(FrameWith64BareVoices)->Unit(benchmark::kMicrosecond);

void Start50SoundsByName(benchmark::State& state) {
    AudioWorld world;
    auto& fx = AudioController::GetGroup(StreamGroup::FX);
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(AudioController::PlaySound("Button - Click"));
        // Stopping the batch is kept out of the measured time, which covers the 50 starts alone.
        // No frame is stepped between batches.
        state.PauseTiming();
        fx.StopSounds(0.0f);
        state.ResumeTiming();
    }
    // Read after the last batch: a value of 50 means later batches reused the elements of the
    // first.
    state.counters["streams"] = static_cast<double>(fx.Elements().size());
}
BENCHMARK(Start50SoundsByName)->Unit(benchmark::kMicrosecond);

}  // namespace
