// Receive zones with items dragged in by an injected finger, or moved in by code.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/foundation/DraggableItem2D.h"
#include "game/foundation/ReceivableItem.h"
#include "game/foundation/ReceiveZone2D.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace {

using Engine::Entity;
using Engine::Quaternion;
using Engine::Vector3;
using FoundationTests::ExpectNear;
using Velmora::DraggableItem2D;
using Velmora::DraggableReceivableItem;
using Velmora::ReceivableItem;
using Velmora::ReceiveZone2D;
using Velmora::TransformOverrides;
using Velmora::TransformParams;
using Action = ReceivableItem::ReceivedActionType;

// Brings items into contact with one ReceiveZone2D, by finger or by code, and checks what the zone
// does with them. A listed item that is being dragged becomes pending on contact and is received
// when its draggable is released; a listed item that nobody drags is received on contact. The
// events write lines to a shared journal, so tests can compare their order as well as their
// number. Contacts are found in fixed physics steps, which is why moves are followed by a few
// frames before anything is checked.
class ReceiveZoneTest : public FoundationTests::DragFixture {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        // The journal is static, so lines from the previous test have to be cleared here.
        journal.clear();
        // With its 2 x 2 size the zone covers x 3 to 5 and y -1 to 1, so a 1 x 1 item at y 0
        // touches it from about x 2.5. It has no body of its own; the items bring the kinematic
        // bodies.
        Entity& e = Box("Zone", {4, 0, 0}, false);
        e.GetComponent<Engine::BoxCollider2D>()->SetSize({2, 2});
        e.GetComponent<Engine::BoxCollider2D>()->SetTrigger(true);
        e.SetLayer(2);  // "Ignore Raycast": fingers reach the items over it
        zone = &e.AddComponent<ReceiveZone2D>();
        zone->itemReceived().Add(Engine::Delegate<void(ReceivableItem*)>::Lambda(
            [](ReceivableItem* item) { journal.push_back("itemReceived " + item->GetEntity().GetName()); }));
        zone->zoneEmptied().Add(Engine::Delegate<void()>::Lambda([] { journal.push_back("zoneEmptied"); }));
    }

    // A draggable item at the origin (smoothing 0: it sits under the finger).
    template <class Receivable = DraggableReceivableItem>
    Receivable& DraggedItem(const std::string& name, bool returns = true) {
        Entity& e = Box(name, {0, 0, 0});
        auto& drag = e.AddComponent<DraggableItem2D>();
        drag.m_smoothing = 0;
        drag.m_returnBackWhenReleased = returns;
        // This listener is added before the zone can add its own, so "released" leads the journal
        // and the listener count starts at 1.
        drag.released().AddListener([] { journal.push_back("released"); });
        auto& item = e.AddComponent<Receivable>();
        Watch(item);
        return item;
    }
    // An item without a draggable, moved by code.
    ReceivableItem& PlainItem(const std::string& name, Vector3 at = {-4, 0, 0}) {
        auto& item = Box(name, at).AddComponent<ReceivableItem>();
        Watch(item);
        return item;
    }
    // Notes whether the item already hangs under the zone at the moment its received event fires,
    // since that differs between a release and a reception on contact. The reference is tested
    // first, so an item that is gone counts as not placed.
    void Watch(ReceivableItem& item) {
        Engine::Ref<ReceivableItem> ref(&item);
        item.received.Add(Engine::Delegate<void(Velmora::IReceiveZone*)>::Lambda([this, ref](Velmora::IReceiveZone*) {
            const bool placed = ref && ref->GetEntity().GetParent() == &zone->GetEntity();
            journal.push_back(std::string("received ") + (placed ? "under the zone" : "before placement"));
        }));
    }
    static DraggableItem2D& Drag(ReceivableItem& item) { return *item.GetComponent<DraggableItem2D>(); }
    // Takes world units, unlike Down, MoveTo and Up, which take pixels. The touch starts at the
    // origin, where DraggedItem puts its item, and the finger is still down on return.
    void DragInto(Engine::Vector2 to) {
        Down(Px(0, 0));
        MoveTo(Px(to.x, to.y));
        h.Step(3);  // the move, then a fixed step for the contact
    }
    void Settle() { h.Step(3); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }

    static inline std::vector<std::string> journal;
    ReceiveZone2D* zone = nullptr;
};

