#pragma once
// The score bar of the tapping and brushing games: every increase moves the bar one step
// (`numIncreaseScore` percent of the full bar, at once); an increase that arrives when the bar
// is already full raises OnGameOver and, the first time only, starts the finish node. So a
// game ends with the first point after the bar is full, not with the point that fills it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/ProgressBar.h"

namespace Engine {
class Entity;
class TypeRegistry;
}  // namespace Engine

namespace Velmora {
class ScoreProduct : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { m_hideTween.Kill(); }

    void IncreaseScore();
    // Starts the finish node once.
    void GameOver();
    // Moves the bar to `_endPos` in 2 s and hides the particle indicator.
    void HidePanel();
    int GetStarsCount() const { return num; }
    bool IsCompleted() const { return _isCompletedTask; }

    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<UI::ProgressBar> _progressBar;
    Engine::Ref<Engine::Entity> _endPos;
    Engine::Ref<Doable::ActionNode> _finishNode;
    Engine::Ref<Engine::Entity> _paricleIndicator;
    int num = 0;
    float numIncreaseScore = 0.0003f;
    Engine::Event<> OnGameOver;

private:
    bool _isCompletedTask = false;
    Engine::Tween m_hideTween;
};

}  // namespace Velmora
