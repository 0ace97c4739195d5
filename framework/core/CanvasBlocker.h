#pragma once
// A full-screen catcher that tells whoever listens when it is switched on or off and when it
// is tapped. Nothing in the framework listens; scenes and game code may.
#include "engine/core/Component.h"
#include "engine/input/EventHandlers.h"
#include "framework/core/SafeEvent.h"

namespace Vorn {

class CanvasBlocker : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    using Callback = Engine::Delegate<void(bool)>;
    using ActionCallback = Engine::Delegate<void()>;

    static SafeEventAccess<void(bool)> OnCanvasLocked() { return {onCanvasLocked}; }
    static SafeEventAccess<void()> OnClick() { return {onClick}; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(Engine::PointerEventData& data) override;

private:
    static inline SafeEvent<void(bool)> onCanvasLocked;
    static inline SafeEvent<void()> onClick;
};

}  // namespace Vorn