TEST_F(ReceiveZoneTest, AListedItemReleasedInsideStopsIsSeatedAndTweensIntoItsPose) {
    auto& crown = DraggedItem("Crown");
    zone->AddItem(&crown, TransformParams(Vector3(0, 1, 0), Quaternion::Euler({0, 0, 90}), Vector3(2, 2, 1)));
    DragInto({4.5f, -0.5f});
    EXPECT_EQ(zone->pendingCount(), 1);
    Up(Px(4.5f, -0.5f));
    EXPECT_EQ(journal, (std::vector<std::string>{"released", "received under the zone", "itemReceived Crown"}));
    EXPECT_EQ(crown.GetEntity().GetParent(), &zone->GetEntity());
    ExpectNear(crown.GetTransform().Position(), {4.5f, -0.5f, 0}, 0.05f);  // the return was cancelled
    // Just past a quarter second the scale is finished but the position is still under way. From
    // local y -0.5 to 1, a linear tween over 0.5 s would be near 0.3 here, so the bound of 0.5
    // asks for one that starts fast.
    h.Advance(0.25 + 1.0 / 60);
    ExpectNear(crown.GetTransform().LocalScale(), {2, 2, 1});
    EXPECT_GT(crown.GetTransform().LocalPosition().y, 0.5f);
    EXPECT_LT(crown.GetTransform().LocalPosition().y, 1.0f);
    h.Advance(0.25);
    // The pose is local to the zone: (0, 1, 0) under a zone at (4, 0, 0) is (4, 1, 0) in the
    // world.
    ExpectNear(crown.GetTransform().Position(), {4, 1, 0});
    ExpectNear(crown.GetTransform().EulerAngles(), {0, 0, 90}, 1e-3f);
    EXPECT_FALSE(crown.collider()->IsEnabled()) << "the default action disables the colliders";
    EXPECT_FALSE(Drag(crown).IsEnabled()) << "a received draggable can no longer be dragged";
}

TEST_F(ReceiveZoneTest, AnUnlistedItemIsLeftToItsOwnRelease) {
    auto& stranger = DraggedItem("Stranger");
    DragInto({4, 0});
    EXPECT_EQ(zone->pendingCount(), 0);
    Up(Px(4, 0));
    // The item's own return to its start runs undisturbed and is finished within 0.3 s.
    h.Advance(0.3);
    ExpectNear(stranger.GetTransform().Position(), {0, 0, 0});
    EXPECT_EQ(stranger.GetEntity().GetParent(), nullptr);
    EXPECT_EQ(Count("itemReceived Stranger"), 0);
}

TEST_F(ReceiveZoneTest, DraggedAcrossAndOutWithoutAReleaseIsNotReceived) {
    auto& crown = DraggedItem("Crown");
    zone->AddItem(&crown);
    // Counted before the drag, so the checks below show the zone adding one listener on contact
    // and taking it away when the item leaves.
    const size_t listeners = Drag(crown).released().ListenerCount();
    DragInto({4, 0});
    EXPECT_EQ(Drag(crown).released().ListenerCount(), listeners + 1);
    MoveTo(Px(-3, 0));
    Settle();
    EXPECT_EQ(zone->pendingCount(), 0);
    EXPECT_EQ(Drag(crown).released().ListenerCount(), listeners);
    Up(Px(-3, 0));
    EXPECT_EQ(Count("itemReceived Crown"), 0);
    // Passing through does not use up the entry: the crown can still be received later.
    EXPECT_EQ(zone->itemCount(), 1);
}

TEST_F(ReceiveZoneTest, AForcingZoneTakesADraggedItemAtFirstContact) {
    zone->m_forceReceive = true;
    auto& crown = DraggedItem("Crown");
    zone->AddItem(&crown, TransformParams(Vector3(0, 0, 0)));
    DragInto({4, 0});
    // The finger is still down here. The zone itself ends the drag, so "released" comes first, and
    // the received event fires before the item is placed under the zone.
    EXPECT_EQ(journal, (std::vector<std::string>{"released", "received before placement", "itemReceived Crown"}));
    EXPECT_FALSE(Drag(crown).isPicked());
    EXPECT_EQ(crown.GetEntity().GetParent(), &zone->GetEntity());
    // Lifting the finger afterwards must not raise a second release for a drag that has already
    // ended.
    Up(Px(4, 0));
    EXPECT_EQ(Count("released"), 1);
}

