/*
 * Turns drags on a UI object into a clamped knob movement and a direction for listeners. Awake
 * settles the references and hooks the three drag handlers to a sender on the same object, Start
 * finds the canvas and calls Refresh, and Refresh works out the rest position and the screen point
 * that Drag measures from. BeginDrag decides whether the drags that follow count, and EndDrag puts
 * the knob back to rest.
 */
#include "game/minigames/microbehunting/HuntingInput.h"

#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace Tamsel {

namespace {
using Listener = DragEventsSender::Listener;
}

// The floor of 1 keeps Drag, which divides by the radius, away from zero.
void Joystick::radius(float value) { _radius = value < 1.0f ? 1.0f : value; }

void Joystick::Awake() {
    if (_stick == nullptr) throw std::runtime_error("Stick is not specified!");
    if (_parent == nullptr) {
        // A missing parent is logged but tolerated as long as the stick sits under a rectangle;
        // otherwise Awake throws before anything is subscribed.
        Engine::Entity* parent = _stick->GetEntity().GetParent();
        if (parent == nullptr || parent->GetRectTransform() == nullptr) throw std::runtime_error("Parent is not specified!");
        _parent = Engine::Ref<Engine::RectTransform>(parent->GetRectTransform());
        Engine::Log::Error("Parent is not specified, taking Stick's parent");
    }
    // Passing the authored value through its own setter applies the floor, so 0 becomes 1.
    radius(_radius);
    DragEventsSender* sender = GetEntity().GetComponent<DragEventsSender>();
    if (sender == nullptr) sender = &GetEntity().AddComponent<DragEventsSender>();
    _eventsSender = Engine::Ref<DragEventsSender>(sender);
    sender->SubscribeOnBegin(Listener::Bind(this, &Joystick::BeginDrag));
    sender->SubscribeOnDrag(Listener::Bind(this, &Joystick::Drag));
    sender->SubscribeOnEnd(Listener::Bind(this, &Joystick::EndDrag));
}

void Joystick::OnDestroy() {
    // Removal works by binding the same object and method again, so these three must mirror the
    // ones in Awake.
    if (DragEventsSender* sender = _eventsSender.Get()) {
        sender->UnsubscribeOnBegin(Listener::Bind(this, &Joystick::BeginDrag));
        sender->UnsubscribeOnDrag(Listener::Bind(this, &Joystick::Drag));
        sender->UnsubscribeOnEnd(Listener::Bind(this, &Joystick::EndDrag));
    }
}

void Joystick::Start() {
    // Refresh needs the canvas for the screen point, so it is looked up first.
    if (_parent != nullptr) _canvas = Engine::Ref<Engine::Canvas>(_parent->GetEntity().GetComponentInParent<Engine::Canvas>());
    Refresh();
    if (Engine::RectTransform* stick = _stick.Get()) stick->SetAnchoredPosition(_stickAnchoredCenter);
}

float Joystick::CanvasScale() const {
    const Engine::Canvas* canvas = _canvas.Get();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

void Joystick::Refresh() {
    Engine::RectTransform* stick = _stick.Get();
    Engine::RectTransform* parent = _parent.Get();
    if (stick == nullptr || parent == nullptr) return;
    const Engine::Rect knob = stick->GetRect();
    // Distance from the knob's middle to its pivot: a knob 100 wide with pivot x 0 gives -50,
    // which puts its middle on the anchor.
    _stickPivotOffset = _stickIgnorePivot
                            ? Engine::Vector2{knob.width * (stick->Pivot().x - 0.5f), knob.height * (stick->Pivot().y - 0.5f)}
                            : Engine::Vector2{};
    const Engine::Rect area = parent->GetRect();
    const Engine::Vector2 anchors{(stick->AnchorMin().x + stick->AnchorMax().x) / 2.0f,
                                  (stick->AnchorMin().y + stick->AnchorMax().y) / 2.0f};
    // Distance from the anchors' midpoint to the parent's middle: a parent 200 wide with both
    // anchors at x 0 gives 100.
    _stickAnchorOffset = _stickIgnoreAnchors ? Engine::Vector2{area.width * (0.5f - anchors.x), area.height * (0.5f - anchors.y)}
                                             : Engine::Vector2{};
    _stickAnchoredCenter = _stickPivotOffset + _stickAnchorOffset;
    if (stick->GetEntity().GetParent() != &parent->GetEntity()) stick->GetEntity().SetParent(&parent->GetEntity(), true);
    // The knob's resting middle, seen from its current pivot, so the result holds even if the knob
    // is displaced now.
    const Engine::Vector2 local = _stickAnchoredCenter - stick->AnchoredPosition() - _stickPivotOffset;
    const Engine::Canvas* canvas = _canvas.Get();
    if (canvas == nullptr || canvas->GetRenderMode() == Engine::RenderMode::WorldSpace) return;
    const Engine::Vector3 world = stick->TransformPoint({local.x, local.y, 0.0f});
    _stickCenterScreenPosition = canvas->WorldToScreen(world);
}

void Joystick::BeginDrag(Engine::PointerEventData&) {
    const Engine::Canvas* canvas = _canvas.Get();
    const bool worldSpace = canvas != nullptr && canvas->GetRenderMode() == Engine::RenderMode::WorldSpace;
    if (worldSpace) Engine::Log::Error("Joystick is not supporting world space canvases for now.");
    // Cleared first, so a refused drag leaves Drag inactive.
    _isAllowedDrag = false;
    if (_stick != nullptr && _parent != nullptr && !worldSpace) {
        _isAllowedDrag = true;
        onStart.Invoke();
        return;
    }
    Engine::Log::Error("Fix errors before using Joystick! (" + GetEntity().GetName() + ")");
}

void Joystick::Drag(Engine::PointerEventData& data) {
    if (!_isAllowedDrag || !data.IsPointerMoving()) return;
    // Screen pixels become canvas units: 90 pixels at scale 2 are 45 units, full deflection for a
    // radius of 45.
    Engine::Vector2 offset = (data.position - _stickCenterScreenPosition) / CanvasScale();
    if (offset.Magnitude() > _radius) offset = offset.Normalized() * _radius;
    if (Engine::RectTransform* stick = _stick.Get()) stick->SetAnchoredPosition(_stickAnchoredCenter + offset);
    onDrag.Invoke(offset / _radius);
}

void Joystick::EndDrag(Engine::PointerEventData&) {
    if (Engine::RectTransform* stick = _stick.Get()) stick->SetAnchoredPosition(_stickAnchoredCenter);
    onEnd.Invoke();
}

}  // namespace Tamsel
