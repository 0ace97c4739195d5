// Dragging items with an injected finger: click or drag, the follow fraction, what a release
// does, the order of the events, pickups from code, and the presses that must not stick.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/DraggableBy2DLineItem.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/UpdateCaller.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Engine::Entity;
using Engine::Vector3;
using FoundationTests::ExpectNear;
using Velmora::DraggableItem2D;
using Velmora::UpdateCaller;

// Feeds finger, mouse and code input to draggable items and checks where they end up and what they
// report. Listeners and the move hook write event names into one shared journal, which lets a test
// compare the exact order of press, drag, release and return. Callbacks left on the update loop
// and running tweens are counted to show that a finished press leaves nothing behind. Tests that
// loop over cases destroy the item after each one, so the next press at the origin meets only its
// own item.
class Item : public DraggableItem2D {
public:
    std::vector<std::string>* journal = nullptr;
    void OnMoveToDefaultCompleted() override {
        if (journal) journal->push_back("moved");
    }
};

class DraggableItemTest : public FoundationTests::DragFixture {
protected:
    // T needs a journal pointer like Item's, which is why the line item tests build theirs from
    // Box directly. The journal is shared, so with two items it can't tell which of them reported.
    template <class T = Item>
    T& MakeItem(Vector3 at = {0, 0, 0}, float smoothing = 0.5f) {
        T& item = Box("Item", at).template AddComponent<T>();
        item.m_smoothing = smoothing;
        item.journal = &journal;
        item.clicked().AddListener([this] { journal.push_back("clicked"); });
        item.picked().AddListener([this] { journal.push_back("picked"); });
        item.dragged().AddListener([this] { journal.push_back("dragged"); });
        item.released().AddListener([this] { journal.push_back("released"); });
        return item;
    }
    // Finger down on the item at the origin, then one move that starts the drag.
    void StartDrag(Engine::Vector2 to) {
        Down(Px(0, 0));
        MoveTo(to);
    }
    int Count(const std::string& event) const { return static_cast<int>(std::count(journal.begin(), journal.end(), event)); }
    // The instance can be null, which counts as no callbacks.
    static size_t LoopCallbacks() {
        UpdateCaller* loop = UpdateCaller::UnsafeInstance();
        return loop ? loop->CallbackCount(UpdateCaller::Loop::Update) : 0;
    }
    // Outlives the harness: tearing the runtime down releases held items, which reports.
    static inline std::vector<std::string> journal;
    void SetUp() override {
        DragFixture::SetUp();
        // The journal is static, so whatever an earlier test's teardown reported is still in it
        // here.
        journal.clear();
    }
};

TEST_F(DraggableItemTest, ATapIsAClickAndNothingMoves) {
    Item& item = MakeItem();
    Down(Px(0, 0));
    MoveTo(Px(0.2f, 0));
    Up(Px(0.2f, 0));
    h.Advance(0.5);
    // Clicked and released frame a press whether or not it turns into a drag; picked is the event
    // that marks the drag, and it is absent here.
    EXPECT_EQ(journal, (std::vector<std::string>{"clicked", "released"}));
    ExpectNear(item.GetTransform().Position(), {0, 0, 0});
    EXPECT_EQ(Engine::Tweens::TotalPlaying(), 0);
    EXPECT_EQ(LoopCallbacks(), 0u);
}

TEST_F(DraggableItemTest, APressBecomesADragExactlyAtTheThreshold) {
    struct Case {
        float dx, dy;
        int threshold;  // of the event system
        bool drags;
    };
    // The distance is measured in a straight line and the threshold itself counts: (4.8, 6.4) is
    // exactly 8 long and drags, while (4.8, 6.3) is about 7.92 and stays a click.
    for (const Case& c : {Case{8, 0, 8, true}, Case{7.99f, 0, 8, false}, Case{0, -8, 8, true},
                          Case{4.8f, 6.4f, 8, true}, Case{4.8f, 6.3f, 8, false}, Case{20, 0, 20, true},
                          Case{19.9f, 0, 20, false}}) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy) + " / " + std::to_string(c.threshold));
        Engine::EventSystem::Current()->SetDragThreshold(c.threshold);
        Item& item = MakeItem();
        journal.clear();
        Down(Px(0, 0));
        MoveTo({Px(0, 0).x + c.dx, Px(0, 0).y + c.dy});
        EXPECT_EQ(item.isPicked(), c.drags);
        Up({Px(0, 0).x + c.dx, Px(0, 0).y + c.dy});
        EXPECT_EQ(Count("picked"), c.drags ? 1 : 0);
        Engine::DestroyImmediate(&item.GetEntity());
        h.Step();
    }
}

