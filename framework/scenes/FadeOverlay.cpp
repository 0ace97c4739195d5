/*
 * Submits one tinted quad of screen size for each overlay pass while the component is enabled and
 * not fully transparent.
 */
#include "framework/scenes/FadeOverlay.h"

#include "engine/core/math/Mathf.h"
#include "framework/core/ServiceContainer.h"

namespace Vorn::SceneManagement {

void FadeOverlay::OnEnable() { Engine::IRenderSource::Register(this); }

// The renderer is handed a bare pointer, so each registration must be undone before the object
// goes away.
void FadeOverlay::OnDisable() { Engine::IRenderSource::Unregister(this); }

void FadeOverlay::CollectOverlay(int screenWidth, int screenHeight, Engine::RenderQueue& queue) {
    // Both values are clamped before they multiply: 0.5 and 0.5 give 0.25, and an alpha of 2
    // counts as 1.
    const float opacity = Engine::Mathf::Clamp01(alpha) * Engine::Mathf::Clamp01(color.a);
    if (opacity <= 0.0f) return;
    Engine::Color tint = color.Clamped01();
    tint.a = opacity;
    const Engine::Color32 c = tint;
    Engine::DrawItem item;
    // Over every scene canvas, like the service canvas it belongs to.
    item.key.groupOrder = ServiceCanvasInfo::kSortingOrder;
    item.key.order = ServiceCanvasInfo::kSortingOrder;
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    // The corners run round the edge, with texture coordinates matching each position.
    const Engine::RenderVertex corners[4] = {
        {{0, 0, 0}, c, {0, 0}}, {{0, h, 0}, c, {0, 1}}, {{w, h, 0}, c, {1, 1}}, {{w, 0, 0}, c, {1, 0}}};
    queue.SubmitQuad(item, corners);
}

}  // namespace Vorn::SceneManagement
