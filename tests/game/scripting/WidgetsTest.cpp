// The scroll filler over the authored item template, selected by real taps and drags; the
// attention pulse and the self-reporting button.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/testing/InputDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "game/foundation/Register.h"
#include "engine/core/Platform.h"
#include "framework/scenes/LocalizationManager.h"
#include "framework/scenes/LocalizationText.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"
#include "game/scripting/AttentionEffects.h"
#include "game/scripting/AutoScroll.h"
#include "game/scripting/ButtonBase.h"
#include "game/scripting/CountdownText.h"
#include "game/scripting/FadeScreenStrips.h"
#include "game/scripting/MotionWidgets.h"
#include "game/scripting/SimpleRectFiller.h"
#include "game/scripting/ScrollButtons.h"
#include "game/scripting/PulsationObject.h"
#include "game/scripting/Register.h"
#include "game/scripting/ScrollRectContentFiller.h"
#include "game/scripting/UnusedWidgets.h"
#include "tests/framework/scenes/SceneTestSupport.h"
#include "tests/game/scripting/ScriptingTestSupport.h"

namespace {

using Velmora::UI::ScrollRectContentFiller;
using Velmora::UI::ScrollRectItemFilling;

// Builds the game's small widgets on a bare canvas or in the scene and works them as a player
// would, with taps, drags and passing time. The fixture supplies the canvas, the event system and
// a list of reported selections; a test fills in a widget's fields, steps the harness so that
// layout and wake-up have run, and then reads what the widget shows or reports. Components that
// read their fields on waking are added to inactive entities and activated once they are filled.
// Preferences, platform state and the localization table are shared by the whole process, so what
// one test sets there can be seen by the next.
class Widgets : public SceneTests::SceneFixture {
protected:
    // The base set-up comes first. The registration keeps its own once-per-process flag and the
    // event system is made only when the scene has none, so both calls can be repeated for every
    // test.
    void SetUp() override {
        SceneFixture::SetUp();
        ScriptingTests::RegisterGameTypesOnce();
        ScriptingTests::EnsureEventSystem();
        canvas = &Engine::Entity::Create("Canvas", nullptr, true);
        canvas->AddComponent<Engine::Canvas>();
        // Pointer input finds widgets through the raycaster; without it the taps and drags would
        // hit nothing on this canvas.
        canvas->AddComponent<Engine::GraphicRaycaster>();
    }

