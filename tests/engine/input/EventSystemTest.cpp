/*
 * Sends simulated mouse and touch input through a PointerScene and checks which entities hear
 * about it, and in what order. Handlers on the entities append text to the scene's journal as
 * events reach them. The tests then compare the whole journal, a filtered part of it, or the count
 * of one line. Where a test has several stages it clears the journal between them, so that each
 * comparison sees only the latest input.
 */
#include <gtest/gtest.h>

#include "tests/engine/input/PointerTestSupport.h"

using namespace Engine;
using namespace PointerTest;

namespace {

// Keeps the journal's order, not the order of the events argument. The colon is part of the match,
// so "box:click" is kept for "click", while "parent:click@over" is not.
Journal Only(const Journal& j, std::initializer_list<const char*> events) {
    Journal out;
    for (const auto& line : j)
        for (const char* e : events)
            if (line.ends_with(std::string(":") + e)) out.push_back(line);
    return out;
}

TEST(EventSystem, ClickUnderTheThresholdDragAtIt) {
    struct Case {
        float pixels;
        bool click;
        bool drag;
    };
    // The default threshold is 8 pixels and belongs to the drag side: 7.9 still clicks, 8 drags.
    // Each case expects exactly one of the two.
    const Case cases[] = {{0, true, false}, {7, true, false}, {7.9f, true, false}, {8, false, true}, {30, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels << " pixels");
        PointerScene s;
        s.Box("box", {0, 0, 0});
        // The shape is 24 pixels wide: a move of up to 11 ends over it.
        Vector2 from = PointerScene::At(-0.45f, 0);
        s.driver.Drag(from, from + Vector2(c.pixels, 0), 4);
        const Journal& j = s.journal;
        EXPECT_EQ(std::count(j.begin(), j.end(), "box:click"), c.click ? 1 : 0);
        EXPECT_EQ(std::count(j.begin(), j.end(), "box:begin"), c.drag ? 1 : 0);
        EXPECT_EQ(std::count(j.begin(), j.end(), "box:end"), c.drag ? 1 : 0);
        // The 30 pixel move ends outside the 24 pixel shape, yet the up still arrives: it goes to
        // the object that took the press.
        EXPECT_EQ(std::count(j.begin(), j.end(), "box:down"), 1);
        EXPECT_EQ(std::count(j.begin(), j.end(), "box:up"), 1);
    }
}

TEST(EventSystem, ReleasedAwayFromThePressedObjectIsNoClick) {
    PointerScene s;
    s.Box("a", {-2, 0, 0});
    s.Box("b", {2, 0, 0});
    s.events->SetDragThreshold(1000);  // no drag: only where it ends matters
    s.driver.Drag(PointerScene::At(-2, 0), PointerScene::At(2, 0), 3);
    // The up goes to a although the finger is over b by then. A click needs press and release on
    // the same object, so neither gets one.
    EXPECT_EQ(Only(s.journal, {"down", "up", "click"}), (Journal{"a:down", "a:up"}));
}

TEST(EventSystem, TheSpriteDrawnOnTopIsHitFirstAndParentsHandleForChildren) {
    PointerScene s;
    auto& parent = Entity::Create("parent");
    // The parent listens for clicks only, which is why the tap below leaves a single line. That
    // line names the handler first and the object that was hit after the @.
    parent.AddComponent<ClickOnly>().journal = &s.journal;
    s.Box("under", {0, 0, 0}, 1, nullptr);
    s.Box("over", {0.3f, 0, 0}, 5, &parent, /*record=*/false);
    auto hits = s.events->RaycastAll(PointerScene::At(0.1f, 0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].entity->GetName(), "over");
    EXPECT_EQ(hits[1].entity->GetName(), "under");
    EXPECT_EQ(hits[0].sortingOrder, 5);
    s.driver.Tap(PointerScene::At(0.1f, 0));
    EXPECT_EQ(s.journal, (Journal{"parent:click@over"})) << "the child has no handler: its parent takes the click";
    s.journal.clear();
    // This point lies left of "over", so the tap reaches "under", which has its own recorder.
    s.driver.Tap(PointerScene::At(-0.4f, 0));
    EXPECT_EQ(Only(s.journal, {"click"}), (Journal{"under:click"}));
}

TEST(EventSystem, EnterAndExitFollowTheMouseThroughTheHierarchy) {
    PointerScene s;
    auto& group = Entity::Create("group");
    group.AddComponent<Recorder>().journal = &s.journal;
    s.Box("left", {-1, 0, 0}, 0, &group);
    s.Box("right", {1, 0, 0}, 0, &group);
    Input::InjectMouseMove(PointerScene::At(-1, 0));
    s.harness.Step();
    // Enter starts at the hit object and climbs to its parents; the group has no box of its own
    // and is entered through its child.
    EXPECT_EQ(s.journal, (Journal{"left:enter", "group:enter"}));
    s.journal.clear();
    Input::InjectMouseMove(PointerScene::At(1, 0));
    s.harness.Step();
    EXPECT_EQ(s.journal, (Journal{"left:exit", "right:enter"})) << "the shared parent stays entered";
    s.journal.clear();
    Input::InjectMouseMove(PointerScene::At(5, 3));
    s.harness.Step();
    EXPECT_EQ(s.journal, (Journal{"right:exit", "group:exit"}));
    s.journal.clear();
    s.driver.Tap(PointerScene::At(1, 0));
    // A touch pointer exists only while the finger is down, so one tap enters and leaves the whole
    // chain, child before parent both times.
    EXPECT_EQ(Only(s.journal, {"enter", "exit"}), (Journal{"right:enter", "group:enter", "right:exit", "group:exit"}))
        << "a finger leaves when it lifts";
}

TEST(EventSystem, MouseClicksWorkAndTouchesAreNotCountedTwice) {
    PointerScene s;
    s.Box("box", {0, 0, 0});
    // Input can present a mouse as a touch and a touch as a mouse. If both sides became pointers,
    // each line would appear twice.
    s.driver.Click(PointerScene::At(0, 0));
    EXPECT_EQ(Only(s.journal, {"down", "up", "click"}), (Journal{"box:down", "box:up", "box:click"}))
        << "the mouse's simulated touch is not a second pointer";
    s.journal.clear();
    s.driver.Tap(PointerScene::At(0, 0));
    EXPECT_EQ(Only(s.journal, {"down", "up", "click"}), (Journal{"box:down", "box:up", "box:click"}))
        << "the touch's mouse is not a second pointer";
}

// Stands in for the UI toolkit's raycaster: everything in the lower-left 100x100 pixels is a button.
struct FakeUiRaycaster : IRaycaster {
    // Not owned, and must be set before a raycast hits the corner, since it is copied into the
    // result as it is.
    Entity* button = nullptr;
    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) override {
        if (data.position.x < 100 && data.position.y < 100) {
            RaycastResult r;
            r.entity = button;
            out.push_back(r);
        }
    }
    int SortOrderPriority() const override { return 0; }
    bool IsUI() const override { return true; }
};

