#pragma once
// Pointer clicks as a call or an event. PointerClickBase drops clicks while the control on
// its object (a button, a toggle) is not interactable; a plain object without one always
// takes them. Derived types that override Awake call PointerClickBase::Awake first.
//
//   blocker.RequireComponent<Vorn::PointerClickHandler>().OnClick(
//       Vorn::PointerClickHandler::Callback::Bind(this, &Panel::BlockerClick));
#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/SafeEvent.h"

namespace Engine {
class Selectable;
}

namespace Vorn {

class PointerClickBase : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void Awake() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    // The control on the same object, found at creation; none when there is none.
    Engine::Ref<Engine::Selectable> selectable;

protected:
    virtual void Click(Engine::PointerEventData& eventData) = 0;
};

class PointerClickHandler : public PointerClickBase {
public:
    using Callback = Engine::Delegate<void(Engine::PointerEventData&)>;

    SafeEvent<void(Engine::PointerEventData&)> click;

    // Subscribes the handler; returns this handler so that calls chain.
    PointerClickHandler& OnClick(Callback handler) {
        click += std::move(handler);
        return *this;
    }

protected:
    void Click(Engine::PointerEventData& eventData) override;
};

}  // namespace Vorn
