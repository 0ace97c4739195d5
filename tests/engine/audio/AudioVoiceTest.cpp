/*
 * Steps voices frame by frame on the null back end and checks their position, state and callbacks
 * against exact frame counts. Nothing here waits for real time: a voice's clock moves only when
 * the tests call the system update, mostly in steps of a sixtieth of a second. The device and the
 * listener state are shared by the whole process, so the fixture resets the listener before each
 * test, and counts of buffers and voices are compared with a starting value.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListenerState.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

using Engine::AudioClip;
using Engine::AudioDevice;
using Engine::AudioListenerState;
using Engine::AudioSystem;
using Engine::AudioVoice;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// At 8000 samples a second, times convert to round positions: 0.5 s is sample 4000. The length is
// cut to whole frames.
std::shared_ptr<AudioClip> Tone(float seconds = 1.0f, int channels = 1) {
    const int rate = 8000;
    return AudioClip::FromSamples("tone", rate, channels,
                                  AudioTest::Sine(440.0f, rate, static_cast<int>(seconds * rate), channels));
}

void Frames(int count) {
    for (int i = 0; i < count; ++i) AudioSystem::Update(kFrame);
}

class AudioVoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AudioDevice::Configure({AudioDevice::Backend::Null, {}}));
        ASSERT_TRUE(AudioDevice::Get().IsOpen()) << "the null back end always opens";
        AudioListenerState::SetPaused(false);
        AudioListenerState::SetVolume(1.0f);
    }
    // Lifts a pause that a test left on, so it cannot hold the voices of whatever runs next.
    void TearDown() override { AudioListenerState::SetPaused(false); }
};

}  // namespace

TEST_F(AudioVoiceTest, ClipEndsOnTheVirtualClockScaledByPitch) {
    // A one-second clip lasts 60 / pitch frames. At pitch 1.5 each frame covers 1.5/60 s, so the
    // end comes on frame 40.
    const std::pair<float, int> cases[] = {{2.0f, 30}, {1.0f, 60}, {0.5f, 120}, {1.5f, 40}};
    auto clip = Tone(1.0f);
    for (const auto& [pitch, framesToEnd] : cases) {
        SCOPED_TRACE(pitch);
        AudioVoice voice;
        int ended = 0;
        voice.SetEndedCallback([&] { ++ended; });
        voice.SetClip(clip);
        voice.SetPitch(pitch);
        voice.Play();
        // Stopping one frame short pins the end to an exact frame: still playing here, ended after
        // the next one.
        Frames(framesToEnd - 1);
        EXPECT_TRUE(voice.IsPlaying());
        EXPECT_EQ(ended, 0);
        EXPECT_NEAR(voice.Time(), (framesToEnd - 1) * kFrame * pitch, 1e-4);
        Frames(1);
        EXPECT_FALSE(voice.IsPlaying());
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(voice.Time(), 0.0f);
        Frames(framesToEnd);
        EXPECT_EQ(ended, 1) << "an ended clip reports once";
    }
}

TEST_F(AudioVoiceTest, LoopWrapsAndNeverEndsUntilLoopIsTurnedOff) {
    AudioVoice voice;
    int ended = 0;
    voice.SetEndedCallback([&] { ++ended; });
    voice.SetClip(Tone(1.0f));
    voice.SetLoop(true);
    voice.Play();
    Frames(75);  // 1.25 s
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_NEAR(voice.Time(), 0.25f, 1e-3);
    EXPECT_EQ(voice.TimeSamples(), 2000);
    // 600 frames are ten whole turns of the one-second loop, so the position comes back to 0.25 s.
    Frames(600);
    EXPECT_EQ(ended, 0);

    voice.SetLoop(false);  // now at 0.25 s again: 45 frames to the end
    Frames(44);
    EXPECT_TRUE(voice.IsPlaying());
    Frames(1);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(ended, 1);
}

TEST_F(AudioVoiceTest, PauseHoldsThePositionAndPlayRestarts) {
    AudioVoice voice;
    voice.SetClip(Tone(1.0f));
    voice.Play();
    Frames(12);
    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(voice.IsPaused());
    // Two seconds go by, twice the length of the clip, so a clock that still ran would have ended
    // it. The position stays at the 12 frames, or 0.2 s, played before the pause.
    Frames(120);
    EXPECT_NEAR(voice.Time(), 0.2f, 1e-4);
    voice.UnPause();
    Frames(6);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_NEAR(voice.Time(), 0.3f, 1e-4);
    // Play on a voice that is already playing starts again from zero, unlike UnPause, which
    // carries on from the held position.
    voice.Play();
    EXPECT_EQ(voice.Time(), 0.0f);
    Frames(6);
    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Time(), 0.0f);
    voice.UnPause();  // nothing to resume after a stop
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioVoiceTest, ListenerPauseHoldsAllButTheVoicesThatIgnoreIt) {
    auto clip = Tone(2.0f);
    // The four voices share one clip and differ only in how the listener's pause meets them: held
    // by it, exempt from it, already paused by their own call, or started while it is on.
    AudioVoice held, ignoring, userPaused, startedDuringPause;
    ignoring.SetIgnoreListenerPause(true);
    for (AudioVoice* voice : {&held, &ignoring, &userPaused, &startedDuringPause}) voice->SetClip(clip);
    held.Play();
    ignoring.Play();
    userPaused.Play();
    Frames(6);
    userPaused.Pause();

    AudioListenerState::SetPaused(true);
    startedDuringPause.Play();
    Frames(30);
    // The held voice keeps its first 6 frames, 0.1 s, while the exempt one reaches 36 frames, 0.6
    // s. IsPlaying stays true under a listener pause; IsRunning is the one that tells whether the
    // clock moves.
    EXPECT_NEAR(held.Time(), 0.1f, 1e-4);
    EXPECT_TRUE(held.IsPlaying()) << "held by the pause, not ended";
    EXPECT_FALSE(held.IsRunning());
    EXPECT_NEAR(ignoring.Time(), 0.6f, 1e-4);
    EXPECT_TRUE(ignoring.IsRunning());
    EXPECT_EQ(startedDuringPause.Time(), 0.0f);

    // A voice that stops ignoring the pause while it is on is held from then on.
    ignoring.SetIgnoreListenerPause(false);
    Frames(6);
    EXPECT_NEAR(ignoring.Time(), 0.6f, 1e-4);

    AudioListenerState::SetPaused(false);
    // Six frames add 0.1 s to each voice the listener had held, including the one started during
    // the pause, which leaves zero only now.
    Frames(6);
    EXPECT_NEAR(held.Time(), 0.2f, 1e-4);
    EXPECT_NEAR(ignoring.Time(), 0.7f, 1e-4);
    EXPECT_NEAR(startedDuringPause.Time(), 0.1f, 1e-4);
    EXPECT_TRUE(userPaused.IsPaused()) << "the listener resumes only what it paused";
    EXPECT_NEAR(userPaused.Time(), 0.1f, 1e-4);
}

TEST_F(AudioVoiceTest, TimeCanBeSetAndRefusesPositionsOutsideTheClip) {
    AudioVoice voice;
    // Without a clip the only valid position is zero.
    EXPECT_NO_THROW(voice.SetTime(0.0f));
    EXPECT_THROW(voice.SetTime(0.1f), std::out_of_range);

    voice.SetClip(Tone(1.0f));
    voice.SetTime(0.5f);
    EXPECT_EQ(voice.TimeSamples(), 4000);
    voice.Play();  // a stopped voice starts where it was put
    // Starting at 0.5 s leaves 30 frames, so the voice must outlast 29 and end on the next.
    Frames(29);
    EXPECT_TRUE(voice.IsPlaying());
    Frames(1);
    EXPECT_FALSE(voice.IsPlaying());

    voice.Play();
    // Moving a voice while it plays takes effect at once: sample 6000 of 8000 is 0.75 s, which
    // leaves 15 frames.
    voice.SetTimeSamples(6000);
    EXPECT_NEAR(voice.Time(), 0.75f, 1e-6);
    Frames(15);
    EXPECT_FALSE(voice.IsPlaying());

    // NaN is listed because it compares false with every number, so a plain check for below zero
    // or above the length would let it through.
    for (float bad : {-0.01f, 1.01f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(voice.SetTime(bad), std::out_of_range) << bad;
    for (int bad : {-1, 8001}) EXPECT_THROW(voice.SetTimeSamples(bad), std::out_of_range) << bad;

    // A new clip stops the voice and rewinds it.
    voice.Play();
    Frames(6);
    voice.SetClip(Tone(0.5f));
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.Time(), 0.0f);
}

TEST_F(AudioVoiceTest, SettingsAreClampedAndDefaultsAreQuiet) {
    AudioVoice voice;
    EXPECT_FALSE(voice.PlayOnCreation());
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_FALSE(voice.Loop());
    EXPECT_EQ(voice.Volume(), 1.0f);
    EXPECT_EQ(voice.Pitch(), 1.0f);
    EXPECT_EQ(voice.OutputGroup(), 0);

    // Volumes are held between 0 and 1, for a voice and for the listener alike, and pitch between
    // 0 and 3. Each table has a value below, inside and above its range.
    const std::pair<float, float> volumes[] = {{-1.0f, 0.0f}, {0.4f, 0.4f}, {7.0f, 1.0f}};
    for (const auto& [given, kept] : volumes) {
        voice.SetVolume(given);
        EXPECT_EQ(voice.Volume(), kept);
        AudioListenerState::SetVolume(given);
        EXPECT_EQ(AudioListenerState::Volume(), kept);
    }
    const std::pair<float, float> pitches[] = {{-2.0f, 0.0f}, {1.25f, 1.25f}, {9.0f, 3.0f}};
    for (const auto& [given, kept] : pitches) {
        voice.SetPitch(given);
        EXPECT_EQ(voice.Pitch(), kept);
    }
    // NaN has no nearest valid value to clamp to, so the setters throw instead.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(voice.SetVolume(nan), std::invalid_argument);
    EXPECT_THROW(voice.SetPitch(nan), std::invalid_argument);
    EXPECT_THROW(AudioListenerState::SetVolume(nan), std::invalid_argument);
    // The loop left its last value in state shared by the whole process, so it is set back
    // explicitly.
    AudioListenerState::SetVolume(1.0f);

    // A muted voice is silent, not stopped: its clock runs on.
    voice.SetPitch(1.0f);
    voice.SetClip(Tone(1.0f));
    voice.SetMute(true);
    voice.Play();
    Frames(30);
    EXPECT_NEAR(voice.Time(), 0.5f, 1e-4);
}

TEST_F(AudioVoiceTest, ClipBufferGoesWithTheLastVoiceAndHolder) {
    auto& device = AudioDevice::Get();
    // Other clips may own buffers on the shared device, so the checks look at the change from this
    // count.
    const auto buffersBefore = device.LiveBufferCount();
    auto clip = Tone(1.0f);
    // The weak pointer shows when the clip is really destroyed without keeping it alive itself.
    std::weak_ptr<AudioClip> watch = clip;
    auto voice = std::make_unique<AudioVoice>();
    voice->SetClip(clip);
    EXPECT_FALSE(clip->HasDeviceBuffer()) << "made on first play, not on load";
    voice->Play();
    EXPECT_TRUE(clip->HasDeviceBuffer());
    EXPECT_EQ(device.LiveBufferCount(), buffersBefore + 1);

    // Destroying the voice drops only its share of the clip. The buffer belongs to the clip and
    // stays until the last owner lets go.
    voice.reset();
    EXPECT_FALSE(watch.expired()) << "the holder still has it";
    EXPECT_EQ(device.LiveBufferCount(), buffersBefore + 1);
    clip.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(device.LiveBufferCount(), buffersBefore);

    // The other order: the holder lets go first, then the voice moves on to another clip.
    AudioVoice second;
    auto other = Tone(0.5f);
    watch = other;
    second.SetClip(other);
    second.Play();
    other.reset();
    // The voice is now the only owner, and the clip has to survive updates on that alone.
    Frames(3);
    EXPECT_FALSE(watch.expired());
    // The new clip is never played, so it has no buffer of its own and the count falls right back
    // to the start.
    second.SetClip(Tone(0.25f));
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(device.LiveBufferCount(), buffersBefore);
}

TEST_F(AudioVoiceTest, ManyVoicesAtOnceAllSoundAndAllEnd) {
    auto mono = Tone(1.0f, 1);
    auto stereo = Tone(1.0f, 2);
    const auto voicesBefore = AudioSystem::LiveVoiceCount();
    std::vector<std::unique_ptr<AudioVoice>> voices;
    int ended = 0;
    for (int i = 0; i < 40; ++i) {
        auto voice = std::make_unique<AudioVoice>();
        voice->SetClip(i % 2 ? stereo : mono);
        voice->SetEndedCallback([&] { ++ended; });
        voice->Play();
        // Checked inside the loop, while the earlier voices are still playing, so it shows that 40
        // voices can hold sources at once.
        EXPECT_TRUE(voice->HasDeviceSource()) << i;
        voices.push_back(std::move(voice));
    }
    EXPECT_EQ(AudioSystem::LiveVoiceCount(), voicesBefore + 40);
    Frames(60);
    EXPECT_EQ(ended, 40);

    // Past the device's source limit, the extra voices go silent but keep exact time.
    AudioTest::LogCapture log;
    for (int i = 0; i < 260; ++i) {
        voices.push_back(std::make_unique<AudioVoice>());
        voices.back()->SetClip(mono);
        voices.back()->Play();
    }
    EXPECT_FALSE(voices.back()->HasDeviceSource());
    EXPECT_TRUE(log.Contains("no free output source"));
    // Half a second on the clock of a voice without a source: time comes from the updates, not
    // from the device.
    Frames(30);
    EXPECT_NEAR(voices.back()->Time(), 0.5f, 1e-4);
    // Destroys the 40 ended voices as well as the 260 later ones, since all of them are still in
    // the vector.
    voices.clear();
    EXPECT_EQ(AudioSystem::LiveVoiceCount(), voicesBefore);
    AudioVoice afterwards;  // freed sources are handed out again
    afterwards.SetClip(mono);
    afterwards.Play();
    EXPECT_TRUE(afterwards.HasDeviceSource());
}

// All three voices play the same half-second clip and so end in the same update, on frame 30. That
// update has to get past a callback that throws and another that destroys a voice whose own end is
// still to be reported.
TEST_F(AudioVoiceTest, EndedCallbacksSurviveThrowsAndVoicesDestroyedOnTheWay) {
    auto clip = Tone(0.5f);
    auto thrower = std::make_unique<AudioVoice>();
    auto destroyer = std::make_unique<AudioVoice>();
    auto victim = std::make_unique<AudioVoice>();
    bool destroyerCalled = false, victimCalled = false;
    thrower->SetEndedCallback([] { throw std::runtime_error("lip-sync broke"); });
    destroyer->SetEndedCallback([&] {
        destroyerCalled = true;
        victim.reset();
    });
    victim->SetEndedCallback([&] { victimCalled = true; });
    // The start order matters to the checks: the destroyer's callback must run before the
    // victim's, or the victim would have been reported already.
    for (auto* voice : {thrower.get(), destroyer.get(), victim.get()}) {
        voice->SetClip(clip);
        voice->Play();
    }
    AudioTest::LogCapture log;
    Frames(30);
    EXPECT_TRUE(destroyerCalled);
    EXPECT_FALSE(victimCalled);
    EXPECT_TRUE(log.Contains("lip-sync broke"));
    EXPECT_TRUE(log.Contains("AudioVoice ended callback"));
}

TEST_F(AudioVoiceTest, OddCallsAreHarmless) {
    AudioTest::LogCapture log;
    AudioVoice voice;
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_TRUE(log.Contains("no clip"));
    voice.Pause();
    voice.UnPause();
    voice.Stop();

    voice.SetClip(Tone(1.0f));
    voice.Play();
    // Steps that are not finite or run backwards must count as no time at all. Added to the
    // position, NaN would spoil it for good and infinity would end the clip.
    AudioSystem::Update(std::numeric_limits<float>::quiet_NaN());
    AudioSystem::Update(-1.0f);
    AudioSystem::Update(std::numeric_limits<float>::infinity());
    EXPECT_EQ(voice.Time(), 0.0f);
    AudioSystem::StopAll();
    EXPECT_FALSE(voice.IsPlaying());

    // The back end is chosen once per process.
    EXPECT_FALSE(AudioDevice::Configure({AudioDevice::Backend::WaveFile, "/tmp/elsewhere.wav"}));
    // Asking again for the back end already in use succeeds, which is what lets SetUp configure it
    // before each test.
    EXPECT_TRUE(AudioDevice::Configure({AudioDevice::Backend::Null, {}}));
}
