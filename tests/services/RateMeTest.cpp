/*
 * Plays a child's answers to the rating dialog and checks what RateMeModule counts, when the
 * dialog closes and when RateMeOffer may show it again. Most tests call the module's handlers
 * directly through Answer, while one taps a star on the screen to cover the input path. The
 * counters are kept in Prefs and the module has static state, so a new run is imitated by
 * ResetState without clearing Prefs, and a new installation by clearing Prefs first and then
 * resetting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefs.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Button.h"
#include "services/RateMeModule.h"
#include "services/RateMeOffer.h"
#include "tests/services/SceneServicesTestSupport.h"

namespace {

using RateMePlugin::DialogState;
using RateMePlugin::RateMeModule;

class RateMeTest : public ServicesTests::SceneServicesFixture {
protected:
    void SetUp() override {
        SceneServicesFixture::SetUp();
        // Comes after the base SetUp, which installs an empty preference store; reset earlier, the
        // module could pick up counters from the old one.
        RateMeModule::ResetState();
    }
    void TearDown() override {
        RateMeModule::ResetState();
        SceneServicesFixture::TearDown();
    }
    // The dialog opens, the child answers, the dialog closes.
    void Answer(const std::string& moves) {
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // the call still run.
        ASSERT_TRUE(RateMeModule::SetDialogueState(DialogState::ShowWithScene));
        for (char move : moves) {
            if (move == '+') RateMeModule::OnRateStarClicked(true, 4.0f);
            if (move == '-') RateMeModule::OnRateStarClicked(false, 1.0f);
            if (move == 'r') RateMeModule::OnRateButtonClicked();
            if (move == 'x') RateMeModule::OnDialogClosed();
            if (move == 'w') {
                // Just past the 1 s after which a positive star leads to the review by itself;
                // then the plugin's reply is awaited and given three frames to arrive.
                harness->Advance(1.1);
                Engine::Services::NativePlugins::WaitForPluginThread();
                harness->Step(3);
            }
        }
        harness->Step(3);
    }
};

TEST_F(RateMeTest, EachAnswerIsCountedOnceAndTheDialogCloses) {
    const struct {
        const char* moves;
        int positive, negative, closed;
    } cases[] = {
        {"+w", 1, 0, 0},   // a positive star, then 1 s: the store's review
        {"-x", 0, 0, 1},   // a negative star, then close: a closing, not a negative answer
        {"+x", 1, 0, 0},   // closing after a positive star counts as positive
        {"-r", 0, 1, 0},
        {"x", 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        // Clearing Prefs has to come before ResetState, or the module would read the last case's
        // counters again.
        Engine::Prefs::DeleteAll();
        RateMeModule::ResetState();
        int closes = 0;
        RateMeModule::OnCloseDialogue() += Engine::Delegate<void(bool)>::Lambda([&closes](bool) { ++closes; });
        Answer(c.moves);
        harness->Advance(1.5);  // a late automatic rating must not count twice
        EXPECT_EQ(RateMeModule::countOfPositiveReview(), c.positive);
        EXPECT_EQ(RateMeModule::countOfNegativeReview(), c.negative);
        EXPECT_EQ(RateMeModule::countOfCloseDialog(), c.closed);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(RateMeModule::IsVisible());
    }
}

TEST_F(RateMeTest, TheRateButtonWaitsStillForAStarThenPulses) {
    ASSERT_TRUE(RateMeModule::SetDialogueState(DialogState::ShowTemplateOnly));
    harness->Step(2);
    Engine::Entity* rate = Engine::Entity::Find("Rate");
    ASSERT_NE(rate, nullptr);
    auto* button = rate->GetComponent<Engine::Button>();
    auto* pulse = rate->GetComponent<Engine::Animator>();
    ASSERT_NE(pulse, nullptr);
    // Until a star is chosen there is nothing to send, so the button is neither usable nor moving.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(pulse->IsEnabled());

    Engine::Entity* star = Engine::Entity::Find("Star4");
    ASSERT_NE(star, nullptr);
    // The tap goes to the star's place on the screen, so this also covers the wiring from input to
    // module that Answer passes by.
    const auto at = star->GetTransform().Position();
    Engine::Testing::InputDriver(*harness).Tap({at.x, at.y});
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_TRUE(pulse->IsEnabled());
}

TEST_F(RateMeTest, TheLimitsHoldAcrossRuns) {
    Vorn::RateMeOffer offer;
    // Two negative answers, three closings or a single positive one end the offers; one fewer of
    // the first two still allows another.
    const struct {
        const char* answers;  // one dialog per character, each in its own run
        bool allowedAfter;
    } cases[] = {{"-", true}, {"--", false}, {"xx", true}, {"xxx", false}, {"+", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        Engine::Prefs::DeleteAll();
        for (const char* a = c.answers; *a; ++a) {
            RateMeModule::ResetState();  // a new run reads the counters again
            Answer(*a == '-' ? "-r" : *a == '+' ? "+r" : "x");
        }
        // Makes the check below rely on the stored counters, not on those left in memory by the
        // last answer.
        RateMeModule::ResetState();
        EXPECT_EQ(RateMeModule::IsValidEvaluation(), c.allowedAfter);
        harness->GetLog().Clear();
        // The reply is ignored because other conditions can refuse too; the log line tells whether
        // the limits were the reason.
        offer.CanBeShown("BrushingTeeth");
        EXPECT_EQ(harness->GetLog().Contains("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits."),
                  !c.allowedAfter);
    }
}

TEST_F(RateMeTest, TheDetourWaitsSixtyFiveSecondsAndFollowsItsScenes) {
    Vorn::RateMeOffer offer;
    EXPECT_FALSE(offer.IsEmpty());
    EXPECT_EQ(offer.TryShow("BrushingTeeth", "MainMenu"), Vorn::OfferReply::Skipped) << "not in the first 65 s";
    harness->Advance(66.0);
    // Asked after the 65 s have passed, so the refusal comes from the scene and not from the
    // delay.
    EXPECT_EQ(offer.TryShow("Map", "MainMenu"), Vorn::OfferReply::Skipped) << "not after the map";
    EXPECT_EQ(offer.TryShow("BrushingTeeth", "MainMenu"), Vorn::OfferReply::ShownNoAds);
    EXPECT_EQ(RateMeModule::dialogState(), DialogState::ShowWithScene);

    Engine::Platform::State().kind = Engine::PlatformKind::Desktop;
    EXPECT_TRUE(Vorn::RateMeOffer().IsEmpty()) << "a phone's dialog";
}

TEST_F(RateMeTest, ALanguageTakesItsOwnLineNotOneWhoseNameBeginsWithIt) {
    // The longer name stands first, so a search by prefix would give "Chinese" the traditional
    // text. The second line ends in \r\n, and the \r must not stay in the result. A language
    // without a line gives an empty string.
    const std::string table = "ChineseTraditional:繁體\nChinese:简体\r\nEnglish:Rate us!\n";
    EXPECT_EQ(RateMeModule::FindText(table, "Chinese"), "简体");
    EXPECT_EQ(RateMeModule::FindText(table, "ChineseTraditional"), "繁體");
    EXPECT_EQ(RateMeModule::FindText(table, "English"), "Rate us!");
    EXPECT_EQ(RateMeModule::FindText(table, "Russian"), "");
    EXPECT_EQ(RateMeModule::GetLocalisedText(), "Do you like the game? Give it some stars!") << "the game's own table";
}

}  // namespace
