/*
 * Turns pointer and interactable flags into one of four states and fades the target graphic to
 * that state's colour. Handlers and setters change a flag and then call Refresh, which starts no
 * fade when the state already shown comes up again. Enabled objects are kept in one shared list,
 * and RefreshAll walks it to pick up changes that reach a control without an event of its own.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

std::vector<Selectable*>& Enabled() {
    static std::vector<Selectable*> all;
    return all;
}

}  // namespace

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Enabled().push_back(this);
    Refresh(true);
}

// The pointer flags are cleared so that a control disabled while held does not come back pressed.
// A tinted graphic returns to white at once, without a fade.
void Selectable::OnDisable() {
    std::erase(Enabled(), this);
    pointerInside_ = pointerDown_ = false;
    shownOnce_ = false;
    if (Graphic* g = TargetGraphic(); g && transition_ == Transition::ColorTint) g->CrossFadeColor(Color::White(), 0, true, true);
}

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    if (!on) pointerDown_ = false;
    Refresh(false);
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetEntity());
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    return GetComponent<Graphic>();
}

// The order of the tests sets the priority. A held control stays Pressed when the pointer slides
// off it, because leaving clears only pointerInside_.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::Refresh(bool instant) {
    const State state = CurrentState();
    if (shownOnce_ && state == shown_ && !instant) return;
    shown_ = state;
    shownOnce_ = true;
    if (transition_ != Transition::ColorTint) return;
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    Color tint;
    switch (state) {
        case State::Highlighted: tint = colors_.highlightedColor; break;
        case State::Pressed: tint = colors_.pressedColor; break;
        case State::Disabled: tint = colors_.disabledColor; break;
        case State::Normal:
        default: tint = colors_.normalColor; break;
    }
    graphic->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::RefreshAll() {
    // The loop runs over a copy made of Refs, so changes to the enabled list during a refresh
    // cannot invalidate its iterators.
    std::vector<Ref<Selectable>> all(Enabled().begin(), Enabled().end());
    for (auto& ref : all)
        if (Selectable* s = ref.Get()) s->Refresh(false);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    pointerDown_ = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pointerDown_ = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Refresh(false);
}

}  // namespace Engine