TEST_F(ReceiveZoneTest, AnEntryWithoutAPoseOnlyReparentsTheItem) {
    auto& item = PlainItem("Filling");
    item.GetTransform().SetEulerAngles({0, 0, 30});
    item.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    zone->AddItem(&item);
    item.GetTransform().SetPosition({3.5f, 0.5f, 0});
    Settle();
    EXPECT_EQ(journal, (std::vector<std::string>{"received before placement", "itemReceived Filling"}));
    EXPECT_EQ(item.GetEntity().GetParent(), &zone->GetEntity());
    // Longer than the half second a seating tween takes, so a pose wrongly applied would show by
    // now.
    h.Advance(0.6);
    ExpectNear(item.GetTransform().Position(), {3.5f, 0.5f, 0});
    ExpectNear(item.GetTransform().EulerAngles(), {0, 0, 30}, 1e-3f);
    // The world scale is compared, because the local values may change with the new parent.
    ExpectNear(item.GetTransform().LossyScale(), {0.5f, 0.5f, 1});
}

TEST_F(ReceiveZoneTest, TheRemovalFlagAndTheActionDecideWhetherTheEntryStays) {
    struct Case {
        bool removeFlag;
        Action action;
        int countAfter;
        bool emptied;
    };
    // The entry stays only when the flag is off and the action leaves the item's component in
    // place. Destroy and RemoveComponent drop it even with the flag off.
    for (const Case& c : {Case{false, Action::DisableCollider, 1, false}, Case{true, Action::DisableCollider, 0, true},
                          Case{false, Action::Destroy, 0, true}, Case{false, Action::RemoveComponent, 0, true},
                          Case{false, Action::Nothing, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.removeFlag) + " " + std::to_string(static_cast<int>(c.action)));
        journal.clear();
        // Entries kept by an earlier round are cleared so that the count starts from 0. This
        // raises no zoneEmptied.
        zone->RemoveAll();
        zone->m_removeFromListOnRecieved = c.removeFlag;
        auto& item = PlainItem("Tooth");
        item.m_whenReceived = c.action;
        Engine::Ref<Entity> entity(&item.GetEntity());
        zone->AddItem(&item);
        bool eventsInTheFrame = false;
        // The item's event must fire while the entity still exists, even when the action is
        // Destroy. The listener refers to locals of this round, so it must not outlive it.
        item.m_received.AddListener([&] { eventsInTheFrame = entity != nullptr; });
        item.GetTransform().SetPosition({4, 0, 0});
        Settle();
        EXPECT_TRUE(eventsInTheFrame);
        EXPECT_EQ(zone->itemCount(), c.countAfter);
        EXPECT_EQ(Count("zoneEmptied"), c.emptied ? 1 : 0);
        if (c.emptied) {
            EXPECT_EQ(journal.back(), "zoneEmptied") << "emptied comes after itemReceived";
        }
        EXPECT_EQ(entity == nullptr, c.action == Action::Destroy);
        // A surviving item would still lie in the zone during the next round. The frames after it
        // let the zone notice that the contact is gone.
        if (entity) Engine::DestroyImmediate(entity.Get());
        Settle();
    }
}

TEST_F(ReceiveZoneTest, AReceivedDraggableWhoseActionIsNothingCanNoLongerBeDragged) {
    auto& crown = DraggedItem("Crown");
    crown.m_whenReceived = Action::Nothing;
    zone->AddItem(&crown);
    DragInto({4, 0});
    Up(Px(4, 0));
    EXPECT_EQ(Count("itemReceived Crown"), 1);
    // The first drag's lines are dropped, so any "released" from the second attempt would stand
    // out.
    journal.clear();
    Down(Px(4, 0));
    MoveTo(Px(2, 0));
    Up(Px(2, 0));
    EXPECT_TRUE(journal.empty()) << "the seated crown was dragged again";
}

TEST_F(ReceiveZoneTest, AnItemStillListedAndTouchingIsReceivedAgainAtEachRelease) {
    // A plain ReceivableItem beside a draggable keeps its draggability, unlike
    // DraggableReceivableItem. With the return switched off it also stays where it is let go.
    auto& tube = DraggedItem<ReceivableItem>("Tube", false);
    tube.m_whenReceived = Action::Nothing;
    zone->AddItem(&tube);
    DragInto({4, 0});
    Up(Px(4, 0));
    Down(Px(4, 0));
    // From x 4 to 4.5 the item never leaves the zone, so the second reception depends on the new
    // release and not on a new contact.
    MoveTo(Px(4.5f, 0));
    h.Step(2);
    Up(Px(4.5f, 0));
    EXPECT_EQ(Count("itemReceived Tube"), 2);
}

