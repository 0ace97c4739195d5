// The win window from its authored template on a timeline of real frames and taps, the level
// finishers that open it, and the praise pieces around it.
#include <gtest/gtest.h>

#include "engine/anim/AnimRegistration.h"
#include "engine/core/Instantiate.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/InputDriver.h"
#include "framework/core/BufferManager.h"
#include "game/foundation/Register.h"
#include "game/scripting/BigStar.h"
#include "game/scripting/CoinCounter.h"
#include "game/scripting/ExplosiveText.h"
#include "game/scripting/GameWin.h"
#include "game/scripting/LevelControllers.h"
#include "game/scripting/Medal.h"
#include "game/scripting/Register.h"
#include "game/scripting/SupportGameWin.h"
#include "game/scripting/Wallet.h"
#include "tests/framework/media/MediaTestSupport.h"
#include "tests/game/scripting/ScriptingTestSupport.h"

namespace {

using MediaTests::StreamGroup;
using Velmora::GameWin;
using Vorn::AudioController;
using Velmora::Wallet;

class WinWindow : public MediaTests::MediaFixture {
protected:
    void SetUp() override {
        MediaFixture::SetUp();
        // The flag is static, so the animation types enter the shared registry on the first SetUp
        // alone, however many tests of this fixture run in one process.
        static bool animRegistered = false;
        if (!animRegistered) Engine::RegisterAnimTypes(Engine::TypeRegistry::Get());
        animRegistered = true;
        ScriptingTests::RegisterGameTypesOnce();
        ScriptingTests::EnsureEventSystem();
    }

    // Hands back a window that is loaded but still hidden; opening it is left to the test, by
    // ActiveStars or through a level controller. One frame runs before the instance is read.
    GameWin& OpenableWindow() {
        auto window = Engine::Resources::LoadTemplate("UI/Win/WinWindow");
        EXPECT_TRUE(window);
        Engine::Entity* root = Engine::Instantiate(*window);
        harness->Step();
        EXPECT_TRUE(root && GameWin::UnsafeInstance());
        return *GameWin::UnsafeInstance();
    }
    // Corners 0 and 2 lie opposite each other, so their mean is the middle of the rectangle: (100,
    // 50) and (300, 150) give a tap at (200, 100). The tap goes through the input driver rather
    // than calling OnClick, so a button that cannot be reached on screen makes the test fail.
    void Tap(Engine::Component& target) {
        auto corners = target.GetEntity().GetRectTransform()->GetWorldCorners();
        Engine::Testing::InputDriver(*harness).Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }
    // A null component counts as not shown, and so does an active entity under an inactive parent.
    static bool Shown(Engine::Component* c) { return c && c->GetEntity().IsActiveInHierarchy(); }

