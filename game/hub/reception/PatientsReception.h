#pragma once
// The patients reception: the scene controller that seats the dentist patients and sends the
// tapped one's visit and look on, the waiting phrases, the passer-by and the random look of
// errand patients. Nothing of it starts on the first run (preference "FirstTimeMap" 0).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "framework/media/PlayingSound.h"
#include "game/cabinet/DentistTask.h"
#include "game/foundation/BaseSceneController.h"
#include "game/hub/reception/WaitingPatient.h"
#include "game/scripting/SkeletalAnimationNode.h"
#include "game/scripting/TransformTweenNodes.h"

namespace Engine {
class TypeRegistry;
}

namespace Velmora::Reception {

class MiniGameReceptionController;

// True once the first-run intro has ended.
bool ReceptionOpened();

class PatientsReceptionSpawnController : public BaseSceneController {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Spawn(int amount);
    void OnPatientClicked(NewReceptionPatients* patient);
    void OnRewardedSucceded();
    void OnRewardedFailed();
    void OnMiniGameStarted() { m_isActive = false; }
    void OnMiniGameCompleted() { m_isActive = true; }
    int IndexOf(const NewReceptionPatients* patient) const;
    void ChoseRandomPoints() { m_points = m_pointsOne; }
    const std::vector<Engine::Ref<NewReceptionPatients>>& PatientsInstances() const { return m_patientInstances; }
    bool isActive() const { return m_isActive; }

    bool m_spawnOnAwake = false;
    int m_defaultCount = 5;
    bool m_allUnlocked = false;
    Engine::Ref<MiniGameReceptionController> m_miniGameController;
    Engine::Ref<Engine::EntityTemplate> m_patientTemplate;
    std::vector<Engine::Ref<DentistTask>> m_avaliableTasks;
    std::vector<Engine::Ref<Engine::Transform>> m_pointsOne;


private:
    void Choose(NewReceptionPatients& patient, bool ignoreProgress);

    std::vector<Engine::Ref<NewReceptionPatients>> m_patientInstances;
    int m_selectedIndex = -1;
    bool m_isActive = true;
    // A patient was chosen: the scene is on its way out and takes no other.
    bool m_chosen = false;
    std::vector<Engine::Ref<Engine::Transform>> m_points;
    Engine::Event<NewReceptionPatients*>::Handler m_clickHandler;
    Engine::EventList<>::Handler m_startedHandler;
    Engine::EventList<>::Handler m_completedHandler;
};

// Phrases of the waiting patients, one at a time, from a random patient.
class ReceptionSoundController : public Engine::Behaviour {
public:
    void OnDisable() override;

    void Init();
    void PlayPhrase();

    Engine::Ref<PatientsReceptionSpawnController> _patientsReception;
    std::vector<std::string> _audioClips;

private:
    std::vector<Engine::Ref<NewReceptionPatients>> _patientInstances;
    Vorn::Audio::PlayingSound _sound;
};

// Composes a random look for errand and toilet patients from part skins of one skeleton.
class PatientBuilder : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::Skin> GenereitSkin();

    Engine::Ref<Engine::SkeletonAnimation> m_animator;
    std::vector<std::string> m_baseSkinBoy;
    std::vector<std::string> m_baseSkinGirl;
    std::vector<std::string> m_eyeBrowsSkins;
    std::vector<std::string> m_noseSkins;
    std::vector<std::string> m_footSkins;
    std::vector<std::string> m_hairSkins;
    std::vector<std::string> m_pantsSkins;
    std::vector<std::string> m_suitSkins;
    std::string m_pantsGirl;

private:
    void ChooseBaseSkinBoy();
    void ChooseBaseSkinGirl();
    void ChoosePants();
    void ChooseSkeletonSkins();
    void ChooseEyeBrown() { ChoosePart(m_eyeBrowsSkins); }
    void ChooseNose() { ChoosePart(m_noseSkins); }
    void ChooseFoot() { ChoosePart(m_footSkins); }
    void ChooseHair() { ChoosePart(m_hairSkins); }
    void ChooseSuit();
    std::string ChoosePart(const std::vector<std::string>& skins);
    void AddSkin(const std::string& name);

    Engine::Skeleton* m_skeleton = nullptr;
    std::shared_ptr<Engine::Skin> m_newSkin;
    int m_numCorrection = 0;
    int m_countSkins = 0;
};

// Someone who walks in now and then, stands a while and leaves.
class MassovkaController : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    void Init();

    std::vector<Engine::Ref<Engine::Transform>> _massovkaWay1;
    std::vector<Engine::Ref<Engine::Transform>> _massovkaWay2;
    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    Engine::Ref<Engine::Transform> _transform;
    Engine::Ref<Engine::SortingGroup> _sortingLayer;
    float _delay = 10.0f;
    float _duration = 0.0f;
    float _waitDelay = 3.0f;
    Engine::Ref<Doable::SkeletalAnimationNode> _idleNode;
    Engine::Ref<Doable::SkeletalAnimationNode> _walkNode;
    Engine::Ref<Doable::RotateNode> _rotateNode;
    Engine::Ref<Doable::RotateNode> _rotateDefaultNode;
    std::shared_ptr<Engine::AudioClipAsset> m_stepClip;

private:
    void ScheduleInit();
    void WalkIn();
    void WalkOut();
    void StartSteps();
    void StopSteps();

    const std::vector<Engine::Ref<Engine::Transform>>* _currentWay = nullptr;
    Vorn::Audio::PlayingSound m_sound;
    int _currentWaypointIndex = 0;
    Engine::RoutineHandle m_call;
    Engine::Tween m_move;
};


}  // namespace Velmora::Reception
