/*
 * Polls reachability between OnEnable and OnDisable to switch the plug, and reacts to a press only
 * while that polling runs and the network is unreachable.
 */
#include "framework/scenes/NoInternetPlug.h"

#include "engine/input/EventSystem.h"
#include "engine/net/Reachability.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/VornSettings.h"

namespace Vorn::Utility {
namespace {

bool Offline() { return Engine::Net::Reachability::Current() == Engine::Net::NetworkReachability::NotReachable; }

}  // namespace

void NoInternetPlug::OnEnable() {
    // Leaving here starts no polling, so the action is not running and OnPointerDown ignores
    // presses as well.
    if (forAssetBundlesOnly && !VornSettings::settings().asset_bundle_storage_enabled) return;
    Refresh();
    action = DelayedCallHandler::InvokeRepeating(this, [this] { Refresh(); }, 1.0f);
}

void NoInternetPlug::OnDisable() {
    DelayedCallHandler::StopDelayedCall(action);
    action = {};
}

void NoInternetPlug::Refresh() {
    if (plug) plug->SetActive(Offline());
}

void NoInternetPlug::OnPointerDown(Engine::PointerEventData&) {
    if (!action.IsRunning() || !Offline()) return;
    if (auto* events = Engine::EventSystem::Current()) events->SetSelectedObject(&GetEntity());
}

}  // namespace Vorn::Utility
