#pragma once
// A UI button that reports itself when clicked. It takes over the button's code listeners at
// creation (responses wired in data stay).
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "framework/core/SafeEvent.h"

namespace Velmora::UI {

class ButtonBase : public Engine::Behaviour {
public:
    using DelButton = Engine::Delegate<void(ButtonBase*)>;

    Vorn::SafeEvent<void(ButtonBase*)> OnButtonClick;
    Engine::Ref<Engine::Button> button;

    void Awake() override;
    virtual void OnButton();
    virtual void SetInteractable(bool value);
};

}  // namespace Velmora::UI
