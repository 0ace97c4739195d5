// Dialog panels: the real-time grow and shrink, the blocker's grace time, ordered views, and
// the pause panel with the pause, Escape, adverts and the screen's sleep.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Platform.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/testing/Harness.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/CanvasBlocker.h"
#include "framework/core/DialoguePanel.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/PausePanel.h"
#include "framework/core/PauseManager.h"
#include "framework/core/PointerClickHandler.h"

namespace {

using Vorn::PauseManager;
using Vorn::ADS::Core::AdsInterop;

// An ordered view that ignores what it is told. The overlap test needs nothing from it but a place
// in the stack above the panel.
struct Cover : Vorn::IOrderedView {
    void OnVisibilityChanged(bool) override {}
};

// Builds a panel under an inactive root, so that pannel, blocker and the two flags are already set
// when the activation at the end reaches the component. Activating the root earlier would let the
// panel start without its references.
template <class Panel>
Panel& MakePanel(bool externalLinks = false, bool disableOnOverlap = true) {
    Engine::Entity& root = Engine::Entity::Create("Panel", nullptr, true);
    root.SetActive(false);
    Engine::Entity& body = Engine::Entity::Create("Body", &root, true);
    Engine::Entity& blocker = Engine::Entity::Create("Blocker", &root, true);
    auto& panel = root.AddComponent<Panel>();
    panel.pannel = body.GetRectTransform();
    panel.blocker = &blocker;
    panel.contains_external_links = externalLinks;
    panel.disable_on_overlap_view = disableOnOverlap;
    root.SetActive(true);
    return panel;
}

// The pause, the advert flag, the time scale and the platform state are reached through static
// calls and outlive a test, so TearDown puts them back. It runs before the harness member is
// destroyed.
class DialoguePanels : public ::testing::Test {
protected:
    void SetUp() override { harness.Step(); }
    void TearDown() override {
        PauseManager::SetPause(false);
        // With an argument this sets the flag; it is not a query.
        AdsInterop::isFullscreenAdVisible(false);
        Engine::Time::SetTimeScale(1.0f);
        Engine::Platform::Reset();
    }
    static float Scale(const Vorn::DialoguePanel& panel) { return panel.pannel->LocalScale().x; }
    // Reads the body's own active flag, which differs from isVisible() during a shrink: the panel
    // already counts as hidden while its body is still active.
    static bool Shown(const Vorn::DialoguePanel& panel) { return panel.pannel->GetEntity().IsActiveSelf(); }
    // Calls the click handler directly, so no pointer position or hit test is involved. The panel
    // must have started, since blocker_handler is dereferenced.
    static void TapBlocker(Vorn::DialoguePanel& panel) {
        Engine::PointerEventData data;
        panel.blocker_handler->OnPointerClick(data);
    }

    Engine::Testing::Harness harness;
};

TEST_F(DialoguePanels, APanelStartsHiddenAndItsBlockerWaitsForTheAnimation) {
    auto& panel = MakePanel<Vorn::DialoguePanel>();
    std::vector<bool> heard;
    // Attached before the first step, so the list also catches the hide that the panel reports
    // when it starts.
    panel.OnVisibleChanged.AddListener([&](bool v) { heard.push_back(v); });
    harness.Step();
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(Scale(panel), 0.0f);
    EXPECT_EQ(panel.blocker->GetComponent<Vorn::PointerClickHandler>(), panel.blocker_handler.Get());

    Engine::Time::SetTimeScale(0.0f);  // real time: the game's pause does not stop it
    panel.ShowPannel(true, true);
    EXPECT_TRUE(Shown(panel));
    harness.Step(6);
    EXPECT_NEAR(Scale(panel), 0.5f, 0.05f);
    TapBlocker(panel);  // within the animation: ignored
    harness.Step(6);
    // Twelve frames may add up to just under the full duration, hence the tolerance here and the
    // exact comparison two frames later.
    EXPECT_NEAR(Scale(panel), 1.0f, 1e-3f);
    TapBlocker(panel);  // the animation and one frame are not over yet: still ignored
    EXPECT_TRUE(panel.isVisible());
    harness.Step(2);
    EXPECT_EQ(Scale(panel), 1.0f);
    TapBlocker(panel);
    EXPECT_FALSE(panel.isVisible());
    harness.Step(6);
    EXPECT_TRUE(Shown(panel));  // the objects stay until the shrink ends
    harness.Step(7);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));  // hidden at the first start
}

TEST_F(DialoguePanels, ShowingDuringAHideGrowsFromWhereItIsOverTheFullDuration) {
    auto& panel = MakePanel<Vorn::DialoguePanel>();
    harness.Step();
    panel.ShowPannel(false, true);  // already at 0: done on the first step
    harness.Step();
    EXPECT_FALSE(Shown(panel));

    // Without animation the scale jumps to 1 inside the call, with no frame in between.
    panel.ShowPannel(true, false);
    EXPECT_EQ(Scale(panel), 1.0f);
    panel.ShowPannel(false, true);
    harness.Advance(0.1);
    const float halfway = Scale(panel);
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    panel.ShowPannel(true, true);
    // The scale is back at about 0.5 here. If the time shrank with the remaining distance, 0.1 s
    // would finish the growth; after 0.15 s it must still be short of 1, and after 0.22 s it has
    // arrived.
    harness.Advance(0.15);
    EXPECT_LT(Scale(panel), 1.0f);  // the reversal takes the whole duration again
    harness.Advance(0.07);
    EXPECT_EQ(Scale(panel), 1.0f);
    EXPECT_TRUE(Shown(panel));
}

