/*
 * Translates between the Scenes enum and the scene names that SceneLoaderBase works with, in both
 * directions. Requests go through SceneName to the base class, which runs the transition. The
 * engine's active-scene change comes back through OnActiveSceneChanged, which maps both names with
 * SceneFromName and passes them to the subscribers of one shared SceneLoadedEvent. Advert and
 * banner calls go through the hooks in the static advertising struct, each tested before it is
 * called.
 */
#include "framework/scenes/SceneLoader.h"

#include "engine/core/Runtime.h"
#include "framework/core/VornDebug.h"

namespace Vorn {

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration) {
    return SceneLoaderBase::SwitchToScene(SceneName(target_scene), fade_duration);
}

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                                Engine::LoadSceneMode scene_load_mode) {
    return SceneLoaderBase::SwitchToScene(SceneName(target_scene), fade_duration, scene_load_mode);
}

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target_scene, SceneManagement::TransitionMethod transition_type,
                                                float fade_duration, Engine::LoadSceneMode scene_load_mode) {
    return SceneLoaderBase::SwitchToScene(SceneName(target_scene), transition_type, fade_duration, scene_load_mode);
}

Scenes SceneLoader::GetCurrentScene() { return SceneFromName(GetCurrentSceneName()); }

SceneLoader::Handler SceneLoader::SimulateTransition(std::function<void()> on_screen_obscured, bool show_ads,
                                                     float override_duration) {
    std::function<void()> advert;
    // Stays an empty function when no advert is wanted or no hook is set. The lambda tests the
    // hook again because it runs later, when the hook may have been cleared.
    if (show_ads && advertising.showInterstitial) advert = [] {
        if (advertising.showInterstitial) advertising.showInterstitial();
    };
    return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), std::move(advert), override_duration);
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible, Engine::Services::BannerPosition pos) {
    // The position is set before showing, so a banner that was hidden comes up in its new place.
    if (advertising.setBannerPosition) advertising.setBannerPosition(pos);
    if (!visible) return;
    if (*visible) {
        if (advertising.showBanner) advertising.showBanner();
    } else if (advertising.hideBanner) {
        advertising.hideBanner();
    }
}

SceneLoader::SceneLoadedEvent& SceneLoader::OnSceneLoaded() {
    static SceneLoadedEvent onSceneLoaded;
    return onSceneLoaded;
}

SceneLoader::SceneLoadedEvent& SceneLoader::SceneLoadedEvent::operator+=(OnSceneLoadedDelegate callback) {
    if (!callback.IsBound()) return *this;
    callbacks_.push_back(std::move(callback));
    // Asked on each add, not just the first: the runtime may have changed since, and Listen adds
    // the handler only where it is missing.
    Listen(true);
    return *this;
}

SceneLoader::SceneLoadedEvent& SceneLoader::SceneLoadedEvent::operator-=(const OnSceneLoadedDelegate& callback) {
    // Searches from the back, so of two equal callbacks the one added last goes and the other
    // stays.
    for (size_t i = callbacks_.size(); i-- > 0;) {
        if (callbacks_[i] == callback) {
            callbacks_.erase(callbacks_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (callbacks_.empty()) Listen(false);
    return *this;
}

void SceneLoader::SceneLoadedEvent::Clear() {
    callbacks_.clear();
    Listen(false);
}

void SceneLoader::SceneLoadedEvent::Listen(bool on) {
    // Without a runtime there is no event to attach to; the callbacks stay listed, and a later +=
    // under a runtime attaches the handler.
    if (!Engine::Runtime::CurrentOrNull()) return;
    auto handler = Engine::Delegate<void(const Engine::SceneInfo&, const Engine::SceneInfo&)>::Static(&OnActiveSceneChanged);
    auto& changed = Engine::SceneManager::ActiveSceneChanged();
    // The engine's events belong to the current runtime, so the check is made on every change.
    const bool present = changed.Contains(handler);
    if (on && !present) changed.Add(handler);
    if (!on && present) changed.Remove(handler);
    listening_ = on;
}

void SceneLoader::OnActiveSceneChanged(const Engine::SceneInfo& previous, const Engine::SceneInfo& next) {
    const Scenes left = SceneFromName(previous.name);
    const Scenes now = SceneFromName(next.name);
    auto& subscribers = OnSceneLoaded().callbacks_;
    std::erase_if(subscribers, [](const auto& c) { return !c.IsAlive(); });
    // Callbacks may add or remove subscribers, which would invalidate iteration over the live
    // vector. Such changes take effect from the next scene change.
    const auto snapshot = subscribers;
    for (const auto& callback : snapshot) {
        try {
            callback(left, now);
        } catch (...) {
            Utility::VornDebugExtensions::Exception(Utility::VornDebug::SceneLoader, "OnSceneLoaded",
                                                    std::current_exception());
        }
    }
}

}  // namespace Vorn
