// The game's sound facade and components, vibration, and which settings toggles outlive a
// restart, on each platform.
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/services/NativePlugins.h"
#include "engine/testing/ServiceFakes.h"
#include "engine/ui/Toggle.h"
#include "framework/core/AdsInterop.h"
#include "framework/media/SoundComponents.h"
#include "tests/framework/media/MediaTestSupport.h"

namespace MediaTests {
namespace {

using Vorn::Vibration;
using Vorn::Audio::AudioToggle;
using Vorn::Audio::Toggles;

// Restart drops only the state held in memory and leaves Engine::Prefs alone, so whatever a test
// finds set after it must have been stored. MakeToggle builds a settings toggle with its
// AudioToggle already activated, and for the sound and vibration types an on position means muted
// or switched off.
class SoundComponentsTest : public MediaFixture {
protected:
    // Restarting the game: the groups and vibration read the store again.
    static void Restart() {
        AudioControllerBase::ResetState();
        Vibration::ResetState();
    }
    Engine::Toggle& MakeToggle(Toggles type) {
        Engine::Entity& entity = Engine::Entity::Create("Toggle", nullptr, true);
        // The entity stays inactive while its components are added, so ToggleType is already set
        // when SetActive(true) brings them to life. Added to an active entity, AudioToggle could
        // start up with its default type.
        entity.SetActive(false);
        auto& toggle = entity.AddComponent<Engine::Toggle>();
        entity.AddComponent<AudioToggle>().ToggleType = type;
        entity.SetActive(true);
        return toggle;
    }
};

TEST_F(SoundComponentsTest, TheFacadePlaysByNameAndReportsSeconds) {
    PlayingSound once = AudioController::PlaySound("a");
    EXPECT_FALSE(once.Loop());
    EXPECT_FLOAT_EQ(once.Volume(), 1.0f);

    bool completed = false;
    // A name without a clip still yields a length of 0.1, not zero, and its completion has run by
    // the end of the next step, so a caller that waits for the sound is not left hanging.
    EXPECT_FLOAT_EQ(AudioController::PlaySound("missing", nullptr, StreamGroup::FX, 1.0f, false, 1.0f, [&] { completed = true; }), 0.1f);
    EXPECT_NEAR(AudioController::PlaySound("b", nullptr, StreamGroup::VOICE), 0.5f, 0.02f);
    harness->Step();
    EXPECT_TRUE(completed);

    // The entry "||0.2" is a pause of 0.2 s inside the list. The expected 1.4 s below adds up as
    // 0.1, then 0.3 before x, 0.25 for x, 0.5 for the pause plus the next 0.3, and 0.25 for y.
    PlayingSound spaced = AudioController::PlaySound(std::vector<std::string>{"x", "||0.2", "y"}, StreamGroup::FX, 0.3f);
    ASSERT_TRUE(spaced.IsSequence());
    EXPECT_NEAR(spaced.Length(), 0.1f + 0.3f + 0.25f + 0.5f + 0.25f, 0.05f) << "0.3 s before each clip, on top of the pause";
    EXPECT_TRUE(AudioController::IsSoundPlaying("x", StreamGroup::FX) == false) << "the sequence waits before x";
}

TEST_F(SoundComponentsTest, MusicStartedWithTheSceneGoesOnUnlessOverridden) {
    // Each call adds a new component to its own entity. The fields are filled in before the step,
    // because the component reads them when it starts during that step.
    auto start = [&](bool override) -> Velmora::Audio::PlaySoundOnStart& {
        Engine::Entity& entity = Engine::Entity::Create("Music");
        auto& component = entity.AddComponent<Velmora::Audio::PlaySoundOnStart>();
        component._clips = {std::make_shared<Engine::AudioClipAsset>(clips["music"])};
        component._overrideIfPlaying = override;
        component._fadeInTime = 0.5f;
        component._volume = 0.8f;
        harness->Step();
        return component;
    };
    auto& first = start(false);
    ASSERT_TRUE(first.Sound().IsLive());
    // 0.6 s is just past the 0.5 s fade-in, so the volume must have reached the full 0.8.
    harness->Advance(0.6);
    EXPECT_FLOAT_EQ(first.Sound().Volume(), 0.8f) << "faded in";
    // The first music still plays, so without the override this component starts nothing: its
    // handle stays null and the group keeps exactly one sound.
    auto& second = start(false);
    EXPECT_TRUE(second.Sound() == nullptr);
    EXPECT_EQ(Group(StreamGroup::MUSIC).GetAllPlaying().size(), 1u);
    auto& third = start(true);
    EXPECT_TRUE(third.Sound().IsLive());
    EXPECT_TRUE(first.Sound() == nullptr) << "the solo rule of MUSIC stops the first";
}

TEST_F(SoundComponentsTest, VibrationReachesThePluginOnlyOnAndroidWhileEnabled) {
    Engine::Testing::ServiceFakes fakes;
    struct Case {
        Engine::PlatformKind platform;
        bool enabled;
        size_t calls;
    };
    // Calls are expected only where the platform is Android and vibration is enabled. The other
    // cases change one or the other, so each condition is shown to block the plugin by itself.
    for (const Case c : {Case{Engine::PlatformKind::Android, true, 1}, Case{Engine::PlatformKind::Android, false, 0},
                         Case{Engine::PlatformKind::IOS, true, 0}, Case{Engine::PlatformKind::Editor, true, 0},
                         Case{Engine::PlatformKind::Desktop, true, 0}}) {
        Engine::Platform::State().kind = c.platform;
        Vibration::ResetState();
        // Together with ResetState this makes every case a fresh install. Otherwise the off state
        // stored by the second case would carry over to iOS, and its zero calls would prove
        // nothing about the platform.
        Engine::Prefs::DeleteKey("vibroEnabled");
        EXPECT_TRUE(Vibration::IsEnabled()) << "a fresh install vibrates";
        if (!c.enabled) Vibration::SetEnabled(false, true);
        // Cleared after the settings are in place, so only the two requests below are counted: the
        // button click ends in Vibrate, the pattern in VibratePattern.
        fakes.Vibration().ClearCalls();
        Vorn::ButtonClickSound::PlayClick();  // the click of any button
        Vibration::VibratePattern({0, 50, 20});
        EXPECT_EQ(fakes.Vibration().CallCount("Vibrate"), c.calls) << static_cast<int>(c.platform);
        EXPECT_EQ(fakes.Vibration().CallCount("VibratePattern"), c.calls) << static_cast<int>(c.platform);
    }
    // The loop ended on Desktop, so this also shows that the setting is stored on a platform that
    // does not vibrate.
    Vibration::SetEnabled(false, true);
    EXPECT_EQ(Engine::Prefs::GetInt("vibroEnabled"), 0);
}

TEST_F(SoundComponentsTest, AMissingVibrationPluginIsReportedOnceAndSwitchesVibrationOff) {
    Engine::Platform::State().kind = Engine::PlatformKind::Android;
    auto previous = Engine::Services::NativePlugins::Find(Vibration::native_android_class_name);
    // Registering null under the class name makes the plugin lookup fail. The registry outlives
    // the test, so the previous entry is kept and put back on the last line.
    Engine::Services::NativePlugins::Restore(Vibration::native_android_class_name, nullptr);
    std::vector<bool> told;
    Vibration::OnVibroEnabled() += Engine::Delegate<void(bool)>::Lambda([&](bool on) { told.push_back(on); });
    // Three requests must give one log entry: the first failure puts State at code_invalid, and
    // the later calls do not report it again.
    Vibration::Vibrate(20);
    Vibration::Vibrate(20);
    Vibration::Cancel();
    EXPECT_EQ(Log().Count("com.rovididudoz.nativevibration.Vibration class not found!"), 1u);
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_EQ(Vibration::State(), Vibration::code_invalid);
    Vibration::SetEnabled(true, true);
    EXPECT_FALSE(Vibration::IsEnabled()) << "invalid for the rest of the run";
    // Exactly one notification arrives, and it carries true: the missing plugin raised none, while
    // SetEnabled(true, true) announces the requested value even though IsEnabled stays false.
    EXPECT_EQ(told, std::vector<bool>{true});
    Engine::Services::NativePlugins::Restore(Vibration::native_android_class_name, previous);
}

TEST_F(SoundComponentsTest, TheSoundsToggleSurvivesARestartTheGroupTogglesDoNot) {
    struct Case {
        Toggles type;
        StreamGroup group;
    };
    // Each group toggle is taken through the same steps: it starts off because the group is
    // audible, switching it on mutes the group, and after a restart the group is audible again
    // because the mute was not stored.
    for (const Case c : {Case{Toggles::FX, StreamGroup::FX}, Case{Toggles::Music, StreamGroup::MUSIC},
                         Case{Toggles::Voice, StreamGroup::VOICE}}) {
        Engine::Toggle& toggle = MakeToggle(c.type);
        EXPECT_FALSE(toggle.IsOn()) << "shows the group playing";
        toggle.SetIsOn(true);
        EXPECT_TRUE(Group(c.group).IsMuted());
        Restart();
        EXPECT_FALSE(Group(c.group).IsMuted()) << "lasts until the game ends";
    }
    Engine::Toggle& sounds = MakeToggle(Toggles::Sounds);
    sounds.SetIsOn(true);
    // The fallback of 1.0 matters: if the toggle had not written the key, this would read 1 and
    // fail. The main volume is what the Sounds toggle stores, and the adverts are muted along with
    // it.
    EXPECT_FLOAT_EQ(Engine::Prefs::GetFloat("VornMainVolume", 1.0f), 0.0f);
    EXPECT_TRUE(Vorn::ADS::Core::AdsInterop::muteSounds());
    Restart();
    EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), 0.0f);
    EXPECT_TRUE(MakeToggle(Toggles::Sounds).IsOn()) << "a new panel shows the stored state";
}

