/*
 * Turns an edge or centre choice per axis into a world position, and a world position back into
 * offsets. Awake and Start both lead to SetAlignment, and awakeApply decides which of them acts.
 * CalculatePosition and CalculateOffsetForPosition are inverses, so a change to a case in one
 * needs the matching change in the other.
 */
#include "framework/core/Alignment.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/core/GetScreen.h"

namespace Vorn {

void Alignment::Awake() {
    if (awakeApply) SetAlignment();
}

void Alignment::Start() {
    if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
    Engine::Camera* camera = GetScreen::FindCamera();
    if (!camera) return;
    Engine::Transform& transform = GetTransform();
    // The relative flag overrides both axes for this call only; the stored hAlign and vAlign stay
    // as they were.
    const hAlignment h = relative ? hAlignment::centerRelative : hAlign;
    const vAlignment v = relative ? vAlignment::centerRelative : vAlign;
    transform.SetPosition(CalculatePosition(transform.Position(), camera, h, v, xOffset, yOffset));
}

void Alignment::GetRelativePosition() {
    const Engine::Vector2 offsets = CalculateOffsetForPosition(GetTransform().Position(), GetScreen::FindCamera(),
                                                               hAlignment::centerRelative, vAlignment::centerRelative);
    xOffset = offsets.x;
    yOffset = offsets.y;
    // The modes must change together with the offsets: these are now fractions, and an edge mode
    // would read them as world units.
    hAlign = hAlignment::centerRelative;
    vAlign = vAlignment::centerRelative;
}

Engine::Vector3 Alignment::CalculatePosition(const Engine::Vector3& current, const Engine::Camera* mainCamera,
                                             hAlignment horizontal, vAlignment vertical, float xOffset, float yOffset) {
    if (!mainCamera) return current;
    const Engine::Vector3 c = mainCamera->GetTransform().Position();
    const Engine::Vector3 m = GetScreen::MinWorld(mainCamera);
    const Engine::Vector3 M = GetScreen::MaxWorld(mainCamera);
    // Starting from the current position keeps z, and keeps x or y where that axis is set to none.
    Engine::Vector3 out = current;
    switch (horizontal) {
        case hAlignment::left: out.x = m.x + xOffset; break;
        case hAlignment::center: out.x = c.x + xOffset; break;
        // Offsets are added, not measured inwards: with the right edge at 18, an offset of -2
        // gives 16.
        case hAlignment::right: out.x = M.x + xOffset; break;
        // With the centre at 10 and the right edge at 18, the half-width is 8, so an offset of 0.5
        // gives 14.
        case hAlignment::centerRelative: out.x = c.x + std::fabs(M.x - c.x) * xOffset; break;
        case hAlignment::none: break;
    }
    switch (vertical) {
        case vAlignment::top: out.y = M.y + yOffset; break;
        case vAlignment::center: out.y = c.y + yOffset; break;
        case vAlignment::bottom: out.y = m.y + yOffset; break;
        case vAlignment::centerRelative: out.y = c.y + std::fabs(M.y - c.y) * yOffset; break;
        case vAlignment::none: break;
    }
    return out;
}

Engine::Vector2 Alignment::CalculateOffsetForPosition(const Engine::Vector3& position, const Engine::Camera* mainCamera,
                                                      hAlignment horizontal, vAlignment vertical) {
    if (!mainCamera) return {};
    const Engine::Vector3 c = mainCamera->GetTransform().Position();
    const Engine::Vector3 m = GetScreen::MinWorld(mainCamera);
    const Engine::Vector3 M = GetScreen::MaxWorld(mainCamera);
    // Undoes the centerRelative case: position 14, centre 10 and edge 18 give 4 / 8 = 0.5. A view
    // of no width or height yields 0 instead of a division by zero.
    auto relativeOffset = [](float p, float centre, float edge) {
        const float half = std::fabs(edge - centre);
        return half == 0.0f ? 0.0f : (p - centre) / half;
    };
    Engine::Vector2 out;
    switch (horizontal) {
        case hAlignment::left: out.x = position.x - m.x; break;
        case hAlignment::center: out.x = position.x - c.x; break;
        case hAlignment::right: out.x = position.x - M.x; break;
        case hAlignment::centerRelative: out.x = relativeOffset(position.x, c.x, M.x); break;
        case hAlignment::none: break;
    }
    switch (vertical) {
        case vAlignment::top: out.y = position.y - M.y; break;
        case vAlignment::center: out.y = position.y - c.y; break;
        case vAlignment::bottom: out.y = position.y - m.y; break;
        case vAlignment::centerRelative: out.y = relativeOffset(position.y, c.y, M.y); break;
        case vAlignment::none: break;
    }
    return out;
}

}  // namespace Vorn
