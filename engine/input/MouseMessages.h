#pragma once
// Per-shape mouse messages for behaviours that want them: implement MouseMessages on a
// component of an entity with a PointerShape2D (or a physics collider). They follow the left
// mouse button, and so touches too (a touch acts as the mouse), and go to the top shape
// under the pointer as drawn (ColliderRaycaster's order) over every camera, highest depth
// first. Raised in the PointerEvents phase by the hook Input::Attach() installs.
//
//   OnMouseEnter / OnMouseOver (every frame while over) / OnMouseExit
//   OnMouseDown on the shape pressed; OnMouseDrag on it every frame while held;
//   OnMouseUp on it at release, and OnMouseUpAsButton first when released over it.
namespace Engine {

class MouseMessages {
public:
    virtual ~MouseMessages() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseOver() {}
};

class Entity;

namespace detail {
void DispatchMouseMessages();
void ResetMouseMessages();
// The top shape's entity under a screen point, over every camera; null when none.
Entity* TopShapeAt(float x, float y);
}  // namespace detail

}  // namespace Engine
