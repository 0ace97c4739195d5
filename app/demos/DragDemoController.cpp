/*
 * Ties the zone's emptied event to the end of the scene, subscribing only while this controller is
 * enabled.
 */
#include "app/demos/DragDemoController.h"

namespace App {

void DragDemoController::OnEnable() {
    if (m_zone) m_zone->zoneEmptied().Add(Engine::Delegate<void()>::Bind(this, &DragDemoController::OnZoneEmptied));
}

void DragDemoController::OnDisable() {
    if (m_zone) m_zone->zoneEmptied().Remove(Engine::Delegate<void()>::Bind(this, &DragDemoController::OnZoneEmptied));
}

}  // namespace App
