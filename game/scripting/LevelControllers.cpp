/*
 * Ends a level by recording its stars where a level record is at hand and then handing the way
 * onward to the win window's button. Both controllers go through OpenWinWindow, which may run the
 * action before it returns.
 */
#include "game/scripting/LevelControllers.h"

#include "engine/core/Log.h"
#include "engine/core/Entity.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "game/scripting/GameWin.h"

namespace Velmora {

namespace {
// The same amount for each win opened here, whether it earned one star or three.
constexpr int kWinCoins = 12;
}

std::string LevelTitle(int levelNumber) { return "Level " + std::to_string(levelNumber); }

void OpenWinWindow(int stars, const std::string& title, std::function<void()> buttonAction) {
    if (GameWin* window = GameWin::UnsafeInstance()) {
        window->ActiveStars(stars, title, kWinCoins, std::move(buttonAction));
        return;
    }
    Engine::Log::Error("The level ended, but its scene has no win window; leading on");
    if (buttonAction) buttonAction();
}

void AdditionalSceneController::SaveLevelProgress(int countStars, std::function<void()> buttonAction) {
    if (Vorn::BufferManager::GetVar<bool>(Constants::ignoreNextSceneProgressKey, false)) {
        // Set before the window opens, since without a window the action runs inside OpenWinWindow
        // and may already need the next scene.
        Vorn::BufferManager::SetVar(Constants::nextSceneKey, std::string("MainMenu"));
        OpenWinWindow(countStars, "Well Done", std::move(buttonAction));
        Vorn::BufferManager::RemoveVar(Constants::ignoreNextSceneProgressKey);
        return;
    }
    // With no level record nothing is saved, but the window still opens.
    if (DB::LevelObject* level = _levelObject.Get()) level->Complete(countStars);
    OpenWinWindow(countStars, LevelTitle(_sceneNumber), std::move(buttonAction));
}

void AdditionalSceneController::ChangeSettings(int newSceneNumber, Engine::Ref<DB::LevelObject> newLevelObject) {
    _sceneNumber = newSceneNumber;
    _levelObject = std::move(newLevelObject);
}

void SimpleSceneController::OnSceneFinished() {
    if (finished_) return;
    finished_ = true;
    // Holds a reference rather than a bare this, because the button may be tapped after the
    // controller is gone; the tap then does nothing.
    auto leadOn = [self = Engine::Ref<SimpleSceneController>(this)] {
        if (self != nullptr) self->LoadNextScene();
    };
    auto level = Vorn::BufferManager::GetVar<Engine::Ref<DB::LevelObject>>(Constants::levelObjectKey);
    if (level == nullptr) {
        OpenWinWindow(3, m_defaultText, leadOn);
        return;
    }
    level->Complete(3);
    OpenWinWindow(3, LevelTitle(level->levelIndex()), leadOn);
    // Uses up the map's choice, so a later scene does not record its stars on this level.
    Vorn::BufferManager::RemoveVar(Constants::levelObjectKey);
}

}  // namespace Velmora
