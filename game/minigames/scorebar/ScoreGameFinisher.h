#pragma once
// The end of a score-bar game: the bar's finish node calls FinishGame, which ends the level
// once through the win window. A map level records its stars ("Level N"), a checkout's
// follow-up shows "Well Done" and leads back to the main menu, and a game opened by itself
// shows `m_defaultText`; the window's button leads to the next scene.
#include <string>

#include "game/scripting/LevelControllers.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora {

class ScoreGameFinisher : public AdditionalSceneController {
public:
    void Start() override;
    void FinishGame();
    bool IsFinished() const { return finished_; }

    int m_stars = 3;
    std::string m_defaultText = "Well Done";

    static void Register(Engine::TypeRegistry& registry);

private:
    bool finished_ = false;
};

}  // namespace Velmora
