#pragma once
// Ends the pop-object game through the win window once the game lets the buttons be used
// again: the scene's listener of MicroGamesController::OnEnableButtons.
#include <string>

#include "game/scripting/LevelControllers.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora {

class PopObjectsSceneController : public AdditionalSceneController {
public:
    void OnEnable() override;
    void OnDisable() override;

    int m_stars = 3;
    // The window's title when the game was neither a follow-up nor opened as a map level.
    std::string m_defaultText = "Well Done";

    static void Register(Engine::TypeRegistry& registry);

private:
    void OnEnableButtons(bool enabled);

    bool started_ = false;
    bool finished_ = false;
};

}  // namespace Velmora
