/*
 * Polls the screen orientation from an agent's Update and raises one shared event when it turns
 * between landscape and portrait. Subscribing creates and enables the agent, and removing the last
 * listener disables it.
 */
#include "framework/core/OrientationMonitor.h"

#include "engine/core/Platform.h"
#include "engine/render/Screen.h"

namespace Vorn {

bool OrientationMonitor::ScreenIsLandscape() {
    const Engine::ScreenOrientation o = Engine::Screen::Orientation();
    // Every other orientation value counts as portrait.
    return o == Engine::ScreenOrientation::LandscapeLeft || o == Engine::ScreenOrientation::LandscapeRight;
}

bool OrientationMonitor::CanRotate() {
    const Engine::PlatformState& s = Engine::Platform::State();
    const bool anyLandscape = s.autorotateToLandscapeLeft || s.autorotateToLandscapeRight;
    const bool anyPortrait = s.autorotateToPortrait || s.autorotateToPortraitUpsideDown;
    return anyLandscape && anyPortrait;
}

OrientationMonitor::Subscription& OrientationMonitor::Subscription::operator+=(Callback callback) {
    // The callback is dropped here, so the agent is neither created nor polled for it.
    if (!CanRotate()) return *this;
    CheckAgent();
    if (OrientationMonitor* agent = Instance()) agent->SetEnabled(true);
    changed += std::move(callback);
    return *this;
}

OrientationMonitor::Subscription& OrientationMonitor::Subscription::operator-=(const Callback& callback) {
    changed -= callback;
    if (!changed)
        if (OrientationMonitor* agent = Instance()) agent->SetEnabled(false);
    return *this;
}

bool OrientationMonitor::IsLandscape() {
    CheckAgent();
    OrientationMonitor* agent = Instance();
    return agent ? agent->landscape : ScreenIsLandscape();
}

void OrientationMonitor::OnAgentAwake() {
    landscape = ScreenIsLandscape();
    // An agent created by IsLandscape alone has no listeners and need not poll; a later
    // subscription enables it again.
    if (!changed) SetEnabled(false);
}

void OrientationMonitor::Update() {
    if (!changed) return;
    if (ScreenIsLandscape() == landscape) return;
    // Flipped before the event, so listeners that call IsLandscape get the new state.
    landscape = !landscape;
    changed.Invoke();
}

}  // namespace Vorn
