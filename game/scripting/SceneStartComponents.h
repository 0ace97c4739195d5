#pragma once
// Scene components that wire a game scene's start and end to the camera and to scripted nodes,
// and that store a level record for the next scene: their steps are called from scene wiring
// (buttons, scripted nodes).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/foundation/IVisitTaskRunner.h"
#include "game/foundation/TweenParams.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/DoableNode.h"
#include "game/scripting/LevelControllers.h"
#include "game/scripting/LevelObject.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora {

// Zooms the camera out at the scene's start (size x `m_orthoMultiplier` over 1 s after
// `m_orthoDelay`), starting `m_nodes` as the zoom starts and `_initAction` at once, and in at
// its end (size / `m_endOrthoMultiplier`). `m_orthoParams` is applied to each zoom last, so
// its delay is the one that counts.
class StartSceneScript : public Engine::Behaviour {
public:
    void StartScene();
    void EndScene();

    Engine::Ref<Engine::Camera> m_camera;
    float m_orthoMultiplier = 1.1f;
    float m_endOrthoMultiplier = 1.1f;
    float m_orthoDelay = 1.0f;
    TweenParams m_orthoParams;
    std::vector<Engine::Ref<Doable::DoableNode>> m_nodes;
    Engine::Ref<Doable::ActionNode> _initAction;

    const Engine::Tween& cameraTween() const { return m_cameraTween; }

private:
    // The zoom to `size`; `startNodes` starts the nodes when the zoom starts.
    void Zoom(float size, bool startNodes);

    Engine::Tween m_cameraTween;
};

// Ends a task scene with stars once the visit's task runner reports every task done: the
// level's progress is saved with `_countStars` and the win window's button leads on. Its
// wired steps zoom the camera in (size / `m_orthoMultiplier` over 1 s after `m_orthoDelay`,
// starting `m_nodes` as the zoom starts) or start `m_nodes` alone. Without a runner the
// scene never finishes by itself.
class SceneCompletionController : public AdditionalSceneController {
public:
    void OnEnable() override;
    void OnDisable() override;

    void ZoomCamera();
    void StartNodes();

    Engine::Ref<Engine::Camera> m_camera;
    float m_orthoMultiplier = 1.1f;
    float m_orthoDelay = 1.0f;
    TweenParams m_orthoParams;
    // A component that implements IVisitTaskRunner.
    Engine::Ref<Engine::Behaviour> _dentistTasksController;
    int _countStars = 3;
    std::vector<Engine::Ref<Doable::DoableNode>> m_nodes;

    const Engine::Tween& cameraTween() const { return m_cameraTween; }

private:
    void OnAllTasksFinished();
    IVisitTaskRunner* Runner() const;

    Engine::Tween m_cameraTween;
};

// Stores its level record under "SelectedLevelObject" (keeping a stored one unless told to
// override), so the next scene knows which level it plays.
class SetBufferedLevelObject : public Engine::Behaviour {
public:
    void Execute();

    Engine::Ref<DB::LevelObject> m_levelObject;
    bool m_override = true;
};

// Registers the two components and their wired steps.
void RegisterSceneStartComponents(Engine::TypeRegistry& registry);

}  // namespace Velmora
