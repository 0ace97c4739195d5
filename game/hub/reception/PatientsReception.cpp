/*
 * Seats the waiting patients and passes the chosen one's task and look through BufferManager
 * before the scene finishes. PatientsReceptionSpawnController takes taps through the static event
 * clickedPatient and leads them, directly or by way of a rewarded advert, to Choose, which accepts
 * one patient. ReceptionSoundController works on a copy of its patient list. PatientBuilder mixes
 * a skin from random parts, and MassovkaController repeats a timed walk in and out on its own,
 * sharing no state with the others.
 */
#include "game/hub/reception/PatientsReception.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/PauseManager.h"
#include "framework/media/AudioController.h"
#include "game/hub/errands/MiniGameReceptionController.h"
#include "game/hub/reception/ReceptionSeating.h"
#include "game/scripting/PopupPanelManager.h"
#include "services/AdsManager.h"

namespace Velmora::Reception {

// A missing preference reads as 0, so a fresh profile counts as not yet opened.
bool ReceptionOpened() { return Engine::Prefs::GetInt(Constants::firstTimeMap, 0) != 0; }

// ---- the scene controller ----

void PatientsReceptionSpawnController::Awake() {
    if (m_spawnOnAwake && m_defaultCount > 0 && ReceptionOpened()) Spawn(m_defaultCount);
}

void PatientsReceptionSpawnController::OnEnable() {
    m_clickHandler = Engine::Event<NewReceptionPatients*>::Handler::Bind(this, &PatientsReceptionSpawnController::OnPatientClicked);
    NewReceptionPatients::clickedPatient.Add(m_clickHandler);
    if (m_miniGameController) {
        // The hub's two events switch m_isActive, so patients cannot be chosen while an errand
        // game runs.
        m_startedHandler = m_miniGameController->OnStartedMiniGame.AddListener([this] { OnMiniGameStarted(); }, this);
        m_completedHandler = m_miniGameController->OnCompletedMiniGame.AddListener([this] { OnMiniGameCompleted(); }, this);
    }
}

void PatientsReceptionSpawnController::OnDisable() {
    NewReceptionPatients::clickedPatient.Remove(m_clickHandler);
    if (m_miniGameController) {
        m_miniGameController->OnStartedMiniGame.RemoveListener(m_startedHandler);
        m_miniGameController->OnCompletedMiniGame.RemoveListener(m_completedHandler);
    }
}

void PatientsReceptionSpawnController::Start() {
    if (!ReceptionOpened()) return;
    StartScene();
    // Values left from an earlier round are dropped. A rewarded choice does not write
    // ignoreNextSceneProgressKey, so an old flag would otherwise still stand after it.
    for (std::string_view key : {Constants::numberPatients, Constants::careFinishedKey, Constants::nextSceneKey,
                                 Constants::levelObjectKey, Constants::ignoreNextSceneProgressKey})
        Vorn::BufferManager::RemoveVar(key);
}

void PatientsReceptionSpawnController::Spawn(int amount) {
    m_points = m_pointsOne;
    SeatingRules rules;
    rules.seats = static_cast<int>(m_points.size());
    rules.allUnlocked = m_allUnlocked;
    rules.keptLooks = m_miniGameController ? 1 : 0;
    // Makes the patient for one seat index, as a child of that seat's point. It returns null when
    // the template, the point or the component is missing.
    auto create = [this](int seat) -> WaitingPatient* {
        Engine::Transform* point = m_points[static_cast<size_t>(seat)].Get();
        if (!m_patientTemplate || !point) return nullptr;
        Engine::Entity* entity = Engine::Instantiate(*m_patientTemplate, &point->GetEntity(), false);
        if (!entity) return nullptr;
        // Named after the seat, so a tester finds the patient of each seat.
        entity->SetName("Patient" + std::to_string(seat + 1));
        return entity->GetComponent<NewReceptionPatients>();
    };
    std::vector<PersonType> left;
    m_patientInstances.clear();
    // The downcast holds because create hands out nothing but NewReceptionPatients or null.
    for (WaitingPatient* patient : SeatPatients(amount, m_avaliableTasks, rules, create, left))
        m_patientInstances.emplace_back(static_cast<NewReceptionPatients*>(patient));
    // The list left goes into SeatPatients empty and on to the hub afterwards, so the seating has
    // to run first.
    if (m_miniGameController)
        m_miniGameController->SpawnPatients(left);
    else
        Engine::Log::Warning("The patients reception has no errand hub; no errand patient comes");
}

int PatientsReceptionSpawnController::IndexOf(const NewReceptionPatients* patient) const {
    for (size_t i = 0; i < m_patientInstances.size(); ++i)
        if (patient && m_patientInstances[i].Get() == patient) return static_cast<int>(i);
    // Also the answer for a null patient; OnPatientClicked ignores such a tap.
    return -1;
}

void PatientsReceptionSpawnController::OnPatientClicked(NewReceptionPatients* patient) {
    if (m_chosen || Vorn::PauseManager::IsPaused() || !m_isActive || !patient || !patient->task()) return;
    const int index = IndexOf(patient);
    if (index < 0) return;
    // The advert callbacks carry no patient, so OnRewardedSucceded finds the tapped one again
    // through this index.
    m_selectedIndex = index;
    if (patient->lockType() == ItemLockType::Rewarded) {
        // Where no advert can be shown the lock cannot be opened: the desktop content seats
        // everyone unlocked.
        if (Vorn::AdsManager::IsAdsEnabled())
            Vorn::AdsManager::ShowRewardedAd(Vorn::AdsManager::Callback::Bind(this, &PatientsReceptionSpawnController::OnRewardedSucceded),
                                             Vorn::AdsManager::Callback::Bind(this, &PatientsReceptionSpawnController::OnRewardedFailed));
        return;
    }
    Choose(*patient, true);
}

void PatientsReceptionSpawnController::OnRewardedSucceded() {
    // Time has passed since the tap, so the choice and the index are checked again, and the
    // patient below may be gone.
    if (m_chosen || m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_patientInstances.size())) return;
    if (NewReceptionPatients* patient = m_patientInstances[static_cast<size_t>(m_selectedIndex)].Get())
        Choose(*patient, false);
}

