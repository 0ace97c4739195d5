/*
 * Checks two kinds of player record: a leaderboard that keeps its best value and stores it under
 * its identifier, and progress and scores reported through a fake social service after sign-in.
 * Calls that involve the service are followed by a few frames before their outcome is read.
 */
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "services/GameServices.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using namespace Vorn::GameServices;

class GameServicesTest : public ServicesTests::ServicesFixture {
protected:
    void TearDown() override {
        // The manager's state is static and would otherwise carry over into the next test.
        AchievementsManager::ResetState();
        ServicesFixture::TearDown();
    }
};

TEST_F(GameServicesTest, ABoardKeepsOnlyBetterScoresAndTheFirstOneCounts) {
    const struct {
        bool moreIsBetter;
        int64_t offered;
        int64_t kept;
    } cases[] = {{true, 100, 100}, {true, 90, 100}, {true, 120, 120}, {false, 90, 90}, {false, 120, 100}};
    for (const auto& c : cases) {
        // A new board that has not called Load accepts 100 as its first score, although the row
        // before stored a value under the same identifier. Then 120 replaces it when more is
        // better, and 90 when less is.
        Common::Leaderboard board;
        board.identifier = "best";
        board.more_is_better = c.moreIsBetter;
        ASSERT_TRUE(board.SaveScore(100)) << "the first score is recorded";
        board.SaveScore(c.offered);
        int64_t value = 0;
        EXPECT_TRUE(board.TryGetValue(value));
        EXPECT_EQ(value, c.kept) << c.offered;
        Common::Leaderboard reloaded;
        reloaded.identifier = "best";
        reloaded.Load();
        EXPECT_EQ(reloaded.value, c.kept) << "stored";
    }
}

TEST_F(GameServicesTest, SigningInIsRememberedAndProgressIsSubmittedOnce) {
    fakes->Social().SetAuthenticationSucceeds(true);
    AuthManager::Authenticate();
    harness->Step(3);
    EXPECT_EQ(Engine::Prefs::GetInt(AuthManager::authenticate_on_start_param), 1);

    AchievementsManager::Init({{"brush", true}}, {{"stars", true}});
    AchievementsManager::ReportProgress("brush", 3);
    harness->Step(3);
    EXPECT_EQ(AchievementsManager::GetSavedProgress("brush")->progress, 0);
    EXPECT_EQ(AchievementsManager::GetSavedProgress("brush")->cached_progress, 0) << "reported and settled";
    AchievementsManager::ReportScore(42, "stars");
    harness->Step(3);
    EXPECT_EQ(AchievementsManager::GetSavedScores("stars")->value, 42);
}

}  // namespace
