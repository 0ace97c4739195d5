/*
 * Plays a transition that leaves the scene as it is: fade in, an optional advert, then the closing
 * steps in FinishSimulation. The steps are chained by callbacks and routines, each holding a
 * shared pointer to the handler, so it stays alive until the last one is done. FinishSimulation
 * takes the base type, so other fade-only handlers can use it.
 */
#include "framework/scenes/SimulationTransitionHandler.h"

#include "engine/core/Time.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"

namespace Vorn::SceneManagement {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

}  // namespace

SimulationTransitionHandler::SimulationTransitionHandler(std::function<void()> screen_changed_,
                                                         std::function<void()> show_ads_, float duration)
    : TransitionHandler(SceneLoaderBase::transition_simulation, duration),
      show_ads(std::move(show_ads_)),
      screen_changed(std::move(screen_changed_)) {
    visible_loading_ui = false;
    handle_loadables = true;
    fade_color = Engine::Color::Black();
}

void SimulationTransitionHandler::PrepareTransition() {
    VornDebugExtensions::Log(VornDebug::SceneLoader, "Prepare simulation transition without change scene");
    // The captured pointer keeps the handler alive until the fade calls back.
    auto self = std::static_pointer_cast<SimulationTransitionHandler>(shared_from_this());
    ServiceFade::FadeScreen(1.0f, fade_in_duration, [self] { self->OnCovered(); }, fade_color);
}

void SimulationTransitionHandler::OnCovered() {
    // The fade also calls back when another fade interrupts it, so this may run before the screen
    // is fully dark; a handler already completed does nothing more.
    if (completed_) return;
    if (allow_screen_obscured_event) SceneLoaderBase::RaiseScreenObscured();
    // With no advert to show, or one already on screen, the load goes on directly instead of
    // waiting for an advert's end.
    if (!show_ads || ADS::Core::AdsInterop::isFullscreenAdVisible()) {
        ContinueLoad();
        return;
    }
    auto self = std::static_pointer_cast<SimulationTransitionHandler>(shared_from_this());
    WaitForAdvertEnd([self] { self->ContinueLoad(); }, show_ads);
}

Engine::Routine SimulationTransitionHandler::LoadAction() {
    return Load(std::static_pointer_cast<SimulationTransitionHandler>(shared_from_this()));
}

Engine::Routine SimulationTransitionHandler::Load(std::shared_ptr<SimulationTransitionHandler> self) {
    const double start = Engine::Time::UnscaledTime();
    // A plain pointer is enough here: self stays in this routine's frame until the awaited
    // FinishSimulation has ended, which also keeps the address of screen_changed valid.
    auto* raw = self.get();
    std::function<void()> complete = [raw] { raw->Complete(); };
    Engine::Routine finish = FinishSimulation(self, start, std::move(complete), &self->screen_changed);
    co_await std::move(finish);
}

Engine::Routine FinishSimulation(std::shared_ptr<TransitionHandler> self, double start, std::function<void()> complete,
                                 std::function<void()>* screen_changed) {
    if (self->handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
        if (self->visible_loading_ui) ServiceFade::ShowLoadingUI();
        Engine::Routine runner = SceneLoaderBase::LoadResourcesAction();
        if (runner.IsValid()) co_await std::move(runner);
    }
    // Time spent on loadables counts towards the least duration: with 2 s set and 0.5 s spent, 1.5
    // s remain, and after 3 s there is no wait. Both the clock and the wait use real time, so a
    // time scale of 0 does not hold them up.
    const double elapsed = Engine::Time::UnscaledTime() - start;
    if (self->animation_duration > 0.0f && elapsed < self->animation_duration)
        co_await Engine::WaitForSecondsRealtime{static_cast<float>(self->animation_duration - elapsed)};
    while (!self->allow_done_transition) co_await Engine::NextFrame{};
    // Completion comes before the event, so a failing screen_changed cannot keep the transition
    // from completing.
    complete();
    VornDebugExtensions::Log(VornDebug::SceneLoader, "Simulation call Screen Changed event");
    if (screen_changed && *screen_changed) {
        try {
            (*screen_changed)();
        } catch (...) {
            VornDebugExtensions::Exception(VornDebug::SceneLoader, "On Screen Changed", std::current_exception());
        }
    }
}

}  // namespace Vorn::SceneManagement
