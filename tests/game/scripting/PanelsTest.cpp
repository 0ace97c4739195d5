// Sliding panels, the popups of the authored "PopupPanelManager" template tapped through the
// event system, the progress bar and the panel mover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Slider.h"
#include "game/foundation/Register.h"
#include "game/scripting/MovePanel.h"
#include "game/scripting/PanelController.h"
#include "game/scripting/PopupPanelManager.h"
#include "game/scripting/ProgressBar.h"
#include "game/scripting/Register.h"
#include "tests/framework/scenes/SceneTestSupport.h"
#include "tests/game/scripting/ScriptingTestSupport.h"

namespace {

using Engine::Vector2;
using Velmora::UI::PopupAnimationParams;
using Velmora::UI::PopupPanel;
using Velmora::UI::PopupPanelManager;
using Velmora::UI::PopupPanelType;
using Velmora::UI::ProgressBar;
using Velmora::UI::TogglePanel;
using Velmora::ToggleState;

// Shows and hides panels, moves bars and sends taps, then checks the state, the position and the
// order of callbacks after time has passed. Toggle panels, bars and movers are built in code,
// while the popups are reached through the PopupPanelManager instance. Taps are given as screen
// points and travel through the event system. Callbacks write into the shared events list, so a
// test reads their order from one place.
class Panels : public SceneTests::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ScriptingTests::RegisterGameTypesOnce();
        // Taps reach the popups only through an event system, so one has to be there before a test
        // begins.
        ScriptingTests::EnsureEventSystem();
    }

    // The root stays inactive until the holder and both positions are set, so the panel wakes with
    // them in place. The listeners are added after that and hear only what follows the activation.
    TogglePanel& MakeToggle() {
        Engine::Entity& root = Engine::Entity::Create("Toggle", nullptr, true);
        root.SetActive(false);
        Engine::Entity& holder = Engine::Entity::Create("Holder", &root, true);
        auto& panel = root.AddComponent<TogglePanel>();
        // The holder is the part that slides and is switched off; the root with the component on
        // it stays active.
        panel.m_holder = holder.GetRectTransform();
        panel.m_shownPosition = {0, 0};
        panel.m_hiddenPosition = {0, -500};
        root.SetActive(true);
        panel.shown.Add(Engine::Event<>::Handler::Lambda([this] { events.push_back("shown"); }));
        panel.hidden.Add(Engine::Event<>::Handler::Lambda([this] { events.push_back("hidden"); }));
        return panel;
    }

    // A type without a pair in m_panels falls through to the custom panel. After a test has erased
    // the NoAds pair, asking for NoAds here returns the custom popup.
    PopupPanel& Popup(PopupPanelType type) {
        PopupPanelManager* manager = PopupPanelManager::Instance();
        EXPECT_TRUE(manager);
        for (auto& pair : manager->m_panels)
            if (pair.type == type) return *pair.panel;
        return *manager->m_customPanel;
    }
    void Tap(Engine::Component& target) {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230). The tap goes to that point and not to the target itself, so
        // anything lying over it would take the tap.
        auto corners = target.GetEntity().GetRectTransform()->GetWorldCorners();
        Engine::Testing::InputDriver(*harness).Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    }
    // Behind the panel: near the blocker's lower left corner.
    void TapBehind(PopupPanel& popup) {
        auto corners = popup.m_blocker->GetEntity().GetRectTransform()->GetWorldCorners();
        Engine::Testing::InputDriver(*harness).Tap({corners[0].x + 20, corners[0].y + 20});
    }
    PopupAnimationParams Actions(const std::string& name) {
        // The name is captured by value, because the callbacks run long after this call has
        // returned. It goes in front of each entry, so a test can tell whose actions ran.
        return {[this, name] { events.push_back(name + " accepted"); }, [this, name] { events.push_back(name + " closed"); },
                false};
    }

    std::vector<std::string> events;
};