    // Puts together a scroll view by hand, with the real item template as its prefab. No items
    // exist until a test calls SetItems.
    ScrollRectContentFiller& MakeFiller() {
        Engine::Entity& scroll = Engine::Entity::Create("Scroll", canvas, true);
        Engine::Entity& content = Engine::Entity::Create("Content", &scroll, true);
        content.GetRectTransform()->SetSizeDelta({1200, 160});
        content.AddComponent<Engine::HorizontalLayoutGroup>().SetSpacing(10);
        auto& rect = scroll.AddComponent<Engine::ScrollRect>();
        rect.SetContent(content.GetRectTransform());
        auto& filler = scroll.AddComponent<ScrollRectContentFiller>();
        filler._scrollRect = &rect;
        filler._prefab = Engine::Resources::LoadTemplate("UI/Widgets/ScrollItem").get();
        // Every reported index is recorded, repeats included, so tests can tell a silent change of
        // selection from a reported one.
        filler.itemSelected += Vorn::SafeEvent<void(int)>::Callback::Lambda([this](int i) { selected.push_back(i); });
        return filler;
    }
    static std::vector<ScrollRectItemFilling> Fillings(int n) {
        std::vector<ScrollRectItemFilling> list(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) list[static_cast<size_t>(i)].text = "Tool " + std::to_string(i);
        return list;
    }
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle: (0, 0) and (200, 100)
    // give (100, 50). Call it after a step, since the layout decides where the corners are.
    Engine::Vector2 Centre(Engine::Component& c) {
        auto corners = c.GetEntity().GetRectTransform()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    Engine::Entity* canvas = nullptr;
    std::vector<int> selected;
};

TEST_F(Widgets, ARefillReusesWidgetsAndKeepsEachActionOnItsIndex) {
    ScrollRectContentFiller& filler = MakeFiller();
    filler.SetItems(Fillings(8), -1);
    std::vector<Velmora::UI::ScrollRectItem*> made;
    for (int i = 0; i < 8; ++i) made.push_back(filler.GetItem(i));
    // Going from 8 items to 5 destroys nothing: ItemCount still gives 8, the same widgets keep
    // their indices, and the last three are only switched off.
    filler.SetItems(Fillings(5), 2);
    EXPECT_EQ(filler.ItemCount(), 8u);
    EXPECT_EQ(filler.selectedIndex(), 2);
    EXPECT_TRUE(selected.empty()) << "storing the selection raises nothing";
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(filler.GetItem(i), made[static_cast<size_t>(i)]);
        EXPECT_EQ(filler.GetItem(i)->GetEntity().IsActiveSelf(), i < 5);
    }
    EXPECT_EQ(filler.GetItem(4)->m_childText->GetText(), "Tool 4");
    // The layout group needs a frame to place the items before their centres can be tapped.
    harness->Step();
    Engine::Testing::InputDriver(*harness).Tap(Centre(*filler.GetItem(3)));
    Engine::Testing::InputDriver(*harness).Tap(Centre(*filler.GetItem(3)));
    EXPECT_EQ(selected, (std::vector<int>{3, 3})) << "clicking the selected item reports it again";
    // Unlike a tap, selecting the current item from code reports nothing. Index 8 is one past the
    // last widget and is ignored, also without a report.
    filler.SelectItem(3);
    filler.SelectItem(8);
    EXPECT_EQ(selected.size(), 2u);
    // -1 clears the selection silently; the later selection of 1 is reported again.
    filler.SelectItem(-1);
    EXPECT_EQ(filler.selectedIndex(), -1);
    EXPECT_EQ(selected.size(), 2u);
    filler.SelectItem(1);
    EXPECT_EQ(selected.back(), 1);
}

TEST_F(Widgets, DraggingAnItemSelectsIt) {
    ScrollRectContentFiller& filler = MakeFiller();
    filler.SetItems(Fillings(3), -1);
    harness->Step();
    const Engine::Vector2 from = Centre(*filler.GetItem(1));
    // The drag goes straight up, across the row's direction, and starts on item 1.
    Engine::Testing::InputDriver(*harness).Drag(from, from + Engine::Vector2{0, 80}, 6);
    // An empty list would pass the loop below without checking anything. The loop allows several
    // reports from one drag, as long as each is for item 1.
    ASSERT_FALSE(selected.empty());
    for (int index : selected) EXPECT_EQ(index, 1);
}

TEST_F(Widgets, InteractableReachesEveryWidgetAndArgumentsAreCheckedByName) {
    ScrollRectContentFiller& filler = MakeFiller();
    filler.SetItems(Fillings(4), -1);
    filler.setInteractable(false);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(filler.GetItem(i)->interactable());
    // Setting the same value again must change nothing, so a second false doesn't switch the items
    // back on.
    filler.setInteractable(false);
    EXPECT_FALSE(filler.GetItem(0)->interactable());

    EXPECT_THROW(filler.SetItems(nullptr, 0), std::invalid_argument);
    // With four items the valid indices are 0 to 3, so 4 is the first one refused. SelectItem
    // ignores such an index, while these calls throw.
    EXPECT_THROW(filler.SetItem(4, {}), std::out_of_range);
    EXPECT_THROW(filler.SetItem(-1, {}), std::out_of_range);
    EXPECT_THROW(filler.GetItem(9), std::out_of_range);
    EXPECT_THROW(filler.UpdateSelectedItem({}), std::invalid_argument);
    ScrollRectItemFilling renamed;
    renamed.text = "Mirror";
    filler.SelectItem(2);
    filler.UpdateSelectedItem(renamed);
    EXPECT_EQ(filler.GetItem(2)->m_childText->GetText(), "Mirror");
    EXPECT_EQ(filler.itemSizeDelta(), (Engine::Vector2{140, 140}));
}

TEST_F(Widgets, APulseRunsItsTwentyTwoSecondCycleAndStopsForGood) {
    Engine::Entity& star = Engine::Entity::Create("Star");
    // The start scale is 2, not 1, so the table shows that the pulse is relative: the peaks are 2
    // x 1.2 = 2.4 and 2 x 1.1 = 2.2.
    star.GetTransform().SetLocalScale({2, 2, 2});
    auto& pulse = star.AddComponent<Velmora::UI::PulsationObject>();
    pulse.StartPulsation();
    harness->Step();
    // The times count from the start of the pulse. The cycle is 22 s long, so the row at 27 s
    // repeats the one at 5 s.
    const struct {
        double at;
        float scale;
    } table[] = {{5, 2.4f}, {10, 2.0f}, {15, 2.2f}, {20, 2.0f}, {22, 2.0f}, {27, 2.4f}};
    double now = 0;
    for (const auto& row : table) {
        // Advance takes a length of time, so each row moves the clock only by the difference from
        // the row before, such as 10 - 5 = 5.
        harness->Advance(row.at - now);
        now = row.at;
        EXPECT_NEAR(star.GetTransform().LocalScale().x, row.scale, 0.03f) << row.at << " s";
    }
    harness->Advance(1.0);
    // One second further on, the pulse is somewhere inside its cycle; stopping must hold that
    // scale, not return to 2.
    const float held = star.GetTransform().LocalScale().x;
    pulse.StopPulsation();
    harness->Advance(3.0);
    EXPECT_FLOAT_EQ(star.GetTransform().LocalScale().x, held);
    // After a stop, a new start has no effect: the scale is still the held one 3 s later.
    pulse.StartPulsation();
    harness->Advance(3.0);
    EXPECT_FLOAT_EQ(star.GetTransform().LocalScale().x, held);
}

TEST_F(Widgets, ButtonBaseReportsItselfAndDropsEarlierCodeListeners) {
    Engine::Entity& entity = Engine::Entity::Create("Run", canvas, true);
    entity.GetRectTransform()->SetSizeDelta({200, 100});
    entity.AddComponent<Engine::Image>();
    auto& button = entity.AddComponent<Engine::Button>();
    int early = 0;
    // Added before the base component wakes, and gone afterwards: the tap reaches the base's event
    // but no longer this counter.
    button.OnClick().AddListener([&] { ++early; });
    // Switched off so that the base wakes only at the activation below, when the button and its
    // early listener are already there.
    entity.SetActive(false);
    auto& base = entity.AddComponent<Velmora::UI::ButtonBase>();
    entity.SetActive(true);
    Velmora::UI::ButtonBase* reported = nullptr;
    base.OnButtonClick += Velmora::UI::ButtonBase::DelButton::Lambda([&](Velmora::UI::ButtonBase* b) { reported = b; });
    harness->Step();
    Engine::Testing::InputDriver(*harness).Tap(Centre(button));
    EXPECT_EQ(reported, &base);
    EXPECT_EQ(early, 0);
}

TEST_F(Widgets, ScrollButtonStepsStayWithinTheContent) {
    using Velmora::UI::ScrollButtons;
    // The furthest offset is content minus viewport, 1000 - 400 = 600. So 500 + 300 = 800 is cut
    // to 600, and 100 - 300 = -200 to 0.
    const Engine::Vector2 content{1000, 100}, viewport{400, 100};
    const struct {
        float from, delta, to;
    } cases[] = {{200, 300, 500}, {500, 300, 600}, {100, -300, 0}, {600, 300, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_FLOAT_EQ(ScrollButtons::Clamped({c.from, 0}, {c.delta, 0}, content, viewport).x, c.to);
    }
}

TEST_F(Widgets, AutoScrollStepsThroughItsItemsOnARealTimeTimer) {
    struct Case {
        bool oneWay, showMultiple;
        size_t children;
        std::vector<int> reported;
    };
    // Without oneWay the four items are stepped through and start over at 0. With oneWay copies
    // are added at the end, one (4 + 1 = 5 children) or with showMultiple a full set (4 + 4 = 8),
    // and the report after 3 is 1 instead of 0.
    const Case cases[] = {{false, false, 4, {0, 1, 2, 3, 0, 1}}, {true, false, 5, {0, 1, 2, 3, 1, 2}},
                          {true, true, 8, {0, 1, 2, 3, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        Engine::Entity& view = Engine::Entity::Create("Strip", canvas, true);
        // The strip makes its copies as it wakes, so the items and options must be in place first;
        // the child count is checked right after the activation.
        view.SetActive(false);
        Engine::Entity& content = Engine::Entity::Create("Content", &view, true);
        for (int i = 0; i < 4; ++i) Engine::Entity::Create("Item" + std::to_string(i), &content, true);
        view.AddComponent<Engine::ScrollRect>().SetContent(content.GetRectTransform());
        auto& scroll = view.AddComponent<Velmora::UI::AutoScroll>();
        scroll.oneWay = c.oneWay;
        scroll.showMultiple = c.showMultiple;
        scroll.interval = 1.0f;
        scroll.animationDuration = 0.5f;
        std::vector<int> reported;
        scroll.onScroll.AddListener([&](int i) { reported.push_back(i); });
        view.SetActive(true);
        EXPECT_EQ(content.ChildCount(), c.children);
        // 5.5 s hold five whole intervals, yet six reports are expected: the first, for item 0,
        // doesn't wait for an interval.
        harness->Advance(5.5);
        EXPECT_EQ(reported, c.reported);
        // Removed at once, so the strip of one case isn't still stepping beside the next.
        Engine::DestroyImmediate(&view);
    }
    Engine::Entity& lonely = Engine::Entity::Create("Lonely", canvas, true);
    lonely.SetActive(false);
    Engine::Entity& content = Engine::Entity::Create("Content", &lonely, true);
    // A single item leaves nothing to scroll to; the component must log that and not start
    // stepping.
    Engine::Entity::Create("Only", &content, true);
    lonely.AddComponent<Engine::ScrollRect>().SetContent(content.GetRectTransform());
    lonely.AddComponent<Velmora::UI::AutoScroll>();
    lonely.SetActive(true);
    harness->Advance(3.0);
    EXPECT_TRUE(Log().Contains("needs at least two items", Engine::LogKind::Error));
}

TEST_F(Widgets, CountdownShowsTheTimeLeftAndStopsAtZero) {
    using Velmora::UI::Widgets::CountdownText;
    const struct {
        double seconds;
        const char* shown;
    } cases[] = {{90 * 60, "01:30:00"}, {1500 * 60, "01:00:00"}, {59.2, "00:01:00"}, {0, "00:00:00"}, {-30, "00:00:00"}};
    // The hours wrap at a day: 1500 minutes are 25 hours and show as 01:00:00. Part seconds round
    // up, so 59.2 shows a full minute, and negative times show zero.
    for (const auto& c : cases) EXPECT_EQ(CountdownText::Format(c.seconds), c.shown) << c.seconds;

    Engine::Entity& entity = Engine::Entity::Create("Countdown", canvas, true);
    entity.SetActive(false);
    auto& text = entity.AddComponent<Engine::Text>();
    entity.AddComponent<CountdownText>().timeSpanMinutes = 1.0f;
    entity.SetActive(true);
    // The full time is there straight after activation, before any frame has run.
    EXPECT_EQ(text.GetText(), "00:01:00");
    harness->Advance(61.0);
    EXPECT_EQ(text.GetText(), "00:00:00");
    harness->Advance(5.0);
    EXPECT_EQ(text.GetText(), "00:00:00") << "never counts up again";
}

TEST_F(Widgets, SpriteSwitcherWrapsItsIdAndRefusesAnEmptyList) {
    using Velmora::UI::Widgets::ImageSpriteSwitcher;
    Engine::Entity& entity = Engine::Entity::Create("Switch", canvas, true);
    auto& image = entity.AddComponent<Engine::Image>();
    auto& switcher = entity.AddComponent<ImageSpriteSwitcher>();
    switcher.image = &image;
    auto a = Engine::Resources::Load<Engine::Sprite>("UI/Framework/Card");
    auto b = Engine::Resources::Load<Engine::Sprite>("UI/Framework/ButtonAccept");
    ASSERT_TRUE(a && b);
    switcher.sprites = {a, b, nullptr};
    // Three entries, so id 4 wraps to 4 - 3 = 1, the second sprite.
    switcher.ChangeSprite(4);
    EXPECT_EQ(image.GetSprite(), b);
    switcher.ChangeSprite(2);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f) << "an empty entry is transparent";
    // Minus one wraps backwards to the last entry, the empty one, so the image stays transparent.
    switcher.ChangeSprite(-1);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.0f);
    // A real sprite after an empty entry must bring the alpha back to 1, or it would be set but
    // invisible.
    switcher.ChangeSprite(0);
    EXPECT_EQ(image.GetSprite(), a);
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f);
    switcher.sprites.clear();
    // There is nothing to wrap round in an empty list, so the call logs an error and leaves the
    // last sprite as it is.
    switcher.ChangeSprite(3);
    EXPECT_EQ(image.GetSprite(), a);
    EXPECT_TRUE(Log().Contains("has no sprites", Engine::LogKind::Error));
}

}  // namespace

