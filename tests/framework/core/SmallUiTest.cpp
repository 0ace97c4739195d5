// The click, button and toggle bases, code-built canvases and controls, and the scene holder.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ButtonClickHandler.h"
#include "framework/core/CanvasConstructor.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/SceneSwitcher.h"
#include "framework/core/ServiceContainer.h"

namespace {

using Vorn::CanvasConstructor;

// Overrides the click hook and nothing else. It never subscribes to the button, so a count above
// zero proves that the base class did.
class CountingButton : public Vorn::ButtonClickHandler {
public:
    int clicks = 0;

protected:
    void OnButtonClick() override { ++clicks; }
};

// Stores the values in order instead of counting them, so that a repeated or missing notification
// can be told apart.
class RecordingToggle : public Vorn::ToggleButton {
public:
    std::vector<bool> values;

protected:
    void OnValueChanged(bool val) override { values.push_back(val); }
};

// Registers no types and sets no resource root: the entities, canvases and controls used here are
// built by code.
class SmallUi : public ::testing::Test {
protected:
    Engine::Testing::Harness harness;
};

TEST_F(SmallUi, ClicksOnAControlThatIsNotInteractableAreDropped) {
    Engine::Entity& e = Engine::Entity::Create("Button", nullptr, true);
    auto& button = e.AddComponent<Engine::Button>();
    int heard = 0;
    auto& handler = e.AddComponent<Vorn::PointerClickHandler>().OnClick(
        Vorn::PointerClickHandler::Callback::Lambda([&](Engine::PointerEventData&) { ++heard; }));
    Engine::PointerEventData data;
    handler.OnPointerClick(data);
    // The same click is sent before and after this line, and a count of 1 means that the second
    // was dropped. The handler finds the button on its own entity; nothing here links the two.
    button.SetInteractable(false);
    handler.OnPointerClick(data);
    EXPECT_EQ(heard, 1);

    Engine::Entity& plain = Engine::Entity::Create("Picture", nullptr, true);
    auto& free = plain.AddComponent<Vorn::PointerClickHandler>();
    free.OnClick(Vorn::PointerClickHandler::Callback::Lambda([&](Engine::PointerEventData&) { ++heard; }));
    free.OnPointerClick(data);  // no control on it: always taken
    EXPECT_EQ(heard, 2);
}

TEST_F(SmallUi, ButtonAndToggleBasesListenCentreTheirPivotAndAnimateInRealTime) {
    Engine::Entity& parent = Engine::Entity::Create("Canvas", nullptr, true);
    Engine::Entity& e = Engine::Entity::Create("Pause", &parent, true);
    // Kept inactive while it is put together, so that the button and the animator are already
    // there when the handler starts up on activation.
    e.SetActive(false);
    Engine::RectTransform& rect = *e.GetRectTransform();
    rect.SetSizeDelta({120, 60});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({10, 20});
    // Recorded before the pivot changes. Centring it in a 120 by 60 rectangle moves it by (60,
    // 30), so the anchored position has to go from (10, 20) to (70, 50) if the corners are to stay
    // where they were.
    const auto corners = rect.GetWorldCorners();
    auto& button = e.AddComponent<Engine::Button>();
    auto& animator = e.AddComponent<Engine::Animator>();
    auto& handler = e.AddComponent<CountingButton>();
    e.SetActive(true);
    EXPECT_EQ(rect.Pivot(), Engine::Vector2(0.5f, 0.5f));
    // Corners 0 and 2 are opposite each other, which is enough to fix both place and size.
    EXPECT_EQ(rect.GetWorldCorners()[0], corners[0]);
    EXPECT_EQ(rect.GetWorldCorners()[2], corners[2]);
    EXPECT_EQ(animator.GetUpdateMode(), Engine::AnimatorUpdateMode::UnscaledTime);
    button.Press();
    EXPECT_EQ(handler.clicks, 1);

    Engine::Entity& t = Engine::Entity::Create("Sound", &parent, true);
    // Set to off before the recorder is attached, so that the first SetToggle(true) is a real
    // change.
    t.AddComponent<Engine::Toggle>().SetIsOnWithoutNotify(false);
    auto& toggle = t.AddComponent<RecordingToggle>();
    toggle.SetToggle(true);
    // Repeating the current value must not notify: three calls leave two entries.
    toggle.SetToggle(true);
    toggle.SetToggle(false);
    EXPECT_EQ(toggle.values, (std::vector<bool>{true, false}));
}

TEST_F(SmallUi, CodeBuiltCanvasesAndControls) {
    Engine::RectTransform& canvas = CanvasConstructor::CreateSimpleCanvas();
    EXPECT_EQ(canvas.GetEntity().GetName(), "SimpleCanvas");
    EXPECT_EQ(canvas.GetEntity().GetComponent<Engine::Canvas>()->SortOrder(), -500);
    EXPECT_EQ(canvas.GetEntity().GetComponent<Engine::CanvasScaler>()->ReferenceResolution(), Engine::Vector2(700, 700));
    // Creating a canvas also has to provide an event system, without which its controls would get
    // no pointer input.
    EXPECT_NE(Engine::EventSystem::Current(), nullptr);

    CanvasConstructor window("Window", canvas);
    EXPECT_EQ(window.baseTran->AnchorMax(), Engine::Vector2(1, 1));
    int pressed = 0;
    CanvasConstructor::AddButton(*window.baseTran, "Go", [&] { ++pressed; }).Press();
    EXPECT_EQ(pressed, 1);

    std::vector<bool> heard;
    // The callback receives the control as well as the value, so one function could serve several
    // toggles.
    auto& on = CanvasConstructor::AddToggle(*window.baseTran, "Music", true,
                                            [&](CanvasConstructor::ChangeToggle&, bool v) { heard.push_back(v); });
    // The coloured flag fills one half of the control. When on, its right edge is at 0.5, so it
    // covers the left half; when off, its left edge is at 0.5, so it covers the right.
    Engine::RectTransform& flag = on.background->GetRectTransform();
    EXPECT_EQ(flag.AnchorMax(), Engine::Vector2(0.5f, 1));
    EXPECT_EQ(on.background->GetColor(), CanvasConstructor::FlagOnColor());
    EXPECT_TRUE(heard.empty());  // the initial state is shown, not told
    on.toggle->SetIsOn(false);
    EXPECT_EQ(flag.AnchorMin(), Engine::Vector2(0.5f, 0));
    EXPECT_EQ(on.background->GetColor(), CanvasConstructor::FlagOffColor());
    EXPECT_EQ(heard, std::vector<bool>{false});

    // The service canvas is an overlay above every scene canvas.
    EXPECT_EQ(Vorn::ServiceContainer::canvas().GetEntity().GetComponent<Engine::Canvas>()->SortOrder(), 32766);
}

TEST_F(SmallUi, TheSceneHolderKeepsOneInstance) {
    // A local enum shows that SetScene takes any such type; the value is kept as a plain number,
    // here 6.
    enum class Scenes { Map = 6 };
    Vorn::SceneSwitcher::SetScene(Scenes::Map, true);
    EXPECT_EQ(Vorn::SceneSwitcher::previouslyScene, 6);
    EXPECT_TRUE(Vorn::SceneSwitcher::autoload);
    Vorn::SceneSwitcher* first = Vorn::SceneSwitcher::Instance();
    ASSERT_NE(first, nullptr);
    // Goes past SetScene and adds a second component directly. The newcomer must be dropped,
    // leaving the first as the instance and one component on the container.
    Vorn::ServiceContainer::AddComponent<Vorn::SceneSwitcher>();
    EXPECT_EQ(Vorn::SceneSwitcher::Instance(), first);
    EXPECT_EQ(Vorn::ServiceContainer::container().GetComponents<Vorn::SceneSwitcher>().size(), 1u);
}

}  // namespace
