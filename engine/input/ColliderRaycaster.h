#pragma once
// Hits 2D shapes (ShapeQuery) seen through a camera: put it on the camera's entity (or it uses
// the main camera). Hits carry the render order of what they hit, so a sprite drawn on top is
// hit first: the sorting layer and order of the outermost SortingGroup above the hit entity,
// else of the Renderer on the hit entity.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/input/Raycaster.h"

namespace Engine {

class Entity;

class ColliderRaycaster : public Behaviour, public IRaycaster {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) override;
    // The camera on this entity, else the main camera.
    Camera* EventCamera() const override;
    bool IsRaycasterActive() const override { return IsActiveAndEnabled(); }

    // Layers it hits, combined with the camera's culling mask. All but "Ignore Raycast" (2).
    uint32_t EventMask() const { return eventMask_; }
    void SetEventMask(uint32_t mask) { eventMask_ = mask; }

private:
    uint32_t eventMask_ = ~(1u << 2);
};

// Sorting layer index and order the entity is drawn with (see above); 0, 0 when it draws nothing.
void RenderOrderOf(const Entity& entity, int& sortingLayer, int& sortingOrder);

}  // namespace Engine
