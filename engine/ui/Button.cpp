/*
 * Turns a left click or a direct Press into onClick while the button is interactable, and logs any
 * exception that escapes the call.
 */
#include "engine/ui/Button.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsInteractable()) return;
    try {
        onClick_.Invoke();
    } catch (...) {
        LogCurrentException("Button '" + GetEntity().GetName() + "' onClick");
    }
}

}  // namespace Engine
