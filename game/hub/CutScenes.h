#pragma once
// The first run's introduction ("FirstTimeMap" 0): the map plays an intro over hidden levels and
// opens the reception; the reception plays its own, stores "FirstTimeMap" = 1 and opens the map.
// The sequences themselves are authored nodes; these components start them and end them.
// The certificate shows its first-time sequence after the map's last level was completed.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/TransformTweenNodes.h"
#include "game/scripting/WaitForNode.h"

class StartMapCutScene : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void StartCutScene();
    // Opens the next scene `m_timeToFinish` s (real time) later.
    void EndCutScene();
    void HideCutScene();

    Engine::Ref<Engine::Entity> m_levels;
    Engine::Ref<Engine::Entity> m_startBackGround;
    Engine::Ref<Engine::Entity> m_moneyPanel;
    Engine::Ref<Doable::ActionNode> m_startAction;
    float m_timeToFinish = 0.0f;
    // Where the intro leads: the reception, whose own intro ends the first run.
    std::string m_nextScene = "PatientsReception";

private:
    Engine::RoutineHandle m_tween;
};

class StartCutSceneController : public Engine::Behaviour {
public:
    void Start() override;

    void StartCutScene();
    // Ends the first run: "FirstTimeMap" := 1, then the map.
    void EndCutScene();

    Engine::Ref<Doable::MoveNode> m_papaWalkNode;
    Engine::Ref<Doable::WaitForNode> m_startOrthoNode;
};

class StartHeroCutScene : public Engine::Behaviour {
public:
    static constexpr float kWalkDelay = 0.1f;
    static constexpr float kWalkTime = 2.2f;

    void OnDestroy() override { sequence.Kill(); }
    void StartMoveHero();

    Engine::Ref<Engine::SkeletonAnimation> _animHero;
    Engine::Ref<Engine::ParticleSystem> _particle;
    Engine::Ref<Doable::MoveNode> _moveNode;
    std::string _moveAnimationName;
    std::string _idelAnimationName;

private:
    Engine::Sequence sequence;
};

namespace Velmora::Reception {

class Certificate : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void StartCutScene();

    Engine::Ref<Doable::ActionNode> _firstShowCertificateNode;
    Engine::Ref<Doable::ActionNode> _showCertificateNode;
    Engine::Ref<Doable::ActionNode> _dravoStartPhrase;
    Engine::Ref<Doable::ActionNode> _defaultActionsNode;

private:
    int _firstShowCertificate = 0;
};

}  // namespace Velmora::Reception