    // Must agree with the move authored in the WinWindow template: the waits for the coins are
    // written as an offset from it.
    static constexpr double kMove = 0.6;  // the template's move into view
};

TEST_F(WinWindow, PaysTheCoinsHalfASecondAfterItArrivesAndShowsThem) {
    // Starting from 50 rather than zero proves that the payment is added to the purse: 50 + 12 =
    // 62.
    Wallet::SetGold(50);
    GameWin& window = OpenableWindow();
    EXPECT_FALSE(Shown(window._button.Get()));
    const Engine::Vector3 hidden = window.GetTransform().LocalPosition();
    window.ActiveStars(3, "Level 4", 12, {});
    EXPECT_TRUE(Shown(window._button.Get()));
    EXPECT_TRUE(window.m_blocker->IsActiveSelf());
    EXPECT_EQ(window._nameLevel->GetText(), "Level 4");
    // This reaches 1.0 s, a tenth before the payment at 1.1 s, so the purse must still be
    // untouched while the sound is already current.
    harness->Advance(kMove + 0.4);
    EXPECT_EQ(Wallet::Gold(), 50);
    EXPECT_FALSE(Shown(window._coinsCount.Get()));
    EXPECT_TRUE(Group(StreamGroup::FX).IsCurrentClip("Win")) << "the win sound, 0.5 s after opening";
    // Now at 1.2 s, a tenth past the payment.
    harness->Advance(0.2);
    EXPECT_EQ(Wallet::Gold(), 62);
    EXPECT_TRUE(Shown(window._coinsCount.Get()));
    EXPECT_EQ(window._coinsCount->GetText(), "+12");
    // The distance is measured from the hidden position taken before opening, so the check does
    // not depend on which side the window comes in from.
    EXPECT_GT((window.GetTransform().LocalPosition() - hidden).Magnitude(), 100.0f);
    harness->Advance(0.5);  // the last star pops 0.5 s after the first
    for (const auto& star : window.m_starInfos) EXPECT_NEAR(star.image->GetTransform().LocalScale().x, 1.0f, 1e-3);
    EXPECT_TRUE(window._panelAnim->IsEnabled());
}

TEST_F(WinWindow, AQuickTapLeadsOnAndTheCoinsArePaidOnceAsTheScreenDarkens) {
    GameWin& window = OpenableWindow();
    int taps = 0;
    window.ActiveStars(3, "Level 1", 12, [&] {
        ++taps;
        Vorn::SceneManagement::SceneLoaderBase::SwitchToScene("Map");
    });
    // At 0.7 s the window has arrived and its button can be tapped, but the coins are not due
    // until 1.1 s. This gap is what the test is about.
    harness->Advance(kMove + 0.1);
    Tap(*window._button);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(Wallet::Gold(), 0) << "not yet: the coin text has not shown";
    ASSERT_TRUE(RunUntil([] { return Active() == "Map"; }));
    EXPECT_EQ(Wallet::Gold(), 12);
    // Runs well past the moment at which the coin text would have paid; a second payment would
    // make the purse 24.
    harness->Advance(1);
    EXPECT_EQ(Wallet::Gold(), 12);
}

TEST_F(WinWindow, ASecondOpenReplacesTheButtonActionAndPaysTheFirstWinBeforeItsOwn) {
    GameWin& window = OpenableWindow();
    std::vector<std::string> ran;
    window.ActiveStars(3, "first", 12, [&] { ran.push_back("first"); });
    window.ActiveStars(3, "second", 12, [&] { ran.push_back("second"); });
    // No frame has run since the first open, so these 12 coins can only be the first win's, paid
    // inside the second call.
    EXPECT_EQ(Wallet::Gold(), 12);
    // 1.3 s after the second open its own 12 coins have followed, which makes 24.
    harness->Advance(kMove + 0.7);
    EXPECT_EQ(Wallet::Gold(), 24);
    Tap(*window._button);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    // Checked besides the run list because a leftover listener that does nothing would not show up
    // there.
    EXPECT_EQ(window._button->OnClick().ListenerCount(), 1u);
}

TEST_F(WinWindow, HidingPutsItBackAndPaysWhatTheOpenOwes) {
    GameWin& window = OpenableWindow();
    const Engine::Vector3 hidden = window.GetTransform().LocalPosition();
    window.ActiveStars(3, "Level 2", 12, {});
    // The window is in place at 0.7 s and still owes its coins.
    harness->Advance(kMove + 0.1);
    // No frame runs between this call and the checks after it, so paying, moving back and
    // switching off must all happen inside the event.
    Vorn::SceneManagement::SceneLoaderBase::RaiseScreenObscured();
    EXPECT_EQ(Wallet::Gold(), 12);
    EXPECT_NEAR((window.GetTransform().LocalPosition() - hidden).Magnitude(), 0.0f, 1e-3);
    EXPECT_FALSE(Shown(window._button.Get()));
    EXPECT_FALSE(window.m_blocker->IsActiveSelf());
    for (const auto& particles : window._particles) EXPECT_FALSE(particles->GetEntity().IsActiveSelf());
    // Passes the 1.1 s mark of the cancelled opening, where a timer left running would show the
    // coin text or pay again.
    harness->Advance(1);
    EXPECT_FALSE(Shown(window._coinsCount.Get())) << "the coin text of a hidden window stays away";
    EXPECT_EQ(Wallet::Gold(), 12);
}

TEST_F(WinWindow, TheWinSoundWaitsForItsNameToBeFreeInEveryGroup) {
    GameWin& window = OpenableWindow();
    auto win = window.m_finishSound->Clip();
    // The clip is started in VOICE while the window plays its sound in FX, so the check further
    // down fails if only the window's own group is searched for the name.
    AudioController::PlaySound(win, StreamGroup::VOICE, 1.0f, true);
    window.ActiveStars(3, "Level 1", 12, {});
    // A tenth past the 0.5 s at which the sound would otherwise start.
    harness->Advance(0.6);
    EXPECT_FALSE(Group(StreamGroup::FX).IsCurrentClip("Win"));
}

TEST_F(WinWindow, AdditionalLevelsRecordTheirStarsUnlessTheVisitCameFromACheckout) {
    GameWin& window = OpenableWindow();
    auto level = std::make_shared<Velmora::DB::LevelObject>();
    level->SetName("Sorter");
    auto& controller = Engine::Entity::Create("Controller").AddComponent<Velmora::AdditionalSceneController>();
    controller.ChangeSettings(7, level.get());

    // The flag holds for one save. The first call skips the stars and clears it, so the identical
    // second call, on the same controller, records them.
    Vorn::BufferManager::SetVar("IgnoreNextSceneProgress", true);
    controller.SaveLevelProgress(2, {});
    EXPECT_EQ(window._nameLevel->GetText(), "Well Done");
    EXPECT_EQ(Vorn::BufferManager::GetVar<std::string>("NextScene"), "MainMenu");
    EXPECT_FALSE(level->IsCompleted());
    EXPECT_FALSE(Vorn::BufferManager::GetVar<bool>("IgnoreNextSceneProgress", false));

    // The title now comes from the scene number given to ChangeSettings, 7, and not from the
    // level's name, "Sorter".
    controller.SaveLevelProgress(2, {});
    EXPECT_EQ(window._nameLevel->GetText(), "Level 7");
    EXPECT_EQ(level->StarsCount(), 2);
    controller.FinishScene();
    harness->Advance(2);
    EXPECT_EQ(Active(), "MainMenu") << "only the window's button leads on";
    Vorn::BufferManager::RemoveVar("NextScene");
}

TEST_F(WinWindow, SimpleLevelsEarnThreeStarsOnTheChosenLevelAndTheButtonLeadsOn) {
    GameWin& window = OpenableWindow();
    auto& controller = Engine::Entity::Create("Controller").AddComponent<Velmora::SimpleSceneController>();
    controller.m_nextScene = "Map";
    // A NextScene that is already set wins over the controller's own m_nextScene, so "Map" must
    // not replace it. With no level chosen, the title falls back to "Perfect!".
    Vorn::BufferManager::SetVar("NextScene", std::string("RateMeScene"));
    controller.FinishScene();
    EXPECT_EQ(window._nameLevel->GetText(), "Perfect!");
    EXPECT_EQ(Vorn::BufferManager::GetVar<std::string>("NextScene"), "RateMeScene");
    // Must go before the second half: a value left here would again win over m_nextScene, and the
    // button would not lead to "Map".
    Vorn::BufferManager::RemoveVar("NextScene");

    auto level = std::make_shared<Velmora::DB::LevelObject>();
    level->SetName("Level09");
    level->m_levelIndex = 9;
    // Stored as a Ref and read back below with the same type. Finishing uses the choice up, so the
    // variable must then hold null.
    Vorn::BufferManager::SetVar("SelectedLevelObject", Engine::Ref<Velmora::DB::LevelObject>(level.get()));
    auto& second = Engine::Entity::Create("Second").AddComponent<Velmora::SimpleSceneController>();
    second.m_nextScene = "Map";
    second.FinishScene();
    // The repeated finish must change nothing. If it opened the window again, the purse would
    // reach 36 instead of 24 further down.
    second.FinishScene();
    EXPECT_EQ(window._nameLevel->GetText(), "Level 9");
    EXPECT_EQ(level->StarsCount(), 3);
    EXPECT_EQ(Vorn::BufferManager::GetVar<Engine::Ref<Velmora::DB::LevelObject>>("SelectedLevelObject"), nullptr);
    // The first controller's 12 coins are paid when the second one opens the window, and the
    // second 12 at 1.1 s, before this wait ends.
    harness->Advance(kMove + 0.7);
    EXPECT_EQ(Wallet::Gold(), 24) << "two levels, each paid once";
    Tap(*window._button);
    EXPECT_TRUE(RunUntil([] { return Active() == "Map"; }));
}

TEST_F(WinWindow, ALevelWithoutAWindowSaysSoAndLeadsOnAtOnce) {
    int ran = 0;
    // No window was instantiated in this test, so the action has to run inside the call; no frame
    // is stepped before the count is checked.
    Velmora::OpenWinWindow(3, "Level 1", [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Log().Contains("no win window", Engine::LogKind::Error));
}

TEST_F(WinWindow, OneSceneServesTheLevelOfTheChosenVisitAndSwitchesOffForOthers) {
    auto visitA = std::make_shared<Engine::TextAsset>("VisitA", "");
    auto visitB = std::make_shared<Engine::TextAsset>("VisitB", "");
    auto other = std::make_shared<Engine::TextAsset>("Other", "");
    auto level = std::make_shared<Velmora::DB::LevelObject>();
    for (auto* chosen : {visitB.get(), other.get()}) {
        SCOPED_TRACE(chosen->GetName());
        // Stored under the base type Asset although the object is a TextAsset.
        Vorn::BufferManager::SetVar("SelectedTask", Engine::Ref<Engine::Asset>(chosen));
        Engine::Entity& holder = Engine::Entity::Create("Completion");
        auto& controller = holder.AddComponent<Velmora::AdditionalSceneController>();
        Engine::Entity& support = Engine::Entity::Create("Support");
        // The entity stays inactive until its fields are filled, so the component wakes up with
        // its lists and controller already in place.
        support.SetActive(false);
        auto& s = support.AddComponent<Velmora::SupportGameWin>();
        // The two lists run in parallel: VisitB sits at index 1 and so picks the level at index 1.
        // VisitA has an empty level slot, and "Other" is in neither list, which is the case that
        // switches the holder off.
        s._tasks = {visitA.get(), visitB.get()};
        s._levels = {nullptr, level.get()};
        s._completionController = &controller;
        support.SetActive(true);
        harness->Step();
        if (chosen == visitB.get()) {
            EXPECT_EQ(controller._sceneNumber, 13);
            EXPECT_EQ(controller._levelObject.Get(), level.get());
            EXPECT_TRUE(holder.IsActiveSelf());
        } else {
            EXPECT_FALSE(holder.IsActiveSelf());
        }
    }
    Vorn::BufferManager::RemoveVar("SelectedTask");
}

TEST_F(WinWindow, TheMedalOfTheHighestMultipleOfFourShowsWithOneSound) {
    // A medal stands for four full stars. 32 stored stars give 32 / 3.5 = 9.14, shown as 9, and 9
    // / 4 rounds down to the second medal; the third needs 12.
    struct Case {
        int storedStars;  // over 5 levels of the map, shown as round(sum / 3.5)
        int shownMedal;   // 0 for none
    };
    // 10 shows 3 stars, 14 shows 4, 28 shows 8, 32 shows 9, 42 shows 12.
    for (const Case c : {Case{10, 0}, Case{14, 1}, Case{28, 2}, Case{32, 2}, Case{42, 3}}) {
        SCOPED_TRACE(c.storedStars);
        // Each case uses a level with the same name, "All", so a new store keeps the stars of one
        // case out of the next.
        Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
        // Clears the group so that the sound count below covers this case alone.
        AudioController::Release(StreamGroup::FX);
        auto level = std::make_shared<Velmora::DB::LevelObject>();
        level->SetName("All");
        level->Complete(c.storedStars);
        Engine::Entity& map = Engine::Entity::Create("Map");
        map.SetActive(false);
        auto& stars = map.AddComponent<Velmora::StarsController>();
        stars._levelsList = {level.get()};
        for (int i = 0; i < 12; ++i) stars._starsList.emplace_back(&Engine::Entity::Create("Star", &map));
        auto& medal = map.AddComponent<Velmora::Medal>();
        medal._startController = &stars;
        medal.m_finishSound = std::make_shared<Engine::AudioClipAsset>(clips["a"]);
        std::vector<Engine::Entity*> medals;
        for (int i = 0; i < 3; ++i) {
            medals.push_back(&Engine::Entity::Create("Medal", &map));
            medals.back()->SetActive(false);
            medal._medalsList.emplace_back(medals.back());
        }
        map.SetActive(true);
        harness->Step();
        // The medals count from 1, so index i is compared as i + 1, and a case of 0 expects all
        // three to be off. Lower medals do not stay on beside a higher one.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(medals[static_cast<size_t>(i)]->IsActiveSelf(), i + 1 == c.shownMedal);
        EXPECT_EQ(Group(StreamGroup::FX).GetAllPlaying().size(), c.shownMedal ? 1u : 0u);
        // Removed at once rather than at the end of a frame, so the next case builds its map with
        // no old one alive.
        Engine::DestroyImmediate(&map);
    }
}

TEST_F(WinWindow, TheBigStarHearsFinishedProductsOnlyWhileEnabledAndTheBurstNeedsItsGraphic) {
    Engine::Entity& widget = Engine::Entity::Create("BigStar");
    widget.SetActive(false);
    auto& big = widget.AddComponent<Velmora::BigStar>();
    Engine::Entity& star = Engine::Entity::Create("Star", &widget);
    star.SetActive(false);
    big._star = &star;
    widget.SetActive(true);
    // Counts inactive copies too. The last check relies on that, since the copy is switched off
    // and not destroyed when its flight is over.
    auto copies = [] {
        int n = 0;
        for (auto* e : Engine::FindObjectsOfType<Engine::Transform>(true))
            if (e->GetEntity().GetName() == "Star(Clone)") ++n;
        return n;
    };
    // The widget was enabled once before this, so the test covers a listener that has to be
    // removed and not merely one that was never added.
    widget.SetActive(false);
    Velmora::ProductEvents::OnMoveBigStar.Invoke({0, 0, 0}, {3, 0, 0});
    EXPECT_EQ(copies(), 0);
    widget.SetActive(true);
    Velmora::ProductEvents::OnMoveBigStar.Invoke({0, 0, 0}, {3, 0, 0});
    EXPECT_EQ(copies(), 1);
    EXPECT_TRUE(star.IsActiveSelf());
    harness->Advance(1.1);
    EXPECT_EQ(copies(), 1) << "the copy stays, switched off";

    auto& burst = Engine::Entity::Create("Burst").AddComponent<Engine::SkeletonGraphic>();
    burst.SetDataPath("Characters/Sample/Sample");
    auto& text = Engine::Entity::Create("Praise").AddComponent<Velmora::ExplosiveText>();
    text.explosion = &burst;
    // With the graphic disabled, Play must start nothing on track 0. A graphic without any
    // animation state passes as well.
    burst.SetEnabled(false);
    text.Play();
    Engine::TrackEntry* entry = burst.GetAnimationState() ? burst.GetAnimationState()->GetCurrent(0) : nullptr;
    EXPECT_EQ(entry, nullptr);
}

TEST_F(WinWindow, OverlappingCoinsCountOnFromWhatWasCountedBeforeThemAndNeverTouchThePurse) {
    Engine::Entity& target = Engine::Entity::Create("CoinTarget");
    target.GetTransform().SetPosition({5, 5, 2});
    auto& label = Engine::Entity::Create("Count", nullptr, true).AddComponent<Engine::Text>();
    auto& counter = Engine::Entity::Create("Counter").AddComponent<Velmora::CoinCounter>();
    // The flying coins are clones of this entity and take its name, which is how the count at the
    // end finds them.
    counter._coinPrefab = &target.GetTransform();
    counter._textCount = &label;
    counter._coinSpeed = 10;
    // Adding zero coins is allowed and leaves the count at 0.
    counter.AddCoins(0, {0, 0});
    EXPECT_EQ(counter.CoinsCount(), 0);
    counter.AddCoins(3, {0, 0});
    harness->Advance(0.3);
    counter.AddCoins(2, {1, 1});
    // The count rises as soon as coins are added, 3 + 2 = 5, while the label catches up only as
    // they land.
    EXPECT_EQ(counter.CoinsCount(), 5);
    std::vector<std::string> shown;
    for (int i = 0; i < 120; ++i) {
        harness->Step();
        // Keeps a text only when it differs from the last one, so the list holds the sequence of
        // labels and not one entry per frame.
        if (shown.empty() || shown.back() != label.GetText()) shown.push_back(label.GetText());
    }
    EXPECT_EQ(shown.back(), "5");
    // The first flight counts 1 to 3 (and on to 5 once the second coins are counted); the
    // second starts again from 3, the value before its own coins.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "3"), shown.end());
    EXPECT_EQ(Wallet::Gold(), 0);
    int coins = 0;
    for (auto* t : Engine::FindObjectsOfType<Engine::Transform>(true))
        if (t->GetEntity().GetName() == "CoinTarget(Clone)") ++coins;
    EXPECT_EQ(coins, 0) << "each flying coin is gone once it arrives";
}

}  // namespace
