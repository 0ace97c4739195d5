// The map's pause panel as `dentist --headless --script tests/data/scripts/pause-sound.script`
// plays it: the pause button opens the panel and its Music toggle mutes the music, unsaved.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "framework/media/AudioControllerBase.h"
#include "tests/app/ScriptRunSupport.h"

namespace {

TEST(PauseSound, TheMusicToggleOnTheMapsPausePanelMutesTheMusicUntilTheGameEnds) {
    const AppTests::ScriptRun run = AppTests::RunScript("pause-sound.script");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.screens, (std::vector<std::string>{"MainMenu", "Map"}));
    EXPECT_EQ(run.errors, 0u);
    EXPECT_TRUE(Vorn::Audio::AudioControllerBase::GetGroup(2).IsMuted());
    EXPECT_FALSE(Engine::Prefs::HasKey("vorngroupmutedMUSIC")) << "not saved";
    Vorn::Audio::AudioControllerBase::ResetState();
}

}  // namespace