namespace {

using Velmora::UI::Widgets::LocalizedTextSwitcher;
using Velmora::UI::Widgets::MultipleKeyLocalizedText;

TEST_F(Widgets, LocalizedTextsFollowTheLoadedTable) {
    Engine::Entity& entity = Engine::Entity::Create("Label", canvas, true);
    auto& text = entity.AddComponent<Engine::Text>();
    // Both components write to the same Text. They are filled while the entity is off, so that
    // neither wakes without its keys.
    entity.SetActive(false);
    auto& joined = entity.AddComponent<MultipleKeyLocalizedText>();
    joined.keys = {"hello", "friend"};
    auto& switcher = entity.AddComponent<LocalizedTextSwitcher>();
    switcher.keys = {"hello", "friend", "nothing"};

    // With no table each key gives an empty text, and the two empty texts joined by a space leave
    // the single space expected below.
    Vorn::LocalizationManager::localization_text(nullptr);
    entity.SetActive(true);
    EXPECT_EQ(text.GetText(), " ") << "before any table each key gives an empty text";

    auto table = std::make_shared<Vorn::Localization::LocalizationText>();
    ASSERT_TRUE(Vorn::Localization::LocalizationText::TryParse(
        R"({"data": [{"key": "hello", "text": "Hi"}, {"key": "friend", "text": "pal"}]})", Vorn::TextFormat::JsonSingleRoot,
        *table, "English"));
    Vorn::LocalizationManager::localization_text(table);
    // Refresh is called by hand after the table is replaced, and again after a key is added,
    // before the joined text is read.
    joined.Refresh();
    EXPECT_EQ(text.GetText(), "Hi pal");
    // Three keys, so id 4 wraps to 1, which is "friend".
    switcher.ChangeText(4);
    EXPECT_EQ(text.GetText(), "pal") << "ids wrap round the keys";
    // The key "nothing" isn't in the table. A table that lacks the key gives the #### mark, unlike
    // having no table, which gives an empty text.
    switcher.ChangeText(2);
    EXPECT_EQ(text.GetText(), "####");
    joined.keys.push_back("nothing");
    joined.Refresh();
    EXPECT_EQ(text.GetText(), "Hi pal ####");
    // The table is static and would otherwise still be loaded in the tests that follow.
    Vorn::LocalizationManager::localization_text(nullptr);
}

TEST_F(Widgets, ARowOfButtonsMarksTheLastOnePressed) {
    Engine::Entity& scroll = Engine::Entity::Create("Row", canvas, true);
    scroll.GetRectTransform()->SetSizeDelta({600, 160});
    Engine::Entity& content = Engine::Entity::Create("Content", &scroll, true);
    content.GetRectTransform()->SetSizeDelta({600, 160});
    content.AddComponent<Engine::HorizontalLayoutGroup>().SetSpacing(10);
    auto& rect = scroll.AddComponent<Engine::ScrollRect>();
    rect.SetContent(content.GetRectTransform());
    auto& row = scroll.AddComponent<Velmora::UI::SimpleRectFiller>();
    row._scrollRect = &rect;
    row._prefab = Engine::Resources::LoadTemplate("UI/Widgets/RectButton").get();
    row._activeSprite = Engine::Resources::Load<Engine::Sprite>("UI/Framework/ButtonAccept");
    row._passiveSprite = Engine::Resources::Load<Engine::Sprite>("UI/Framework/Card");
    ASSERT_TRUE(row._prefab && row._activeSprite && row._passiveSprite);
    std::vector<int> pressed;
    row.OnClick += Vorn::SafeEvent<void(int)>::Callback::Lambda([&](int i) { pressed.push_back(i); });

    // The null entries still make buttons, one for each. The second call, with a shorter list,
    // neither adds nor removes any.
    row.CreateButtons({nullptr, nullptr, nullptr});
    row.CreateButtons({nullptr});
    EXPECT_EQ(content.Children().size(), 3u) << "made once";
    harness->Step(2);
    // The holder is cast without a check, so this works only while the row's prefab carries a
    // SimpleRectButton.
    auto imageOf = [&](int i) {
        return static_cast<Velmora::UI::SimpleRectButton*>(row.Holder(i))->_image->GetSprite();
    };
    Engine::Testing::InputDriver driver(*harness);
    driver.Tap(Centre(*content.Children()[1]->GetRectTransform()));
    // The second tap moves the mark: button 2 takes the active sprite and button 1 must go back to
    // the passive one.
    driver.Tap(Centre(*content.Children()[2]->GetRectTransform()));
    EXPECT_EQ(pressed, (std::vector<int>{1, 2}));
    EXPECT_EQ(row.selectedIndex(), 2);
    EXPECT_EQ(imageOf(2), row._activeSprite);
    EXPECT_EQ(imageOf(1), row._passiveSprite);
}

TEST_F(Widgets, AnEdgeElementKeepsClearOfTheNotchAndACentredOneStays) {
    Engine::Platform::State().screenWidth = 2400;
    Engine::Platform::State().screenHeight = 1080;
    // The height left is 980 of 1080 px. At a scale factor of 2 the 100 px are 50 canvas units, so
    // the badge at -20 has to move to -20 - 50 = -70.
    Engine::Platform::State().safeArea = {0, 0, 2400, 980};  // 100 px free at the top
    canvas->GetComponent<Engine::Canvas>()->SetScaleFactor(2.0f);  // 1200 units across
    harness->Step();
    Engine::Entity& badge = Engine::Entity::Create("Badge", canvas, true);
    Engine::RectTransform& r = *badge.GetRectTransform();
    // Anchored to the middle of the top edge: only the top inset concerns it, so x must stay at
    // 30.
    r.SetAnchorMin({0.5f, 1.0f});
    r.SetAnchorMax({0.5f, 1.0f});
    r.SetAnchoredPosition({30, -20});
    auto& align = badge.AddComponent<Velmora::UI::Widgets::SafeAreaAlignment>();
    harness->Step();
    EXPECT_FLOAT_EQ(r.AnchoredPosition().y, -70.0f);
    EXPECT_FLOAT_EQ(r.AnchoredPosition().x, 30.0f);
    // A second refresh must start from the original -20 again; adding to the current place would
    // give -120.
    align.RefreshPosition();
    EXPECT_FLOAT_EQ(r.AnchoredPosition().y, -70.0f) << "measured from where it started";
    // The platform state is global, so the notch and screen size must not stay behind for other
    // tests.
    Engine::Platform::Reset();
}

TEST_F(Widgets, AttentionPulsesComeOnTheirRealTimeSchedule) {
    Engine::Entity& icon = Engine::Entity::Create("Icon");
    icon.SetActive(false);
    auto& pulse = icon.AddComponent<ButtonPulsationEffect>();
    pulse.pauseStartPulsation = 1.0f;
    // Equal bounds take the chance out of the delay: the first pulse is due at 1 + 2 = 3 s.
    pulse.delayRangeMin = pulse.delayRangeMax = 2.0f;
    icon.SetActive(true);
    harness->Advance(2.9);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1.0f) << "nothing before pause plus one delay";
    // The clock stands at 3.15 s, early in the pulse, when the scale is below 1. At 3.85 s the
    // pulse is over and the scale is 1 again.
    harness->Advance(0.25);
    EXPECT_LT(icon.GetTransform().LocalScale().x, 1.0f) << "the squash comes first";
    harness->Advance(0.7);
    EXPECT_NEAR(icon.GetTransform().LocalScale().x, 1.0f, 1e-4f);

