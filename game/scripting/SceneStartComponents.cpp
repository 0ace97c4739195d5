/*
 * Turns scene events into camera zooms, node starts, saved progress and a buffered level record.
 * Both zooming components pass their camera, settings and own tween handle to one file-local Zoom,
 * so a new zoom replaces the one that component still runs. The completion controller listens to
 * the task runner while enabled, then saves and finishes the scene. The last function publishes
 * fields and methods under the string names by which scene wiring reaches them.
 */
#include "game/scripting/SceneStartComponents.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

namespace Velmora {

// The init action does not wait for the zoom and runs without a camera too, while `m_nodes` start
// with the zoom and so need one.
void StartSceneScript::StartScene() {
    if (Engine::Camera* camera = m_camera.Get()) Zoom(camera->OrthographicSize() * m_orthoMultiplier, true);
    if (_initAction) _initAction->Do();
}

// Starts from the size the camera has now: after a finished start zoom from 5 to 5.5, dividing by
// 1.1 leads back to 5.
void StartSceneScript::EndScene() {
    if (Engine::Camera* camera = m_camera.Get(); camera && m_endOrthoMultiplier != 0.0f)
        Zoom(camera->OrthographicSize() / m_endOrthoMultiplier, false);
}

namespace {

// The camera's orthographic size tweened to `size` over 1 s after `delay`, with `nodes` started
// as the tween starts and the kept handle forgotten at its end; `params` are applied last.
// A running zoom kept in `handle` is replaced.
void Zoom(Engine::Camera& camera, float size, float delay, const TweenParams& params,
          const std::vector<Engine::Ref<Doable::DoableNode>>* nodes, Engine::Tween& handle, Engine::Object& owner) {
    handle.Kill();
    Engine::Camera* target = &camera;
    // Both callbacks reach into the owner, through `slot` and `nodes`, so they test this reference
    // before touching either.
    Engine::Ref<Engine::Object> alive(&owner);
    Engine::Tween* slot = &handle;
    Engine::Tween tween = Engine::Tweens::To([target] { return target->OrthographicSize(); },
                                             [target](float value) { target->SetOrthographicSize(value); }, size, 1.0f)
                              .SetTarget(target)
                              .SetDelay(delay)
                              .OnComplete([alive, slot] {
                                  if (alive) *slot = {};
                              });
    if (nodes)
        tween.OnStart([alive, nodes] {
            if (!alive) return;
            for (const auto& node : *nodes)
                if (node) node->Do();
        });
    handle = params.Fill(tween);
}

}  // namespace

// Callers check the camera first, as it is dereferenced here. The qualified name is needed because
// this member hides the free function.
void StartSceneScript::Zoom(float size, bool startNodes) {
    Velmora::Zoom(*m_camera, size, m_orthoDelay, m_orthoParams, startNodes ? &m_nodes : nullptr, m_cameraTween, *this);
}

// ---- SceneCompletionController ----

IVisitTaskRunner* SceneCompletionController::Runner() const {
    // Null for an empty reference or a component without the interface; OnEnable and OnDisable
    // then do nothing.
    return dynamic_cast<IVisitTaskRunner*>(_dentistTasksController.Get());
}

void SceneCompletionController::OnEnable() {
    if (IVisitTaskRunner* runner = Runner())
        runner->allTasksFinished().Add(
            Engine::Delegate<void()>::Bind(this, &SceneCompletionController::OnAllTasksFinished));
}

void SceneCompletionController::OnDisable() {
    // No handle is stored, so removal must name the same object and method that OnEnable bound.
    if (IVisitTaskRunner* runner = Runner())
        runner->allTasksFinished().Remove(
            Engine::Delegate<void()>::Bind(this, &SceneCompletionController::OnAllTasksFinished));
}

void SceneCompletionController::OnAllTasksFinished() {
    // The save callback may find the controller gone, so it tests this reference before loading
    // the next scene.
    Engine::Ref<SceneCompletionController> self(this);
    SaveLevelProgress(_countStars, [self] {
        if (self) self->LoadNextScene();
    });
    FinishScene();
}

void SceneCompletionController::ZoomCamera() {
    Engine::Camera* camera = m_camera.Get();
    // A zero multiplier would divide by zero. Leaving here also leaves `m_nodes` unstarted;
    // StartNodes runs them without a camera.
    if (!camera || m_orthoMultiplier == 0.0f) return;
    Velmora::Zoom(*camera, camera->OrthographicSize() / m_orthoMultiplier, m_orthoDelay, m_orthoParams, &m_nodes,
                  m_cameraTween, *this);
}

void SceneCompletionController::StartNodes() {
    for (const auto& node : m_nodes)
        if (node) node->Do();
}

void SetBufferedLevelObject::Execute() {
    if (!m_levelObject) return;
    const auto key = Vorn::BufferKey(Constants::levelObjectKey);
    // Without override a non-null stored record wins, and the new one is dropped.
    if (!m_override && Vorn::BufferManager::GetVar<Engine::Ref<DB::LevelObject>>(key)) return;
    Vorn::BufferManager::SetVar(key, m_levelObject);
}

void RegisterSceneStartComponents(Engine::TypeRegistry& registry) {
    // The third Field argument repeats the member's initialiser in the header, so change the two
    // together.
    registry.Component<StartSceneScript>("StartSceneScript")
        .Base("Behaviour")
        .Field("m_camera", &StartSceneScript::m_camera)
        .Field("m_orthoMultiplier", &StartSceneScript::m_orthoMultiplier, 1.1f)
        .Field("m_endOrthoMultiplier", &StartSceneScript::m_endOrthoMultiplier, 1.1f)
        .Field("m_orthoDelay", &StartSceneScript::m_orthoDelay, 1.0f)
        .Field("m_orthoParams", &StartSceneScript::m_orthoParams)
        .Field("m_nodes", &StartSceneScript::m_nodes)
        .Field("_initAction", &StartSceneScript::_initAction)
        .Method("StartScene", &StartSceneScript::StartScene)
        .Method("EndScene", &StartSceneScript::EndScene);
    registry.Component<SceneCompletionController>("SceneCompletionController")
        .Base("AdditionalSceneController")
        .Field("m_camera", &SceneCompletionController::m_camera)
        .Field("m_orthoMultiplier", &SceneCompletionController::m_orthoMultiplier, 1.1f)
        .Field("m_orthoDelay", &SceneCompletionController::m_orthoDelay, 1.0f)
        .Field("m_orthoParams", &SceneCompletionController::m_orthoParams)
        .Field("_dentistTasksController", &SceneCompletionController::_dentistTasksController)
        .Field("_countStars", &SceneCompletionController::_countStars, 3)
        .Field("m_nodes", &SceneCompletionController::m_nodes)
        .Method("ZoomCamera", &SceneCompletionController::ZoomCamera)
        .Method("StartNodes", &SceneCompletionController::StartNodes);
    registry.Component<SetBufferedLevelObject>("SetBufferedLevelObject")
        .Base("Behaviour")
        .Field("m_levelObject", &SetBufferedLevelObject::m_levelObject)
        .Field("m_override", &SetBufferedLevelObject::m_override, true)
        .Method("Execute", &SetBufferedLevelObject::Execute);
}

}  // namespace Velmora