// m_chosen stays false, so the player can tap the same or another patient again.
void PatientsReceptionSpawnController::OnRewardedFailed() { UI::PopupPanelManager::ShowPanel(UI::PopupPanelType::RewardedCanceled); }

void PatientsReceptionSpawnController::Choose(NewReceptionPatients& patient, bool ignoreProgress) {
    // Nothing sets this back, so a controller makes one choice in its life and a late tap or
    // advert cannot overwrite the values below.
    m_chosen = true;
    Vorn::BufferManager::SetVar(Constants::taskKey, Engine::Ref<DentistTask>(patient.task()));
    Vorn::BufferManager::SetVar(Constants::personKey, patient.personType());
    // True for a direct tap, false after a rewarded advert. All values are stored before
    // FinishScene begins the way out.
    if (ignoreProgress) Vorn::BufferManager::SetVar(Constants::ignoreNextSceneProgressKey, true);
    FinishScene();
}

// ---- waiting phrases ----

void ReceptionSoundController::OnDisable() { _sound = {}; }

void ReceptionSoundController::Init() {
    // This is a copy, so Init has to run after Spawn; patients seated later would not talk until
    // the next Init.
    if (_patientsReception) _patientInstances = _patientsReception->PatientsInstances();
}

void ReceptionSoundController::PlayPhrase() {
    if (_audioClips.empty()) {
        Engine::Log::Warning("The reception has no waiting phrases to play");
        return;
    }
    const std::string& path = _audioClips[Engine::Random::Index(_audioClips.size())];
    Engine::Ref<NewReceptionPatients> patient;
    // With no patients the phrase still plays, just without anyone moving to it.
    if (!_patientInstances.empty()) patient = _patientInstances[Engine::Random::Index(_patientInstances.size())];
    _sound = Vorn::AudioController::PlaySound(ClipSoundName(path), Vorn::StreamGroup::VOICE, 1.0f, false);
    if (!patient) return;
    patient->OnTalk();
    // The handler keeps a Ref and tests it, since the patient may be destroyed before the clip
    // ends.
    _sound.OnComplete([patient] {
        if (patient) patient->OnStopTalking();
    });
}

