#pragma once
// The one place where the game changes scenes. At most one transition runs at a time: it
// covers the screen with the fade, raises the screen-obscured event, asks the scene offers by
// priority, waits while a full-screen advert shows, finishes the queued loadables, loads the
// scene behind the activation gate and uncovers the screen. A request made while one runs is
// refused with an error line and gets the running handler back.
//
//   SceneLoaderBase::SwitchToScene("Map");                       // default fade
//   SceneLoaderBase::AddLoadable(myLoadable);                    // finished by the next transition
//   SceneLoaderBase::OnLoadProgressChange() += Engine::Delegate<void(float)>::Bind(this, &Bar::Show);
//
// The boot: the start-up hook "SceneLoaderBase.StaticAwake" makes "InitScene" switch to the
// settings' first scene at the end of its first frame, finishing whatever registered itself
// as a loadable before. State lives for the process; main thread only. Log lines go to the
// SceneLoader channel.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "framework/core/SafeEvent.h"
#include "framework/core/SettingsTypes.h"
#include "framework/core/TypeName.h"
#include "framework/scenes/ILoadable.h"
#include "framework/scenes/ISceneOffer.h"
#include "framework/scenes/LoaderMessages.h"
#include "framework/scenes/TransitionHandler.h"

namespace Engine {
class TypeRegistry;
}

namespace Vorn::SceneManagement {

// Subscribers of the load progress: the same callback may be added twice; removing takes the
// latest equal one. Each subscriber is called on its own, so one that throws (logged) stops
// neither the others nor the transition.
class LoadProgressEvent {
public:
    using Callback = Engine::Delegate<void(float)>;
    LoadProgressEvent& operator+=(Callback callback);
    LoadProgressEvent& operator-=(const Callback& callback);
    int Count() const;
    void Invoke(float value);
    void Clear() { callbacks_.clear(); }

private:
    std::vector<Callback> callbacks_;
};

class SceneLoaderBase {
public:
    using Handler = std::shared_ptr<TransitionHandler>;

    static constexpr const char* zero_scene = "InitScene";
    static constexpr const char* none_scene = "None";
    static constexpr const char* transition_simulation = "Simulation-Scene";

    // ---- requests ----
    static Handler SwitchToScene(const std::string& target_scene, float fade_duration = -1.0f);
    // Older forms: the load mode is ignored; Default takes the settings' method, None fades in 0 s.
    static Handler SwitchToScene(const std::string& target_scene, float fade_duration, Engine::LoadSceneMode scene_load_mode);
    static Handler SwitchToScene(const std::string& target_scene, TransitionMethod transition_type, float fade_duration,
                                 Engine::LoadSceneMode scene_load_mode);
    // Through an empty scene "None", with the settings' duration.
    static Handler SwitchViaEmpty(const std::string& target_scene);
    // Fade-only: covers and uncovers the screen without changing the scene. `show_ads` (may be
    // empty) shows an advert while covered; `on_screen_obscured` runs once the screen clears.
    static Handler SimulateTransition(std::function<void()> on_screen_obscured, std::function<void()> show_ads,
                                      float override_duration = -1.0f);
    // Fade-only with the scene offers, under the given transition name.
    static Handler SimulateTransition(const std::string& name, std::function<void()> on_screen_obscured,
                                      float override_duration = -1.0f);
    // Installs the handler unless one runs (refused: the running one is returned) or it is
    // not valid (null). Returns the handler that runs afterwards.
    static Handler ApplyTransition(Handler handler);

    // ---- state ----
    static bool IsLoadingLevel() { return GetTransitionHandler() != nullptr; }
    static Handler GetTransitionHandler();
    static std::string GetCurrentSceneName();
    static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
    static std::string GetTargetSceneName();
    static void SetTargetScene(const std::string& scene);
    static const std::string& GetSuspendedSceneName() { return suspended_scene; }
    static const std::string& GetPreviousSceneName() { return previous_scene; }
    // The active scene is this one (any case); in the boot scene only "None" is active.
    static bool IsSceneActive(std::string_view scene_name);
    static bool IsSceneLoaded(std::string_view) { return false; }
    static std::string first_scene();
    static float transition_duration();

    // ---- events ----
    static SafeEventAccess<void()> OnScreenObscured() { return {screenObscured}; }
    static LoadProgressEvent& OnLoadProgressChange() { return onLoadProgressChange; }

    // ---- loadables ----
    // Queues a loadable that is not done; null and done loadables are ignored.
    static void AddLoadable(std::shared_ptr<ILoadable> loadable);
    // Removes a queued loadable that is not done, by its identifier.
    static void RemoveLoadable(const ILoadable* loadable);
    // Disposes and removes every queued loadable with the identifier.
    static void RemoveLoadable(const std::string& identifier);
    template <class T>
    static std::shared_ptr<T> FindLoadable() {
        for (auto& loadable : loaddable_list)
            if (auto found = std::dynamic_pointer_cast<T>(loadable)) return found;
        return nullptr;
    }
    static const std::list<std::shared_ptr<ILoadable>>& Loadables() { return loaddable_list; }
    // A queued loadable is not done; when none is, the queue is emptied.
    static bool IsResourcesAreWaiting();

