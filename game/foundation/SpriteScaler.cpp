/*
 * Turns a drag on the handle into scaling. While enabled, it listens to the handle's mouse events:
 * a press fixes the object's centre on screen and the starting distance, and each drag multiplies
 * by the new distance over the previous one. The steps therefore compound: 100 to 110 to 121
 * pixels scales by 1.1 twice, 1.21 in all.
 */
#include "game/foundation/SpriteScaler.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace Velmora::Testing {

void SpriteScaler::OnEnable() {
    if (auto* handle = m_buttonCallbackProvider.Get()) {
        handle->mouseDown.Add(Engine::Delegate<void()>::Bind(this, &SpriteScaler::Pressed));
        handle->mouseDrag.Add(Engine::Delegate<void()>::Bind(this, &SpriteScaler::Dragged));
    }
}

void SpriteScaler::OnDisable() {
    if (auto* handle = m_buttonCallbackProvider.Get()) {
        // Binds the same object and methods as OnEnable, so that the delegates match those added
        // there.
        handle->mouseDown.Remove(Engine::Delegate<void()>::Bind(this, &SpriteScaler::Pressed));
        handle->mouseDrag.Remove(Engine::Delegate<void()>::Bind(this, &SpriteScaler::Dragged));
    }
}

float SpriteScaler::DistanceToMouse() const { return (Engine::Input::MousePosition() - m_startCentralPoint).Magnitude(); }

void SpriteScaler::Pressed() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return;
    // The mouse position is in screen space, so the centre has to be projected before the two can
    // be compared.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(GetTransform().Position());
    m_startCentralPoint = {screen.x, screen.y};
    m_previousDistance = DistanceToMouse();
}

void SpriteScaler::Dragged() {
    auto* handle = m_buttonCallbackProvider.Get();
    const float distance = DistanceToMouse();
    // A previous distance of 0 cannot be a divisor, so this drag only records where the mouse is
    // and scaling begins with the next.
    if (!handle || m_previousDistance <= 0.0f) {
        m_previousDistance = distance;
        return;
    }
    const float ratio = distance / m_previousDistance;
    handle->GetTransform().SetLocalPosition(handle->GetTransform().LocalPosition() * ratio);
    if (auto* bounds = m_boundsRenderer.Get()) bounds->SetSize(bounds->Size() * ratio);
    m_previousDistance = distance;
}

}  // namespace Velmora::Testing
