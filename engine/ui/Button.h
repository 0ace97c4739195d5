#pragma once
// A button: onClick runs when a press is released over it without having turned into a drag
// (so a finger scrolling a list does not press the buttons in it). Wired calls from data run
// first, then listeners added in code; RemoveAllListeners keeps the wired ones. A failing
// listener is logged and the others still run.
#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    EventList<>& OnClick() { return onClick_; }
    void OnPointerClick(PointerEventData& data) override;
    // Presses it as a click would (when interactable).
    void Press();

    EventList<> onClick_;
};

}  // namespace Engine
