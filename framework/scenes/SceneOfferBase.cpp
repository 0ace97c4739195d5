/*
 * Decides whether an offer's own scene is put into a running transition. TryShow makes the checks
 * and, unless OnShow skips, points the loader's target at the offer's scene; OnComplete later
 * notes the time and hands the transition back to the loader. The interval counts from completion,
 * not from the moment the offer was accepted.
 */
#include "framework/scenes/SceneOfferBase.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/net/Reachability.h"
#include "framework/core/EditorBridge.h"
#include "framework/core/TypeName.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace Vorn::SceneManagement {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

// The match is exact, so "map" does not find a listed "Map".
bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// An empty list settles the answer first, so the offer's scene is then not looked up and no error
// is logged for it.
bool SceneOfferBase::IsEmpty() { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }

bool SceneOfferBase::IsInvalidOfferScene(const std::string& scene_name) {
    return scene_name.empty() || scene_name == SceneLoaderBase::none_scene || !SceneExistInBuild(scene_name);
}

// In the editor outside play mode each name passes without a lookup. Otherwise the loader's answer
// counts, and a missing scene is logged only in the editor, under the name of the derived offer
// type.
bool SceneOfferBase::SceneExistInBuild(const std::string& scene_name) {
    if (Utility::EditorBridge::isEditor() && !Utility::EditorBridge::isPlaying()) return true;
    if (Engine::SceneManager::CanLoad(scene_name)) return true;
    if (Utility::EditorBridge::isEditor())
        VornDebugExtensions::Error(VornDebug::SceneLoader, Utility::ShortTypeName(typeid(*this)) + ": scene " + scene_name +
                                                               " in build not found and offer logic is disabled.");
    return false;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) {
    return Engine::Net::Reachability::Current() != Engine::Net::NetworkReachability::NotReachable &&
           Contains(ScenesList(), current_scene);
}

// The comparison is strict: with a completion at 100 and an interval of 65, time 165 still fails
// and 165.1 passes.
bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) {
    return Engine::Time::GameTime() > static_cast<double>(last_show_time) + Interval(current_scene);
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target) {
    const std::string offerScene = OfferScene();
    if (target == offerScene) {
        VornDebugExtensions::Error(VornDebug::SceneLoader, "You can't call transition to " + offerScene +
                                                               "! You must configure offer handler in CustomSettings scripts.");
        return OfferReply::Skipped;
    }
    if (current_scene == offerScene || (!allowOnSameScene && current_scene == target)) return OfferReply::Skipped;
    if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;
    // OnShow is asked only after the checks above have passed, and the target changes only if it
    // accepts, so a skip here leaves the requested target in place.
    const OfferReply reply = OnShow(current_scene);
    if (reply == OfferReply::Skipped) return reply;
    SceneLoaderBase::SetTargetScene(offerScene);
    return reply;
}

void SceneOfferBase::OnComplete() {
    // Noted before the loader is called, so a check made during CompleteOffer already sees the new
    // interval running.
    last_show_time = static_cast<float>(Engine::Time::GameTime());
    SceneLoaderBase::CompleteOffer(*this);
    OnClose();
}

std::string SceneOfferBase::target_scene() { return SceneLoaderBase::GetTargetSceneName(); }

}  // namespace Vorn::SceneManagement
