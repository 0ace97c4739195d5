#pragma once
// What the EventSystem asks "what is under this pointer?". The UI toolkit registers its
// graphic raycaster; ColliderRaycaster hits 2D shapes. Register while active (OnEnable) and
// unregister before going away (OnDisable): the list keeps plain pointers.
//
// Hits of all raycasters are ordered like this (first wins):
//   different raycasters: the one whose event camera has the higher depth (when both have a
//   camera), then higher SortOrderPriority(), then higher RenderOrderPriority();
//   then higher sorting layer, higher sorting order, higher depth, smaller distance, lower index.
// A screen-overlay UI raycaster returns no camera and a priority above INT_MIN, so UI is hit
// before sprites.
#include <climits>
#include <vector>

#include "engine/input/PointerEventData.h"

namespace Engine {

class Camera;

class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    // Appends hits at data.position; leave RaycastResult::module for the caller to fill.
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) = 0;
    virtual Camera* EventCamera() const { return nullptr; }
    virtual int SortOrderPriority() const { return INT_MIN; }
    virtual int RenderOrderPriority() const { return INT_MIN; }
    // True for UI raycasters (EventSystem::IsPointerOverUI).
    virtual bool IsUI() const { return false; }
    virtual bool IsRaycasterActive() const { return true; }

    static void Register(IRaycaster* raycaster);
    static void Unregister(IRaycaster* raycaster);
    static const std::vector<IRaycaster*>& All();
};

// The ordering above; true when a is hit before b.
bool RaycastComesFirst(const RaycastResult& a, const RaycastResult& b);

}  // namespace Engine
