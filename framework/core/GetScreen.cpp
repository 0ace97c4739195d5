/*
 * Derives the world edges and size of the camera's view and converts points between screen and
 * world. The camera is looked up again on each call and not kept, so a change of main camera takes
 * effect at once.
 */
#include "framework/core/GetScreen.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Vorn {

Engine::Camera* GetScreen::FindCamera() { return Engine::Camera::Main(); }

// Takes half-extents around the camera's position and ignores its rotation: at x 2 with size 5 and
// aspect 1.5, the left edge is 2 - 7.5 = -5.5.
Engine::Vector3 GetScreen::MinWorld(const Engine::Camera* cam) {
    if (!cam) return {};
    const Engine::Vector3 c = cam->GetTransform().Position();
    const float size = cam->OrthographicSize();
    return {c.x - size * cam->Aspect(), c.y - size, c.z};
}

Engine::Vector3 GetScreen::MaxWorld(const Engine::Camera* cam) {
    if (!cam) return {};
    const Engine::Vector3 c = cam->GetTransform().Position();
    const float size = cam->OrthographicSize();
    return {c.x + size * cam->Aspect(), c.y + size, c.z};
}

float GetScreen::left() { return MinWorld(FindCamera()).x; }
float GetScreen::right() { return MaxWorld(FindCamera()).x; }
float GetScreen::bottom() { return MinWorld(FindCamera()).y; }
float GetScreen::top() { return MaxWorld(FindCamera()).y; }

float GetScreen::width() {
    const Engine::Camera* cam = FindCamera();
    // The orthographic size is half the view's height, hence the doubling.
    return cam ? 2.0f * cam->OrthographicSize() * cam->Aspect() : 0.0f;
}

float GetScreen::height() {
    const Engine::Camera* cam = FindCamera();
    return cam ? 2.0f * cam->OrthographicSize() : 0.0f;
}

Engine::Vector3 GetScreen::ScreenToWorldPoint(const Engine::Vector3& point) {
    const Engine::Camera* cam = FindCamera();
    return cam ? cam->ScreenToWorldPoint(point) : Engine::Vector3{};
}

Engine::Vector2 GetScreen::WorldToScreenPoint(const Engine::Vector3& point) {
    const Engine::Camera* cam = FindCamera();
    return cam ? Engine::Vector2(cam->WorldToScreenPoint(point)) : Engine::Vector2{};
}

}  // namespace Vorn
