#include "game/minigames/common/MiniGameSceneController.h"

#include "engine/core/TypeRegistry.h"
#include "game/minigames/common/MiniGameEnd.h"

namespace Velmora::MiniGames {

// A second finish would open the window again and pay a second time.
void MiniGameSceneController::OnSceneFinished() {
    if (ended_) return;
    ended_ = true;
    EndLevelWithWindow(*this, m_stars, m_defaultText);
}

void MiniGameSceneController::Register(Engine::TypeRegistry& registry) {
    registry.Component<MiniGameSceneController>("MiniGameSceneController")
        .Base("AdditionalSceneController")
        .Field("m_stars", &MiniGameSceneController::m_stars, 3)
        .Field("m_defaultText", &MiniGameSceneController::m_defaultText, std::string("Well Done"));
}

}  // namespace Velmora::MiniGames
