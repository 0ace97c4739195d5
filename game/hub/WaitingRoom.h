#pragma once
// The waiting room: patients come in one after another and sit down; a cloud above the seated
// patient shows the place it needs. A tap on the matching place button sends the patient along
// that place's way to its little scene, a flying star and out, and the next patient comes in; a
// wrong place only says a voice line. A three-star task counter stops the patients after the
// last task. Background voices sound every 4 s. Every timed step of a patient is appended to
// its own sequence in scaled time.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "framework/core/SafeEvent.h"
#include "game/scripting/ActionNode.h"
#include "game/scripting/BigStar.h"
#include "game/scripting/SoundNodes.h"
#include "game/scripting/TransformTweenNodes.h"

class SettingsPatient;
class SmokePlace3;

class ChairPatients : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Entity>> _patientPosition;
    std::vector<bool> _listActiveChairs;
};

// The three-star counter of tasks still to do; at the last one it stops the patients and starts
// its completion node.
class TaskPanelCounter : public Engine::Behaviour {
public:
    static inline Vorn::SafeEvent<void()> OnStopPatients;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitStartScene();
    void TaskCompletion();

    std::vector<Engine::Ref<Engine::Entity>> _starsList;
    Engine::Ref<Engine::ParticleSystem> _starsParticle;
    Engine::Vector3 _posPanel;
    Engine::Ref<Doable::MoveNode> _completionNode;
    int countTask = 3;
    int num = 3;

private:
    void ActiveStar();
    Engine::RoutineHandle starCall_;
};

class MovePatients : public Engine::Behaviour {
public:
    static constexpr float kWalkTime = 3.5f;
    static constexpr float kSeatDrop = 1.6f;

    static inline Vorn::SafeEvent<void()> OnTaskStart;
    static inline Vorn::SafeEvent<void()> OnTaskComplite;
    static inline Vorn::SafeEvent<void()> OnStartHealMimsy;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { sequence.Kill(); }

    void MoveToTaskPlace(int number, std::vector<Engine::Vector3> way);
    // The end of the first place's treatment, called by the place's authored sequence.
    void EndPatientPlace1();

    bool IsSeated() const { return seated_; }

    Engine::Ref<ChairPatients> _chairPatients;
    Engine::Ref<SettingsPatient> _settingsPatient;
    Engine::Ref<Engine::Entity> _endPosition;
    Engine::Ref<SmokePlace3> _smokePlace;
    Engine::Ref<Doable::ActionNode> _moveScanerNode;
    Engine::Ref<Velmora::BigStar> _bigStar;
    std::shared_ptr<Engine::AudioClipAsset> _sitArmChairClip;
    std::shared_ptr<Engine::AudioClipAsset> _XrayScanerClip;
    Engine::Ref<Doable::Custom::PlayLocalizedSoundNode> _localizedSoundList;
    // The first place's treatment: started once the patient sits there; its authored end calls
    // EndPatientPlace1. Without one the treatment ends at once.
    Engine::Ref<Doable::ActionNode> _healNode;

private:
    void Play(const std::string& animation, bool loop);
    void Walk(std::vector<Engine::Vector3> way);
    Engine::Routine WalkRoutine(std::vector<Engine::Vector3> way);
    void LeaveAfter(float starDelay, float exitDelay);
    void After(float seconds, std::function<void()> step);

    Engine::Sequence sequence;
    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    Engine::Vector3 _posChair;
    int wayPointIndex = 0;
    bool seated_ = false;
    bool awaitingHeal_ = false;
};

class SettingsPatient : public Engine::Behaviour {
public:
    static inline Vorn::SafeEvent<void()> OnActivePlaces;

    void OnEnable() override;
    void OnDisable() override;

    void ShowCloud();
    void HideCloud();
    void ActiveNextPatient();
    void StopActiveNextPatients();

    Engine::Ref<Engine::Entity> _cloud;
    Engine::Ref<Engine::SpriteRenderer> _taskPatient;
    Engine::Ref<Engine::ParticleSystem> _starsParticle;
    std::vector<std::shared_ptr<Engine::Sprite>> _listTaskCloud;
    Engine::Ref<Engine::Entity> _nextPatient;
    bool _testActive = false;
    int _numberTask = 0;
    Engine::Ref<TaskPanelCounter> _taskPanel;
    std::shared_ptr<Engine::AudioClipAsset> _showCloudClip;
    int numberTask = 6;
    bool isActive = false;

private:
    int _previousNumber = -1;
};

class PatientPlace : public Engine::Behaviour {
public:
    static inline Vorn::SafeEvent<void(int, std::vector<Engine::Vector3>)> OnChoosePlace;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChoosePlace();
    void ActiveButton();
    void DeActiveButton();
    bool IsActive() const { return _isActive; }

    int _numberPlace = 0;
    std::vector<Engine::Ref<Engine::Entity>> _wayPoints;

private:
    bool _isActive = true;
    Engine::Ref<Engine::Button> _button;
};

class SmokePlace3 : public Engine::Behaviour {
public:
    void OnDestroy() override { tween.Kill(); }
    void StartSmoke();
    void ChangeLayer(int order);

    Engine::Ref<Engine::ParticleSystem> _smoke;
    std::vector<Engine::Ref<Engine::Entity>> _scanerObjects;

private:
    Engine::Sequence tween;
};

class PlaySoundsPatients : public Engine::Behaviour {
public:
    static constexpr float kRepeat = 4.0f;
    static constexpr float kVolume = 4.0f;

    void Start() override;
    void OnDisable() override;

private:
    void Say();

    Engine::RoutineHandle tween;
    std::vector<std::string> sounds{"ep-zu-17", "ep-zu-45", "ep-ji-1", "ep-ji-45", "ep-mh-45"};
};