// First goes through one slide and one reversal, then tries both immediate calls from each of the
// four states.
TEST_F(Panels, ToggleRefusesRepeatsReversesMidwayAndJumpsInEveryState) {
    TogglePanel& panel = MakeToggle();
    auto* holder = panel.m_holder.Get();
    EXPECT_EQ(panel.toggleState(), ToggleState::Hidden);
    EXPECT_FALSE(holder->GetEntity().IsActiveSelf());
    // Drops whatever was recorded while the panel was set up, so the list below holds only the
    // results of Show.
    events.clear();

    panel.Show();
    harness->Advance(0.35);
    panel.Show();  // refused: the first slide goes on
    EXPECT_EQ(panel.toggleState(), ToggleState::Showing);
    harness->Advance(0.4);
    // The slide is still going at 0.35 s and has ended by 0.75 s. The event comes once although
    // Show was called twice.
    EXPECT_EQ(panel.toggleState(), ToggleState::Shown);
    EXPECT_EQ(events, (std::vector<std::string>{"shown"}));

    panel.Hide();
    harness->Advance(0.2);
    const float midway = holder->AnchoredPosition().y;
    // Shown is y = 0 and hidden is y = -500, so a negative value proves that the panel has already
    // left its shown place.
    EXPECT_LT(midway, 0.0f);
    panel.Show();  // reverses from where it stands, over the show time
    EXPECT_EQ(panel.toggleState(), ToggleState::Showing);
    // A finished hide switches the holder off, so it must still be on when the hide is turned
    // round halfway.
    EXPECT_TRUE(holder->GetEntity().IsActiveSelf());
    harness->Advance(0.75);
    EXPECT_FLOAT_EQ(holder->AnchoredPosition().y, 0.0f);

    for (ToggleState from : {ToggleState::Showing, ToggleState::Shown, ToggleState::Hiding, ToggleState::Hidden}) {
        SCOPED_TRACE(static_cast<int>(from));
        // Gives each round the same starting point. Hidden needs nothing more, while Hiding has to
        // pass through Shown first, because there must be something to hide.
        panel.HideImmediate();
        if (from == ToggleState::Showing) panel.Show();
        if (from == ToggleState::Shown) panel.ShowImmediate();
        if (from == ToggleState::Hiding) {
            panel.ShowImmediate();
            panel.Hide();
        }
        // An assert, since the checks below say nothing about the intended state if it was not
        // reached.
        ASSERT_EQ(panel.toggleState(), from);
        panel.ShowImmediate();
        EXPECT_EQ(panel.toggleState(), ToggleState::Shown);
        EXPECT_FLOAT_EQ(holder->AnchoredPosition().y, 0.0f);
        panel.HideImmediate();
        EXPECT_EQ(panel.toggleState(), ToggleState::Hidden);
        EXPECT_FALSE(holder->GetEntity().IsActiveSelf());
        // One second is longer than a slide takes, so a slide left running by the immediate calls
        // would have ended by now and changed the state or moved the holder.
        harness->Advance(1.0);  // no killed slide comes back
        EXPECT_EQ(panel.toggleState(), ToggleState::Hidden);
    }
}

// The component wakes with m_holder unset. Show then leaves the state at Hidden and logs an error
// that names the missing field.
TEST_F(Panels, ToggleWithoutHolderLogsAndDoesNothing) {
    Engine::Entity& root = Engine::Entity::Create("NoHolder", nullptr, true);
    auto& panel = root.AddComponent<TogglePanel>();
    panel.Show();
    EXPECT_EQ(panel.toggleState(), ToggleState::Hidden);
    EXPECT_TRUE(Log().Contains("m_holder", Engine::LogKind::Error));
}