TEST_F(ReceiveZoneTest, AnItemWithTwoCollidersIsRegisteredAndReceivedOnce) {
    auto& crown = DraggedItem("Crown");
    // A second collider means a second contact with the zone for the same item, which must not add
    // another pending entry or listener.
    crown.GetEntity().AddComponent<Engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    crown.Awake();  // takes the second collider too and makes it a trigger
    zone->AddItem(&crown);
    DragInto({4, 0});
    EXPECT_EQ(zone->pendingCount(), 1);
    EXPECT_EQ(Drag(crown).released().ListenerCount(), 2u) << "one zone listener beside the test's";
    Up(Px(4, 0));
    Settle();
    EXPECT_EQ(Count("itemReceived Crown"), 1);
    EXPECT_EQ(zone->pendingCount(), 0);

    auto& plain = PlainItem("Plain");
    // With Nothing the colliders stay enabled, so it is not a disabled collider that prevents a
    // second reception. Without a release to wait for, each of the two contacts could otherwise
    // trigger one.
    plain.m_whenReceived = Action::Nothing;
    plain.GetEntity().AddComponent<Engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    plain.Awake();
    zone->AddItem(&plain);
    plain.GetTransform().SetPosition({4, 0, 0});
    Settle();
    EXPECT_EQ(Count("itemReceived Plain"), 1);
}

TEST_F(ReceiveZoneTest, AnItemThatLeftItsDraggableBehindIsNotReceivedAtALaterReleaseOutside) {
    Entity& handle = Box("Handle", {0, 0, 0});
    auto& drag = handle.AddComponent<DraggableItem2D>();
    drag.m_smoothing = 0;
    Entity& tipEntity = Box("Tip", {0, 0, 0});
    // The tip has no draggable of its own, so the zone has to listen to the release of the handle
    // above it.
    tipEntity.SetParent(&handle, true);
    auto& tip = tipEntity.AddComponent<ReceivableItem>();
    Watch(tip);
    zone->AddItem(&tip);
    const size_t listeners = drag.released().ListenerCount();
    DragInto({4, 0});
    EXPECT_EQ(zone->pendingCount(), 1);
    tipEntity.SetParent(nullptr, true);  // the tip is taken off the handle
    tipEntity.GetTransform().SetPosition({-4, 0, 0});
    Settle();
    EXPECT_EQ(zone->pendingCount(), 0);
    // By now the handle can no longer be reached from the tip, yet the zone must remove its
    // listener from the very draggable it subscribed to.
    EXPECT_EQ(drag.released().ListenerCount(), listeners);
    Up(Px(4, 0));
    EXPECT_EQ(Count("itemReceived Tip"), 0);
}

TEST_F(ReceiveZoneTest, TheListIsEditedByItemAndIndex) {
    auto& a = PlainItem("A");
    auto& b = PlainItem("B", {-6, 0, 0});
    zone->AddItem(&a, TransformParams(Vector3(0, 1, 0)));
    zone->AddItem(&b);
    // Replaces the item and keeps the entry's pose. B is now listed twice, at 0 and 1.
    zone->SetItem(0, &b);
    EXPECT_FALSE(zone->ContainsItem(&a));
    EXPECT_TRUE(zone->entries()[0].transformParams().Has(TransformOverrides::Position)) << "the pose is kept";
    // Index 2 is one past the end of a list of two, and setting it throws instead of appending.
    EXPECT_THROW(zone->SetItem(2, &a), std::out_of_range);
    EXPECT_THROW(zone->SetItem(-1, &a), std::out_of_range);
    EXPECT_TRUE(zone->RemoveItem(&b));
    EXPECT_FALSE(zone->RemoveItem(&a));
    // RemoveItem took out just one of the two B entries, so one is left to be counted here.
    EXPECT_EQ(zone->RemoveAll(), 1);
    EXPECT_TRUE(journal.empty()) << "removals raise nothing";
}

}  // namespace
