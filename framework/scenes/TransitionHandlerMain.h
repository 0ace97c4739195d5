#pragma once
// The default transition: fade in, screen obscured, offers, advert wait, loadables, the scene
// loaded as the single scene behind the activation gate, fade out.
#include <memory>
#include <string>

#include "framework/scenes/TransitionHandler.h"

namespace Vorn::SceneManagement {

class TransitionHandlerMain : public TransitionHandler {
public:
    TransitionHandlerMain(std::string target, float duration) : TransitionHandler(std::move(target), duration) {}

    // Also passes the gate to the running load.
    TransitionHandler& AllowSceneActivation(bool allow) override;
    using TransitionHandler::AllowSceneActivation;

    std::shared_ptr<Engine::SceneLoadOperation> operation;

protected:
    void PrepareTransition() override;
    Engine::Routine LoadAction() override;

private:
    void ChangeScene();
    static Engine::Routine Load(std::shared_ptr<TransitionHandlerMain> self);
};

}  // namespace Vorn::SceneManagement
