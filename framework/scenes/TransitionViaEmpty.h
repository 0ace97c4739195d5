#pragma once
// A transition that first empties the screen's scene: the scene being left is unloaded into
// an empty scene "None" behind the fade, the offers run, then the target loads.
// Progress: 0.01, then up to 0.5 while unloading, then from 0.6 while loading.
#include <memory>
#include <string>

#include "framework/scenes/TransitionHandler.h"

namespace Vorn::SceneManagement {

class TransitionViaEmpty : public TransitionHandler {
public:
    explicit TransitionViaEmpty(std::string target) : TransitionHandler(std::move(target), -1.0f) {}

    TransitionHandler& AllowSceneActivation(bool allow) override;
    using TransitionHandler::AllowSceneActivation;

    std::string current_scene;
    std::shared_ptr<Engine::SceneLoadOperation> operation;

protected:
    void PrepareTransition() override;
    Engine::Routine LoadAction() override;

private:
    void OnCovered();
    static Engine::Routine Empty(std::shared_ptr<TransitionViaEmpty> self);
    static Engine::Routine Load(std::shared_ptr<TransitionViaEmpty> self);
};

}  // namespace Vorn::SceneManagement
