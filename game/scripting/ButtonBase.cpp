/*
 * Routes clicks of the button on the same entity through the virtual OnButton to the OnButtonClick
 * listeners, passing this object along.
 */
#include "game/scripting/ButtonBase.h"

#include "engine/core/Entity.h"

namespace Velmora::UI {

void ButtonBase::Awake() {
    button = GetEntity().GetComponent<Engine::Button>();
    if (!button) return;
    // Clearing first leaves OnButton as the only code listener, even if Awake runs again.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engine::Delegate<void()>::Bind(this, &ButtonBase::OnButton));
}

void ButtonBase::OnButton() { OnButtonClick.Invoke(this); }

void ButtonBase::SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

}  // namespace Velmora::UI
