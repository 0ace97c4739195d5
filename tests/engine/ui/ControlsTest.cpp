/*
 * Drives scroll views, buttons, toggles, sliders and input fields with simulated touches, keys and
 * text, then checks their values, listeners and looks. Input injected directly takes a harness
 * step to reach the controls, while the driver's Tap, Drag and Key are checked as soon as they
 * return. Screen y grows upward and the canvas centre is pixel (160, 120), which is where most
 * presses land. Listeners append to local journals, so a test can check the order and number of
 * notifications as well as the final state.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <stdexcept>

#include "engine/core/WiredMethods.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace Engine;
using namespace UiTest;

namespace {

// A 200x100 vertical scroll view in the middle of the screen (x 60..260, y 70..170) with
// 300-unit tall content and a button in the content at the view's centre.
struct ScrollScene : UiScene {
    // These point at components of entities in the scene and do not own them; the constructor
    // fills them in.
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    ScrollScene() {
        Canvas& canvas = MakeCanvas();
        Image& view = Box("view", canvas.GetEntity(), {}, {200, 100}, {0.9f, 0.9f, 1, 1});
        view.GetEntity().AddComponent<RectMask2D>();
        scroll = &view.GetEntity().AddComponent<ScrollRect>();
        Entity& c = Child("content", view.GetEntity(), {}, {0, 300});
        content = c.GetRectTransform();
        // Both anchors lie on the view's top edge: the width follows the view, and the 300 stays
        // an absolute height. With the pivot at the top as well, an anchored y of 0 shows the top
        // of the list and 200 (300 - 100) shows the bottom.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        Image& b = Box("button", c, {0, -50}, {100, 40}, Color::Green());
        // Anchored to the content's top edge at screen y 170, the offset of -50 puts the button's
        // centre at y 120.
        b.GetRectTransform().SetAnchorMin({0.5f, 1});
        b.GetRectTransform().SetAnchorMax({0.5f, 1});
        button = &b.GetEntity().AddComponent<Button>();
        // The listener keeps the address of this scene, so a ScrollScene must not be copied or
        // moved once built.
        button->onClick_.AddListener([this] { ++clicks; });
        // One frame runs here, so a test's first drag meets a scene that has already been updated.
        harness.Step();
    }
};

class Wired : public Behaviour {
public:
    std::vector<std::string>* journal = nullptr;
    // The journal pointer is not checked, so it has to be set before the first call.
    void Ping() { journal->push_back("wired"); }
};

}  // namespace

TEST(ButtonInScrollView, ClickBelowTheDragThresholdAndScrollPastIt) {
    ScrollScene scene;
    const int threshold = scene.events->DragThreshold();
    ASSERT_EQ(threshold, 8);
    // Moving less than the threshold is still a tap on the button: no scrolling.
    scene.driver.Drag({160, 120}, {160, 120 + threshold - 1.0f}, 4);
    EXPECT_EQ(scene.clicks, 1);
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 0.0f, 0.01f);
    // Past it the finger scrolls the list and the button is not pressed.
    scene.driver.Drag({160, 120}, {160, 120 + 40.0f}, 8);
    EXPECT_EQ(scene.clicks, 1);
    // The finger travels 40 pixels; the bound is looser so that it does not depend on how the
    // first pixels up to the threshold are counted.
    EXPECT_GT(scene.content->AnchoredPosition().y, 25.0f);
    EXPECT_FALSE(scene.button->IsPointerDown()) << "the press was handed over to the scroll";
}

TEST(ScrollRectTest, ClampedStopsAtTheEdgesAndElasticSpringsBack) {
    ScrollScene scene;
    scene.scroll->SetMovementType(MovementType::Clamped);
    // Without inertia the content stays where the finger leaves it, so positions can be compared
    // closely.
    scene.scroll->SetInertia(false);
    scene.driver.Drag({160, 120}, {160, 60}, 6);  // pull down past the top
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 0.0f, 0.01f);
    // Each drag is worth 150 units, and the two together exceed the 200 there are to scroll, so
    // the list must stop at its end.
    scene.driver.Drag({160, 80}, {160, 230}, 10);
    scene.driver.Drag({160, 80}, {160, 230}, 10);
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 200.0f, 0.01f) << "300 of content in a 100 view";
    // The normalized position runs from 1 at the top to 0 at the bottom.
    EXPECT_NEAR(scene.scroll->VerticalNormalizedPosition(), 0.0f, 1e-4f) << "at the bottom";

    scene.scroll->SetMovementType(MovementType::Elastic);
    scene.scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 0.0f, 0.01f);
    // Pulled 60 px past the top: it follows with resistance, then springs back.
    for (int i = 1; i <= 6; ++i) {
        // The first pass presses at y 120 and the other five move in steps of 10 down to y 60. The
        // touch is still held when the loop ends.
        if (i == 1) Input::InjectTouchBegin(0, {160, 120});
        else Input::InjectTouchMove(0, {160, 120 - 10.0f * i});
        scene.harness.Step();
    }
    // Read before the release, because the spring would start to pull the content back after it.
    // It is negative since the content hangs below its top position.
    const float pulled = scene.content->AnchoredPosition().y;
    EXPECT_LT(pulled, -5.0f);
    EXPECT_GT(pulled, -50.0f) << "resistance: less than the finger moved";
    Input::InjectTouchEnd(0, {160, 60});
    scene.harness.Step();
    // Inertia is still off here, so the return comes from the elastic movement alone.
    scene.harness.Advance(1.0);
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST(ScrollRectTest, InertiaCarriesAFlickAndScrollbarsFollow) {
    ScrollScene scene;
    // The bar's centre is 95 right of the view's centre, so its 10 units end exactly at the view's
    // right edge.
    Entity& barEntity = Child("bar", scene.scroll->GetEntity(), {95, 0}, {10, 100});
    barEntity.AddComponent<Image>();
    Scrollbar& bar = barEntity.AddComponent<Scrollbar>();
    bar.SetDirection(ScrollbarDirection::BottomToTop);
    Entity& handle = Child("handle", barEntity, {}, {0, 0});
    bar.SetHandleRect(handle.GetRectTransform());
    scene.scroll->SetVerticalScrollbar(&bar);
    scene.scroll->SetVerticalScrollbarVisibility(ScrollbarVisibility::AutoHide);
    scene.harness.Step();
    // The handle's size is the visible share of the content, 100 / 300.
    EXPECT_NEAR(bar.Size(), 1.0f / 3.0f, 0.01f);
    EXPECT_NEAR(bar.Value(), 1.0f, 0.01f) << "at the top";

    // Sixty pixels in three moves is quick enough to leave some speed at the release.
    scene.driver.Drag({160, 100}, {160, 160}, 3);
    const float released = scene.content->AnchoredPosition().y;
    scene.harness.Step(10);
    EXPECT_GT(scene.content->AnchoredPosition().y, released + 5.0f) << "a flick keeps going";
    scene.harness.Advance(3.0);
    // This compares with exact zero, so the speed has to be brought to rest and not just shrink
    // towards it.
    EXPECT_EQ(scene.scroll->Velocity(), Vector2::Zero());
    // Ten pixels are past the drag threshold of 8, so this scrolls and the stop that follows has a
    // movement to end.
    scene.driver.Drag({160, 100}, {160, 110}, 1);
    scene.scroll->StopMovement();
    const float stopped = scene.content->AnchoredPosition().y;
    scene.harness.Step(5);
    EXPECT_FLOAT_EQ(scene.content->AnchoredPosition().y, stopped);
    EXPECT_NEAR(bar.Value(), scene.scroll->VerticalNormalizedPosition(), 1e-4f);

    // Setting the bar scrolls the view.
    bar.SetValue(0.5f);
    // Half of the 200 scrollable units; no step comes in between, so the bar moves the content at
    // once.
    EXPECT_NEAR(scene.content->AnchoredPosition().y, 100.0f, 0.01f);
    // Content that fits hides an auto-hiding bar.
    scene.content->SetSizeDelta({0, 80});
    scene.harness.Step(2);
    // Hiding switches off the bar's whole entity, not just its image.
    EXPECT_FALSE(barEntity.IsActiveSelf());
}

TEST(ButtonTest, WiredCallsRunFirstAndSurviveRemovingListeners) {
    UiScene scene;
    // The persistent call below names its method by text, and this registration ties that text to
    // the member function.
    WiredMethods::Register<Wired>("Ping", &Wired::Ping);
    Canvas& canvas = scene.MakeCanvas();
    Button& button = Box("button", canvas.GetEntity(), {}, {100, 60}).GetEntity().AddComponent<Button>();
    std::vector<std::string> journal;
    Wired& wired = Entity::Create("target").AddComponent<Wired>();
    wired.journal = &journal;
    button.onClick_.AddPersistentCall({Ref<Object>(&wired), "Ping", {}, false});
    // It sits between the wired call and the last listener, so the journal shows whether an
    // exception cuts the list short.
    button.onClick_.AddListener([&] { throw std::runtime_error("listener broke"); });
    button.onClick_.AddListener([&] { journal.push_back("runtime"); });
    scene.harness.Step();

    scene.driver.Tap({160, 120});
    EXPECT_EQ(journal, (std::vector<std::string>{"wired", "runtime"})) << "a throwing listener does not stop the next";
    EXPECT_TRUE(scene.harness.GetLog().Contains("listener broke"));

    button.onClick_.RemoveAllListeners();
    scene.driver.Tap({160, 120});
    EXPECT_EQ(journal.back(), "wired");
    // Two entries came from the first tap, and the second adds one: the wired call alone is left.
    EXPECT_EQ(journal.size(), 3u);

    // A button that is not interactable skips its wired calls as well.
    button.SetInteractable(false);
    scene.driver.Tap({160, 120});
    EXPECT_EQ(journal.size(), 3u);
}

TEST(ButtonTest, ColourTintFollowsThePress) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Image& image = Box("button", canvas.GetEntity(), {}, {100, 60});
    Button& button = image.GetEntity().AddComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // The fade is shorter than the 0.2 s advanced below, so the colours are read after it has
    // finished.
    colors.fadeDuration = 0.1f;
    button.SetColors(colors);
    scene.harness.Step();
    Input::InjectTouchBegin(0, {160, 120});
    scene.harness.Step();
    // The state changes with the press itself, while the colour takes its fade time to follow.
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    scene.harness.Advance(0.2);
    // The tint is kept in a fade colour, which is read here instead of the image's own colour.
    EXPECT_NEAR(image.FadeColor().r, 0.5f, 0.01f);
    Input::InjectTouchEnd(0, {160, 120});
    scene.harness.Step();
    scene.harness.Advance(0.2);
    EXPECT_NEAR(image.FadeColor().r, 1.0f, 0.01f);
}

TEST(ToggleGroupTest, OneOnAtATimeAndSwitchingOffOnlyWhenAllowed) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    ToggleGroup& group = canvas.GetEntity().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> journal;
    for (int i = 0; i < 3; ++i) {
        // The boxes are centred on x 60, 160 and 260, so a tap at 160 lands on the middle toggle.
        Image& back = Box(std::string("t").append(std::to_string(i)), canvas.GetEntity(), {-100.0f + 100.0f * i, 0}, {80, 80});
        Image& tick = Box("tick", back.GetEntity(), {}, {40, 40}, Color::Green());
        Toggle& t = back.GetEntity().AddComponent<Toggle>();
        // The first toggle is switched on before it has a group or a listener, so the journal
        // starts empty.
        t.SetIsOnWithoutNotify(i == 0);
        t.SetGraphic(&tick);
        t.SetGroup(&group);
        // The index is captured by value because the listener outlives this pass of the loop.
        t.onValueChanged_.AddListener([&journal, i](bool on) { journal.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    scene.harness.Step();
    // Spells the states as digits in toggle order, so "010" means that the middle one is on.
    auto on = [&] {
        std::string s;
        for (Toggle* t : toggles) s += t->IsOn() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(on(), "100");
    scene.driver.Tap({160, 120});
    EXPECT_EQ(on(), "010");
    // The toggle losing its place reports before the one that takes it.
    EXPECT_EQ(journal, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_GT(toggles[0]->GetGraphic()->FadeColor().a, 0.5f) << "fading out, not cut";
    scene.harness.Advance(0.3);
    EXPECT_EQ(toggles[0]->GetGraphic()->FadeColor().a, 0.0f);

    scene.driver.Tap({160, 120});
    EXPECT_EQ(on(), "010") << "the only one on stays on";
    group.SetAllowSwitchOff(true);
    scene.driver.Tap({160, 120});
    EXPECT_EQ(on(), "000");

    journal.clear();
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(journal.empty());
    // The false argument keeps listeners quiet; the call without an argument further down does
    // notify.
    group.SetAllTogglesOff(false);
    EXPECT_EQ(on(), "000");
    EXPECT_TRUE(journal.empty());
    toggles[1]->SetIsOn(true);
    group.SetAllTogglesOff();
    EXPECT_EQ(journal, (std::vector<std::string>{"1+", "1-"}));
}

TEST(SliderTest, ValueIsClampedAndRoundedAndFollowsTheFinger) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole-number rows round to the nearest, 3.4 to 3 and 3.6 to 4, and 12 is still held to the
    // maximum of 10.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 3.0f, 1.0f}, {0, 1, false, -2.0f, 0.0f},
        {0, 10, true, 3.4f, 3.0f},   {0, 10, true, 3.6f, 4.0f}, {0, 10, true, 12.0f, 10.0f},
        {5, -5, false, 9.0f, 5.0f},  // a reversed range still clamps
    };
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Image& track = Box("track", canvas.GetEntity(), {}, {200, 30});
    Slider& slider = track.GetEntity().AddComponent<Slider>();
    for (const Case& c : cases) {
        // One slider serves all rows, so it still holds the previous row's value while its range
        // changes. Only the value after SetValue is compared.
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
    }

    // The range and value are reset before the listener is added, so the change count starts from
    // zero.
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(false);
    slider.SetValue(0);
    Entity& fillArea = Child("fillArea", track.GetEntity(), {}, {200, 30});
    Image& fill = Box("fill", fillArea, {}, {0, 0}, Color::Red());
    slider.SetFillRect(&fill.GetRectTransform());
    std::vector<float> changes;
    slider.onValueChanged_.AddListener([&](float v) { changes.push_back(v); });
    scene.harness.Step();
    // The track spans x 60..260: a press at 110 is a quarter along.
    Input::InjectTouchBegin(0, {110, 120});
    scene.harness.Step();
    // (110 - 60) / 200 is 0.25, and a quarter of 0..10 is 2.5.
    EXPECT_NEAR(slider.Value(), 2.5f, 0.05f);
    // The touch began on the track, so the slider goes on following it outside and stops at its
    // maximum.
    Input::InjectTouchMove(0, {400, 120});  // far past the end
    scene.harness.Step();
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    Input::InjectTouchEnd(0, {400, 120});
    scene.harness.Step();
    // The press and the move make one change each; the release adds none.
    EXPECT_EQ(changes.size(), 2u);
    // The fill is sized through its right anchor, which holds the value's share of the range: 10
    // of 10 gives 1, and 5 of 10 gives 0.5.
    EXPECT_FLOAT_EQ(fill.GetRectTransform().AnchorMax().x, 1.0f);
    slider.SetValueWithoutNotify(5);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_FLOAT_EQ(fill.GetRectTransform().AnchorMax().x, 0.5f);
}

TEST(InputFieldTest, TypedCharactersAreFilteredByContentTypeAndLimit) {
    struct Case {
        ContentType type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
        const char* afterBackspace;
    };
    // A limit of 0 means no limit. Limits count characters, not bytes: two Cyrillic letters fit a
    // limit of 2 though they take four bytes in UTF-8. An integer keeps a minus in front and drops
    // a later one. In the Pin row rejected characters do not use up the limit, so "12-a3456"
    // yields four digits; the text component shows asterisks while GetText returns the digits.
    const Case cases[] = {
        {ContentType::Standard, 0, "Зубик 1!", "Зубик 1!", "Зубик 1!", "Зубик 1"},
        {ContentType::Standard, 3, "abcdef", "abc", "abc", "ab"},
        {ContentType::IntegerNumber, 0, "-12a-3.5", "-1235", "-1235", "-123"},
        {ContentType::Standard, 2, "жук", "жу", "жу", "ж"},
        {ContentType::Pin, 4, "12-a3456", "1234", "****", "123"},
    };
    for (const Case& c : cases) {
        // A new scene for each row keeps focus and text from carrying over.
        UiScene scene;
        Canvas& canvas = scene.MakeCanvas();
        Image& back = Box("field", canvas.GetEntity(), {}, {200, 40});
        InputField& field = back.GetEntity().AddComponent<InputField>();
        Text& text = Child("text", back.GetEntity(), {}, {190, 36}).AddComponent<Text>();
        Text& placeholder = Child("placeholder", back.GetEntity(), {}, {190, 36}).AddComponent<Text>();
        placeholder.SetText("Enter...");
        field.SetTextComponent(&text);
        field.SetPlaceholder(&placeholder);
        field.SetContentType(c.type);
        field.SetCharacterLimit(c.limit);
        std::vector<std::string> ended;
        field.onEndEdit_.AddListener([&](std::string s) { ended.push_back(s); });
        scene.harness.Step();
        // The placeholder shows while the field is empty and is switched off once there is text.
        EXPECT_TRUE(placeholder.IsEnabled());

        scene.driver.Tap({160, 120});
        // Without focus the typed text would have nowhere to go, so the test stops here.
        ASSERT_TRUE(field.IsFocused());
        TextInput::Inject(c.typed);
        scene.harness.Step(2);
        EXPECT_EQ(field.GetText(), c.text) << c.typed;
        EXPECT_EQ(text.GetText(), c.shown);
        EXPECT_FALSE(placeholder.IsEnabled());
        scene.driver.Key(KeyCode::Backspace);
        EXPECT_EQ(field.GetText(), c.afterBackspace) << "Backspace takes one character (not one byte) off the end";
        scene.driver.Key(KeyCode::Return);
        EXPECT_FALSE(field.IsFocused());
        // Return ends the edit and reports once, with the text as Backspace left it.
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0], field.GetText());
    }
}

TEST(InputFieldTest, SettingTextFiltersAndEscapeRestores) {
    UiScene scene;
    Canvas& canvas = scene.MakeCanvas();
    Image& back = Box("field", canvas.GetEntity(), {}, {200, 40});
    InputField& field = back.GetEntity().AddComponent<InputField>();
    field.SetContentType(ContentType::Pin);
    // The content type is already set, so the letters are dropped from text set by code just as
    // from typed text.
    field.SetText("12ab34");
    EXPECT_EQ(field.GetText(), "1234");
    std::vector<std::string> changes;
    // Added after the first SetText, so the list holds just what the typing and Escape cause.
    field.onValueChanged_.AddListener([&](std::string s) { changes.push_back(s); });
    scene.harness.Step();
    scene.driver.Tap({160, 120});
    TextInput::Inject("99");
    scene.harness.Step(2);
    EXPECT_EQ(field.GetText(), "123499");
    // Escape goes back to the text the field had when the edit began.
    scene.driver.Key(KeyCode::Escape);
    EXPECT_EQ(field.GetText(), "1234");
    EXPECT_EQ(changes, (std::vector<std::string>{"123499", "1234"})) << "Escape restores, telling listeners";
    // Real typing arrives as SDL text input through the display.
    scene.driver.Tap({160, 120});
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array; snprintf stays within it and writes the
    // terminator.
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "7");
    // SDL returns 1 when the event was queued, 0 when it was filtered out and a negative number on
    // failure.
    ASSERT_EQ(SDL_PushEvent(&typed), 1);
    scene.harness.Step(2);
    EXPECT_EQ(field.GetText(), "12347");
    scene.driver.Key(KeyCode::Return);
    // Tapping elsewhere ends an edit.
    Box("other", canvas.GetEntity(), {0, 80}, {100, 40});
    scene.driver.Tap({160, 120});
    EXPECT_TRUE(field.IsFocused());
    // The second box is centred on y 200, well clear of the field, which covers y 100..140.
    scene.driver.Tap({160, 200});
    EXPECT_FALSE(field.IsFocused());
}
