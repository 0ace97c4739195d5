/*
 * Turns trigger contacts into receipts for the items on its list. An enter either receives the
 * item at once, noting it in m_touching, or parks it in m_pendingItems and m_actions until its
 * draggable is released; an exit undoes that bookkeeping. The two pending lists run in parallel,
 * one index for both, so they must grow and shrink together. Both routes end in Receive, which
 * updates the list, notifies the item, moves it under the zone and raises the zone's events.
 */
#include "game/foundation/ReceiveZone2D.h"

#include <stdexcept>
#include <string>

#include "engine/core/Entity.h"
#include "engine/tween/TransformTweens.h"

namespace Velmora {

void ReceiveZone2D::Awake() {
    // A collider assigned beforehand takes precedence over the one found on the object.
    if (!m_collider) m_collider = GetComponent<Engine::Collider2D>();
}

// ---- the list ----

void ReceiveZone2D::AddItem(ReceivableItem* item) { m_receiveItems.emplace_back(item); }

void ReceiveZone2D::AddItem(ReceivableItem* item, const TransformParams& params) { m_receiveItems.emplace_back(item, params); }

void ReceiveZone2D::SetItem(int32_t index, ReceivableItem* item) {
    if (index < 0 || index >= itemCount())
        throw std::out_of_range("index: " + std::to_string(index) + " is outside the " + std::to_string(itemCount()) +
                                " entries of the zone");
    m_receiveItems[static_cast<size_t>(index)].SetItem(item);
}

// Finds the first entry of the item; a null or destroyed item gives -1.
int32_t ReceiveZone2D::IndexOf(const ReceivableItem* item) const {
    if (!Engine::IsAlive(item)) return -1;
    for (size_t i = 0; i < m_receiveItems.size(); ++i)
        if (m_receiveItems[i].item() == item) return static_cast<int32_t>(i);
    return -1;
}

bool ReceiveZone2D::RemoveItem(ReceivableItem* item) {
    const int32_t index = IndexOf(item);
    if (index < 0) return false;
    // Erases one entry only, so an item listed twice remains accepted through its other entry.
    m_receiveItems.erase(m_receiveItems.begin() + index);
    return true;
}

int32_t ReceiveZone2D::RemoveAll() {
    const int32_t count = itemCount();
    m_receiveItems.clear();
    return count;
}

bool ReceiveZone2D::ContainsItem(const ReceivableItem* item) const { return IndexOf(item) >= 0; }

// ---- contacts ----

IDraggableItem* ReceiveZone2D::FindDraggable(const ReceivableItem& item) {
    // The draggable may sit on a parent of the item's object, so the search goes up the hierarchy.
    return item.GetEntity().GetComponentInParent<IDraggableItem>(true);
}

int ReceiveZone2D::PendingIndexOf(const ReceivableItem* item) const {
    for (int i = 0; i < m_pendingItems.Count(); ++i)
        if (m_pendingItems[i].Get() == item) return i;
    return -1;
}

int ReceiveZone2D::TouchingIndexOf(const ReceivableItem* item) const {
    for (int i = 0; i < m_touching.Count(); ++i)
        if (m_touching[i].item.Get() == item) return i;
    return -1;
}

void ReceiveZone2D::OnTriggerEnter2D(Engine::Collider2D& other) {
    ReceivableItem* item = other.GetEntity().GetComponent<ReceivableItem>();
    if (!Engine::IsAlive(item)) return;
    // A second collider of an item already in contact adds to its count, nothing more: one
    // registration (and one receipt) per item.
    if (const int pending = PendingIndexOf(item); pending >= 0) {
        // The entry is changed as a copy and written back through Set.
        Pending counted = m_actions[pending];
        ++counted.contacts;
        m_actions.Set(pending, counted);
        return;
    }
    if (const int touching = TouchingIndexOf(item); touching >= 0) {
        m_touching.Set(touching, {m_touching[touching].item, m_touching[touching].contacts + 1});
        return;
    }
    // Checked after the contact counts, so an item taken off the list while touching still has its
    // contacts counted. An unlisted item leaves no record, and adding it to the list during
    // contact takes effect only at a later enter.
    if (!ContainsItem(item)) return;

    IDraggableItem* draggable = FindDraggable(*item);
    if (m_forceReceive || !draggable) {
        // Recorded before the receipt. The item may stay on the list, and its second collider
        // would otherwise bring a second receipt.
        m_touching.Add({item, 1});
        Receive(*item, Path::Immediate, nullptr);
        return;
    }
    // The listener runs at some later release, by which time the item or the draggable may be
    // destroyed; it therefore holds references and checks both.
    Engine::Ref<ReceivableItem> itemRef(item);
    Engine::Ref<Engine::Behaviour> draggableRef(&draggable->self());
    ReleaseListener listener = ReleaseListener::Lambda(
        [this, itemRef, draggableRef] {
            auto* released = dynamic_cast<IDraggableItem*>(draggableRef.Get());
            if (itemRef && released) Receive(*itemRef, Path::Release, released);
        },
        this);
    // Both lists are extended before subscribing, and the stored listener is the one
    // RemovePendingAt later unsubscribes.
    m_pendingItems.Add(itemRef);
    m_actions.Add({listener, draggableRef, 1});
    draggable->released().AddListener(listener);
}

void ReceiveZone2D::OnTriggerExit2D(Engine::Collider2D& other) {
    DropDeadContacts();
    ReceivableItem* item = other.GetEntity().GetComponent<ReceivableItem>();
    if (!Engine::IsAlive(item)) return;
    if (const int touching = TouchingIndexOf(item); touching >= 0) {
        // An item with two colliders counts 2, then 1, and is forgotten at 0. After that a new
        // enter can receive it again if it is still listed.
        const int left = m_touching[touching].contacts - 1;
        if (left > 0)
            m_touching.Set(touching, {m_touching[touching].item, left});
        else
            m_touching.RemoveAt(touching);
        return;
    }
    const int index = PendingIndexOf(item);
    if (index < 0) return;
    // The release subscription lasts until the item's last collider has left.
    if (m_actions[index].contacts > 1) {
        Pending counted = m_actions[index];
        --counted.contacts;
        m_actions.Set(index, counted);
        return;
    }
    RemovePendingAt(index);
}

void ReceiveZone2D::RemovePendingAt(int index) {
    // Unsubscribed from the draggable it was subscribed to, wherever the item is now.
    if (auto* draggable = dynamic_cast<IDraggableItem*>(m_actions[index].draggable.Get()))
        draggable->released().RemoveListener(m_actions[index].listener);
    // The same index leaves both lists, after the listener has been read from the entry.
    m_actions.RemoveAt(index);
    m_pendingItems.RemoveAt(index);
}

void ReceiveZone2D::DropDeadContacts() {
    // An item destroyed while touching may end its contact unreadable: its registration goes
    // here instead, so no listener stays behind on a draggable that lives on.
    for (int i = m_pendingItems.Count(); i-- > 0;)
        if (!m_pendingItems[i]) RemovePendingAt(i);
    // Walking backwards keeps the indices still to be visited valid while entries are removed.
    for (int i = m_touching.Count(); i-- > 0;)
        if (!m_touching[i].item) m_touching.RemoveAt(i);
}

// ---- receipt ----

void ReceiveZone2D::Receive(ReceivableItem& item, Path path, IDraggableItem* draggable) {
    // The item may have left the list between its enter and the release, in which case the release
    // does nothing.
    const int32_t index = IndexOf(&item);
    if (index < 0) return;
    // Copied because the erase below would invalidate a reference, while the placement still needs
    // the entry.
    const ReceivableEntry entry = m_receiveItems[static_cast<size_t>(index)];
    const auto action = item.whenReceived();
    // Items whose component or object is about to be destroyed leave the list whatever the flag
    // says, so no dead entry stays behind.
    if (m_removeFromListOnRecieved || action == ReceivableItem::ReceivedActionType::RemoveComponent ||
        action == ReceivableItem::ReceivedActionType::Destroy)
        m_receiveItems.erase(m_receiveItems.begin() + index);

    Engine::Ref<ReceivableItem> itemRef(&item);
    // The order differs by route: an immediate receipt runs the item's own action before the zone
    // moves it, a release moves it first. The reference is tested before each item call because
    // the steps ahead of it run other code that may destroy the item.
    if (path == Path::Immediate) {
        if (IDraggableItem* own = FindDraggable(item)) own->ForceRelease();
        if (itemRef) item.OnReceived(*this);
        OnReceived(entry);
    } else {
        if (draggable) draggable->ForceRelease();
        OnReceived(entry);
        if (itemRef) item.OnReceived(*this);
    }
    // Listeners get null when the item did not survive the steps above.
    m_itemReceived.Invoke(itemRef.Get());
    // Raised only after a receipt; emptying the list through RemoveItem or RemoveAll does not
    // reach this point.
    if (m_receiveItems.empty()) m_zoneEmptied.Invoke();
}

void ReceiveZone2D::OnReceived(const ReceivableEntry& entry) {
    ReceivableItem* item = entry.item();
    if (!item) return;
    Engine::Transform& moved = item->parent();
    // Parenting comes before the tweens because their target position and rotation are local to
    // the zone.
    moved.GetEntity().SetParent(&GetEntity(), true);
    const TransformParams& pose = entry.transformParams();
    // Without overrides the item is only reparented and no tween starts.
    if (pose.overrides == TransformOverrides::None) return;

    Engine::Ref<ReceiveZone2D> self(this);
    // Starts one tween per overridden part, each with its own duration: a pose with Position and
    // Scale runs two side by side. A tween stays in m_itemTweens until it completes, and the
    // reference covers a zone destroyed before then.
    auto place = [&](Engine::Tween tween) {
        tween.SetEase(Engine::Ease::OutSine).SetRecyclable(true);
        m_itemTweens.Add(tween);
        tween.OnComplete([self, tween] {
            if (self) self->m_itemTweens.Remove(tween);
        });
    };
    if (pose.Has(TransformOverrides::Position)) place(Engine::Tweens::LocalMove(moved, pose.position, m_itemMoveTime));
    if (pose.Has(TransformOverrides::Rotation))
        place(Engine::Tweens::LocalRotate(moved, pose.rotation.EulerAngles(), m_itemRotateTime, Engine::RotateMode::Fast));
    if (pose.Has(TransformOverrides::Scale)) place(Engine::Tweens::Scale(moved, pose.scale, m_itemScaleTime));
}

}  // namespace Velmora
