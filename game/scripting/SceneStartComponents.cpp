#include "game/scripting/SceneStartComponents.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"

namespace Velmora {

void StartSceneScript::StartScene() {
    if (Engine::Camera* camera = m_camera.Get()) Zoom(camera->OrthographicSize() * m_orthoMultiplier, true);
    if (_initAction) _initAction->Do();
}

void StartSceneScript::EndScene() {
    if (Engine::Camera* camera = m_camera.Get(); camera && m_endOrthoMultiplier != 0.0f)
        Zoom(camera->OrthographicSize() / m_endOrthoMultiplier, false);
}

void StartSceneScript::Zoom(float size, bool startNodes) {
    Engine::Camera* camera = m_camera.Get();
    // A new zoom replaces a running one instead of fighting it over the camera's size.
    m_cameraTween.Kill();
    Engine::Ref<StartSceneScript> self(this);
    Engine::Tween tween = Engine::Tweens::To([camera] { return camera->OrthographicSize(); },
                                             [camera](float value) { camera->SetOrthographicSize(value); }, size, 1.0f)
                              .SetTarget(camera)
                              .SetDelay(m_orthoDelay)
                              .OnComplete([self] {
                                  if (self) self->m_cameraTween = {};
                              });
    if (startNodes)
        tween.OnStart([self] {
            if (!self) return;
            for (const auto& node : self->m_nodes)
                if (node) node->Do();
        });
    m_cameraTween = m_orthoParams.Fill(tween);
}

void SetBufferedLevelObject::Execute() {
    if (!m_levelObject) return;
    const auto key = Vorn::BufferKey(Constants::levelObjectKey);
    if (!m_override && Vorn::BufferManager::GetVar<Engine::Ref<DB::LevelObject>>(key)) return;
    Vorn::BufferManager::SetVar(key, m_levelObject);
}

void RegisterSceneStartComponents(Engine::TypeRegistry& registry) {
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
    registry.Component<SetBufferedLevelObject>("SetBufferedLevelObject")
        .Base("Behaviour")
        .Field("m_levelObject", &SetBufferedLevelObject::m_levelObject)
        .Field("m_override", &SetBufferedLevelObject::m_override, true)
        .Method("Execute", &SetBufferedLevelObject::Execute);
}

}  // namespace Velmora
