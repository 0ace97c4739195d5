/*
 * Drives the waiting room through static events, so patients, clouds, buttons and the counter need
 * few direct references. A patient's Start walks it to a chair and opens its cloud; ShowCloud
 * picks a task and enables the places; ChoosePlace broadcasts a number and a way, and the seated
 * patient plays that place's scene. LeaveAfter then reports the task, which the counter turns into
 * a star, and activates the next patient. The timed steps use delays relative to the step before,
 * so changing one shifts those that follow it.
 */
#include "game/hub/WaitingRoom.h"

#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"

using Vorn::AudioController;
using Vorn::DelayedCallHandler;
using Vorn::StreamGroup;

namespace {

void PlayEffect(const std::shared_ptr<Engine::AudioClipAsset>& clip) {
    if (clip && clip->Clip()) AudioController::PlaySound(clip->Clip(), StreamGroup::FX, 1.0f, false);
}

// An unset reference gives a default Vector3 instead of failing, so a seat or exit left empty
// still becomes a position to walk to.
Engine::Vector3 PositionOf(const Engine::Ref<Engine::Entity>& entity) {
    return entity ? entity->GetTransform().Position() : Engine::Vector3{};
}

}  // namespace

// ---------------------------------------------------------------- task counter

void TaskPanelCounter::OnEnable() { MovePatients::OnTaskComplite += Vorn::SafeEvent<void()>::Callback::Bind(this, &TaskPanelCounter::TaskCompletion); }

// The binding is built anew and has to name the same object and method as in OnEnable for the
// removal to match it. The event is static and outlives this counter.
void TaskPanelCounter::OnDisable() { MovePatients::OnTaskComplite -= Vorn::SafeEvent<void()>::Callback::Bind(this, &TaskPanelCounter::TaskCompletion); }

void TaskPanelCounter::OnDestroy() { DelayedCallHandler::StopDelayedCall(starCall_); }

void TaskPanelCounter::InitStartScene() { Engine::Tweens::Move(GetTransform(), _posPanel, 1.0f).SetTarget(this); }

// The star lights a second later and reads countTask then, after the decrement: from 3 the stars
// come on in the order 2, 1, 0. On the last task the stop event goes out at once, ahead of the
// leaving patient's call to ActiveNextPatient, so no further patient is brought in.
void TaskPanelCounter::TaskCompletion() {
    const bool last = countTask == 1;
    --countTask;
    if (last) {
        OnStopPatients.Invoke();
        if (_completionNode) _completionNode->Do();
    }
    starCall_ = DelayedCallHandler::Invoke(this, [this] { ActiveStar(); }, 1.0f, true);
}

void TaskPanelCounter::ActiveStar() {
    if (countTask < 0 || countTask >= static_cast<int>(_starsList.size()) || !_starsList[static_cast<size_t>(countTask)]) return;
    Engine::Entity& star = *_starsList[static_cast<size_t>(countTask)];
    star.SetActive(true);
    if (Engine::ParticleSystem* particles = _starsParticle.Get()) {
        particles->GetTransform().SetPosition(star.GetTransform().Position());
        particles->Play();
    }
}

// ---------------------------------------------------------------- patient

void MovePatients::OnEnable() {
    PatientPlace::OnChoosePlace += Vorn::SafeEvent<void(int, std::vector<Engine::Vector3>)>::Callback::Bind(this, &MovePatients::MoveToTaskPlace);
}

void MovePatients::OnDisable() {
    PatientPlace::OnChoosePlace -= Vorn::SafeEvent<void(int, std::vector<Engine::Vector3>)>::Callback::Bind(this, &MovePatients::MoveToTaskPlace);
}

void MovePatients::Play(const std::string& animation, bool loop) {
    if (Engine::SkeletonAnimation* skeleton = _skeletonAnimation.Get())
        if (Engine::AnimationState* state = skeleton->GetAnimationState()) state->SetAnimation(0, animation, loop);
}

// The wait counts from the previous step, not from the start of the sequence. Delays of 0.2 and
// 2.2 put the second step at 2.4 s.
void MovePatients::After(float seconds, std::function<void()> step) {
    sequence.AppendInterval(seconds).AppendCallback(std::move(step));
}

