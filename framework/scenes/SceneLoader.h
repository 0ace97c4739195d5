#pragma once
// The game's scene facade: scene switches by Scenes value, scene changes reported as Scenes
// values, and the banner settings handed to the advertising manager. Everything of
// SceneLoaderBase is reachable through it too.
//
//   SceneLoader::SwitchToScene(Scenes::Map);
//   SceneLoader::OnSceneLoaded() += SceneLoader::OnSceneLoadedDelegate::Bind(this, &Hud::OnScene);
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/services/AdTypes.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/Scenes.h"

namespace Vorn {

class SceneLoader : public SceneManagement::SceneLoaderBase {
public:
    using SceneLoaderBase::SimulateTransition;
    using SceneLoaderBase::SwitchToScene;
    // Scene left, scene now active; None for scenes outside the enum.
    using OnSceneLoadedDelegate = Engine::Delegate<void(Scenes, Scenes)>;

    // What the advertising manager offers the facade; set by the advertising layer. Unset
    // parts do nothing (adverts are inert where there is no advertising).
    struct Advertising {
        std::function<void()> showInterstitial;
        std::function<void(Engine::Services::BannerPosition)> setBannerPosition;
        std::function<void()> showBanner;
        std::function<void()> hideBanner;
    };
    static inline Advertising advertising;

    static Handler SwitchToScene(Scenes target_scene, float fade_duration = -1.0f);
    static Handler SwitchToScene(Scenes target_scene, float fade_duration, Engine::LoadSceneMode scene_load_mode);
    static Handler SwitchToScene(Scenes target_scene, SceneManagement::TransitionMethod transition_type, float fade_duration,
                                 Engine::LoadSceneMode scene_load_mode);
    static Scenes GetCurrentScene();
    // A fade-only transition; with `show_ads` the advertising manager's interstitial shows
    // while the screen is covered.
    static Handler SimulateTransition(std::function<void()> on_screen_obscured, bool show_ads,
                                      float override_duration = -1.0f);
    // Always moves the banner to `pos`; shows or hides it when `visible` has a value.
    static void OverrideBannerSettings(std::optional<bool> visible, Engine::Services::BannerPosition pos);

    // The first subscriber makes the facade listen to the engine's active-scene changes;
    // removing the last one stops it.
    class SceneLoadedEvent {
    public:
        SceneLoadedEvent& operator+=(OnSceneLoadedDelegate callback);
        SceneLoadedEvent& operator-=(const OnSceneLoadedDelegate& callback);
        int Count() const { return static_cast<int>(callbacks_.size()); }
        void Clear();

    private:
        friend class SceneLoader;
        void Listen(bool on);
        std::vector<OnSceneLoadedDelegate> callbacks_;
        bool listening_ = false;
    };
    static SceneLoadedEvent& OnSceneLoaded();

private:
    static void OnActiveSceneChanged(const Engine::SceneInfo& previous, const Engine::SceneInfo& next);
};

}  // namespace Vorn
