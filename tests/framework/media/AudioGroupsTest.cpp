// The audio controller's groups: saved volumes and mutes, the transition gate, group fades,
// the solo rule and the pool's limit, driven through the headless game.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioListenerState.h"
#include "framework/core/AdsInterop.h"
#include "tests/framework/media/MediaTestSupport.h"

namespace MediaTests {
namespace {

using Vorn::ADS::Core::AdsInterop;

// Adds nothing to MediaFixture but a suite name of its own; the reset of volumes, mutes and clips
// between tests comes from there.
class AudioGroupsTest : public MediaFixture {};

TEST_F(AudioGroupsTest, AFreshInstallPlaysEverythingAtFullVolume) {
    EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), 1.0f);
    for (auto* group : AudioControllerBase::GetGroups()) {
        EXPECT_FLOAT_EQ(group->Volume(), 1.0f) << group->Name();
        EXPECT_FALSE(group->IsMuted()) << group->Name();
    }
    EXPECT_FALSE(AdsInterop::muteSounds());
    EXPECT_TRUE(AudioControllerBase::IsEnabledSounds());
    EXPECT_NE(Engine::Entity::Find("[MUSIC] AudioSources"), nullptr);
}

// Each case stores raw preferences and then reads them through the controller. Volumes are limited
// to 0..1, so 5 becomes 1 and -3 becomes 0, while NaN falls back to the default of 1. Only a
// stored 1 counts as muted: 2 and -1 both read as not muted.
TEST_F(AudioGroupsTest, StoredValuesAreReadStrictlyAndClamped) {
    struct Case {
        float mainVolume;
        float fxVolume;
        int fxMuted;
        float wantMain;
        float wantFx;
        bool wantMuted;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {Case{0.4f, 0.6f, 1, 0.4f, 0.6f, true}, Case{1.0f, 1.0f, 2, 1.0f, 1.0f, false},
                         Case{5.0f, -3.0f, -1, 1.0f, 0.0f, false}, Case{nan, nan, 0, 1.0f, 1.0f, false}}) {
        // The reset drops what the previous case loaded, and the preferences are written before
        // the first getter, so the checks below see this case's numbers.
        AudioControllerBase::ResetState();
        Engine::Prefs::SetFloat("VornMainVolume", c.mainVolume);
        Engine::Prefs::SetFloat("vorngroupvolumeFX", c.fxVolume);
        Engine::Prefs::SetInt("vorngroupmutedFX", c.fxMuted);
        EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), c.wantMain) << c.mainVolume;
        EXPECT_FLOAT_EQ(Group(StreamGroup::FX).Volume(), c.wantFx) << c.fxVolume;
        EXPECT_EQ(Group(StreamGroup::FX).IsMuted(), c.wantMuted) << c.fxMuted;
    }
}

TEST_F(AudioGroupsTest, SavingStoresTheValueAndRequestsOneSave) {
    const int before = Prefs().SaveCount();
    // With false as the second argument only the live volume changes; neither the stored key nor
    // the adverts' mute follows until the call is repeated with true.
    AudioControllerBase::SetVolume(0.005f, false);
    EXPECT_FALSE(AdsInterop::muteSounds()) << "without saving the adverts are not told";
    EXPECT_FALSE(Engine::Prefs::HasKey("VornMainVolume"));
    AudioControllerBase::SetVolume(0.005f, true);
    // 0.005 is above zero, yet the adverts are already told to be silent, so a nearly silent main
    // volume counts as muted for them.
    EXPECT_TRUE(AdsInterop::muteSounds());
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("VornMainVolume"), 0.005f);
    Group(StreamGroup::MUSIC).SetVolume(7.0f, true);
    Group(StreamGroup::VOICE).Mute(true, true);
    // Three changes asked for a save: the main volume, the MUSIC volume and the VOICE mute. The
    // store is written during the frame, which is why a step is needed before counting and why the
    // count rises by one, not three.
    harness->Step();
    EXPECT_EQ(Prefs().SaveCount(), before + 1) << "the main volume asks for a save too, all in one";
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("vorngroupvolumeMUSIC"), 1.0f) << "clamped";
    EXPECT_EQ(Engine::Prefs::GetInt("vorngroupmutedVOICE"), 1);
    // The limit holds for unsaved changes too, not just for values on their way to the store.
    AudioControllerBase::SetVolume(2.0f, false);
    EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), 1.0f);
}