// A tap on OK starts the hide, raises accepted while the panel is still sliding, and then runs the
// accept action of the fill. The hidden event and the close action follow when the slide ends. In
// both pairs the panel's own listener comes before the action. The second showing brings no
// actions, so only the panel's listeners are heard.
TEST_F(Panels, OkHidesFirstThenAcceptsAndAFillsActionsRunOnce) {
    PopupPanel& popup = Popup(PopupPanelType::NoAds);
    popup.hidden.Add(Engine::Event<>::Handler::Lambda([this] { events.push_back("hidden"); }));
    popup.accepted.Add(Engine::Event<>::Handler::Lambda([this, &popup] {
        // The state is read inside the listener, because by the time the test looks the panel is
        // already hidden.
        events.push_back(popup.toggleState() == ToggleState::Hiding ? "accepted while hiding" : "accepted");
    }));
    ASSERT_TRUE(PopupPanelManager::Instance()->TryShowPanel(PopupPanelType::NoAds, Actions("A")));
    harness->Advance(1.0);
    // The button is tapped at its position on screen, so the panel must have come to rest first.
    ASSERT_EQ(popup.toggleState(), ToggleState::Shown);
    Tap(*popup.m_okButton);
    harness->Advance(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"accepted while hiding", "A accepted", "hidden", "A closed"}));

    events.clear();
    PopupPanelManager::ShowPanel(PopupPanelType::NoAds);  // no actions: A's are gone
    harness->Advance(1.0);
    Tap(*popup.m_okButton);
    harness->Advance(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"accepted while hiding", "hidden"}));
}

// Both fills arrive before any time passes, and the later one wins: closing the popup runs B's
// close action and nothing of A's. Closing by a tap behind the panel does not run the accept
// action.
TEST_F(Panels, ARefillReplacesTheActionsOfTheFillBefore) {
    PopupPanel& popup = Popup(PopupPanelType::RewardedCanceled);
    auto* manager = PopupPanelManager::Instance();
    manager->TryShowPanel(PopupPanelType::RewardedCanceled, Actions("A"));
    manager->TryShowPanel(PopupPanelType::RewardedCanceled, Actions("B"));
    harness->Advance(1.0);
    TapBehind(popup);
    harness->Advance(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"B closed"}));
    // The blocker covers what lies behind the popup, so it has to go when the popup does.
    EXPECT_FALSE(popup.m_blocker->GetEntity().IsActiveSelf());
}

// The same tap is made twice and only the flag differs. The second after each tap gives a hide
// time to finish, so Shown after the first one means that no hide was started.
TEST_F(Panels, BlockerFlagDecidesWhetherAClickBehindThePanelHidesIt) {
    PopupPanel& popup = Popup(PopupPanelType::NoAds);
    popup.setBlockerHidingPanel(false);
    PopupPanelManager::Instance()->TryShowPanel(PopupPanelType::NoAds, {{}, {}, true});
    harness->Step();
    TapBehind(popup);
    harness->Advance(1.0);
    EXPECT_EQ(popup.toggleState(), ToggleState::Shown);
    popup.setBlockerHidingPanel(true);
    TapBehind(popup);
    harness->Advance(1.0);
    EXPECT_EQ(popup.toggleState(), ToggleState::Hidden);
}

TEST_F(Panels, MissingPairWarnsByNameAndTheNextTypeStillShows) {
    auto* manager = PopupPanelManager::Instance();
    // Relies on the order of the pairs in the template: with another pair in front, this would
    // erase that one and NoAds would still show.
    manager->m_panels.erase(manager->m_panels.begin());  // the NoAds pair
    EXPECT_FALSE(manager->TryShowPanel(PopupPanelType::NoAds, {}));
    EXPECT_TRUE(Log().Contains("Could not show popup panel of type 'NoAds'. You should assign it in inspector.",
                               Engine::LogKind::Warning));
    PopupPanelManager::ShowPanel(PopupPanelType::RewardedCanceled);
    harness->Advance(1.0);
    EXPECT_EQ(Popup(PopupPanelType::RewardedCanceled).toggleState(), ToggleState::Shown);

    // The custom panel has a member of its own outside m_panels, so its absence is a separate
    // case, reported under the name Custom.
    manager->m_customPanel = nullptr;
    EXPECT_FALSE(manager->TryShowPanel("Hello", nullptr, {}));
    EXPECT_TRUE(Log().Contains("Could not show popup panel of type 'Custom'.", Engine::LogKind::Warning));
}

