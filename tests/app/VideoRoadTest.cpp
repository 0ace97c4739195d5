// The main menu's video button as `dentist --headless --script tests/data/scripts/video-road.script`
// plays it: the clip plays in the video scene, replay plays it again, continue returns to the
// menu, with the menu music muted during the video and playing again after it.
#include <gtest/gtest.h>

#include "framework/media/AudioControllerBase.h"
#include "tests/app/ScriptRunSupport.h"

namespace {

TEST(VideoRoad, TheMenuVideoPlaysReplaysAndReturnsWithTheMusicBack) {
    const AppTests::ScriptRun run = AppTests::RunScript("video-road.script");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.screens, (std::vector<std::string>{"MainMenu", "VideoPlayer", "MainMenu"}));
    EXPECT_EQ(run.errors, 0u);
    EXPECT_FALSE(Vorn::Audio::AudioControllerBase::GetGroup(2).IsMuted()) << "the music plays again";
    Vorn::Audio::AudioControllerBase::ResetState();
}

}  // namespace