TEST_F(DraggableItemTest, TheFollowFractionIsAppliedOncePerFrame) {
    struct Case {
        float smoothing;
        float firstFrame, secondFrame;  // x after the first and second drag frame, finger held at x = 2
    };
    // With 0.5, each frame leaves 0.475 of the distance to the finger: 2 - 2 * 0.475 = 1.05, then
    // 2 - 2 * 0.475 * 0.475 = 1.549. With 0 the item reaches the finger in one frame, and with 1.1
    // it does not move at all.
    for (const Case& c : {Case{0.0f, 2.0f, 2.0f}, Case{0.5f, 1.05f, 2.0f - 2.0f * 0.475f * 0.475f},
                          Case{1.1f, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.smoothing);
        Item& item = MakeItem({0, 0, 0}, c.smoothing);
        StartDrag(Px(2, 0));
        h.Step();
        EXPECT_NEAR(item.GetTransform().Position().x, c.firstFrame, 1e-4f);
        h.Step();
        EXPECT_NEAR(item.GetTransform().Position().x, c.secondFrame, 1e-4f);
        // In the first and last case the second frame changes nothing, so isDragging is false
        // although the finger is still down.
        EXPECT_EQ(item.isDragging(), c.firstFrame != c.secondFrame) << "isDragging tells whether the last frame moved it";
        Up(Px(2, 0));
        Engine::DestroyImmediate(&item.GetEntity());
        h.Step();
    }
}

TEST_F(DraggableItemTest, AReleaseReturnsGlidesOrStops) {
    struct Case {
        bool returns, glides;
        Vector3 after;
    };
    // After one frame the item is at 1.05 with the finger at 2. It then goes back to its start,
    // carries on to the finger's last position, or stays where it is.
    for (const Case& c : {Case{true, false, {0, 0, 0}}, Case{false, true, {2, 0, 0}}, Case{false, false, {1.05f, 0, 0}}}) {
        SCOPED_TRACE(std::string(c.returns ? "returns" : "") + (c.glides ? "glides" : ""));
        Entity& holder = Entity::Create("Holder");
        Item& item = MakeItem();
        item.GetEntity().SetParent(&holder, true);
        // Called after the parenting, so that the holder is part of the defaults; a returning item
        // has to end up under it again.
        item.CollectDefaults(true);
        item.m_returnBackWhenReleased = c.returns;
        item.m_allowMovementAfterRelease = c.glides;
        EXPECT_FLOAT_EQ(item.returnBackTime(), c.returns ? 0.25f : 0.0f);
        // Instruments lift the item out of its holder while it is dragged.
        item.picked().AddListener([&item] { item.GetEntity().SetParent(nullptr, true); });
        StartDrag(Px(2, 0));
        h.Step();
        Up(Px(2, 0));
        EXPECT_TRUE(std::isinf(item.m_LastWorldPosition().x));
        // The return time plus two frames of slack.
        h.Advance(0.25 + 2.0 / 60);
        ExpectNear(item.GetTransform().Position(), c.after);
        // Only the return restores the parent. In the other two cases the item stays lifted out.
        EXPECT_EQ(item.GetEntity().GetParent() == &holder, c.returns);
        Engine::DestroyImmediate(&holder);
        Engine::DestroyImmediate(&item.GetEntity());
        h.Step();
    }
}

TEST_F(DraggableItemTest, EventsComeInTheirOrderAndTheMoveHookAfterTheRelease) {
    Item& item = MakeItem();
    item.m_returnBackWhenReleased = true;
    item.m_whenPickedParams = Velmora::TransformParams(Engine::Quaternion::Identity(), Vector3(1.2f, 1.2f, 1));
    // Starts at -1 to tell a listener that never ran from one that saw no tweens.
    int tweensAtPicked = -1;
    item.picked().AddListener([&] { tweensAtPicked = Engine::Tweens::TotalPlaying(); });
    StartDrag(Px(2, 0));
    // No dragged yet: it is reported by the frames that follow the finger, here the two stepped
    // below.
    EXPECT_EQ(journal, (std::vector<std::string>{"clicked", "picked"}));
    EXPECT_EQ(tweensAtPicked, 2) << "picked comes after the picked rotate and scale tweens started";
    h.Step(2);
    Up(Px(2, 0));
    h.Advance(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"clicked", "picked", "dragged", "dragged", "released", "moved"}));
    ExpectNear(item.GetTransform().LocalScale(), {1, 1, 1});
}

