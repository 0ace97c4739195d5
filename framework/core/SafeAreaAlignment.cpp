/*
 * Moves an object to an edge or centre of the safe area or of the camera's view. Awake or Start,
 * depending on awakeApply, calls SetAlignment, which finds the camera and stores the result of
 * CalculatePosition. CalculateOffsetForPosition goes the other way and derives the offsets from a
 * position.
 */
#include "framework/core/SafeAreaAlignment.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/core/GetScreen.h"
#include "framework/core/SafeAreaContainer.h"

namespace Vorn::Utility {

void SafeAreaAlignment::Awake() {
    if (awakeApply) SetAlignment();
}

// Awake and Start test the flag in opposite ways, so placement happens in one of them as long as
// the flag keeps its value in between.
void SafeAreaAlignment::Start() {
    if (!awakeApply) SetAlignment();
}

void SafeAreaAlignment::SetAlignment() {
    Engine::Camera* camera = GetScreen::FindCamera();
    // Without a camera the object keeps its position, and nothing here tries again.
    if (!camera) return;
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(
        CalculatePosition(transform.Position(), camera, hAlign, vAlign, xOffset, yOffset, relativeSafeArea));
}

// Each axis is set on its own; z, and an axis set to none, keep the value from current. Offsets
// are added at every edge, so moving inward from the right takes a negative one: a right edge at 5
// with offset -0.5 gives 4.5.
Engine::Vector3 SafeAreaAlignment::CalculatePosition(const Engine::Vector3& current, const Engine::Camera* mainCamera,
                                                     hAlignment horizontal, vAlignment vertical, float xOffset,
                                                     float yOffset, bool relativeSafeArea) {
    if (!mainCamera) return current;
    Engine::Vector3 c, m, M;
    if (relativeSafeArea) {
        // These corners come from the camera that SafeAreaContainer finds itself; mainCamera is
        // used only for the null test in this branch.
        c = SafeAreaContainer::CenterSafeAreaWorld();
        m = SafeAreaContainer::MinSafeAreaWorld();
        M = SafeAreaContainer::MaxSafeAreaWorld();
    } else {
        c = mainCamera->GetTransform().Position();
        m = GetScreen::MinWorld(mainCamera);
        M = GetScreen::MaxWorld(mainCamera);
    }
    Engine::Vector3 out = current;
    switch (horizontal) {
        case hAlignment::left: out.x = m.x + xOffset; break;
        case hAlignment::center: out.x = c.x + xOffset; break;
        case hAlignment::right: out.x = M.x + xOffset; break;
        case hAlignment::none: break;
    }
    switch (vertical) {
        case vAlignment::top: out.y = M.y + yOffset; break;
        case vAlignment::center: out.y = c.y + yOffset; break;
        case vAlignment::bottom: out.y = m.y + yOffset; break;
        case vAlignment::none: break;
    }
    return out;
}

// Inverse of CalculatePosition with relativeSafeArea off: x 4.5 against a right edge at 5 gives
// -0.5.
Engine::Vector2 SafeAreaAlignment::CalculateOffsetForPosition(const Engine::Vector3& position,
                                                              const Engine::Camera* mainCamera, hAlignment horizontal,
                                                              vAlignment vertical) {
    if (!mainCamera) return {};
    const Engine::Vector3 c = mainCamera->GetTransform().Position();
    const Engine::Vector3 m = GetScreen::MinWorld(mainCamera);
    const Engine::Vector3 M = GetScreen::MaxWorld(mainCamera);
    Engine::Vector2 out;
    switch (horizontal) {
        case hAlignment::left: out.x = position.x - m.x; break;
        case hAlignment::center: out.x = position.x - c.x; break;
        case hAlignment::right: out.x = position.x - M.x; break;
        case hAlignment::none: break;
    }
    switch (vertical) {
        case vAlignment::top: out.y = position.y - M.y; break;
        case vAlignment::center: out.y = position.y - c.y; break;
        case vAlignment::bottom: out.y = position.y - m.y; break;
        case vAlignment::none: break;
    }
    return out;
}

}  // namespace Vorn::Utility
