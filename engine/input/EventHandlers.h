#pragma once
// Interfaces that components implement to receive pointer events from the EventSystem, and
// the dispatch that finds them: a handler on the hit entity, or else the nearest parent that
// has one. Only components on active entities (and enabled behaviours) receive events; a
// throwing handler is logged and the others still run.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"

namespace Engine {

struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData& data) = 0;
};
// Raised by EventSystem::SetSelectedObject on the old and the new selection.
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect() = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect() = 0;
};

namespace ExecuteEvents {

template <class Handler>
bool CanHandle(const Entity& entity) {
    if (!entity.IsAlive() || !entity.IsActiveInHierarchy()) return false;
    for (const auto& c : entity.Components()) {
        if (!c->IsAlive() || !dynamic_cast<Handler*>(c.get())) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsEnabled()) continue;
        return true;
    }
    return false;
}

// The entity itself or its nearest parent with a Handler; null when none.
template <class Handler>
Entity* GetEventHandler(Entity* entity) {
    for (Entity* e = entity; e; e = e->GetParent())
        if (CanHandle<Handler>(*e)) return e;
    return nullptr;
}

// Calls every Handler on the entity; true when there was one.
template <class Handler>
bool Execute(Entity* entity, const std::function<void(Handler&)>& call) {
    if (!entity || !CanHandle<Handler>(*entity)) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : entity->Components())
        if (c->IsAlive() && dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<Handler*>(c));
        } catch (...) {
            LogCurrentException("Pointer event handler on '" + (ref ? ref->GetEntity().GetName() : std::string("?")) + "'");
        }
    }
    return true;
}

// Execute on GetEventHandler(entity); returns the entity that handled it, or null.
template <class Handler>
Entity* ExecuteHierarchy(Entity* entity, const std::function<void(Handler&)>& call) {
    Entity* target = GetEventHandler<Handler>(entity);
    if (target) Execute<Handler>(target, call);
    return target;
}

}  // namespace ExecuteEvents

}  // namespace Engine
