// The microbe hunt played as a child plays it, from the intro to the map: the script picks a
// hunter, drags the stick, presses the capture button and catches every microbe.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/minigames/microbehunting/HuntingTypes.h"

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

TEST(MicrobeHuntingStory, TheIntroTheHuntTheWindowAndTheFinaleLeadToTheMap) {
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    Engine::Testing::LogCapture log;
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = 9000;
    line.scene = "MicrobeHunting_CutScene";
    line.seed = 5;
    line.scriptFile = kSource + "/tests/data/scripts/microbe-hunting.script";
    EXPECT_EQ(App::Run(line, {kSource + "/content", {}}), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count("script: caught microbe"), 5u);
    EXPECT_TRUE(log.Contains("script: the hunt is over with 5 microbes caught"));
    EXPECT_TRUE(log.Contains("script: active scene is Map"));
    EXPECT_GE(store->GetInt("Gold", 0), 12) << "the window pays its coins once the button is pressed";
    EXPECT_EQ(Vorn::BufferManager::GetVar<Tamsel::MicrobeHunting::Characters>(std::string(Constants::MICROBE_HUNTER_KEY),
                                                                              Tamsel::MicrobeHunting::Characters::QUB),
              Tamsel::MicrobeHunting::Characters::DRAVO);
}

}  // namespace
