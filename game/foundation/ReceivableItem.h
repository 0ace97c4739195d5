#pragma once
// An item receive zones accept. At creation every 2D collider of its object becomes a trigger.
// When a zone receives it, it carries out its receive action (nothing, disable its colliders,
// deactivate its object, remove this component, destroy its object), then raises the wired
// `m_received` and `received` with the zone. DraggableReceivableItem also stops its draggable.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/IDraggableItem.h"
#include "game/foundation/IReceiveZone.h"

namespace Velmora {

class ReceivableItem : public Engine::Behaviour {
public:
    enum class ReceivedActionType : uint8_t { Nothing = 0, DisableCollider = 1, DisableObject = 2, RemoveComponent = 3, Destroy = 4 };

    void Awake() override;
    virtual void OnReceived(IReceiveZone& zone);

    ReceivedActionType whenReceived() const { return m_whenReceived; }
    // The first of the item's colliders, or none.
    Engine::Collider2D* collider() const;
    // The transform a zone moves: the override when set, else the item's own.
    Engine::Transform& parent() const;
    void OverrideParent(Engine::Transform* parent) { m_overrideParent = parent; }
    Engine::Event<IReceiveZone*>& receivedEvent() { return received; }

    Engine::Event<IReceiveZone*> received;
    ReceivedActionType m_whenReceived = ReceivedActionType::DisableCollider;
    Engine::EventList<> m_received;
    std::vector<Engine::Ref<Engine::Collider2D>> m_colliders;
    Engine::Ref<Engine::Transform> m_overrideParent;
};

// A receivable item that is also dragged: once received it can no longer be dragged (its
// draggable is disabled, or removed along with this component).
class DraggableReceivableItem : public ReceivableItem {
public:
    void Awake() override;
    void OnReceived(IReceiveZone& zone) override;

    IDraggableItem* draggableItem() const;

private:
    Engine::Ref<Engine::Behaviour> m_draggableItem;
};

}  // namespace Velmora
