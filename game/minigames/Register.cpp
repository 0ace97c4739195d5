#include "game/minigames/Register.h"

#include "engine/core/ContentChecker.h"

#include "game/minigames/microbehunting/MicrobeHuntingRegister.h"
#include "game/minigames/popobjects/MicroGameItem.h"
#include "game/minigames/popobjects/MicroGamesController.h"
#include "game/minigames/popobjects/PopObjectsContentCheck.h"
#include "game/minigames/popobjects/PopObjectsSceneController.h"

namespace Velmora::MiniGames {

void Register(Engine::TypeRegistry& registry) {
    MicroGamesController::Register(registry);
    MicroGameItem::Register(registry);
    PopObjectsSceneController::Register(registry);
    Engine::AddBuiltContentCheck("Velmora.PopObjects", &CheckPopObjectScenes);
    Tamsel::MicrobeHunting::Register(registry);
    Engine::AddBuiltContentCheck("Tamsel.MicrobeHunting", &Tamsel::MicrobeHunting::CheckMicrobeHuntingScenes);
}

}  // namespace Velmora::MiniGames
