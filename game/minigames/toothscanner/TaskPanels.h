#pragma once
// The scanner scene's task panel, its controller: it shows a task card, and each completed task
// sends it away; after the last card the level ends on the win window. (The waiting room's
// star counter is game/hub's TaskPanelCounter.)
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Vector3.h"
#include "framework/core/SafeEvent.h"
#include "game/scripting/LevelControllers.h"

namespace Engine {
class Entity;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Transform;
class TypeRegistry;
}  // namespace Engine

namespace Doable {
class MoveNode;
}

namespace Velmora::ToothScanner {

class TaskPanel : public AdditionalSceneController {
public:
    static constexpr float kShowTime = 2.0f;
    static constexpr float kAwayTime = 3.0f;
    static constexpr Engine::Vector3 kAway{-6.0f, 7.0f, 0.0f};

    void Start() override;

    void TaskCompletion();
    void BackMovePanel();
    int CurrentTask() const { return numberTask; }
    int NumberShown() const { return _countTask; }

    static void Register(Engine::TypeRegistry& registry);

    bool _random = false;
    std::vector<std::shared_ptr<Engine::Sprite>> _listTasks;
    std::vector<std::shared_ptr<Engine::Sprite>> _listTaskNumbers;
    Engine::Ref<Engine::Transform> _endPos;
    Engine::Ref<Engine::SpriteRenderer> _task;
    Engine::Ref<Engine::SpriteRenderer> _numberTaskImage;
    int num = 3;
    // The window's title when the game was neither a follow-up nor opened as a map level.
    std::string m_defaultText = "Well Done";

private:
    void MovePanel();
    void TaskDefinition();
    void ShowCard();

    int _countTask = 0;
    int numberTask = 0;
    bool ended_ = false;
};


}  // namespace Velmora::ToothScanner