TEST_F(DraggableItemTest, AReleasedListenerThatForcesTheReleaseKeepsTheItemWhereTheFingerLeftIt) {
    Item& item = MakeItem();
    item.m_returnBackWhenReleased = true;
    // Forces a release from inside the report of a release. The inner call has to stop the return
    // without reporting again, or the listener would call itself without end.
    item.released().AddListener([&item] { item.ForceRelease(); });
    StartDrag(Px(2, 0));
    h.Step();
    Up(Px(2, 0));
    h.Advance(0.5);
    // One follow frame had brought the item to 1.05, and with the return stopped it stays there.
    ExpectNear(item.GetTransform().Position(), {1.05f, 0, 0});
    EXPECT_EQ(Count("moved"), 0) << "the killed return ran its finished step";
    EXPECT_EQ(Count("released"), 1);
}

TEST_F(DraggableItemTest, PickupsFromCodeFollowThePointerAndAreIgnoredWhilePressed) {
    Item& item = MakeItem();
    Engine::Input::InjectMouseMove(Px(-2, 1));
    // The injected position has to be processed before the pickup, which follows the pointer from
    // where it is.
    h.Step();
    item.Pickup();
    EXPECT_EQ(journal, (std::vector<std::string>{"clicked", "picked"}));
    item.Pickup();
    item.Pickup(0);
    EXPECT_EQ(Count("picked"), 1) << "a pickup while pressed does nothing";
    // Twenty frames at 0.475 each leave less than a millionth of the distance, well inside the
    // tolerance.
    h.Step(20);
    ExpectNear(item.GetTransform().Position(), {-2, 1, 0}, 1e-3f);
    item.ForceRelease();
    EXPECT_EQ(Count("released"), 1);

    journal.clear();
    item.Pickup(3);
    EXPECT_TRUE(journal.empty()) << "a pickup with a finger that is not down does nothing";
    Engine::Input::InjectTouchBegin(3, Px(4, -1));
    // The touch only counts as down once a frame has taken it in; then the same pickup that was
    // ignored above works.
    h.Step();
    item.Pickup(3);
    EXPECT_EQ(Count("picked"), 1);
    Engine::Input::InjectTouchMove(3, Px(3, -1));
    h.Step(20);
    EXPECT_NEAR(item.GetTransform().Position().x, 3, 1e-3f);
}

// ---- presses that must not stick to the finger ----

TEST_F(DraggableItemTest, APressOnAnItemHeldFromCodeDoesNotLeaveAClickStepBehind) {
    Item& item = MakeItem();
    item.Pickup();
    Down(Px(0, 0));
    Up(Px(0, 0));
    item.ForceRelease();
    EXPECT_EQ(LoopCallbacks(), 0u);
    journal.clear();
    // The pointer moves far beyond the drag threshold with no button down. A click step still on
    // the loop would take this for the start of a drag.
    Engine::Input::InjectMouseMove(Px(3, 3));
    h.Step(5);
    EXPECT_TRUE(journal.empty()) << "the idle item started a drag by itself";
    EXPECT_FALSE(item.isPicked());
}

TEST_F(DraggableItemTest, APickupTakesOverFromAReturnStillRunning) {
    Item& item = MakeItem();
    item.m_returnBackWhenReleased = true;
    StartDrag(Px(2, 0));
    h.Step();
    Up(Px(2, 0));
    Engine::Input::InjectMouseMove(Px(-3, 0));
    // One frame into the return, so its tween is still running when the pickup comes.
    h.Step();
    item.Pickup();
    // Longer than the 0.25 second return, so a surviving tween would have finished and reported
    // moved by now.
    h.Advance(0.5);
    EXPECT_EQ(Count("moved"), 0) << "the old return finished while the item was held";
    EXPECT_NEAR(item.GetTransform().Position().x, -3, 1e-3f);
    // Unlike ForceRelease, this release sends the item back to its default place, and the hook
    // runs once on arrival.
    item.ForceReleaseWithMove();
    h.Advance(0.5);
    EXPECT_EQ(Count("moved"), 1);
    ExpectNear(item.GetTransform().Position(), {0, 0, 0});
}

