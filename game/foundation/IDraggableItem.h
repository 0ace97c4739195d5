#pragma once
// What receive zones, sounds and instruments need of anything a finger can drag.
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/EventList.h"
#include "engine/core/Transform.h"

namespace Velmora {

class IDraggableItem {
public:
    virtual ~IDraggableItem() = default;

    // The press became a drag, or a pickup from code.
    virtual Engine::EventList<>& picked() = 0;
    // One drag frame was applied.
    virtual Engine::EventList<>& dragged() = 0;
    // The press or drag ended.
    virtual Engine::EventList<>& released() = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
    virtual bool isPicked() const = 0;
    virtual bool isDragging() const = 0;
    virtual Engine::Behaviour& self() = 0;
    virtual Engine::Transform& transform() = 0;
    virtual Engine::Entity& gameObject() = 0;
    // A drag from code that follows the mouse.
    virtual void Pickup() = 0;
    // A drag from code that follows that finger.
    virtual void Pickup(int touchId) = 0;
    // Ends any press or drag at once, where the item is.
    virtual void ForceRelease() = 0;
};

}  // namespace Velmora