    // ---- offers ----
    static void AddOffer(std::shared_ptr<ISceneOffer> offer);
    static void RemoveOffer(const ISceneOffer* offer);
    static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer) { RemoveOffer(offer.get()); }
    template <class T>
    static void RemoveOffers() {
        if (!offers_list) return;
        for (size_t i = offers_list->size(); i-- > 0;) {
            if (i >= offers_list->size()) continue;
            auto offer = (*offers_list)[i];
            if (dynamic_cast<T*>(offer.get())) RemoveOffer(offer.get());
        }
    }
    template <class T>
    static std::shared_ptr<T> FindOffer() {
        BuildOffers();
        for (auto& offer : *offers_list)
            if (auto found = std::dynamic_pointer_cast<T>(offer)) return found;
        return nullptr;
    }
    // The listed offers, lowest priority first (builds the list).
    static std::vector<std::shared_ptr<ISceneOffer>> Offers();
    // Asks the offers from the highest priority down; see the doc page for the rules.
    static OfferReply CheckAllOffers(const std::string& current_scene, const std::string& target_scene);
    // An offer's own scene or advert is done: the running transition hears it, or else the
    // displaced target is opened.
    static void CompleteOffer(ISceneOffer& offer);

    // Marks an offer type for automatic creation: one instance is made when the offer list is
    // first built. Call from a library's Register function.
    template <class T>
    static void InitializeSceneOffer(Engine::TypeRegistry& registry) {
        MarkAutoCreated(registry, Utility::FullTypeName(typeid(T)), [] { return std::make_shared<T>(); });
    }

    // ---- the loadables runner ----
    class LoadResources {
    public:
        LoadResources();
        float load_percent = 0.0f;
        std::string loading_message;
        std::shared_ptr<LoaderMessageBox> service_mes;
        bool continueLoad = true;
        float done_percent = 0.0f;

        static Engine::Routine Run(std::shared_ptr<LoadResources> self);

    private:
        static Engine::Routine RunOne(std::shared_ptr<LoadResources> self, std::shared_ptr<ILoadable> loadable);
        void UpdateProgress(float progress);
        void UpdateMessage(const std::string& bytes);
        void HideMessage();
        // Loadables whose work failed; never run again by this runner.
        std::vector<const ILoadable*> failed_;
    };
    // The runner when something waits, else an empty routine (logged).
    static Engine::Routine LoadResourcesAction();
    // Tells every progress subscriber.
    static void ChangeLoadProgress(float value);

    // ---- start-up ----
    static void StaticAwake();
    static void SwithToFirstScene();
    // Where the boot's first switch goes instead of the settings' first scene, once (the app's
    // --scene option for a scene of the build list); empty for the settings' choice. The
    // fallbacks that return to the first scene keep the settings' one.
    static inline std::string boot_scene_override;

    // Forgets every transition, loadable, offer and subscriber (a new runtime, tests).
    static void ResetState();

    // For transition handlers: logs and raises the screen-obscured event.
    static void RaiseScreenObscured();

protected:
    friend class TransitionHandler;
    static void Uninstall(const TransitionHandler* handler);

private:
    static void BuildOffers();
    static void UpdatePreviousScene(const std::string& current_scene);
    static std::string Describe(ISceneOffer& offer);
    static void MarkAutoCreated(Engine::TypeRegistry& registry, std::string name,
                                std::function<std::shared_ptr<ISceneOffer>()> create);
    static std::map<std::string, std::function<std::shared_ptr<ISceneOffer>()>>& OfferFactories();

    static inline std::list<std::shared_ptr<ILoadable>> loaddable_list;
    static inline std::optional<std::vector<std::shared_ptr<ISceneOffer>>> offers_list;
    static inline SafeEvent<void()> screenObscured;
    static inline LoadProgressEvent onLoadProgressChange;
    static inline std::string suspended_scene;
    static inline std::string previous_scene = none_scene;
    static inline Handler transition_handler;
    // The persistent service container of the runtime the installed handler runs in: once it
    // is gone (that runtime ended), the handler is a leftover and is dropped.
    static inline Engine::Ref<Engine::Entity> handlerRuntime;
};

namespace SceneOfferExtension {
inline void CompleteOffer(ISceneOffer& offer) { SceneLoaderBase::CompleteOffer(offer); }
}  // namespace SceneOfferExtension

}  // namespace Vorn::SceneManagement