TEST_F(SoundComponentsTest, TheVibrationToggleShowsOnAndroidOnly) {
    for (auto platform : {Engine::PlatformKind::Desktop, Engine::PlatformKind::Editor, Engine::PlatformKind::IOS,
                          Engine::PlatformKind::Android}) {
        Engine::Platform::State().kind = platform;
        Engine::Toggle& toggle = MakeToggle(Toggles::Vibro);
        // MakeToggle ends by activating the entity, so an inactive one here means that AudioToggle
        // switched it off again while it was being activated.
        EXPECT_EQ(toggle.GetEntity().IsActiveSelf(), platform == Engine::PlatformKind::Android) << static_cast<int>(platform);
    }
    // The platform is still Android from the last pass of the loop, which is the one where this
    // toggle stays visible.
    Engine::Toggle& vibro = MakeToggle(Toggles::Vibro);
    vibro.SetIsOn(true);
    // Switched on, the toggle stores 0, that is, vibration off. The fallback of 1 makes a missing
    // key fail the check.
    EXPECT_EQ(Engine::Prefs::GetInt("vibroEnabled", 1), 0);
    // Even on Android this type hides its own entity, so the result does not depend on the
    // platform.
    EXPECT_FALSE(MakeToggle(Toggles::MusicDeprecated).GetEntity().IsActiveSelf());
}

}  // namespace
}  // namespace MediaTests
