/*
 * Carries out what happens to an item once a zone accepts it. Awake gathers the colliders that the
 * DisableCollider action later switches off, and OnReceived applies the chosen action before
 * raising the events. The draggable variant runs that whole sequence first and then shuts down its
 * draggable.
 */
#include "game/foundation/ReceivableItem.h"

#include "engine/core/Entity.h"

namespace Velmora {

void ReceivableItem::Awake() {
    m_colliders.clear();
    for (Engine::Collider2D* collider : GetEntity().GetComponents<Engine::Collider2D>()) {
        collider->SetTrigger(true);
        m_colliders.emplace_back(collider);
    }
}

Engine::Collider2D* ReceivableItem::collider() const {
    return m_colliders.empty() ? nullptr : m_colliders.front().Get();
}

// Falls back to the item's own transform when no override is set or its reference no longer
// resolves.
Engine::Transform& ReceivableItem::parent() const {
    if (Engine::Transform* overridden = m_overrideParent.Get()) return *overridden;
    return GetTransform();
}

void ReceivableItem::OnReceived(IReceiveZone& zone) {
    switch (m_whenReceived) {
        case ReceivedActionType::Nothing:
            break;
        case ReceivedActionType::DisableCollider:
            for (const auto& collider : m_colliders)
                if (collider) collider->SetEnabled(false);
            break;
        case ReceivedActionType::DisableObject:
            GetEntity().SetActive(false);
            break;
        case ReceivedActionType::RemoveComponent:
            Engine::Destroy(this);
            break;
        case ReceivedActionType::Destroy:
            Engine::Destroy(&GetEntity());
            break;
    }
    // Destruction waits for the end of the frame, so the events still run in the frame of the receipt.
    m_received.Invoke();
    received.Invoke(&zone);
}

void DraggableReceivableItem::Awake() {
    ReceivableItem::Awake();
    // Held as a Behaviour reference because the interface is not the engine object itself;
    // draggableItem casts back to the interface on each call.
    if (auto* draggable = GetComponent<IDraggableItem>()) m_draggableItem = &draggable->self();
}

IDraggableItem* DraggableReceivableItem::draggableItem() const {
    return dynamic_cast<IDraggableItem*>(m_draggableItem.Get());
}

void DraggableReceivableItem::OnReceived(IReceiveZone& zone) {
    // The base goes first, so listeners of the receipt events run before the draggable is disabled
    // or destroyed.
    ReceivableItem::OnReceived(zone);
    IDraggableItem* draggable = draggableItem();
    if (!draggable) return;
    // Only RemoveComponent takes the draggable away with the item; the other actions, Nothing
    // included, disable it.
    if (m_whenReceived == ReceivedActionType::RemoveComponent)
        Engine::Destroy(&draggable->self());
    else
        draggable->setEnabled(false);
}

}  // namespace Velmora
