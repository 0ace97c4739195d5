// What is actually heard, and what happens without any output. Each case needs a device of
// its own, and OpenAL Soft picks its back end once per process, so the device side runs in a
// child process (a re-executed test binary) and the parent checks what it left behind.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>

using Engine::AudioClip;
using Engine::AudioDevice;
using Engine::AudioSystem;
using Engine::AudioVoice;

namespace {

constexpr float kToneHz = 440.0f;
constexpr float kToneSeconds = 0.5f;

// Exit codes tell the parent which step failed in the child.
[[noreturn]] void RenderToneToWave(const std::string& path) {
    if (!AudioDevice::Configure({AudioDevice::Backend::WaveFile, path})) std::_Exit(2);
    auto& device = AudioDevice::Get();
    if (!device.IsOpen()) std::_Exit(3);
    const int rate = 44100;
    AudioVoice voice;
    voice.SetClip(AudioClip::FromSamples("tone", rate, 1,
                                         AudioTest::Sine(kToneHz, rate, static_cast<int>(kToneSeconds * rate), 1)));
    voice.Play();
    // The wave writer mixes in real time, so the frame loop runs on the real clock here.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    while (voice.IsPlaying() && Clock::now() - start < std::chrono::seconds(20)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto now = Clock::now();
        AudioSystem::Update(std::chrono::duration<float>(now - last).count());
        last = now;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // some silence after the tone
    if (voice.IsPlaying()) std::_Exit(4);
    device.Close();
    std::_Exit(0);
}

[[noreturn]] void PlayWithoutAnyDevice() {
    // An unusable wave path makes every back end fail: the game must go on in silence.
    AudioDevice::Configure({AudioDevice::Backend::WaveFile, ""});
    if (AudioDevice::Get().IsOpen()) std::_Exit(2);
    auto clip = AudioClip::FromSamples("beep", 8000, 1, AudioTest::Sine(440.0f, 8000, 8000, 1));
    AudioVoice voice;
    int ended = 0;
    voice.SetEndedCallback([&] { ++ended; });
    voice.SetClip(clip);
    voice.Play();
    for (int i = 0; i < 59; ++i) AudioSystem::Update(1.0f / 60.0f);
    if (!voice.IsPlaying() || voice.HasDeviceSource() || clip->HasDeviceBuffer()) std::_Exit(3);
    AudioSystem::Update(1.0f / 60.0f);
    if (voice.IsPlaying() || ended != 1) std::_Exit(4);
    AudioDevice::Get().Close();
    std::_Exit(0);
}

// The child re-runs the test body, so both sides must agree on the file without sharing memory.
std::string SharedPath(const char* variable, const AudioTest::TempFolder* folder, const char* name) {
    if (const char* inherited = std::getenv(variable)) return inherited;
    const std::string path = folder->File(name);
    ::setenv(variable, path.c_str(), 1);
    return path;
}

}  // namespace

TEST(AudioOutput, WaveFileBackEndRendersTheToneThatWasPlayed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const bool child = std::getenv("DENTIST_AUDIO_WAVE_OUT") != nullptr;
    std::unique_ptr<AudioTest::TempFolder> folder;
    if (!child) folder = std::make_unique<AudioTest::TempFolder>();
    const std::string path = SharedPath("DENTIST_AUDIO_WAVE_OUT", folder.get(), "render.wav");

    EXPECT_EXIT(RenderToneToWave(path), ::testing::ExitedWithCode(0), "");
    ::unsetenv("DENTIST_AUDIO_WAVE_OUT");

    const auto heard = AudioTest::ReadSound(path);
    ASSERT_GT(heard.rate, 0) << "no readable wave file at " << path;
    ASSERT_GE(heard.channels, 1);
    const auto frames = heard.samples.size() / static_cast<std::size_t>(heard.channels);
    EXPECT_GT(frames, static_cast<std::size_t>(kToneSeconds * heard.rate)) << "the file is shorter than the tone";
    std::vector<float> first(frames);
    for (std::size_t i = 0; i < frames; ++i) first[i] = heard.samples[i * static_cast<std::size_t>(heard.channels)];

    std::size_t begin = frames, end = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        if (std::abs(first[i]) > 0.05f) {
            begin = std::min(begin, i);
            end = i;
        }
    }
    ASSERT_LT(begin, end) << "the file holds only silence";
    const double seconds = static_cast<double>(end - begin) / heard.rate;
    // A loaded machine can make the real-time mixer skip a little, never add sound.
    EXPECT_GT(seconds, kToneSeconds - 0.15);
    EXPECT_LT(seconds, kToneSeconds + 0.05);

    double energy = 0.0;
    int crossings = 0;
    for (std::size_t i = begin; i <= end; ++i) {
        energy += first[i] * first[i];
        if (i > begin && (first[i - 1] < 0.0f) != (first[i] < 0.0f)) ++crossings;
    }
    EXPECT_GT(std::sqrt(energy / static_cast<double>(end - begin + 1)), 0.1);
    EXPECT_NEAR(crossings / seconds, 2.0 * kToneHz, 0.1 * 2.0 * kToneHz);
}

TEST(AudioOutput, WithoutAnyDeviceVoicesKeepTimeSilently) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayWithoutAnyDevice(), ::testing::ExitedWithCode(0), "");
}
