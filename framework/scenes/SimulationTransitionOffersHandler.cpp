/*
 * Covers the screen, asks the scene offers about a simulated transition, and uncovers the screen
 * again while the current scene stays loaded. PrepareTransition fades to covered and OnCovered
 * branches on the reply: a skip goes straight to Load, an advert goes there once it ends, and
 * otherwise ShowOfferScene adds the offer's scene. In that last case the handler waits until
 * CompleteOffer covers the screen again and reaches Load through ContinueLoad. loadAction is the
 * gate between these steps: ContinueLoad does nothing while it is set, so ShowOfferScene has to
 * clear it.
 */
#include "framework/scenes/SimulationTransitionOffersHandler.h"

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/EventSystem.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/scenes/SimulationTransitionHandler.h"

namespace Vorn::SceneManagement {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

void Info(const std::string& text) { VornDebugExtensions::Log(VornDebug::SceneLoader, text); }

// The offer scene must not bring a second listener for the game's sound.
void DisableFirstAudioListener(const Engine::SceneInfo& scene) {
    // Looks at the components of the root entities and stops at the first match that is a
    // Behaviour; a match that is not one is passed over.
    auto& registry = Engine::TypeRegistry::Get();
    for (Engine::Entity* root : scene.RootEntities()) {
        for (const auto& component : root->Components()) {
            const Engine::TypeInfo* type = registry.TypeOf(*component);
            if (!type || type->name != "AudioListener") continue;
            if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(component.get())) {
                behaviour->SetEnabled(false);
                return;
            }
        }
    }
}

}  // namespace

// target_scene and transition_name start out equal. Load later compares them to learn whether an
// offer scene took the target's place and has to be unloaded.
SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string name, std::function<void()> screen_changed_,
                                                                     float duration)
    : TransitionHandler(name, duration), screen_changed(std::move(screen_changed_)), transition_name(name) {
    visible_loading_ui = false;
    handle_loadables = true;
    fade_color = Engine::Color::Black();
}

void SimulationTransitionOffersHandler::PrepareTransition() {
    Info("Prepare simulation transition without change scene");
    auto self = std::static_pointer_cast<SimulationTransitionOffersHandler>(shared_from_this());
    ServiceFade::FadeScreen(1.0f, fade_in_duration, [self] { self->OnCovered(); }, fade_color);
}

void SimulationTransitionOffersHandler::OnCovered() {
    if (completed_) return;
    if (allow_screen_obscured_event) SceneLoaderBase::RaiseScreenObscured();
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(transition_name, SceneLoaderBase::transition_simulation);
    auto self = std::static_pointer_cast<SimulationTransitionOffersHandler>(shared_from_this());
    if (reply == OfferReply::Skipped) {
        ContinueLoad();
        return;
    }
    if (reply == OfferReply::ShowWithAds) {
        WaitForAdvertEnd([self] { self->ContinueLoad(); });
        return;
    }
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    Info("Load Offer scene: " + target_scene);
    std::shared_ptr<Engine::SceneLoadOperation> operation;
    if (Engine::SceneManager::CanLoad(target_scene))
        operation = Engine::SceneManager::LoadSceneAsync(target_scene, Engine::LoadSceneMode::Additive);
    // An empty handle marks loading as begun before Start, because the routine may run its first
    // steps at once. If ShowOfferScene ends there and resets the marker, the check after Start
    // keeps it reset; storing the handle then would make ContinueLoad ignore the completed offer.
    loadAction = Engine::RoutineHandle{};
    // Without an operation there is no offer scene to show, so the transition goes directly to its
    // finishing routine.
    auto handle = operation ? CoroutineHandler::Start(ShowOfferScene(self, operation)) : CoroutineHandler::Start(LoadAction());
    if (loadAction) loadAction = handle;
}

// The self parameter keeps the handler alive while the routine is suspended. A load error skips
// only the activation: the screen is still uncovered, so the player is not left behind the fade.
Engine::Routine SimulationTransitionOffersHandler::ShowOfferScene(std::shared_ptr<SimulationTransitionOffersHandler> self,
                                                                  std::shared_ptr<Engine::SceneLoadOperation> operation) {
    if (self->animation_duration > 0.0f) co_await Engine::WaitForSecondsRealtime{self->animation_duration};
    while (!operation->IsDone()) co_await Engine::NextFrame{};
    if (!operation->HasError()) {
        const Engine::SceneInfo scene = operation->GetScene();
        DisableFirstAudioListener(scene);
        Engine::SceneManager::SetActiveScene(scene);
    }
    ServiceFade::HideLoadingUI();
    self->loadAction.reset();
    ServiceFade::FadeScreen(0.0f, self->fade_out_duration, nullptr, self->fade_color);
    Engine::EventSystem::EnsureExists();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
    if (completed_) return;
    Info("Complete offer");
    auto self = std::static_pointer_cast<SimulationTransitionOffersHandler>(shared_from_this());
    ServiceFade::FadeScreen(1.0f, fade_in_duration, [self] { self->ContinueLoad(); }, fade_color);
}

Engine::Routine SimulationTransitionOffersHandler::LoadAction() {
    return Load(std::static_pointer_cast<SimulationTransitionOffersHandler>(shared_from_this()));
}

Engine::Routine SimulationTransitionOffersHandler::Load(std::shared_ptr<SimulationTransitionOffersHandler> self) {
    // Taken before the unload, so the start time handed to FinishSimulation lets the unload count
    // as elapsed time.
    const double start = Engine::Time::UnscaledTime();
    if (self->target_scene != self->transition_name) {
        if (Engine::SceneManager::GetSceneByName(self->target_scene).IsLoaded()) {
            auto unload = Engine::SceneManager::UnloadSceneAsync(self->target_scene);
            while (unload && !unload->IsDone()) co_await Engine::NextFrame{};
        }
        self->target_scene = self->transition_name;
    }
    // A raw pointer is enough here: self stays in this routine's frame until FinishSimulation
    // ends, which also keeps the address of screen_changed valid.
    auto* raw = self.get();
    std::function<void()> complete = [raw] {
        AnalyticsManager::Log("LogScreen", AnalyticsFields{{"message", raw->transition_name}});
        raw->Complete();
    };
    Engine::Routine finish = FinishSimulation(self, start, std::move(complete), &self->screen_changed);
    co_await std::move(finish);
}

}  // namespace Vorn::SceneManagement