TEST_F(AudioGroupsTest, GroupsAreNamedAndSortedByTheirMusicFlag) {
    // An id without a name of its own gets one built from its number.
    EXPECT_EQ(Vorn::Audio::AudioGroupSettings::GetDefaultNameGroup(7), "Id 7");
    auto music = AudioControllerBase::GetGroups(true);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0]->Name(), "MUSIC");
    auto others = AudioControllerBase::GetGroups(false);
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0]->Name(), "FX");
    EXPECT_EQ(others[1]->Name(), "VOICE");
    // The one music group and the two others make up ids 0 to 2, so 3 is the first id out of
    // range, and asking for it throws instead of creating a group.
    EXPECT_THROW(AudioControllerBase::GetGroup(3), std::out_of_range);
    // Clearing the log first makes the count below speak for the empty name alone, which stops
    // nothing and is not reported.
    Log().Clear();
    EXPECT_EQ(AudioControllerBase::StopSound(""), 0);
    EXPECT_EQ(Log().Messages().size(), 0u);
}

TEST_F(AudioGroupsTest, ATransitionStopsEffectsKeepsMusicAndRefusesSoundsUntilPastHalf) {
    PlayingSound effect = AudioController::PlaySound("a", StreamGroup::FX, 1.0f, true);
    PlayingSound voice = AudioController::PlayVoice("b", 1.0f, true);
    PlayingSound music = AudioController::PlayMusic("music");
    ASSERT_TRUE(effect.IsLive() && voice.IsLive() && music.IsLive());

    SceneLoaderBase::SwitchToScene("Map");
    // The switch does not stop the sounds within the call, so frames are run until the effect's
    // handle reads as finished.
    ASSERT_TRUE(RunUntil([&] { return effect == nullptr; }));
    EXPECT_TRUE(voice == nullptr);
    EXPECT_TRUE(music.IsLive());
    EXPECT_FALSE(AudioControllerBase::IsValidPlay());
    EXPECT_TRUE(AudioController::PlaySound("x") == nullptr);

    // Progress is sent by hand to test the limit exactly. The gate follows the latest value and is
    // not a latch: 0.5 keeps it shut, 0.51 opens it, and 0.2 shuts it again.
    SceneLoaderBase::OnLoadProgressChange().Invoke(0.5f);
    EXPECT_FALSE(AudioControllerBase::IsValidPlay()) << "one half is not past one half";
    SceneLoaderBase::OnLoadProgressChange().Invoke(0.51f);
    EXPECT_TRUE(AudioController::PlaySound("x").IsLive());
    SceneLoaderBase::OnLoadProgressChange().Invoke(0.2f);
    EXPECT_FALSE(AudioControllerBase::IsValidPlay());
    // Lets the real load finish, since the last value sent by hand left the gate shut.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(AudioControllerBase::IsValidPlay()) << "the first try after the load opens the gate";
    EXPECT_TRUE(music.IsLive());
}

TEST_F(AudioGroupsTest, AGroupFadeStepsInRealTimeAndSavesTheTargetAtOnce) {
    Engine::Time::SetTimeScale(0.0f);  // a paused game still fades
    auto& fx = Group(StreamGroup::FX);
    std::vector<float> told;
    fx.OnGroupVolumeChanged = [&](float v) { told.push_back(v); };
    // Fading from 1 to 0 in one second takes five steps of 0.2, one every 0.2 s: 0.8 at once, then
    // 0.6, 0.4, 0.2 and 0. The stored value is already the target, so quitting halfway would not
    // leave an in-between volume behind.
    fx.SetVolume(0.0f, 1.0f, true);
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("vorngroupvolumeFX"), 0.0f);
    EXPECT_NEAR(fx.Volume(), 0.8f, 1e-5f) << "the first step is taken at once";
    harness->Advance(0.21);
    EXPECT_NEAR(fx.Volume(), 0.6f, 1e-5f);
    // Together with the 0.21 s above this makes 1.01 s, past the last step at 0.8 s.
    harness->Advance(0.8);
    EXPECT_FLOAT_EQ(fx.Volume(), 0.0f);
    ASSERT_EQ(told.size(), 5u);
    // The listener gets 0.64 where Volume() gives 0.8, so the two must not be taken for the same
    // number.
    EXPECT_NEAR(told.front(), 0.8f * 0.8f, 1e-5f) << "told the effective multiplier";

    // A listener that throws must not undo the change: the new volume stays, and the exception
    // ends up in the log under the group's name.
    fx.OnGroupVolumeChanged = [](float) { throw std::runtime_error("listener"); };
    fx.SetVolume(1.0f, false);
    EXPECT_FLOAT_EQ(fx.Volume(), 1.0f);
    EXPECT_TRUE(Log().Contains("Audio group FX"));
}