TEST_F(DialoguePanels, AHigherViewClosesAPanelOrHidesItUntilItGoes) {
    // The flag goes in as disable_on_overlap_view: true leaves the panel closed once the cover has
    // gone, false brings it back.
    for (bool closeForGood : {true, false}) {
        auto& panel = MakePanel<Vorn::DialoguePanel>(true, closeForGood);
        harness.Step();
        panel.ShowPannel(true, false);
        Cover cover;
        // Order 0 asks for the next free order, which puts the cover above the panel. The manager
        // is given the address of a local, so the cover has to be removed before this pass of the
        // loop ends.
        Vorn::OrderedViewsManager::AddView(&cover, 0);
        harness.Advance(0.3);
        EXPECT_FALSE(Shown(panel)) << closeForGood;
        Vorn::OrderedViewsManager::RemoveView(&cover);
        harness.Step();
        EXPECT_EQ(Shown(panel), !closeForGood);
        EXPECT_EQ(panel.isVisible(), !closeForGood);
        // Destroying the panel must also take it out of the static stack, or the next pass would
        // begin with a stale node.
        Engine::DestroyImmediate(&panel.GetEntity());
        EXPECT_EQ(Vorn::OrderedViewsManager::topNode(), nullptr);
    }
}

TEST_F(DialoguePanels, ThePausePanelFollowsThePauseAndKeepsTheScreenAwake) {
    // A value other than -1, so that restoring the old timeout can be told apart from keeping the
    // screen awake.
    Engine::Platform::State().sleepTimeout = 30;
    auto& panel = MakePanel<Vorn::PausePanel>();
    harness.Step();
    // Nothing calls ShowPannel in this test: the change of pause alone opens the panel.
    PauseManager::SetPause(true);
    harness.Advance(0.25);
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(Engine::Platform::SleepTimeout(), -1);
    TapBlocker(panel);  // resumes; the panel closes through the pause event
    EXPECT_FALSE(PauseManager::IsPaused());
    harness.Advance(0.25);
    EXPECT_FALSE(Shown(panel));
    EXPECT_EQ(Engine::Platform::SleepTimeout(), 30);

    Engine::Input::InjectKeyDown(Engine::KeyCode::Escape);
    harness.Step();
    EXPECT_TRUE(PauseManager::IsPaused());
    Engine::Input::InjectKeyUp(Engine::KeyCode::Escape);
    harness.Step();

    // Switched off while paused: the game resumes, and the screen may sleep again.
    panel.SetEnabled(false);
    // No frame is stepped after the disabling, so the resume, the timeout and the hiding must all
    // have happened inside SetEnabled.
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(Engine::Platform::SleepTimeout(), 30);
    EXPECT_FALSE(Shown(panel));
}

TEST_F(DialoguePanels, ThePausePanelLeavesAScreenThatNeverSleepsAlone) {
    Engine::Platform::State().sleepTimeout = -1;
    auto& panel = MakePanel<Vorn::PausePanel>();
    harness.Step();
    PauseManager::SetPause(true);
    PauseManager::SetPause(false);
    // The remembered timeout equals the one used while paused, so pausing and resuming must leave
    // -1 in place.
    EXPECT_EQ(panel.defaultSleepTimeout, -1);
    EXPECT_EQ(Engine::Platform::SleepTimeout(), -1);
}

TEST_F(DialoguePanels, APauseDuringAnAdvertShowsThePanelOnlyOnceTheAdvertHasClosed) {
    auto& panel = MakePanel<Vorn::PausePanel>();
    harness.Step();
    AdsInterop::isFullscreenAdVisible(true);
    PauseManager::SetPause(true);
    // Longer than the whole growth, so a panel that had wrongly begun to open would be seen.
    harness.Advance(0.3);
    EXPECT_FALSE(Shown(panel));

    AdsInterop::isFullscreenAdVisible(false);  // still paused: the player needs the panel
    harness.Advance(0.3);
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(panel.isVisible());

    // An advert whose own code unpauses right after it closes leaves the panel shut.
    PauseManager::SetPause(false);
    harness.Advance(0.3);
    AdsInterop::isFullscreenAdVisible(true);
    // The pause, the closing of the advert and the resume fall in one frame; the 0.3 s afterwards
    // let any animation they started run out.
    PauseManager::SetPause(true);
    AdsInterop::isFullscreenAdVisible(false);
    PauseManager::SetPause(false);
    harness.Advance(0.3);
    EXPECT_FALSE(Shown(panel));
}

TEST_F(DialoguePanels, TheCanvasBlockerTellsItsListeners) {
    std::vector<int> heard;
    // Records 1 for locked, 0 for unlocked and 2 for a click. Both events are static and the
    // lambdas hold a reference to the local list, so the handles are kept in order to unsubscribe
    // before the test returns.
    auto locked = Vorn::CanvasBlocker::Callback::Lambda([&](bool on) { heard.push_back(on ? 1 : 0); });
    auto clicked = Vorn::CanvasBlocker::ActionCallback::Lambda([&] { heard.push_back(2); });
    Vorn::CanvasBlocker::OnCanvasLocked() += locked;
    Vorn::CanvasBlocker::OnClick() += clicked;
    Engine::Entity& e = Engine::Entity::Create("Blocker", nullptr, true);
    // The listeners are in place by now because adding the component to an active entity already
    // raises the lock, the 1 that opens the expected list. Deactivating the entity gives the
    // closing 0.
    auto& blocker = e.AddComponent<Vorn::CanvasBlocker>();
    Engine::PointerEventData data;
    blocker.OnPointerClick(data);
    e.SetActive(false);
    Vorn::CanvasBlocker::OnCanvasLocked() -= locked;
    Vorn::CanvasBlocker::OnClick() -= clicked;
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 0}));
}

}  // namespace