// ---- random looks ----

std::shared_ptr<Engine::Skin> PatientBuilder::GenereitSkin() {
    // The skeleton is fetched anew for each look. Without one the caller gets an empty skin, not
    // null.
    m_skeleton = m_animator ? m_animator->GetSkeleton() : nullptr;
    m_newSkin = std::make_shared<Engine::Skin>("customPatients");
    if (!m_skeleton) {
        Engine::Log::Error("The look builder has no figure to take skins from");
        return m_newSkin;
    }
    // The eyebrow list sets the count for every part list, so the lists need the same length and
    // order: boys' parts from index 0, girls' from index 3.
    m_countSkins = static_cast<int>(m_eyeBrowsSkins.size());
    if (Engine::Random::Range(0, 2) == 1) {
        m_numCorrection = 3;
        ChooseBaseSkinGirl();
    } else {
        m_numCorrection = 0;
        ChooseBaseSkinBoy();
        ChoosePants();
    }
    ChooseSkeletonSkins();
    return m_newSkin;
}

void PatientBuilder::AddSkin(const std::string& name) {
    // A name the skeleton does not know is logged and left out; the rest of the look is still
    // built.
    if (auto skin = m_skeleton->FindSkin(name))
        m_newSkin->AddSkin(*skin);
    else
        Engine::Log::Warning("The look builder finds no skin '" + name + "'");
}

void PatientBuilder::ChooseBaseSkinBoy() {
    // All base skins that exist are merged, not one picked. Testing here first keeps AddSkin from
    // warning about absent ones.
    for (const std::string& name : m_baseSkinBoy)
        if (m_skeleton->FindSkin(name)) AddSkin(name);
}

void PatientBuilder::ChooseBaseSkinGirl() {
    // The first girl skin is optional and decided by a random draw; the others are added whenever
    // the skeleton has them.
    if (!m_baseSkinGirl.empty() && Engine::Random::Range(0, 2) == 0) AddSkin(m_baseSkinGirl[0]);
    for (size_t i = 1; i < m_baseSkinGirl.size(); ++i)
        if (m_skeleton->FindSkin(m_baseSkinGirl[i])) AddSkin(m_baseSkinGirl[i]);
}

void PatientBuilder::ChoosePants() {
    if (m_pantsSkins.empty()) return;
    AddSkin(m_pantsSkins[Engine::Random::Index(m_pantsSkins.size())]);
}

std::string PatientBuilder::ChoosePart(const std::vector<std::string>& skins) {
    // With six eyebrow skins the bounds are 0 and 3 for a boy, 3 and 6 for a girl. Each part is
    // drawn separately, so one look can mix hair and suit of different indices.
    const int index = Engine::Random::Range(m_numCorrection, m_numCorrection + m_countSkins / 2);
    if (index < 0 || index >= static_cast<int>(skins.size())) {
        Engine::Log::Warning("The look builder's part list is too short for part " + std::to_string(index));
        return {};
    }
    AddSkin(skins[static_cast<size_t>(index)]);
    return skins[static_cast<size_t>(index)];
}

void PatientBuilder::ChooseSuit() {
    // This one suit needs its own pants, as ChoosePants runs only for boys. A failed draw returns
    // an empty name, which does not match.
    if (ChoosePart(m_suitSkins) == "suits/suit_girl_1" && !m_pantsGirl.empty()) AddSkin(m_pantsGirl);
}

void PatientBuilder::ChooseSkeletonSkins() {
    ChooseEyeBrown();
    ChooseNose();
    ChooseFoot();
    ChooseHair();
    ChooseSuit();
}

// ---- the passer-by ----

void MassovkaController::Start() {
    if (!ReceptionOpened()) return;
    ScheduleInit();
}

void MassovkaController::OnDestroy() {
    // The delayed call and the tween both run lambdas on this, and the steps loop until stopped,
    // so all three end here.
    Vorn::DelayedCallHandler::StopDelayedCall(m_call);
    m_move.Kill();
    StopSteps();
}

