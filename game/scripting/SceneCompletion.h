#pragma once
// Components that wire a game scene to the scripted nodes and the win window: the completion
// controller of a task scene, the start script that zooms the camera and starts nodes, and the
// level record a map button hands to the next scene.
#include <vector>

#include "engine/core/EventList.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/foundation/TweenParams.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/LevelControllers.h"

namespace Velmora {

// The visit's task runner as the completion controller hears it; the cabinet's runner
// implements it.
class ITasksRunner {
public:
    virtual ~ITasksRunner() = default;
    virtual Engine::EventList<>& allTasksFinished() = 0;
};

class SceneCompletionController : public AdditionalSceneController {
public:
    // The end zoom: the camera closes in by the multiplier, and the nodes start with it.
    void ZoomAndStartNodes();
    void StartNodes();

    Engine::Ref<Engine::Camera> m_camera;
    float m_orthoMultiplier = 1.1f;
    float m_orthoDelay = 1.0f;
    TweenParams m_orthoParams;
    Engine::Ref<Engine::Behaviour> _dentistTasksController;  // an ITasksRunner
    int _countStars = 3;
    std::vector<Engine::Ref<Doable::DoableNode>> m_nodes;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAllTasksFinished();
    ITasksRunner* Runner() const { return dynamic_cast<ITasksRunner*>(_dentistTasksController.Get()); }

    Engine::Tween m_cameraTween;
    Engine::EventList<>::Handler listener_;
};

class StartSceneScript : public Engine::Behaviour {
public:
    void SceneStart();
    void SceneEnd();

    Engine::Ref<Engine::Camera> m_camera;
    float m_orthoMultiplier = 1.1f;
    float m_endOrthoMultiplier = 1.1f;
    float m_orthoDelay = 1.0f;
    TweenParams m_orthoParams;
    std::vector<Engine::Ref<Doable::DoableNode>> m_nodes;
    Engine::Ref<Doable::ActionNode> _initAction;

private:
    Engine::Tween m_cameraTween;
};

class SetBufferedLevelObject : public Engine::Behaviour {
public:
    void Execute();

    Engine::Ref<DB::LevelObject> m_levelObject;
    bool m_override = true;
};

// Tweens the camera's orthographic size to `size` after `delay`, starting `nodes` when the
// tween starts; `tween` is forgotten when it ends.
void ZoomCamera(Engine::Camera& camera, float size, float delay, const TweenParams& params, Engine::Tween& tween,
                const std::vector<Engine::Ref<Doable::DoableNode>>* nodes, Engine::Object* owner);

}  // namespace Velmora