TEST_F(Panels, CustomPopupShowsItsTextAndOneManagerLivesAcrossScenes) {
    PopupPanelManager::ShowPanel("Brush twice a day!", nullptr);
    PopupPanel& custom = *PopupPanelManager::Instance()->m_customPanel;
    // The text is there as soon as the call returns, before the panel has slid in.
    EXPECT_EQ(custom.m_text->GetText(), "Brush twice a day!");
    auto source = Engine::Resources::LoadTemplate(PopupPanelManager::resources_path);
    PopupPanelManager* first = PopupPanelManager::Instance();
    Engine::Instantiate(*source);  // a second copy gives way to the first
    // Gives the second copy a frame to wake and withdraw before the instance is compared.
    harness->Step();
    EXPECT_EQ(PopupPanelManager::Instance(), first);
}

// One run of the bar: where it starts, the value it is sent to and over what time, then what it
// shows after the wait and which events it has raised. A time of 0 sets the value at once.
struct BarCase {
    float start, value, time;
    float at;        // seconds to wait
    float expected;  // the bar then
    bool filled, emptied, changed;
};

// A target of 1.2 is clamped to 1 and reports filled, while 0.99 never does, animated or not.
// progressChanged is heard in the animated rows and stays silent where the value is set at once,
// even when that empties the bar.
TEST_F(Panels, ProgressBarAnimatesClampsAndReportsOnlyExactEnds) {
    const BarCase cases[] = {
        {0.0f, 0.5f, -1.0f, 0.25f, 0.25f, false, false, true},  // -1: the bar's 0.5 s
        {0.0f, 0.5f, -1.0f, 0.6f, 0.5f, false, false, true},
        {0.0f, 1.2f, 2.0f, 2.1f, 1.0f, true, false, true},
        {0.5f, 0.0f, 0.0f, 0.0f, 0.0f, false, true, false},
        {0.5f, 0.99f, 0.0f, 0.0f, 0.99f, false, false, false},
        {0.2f, 0.99f, 0.3f, 0.4f, 0.99f, false, false, true},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " over " + std::to_string(c.time));
        Engine::Entity& entity = Engine::Entity::Create("Bar", nullptr, true);
        auto& slider = entity.AddComponent<Engine::Slider>();
        slider.SetValue(c.start);
        auto& bar = entity.AddComponent<ProgressBar>();
        bar.m_slider = &slider;
        // With a linear ease half the time gives half the way: from 0 to 0.5 over 0.5 s the bar
        // stands at 0.25 after 0.25 s.
        bar.m_animationParams.ease = Engine::Ease::Linear;
        bool filled = false, emptied = false, changed = false;
        bar.filled.Add(Engine::Event<>::Handler::Lambda([&] { filled = true; }));
        bar.emptied.Add(Engine::Event<>::Handler::Lambda([&] { emptied = true; }));
        bar.progressChanged.Add(Engine::Event<float>::Handler::Lambda([&](float) { changed = true; }));
        harness->Step();
        bar.SetProgress(c.value, c.time);
        // Rows set at once skip the wait, so their value and events must be there when SetProgress
        // returns.
        if (c.at > 0) harness->Advance(c.at);
        // The tolerance allows for the frame on which the wait ends. It is too wide to tell 0.99
        // from 1, which is left to the filled flag.
        EXPECT_NEAR(bar.progress(), c.expected, 0.03f);
        EXPECT_EQ(filled, c.filled);
        EXPECT_EQ(emptied, c.emptied);
        EXPECT_EQ(changed, c.changed);
        Engine::DestroyImmediate(&entity);
    }
}

TEST_F(Panels, ProgressBarAtOnceEmitsParticlesByDistance) {
    Engine::Entity& entity = Engine::Entity::Create("Bar", nullptr, true);
    auto& slider = entity.AddComponent<Engine::Slider>();
    auto& particles = Engine::Entity::Create("Sparkles").AddComponent<Engine::ParticleSystem>();
    particles.SetRateOverDistanceMultiplier(10.0f);
    auto& bar = entity.AddComponent<ProgressBar>();
    bar.m_slider = &slider;
    bar.m_particles = &particles;
    // No frame passes between this call and the count, so the particles have to be emitted by
    // SetProgress itself.
    bar.SetProgress(0.25f, 0.0f);
    EXPECT_EQ(particles.ParticleCount(), 3u);  // ceil(0.25 * 10)
}

