/*
 * Converts the screen's safe area into anchors for a UI rectangle and into world points. Awake
 * finds the rectangle, and each Update compares the safe area with the last one before the static
 * Refresh writes anchors.
 */
#include "framework/core/SafeAreaContainer.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/GetScreen.h"
#include "framework/core/NextFrameCall.h"

namespace Vorn::Utility {

namespace {
Engine::Vector3 ToWorld(Engine::Vector2 screen) {
    const Engine::Camera* camera = GetScreen::FindCamera();
    // Without a camera the result is a default vector, which callers cannot tell from a real
    // point.
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}) : Engine::Vector3{};
}
}  // namespace

void SafeAreaContainer::Awake() {
    container = GetEntity().GetRectTransform();
    if (!container) {
        Engine::Log::Error("Cannot apply safe area - no RectTransform found on " + GetEntity().GetName());
        // The container stays null, so the Refresh in each Update returns at once.
        return;
    }
    Refresh();
}

void SafeAreaContainer::Update() { Refresh(); }

void SafeAreaContainer::Refresh() {
    if (!container) return;
    const Engine::Rect safe = SafeArea();
    if (safe == lastSafeArea) return;
    // Stored before the fit, so if the screen has no size yet, the queued retry below completes
    // it.
    lastSafeArea = safe;
    Refresh(*container, ignoreX, ignoreY);
}

Engine::Rect SafeAreaContainer::SafeArea() { return Engine::Screen::SafeArea(); }

Engine::Vector3 SafeAreaContainer::MinSafeAreaWorld() { return ToWorld(SafeArea().Min()); }
Engine::Vector3 SafeAreaContainer::MaxSafeAreaWorld() { return ToWorld(SafeArea().Max()); }
Engine::Vector3 SafeAreaContainer::CenterSafeAreaWorld() { return ToWorld(SafeArea().Center()); }

void SafeAreaContainer::Refresh(Engine::RectTransform& rect, bool IgnoreX, bool IgnoreY) {
    Engine::Rect s = SafeArea();
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    // An ignored axis covers the whole screen, which gives anchors 0 and 1.
    if (IgnoreX) {
        s.x = 0.0f;
        s.width = w;
    }
    if (IgnoreY) {
        s.y = 0.0f;
        s.height = h;
    }
    if (w < 1.0f || h < 1.0f) {
        // The Ref is tested next frame because the rectangle may be destroyed by then.
        Engine::Ref<Engine::RectTransform> target(&rect);
        NextFrameCall::Add(
            [target, IgnoreX, IgnoreY] {
                if (target) Refresh(*target, IgnoreX, IgnoreY);
            },
            &rect);
        return;
    }
    // With width 1000, x 50 and safe width 900, the x anchors are 0.05 and 0.95.
    rect.SetAnchorMin({s.x / w, s.y / h});
    rect.SetAnchorMax({(s.x + s.width) / w, (s.y + s.height) / h});
}

}  // namespace Vorn::Utility
