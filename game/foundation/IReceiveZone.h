#pragma once
// An area of a scene that accepts certain items.
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace Velmora {

class ReceivableItem;

class IReceiveZone {
public:
    virtual ~IReceiveZone() = default;

    // After a receipt, with the received item.
    virtual Engine::Event<ReceivableItem*>& itemReceived() = 0;
    // After a receipt that left the zone's list empty.
    virtual Engine::Event<>& zoneEmptied() = 0;
    virtual Engine::Entity& gameObject() = 0;
    virtual Engine::Transform& transform() = 0;
    // Accepts the item from now on (no target pose: it is only re-parented).
    virtual void AddItem(ReceivableItem* item) = 0;
    // Removes the first entry of the item; false when there was none.
    virtual bool RemoveItem(ReceivableItem* item) = 0;
    // Removes every entry; how many there were.
    virtual int32_t RemoveAll() = 0;
    virtual bool ContainsItem(const ReceivableItem* item) const = 0;
};

}  // namespace Velmora
