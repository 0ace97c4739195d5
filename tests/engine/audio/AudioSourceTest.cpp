/*
 * Plays an audio source component on the harness's virtual clock, with the null back end in place
 * of a sound card. The fixture writes a one-second sound file, makes its folder the resource root
 * and hooks the voice update into the audio phase, so each advance of the harness also moves
 * playback. The tests rely on that chain to check loading by path, starting and stopping with the
 * entity, and the end of a clip.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace Engine;

namespace {

struct SourceFixture : ::testing::Test {
    AudioTest::TempFolder folder;
    Testing::Harness h;
    SourceFixture() {
        AudioDevice::Configure({AudioDevice::Backend::Null, {}});
        // A fixture is built anew for each test, so the static flag is what keeps the types from
        // being registered twice in one process.
        static bool registered = false;
        if (!registered) {
            RegisterAudioTypes(TypeRegistry::Get());
            registered = true;
        }
        std::filesystem::create_directories(folder.File("Sounds"));
        AudioTest::WriteSound(folder.File("Sounds/beep.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1,
                              AudioTest::Sine(440, 8000, 8000, 1));  // one second
        Resources::SetRoot(folder.File(""));
        h.GetRuntime().AddHook(FramePhase::Audio, [] { AudioSystem::Update(Time::UnscaledDeltaTime()); });
    }
    ~SourceFixture() override { Resources::SetRoot(""); }
};

TEST_F(SourceFixture, SoundFilesLoadByPathOnceAndPlayOnEnable) {
    auto asset = Resources::Load<AudioClipAsset>("Sounds/beep");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset, Resources::Load<AudioClipAsset>("Sounds/beep")) << "one object per file";
    EXPECT_EQ(asset->GetName(), "beep");

    auto& entity = Entity::Create("speaker");
    // The entity is off while the component is set up, so the clip and the flag are in place when
    // it is first enabled.
    entity.SetActive(false);
    auto& source = entity.AddComponent<AudioSource>();
    source.SetClipAsset(asset);
    source.SetPlayOnAwake(true);
    entity.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    h.Advance(0.5);
    EXPECT_NEAR(source.Time(), 0.5f, 0.02f);
    entity.SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "a disabled source stops";
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(SourceFixture, AClipEndsOnTheVirtualClockAndABadPathIsReported) {
    auto& source = Entity::Create("speaker").AddComponent<AudioSource>();
    source.SetClipAsset(Resources::Load<AudioClipAsset>("Sounds/beep"));
    source.Play();
    // 0.95 s is still inside the one-second clip and 0.1 s more passes its end.
    h.Advance(0.95);
    EXPECT_TRUE(source.IsPlaying());
    h.Advance(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(Resources::Load<AudioClipAsset>("Sounds/missing"));
}

}  // namespace
