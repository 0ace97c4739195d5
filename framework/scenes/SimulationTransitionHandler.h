#pragma once
// A fade-only transition under the name "Simulation-Scene": the screen is covered, an advert
// may show, waiting loadables finish, and the screen is uncovered without a scene change.
// `screen_changed` runs once, right after the fade-out has started.
#include <functional>
#include <memory>

#include "framework/scenes/TransitionHandler.h"

namespace Vorn::SceneManagement {

class SimulationTransitionHandler : public TransitionHandler {
public:
    SimulationTransitionHandler(std::function<void()> screen_changed, std::function<void()> show_ads, float duration);

    std::function<void()> show_ads;
    std::function<void()> screen_changed;

protected:
    void PrepareTransition() override;
    Engine::Routine LoadAction() override;

private:
    void OnCovered();
    static Engine::Routine Load(std::shared_ptr<SimulationTransitionHandler> self);
};

// Shared by the fade-only handlers: waits for waiting loadables, the least duration and the
// gate, then completes and calls `screen_changed` (a failure logged as "On Screen Changed").
Engine::Routine FinishSimulation(std::shared_ptr<TransitionHandler> self, double start,
                                 std::function<void()> complete, std::function<void()>* screen_changed);

}  // namespace Vorn::SceneManagement
