#include "framework/core/PointerClickHandler.h"

#include "engine/ui/Selectable.h"

namespace Vorn {

void PointerClickBase::Awake() { selectable = GetComponent<Engine::Selectable>(); }

void PointerClickBase::OnPointerClick(Engine::PointerEventData& eventData) {
    Engine::Selectable* control = selectable.Get();
    if (control && !control->IsInteractable()) return;
    Click(eventData);
}

void PointerClickHandler::Click(Engine::PointerEventData& eventData) {
    if (click) click.Invoke(eventData);
}

}  // namespace Vorn
