#pragma once
// The errand hub of the patients reception: now and then a patient walks in with a small
// errand (water cooler, drinks machine, pharmacy) and waits; a tap opens that errand's
// mini-game over the reception. Sometimes a toilet patient comes instead. Between errands the
// host walks in, says a phrase and leaves. Entry k of the ways, the errands and their
// announcements describe one errand.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/input/MouseMessages.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"
#include "game/foundation/PersonType.h"
#include "game/foundation/TaskController.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/SkeletalAnimationNode.h"
#include "game/scripting/SoundNodes.h"
#include "game/scripting/TransformTweenNodes.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora::Reception {

class PatientBuilder;
class ReceptionSoundController;

enum class TypeMiniGameTask : int32_t { cooler = 0, drinkMashine = 1, pharmacy = 2 };

// An errand: its card picture and its kind.
class MiniGameTask : public Engine::Asset {
public:
    using Engine::Asset::Asset;
    const std::shared_ptr<Engine::Sprite>& taskSprite() const { return m_taskSprite; }
    TypeMiniGameTask GetTask() const { return m_tasks; }

    std::shared_ptr<Engine::Sprite> m_taskSprite;
    TypeMiniGameTask m_tasks = TypeMiniGameTask::cooler;
};

// The base of every errand mini-game: it says its start line, and when done its finish
// line, and goes half a second later.
class MiniGameTaskController : public TaskController {
public:
    void OnDisable() override;
    virtual TypeMiniGameTask taskType() const = 0;
    const std::string& _startClip() const { return m_startClip; }
    const std::string& _finishClip() const { return m_finishClip; }

    std::string m_startClip;
    std::string m_finishClip;

protected:
    void OnTaskStarted() override;
    void OnTaskFinished() override;

    Vorn::Audio::PlayingSound m_sound;
};

// An errand mini-game template and the kind of errand it plays (a template cannot be asked
// without being made).
struct MiniGameTemplate {
    TypeMiniGameTask taskType = TypeMiniGameTask::cooler;
    Engine::Ref<Engine::EntityTemplate> m_template;
};

// What the hub needs of the toilet: send a patient with a look, and tell when it is over.
class ToiletErrandBase : public Engine::Behaviour {
public:
    virtual void SpawnWCPatients(PersonType look, std::function<void()> over) = 0;
    // Whether the toilet patient may be tapped.
    bool isAllowWC = true;
};

struct MiniGameWays {
    std::vector<Engine::Ref<Engine::Transform>> waysPoints;
};

// A patient with an errand: walks in along its way, waits with the errand's card, and walks
// back out once its errand is done.
class MiniGamePatients : public Engine::Behaviour, public Engine::MouseMessages {
public:
    static inline Engine::Event<MiniGamePatients*> OnclickedPatient;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMouseDown() override;

    void InitMiniGame(PersonType person, Engine::Ref<MiniGameTask> task);
    void StartMove(std::vector<Engine::Ref<Engine::Transform>> way, std::function<void(MiniGameTask*)> arrived);
    void StartTask();
    void EndedTask();
    void ChangeAnimation();
    MiniGameTask* task() const { return m_task.Get(); }
    bool isActive() const { return m_isActive; }

    PersonType m_defaultPerson = PersonType::china;
    Engine::Ref<Engine::SkeletonAnimation> m_animator;
    Engine::Ref<PatientBuilder> m_skinsBuilder;
    std::vector<std::string> m_endAnimations;
    Engine::Ref<Doable::ActionNode> m_showTaskNode;
    Engine::Ref<Doable::ActionNode> m_hideTaskNode;
    Engine::Ref<Doable::SkeletalAnimationNode> m_idleNode;
    Engine::Ref<Doable::SkeletalAnimationNode> m_walkNode;
    Engine::Ref<Doable::RotateNode> m_rotateNode;
    Engine::Ref<Engine::SpriteRenderer> m_taskRenderer;
    Engine::Ref<Doable::VornSoundNode> m_clickSoundNode;
    std::shared_ptr<Engine::AudioClipAsset> m_stepClip;

private:
    void MoveIn();
    void MoveOut();
    void StartSteps();
    void StopSteps();

    PersonType m_person = PersonType::china;
    Engine::Ref<MiniGameTask> m_task;
    bool m_isActive = false;
    Vorn::Audio::PlayingSound m_sound;
    int m_currentWaypointIndex = 0;
    float m_duration = 2.2f;
    std::vector<Engine::Ref<Engine::Transform>> m_waypoints;
    std::function<void(MiniGameTask*)> m_activatedTaskCallBack;
    Engine::Ref<Engine::Collider2D> m_collider;
    Engine::Tween m_move;
    Engine::RoutineHandle m_leave;
};