void MassovkaController::ScheduleInit() {
    // With the default _delay of 10 the wait is drawn between 5 and 10 s.
    m_call = Vorn::DelayedCallHandler::Invoke(this, [this] { Init(); }, Engine::Random::Range(_delay / 2.0f, _delay), true);
}

void MassovkaController::Init() {
    m_call = {};
    if (_skeleton) {
        // WalkOut hides the figure at the end of each round, so it is shown again before it gets a
        // new look.
        _skeleton->GetEntity().SetActive(true);
        if (Engine::Skeleton* skeleton = _skeleton->GetSkeleton()) {
            const std::string name = PersonName(static_cast<PersonType>(Engine::Random::Range(0, 4)));
            if (!skeleton->SetSkin(name)) {
                Engine::Log::Error("Skin with name '" + name + "' not found!");
                skeleton->SetSkin("ital");
            }
            skeleton->SetSlotsToSetupPose();
        }
    }
    const bool second = Engine::Random::Range(0, 2) == 1;
    // The pointer refers to one of this object's own lists and stays the same for the whole round,
    // so the way out follows the way in.
    _currentWay = second ? &_massovkaWay2 : &_massovkaWay1;
    if (_sortingLayer) _sortingLayer->SetEnabled(second);
    if (_walkNode) _walkNode->Do();
    _currentWaypointIndex = 0;
    StartSteps();
    WalkIn();
}

void MassovkaController::StartSteps() {
    // The sound loops, so each StartSteps needs a StopSteps before the next one replaces the
    // handle.
    if (m_stepClip && m_stepClip->Clip()) m_sound = Vorn::AudioController::PlaySound(m_stepClip->Clip(), Vorn::StreamGroup::FX, 0.5f, true);
}

void MassovkaController::StopSteps() {
    if (m_sound.IsPlaying()) m_sound.Stop();
    m_sound = {};
}

// Walks one leg per call and is called again by the leg's completion. The end of the way or a
// missing point leads to the stop and the timed wait below.
void MassovkaController::WalkIn() {
    const auto& way = *_currentWay;
    if (_transform && _currentWaypointIndex < static_cast<int>(way.size())) {
        Engine::Transform* point = way[static_cast<size_t>(_currentWaypointIndex)].Get();
        if (point) {
            m_move = Engine::Tweens::Move(*_transform, point->Position(), _duration).SetEase(Engine::Ease::Linear).OnComplete([this] {
                ++_currentWaypointIndex;
                WalkIn();
            });
            return;
        }
    }
    StopSteps();
    if (_idleNode) _idleNode->Do();
    m_call = Vorn::DelayedCallHandler::Invoke(this, [this] {
        m_call = {};
        if (_rotateNode) _rotateNode->Do();
        // The figure stands at the last point, so the way back starts one before it: four points
        // give 2, 1, 0. One point or none gives a negative index, and WalkOut ends the round at
        // once.
        _currentWaypointIndex = static_cast<int>(_currentWay->size()) - 2;
        if (_walkNode) _walkNode->Do();
        StartSteps();
        WalkOut();
    }, _waitDelay, true);
}

void MassovkaController::WalkOut() {
    const auto& way = *_currentWay;
    if (_transform && _currentWaypointIndex >= 0) {
        Engine::Transform* point = way[static_cast<size_t>(_currentWaypointIndex)].Get();
        if (point) {
            m_move = Engine::Tweens::Move(*_transform, point->Position(), _duration).SetEase(Engine::Ease::Linear).OnComplete([this] {
                --_currentWaypointIndex;
                WalkOut();
            });
            return;
        }
    }
    StopSteps();
    if (_rotateDefaultNode) _rotateDefaultNode->Do();
    // The figure is hidden, not destroyed, and the next round is scheduled, so the cycle goes on
    // until OnDestroy stops it.
    if (_skeleton) _skeleton->GetEntity().SetActive(false);
    ScheduleInit();
}

}  // namespace Velmora::Reception