TEST_F(AudioGroupsTest, MutingAGroupKeepsASoundMutedByItself) {
    PlayingSound own = AudioController::PlaySound("a", StreamGroup::FX, 1.0f, true).Mute(true);
    PlayingSound other = AudioController::PlaySound("b", StreamGroup::FX, 1.0f, true);
    Engine::AudioSource* ownSource = nullptr;
    Engine::AudioSource* otherSource = nullptr;
    ASSERT_TRUE(own.TryGetSource(ownSource) && other.TryGetSource(otherSource));
    // A source is silent if either its group or the sound itself is muted. The two are kept apart,
    // so lifting the group's mute frees the second sound and leaves the first as its owner set it.
    Group(StreamGroup::FX).Mute(true, false);
    EXPECT_TRUE(otherSource->Mute());
    Group(StreamGroup::FX).Mute(false, false);
    EXPECT_FALSE(otherSource->Mute());
    EXPECT_TRUE(ownSource->Mute());
}

TEST_F(AudioGroupsTest, TheSoloRuleSparesOnlySoundsWithCompletionListeners) {
    PlayingSound first = AudioController::PlayMusic("music");
    // Starting a second music sound ends the first, because nobody waits for its completion.
    PlayingSound second = AudioController::PlayMusic("tune");
    EXPECT_TRUE(first == nullptr);
    EXPECT_TRUE(second.IsLive());
    // Once it has a completion listener the second sound is spared, as stopping it would mean that
    // callback is not called. Both tunes then play together, and the log says why.
    second.OnComplete([] {});
    PlayingSound third = AudioController::PlayMusic("music");
    EXPECT_TRUE(second.IsLive());
    EXPECT_TRUE(third.IsLive());
    EXPECT_TRUE(Log().Contains("[MUSIC] Sound tune cannot be stopped due to SOLO playback, as it has listeners for OnComplete."));
}

TEST_F(AudioGroupsTest, AFullGroupRefusesNewSoundsButStillCallsBack) {
    std::vector<PlayingSound> sounds;
    // The handles are kept so that one known sound can be stopped later to free its stream.
    for (int i = 0; i < AudioStreamContainer::kMaxStreams; ++i) sounds.push_back(AudioController::PlaySound("a", StreamGroup::FX, 1.0f, true));
    bool stopped = false;
    // The refusal shows in the null handle, yet the stop callback is still delivered, so code that
    // waits for the end of a sound is not left hanging.
    PlayingSound refused = AudioControllerBase::Play("a").OnStop([&] { stopped = true; }).Start();
    EXPECT_TRUE(refused == nullptr);
    EXPECT_TRUE(Log().Contains("Too many [" + std::to_string(AudioStreamContainer::kMaxStreams) + "] sound streams are created for FX group."));
    harness->Step();
    EXPECT_TRUE(stopped);
    sounds.front().Stop();
    EXPECT_TRUE(AudioController::PlaySound("a").IsLive()) << "a freed stream is reused";
    // The count still equals the limit, so the new sound took over the freed stream and did not
    // add one.
    EXPECT_EQ(Group(StreamGroup::FX).Elements().size(), static_cast<size_t>(AudioStreamContainer::kMaxStreams));
}

}  // namespace
}  // namespace MediaTests
