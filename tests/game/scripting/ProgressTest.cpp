// The purse, the level records and the map's widgets that show them, over a real preference
// file that is read back as the next run would.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/FilePrefsStore.h"
#include "engine/core/Prefs.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Text.h"
#include "game/scripting/LevelObject.h"
#include "game/scripting/MoneyPanel.h"
#include "game/scripting/StarsController.h"
#include "game/scripting/Wallet.h"

namespace {

using Velmora::Wallet;
using Velmora::DB::LevelObject;

// Runs the purse, the level records and the map widgets on a preference file of their own in the
// temporary folder. The constructor installs a fresh store, and the destructor puts the earlier
// one back and deletes the folder. Saving takes place on a later frame, so a test steps the
// harness first and then calls Reload, which opens a second store on the same file and sees only
// what was written. Wallet and LevelObject both go through this shared store.
class Progress : public ::testing::Test {
protected:
    Progress() {
        // Goes before the store is made, so that files left by an earlier process with the same id
        // are not read.
        std::filesystem::remove_all(folder);
        Engine::Prefs::SetStore(std::make_shared<Engine::FilePrefsStore>(file));
    }
    ~Progress() override {
        Engine::Prefs::SetStore(previous);
        std::filesystem::remove_all(folder);
    }
    // What the next run reads.
    void Reload() { Engine::Prefs::SetStore(std::make_shared<Engine::FilePrefsStore>(file)); }
    // The name is the key of the record, so two objects with the same name share their stars.
    std::shared_ptr<LevelObject> Level(const std::string& name) {
        auto level = std::make_shared<LevelObject>();
        level->SetName(name);
        return level;
    }

    // Set before the constructor body runs, so it holds the store that was in place before the
    // test's own.
    const std::shared_ptr<Engine::PrefsStore> previous = Engine::Prefs::Store();
    // The process id keeps test runs side by side out of each other's files. The file path is
    // built from this member, so it has to be declared first.
    const std::string folder = (std::filesystem::temp_directory_path() / ("progress-" + std::to_string(::getpid()))).string();
    const std::string file = folder + "/prefs.json";
    Engine::Testing::Harness harness;
};

// SetGold accepts only a higher amount: 50 and 62 each raise the event, while 40 and a repeated 62
// are ignored.
TEST_F(Progress, ThePurseOnlyGrowsExceptByAPurchaseAndKeepsItsGoldAcrossRuns) {
    int raised = 0;
    auto listener = Vorn::SafeEvent<void()>::Callback::Lambda([&] { ++raised; });
    Wallet::OnMoneyChanged += listener;
    EXPECT_EQ(Wallet::Gold(), 0);
    Wallet::SetGold(50);
    Wallet::SetGold(Wallet::Gold() + 12);
    Wallet::SetGold(40);
    Wallet::SetGold(62);
    EXPECT_EQ(Wallet::Gold(), 62);
    EXPECT_EQ(raised, 2);

    struct Purchase {
        int price;
        bool succeeds;
        int goldAfter;
    };
    // A price equal to the gold is still affordable: 62 of 62 leaves 0. Only that purchase raises
    // the event, which brings the count from 2 to 3.
    for (const Purchase p : {Purchase{100, false, 62}, Purchase{62, true, 0}, Purchase{1, false, 0}}) {
        SCOPED_TRACE(p.price);
        std::string ran;
        Wallet::PurchaseGold(p.price, [&] { ran = "success"; }, [&] { ran = "fail"; });
        EXPECT_EQ(ran, p.succeeds ? "success" : "fail");
        EXPECT_EQ(Wallet::Gold(), p.goldAfter);
    }
    Wallet::PurchaseGold(5);  // no callbacks given: nothing to run
    EXPECT_EQ(raised, 3);
    // Accepted although the purse once held 62: the limit is the present gold, now 0, not the
    // highest ever reached.
    Wallet::SetGold(30);
    harness.Step(2);  // the save queued for the next frame
    // The event is static and the listener refers to a local counter, so it must not outlive the
    // test.
    Wallet::OnMoneyChanged -= listener;

    Reload();
    EXPECT_EQ(Wallet::Gold(), 30);
}

// A lower result does not replace a better one, so 3 stays after Complete(2). Finishing with no
// stars marks the level as completed but writes no star count.
TEST_F(Progress, ALevelRecordKeepsItsBestStarsUnderItsAssetName) {
    auto level = Level("Level03");
    EXPECT_FALSE(level->IsCompleted());
    EXPECT_EQ(level->StarsCount(), 0);
    level->Complete(3);
    level->Complete(2);
    auto other = Level("Level04");
    other->Complete(0);
    harness.Step(2);

    Reload();
    EXPECT_EQ(Engine::Prefs::GetInt("Level03_IsCompleted"), 1);
    EXPECT_EQ(Engine::Prefs::GetInt("Level03_StarsCount"), 3);
    auto sameName = Level("Level03");
    EXPECT_TRUE(sameName->IsCompleted());
    EXPECT_EQ(sameName->StarsCount(), 3);
    EXPECT_TRUE(Level("Level04")->IsCompleted());
    EXPECT_FALSE(Engine::Prefs::HasKey("Level04_StarsCount"));
}

TEST_F(Progress, TheMapShowsTheStarTotalRoundedToEven) {
    struct Case {
        std::vector<int> stars;
        int shown;
    };
    // 5 / 3.5 = 1.43, 7 / 3.5 = 2 exactly, 9 / 3.5 = 2.57, 10 / 3.5 = 2.86
    const std::vector<Case> cases = {{{3, 1, 1}, 1}, {{3, 3, 1}, 2}, {{3, 3, 3}, 3}, {{3, 3, 3, 1}, 3}, {{}, 0}};
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        std::vector<std::shared_ptr<LevelObject>> levels;
        Engine::Entity& map = Engine::Entity::Create("Map");
        // Kept inactive while the lists are filled, because the stars are lit when the map wakes.
        map.SetActive(false);
        auto& controller = map.AddComponent<Velmora::StarsController>();
        for (size_t i = 0; i < c.stars.size(); ++i) {
            // The records outlast each round, so the run number goes into the name. Without it a
            // later case would meet the best stars of an earlier one.
            levels.push_back(Level("Run" + std::to_string(run) + "Level" + std::to_string(i)));
            levels.back()->Complete(c.stars[i]);
            controller._levelsList.emplace_back(levels.back().get());
        }
        std::vector<Engine::Entity*> stars;
        for (int i = 0; i < 4; ++i) {
            stars.push_back(&Engine::Entity::Create("Star", &map));
            stars.back()->SetActive(false);
            controller._starsList.emplace_back(stars.back());
        }
        map.SetActive(true);
        EXPECT_EQ(controller.GetStarsCount(), c.shown);
        // Stars light from the front: with 2 shown, the first two are on and the last two off.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(stars[static_cast<size_t>(i)]->IsActiveSelf(), i < c.shown);
        Engine::DestroyImmediate(&map);
        ++run;
    }
    // The cases above contain no exact half, so both are checked here: 35 / 14 = 2.5 and 49 / 14 =
    // 3.5. Plain rounding up would make the first one 3.
    EXPECT_EQ(Velmora::StarsController::ShownStars(35, 14.0f), 2) << "2.5 goes to the even neighbour";
    EXPECT_EQ(Velmora::StarsController::ShownStars(49, 14.0f), 4) << "3.5 goes to the even neighbour";
}

