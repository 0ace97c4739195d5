/*
 * Implements independent widgets that share no state. Those that move something take a recorded or
 * authored position as their base, so repeated updates do not add up.
 */
#include "game/scripting/MotionWidgets.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/SafeAreaContainer.h"
#include "framework/scenes/LocalizationManager.h"

namespace Velmora::UI::Widgets {

void LocalizedTextSwitcher::Awake() {
    // A text assigned in the data wins; the entity's own text is just the fallback.
    if (!text) text = GetEntity().GetComponent<Engine::Text>();
}

void LocalizedTextSwitcher::ChangeText(int id) {
    if (keys.empty()) {
        Engine::Log::Error("LocalizedTextSwitcher: " + GetEntity().GetName() + " has no keys");
        return;
    }
    const int count = static_cast<int>(keys.size());
    // The double remainder keeps the index in range for negative ids: with 3 keys, -1 gives (-1 +
    // 3) % 3 = 2, and 4 gives (1 + 3) % 3 = 1.
    if (text) text->SetText(Vorn::LocalizationManager::GetString(keys[static_cast<size_t>(((id % count) + count) % count)]));
}

void MultipleKeyLocalizedText::Awake() {
    if (!text) text = GetEntity().GetComponent<Engine::Text>();
}

void MultipleKeyLocalizedText::OnEnable() { Refresh(); }

void MultipleKeyLocalizedText::Refresh() {
    std::string joined;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i) joined += ' ';
        joined += Vorn::LocalizationManager::GetString(keys[i], "");
    }
    if (text) text->SetText(joined);
}

void ShowAfterDelay::Start() {
    Engine::RectTransform* rect = GetEntity().GetRectTransform();
    if (!rect) return;
    Engine::Tweens::AnchorPos(*rect, _anchoredPosition, _showAnimTime)
        .SetEase(_showCurve)
        .SetDelay(_showDelay)
        .SetUpdate(true)
        .SetTarget(this);
}

void Shake::Start() {
    const auto p = GetTransform().LocalPosition();
    startingPosition = {p.x, p.y};
    started_ = true;
}

void Shake::Update() {
    if (!started_) return;
    // The offset is added to the recorded start, not to the current position, so the element never
    // drifts away. shakeAmount is the largest distance, and z is written as 0.
    const Engine::Vector2 jitter = Engine::Random::InsideUnitCircle() * shakeAmount;
    GetTransform().SetLocalPosition({startingPosition.x + jitter.x, startingPosition.y + jitter.y, 0.0f});
}

void Shake::OnDisable() {
    // Without the flag, a disable before Start would move the element to a position that was never
    // recorded.
    if (started_) GetTransform().SetLocalPosition({startingPosition.x, startingPosition.y, 0.0f});
}

void SafeAreaAlignment::Awake() {
    // Climbs from the parent and stops at the nearest canvas; one on this entity itself is not
    // considered.
    for (Engine::Entity* e = GetEntity().GetParent(); e && !_canvas; e = e->GetParent()) _canvas = e->GetComponent<Engine::Canvas>();
    if (Engine::RectTransform* rect = GetEntity().GetRectTransform()) _startAnchoredPosition = rect->AnchoredPosition();
}

void SafeAreaAlignment::RefreshPosition() {
    Engine::RectTransform* rect = GetEntity().GetRectTransform();
    Engine::RectTransform* canvasRect = _canvas ? _canvas->GetEntity().GetRectTransform() : nullptr;
    const float screenWidth = static_cast<float>(Engine::Screen::Width());
    if (!rect || !canvasRect || screenWidth <= 0.0f) return;
    const Engine::Vector2 canvasSize = canvasRect->SizeDelta();
    // Converts screen pixels to canvas units by width, for both axes: a canvas 1000 wide on a 2000
    // pixel screen gives 0.5, so a 100 pixel inset becomes 50.
    const float scale = canvasSize.x / screenWidth;
    const Engine::Rect pixels = Vorn::Utility::SafeAreaContainer::SafeArea();
    const Engine::Rect safe{pixels.x * scale, pixels.y * scale, pixels.width * scale, pixels.height * scale};
    // Starting from the authored position lets RefreshPosition run repeatedly without adding the
    // inset twice.
    Engine::Vector2 position = _startAnchoredPosition;
    const Engine::Vector2 lo = rect->AnchorMin(), hi = rect->AnchorMax();
    // Only an axis with a single anchor point is shifted; stretched or centred ones stay. On the
    // right, canvas width 1000 with safe x 50 and width 900 moves the element left by 50.
    if (lo.x == hi.x) {
        if (lo.x < 0.5f) position.x += safe.x;
        else if (lo.x > 0.5f) position.x -= canvasSize.x - safe.width - safe.x;
    }
    if (lo.y == hi.y) {
        if (lo.y < 0.5f) position.y += safe.y;
        else if (lo.y > 0.5f) position.y -= canvasSize.y - safe.height - safe.y;
    }
    rect->SetAnchoredPosition(position);
}

}  // namespace Velmora::UI::Widgets
