/*
 * Settles which level record a finished game belongs to, then either saves progress or just opens
 * the win window.
 */
#include "game/minigames/common/MiniGameEnd.h"

#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

namespace Velmora::MiniGames {

void AdoptBufferedLevel(AdditionalSceneController& controller) {
    if (controller._levelObject != nullptr) return;
    auto level = Vorn::BufferManager::GetVar<Engine::Ref<DB::LevelObject>>(Constants::levelObjectKey);
    if (level == nullptr) return;
    controller.ChangeSettings(level->levelIndex(), level);
    // Removed once taken, so a later game can't adopt the same record.
    Vorn::BufferManager::RemoveVar(Constants::levelObjectKey);
}

void EndLevelWithWindow(AdditionalSceneController& controller, int stars, const std::string& defaultTitle) {
    AdoptBufferedLevel(controller);
    // Holds a reference, since the controller may be gone when the button is pressed.
    auto leadOn = [self = Engine::Ref<AdditionalSceneController>(&controller)] {
        if (self != nullptr) self->LoadNextScene();
    };
    // A missing key counts as false, meaning no follow-up.
    const bool followUp = Vorn::BufferManager::GetVar<bool>(Constants::ignoreNextSceneProgressKey, false);
    if (!followUp && controller._levelObject == nullptr) {
        OpenWinWindow(stars, defaultTitle, leadOn);  // "Level 0" would tell the child nothing
        return;
    }
    controller.SaveLevelProgress(stars, leadOn);
}

}  // namespace Velmora::MiniGames
