/*
 * Drives two separate widgets. CountdownText fixes an end time when enabled and rewrites its text
 * from the remaining time on every update, so slow frames add no drift; ImageSpriteSwitcher picks
 * a sprite by a wrapped index.
 */
#include "game/scripting/CountdownText.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Velmora::UI::Widgets {

std::string CountdownText::Format(double secondsLeft) {
    // Rounds up, so 0.2 seconds left still shows 00:00:01. The tiny subtraction keeps 60.0000001
    // from showing as 61 seconds.
    long long total = secondsLeft > 0 ? static_cast<long long>(std::ceil(secondsLeft - 1e-6)) : 0;
    const long long hours = (total / 3600) % 24;
    const long long minutes = (total / 60) % 60;
    const long long seconds = total % 60;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return buffer;
}

void CountdownText::Awake() {
    if (!text) text = GetEntity().GetComponent<Engine::Text>();
}

void CountdownText::OnEnable() {
    // Set on each enabling, so switching the object off and on restarts the full span.
    endTime = Engine::Time::RealtimeSinceStartup() + static_cast<double>(timeSpanMinutes) * 60.0;
    Update();
}

void CountdownText::Update() {
    if (text) text->SetText(Format(endTime - Engine::Time::RealtimeSinceStartup()));
}

void ImageSpriteSwitcher::Awake() {
    if (!image) image = GetEntity().GetComponent<Engine::Image>();
}

void ImageSpriteSwitcher::ChangeSprite(int id) {
    if (sprites.empty()) {
        Engine::Log::Error("ImageSpriteSwitcher: " + GetEntity().GetName() + " has no sprites");
        return;
    }
    const int count = static_cast<int>(sprites.size());
    // The remainder of a negative id is negative, hence the second step: with three sprites, -1
    // gives -1, then 2.
    const auto& sprite = sprites[static_cast<size_t>(((id % count) + count) % count)];
    if (!image) return;
    image->SetSprite(sprite);
    image->SetColor(sprite ? Engine::Color::White() : Engine::Color{1, 1, 1, 0});
}

}  // namespace Velmora::UI::Widgets