// The way out takes 0.5 s and the pause 1 s, so the panel starts back at about 1.5 and is home at
// about 2.0. The checks fall at 0.55, 1.45 and 2.15. OnMoveBackPanel is raised on arrival at the
// end point, before the pause.
TEST_F(Panels, MovePanelArrivesReportsAndStartsBackASecondLater) {
    Engine::Entity& panel = Engine::Entity::Create("Instruments");
    Engine::Entity& end = Engine::Entity::Create("End");
    end.GetTransform().SetPosition({10, 0, 0});
    auto& mover = panel.AddComponent<Velmora::UI::MovePanel>();
    mover._posEnd = &end.GetTransform();
    mover._durationPanel = 0.5f;
    int reported = 0;
    mover.OnMoveBackPanel.Add(Engine::Event<>::Handler::Lambda([&] { ++reported; }));
    harness->Step();
    mover.MoveAndMoveBackPanel();
    harness->Advance(0.55);
    EXPECT_EQ(reported, 1);
    EXPECT_NEAR(panel.GetTransform().Position().x, 10.0f, 1e-3);
    harness->Advance(0.9);
    EXPECT_NEAR(panel.GetTransform().Position().x, 10.0f, 1e-3) << "waits a second before going back";
    harness->Advance(0.7);
    EXPECT_NEAR(panel.GetTransform().Position().x, 0.0f, 1e-3);
}

// Show switches the listed objects off and the panel on, and Hide does the reverse. Each of them
// calls its banner hook once.
TEST_F(Panels, FullScreenPanelHidesTheBannerOutsideTheCabinet) {
    int hides = 0, shows = 0;
    Vorn::SceneLoader::advertising.hideBanner = [&] { ++hides; };
    Vorn::SceneLoader::advertising.showBanner = [&] { ++shows; };
    Engine::Entity& other = Engine::Entity::Create("Map");
    Engine::Entity& entity = Engine::Entity::Create("Shop");
    auto& panel = entity.AddComponent<Velmora::UI::PanelController>();
    panel.list_ObjsToHide.push_back(&other);
    panel.Show();
    EXPECT_FALSE(other.IsActiveSelf());
    EXPECT_TRUE(entity.IsActiveSelf());
    panel.Hide();
    EXPECT_TRUE(other.IsActiveSelf());
    EXPECT_FALSE(entity.IsActiveSelf());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(shows, 1);
    // The hooks are static and hold references to the local counters, so they must be cleared
    // before the test returns.
    Vorn::SceneLoader::advertising = {};
}

// In the cabinet the banner belongs to the cabinet's own flow: showing and hiding a full-screen
// panel there leaves it alone, while the panel's objects still swap.
TEST_F(Panels, FullScreenPanelLeavesTheBannerAloneInTheCabinet) {
    ASSERT_TRUE(Engine::SceneManager::LoadSceneFile(std::string(DENTIST_SOURCE_DIR) +
                                                     "/tests/data/scenes/fixtures/DentistsCabinet.scene.json"));
    harness->Step();
    // The panel behaves differently only in this scene. Anywhere else the same two calls would
    // bring the counter to 2, so the scene is checked first.
    ASSERT_EQ(Vorn::SceneLoader::GetCurrentSceneName(), "DentistsCabinet");
    int banner = 0;
    // Both hooks raise one counter, so a final 0 means that neither was called.
    Vorn::SceneLoader::advertising.hideBanner = [&] { ++banner; };
    Vorn::SceneLoader::advertising.showBanner = [&] { ++banner; };
    Engine::Entity& other = Engine::Entity::Create("Cabinet");
    Engine::Entity& entity = Engine::Entity::Create("Shop");
    auto& panel = entity.AddComponent<Velmora::UI::PanelController>();
    panel.list_ObjsToHide.push_back(&other);
    panel.Show();
    EXPECT_FALSE(other.IsActiveSelf());
    panel.Hide();
    EXPECT_TRUE(other.IsActiveSelf());
    EXPECT_FALSE(entity.IsActiveSelf());
    EXPECT_EQ(banner, 0);
    Vorn::SceneLoader::advertising = {};
}

}  // namespace