void MovePatients::Start() {
    _skeletonAnimation = Engine::Ref<Engine::SkeletonAnimation>(GetEntity().GetComponent<Engine::SkeletonAnimation>());
    ChairPatients* chairs = _chairPatients.Get();
    if (!chairs || chairs->_listActiveChairs.size() < 3 || chairs->_patientPosition.size() < chairs->_listActiveChairs.size()) {
        Engine::Log::Warning("MovePatients: " + GetEntity().GetName() +
                             " needs chairs with at least three flags and a seat for each; the patient stays where it is");
        return;
    }
    bool anyOfFirstThree = false;
    // Each active chair overwrites _posChair, so the last active one wins: flags true, false, true
    // give seat 2. At least one of the first three has to be active, or no sequence starts.
    for (size_t i = 0; i < chairs->_listActiveChairs.size(); ++i) {
        if (!chairs->_listActiveChairs[i]) continue;
        if (i < 3) anyOfFirstThree = true;
        _posChair = PositionOf(chairs->_patientPosition[i]);
    }
    if (!anyOfFirstThree) return;
    const Engine::Vector3 seat = _posChair - Engine::Vector3{0.0f, kSeatDrop, 0.0f};
    sequence = Engine::Tweens::NewSequence().SetTarget(this);
    // The steps fall at 0.2, 2.4, 3.4, 4.4 and 4.7 s. The walk lasts 3.5 s and ends at 3.7, so the
    // sit-down animation begins while the patient is still moving.
    After(0.2f, [this, seat] {
        Play("walk_2", true);
        Engine::Tweens::Move(GetTransform(), seat, kWalkTime).SetTarget(this);
    });
    After(2.2f, [this] { Play("MapSitDown", false); });
    After(1.0f, [this] { PlayEffect(_sitArmChairClip); });
    After(1.0f, [this] { Play("MapSitting", true); });
    After(0.3f, [this] {
        // Set before the cloud opens, since ShowCloud enables the places and MoveToTaskPlace
        // refuses a patient that is not seated.
        seated_ = true;
        if (_settingsPatient) _settingsPatient->ShowCloud();
    });
}

void MovePatients::MoveToTaskPlace(int number, std::vector<Engine::Vector3> way) {
    SettingsPatient* cloud = _settingsPatient.Get();
    // Only the seated patient with an open cloud answers: one still coming in or already on
    // its way out leaves the choice to the patient it is meant for.
    if (!seated_ || !cloud || !cloud->isActive) return;
    // A wrong place changes no state of the patient: it stays seated with its cloud open, so
    // another place can be chosen.
    if (number != cloud->numberTask) {
        if (_localizedSoundList) _localizedSoundList->Do();
        return;
    }
    // Cleared first, so a second choice during the scene is turned away; isActive stays true until
    // LeaveAfter resets it and would not stop it.
    seated_ = false;
    OnTaskStart.Invoke();
    if (number < 0 || number > 2) {
        Engine::Log::Warning("MovePatients: place " + std::to_string(number) + " has no scene; the patient stays");
        return;
    }
    cloud->HideCloud();
    sequence.Kill();
    sequence = Engine::Tweens::NewSequence().SetTarget(this);
    After(0.1f, [this] { Play("MapGetUp", false); });
    After(0.1f, [this, way] {
        Walk(way);
        Play("walk_2", true);
    });
    if (number == 0) {
        After(4.0f, [this] {
            Play("MapSitDown", false);
            OnStartHealMimsy.Invoke();
        });
        After(4.6f, [this] {
            PlayEffect(_sitArmChairClip);
            // The flag goes up before Do, as a node that finished at once would call
            // EndPatientPlace1 inside it and be refused otherwise. Nothing is appended after this
            // step: the scene waits for that call to go on.
            awaitingHeal_ = true;
            if (_healNode) {
                _healNode->Do();
            } else {
                Engine::Log::Warning("MovePatients: no treatment at the first place; the patient gets up at once");
                EndPatientPlace1();
            }
        });
    } else if (number == 1) {
        After(4.0f, [this] { Play("Idle2", true); });
        After(3.1f, [this] {
            PlayEffect(_XrayScanerClip);
            if (_smokePlace) _smokePlace->StartSmoke();
        });
        sequence.AppendInterval(6.0f);
        LeaveAfter(2.0f, 0.8f);
    } else {
        After(4.0f, [this] { Play("push", false); });
        After(4.2f, [this] {
            if (_moveScanerNode) _moveScanerNode->Do();
        });
        sequence.AppendInterval(6.0f);
        After(0.5f, [this] { Play("Happy", false); });
        LeaveAfter(2.0f, 0.7f);
    }
}