// Adds a gold panel and its text to the same store and harness, so the number on screen can be
// followed frame by frame.
class GoldText : public Progress {
protected:
    Velmora::UI::MoneyPanel& MakePanel() {
        Engine::Entity& entity = Engine::Entity::Create("Gold", nullptr, true);
        entity.SetActive(false);
        text = &entity.AddComponent<Engine::Text>();
        auto& panel = entity.AddComponent<Velmora::UI::MoneyPanel>();
        // Set while the entity is inactive, because the panel writes the stored gold into the text
        // as soon as it wakes.
        panel._moneyText = text;
        entity.SetActive(true);
        return panel;
    }
    // The number the text shows after each of `frames` frames.
    std::vector<int> Watch(int frames) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            seen.push_back(std::stoi(text->GetText()));
        }
        return seen;
    }
    Engine::Text* text = nullptr;
};

// The first step is taken inside SetGold, so the text reads 51 before any frame. The next eleven
// frames count from 52 to 62, and the last two show that it stops there.
TEST_F(GoldText, CountsUpToTheCreditedGoldOneStepPerDelay) {
    Wallet::SetGold(50);
    auto& panel = MakePanel();
    EXPECT_EQ(text->GetText(), "50");
    harness.SetFrameDelta(0.025f);
    Wallet::SetGold(Wallet::Gold() + 12);
    EXPECT_EQ(text->GetText(), "51");
    EXPECT_EQ(Watch(13), (std::vector<int>{52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 62, 62}));
    EXPECT_EQ(panel._currentMoney, 62);
}

// While switched off the panel misses the change from 10 to 20; on waking it shows 20 at once,
// without counting up.
TEST_F(GoldText, FollowsThePurseAgainOnceReEnabledAndTheMKeyAddsAHundred) {
    Wallet::SetGold(10);
    auto& panel = MakePanel();
    panel.GetEntity().SetActive(false);
    Wallet::SetGold(20);
    panel.GetEntity().SetActive(true);
    EXPECT_EQ(text->GetText(), "20") << "the stored gold, not the number it showed when hidden";
    Engine::Testing::InputDriver(harness).Key(Engine::KeyCode::M);
    EXPECT_EQ(Wallet::Gold(), 120);
    harness.Advance(4);  // a hundred steps, each at least a frame
    EXPECT_EQ(text->GetText(), "120");
}

}  // namespace
