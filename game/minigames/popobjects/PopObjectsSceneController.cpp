#include "game/minigames/popobjects/PopObjectsSceneController.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/common/MiniGameEnd.h"
#include "game/minigames/popobjects/MicroGamesController.h"

namespace Velmora {

namespace {
using ButtonsCallback = Vorn::SafeEvent<void(bool)>::Callback;
}

void PopObjectsSceneController::OnEnable() {
    MicroGamesController::OnEnableButtons += ButtonsCallback::Bind(this, &PopObjectsSceneController::OnEnableButtons);
}

void PopObjectsSceneController::OnDisable() {
    MicroGamesController::OnEnableButtons -= ButtonsCallback::Bind(this, &PopObjectsSceneController::OnEnableButtons);
}

// A second start of the game repeats the release of the buttons; the level ends only once,
// so the window opens and pays once.
void PopObjectsSceneController::OnEnableButtons(bool enabled) {
    if (!enabled) {
        if (!started_) StartScene();
        started_ = true;
        return;
    }
    if (finished_) return;
    finished_ = true;
    FinishScene();
    MiniGames::EndLevelWithWindow(*this, m_stars, m_defaultText);
}

void PopObjectsSceneController::Register(Engine::TypeRegistry& registry) {
    registry.Component<PopObjectsSceneController>("PopObjectsSceneController")
        .Base("AdditionalSceneController")
        .Field("m_stars", &PopObjectsSceneController::m_stars, 3)
        .Field("m_defaultText", &PopObjectsSceneController::m_defaultText, std::string("Well Done"));
}

}  // namespace Velmora
