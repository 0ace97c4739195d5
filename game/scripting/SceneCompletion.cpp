/*
 * Runs the camera zooms at a scene's start and end, finishes the scene when the task runner
 * reports its tasks done, and stores a level record in the buffer. The zooms of both components go
 * through ZoomCamera, which keeps one running tween in the caller's handle and can start a node
 * list with it.
 */
#include "game/scripting/SceneCompletion.h"

#include "engine/tween/Tweens.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

namespace Velmora {

namespace {

void StartEach(const std::vector<Engine::Ref<Doable::DoableNode>>& nodes) {
    for (const auto& node : nodes)
        if (node != nullptr) node->Do();
}

}  // namespace

void ZoomCamera(Engine::Camera& camera, float size, float delay, const TweenParams& params, Engine::Tween& tween,
                const std::vector<Engine::Ref<Doable::DoableNode>>* nodes, Engine::Object* owner) {
    Engine::Camera* target = &camera;
    // A zoom still in the handle is killed first; otherwise two tweens would write the same camera
    // size.
    tween.Kill();
    tween = Engine::Tweens::To([target] { return target->OrthographicSize(); },
                               [target](float s) { target->SetOrthographicSize(s); }, size, 1.0f)
                .SetTarget(owner);
    params.Fill(tween);
    // Set after Fill, so the `delay` argument replaces a delay the params may have put on the
    // tween.
    tween.SetDelay(delay);
    // The list is captured by pointer and read when the tween starts, so it must outlive the wait.
    if (nodes) tween.OnStart([nodes] { StartEach(*nodes); });
    tween.OnComplete([&tween] { tween = {}; });
}

void SceneCompletionController::OnEnable() {
    ITasksRunner* runner = Runner();
    if (!runner) return;
    // The bound handler is kept because OnDisable has to remove this same one.
    listener_ = Engine::EventList<>::Handler::Bind(this, &SceneCompletionController::OnAllTasksFinished);
    runner->allTasksFinished().AddListener(listener_);
}

void SceneCompletionController::OnDisable() {
    if (ITasksRunner* runner = Runner()) runner->allTasksFinished().RemoveListener(listener_);
}

void SceneCompletionController::OnAllTasksFinished() {
    Engine::Ref<SceneCompletionController> self = this;
    SaveLevelProgress(_countStars, [self] {
        if (self != nullptr) self->LoadNextScene();
    });
    FinishScene();
}

void SceneCompletionController::ZoomAndStartNodes() {
    Engine::Camera* camera = m_camera.Get();
    if (!camera || m_orthoMultiplier == 0.0f) return;
    // Dividing closes in: size 5.5 with multiplier 1.1 goes to 5.
    ZoomCamera(*camera, camera->OrthographicSize() / m_orthoMultiplier, m_orthoDelay, m_orthoParams, m_cameraTween, &m_nodes, this);
}

void SceneCompletionController::StartNodes() { StartEach(m_nodes); }

void StartSceneScript::SceneStart() {
    if (Engine::Camera* camera = m_camera.Get())
        ZoomCamera(*camera, camera->OrthographicSize() * m_orthoMultiplier, m_orthoDelay, m_orthoParams, m_cameraTween, &m_nodes, this);
    if (Doable::ActionNode* init = _initAction.Get()) init->Do();
}

void StartSceneScript::SceneEnd() {
    Engine::Camera* camera = m_camera.Get();
    if (!camera || m_endOrthoMultiplier == 0.0f) return;
    ZoomCamera(*camera, camera->OrthographicSize() / m_endOrthoMultiplier, m_orthoDelay, m_orthoParams, m_cameraTween, nullptr, this);
}

void SetBufferedLevelObject::Execute() {
    if (m_levelObject == nullptr) return;
    if (!m_override && Vorn::BufferManager::GetVar<Engine::Ref<DB::LevelObject>>(Constants::levelObjectKey) != nullptr) return;
    Vorn::BufferManager::SetVar(Constants::levelObjectKey, Engine::Ref<DB::LevelObject>(m_levelObject));
}

}  // namespace Velmora