TEST_F(DraggableItemTest, RegainingFocusLetsGoOfPressedItemsOnly) {
    Item& held = MakeItem();
    held.m_returnBackWhenReleased = true;
    Item& seated = MakeItem({3, 3, 0});
    seated.m_returnBackWhenReleased = true;
    // It can return and is away from its default place, so a release applied to all items would
    // pull it back to (3, 3).
    seated.GetTransform().SetPosition({-3, -3, 0});  // placed elsewhere by a zone, idle
    StartDrag(Px(2, 0));
    h.Step();
    journal.clear();
    h.GetRuntime().SendApplicationFocus(false);
    EXPECT_TRUE(journal.empty()) << "losing focus releases nothing";
    h.GetRuntime().SendApplicationFocus(true);
    // Both items write to the same journal, so a single entry also shows that the idle one
    // reported nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"released"}));
    h.Advance(0.5);
    ExpectNear(held.GetTransform().Position(), {0, 0, 0});
    ExpectNear(seated.GetTransform().Position(), {-3, -3, 0});
}

TEST_F(DraggableItemTest, AHeldItemThatIsDisabledOrDestroyedEndsItsPress) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        Item& item = MakeItem();
        journal.clear();
        StartDrag(Px(2, 0));
        h.Step();
        if (destroy)
            Engine::Destroy(&item.GetEntity());
        else
            item.SetEnabled(false);
        // Gives the destruction a frame to take effect; the disabled item goes through the same
        // step.
        h.Step();
        EXPECT_EQ(Count("released"), 1);
        EXPECT_EQ(LoopCallbacks(), 0u) << "the drag step stayed on the loop";
        if (!destroy) {
            const Vector3 at = item.GetTransform().Position();
            // The finger is still down at this point, and moving it must no longer pull the
            // disabled item along.
            MoveTo(Px(-3, 0));
            ExpectNear(item.GetTransform().Position(), at);
            Engine::DestroyImmediate(&item.GetEntity());
        }
        // Lifts the finger so that the second pass starts with a fresh press.
        Up(Px(-3, 0));
    }
}

// ---- the line item ----

TEST_F(DraggableItemTest, TheAngleIsStoredWrappedIntoOneTurn) {
    auto& line = Box("Line", {0, 0, 0}).AddComponent<Velmora::DraggableBy2DLineItem>();
    // Whole turns are added or removed until the angle is at least 0 and below 360: -90 + 360 =
    // 270, 725 - 720 = 5, -370 + 720 = 350. A full turn is stored as 0.
    for (auto [given, stored] : std::vector<std::pair<float, float>>{
             {-90, 270}, {725, 5}, {-370, 350}, {-720, 0}, {360, 0}, {45, 45}}) {
        line.setAngleInDegrees(given);
        EXPECT_FLOAT_EQ(line.angleInDegrees(), stored) << given;
    }
}

TEST_F(DraggableItemTest, ALineItemStaysOnItsGuideWhateverTheFingerDoes) {
    struct Case {
        float positive, negative, angle;
        Engine::Vector2 finger;
        Vector3 expected;
    };
    // The finger is projected onto the guide and cut off at its ends. At angle 0 the guide is
    // vertical: (3, 3) projects to 3 and is cut to 0.5, (-2, -4) to -4 and is cut to -1, and (2,
    // 0.2) is inside and stays at 0.2. At 90 degrees the positive side points to -x, so (-4, 1)
    // gives 4, cut to 2.
    for (const Case& c : {Case{0.5f, 1, 0, {3, 3}, {0, 0.5f, 0}}, Case{0.5f, 1, 0, {-2, -4}, {0, -1, 0}},
                          Case{0.5f, 1, 0, {2, 0.2f}, {0, 0.2f, 0}}, Case{2, 0, 90, {-4, 1}, {-2, 0, 0}},
                          Case{0, 0, 0, {3, 3}, {0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.finger.x) + ", " + std::to_string(c.finger.y));
        auto& line = Box("Line", {0, 0, 0}).AddComponent<Velmora::DraggableBy2DLineItem>();
        // No smoothing, so the item is at its final place after the first frame.
        line.m_smoothing = 0;
        line.m_positiveOffset = c.positive;
        line.m_negativeOffset = c.negative;
        line.setAngleInDegrees(c.angle);
        StartDrag(Px(c.finger.x, c.finger.y));
        h.Step(2);
        const Vector3 at = line.GetTransform().Position();
        // Aimed at the last case, whose guide has no length: a direction found by dividing by that
        // length would be NaN.
        EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y));
        ExpectNear(at, c.expected, 1e-3f);
        Up(Px(c.finger.x, c.finger.y));
        Engine::DestroyImmediate(&line.GetEntity());
        h.Step();
    }
}

}  // namespace