TEST(EventSystem, UiHitsComeBeforeSpritesAndTellThePointerIsOverUi) {
    PointerScene s;
    // The high sorting order shows that UI hits come first whatever order the sprite has.
    s.Box("sprite", {-5, -3.5f, 0}, 100);  // at pixel (40, 36), under the fake UI
    FakeUiRaycaster ui;
    ui.button = &Entity::Create("button");
    ui.button->AddComponent<Recorder>().journal = &s.journal;
    // Registers the address of a local, so it has to be unregistered before ui goes out of scope.
    IRaycaster::Register(&ui);
    auto hits = s.events->RaycastAll({40, 36});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].entity->GetName(), "button");
    Input::InjectMouseMove({40, 36});
    s.harness.Step();
    // Id -1 stands for the mouse pointer. The answer is read after a step, once the injected move
    // has been processed.
    EXPECT_TRUE(s.events->IsPointerOverUI(-1));
    Input::InjectMouseMove({200, 200});
    s.harness.Step();
    EXPECT_FALSE(s.events->IsPointerOverUI(-1));
    IRaycaster::Unregister(&ui);
    s.harness.Step();
    EXPECT_FALSE(s.events->IsPointerOverUI(-1));
}

TEST(EventSystem, ThereIsOneCurrentSystemAndSelectionChangesOnPress) {
    PointerScene s;
    // The scene already has a system, so EnsureExists returns that one instead of creating a
    // second.
    EXPECT_EQ(&EventSystem::EnsureExists(), s.events);
    EXPECT_EQ(EventSystem::Current(), s.events);
    s.Box("box", {0, 0, 0});
    auto& other = Entity::Create("selected");
    s.events->SetSelectedObject(&other);
    EXPECT_EQ(s.events->SelectedObject(), &other);
    s.driver.Tap(PointerScene::At(0, 0));
    EXPECT_EQ(s.events->SelectedObject(), nullptr) << "pressing something that cannot be selected clears it";
    s.events->SetEnabled(false);
    // Disabling takes effect at once: there is no current system even before the next step.
    EXPECT_EQ(EventSystem::Current(), nullptr);
    s.journal.clear();
    s.driver.Tap(PointerScene::At(0, 0));
    EXPECT_TRUE(s.journal.empty()) << "a disabled system sends nothing";
}

