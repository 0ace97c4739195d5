#pragma once
// The hunt's on-screen stick and its capture button. The stick reports the knob's offset from
// its rest position divided by its radius (a vector of length at most 1); offsets are measured
// in canvas units, so the knob stays under the finger on a scaled canvas too.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/EventHandlers.h"

namespace Engine {
class Canvas;
class RectTransform;
class TypeRegistry;
}  // namespace Engine

namespace Tamsel {

// Hands the UI drag callbacks of its object on to listeners.
class DragEventsSender : public Engine::Behaviour,
                         public Engine::IBeginDragHandler,
                         public Engine::IDragHandler,
                         public Engine::IEndDragHandler {
public:
    using DragSenderEvent = Engine::Event<Engine::PointerEventData&>;
    using Listener = Engine::Delegate<void(Engine::PointerEventData&)>;

    void OnBeginDrag(Engine::PointerEventData& data) override { _onBeginDrag.Invoke(data); }
    void OnEndDrag(Engine::PointerEventData& data) override { _onEndDrag.Invoke(data); }
    void OnDrag(Engine::PointerEventData& data) override { _onDrag.Invoke(data); }

    void SubscribeOnBegin(const Listener& l) { _onBeginDrag.Add(l); }
    void UnsubscribeOnBegin(const Listener& l) { _onBeginDrag.Remove(l); }
    void SubscribeOnDrag(const Listener& l) { _onDrag.Add(l); }
    void UnsubscribeOnDrag(const Listener& l) { _onDrag.Remove(l); }
    void SubscribeOnEnd(const Listener& l) { _onEndDrag.Add(l); }
    void UnsubscribeOnEnd(const Listener& l) { _onEndDrag.Remove(l); }

private:
    DragSenderEvent _onBeginDrag, _onDrag, _onEndDrag;
};

class Joystick : public Engine::Behaviour {
public:
    Engine::Event<Engine::Vector2> onDrag;
    Engine::Event<> onStart;
    Engine::Event<> onEnd;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Recomputes the knob's rest position and the screen point of the stick's centre.
    void Refresh();

    float radius() const { return _radius; }
    void radius(float value);
    Engine::Vector2 StickCenterScreenPosition() const { return _stickCenterScreenPosition; }


    // ---- authored ----
    Engine::Ref<Engine::RectTransform> _parent;
    Engine::Ref<Engine::RectTransform> _stick;
    float _radius = 45.0f;
    bool _stickIgnoreAnchors = true;
    bool _stickIgnorePivot = true;

private:
    void BeginDrag(Engine::PointerEventData& data);
    void Drag(Engine::PointerEventData& data);
    void EndDrag(Engine::PointerEventData& data);
    float CanvasScale() const;

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<DragEventsSender> _eventsSender;
    Engine::Vector2 _stickAnchoredCenter, _stickCenterScreenPosition, _stickPivotOffset, _stickAnchorOffset;
    bool _isAllowedDrag = false;
};

}  // namespace Tamsel

namespace Tamsel::MicrobeHunting {

// Fires on the press itself, not on the release.
class CaptureButton : public Engine::Behaviour, public Engine::IPointerDownHandler {
public:
    Engine::Event<> OnPointerDownButton;
    void OnPointerDown(Engine::PointerEventData&) override { OnPointerDownButton.Invoke(); }
};

}  // namespace Tamsel::MicrobeHunting
