#pragma once
// A fade-only transition that also asks the scene offers, under its own transition name. An
// offer that redirects shows its scene on top of the current one (additively); the handler
// stays installed until the offer completes, then covers the screen, unloads the offer scene
// and uncovers the screen.
#include <functional>
#include <memory>
#include <string>

#include "framework/scenes/TransitionHandler.h"

namespace Vorn::SceneManagement {

class SimulationTransitionOffersHandler : public TransitionHandler {
public:
    SimulationTransitionOffersHandler(std::string name, std::function<void()> screen_changed, float duration);

    std::function<void()> screen_changed;
    std::string transition_name;

protected:
    void PrepareTransition() override;
    void CompleteOffer(ISceneOffer& offer) override;
    Engine::Routine LoadAction() override;

private:
    void OnCovered();
    static Engine::Routine ShowOfferScene(std::shared_ptr<SimulationTransitionOffersHandler> self,
                                          std::shared_ptr<Engine::SceneLoadOperation> operation);
    static Engine::Routine Load(std::shared_ptr<SimulationTransitionOffersHandler> self);
};

}  // namespace Vorn::SceneManagement