// The host: walks in after a while, speaks once he stands, and leaves when his phrase ends.
class PapaPhraseController : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    void MovePapa();
    void StopMovePapa();
    void StopPhrase();
    void DeActivated() { _isActive = false; }
    bool IsActive() const { return _isActive; }
    const std::vector<std::string>& phraseOrder() const { return _rndClips; }

    Engine::Ref<Engine::SkeletonAnimation> _papa;
    Engine::Ref<Doable::MoveNode> _moveInReception;
    Engine::Ref<Doable::RotateNode> _moveOutReception;
    Engine::Ref<Doable::SkeletalAnimationNode> _talkNode;
    Engine::Ref<Doable::SkeletalAnimationNode> _idleNode;
    Engine::Ref<Doable::SkeletalAnimationNode> _walkNode;
    std::vector<std::string> _audioClips;
    float _activatedDelay = 0.0f;
    float _papaMoveDelay = 0.0f;

private:
    void Move();
    void StartPhrasePapa();
    void Leave();

    int _numClip = 0;
    std::vector<std::string> _rndClips;
    bool _isActive = false;
    Vorn::Audio::PlayingSound _sound;
    Engine::RoutineHandle _phraseTween;
    Engine::RoutineHandle _movePapaTween;
    // The walk-in timer: paused while an errand runs; fired or forgotten once he leaves.
    bool _moveScheduled = false;
    bool _movePaused = false;
    float _moveLeft = 0.0f;
    double _moveDueAt = 0.0;
};

class MiniGameReceptionController : public Engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SpawnPatients(const std::vector<PersonType>& looks);
    void PapaPhrase();
    void ContinueSpawn();
    void ActivatedTask(MiniGameTask* task);
    void OnClickPatients(MiniGamePatients* patient);
    void OnTaskCompleted();

    int numPatients() const { return m_numPatients; }
    const std::vector<PersonType>& personTypes() const { return m_personTypes; }
    const std::vector<int>& activeErrands() const { return m_numbersActiveTasks; }
    bool errandRunning() const { return m_numCurrentTask >= 0; }

    Engine::EventList<> OnStartedMiniGame;
    Engine::EventList<> OnCompletedMiniGame;

    Engine::Ref<Engine::EntityTemplate> m_miniGamePatientTemplate;
    Engine::Ref<ToiletErrandBase> m_wcController;
    std::vector<MiniGameWays> m_patientPoints;
    std::vector<MiniGameTemplate> m_miniGameTaskControllers;
    std::vector<Engine::Ref<MiniGameTask>> m_miniGameTask;
    Engine::Ref<ReceptionSoundController> m_patientsSoundController;
    float m_patientPhraseDelay = 0.0f;
    float m_timeSpawning = 0.0f;
    Engine::Ref<Engine::Transform> m_miniGamePosSpawner;
    Engine::Ref<PapaPhraseController> m_papaController;
    std::vector<std::string> m_audioClips;
    Engine::Ref<Doable::VornSoundNode> m_miniGameSound;

private:
    void StartAttempt(float longest);
    void Attempt();
    int ErrandCount() const;
    void SchedulePatientPhrase();

    Engine::Ref<MiniGameTaskController> m_miniGameTaskInstance;
    Engine::Ref<MiniGamePatients> m_curentPatients;
    std::vector<PersonType> m_personTypes;
    int m_numPatients = 0;
    int m_numCurrentTask = -1;
    std::vector<int> m_numbersActiveTasks;
    bool m_isActiveWC = false;
    bool m_isAllowedWC = false;
    Vorn::Audio::PlayingSound m_sound;
    Engine::RoutineHandle m_soundTween;
    Engine::RoutineHandle m_patientPhraseTween;
    Engine::RoutineHandle m_papaPhraseTween;
    std::vector<Engine::RoutineHandle> m_attempts;
    Engine::Event<MiniGamePatients*>::Handler m_clickHandler;
    Engine::EventList<>::Handler m_completedHandler;
    bool m_warnedNoToilet = false;
};

// A two-sprite press button; the group buttons of a scene release each other.
class Button : public Engine::Behaviour, public Engine::MouseMessages {
public:
    static inline Engine::Event<Button*> OnClickedFromGroup;

    void Awake() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    bool IsActive() const { return m_isActive; }
    void IsActive(bool active) { m_isActive = active; }

    Engine::EventList<int> OnClicked;
    bool _isGroup = false;
    Engine::Ref<Engine::SpriteRenderer> _offState;
    Engine::Ref<Engine::SpriteRenderer> _onState;
    Engine::Ref<Doable::VornSoundNode> _soundNode;
    int _index = 0;

private:
    void ShowPressed(bool pressed);
    void OnGroupClicked(Button* button);

    Engine::RoutineHandle _delay;
    bool m_isActive = false;
    Engine::Event<Button*>::Handler m_groupHandler;
};


}  // namespace Velmora::Reception
