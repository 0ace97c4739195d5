#pragma once
// What a pointer handler is told: which pointer, where, what it pressed, drags and hovers,
// and the raycast hit under it.
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class IRaycaster;

struct RaycastResult {
    Ref<Entity> entity;
    IRaycaster* module = nullptr;  // the raycaster that found it; valid during the frame
    float distance = 0.0f;         // from the camera, world units
    int index = 0;                 // position in the raycaster's own list
    int depth = 0;                 // UI graphics: nesting depth; higher is in front
    int sortingLayer = 0;          // sorting layer index
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal{0.0f, 0.0f, -1.0f};
    Vector2 screenPosition;

    bool IsValid() const { return entity != nullptr && module != nullptr; }
};

enum class PointerButton { Left, Right, Middle };

class PointerEventData {
public:
    // Finger id for touches; -1 left, -2 right, -3 middle mouse button.
    int pointerId = -1;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 delta;          // since last frame
    Vector2 pressPosition;  // where the press began
    Ref<Entity> pointerEnter;     // hovered
    Ref<Entity> pointerPress;     // the entity that took the press (down or click handler)
    Ref<Entity> rawPointerPress;  // what was under the pointer at the press
    Ref<Entity> pointerDrag;      // the entity that takes the drag
    Ref<Entity> lastPress;
    std::vector<Ref<Entity>> hovered;  // every entity sent an enter and no exit yet
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a potential-drag handler may turn it off
    int clickCount = 0;
    double clickTime = 0.0;  // unscaled time of the last press
    PointerButton button = PointerButton::Left;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Handlers set it to tell later handlers of the same event that it is taken.
    bool used = false;
    void Use() { used = true; }

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

}  // namespace Engine
