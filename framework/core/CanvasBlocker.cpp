/*
 * Forwards enable, disable and click callbacks to static events shared by all instances, skipping
 * an event that tests false.
 */
#include "framework/core/CanvasBlocker.h"

namespace Vorn {

void CanvasBlocker::OnEnable() {
    if (onCanvasLocked) onCanvasLocked.Invoke(true);
}

void CanvasBlocker::OnDisable() {
    if (onCanvasLocked) onCanvasLocked.Invoke(false);
}

void CanvasBlocker::OnPointerClick(Engine::PointerEventData&) {
    if (onClick) onClick.Invoke();
}

}  // namespace Vorn
