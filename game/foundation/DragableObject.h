#pragma once
// The older mouse (or first-finger) drag: the object follows the pointer, sits in front of
// everything while held (sorting order 32000), and on release either raises OnSuccesDragged
// when the pointer is inside the target box (edges included) or returns to where it was
// picked up at `_returnSpeed` units per second and then raises OnReturned. Presses are
// ignored while it returns or is not draggable. Deriving errands override the press handler
// and call the base first.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Renderer.h"

namespace Velmora {

class DragableObject : public Engine::Behaviour, public Engine::MouseMessages {
public:
    static constexpr int kHeldSortingOrder = 32000;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    virtual void Return();
    // False also ends a drag under way, without a return.
    virtual void SetDragable(bool dragable);

    Engine::BoxCollider2D* Target() const { return _target.Get(); }
    void SetTarget(Engine::BoxCollider2D* target) { _target = target; }
    Engine::SortingGroup* Group() const { return _group.Get(); }
    bool IsDraging() const { return _isStartDraging; }
    bool IsReturning() const { return _isReturning; }

    Engine::Event<> OnSuccesDragged;
    Engine::Event<> OnReturned;
    Engine::Ref<Engine::BoxCollider2D> _target;
    Engine::Ref<Engine::SortingGroup> _group;
    float _returnSpeed = 10.0f;
    bool _isDragable = true;

protected:
    void CallOnReturn() { OnReturned.Invoke(); }
    bool CanDrag() const { return _isDragable && !_isReturning && _isStartDraging; }

    Engine::Vector3 _startRotation;
    Engine::Vector3 _startPosition;
    Engine::Vector3 _offset;
    bool _isStartDraging = false;
    bool _isReturning = false;
    int32_t _sortingOrder = 0;

private:
    // The pointer's world point on the plane the camera sees at the object's depth.
    Engine::Vector3 PointerWorld() const;
};

}  // namespace Velmora
