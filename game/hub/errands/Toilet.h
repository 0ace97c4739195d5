#pragma once
// The toilet of the reception: the errand hub sends a visitor who walks in, waits by the door
// and after 5 s may be tapped; then the door opens, the visitor goes in for 7 s, comes back
// out, walks back along the entry route and leaves, and 6 s later the hub is told.
#include <functional>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/input/MouseMessages.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"
#include "game/foundation/PersonType.h"
#include "game/hub/errands/MiniGameReceptionController.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/SkeletalAnimationNode.h"
#include "game/scripting/SoundNodes.h"

namespace Velmora::Reception {

// The toilet visitor. Only one walk runs at a time: a new route replaces the one under way.
class WCPatients : public Engine::Behaviour, public Engine::MouseMessages {
public:
    static inline Engine::Event<WCPatients*> OnclickedWCPatient;

    void OnDisable() override;
    void OnDestroy() override;
    void OnMouseDown() override;

    void InitMiniGame(PersonType person);
    void StartMove(std::vector<Engine::Ref<Engine::Transform>> route);
    void StartEndMove(std::vector<Engine::Ref<Engine::Transform>> route);
    void MoveToWC();
    void ChangeOrder(bool inside);
    void ActivatedPatient() { m_isActive = true; }
    void RotatePatient();
    void EndedTask();
    bool isActive() const { return m_isActive; }
    bool isWalking() const { return m_move.IsActive(); }

    PersonType m_defaultPerson = PersonType::china;
    Engine::Ref<PatientBuilder> m_skinsBuilder;
    Engine::Ref<Engine::SkeletonAnimation> m_animator;
    Engine::Ref<Doable::SkeletalAnimationNode> m_idleWCNode;
    Engine::Ref<Doable::SkeletalAnimationNode> m_walkNode;
    Engine::Ref<Doable::ActionNode> m_actionNode;
    Engine::Ref<Doable::VornSoundNode> m_clickSoundNode;
    std::shared_ptr<Engine::AudioClipAsset> m_stepClip;
    float m_dutation = 1.5f;
    int m_newOrder = 4;
    int m_oldOrder = 15;

private:
    void BeginWalk(std::vector<Engine::Ref<Engine::Transform>> route, int from);
    void Move();
    void MoveEnd();
    void StopSteps();

    PersonType m_person = PersonType::china;
    bool m_isActive = false;
    std::vector<Engine::Ref<Engine::Transform>> m_waypoints;
    Vorn::Audio::PlayingSound m_sound;
    int m_currentWaypointIndex = 0;
    Engine::Tween m_move;
};

class WCController : public ToiletErrandBase {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SpawnWCPatients(PersonType look, std::function<void()> over) override;
    void Spawn();
    void OnclickedWCPatient(WCPatients* patient);
    void OnTaskCompleted();

    bool isActiveSound() const { return m_isActiveSound; }
    void isActiveSound(bool active);
    WCPatients* curentPatients() const { return m_curentPatients.Get(); }
    bool voicePending() const { return static_cast<bool>(m_tween); }

    Engine::Ref<Engine::EntityTemplate> m_wcPatientTemplate;
    Engine::Ref<Doable::ActionNode> m_openDoor;
    std::vector<Engine::Ref<Engine::Transform>> m_wayPoints;
    std::vector<Engine::Ref<Engine::Transform>> m_wayEndPoints;
    Engine::Ref<Doable::VornSoundNode> m_wcMiniGameSound;
    Engine::Ref<Doable::VornSoundNode> m_patientPhraseNode;

private:
    void Activate(Engine::Ref<WCPatients> visitor);
    void StopVoice();
    void ComeOut();
    void WalkAway();
    void Leave();

    PersonType m_personType = PersonType::china;
    Engine::Ref<WCPatients> m_curentPatients;
    std::function<void()> m_activatedTaskCallBack;
    Engine::RoutineHandle m_tween;
    Engine::RoutineHandle m_step;
    bool m_isActiveSound = true;
    Engine::Event<WCPatients*>::Handler m_clickHandler;
};

}  // namespace Velmora::Reception
