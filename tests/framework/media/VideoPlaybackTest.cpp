// The video scene driven through the scene loader: the queue in order, skipping, a scene
// entered without a video, player errors, and the music and screen sleep put back after.
#include <gtest/gtest.h>

#include "engine/core/Platform.h"
#include "framework/media/VideoHandler.h"
#include "framework/media/VideoPlayback.h"
#include "tests/framework/media/MediaTestSupport.h"

namespace MediaTests {
namespace {

using Vorn::Video::VideoHandler;
using Vorn::Video::VideoPlayback;

// Each test starts in MainMenu, queues videos through VideoHandler::Play and waits in real time
// while the scene loader enters VideoPlayer. VideoPlayback then works through the queue and leaves
// for the next scene.
class VideoPlaybackTest : public MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        SceneTests::UseScenes(std::string(DENTIST_SOURCE_DIR) + "/tests/data/media-scenes");
        Engine::Platform::State().streamingAssetsPath = std::string(DENTIST_SOURCE_DIR) + "/content";
        Engine::SceneManager::LoadScene("MainMenu");
        harness->Step();
    }
    void TearDown() override {
        // The queue is static, so videos left over by a test that stopped halfway would otherwise
        // play in the next one.
        VideoHandler::DiscardQueue();
        MediaFixture::TearDown();
    }
    // The completion keeps the raw log pointer, so the vector must stay alive as long as the video
    // may still complete. The names in it record which completions ran and in what order.
    std::shared_ptr<VideoHandler> Video(const std::string& source, const std::string& next, std::vector<std::string>* log,
                                        const std::string& name) {
        auto video = std::make_shared<VideoHandler>();
        video->videoSource = source;
        video->nextScene = next;
        video->complete = [log, name] { log->push_back(name); };
        return video;
    }
    static VideoPlayback* Playback() { return Engine::FindObjectOfType<VideoPlayback>(); }
    bool EnterVideoScene() {
        // VideoPlayer becomes active before its transition is over, so both conditions are needed
        // before a test may press anything.
        return RunForReal([] { return Active() == "VideoPlayer" && !SceneLoaderBase::IsLoadingLevel(); }, 10.0);
    }
    const std::string shortClip = std::string(DENTIST_SOURCE_DIR) + "/tests/data/video/clip.mp4";
};

TEST_F(VideoPlaybackTest, QueuedVideosPlayInOrderThenTheScreenDimsAndContinueOpensTheNextScene) {
    PlayingSound music = AudioController::PlayMusic("music");
    std::vector<std::string> done;
    Video(shortClip, "Map", &done, "first")->Play();
    // Queued in the same frame as the first, so it joins the queue. This source is relative to the
    // streaming assets folder set in SetUp, while shortClip is a full path.
    Video("Video/BrushTime.mp4", "Map", &done, "second")->Play();
    ASSERT_TRUE(EnterVideoScene());
    EXPECT_TRUE(Group(StreamGroup::MUSIC).IsMuted()) << "the music is muted while videos play";
    EXPECT_TRUE(music.IsLive());
    EXPECT_EQ(Engine::Platform::SleepTimeout(), -1);
    // The playback object exists only while its scene is loaded, hence the null check. IsOffering
    // turns true once the last video is over.
    ASSERT_TRUE(RunForReal([] { return Playback() && Playback()->IsOffering(); }, 20.0));
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));

    // With no video left to skip, the same call acts as the continue button and opens the next
    // scene.
    Playback()->SkipVideo();
    ASSERT_TRUE(RunForReal([] { return Active() == "Map" && !SceneLoaderBase::IsLoadingLevel(); }, 10.0));
    EXPECT_FALSE(Group(StreamGroup::MUSIC).IsMuted()) << "restored";
    EXPECT_EQ(Engine::Prefs::GetInt("vorngroupmutedMUSIC", 0), 0) << "never saved";
    EXPECT_EQ(VideoHandler::Queue(), nullptr);
}

TEST_F(VideoPlaybackTest, SkippingRunsEveryRemainingCompletionAndAnEmptyNextSceneFallsBackToTheFirst) {
    // Muted by the player beforehand, so leaving the videos must bring back this state and not
    // simply unmute.
    Group(StreamGroup::MUSIC).Mute(true, false);
    std::vector<std::string> done;
    Video(shortClip, "Map", &done, "one")->Play();
    Video(shortClip, "Map", &done, "two")->Play();
    // The last video decides where to go: its empty next scene leads to MainMenu, although the two
    // before it name Map.
    Video(shortClip, "", &done, "three")->Play();
    ASSERT_TRUE(EnterVideoScene());
    Playback()->SkipVideo();
    Playback()->SkipVideo();  // a second press does nothing
    // One press completes all three in order. Had the second press counted, the names would appear
    // twice.
    EXPECT_EQ(done, (std::vector<std::string>{"one", "two", "three"}));
    SceneLoaderBase::SwitchToScene("Map");  // refused: the skip's switch already runs
    ASSERT_TRUE(RunForReal([] { return Active() == "MainMenu" && !SceneLoaderBase::IsLoadingLevel(); }, 10.0));
    EXPECT_TRUE(Group(StreamGroup::MUSIC).IsMuted()) << "music muted before stays muted";
}

TEST_F(VideoPlaybackTest, TheVideoSceneWithoutAVideoOrWithABrokenOneGoesBack) {
    // Entered directly with an empty queue, the scene has nothing to play; it must log that and
    // return to MainMenu.
    SceneLoaderBase::SwitchToScene("VideoPlayer");
    ASSERT_TRUE(RunForReal([] { return Active() == "MainMenu" && !SceneLoaderBase::IsLoadingLevel(); }, 10.0));
    EXPECT_TRUE(Log().Contains("Info of Video are not found. This Scene must be loaded by VideoPlayback logic."));

    std::vector<std::string> done;
    // A video that cannot be opened still runs its completion and opens its next scene, so
    // whatever waits on it goes on.
    Video("Video/NoSuchClip.mp4", "Map", &done, "broken")->Play();
    ASSERT_TRUE(RunForReal([] { return Active() == "Map" && !SceneLoaderBase::IsLoadingLevel(); }, 10.0));
    EXPECT_TRUE(Log().Contains("Video playback skipped with error: "));
    EXPECT_EQ(done, std::vector<std::string>{"broken"});
}

TEST_F(VideoPlaybackTest, ABundleVideoIsRefusedWhileBundlesAreSwitchedOff) {
    auto video = std::make_shared<VideoHandler>();
    video->videoMode = Vorn::Video::VideoMode::AssetBundle;
    video->videoSource = "Intro";
    video->Play();
    EXPECT_EQ(VideoHandler::Queue(), nullptr);
    EXPECT_TRUE(Log().Contains("VideoHandler: Play video skipped because Asset Bundle Storage disabled in Vorn Settings."));
    // A few frames are run because a scene switch would show only after a while; the scene must
    // still be the same afterwards.
    harness->Step(3);
    EXPECT_EQ(Active(), "MainMenu");
}

}  // namespace
}  // namespace MediaTests