    Engine::Entity& star = Engine::Entity::Create("Star");
    // Left at its default settings. Counted from here, it rests until at least 2.9 s, has grown by
    // 3.2 s and is back at 1 by 5.1 s.
    star.AddComponent<AnimHelperScale>();
    harness->Advance(2.9);
    EXPECT_FLOAT_EQ(star.GetTransform().LocalScale().x, 1.0f);
    harness->Advance(0.3);
    EXPECT_GT(star.GetTransform().LocalScale().x, 1.0f);
    harness->Advance(1.9);
    EXPECT_NEAR(star.GetTransform().LocalScale().x, 1.0f, 1e-4f) << "five pulses, back where it was";
}

TEST_F(Widgets, TheLoadingStripsRunWhileDarkAndJumpBackForTheNextScene) {
    Engine::Entity& screen = Engine::Entity::Create("Loading", canvas, true);
    screen.SetActive(false);
    auto strip = [&](const char* name, Engine::Vector2 at) -> Engine::RectTransform& {
        Engine::Entity& e = Engine::Entity::Create(name, &screen, true);
        e.GetRectTransform()->SetAnchoredPosition(at);
        return *e.GetRectTransform();
    };
    auto& fill = strip("Fill", {-400, 0});
    // The marker's y differs from the fill's on purpose: it shows that only x is taken from it.
    auto& fillEnd = strip("FillEnd", {0, 30});
    auto& persons = strip("Persons", {300, 0});
    auto& personsEnd = strip("PersonsEnd", {-100, 0});
    auto& loader = screen.AddComponent<LoadScreenController>();
    loader.m_fill = &fill;
    loader.m_endFillPos = &fillEnd;
    loader.m_Persons = &persons;
    loader.m_endPersonsPos = &personsEnd;
    screen.SetActive(true);
    screen.SetActive(false);
    screen.SetActive(true);  // subscribed once however often it is enabled

    // The events of a scene change are raised by hand, with no scene loading, so the strips'
    // answer to each can be checked by itself.
    Vorn::SceneManagement::SceneLoaderBase::RaiseScreenObscured();
    harness->Advance(1.1);
    EXPECT_FLOAT_EQ(fill.AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(fill.AnchoredPosition().y, 0.0f) << "the end marker's x only";
    EXPECT_FLOAT_EQ(persons.AnchoredPosition().x, -100.0f);
    // The change of scene sets the strips back to their start at once, with no frame in between.
    Engine::SceneManager::ActiveSceneChanged().Invoke(Engine::SceneInfo{}, Engine::SceneInfo{});
    EXPECT_FLOAT_EQ(fill.AnchoredPosition().x, -400.0f);
    EXPECT_FLOAT_EQ(persons.AnchoredPosition().x, 300.0f);
}

// No flow sets the rank window's show flag, so it stays closed whatever the rank keys hold; set
// by hand it shows the highest rank reached and the fill the keys give.
TEST_F(Widgets, TheRankWindowStaysClosedUnlessItsFlagIsSet) {
    Engine::Prefs::SetInt("Rang_1", 1);
    // Rank 2 is left unset, so the expected 3 is the highest rank set, not the number of ranks or
    // the end of an unbroken row.
    Engine::Prefs::SetInt("Rang_3", 1);
    // The fill is the share of the two keys, 30 / 120 = 0.25.
    Engine::Prefs::SetInt("Filling", 30);
    Engine::Prefs::SetInt("SizeFilling", 120);
    for (bool show : {false, true}) {
        SCOPED_TRACE(show);
        Engine::Entity& window = Engine::Entity::Create("Rank Window", canvas, true);
        Engine::Entity& fill = Engine::Entity::Create("Fill", &window, true);
        auto& bar = fill.AddComponent<Engine::Image>();
        auto& rank = window.AddComponent<RangChange>();
        rank.m_window = &window;
        rank.m_fill = &bar;
        rank.isShow = show;
        harness->Step();
        EXPECT_EQ(rank.IsOpen(), show);
        EXPECT_EQ(RangChange::CurrentRang(), 3);
        // A window that stays closed must not touch its bar, which keeps the image's own full
        // amount of 1.
        EXPECT_FLOAT_EQ(bar.FillAmount(), show ? 0.25f : 1.0f);
    }
}

// The game's strips join the framework's fade layer at its first darkening and show with its
// loading widgets: the fill runs in while the next scene loads, and once it is there the strips
// are hidden and back at their start for the next load.
TEST_F(Widgets, TheFadeLayerShowsTheGameStripsWhileASceneLoads) {
    Engine::Entity& systems = Engine::Entity::Create("Systems");
    // The installer has to outlive two scene loads; otherwise the reference to it would be dead
    // after the first.
    Engine::KeepAcrossSceneLoads(systems);
    auto& installer = systems.AddComponent<Velmora::UI::FadeScreenStrips>();
    // The second load shows that the same strips are used again, starting from their first
    // position, and not a second copy.
    for (const char* next : {"Map", "MainMenu"}) {
        SCOPED_TRACE(next);
        Vorn::SceneManagement::SceneLoaderBase::SwitchToScene(next);
        bool shown = false;
        // Far below any position of the fill, so the first reading replaces it; if the strips
        // never show, the later comparison with -1300 fails.
        float furthest = -10000.0f;
        // The strips show only while the load is running, so they are sampled inside the polling
        // condition and the furthest point is kept.
        ASSERT_TRUE(RunUntil([&] {
            if (Engine::Entity* strips = installer.strips(); strips && strips->IsActiveInHierarchy()) {
                shown = true;
                furthest = std::max(furthest, strips->GetTransform().Find("Fill")->GetEntity().GetRectTransform()->AnchoredPosition().x);
            }
            return !Vorn::SceneManagement::SceneLoaderBase::IsLoadingLevel();
        }));
        EXPECT_EQ(Active(), next);
        Engine::Entity* strips = installer.strips();
        ASSERT_TRUE(strips);
        ASSERT_TRUE(Vorn::ServiceFade::Instance());
        EXPECT_EQ(strips->GetParent(), &Vorn::ServiceFade::Instance()->GetEntity()) << "one copy, on the layer";
        EXPECT_TRUE(shown);
        EXPECT_GT(furthest, -1300.0f) << "the fill runs while the screen is dark";
        EXPECT_FALSE(strips->IsActiveSelf());
        // -1300 is the place the fill starts from, so the strips are ready for the next load.
        EXPECT_FLOAT_EQ(strips->GetTransform().Find("Fill")->GetEntity().GetRectTransform()->AnchoredPosition().x, -1300.0f);
    }
    EXPECT_EQ(Log().ErrorCount(), 0u);
}

}  // namespace