void MovePatients::EndPatientPlace1() {
    // Turns away a call that comes before the treatment, or a second one after it, which would
    // otherwise restart the leaving steps and could count the task twice.
    if (!awaitingHeal_) {
        Engine::Log::Warning("MovePatients: " + GetEntity().GetName() + " is not being treated at the first place");
        return;
    }
    awaitingHeal_ = false;
    sequence.Kill();
    sequence = Engine::Tweens::NewSequence().SetTarget(this);
    After(0.1f, [this] { Play("MapGetUp", false); });
    After(0.5f, [this] { Play("Happy", false); });
    LeaveAfter(2.0f, 0.5f);
}

// The common end of a place's scene: the star, the walk out, the next patient, gone.
void MovePatients::LeaveAfter(float starDelay, float exitDelay) {
    // OnTaskComplite goes out here, 1.5 s plus exitDelay before the next patient is activated. On
    // the last task that leaves time for the counter's stop event to clear _nextPatient.
    After(starDelay, [this] {
        if (_bigStar) _bigStar->MoveBigStar();
        OnTaskComplite.Invoke();
    });
    After(1.5f, [this] {
        Play("walk_2", true);
        Engine::Tweens::Move(GetTransform(), PositionOf(_endPosition), kWalkTime).SetTarget(this);
    });
    After(exitDelay, [this] {
        if (SettingsPatient* cloud = _settingsPatient.Get()) {
            cloud->ActiveNextPatient();
            cloud->isActive = false;
        }
    });
    // With the shortest exitDelay in use, 0.5, this comes 4.5 s after the walk out begins, so the
    // 3.5 s move is over before the entity goes inactive.
    After(4.0f, [this] { GetEntity().SetActive(false); });
}

void MovePatients::Walk(std::vector<Engine::Vector3> way) {
    if (!way.empty()) StartRoutine(WalkRoutine(std::move(way)));
}

Engine::Routine MovePatients::WalkRoutine(std::vector<Engine::Vector3> way) {
    while (wayPointIndex < static_cast<int>(way.size())) {
        Engine::Tweens::Move(GetTransform(), way[static_cast<size_t>(wayPointIndex)], kWalkTime).SetTarget(this);
        co_await Engine::WaitForSeconds{0.5f};
        ++wayPointIndex;
    }
}

// ---------------------------------------------------------------- cloud

void SettingsPatient::OnEnable() { TaskPanelCounter::OnStopPatients += Vorn::SafeEvent<void()>::Callback::Bind(this, &SettingsPatient::StopActiveNextPatients); }

void SettingsPatient::OnDisable() { TaskPanelCounter::OnStopPatients -= Vorn::SafeEvent<void()>::Callback::Bind(this, &SettingsPatient::StopActiveNextPatients); }

void SettingsPatient::ShowCloud() {
    if (Engine::Entity* cloud = _cloud.Get()) cloud->SetActive(true);
    PlayEffect(_showCloudClip);
    if (Engine::ParticleSystem* particles = _starsParticle.Get()) particles->Play();
    const int count = static_cast<int>(_listTaskCloud.size());
    if (count == 0) {
        Engine::Log::Warning("SettingsPatient: " + GetEntity().GetName() + " has no task pictures; the cloud stays empty");
        return;
    }
    int task = _testActive ? _numberTask : Engine::Random::Range(0, count);
    // One fresh draw follows a repeat, so a repeat stays possible: with three pictures and even
    // draws, 1 in 9. _testActive skips the draw and takes _numberTask, which the range check below
    // covers too.
    if (!_testActive && task == _previousNumber) task = Engine::Random::Range(0, count);
    if (task < 0 || task >= count) {
        Engine::Log::Warning("SettingsPatient: task " + std::to_string(task) + " has no picture; the cloud stays empty");
        return;
    }
    _previousNumber = task;
    if (_taskPanel && _taskPanel->countTask == 1) _nextPatient = nullptr;
    if (Engine::SpriteRenderer* picture = _taskPatient.Get()) picture->SetSprite(_listTaskCloud[static_cast<size_t>(task)]);
    numberTask = task;
    isActive = true;
    OnActivePlaces.Invoke();
}

