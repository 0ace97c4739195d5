#pragma once
// Scene controllers that end a level through the win window: the window's button, not the
// controller, leads to the next scene.
#include <functional>
#include <string>

#include "game/foundation/BaseSceneController.h"
#include "game/scripting/LevelObject.h"

namespace Velmora {

// Levels that record their own stars: mini-games and their follow-ups.
class AdditionalSceneController : public BaseSceneController {
public:
    // Records the stars (unless the visit came from a checkout) and opens the window, whose
    // button runs `buttonAction`.
    void SaveLevelProgress(int countStars, std::function<void()> buttonAction);
    void ChangeSettings(int newSceneNumber, Engine::Ref<DB::LevelObject> newLevelObject);

    int _sceneNumber = 0;
    Engine::Ref<DB::LevelObject> _levelObject;

protected:
    void OnSceneFinished() override {}
};

// Levels that always earn three stars, recorded on the level chosen on the map when there is one.
// A level finishes once: a second finish would open the window again and pay a second time.
class SimpleSceneController : public BaseSceneController {
public:
    std::string m_defaultText = "Perfect!";

protected:
    void OnSceneFinished() override;

private:
    bool finished_ = false;
};

// Opens the scene's win window; without one the action runs at once, so a level never ends
// with nothing to tap.
void OpenWinWindow(int stars, const std::string& title, std::function<void()> buttonAction);
std::string LevelTitle(int levelNumber);

}  // namespace Velmora