struct Throwing : Behaviour, IPointerClickHandler {
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST(EventSystem, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    PointerScene s;
    auto& box = s.Box("box", {0, 0, 0});
    // Sits on the same entity as the recorder that Box added. The exception must not leave Tap,
    // its text must reach the log, and the recorder must still be called exactly once.
    box.AddComponent<Throwing>();
    s.driver.Tap(PointerScene::At(0, 0));
    EXPECT_TRUE(s.harness.GetLog().Contains("boom"));
    EXPECT_EQ(std::count(s.journal.begin(), s.journal.end(), "box:click"), 1);
}

// Writes bare message names without the entity, which suits a single shape. Set journal before any
// input arrives, because Note uses it unchecked.
class MouseRecorder : public Behaviour, public MouseMessages {
public:
    Journal* journal = nullptr;
    void Note(const char* what) { journal->push_back(std::string(what)); }
    void OnMouseDown() override { Note("Down"); }
    void OnMouseUp() override { Note("Up"); }
    void OnMouseUpAsButton() override { Note("UpAsButton"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseExit() override { Note("Exit"); }
    void OnMouseOver() override { Note("Over"); }
};

TEST(MouseMessages, FollowTheMouseAndTouchesOverTheTopShape) {
    PointerScene s;
    // Leaves out the usual recorder, so the journal holds nothing but these messages and can be
    // compared whole.
    auto& box = s.Box("box", {0, 0, 0}, 0, nullptr, false);
    box.AddComponent<MouseRecorder>().journal = &s.journal;
    s.driver.Click(PointerScene::At(0, 0));
    // UpAsButton comes before Up and needs the release to be over the pressed shape. Over follows
    // Enter, Down and Up in turn.
    EXPECT_EQ(s.journal, (Journal{"Enter", "Over", "Down", "Over", "UpAsButton", "Up", "Over"}));
    s.journal.clear();
    Input::InjectMouseMove(PointerScene::At(4, 0));
    s.harness.Step();
    EXPECT_EQ(s.journal, (Journal{"Exit"}));
    s.journal.clear();
    s.driver.Drag(PointerScene::At(0, 0), PointerScene::At(3, 0), 2);
    // Drag goes on after Exit, because the pressed shape keeps the pointer until it is released.
    EXPECT_EQ(s.journal, (Journal{"Down", "Enter", "Over", "Drag", "Exit", "Drag", "Up"}))
        << "a finger presses where it lands; released away: Up without UpAsButton";
}

}  // namespace
