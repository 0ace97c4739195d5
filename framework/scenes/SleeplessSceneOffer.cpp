/*
 * Picks the screen's sleep time-out on a scene change by looking the target up in a list of
 * scenes.
 */
#include "framework/scenes/SleeplessSceneOffer.h"

#include <algorithm>

#include "engine/core/Platform.h"

namespace Vorn::SceneManagement {

void SleeplessSceneBaseOffer::SetSleepTimeout(bool neverSleep) {
    Engine::Platform::SetSleepTimeout(neverSleep ? -1 : kSleepTimeoutSeconds);
}

bool SleeplessSceneBaseOffer::IsEmpty() {
    if (IsNeverSleepScreen()) {
        SetSleepTimeout(true);
        return true;
    }
    return ScenesList().empty();
}

bool SleeplessSceneBaseOffer::IsValid() {
    if (!ScenesList().empty()) return true;
    SetSleepTimeout(false);
    return false;
}

bool SleeplessSceneBaseOffer::IsNotSleep(const std::string& target_scene) {
    // ScenesList returns by value, so one copy is kept: begin and end must come from the same
    // vector.
    const auto scenes = ScenesList();
    return std::find(scenes.begin(), scenes.end(), target_scene) != scenes.end();
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // With only Map listed, going from Menu to Map sets -1 and going back sets 60; an unchanged
    // scene leaves the time-out alone.
    if (current_scene != target_scene) SetSleepTimeout(IsNotSleep(target_scene));
    return OfferReply::Skipped;
}

}  // namespace Vorn::SceneManagement
