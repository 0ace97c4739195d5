#pragma once
// How a mini-game's own controller ends its level: a map level completes its record (title
// "Level N"), a checkout follow-up shows "Well Done" and leads to the main menu, and a game
// opened neither way shows `defaultTitle`. The window's button leads to the next scene.
#include <string>

#include "game/scripting/LevelControllers.h"

namespace Velmora::MiniGames {

// Takes the level record the map buffered when the controller has none of its own.
void AdoptBufferedLevel(AdditionalSceneController& controller);
void EndLevelWithWindow(AdditionalSceneController& controller, int stars, const std::string& defaultTitle);

}  // namespace Velmora::MiniGames