void SettingsPatient::HideCloud() {
    if (Engine::Entity* cloud = _cloud.Get()) cloud->SetActive(false);
}

void SettingsPatient::ActiveNextPatient() {
    if (Engine::Entity* next = _nextPatient.Get()) next->SetActive(true);
}

void SettingsPatient::StopActiveNextPatients() { _nextPatient = nullptr; }

// ---------------------------------------------------------------- place buttons

void PatientPlace::Start() {
    _button = Engine::Ref<Engine::Button>(GetEntity().GetComponent<Engine::Button>());
    if (_button) _button->OnClick().AddListener([this] { ChoosePlace(); }, this);
}

void PatientPlace::OnEnable() {
    SettingsPatient::OnActivePlaces += Vorn::SafeEvent<void()>::Callback::Bind(this, &PatientPlace::ActiveButton);
    MovePatients::OnTaskStart += Vorn::SafeEvent<void()>::Callback::Bind(this, &PatientPlace::DeActiveButton);
}

void PatientPlace::OnDisable() {
    SettingsPatient::OnActivePlaces -= Vorn::SafeEvent<void()>::Callback::Bind(this, &PatientPlace::ActiveButton);
    MovePatients::OnTaskStart -= Vorn::SafeEvent<void()>::Callback::Bind(this, &PatientPlace::DeActiveButton);
}

void PatientPlace::ChoosePlace() {
    if (!_isActive) return;
    std::vector<Engine::Vector3> way;
    for (const auto& point : _wayPoints)
        if (point) way.push_back(point->GetTransform().Position());
    // Dropped before the event, so the place takes no second tap until ActiveButton runs again, at
    // the next cloud. That holds for a wrong choice too.
    _isActive = false;
    OnChoosePlace.Invoke(_numberPlace, way);
}

void PatientPlace::ActiveButton() {
    if (_button) _button->SetInteractable(true);
    _isActive = true;
}

void PatientPlace::DeActiveButton() {
    if (_button) _button->SetInteractable(false);
    _isActive = false;
}

// ---------------------------------------------------------------- scanner smoke, voices

void SmokePlace3::StartSmoke() {
    // Ends a run still in progress, so two sets of steps do not switch the layers against each
    // other. The steps fall at 0.1, 0.3, 3.0 and 3.4 s.
    tween.Kill();
    tween = Engine::Tweens::NewSequence().SetTarget(this);
    tween.AppendInterval(0.1f).AppendCallback([this] { ChangeLayer(0); });
    tween.AppendInterval(0.2f).AppendCallback([this] {
        if (_smoke) _smoke->Play();
    });
    tween.AppendInterval(2.7f).AppendCallback([this] { ChangeLayer(3); });
    tween.AppendInterval(0.4f).AppendCallback([this] {
        if (_smoke) _smoke->Stop();
    });
}

void SmokePlace3::ChangeLayer(int order) {
    for (const auto& object : _scanerObjects)
        if (object)
            if (auto* sprite = object->GetComponent<Engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

void PlaySoundsPatients::Start() {
    Say();
    tween = DelayedCallHandler::InvokeRepeating(this, [this] { Say(); }, kRepeat, true);
}

void PlaySoundsPatients::OnDisable() { DelayedCallHandler::StopDelayedCall(tween); }

// Uses the draw directly as an index, so Range has to leave out its upper bound, five here; an
// empty list would have no valid index.
void PlaySoundsPatients::Say() {
    AudioController::PlayVoice(sounds[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(sounds.size())))], kVolume, false);
}
