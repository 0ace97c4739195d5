#pragma once
// The end of a mini-game whose last step is a scripted node: the node calls FinishScene, and
// the level ends once on the win window (see EndLevelWithWindow), whose button leads on.
#include <string>

#include "game/scripting/LevelControllers.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora::MiniGames {

class MiniGameSceneController : public AdditionalSceneController {
public:
    int m_stars = 3;
    // The window's title when the game was neither a follow-up nor opened as a map level.
    std::string m_defaultText = "Well Done";

    bool HasEnded() const { return ended_; }

    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnSceneFinished() override;

private:
    bool ended_ = false;
};

}  // namespace Velmora::MiniGames
