/*
 * Connects a UI control's event to a virtual method of the component beside it. Awake caches the
 * rectangle and the control, adds a listener that reaches the component through a Ref, and ends in
 * PrepareControl; buttons and toggles follow the same steps. SetToggle uses the toggle cached by
 * Awake, so it does nothing before Awake has run or when the object has no toggle.
 */
#include "framework/core/ButtonClickHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/core/RectTransformUtils.h"

namespace Vorn {

namespace {
void PrepareControl(Engine::Entity& entity, Engine::RectTransform* rect, bool centerPivot) {
    if (auto* animator = entity.GetComponent<Engine::Animator>())
        animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    if (centerPivot && rect) RectTransformUtils::CenterPivot(*rect);
}
}  // namespace

void ButtonClickHandler::Awake() {
    rectTransform = GetEntity().GetRectTransform();
    button = GetComponent<Engine::Button>();
    if (Engine::Button* control = button.Get()) {
        Engine::Ref<ButtonClickHandler> self(this);
        control->OnClick().AddListener(
            [self] {
                // The Ref is tested at each click, so the virtual method is called only while the
                // component can still be reached.
                if (self) self->OnButtonClick();
            },
            this);
    }
    PrepareControl(GetEntity(), rectTransform.Get(), center_pivot);
}

void ToggleButton::Awake() {
    rectTransform = GetEntity().GetRectTransform();
    toggle = GetComponent<Engine::Toggle>();
    if (Engine::Toggle* control = toggle.Get()) {
        Engine::Ref<ToggleButton> self(this);
        control->OnValueChanged().AddListener(
            [self](bool val) {
                if (self) self->OnValueChanged(val);
            },
            this);
    }
    PrepareControl(GetEntity(), rectTransform.Get(), center_pivot);
}

void ToggleButton::SetToggle(bool param) {
    if (Engine::Toggle* control = toggle.Get()) control->SetIsOn(param);
}

}  // namespace Vorn
