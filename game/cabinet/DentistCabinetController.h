#pragma once
// The dentist cabinet's scene controller: the camera zooms in on the patient, the patient says
// the visit's start line, then the gameplay starts (the task runner plays the visit). At the end
// it opens the three-star win window, whose button moves on.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"
#include "game/foundation/BaseSceneController.h"
#include "game/foundation/TweenParams.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/DoableNode.h"

namespace Velmora {

class DentistCabinetController : public BaseSceneController {
public:
    static constexpr int kExecutionOrder = -10;

    static DentistCabinetController* Instance() { return s_instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::string m_overrideLevelName = "Perfect!";
    Engine::Ref<Engine::Camera> m_camera;
    float m_orthoMultiplier = 1.1f;
    float m_orthoTime = 2.0f;
    float m_orthoDelay = 1.0f;
    TweenParams m_orthoParams;
    Engine::Ref<Doable::ActionNode> m_fixAnimNode;
    std::vector<Engine::Ref<Doable::DoableNode>> m_nodes;

    const Engine::Tween& zoomTween() const { return m_zoom; }

protected:
    // Records three stars on the buffered level (or titles the window with the override name)
    // and opens the win window; nothing moves on by itself.
    void OnSceneFinished() override;

private:
    void StartNodes();
    void StartPhrase();
    void OnPhraseCompleted();

    static Engine::Ref<DentistCabinetController> s_instance;

    Engine::Tween m_zoom;
    Vorn::Audio::PlayingSound m_phrase;
    Engine::RoutineHandle m_startCall;
};

}  // namespace Velmora
