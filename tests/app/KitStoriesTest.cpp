// The instrument kit played the way `dentist --headless --script` plays it, on the desktop's
// simulated adverts: the suitcase of the default visit, a skin behind a rewarded advert
// included, leading to the cabinet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/Run.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"

namespace {

const std::string kSource = DENTIST_SOURCE_DIR;

int RunKitScript(const std::string& script, const std::string& scene) {
    App::CommandLine line;
    line.headless = true;
    line.fixedDelta = 1.0f / 60.0f;
    line.frames = 3600;
    line.scene = scene;
    line.scriptFile = kSource + "/tests/data/scripts/" + script;
    return App::Run(line, {kSource + "/content", {}});
}

void ExpectSuitcaseRun(const std::string& script, const std::string& scene) {
    Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunKitScript(script, scene), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("script: active scene is NewDentistCabinet"));
    EXPECT_TRUE(log.Contains("showing a simulated Rewarded advert"));
    // The run's resources go with it, so the choices are read from its log.
    EXPECT_EQ(log.Count("stored \"Kit/Skins/nippers_1\" under \"instruments/nippers\""), 1u);
    EXPECT_EQ(log.Count("stored \"Kit/Skins/toothbrush_2\" under \"instruments/toothbrush\""), 1u);
    EXPECT_EQ(log.Count("stored \"Kit/Skins/drill_3\" under \"instruments/drill\""), 1u);
}

TEST(KitStories, EveryInstrumentOfTheVisitGetsItsSkinOneThroughARewardedAdvertAndTheCabinetOpens) {
    ExpectSuitcaseRun("suitcase.script", "SuitCase_1_Collect");
}

TEST(KitStories, TheVariantsFlyOutOfTheCaseOneInstrumentAfterAnotherAndTheCabinetOpens) {
    ExpectSuitcaseRun("suitcase-flyout.script", kSource + "/tests/data/scenes/SuitCaseFlyOut.scene.json");
}

// The skins chosen in the suitcase are the instruments the cabinet hands to the child: the
// script checks each instrument while it is dragged (expect-instrument-skin).
TEST(KitStories, TheSkinsChosenInTheSuitcaseAreTheInstrumentsDraggedInTheCabinet) {
    Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunKitScript("suitcase-skins-in-cabinet.script", "SuitCase_1_Collect"), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_EQ(log.Count("stored \"Kit/Skins/nippers_2\" under \"instruments/nippers\""), 1u);
    EXPECT_EQ(log.Count("stored \"Kit/Skins/toothbrush_1\" under \"instruments/toothbrush\""), 1u);
}

TEST(KitStories, TheInstrumentTableDressesThreeTypesOneSkinOpenedByAnAdvertAndOpensTheCabinet) {
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunKitScript("instrument-table.script", "InstrumentTable"), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("script: active scene is NewDentistCabinet"));
    EXPECT_EQ(store->GetInt("FirstCollectionSuit", 0), 1) << "opened, not completed through the continue button";
    EXPECT_EQ(store->GetInt("skin_instrument1", 0), 1);
    EXPECT_EQ(store->GetInt("rewarded_ToothBrush", 0), 1);
    EXPECT_EQ(store->GetInt("skin_instrument2", 0), 0);
}

TEST(KitStories, ThePanelKitLeadsItsFirstVisitFromInstrumentToInstrumentAndOpensTheCabinet) {
    auto store = std::make_shared<Engine::MemoryPrefsStore>();
    Engine::Prefs::SetStore(store);
    Engine::Testing::LogCapture log;
    EXPECT_EQ(RunKitScript("instrument-panel.script", "InstrumentPanelKit"), 0);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(log.Contains("script: active scene is NewDentistCabinet"));
    EXPECT_EQ(store->GetInt("FirstCollectionSuit", 0), 1);
}

}  // namespace
