/*
 * Runs the reception's errand hub: it sends patients in, plays the mini-game of the one that is
 * tapped and brings the host on to speak. Attempt picks the toilet or a free errand and starts the
 * walk; the arrival reports to ActivatedTask, a tap reaches OnClickPatients through a static
 * event, and the game's completion leads to OnTaskCompleted, which sends the patient away and may
 * schedule another attempt. These steps share m_numPatients, m_numbersActiveTasks and
 * m_numCurrentTask, so a change to one step must keep all three in agreement.
 */
#include "game/hub/errands/MiniGameReceptionController.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/PauseManager.h"
#include "framework/media/AudioController.h"
#include "framework/media/AudioControllerBase.h"
#include "game/cabinet/DentistTask.h"
#include "game/hub/reception/PatientsReception.h"
#include "services/AdsManager.h"

namespace Velmora::Reception {

namespace {
constexpr float kAnnouncementSoundDelay = 2.0f;
constexpr float kPapaAfterErrand = 1.0f;
constexpr float kBusyToiletRetry = 1.0f;
// The upper end of a random wait; StartAttempt sets the lower end at 1 s.
constexpr float kAfterErrandLongest = 2.0f;
constexpr float kLeaveDelay = 1.5f;
constexpr float kRemoveDelay = 0.5f;
constexpr float kPapaSpeakDelay = 2.0f;
constexpr float kReleaseDelay = 0.15f;
}  // namespace

// ---- the errand mini-game base ----

void MiniGameTaskController::OnDisable() { m_sound = {}; }

void MiniGameTaskController::OnTaskStarted() {
    TaskController::OnTaskStarted();
    if (m_startClip.empty()) return;
    m_sound = Vorn::Audio::AudioControllerBase::PlayVoice(ClipSoundName(m_startClip));
    // The voice can end after this controller is gone, so the callbacks hold a Ref and test it
    // instead of capturing this.
    Engine::Ref<MiniGameTaskController> self(this);
    auto forget = [self] {
        if (self) self->m_sound = {};
    };
    m_sound.OnStop(forget).OnComplete(forget);
}

void MiniGameTaskController::OnTaskFinished() {
    TaskController::OnTaskFinished();
    if (m_sound.IsPlaying()) m_sound.Stop();
    m_sound = {};
    // This voice is not kept in m_sound, so clearing m_sound when the object is removed half a
    // second later does not touch its handle.
    if (!m_finishClip.empty()) Vorn::Audio::AudioControllerBase::PlayVoice(ClipSoundName(m_finishClip));
    Engine::Entity* entity = &GetEntity();
    Vorn::DelayedCallHandler::Invoke(this, [entity] { Engine::Destroy(entity); }, kRemoveDelay);
}

// ---- the errand patient ----

void MiniGamePatients::Start() { m_collider = GetEntity().GetComponent<Engine::Collider2D>(); }

void MiniGamePatients::OnDisable() { m_sound = {}; }

void MiniGamePatients::OnDestroy() {
    m_move.Kill();
    Vorn::DelayedCallHandler::StopDelayedCall(m_leave);
    StopSteps();
}

void MiniGamePatients::InitMiniGame(PersonType person, Engine::Ref<MiniGameTask> task) {
    m_person = person;
    m_task = std::move(task);
    if (Engine::Skeleton* skeleton = m_animator ? m_animator->GetSkeleton() : nullptr) {
        if (m_skinsBuilder) skeleton->SetSkin(m_skinsBuilder->GenereitSkin());
        // The slots are reset after the skin is set, so that they take their attachments from the
        // new skin.
        skeleton->SetSlotsToSetupPose();
    }
    if (m_taskRenderer) m_taskRenderer->SetSprite(m_task ? m_task->taskSprite() : nullptr);
    // Named by its errand, so a tester (or a script) can tell the waiting patients apart.
    static constexpr const char* kKinds[] = {"cooler", "drinkMashine", "pharmacy"};
    // The value of the task type is the index into kKinds, so the names must stay in the enum's
    // order. Without a task, or with a kind outside 0 to 2, the entity keeps its name.
    const int kind = m_task ? static_cast<int>(m_task->GetTask()) : -1;
    if (kind >= 0 && kind < 3) GetEntity().SetName(std::string("ErrandPatient-") + kKinds[kind]);
}

void MiniGamePatients::StartSteps() {
    if (m_stepClip && m_stepClip->Clip()) m_sound = Vorn::AudioController::PlaySound(m_stepClip->Clip(), Vorn::StreamGroup::FX, 0.5f, true);
}

void MiniGamePatients::StopSteps() {
    if (m_sound.IsPlaying()) m_sound.Stop();
    m_sound = {};
}

void MiniGamePatients::StartMove(std::vector<Engine::Ref<Engine::Transform>> way, std::function<void(MiniGameTask*)> arrived) {
    m_waypoints = std::move(way);
    m_activatedTaskCallBack = std::move(arrived);
    m_currentWaypointIndex = 0;
    StartSteps();
    MoveIn();
}

// Walks one leg per call and is called again by each leg's completion. Every leg takes m_duration
// whatever its length, so a leg twice as long is walked twice as fast. The end of the list, or an
// empty point, counts as arrival.
void MiniGamePatients::MoveIn() {
    if (m_currentWaypointIndex < static_cast<int>(m_waypoints.size())) {
        if (Engine::Transform* point = m_waypoints[static_cast<size_t>(m_currentWaypointIndex)].Get()) {
            m_move = Engine::Tweens::Move(GetEntity().GetTransform(), point->Position(), m_duration)
                         .SetEase(Engine::Ease::Linear)
                         .OnComplete([this] {
                             ++m_currentWaypointIndex;
                             MoveIn();
                         });
            return;
        }
    }
    StopSteps();
    if (m_showTaskNode) m_showTaskNode->Do();
    // Taps count from here until StartTask clears the flag; a patient still walking in ignores
    // them.
    m_isActive = true;
    if (m_activatedTaskCallBack) m_activatedTaskCallBack(m_task.Get());
    if (m_idleNode) m_idleNode->Do();
}

void MiniGamePatients::OnMouseDown() {
    if (m_isActive) OnclickedPatient.Invoke(this);
}

void MiniGamePatients::StartTask() {
    m_isActive = false;
    if (m_collider) m_collider->SetEnabled(false);
    if (m_clickSoundNode) m_clickSoundNode->Do();
}

void MiniGamePatients::EndedTask() {
    if (m_hideTaskNode) m_hideTaskNode->Do();
    if (m_rotateNode) m_rotateNode->Do();
    // The patient stands at the last point, so the way back begins one before it: with four points
    // it visits 2, 1 and 0. With a single point the index is -1, and MoveOut removes the patient
    // without a walk.
    m_currentWaypointIndex = static_cast<int>(m_waypoints.size()) - 2;
    m_leave = Vorn::DelayedCallHandler::Invoke(this, [this] {
        m_leave = {};
        if (m_walkNode) m_walkNode->Do();
        StartSteps();
        MoveOut();
    }, kLeaveDelay);
}

// The mirror of MoveIn, counting down. An empty point ends the walk too, and the patient is then
// destroyed where it stands.
void MiniGamePatients::MoveOut() {
    if (m_currentWaypointIndex >= 0) {
        if (Engine::Transform* point = m_waypoints[static_cast<size_t>(m_currentWaypointIndex)].Get()) {
            m_move = Engine::Tweens::Move(GetEntity().GetTransform(), point->Position(), m_duration)
                         .SetEase(Engine::Ease::Linear)
                         .OnComplete([this] {
                             --m_currentWaypointIndex;
                             MoveOut();
                         });
            return;
        }
    }
    StopSteps();
    Engine::Destroy(&GetEntity());
}

void MiniGamePatients::ChangeAnimation() {
    if (m_endAnimations.empty() || !m_animator) return;
    const std::string& name = m_endAnimations[Engine::Random::Index(m_endAnimations.size())];
    Engine::Skeleton* skeleton = m_animator->GetSkeleton();
    Engine::AnimationState* state = m_animator->GetAnimationState();
    if (!skeleton || !state || !skeleton->FindAnimation(name)) {
        Engine::Log::Error("Animation with name '" + name + "' not found!");
        return;
    }
    Engine::TrackEntry* entry = state->SetAnimation(0, name, false);
    // Moves the animation on by a random part of its length, so patients with the same animation
    // do not play it in step.
    state->Update(Engine::Random::Range(0.0f, entry->GetDuration()));
}

// ---- the host ----

void PapaPhraseController::Start() {
    if (!ReceptionOpened()) return;
    _rndClips = _audioClips;
    if (_papa) _papa->GetEntity().SetActive(false);
}

void PapaPhraseController::OnDestroy() {
    Vorn::DelayedCallHandler::StopDelayedCall(_phraseTween);
    Vorn::DelayedCallHandler::StopDelayedCall(_movePapaTween);
}

// Starts the host's wait or resumes a paused one. While a wait runs, or the host is already on his
// way or present, _moveScheduled is set without _movePaused and the call does nothing; Leave
// clears both.
void PapaPhraseController::MovePapa() {
    if (_moveScheduled && !_movePaused) return;
    const float delay = _moveScheduled ? _moveLeft : _papaMoveDelay;
    _moveScheduled = true;
    _movePaused = false;
    _moveDueAt = Engine::Time::UnscaledTime() + delay;
    _movePapaTween = Vorn::DelayedCallHandler::Invoke(this, [this] {
        _movePapaTween = {};
        Move();
    }, delay, true);
}

void PapaPhraseController::StopMovePapa() {
    // Only a wait that is still running can be paused. Once it has fired, _movePapaTween is empty,
    // so a host who has set out is not held back.
    if (!_moveScheduled || _movePaused || !_movePapaTween) return;
    Vorn::DelayedCallHandler::StopDelayedCall(_movePapaTween);
    _movePapaTween = {};
    _movePaused = true;
    // Keeps what is left of the wait: due at 100 and paused at 88 leaves 12 s for the next
    // MovePapa. The clamp covers a call that is already due.
    _moveLeft = static_cast<float>(std::max(0.0, _moveDueAt - Engine::Time::UnscaledTime()));
}

void PapaPhraseController::Move() {
    if (_papa) _papa->GetEntity().SetActive(true);
    if (_walkNode) _walkNode->Do();
    if (_moveInReception) _moveInReception->Do();
    // _phraseTween holds first the arrival delay and then the 2 s before speaking, so one handle
    // is enough to cancel whichever is pending.
    _phraseTween = Vorn::DelayedCallHandler::Invoke(this, [this] {
        _isActive = true;
        if (_idleNode) _idleNode->Do();
        _phraseTween = Vorn::DelayedCallHandler::Invoke(this, [this] { StartPhrasePapa(); }, kPapaSpeakDelay, true);
    }, _activatedDelay);
}

// Replaces the pending call, so the 2 s count from the latest StopPhrase.
void PapaPhraseController::StopPhrase() {
    Vorn::DelayedCallHandler::StopDelayedCall(_phraseTween);
    _phraseTween = Vorn::DelayedCallHandler::Invoke(this, [this] { StartPhrasePapa(); }, kPapaSpeakDelay, true);
}

void PapaPhraseController::StartPhrasePapa() {
    _phraseTween = {};
    if (!_isActive) return;
    if (_rndClips.empty()) {
        Engine::Log::Warning("The host has no phrases; he leaves without a word");
        Leave();
        return;
    }
    if (_talkNode) _talkNode->Do();
    // A copy, not a reference: the reshuffle below may clear _rndClips before the path is used.
    const std::string path = _rndClips[static_cast<size_t>(_numClip)];
    // With three phrases the third call plays index 2 and sets up the next round at index 0. The
    // first round keeps the order of _audioClips, and a new round may open with the phrase that
    // closed the last one.
    if (++_numClip >= static_cast<int>(_rndClips.size())) {
        _numClip = 0;
        // A fresh order: every phrase gets a random key and they are sorted by it.
        std::vector<std::pair<int, std::string>> keyed;
        for (const std::string& clip : _audioClips) keyed.emplace_back(Engine::Random::Range(0, 1 << 30), clip);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        _rndClips.clear();
        for (auto& [key, clip] : keyed) _rndClips.push_back(std::move(clip));
    }
    _sound = Vorn::AudioController::PlaySound(ClipSoundName(path), Vorn::StreamGroup::VOICE, 1.0f, false);
    // A sound that did not start would bring no completion, and the host would stay for good; he
    // leaves at once instead.
    if (!_sound.IsPlaying()) {
        Leave();
        return;
    }
    Engine::Ref<PapaPhraseController> self(this);
    _sound.OnComplete([self] {
        if (self) self->Leave();
    });
}

void PapaPhraseController::Leave() {
    _sound = {};
    if (_walkNode) _walkNode->Do();
    if (_moveOutReception) _moveOutReception->Do();
    _isActive = false;
    // Both flags must be cleared before MovePapa, which would otherwise take the old wait for a
    // running one and return. With them cleared, a full _papaMoveDelay begins and the host's round
    // repeats.
    _moveScheduled = false;
    _movePaused = false;
    MovePapa();
}

// ---- the hub ----

void MiniGameReceptionController::Start() {
    if (ReceptionOpened()) SchedulePatientPhrase();
}

void MiniGameReceptionController::OnEnable() {
    m_clickHandler = Engine::Event<MiniGamePatients*>::Handler::Bind(this, &MiniGameReceptionController::OnClickPatients);
    MiniGamePatients::OnclickedPatient.Add(m_clickHandler);
}

void MiniGameReceptionController::OnDisable() {
    // The click event is static, so the handler must come off here, or taps would still be sent to
    // a disabled hub.
    MiniGamePatients::OnclickedPatient.Remove(m_clickHandler);
    for (Engine::RoutineHandle* call : {&m_soundTween, &m_patientPhraseTween, &m_papaPhraseTween}) {
        Vorn::DelayedCallHandler::StopDelayedCall(*call);
        *call = {};
    }
    m_sound = {};
}

void MiniGameReceptionController::SchedulePatientPhrase() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_patientPhraseTween);
    m_patientPhraseTween = Vorn::DelayedCallHandler::Invoke(this, [this] {
        m_patientPhraseTween = {};
        if (m_patientsSoundController) m_patientsSoundController->PlayPhrase();
    }, m_patientPhraseDelay, true);
}

// An errand's number indexes the ways, the tasks and the clips alike, so the shortest list sets
// the count: 3 ways, 3 tasks and 2 clips give 2 errands.
int MiniGameReceptionController::ErrandCount() const {
    return static_cast<int>(std::min({m_patientPoints.size(), m_miniGameTask.size(), m_audioClips.size()}));
}

void MiniGameReceptionController::SpawnPatients(const std::vector<PersonType>& looks) {
    if (m_patientsSoundController) m_patientsSoundController->Init();
    m_personTypes = looks;
    PapaPhrase();
    StartAttempt(m_timeSpawning);
}

// A host who is present has his phrase put off; otherwise his wait is started or resumed.
void MiniGameReceptionController::PapaPhrase() {
    if (!m_papaController) return;
    if (m_papaController->IsActive())
        m_papaController->StopPhrase();
    else
        m_papaController->MovePapa();
}

void MiniGameReceptionController::StartAttempt(float longest) {
    // The wait is random between 1 s and longest. The busy toilet passes 1, which makes it exactly
    // 1 s.
    Vorn::DelayedCallHandler::Invoke(this, [this] { Attempt(); }, Engine::Random::Range(1.0f, longest));
}

void MiniGameReceptionController::Attempt() {
    // The patient is counted before it is known whether one comes, so every path that sends nobody
    // has to take the count back.
    ++m_numPatients;
    if (m_personTypes.empty()) {
        Engine::Log::Warning("The errand hub has no look left for a patient; nobody comes");
        --m_numPatients;
        return;
    }
    const PersonType look = m_personTypes[Engine::Random::Index(m_personTypes.size())];
    // Range gives 0 to 4 here, so the toilet is drawn one time in five, provided m_isAllowedWC is
    // set.
    const bool toilet = Engine::Random::Range(0, 5) == 0 && m_isAllowedWC;
    if (toilet && !m_wcController && !m_warnedNoToilet) {
        m_warnedNoToilet = true;
        Engine::Log::Warning("The errand hub has no toilet; errand patients come instead");
    }
    if (toilet && m_wcController) {
        if (m_isActiveWC) {
            // The toilet is busy: this attempt sends nobody and counts nobody.
            --m_numPatients;
            StartAttempt(kBusyToiletRetry);
            return;
        }
        // The toilet visitor stays counted in m_numPatients until ContinueSpawn takes the count
        // back and frees the toilet.
        m_isActiveWC = true;
        m_wcController->SpawnWCPatients(look, [self = Engine::Ref<MiniGameReceptionController>(this)] {
            if (self) self->ContinueSpawn();
        });
        return;
    }

    m_isAllowedWC = true;
    // Collects the errands nobody waits with: with three errands and active numbers 2 and 0, only
    // 1 is free.
    std::vector<int> free;
    for (int errand = 0; errand < ErrandCount(); ++errand)
        if (std::find(m_numbersActiveTasks.begin(), m_numbersActiveTasks.end(), errand) == m_numbersActiveTasks.end())
            free.push_back(errand);
    Engine::Transform* start = nullptr;
    int errand = -1;
    if (!free.empty()) {
        errand = free[Engine::Random::Index(free.size())];
        const auto& way = m_patientPoints[static_cast<size_t>(errand)].waysPoints;
        start = way.empty() ? nullptr : way.front().Get();
    }
    if (!start || !m_miniGamePatientTemplate) {
        if (ErrandCount() == 0)
            Engine::Log::Info("The errand hub has no errands; no errand patient comes");
        else if (free.empty())
            Engine::Log::Info("Every errand already waits; no errand patient comes");
        else
            Engine::Log::Error("The errand hub lacks a way or a patient template; no errand patient comes");
        --m_numPatients;
        return;
    }
    Engine::Entity* entity = Engine::Instantiate(*m_miniGamePatientTemplate, &start->GetEntity(), false);
    MiniGamePatients* patient = entity ? entity->GetComponent<MiniGamePatients>() : nullptr;
    if (!patient) {
        Engine::Log::Error("The errand patient template makes no errand patient");
        if (entity) Engine::Destroy(entity);
        --m_numPatients;
        return;
    }
    // The errand is taken only once its patient exists; marked earlier, a failed spawn would leave
    // it occupied with nobody to finish it.
    m_numbersActiveTasks.push_back(errand);
    patient->InitMiniGame(look, m_miniGameTask[static_cast<size_t>(errand)]);
    Engine::Ref<MiniGameReceptionController> self(this);
    patient->StartMove(m_patientPoints[static_cast<size_t>(errand)].waysPoints, [self](MiniGameTask* task) {
        if (self) self->ActivatedTask(task);
    });
}

void MiniGameReceptionController::ActivatedTask(MiniGameTask* task) {
    Vorn::DelayedCallHandler::StopDelayedCall(m_patientPhraseTween);
    m_patientPhraseTween = {};
    if (m_papaController) m_papaController->StopPhrase();
    // While a mini-game runs, an arriving patient is not announced, and the patients' phrase is
    // not scheduled again until the game completes.
    if (m_numCurrentTask == -1) {
        int k = -1;
        // Searching only up to ErrandCount keeps k within m_audioClips. If the task is not found,
        // k stays -1 and no clip is played.
        for (int i = 0; i < ErrandCount(); ++i)
            if (m_miniGameTask[static_cast<size_t>(i)].Get() == task) k = i;
        if (k >= 0)
            m_sound = Vorn::AudioController::PlaySound(ClipSoundName(m_audioClips[static_cast<size_t>(k)]),
                                                       Vorn::StreamGroup::VOICE, 1.0f, false);
        m_soundTween = Vorn::DelayedCallHandler::Invoke(this, [this] {
            m_soundTween = {};
            if (m_miniGameSound) m_miniGameSound->Do();
        }, kAnnouncementSoundDelay, true);
        SchedulePatientPhrase();
    }
    // A first arrival calls for a second patient: at a count of 1 another attempt is scheduled, at
    // 2 none is.
    if (m_numPatients <= 1) StartAttempt(2.0f * m_timeSpawning);
}

void MiniGameReceptionController::OnClickPatients(MiniGamePatients* patient) {
    if (!patient || Vorn::PauseManager::IsPaused() || m_curentPatients || m_numCurrentTask >= 0) return;
    MiniGameTask* errand = patient->task();
    const MiniGameTemplate* found = nullptr;
    int index = -1;
    for (size_t i = 0; errand && i < m_miniGameTaskControllers.size(); ++i) {
        if (m_miniGameTaskControllers[i].taskType != errand->GetTask() || !m_miniGameTaskControllers[i].m_template) continue;
        found = &m_miniGameTaskControllers[i];
        break;
    }
    for (int i = 0; errand && i < static_cast<int>(m_miniGameTask.size()); ++i)
        if (m_miniGameTask[static_cast<size_t>(i)].Get() == errand) index = i;
    // An errand that was not found leaves index at -1, which is not in the list, so it ends in the
    // error branch as well.
    const auto active = std::find(m_numbersActiveTasks.begin(), m_numbersActiveTasks.end(), index);
    if (!found || active == m_numbersActiveTasks.end()) {
        Engine::Log::Error("No errand mini-game of the tapped patient's errand; the tap is ignored");
        return;
    }
    // The game is made before any state changes, so a failure leaves the hub as it was and the
    // patient can be tapped again.
    Engine::Entity* entity = Engine::Instantiate(*found->m_template, m_miniGamePosSpawner ? &m_miniGamePosSpawner->GetEntity() : nullptr, false);
    MiniGameTaskController* game = entity ? entity->GetComponent<MiniGameTaskController>() : nullptr;
    if (!game) {
        Engine::Log::Error("The errand mini-game template makes no errand mini-game; the tap is ignored");
        if (entity) Engine::Destroy(entity);
        return;
    }

    m_curentPatients = patient;
    patient->StartTask();
    for (Engine::RoutineHandle* call : {&m_soundTween, &m_patientPhraseTween, &m_papaPhraseTween}) {
        Vorn::DelayedCallHandler::StopDelayedCall(*call);
        *call = {};
    }
    if (m_papaController) m_papaController->StopMovePapa();
    if (m_wcController) m_wcController->isAllowWC = false;
    Vorn::AdsManager::HideSmallBanner();

    // This is the position in m_numbersActiveTasks, not the errand's number: with 2 and 0 active,
    // errand 0 is stored as 1. It stays valid during the game because new patients are only
    // appended, and the one erase happens in OnTaskCompleted.
    m_numCurrentTask = static_cast<int>(active - m_numbersActiveTasks.begin());
    m_miniGameTaskInstance = game;
    // Listening begins before StartTask, so a game that completes while starting is still noticed.
    m_completedHandler = game->completed().AddListener([this] { OnTaskCompleted(); }, this);
    game->StartTask();
    OnStartedMiniGame.Invoke();
}

void MiniGameReceptionController::OnTaskCompleted() {
    OnCompletedMiniGame.Invoke();
    // The erase needs m_numCurrentTask and must come before its reset to -1. Afterwards the errand
    // is free for Attempt again, even while its patient is still walking out.
    if (m_numCurrentTask >= 0 && m_numCurrentTask < static_cast<int>(m_numbersActiveTasks.size()))
        m_numbersActiveTasks.erase(m_numbersActiveTasks.begin() + m_numCurrentTask);
    if (m_curentPatients) m_curentPatients->EndedTask();
    if (m_miniGameTaskInstance) m_miniGameTaskInstance->completed().RemoveListener(m_completedHandler);
    m_miniGameTaskInstance = nullptr;
    m_curentPatients = nullptr;
    --m_numPatients;
    m_numCurrentTask = -1;
    SchedulePatientPhrase();
    m_papaPhraseTween = Vorn::DelayedCallHandler::Invoke(this, [this] {
        m_papaPhraseTween = {};
        PapaPhrase();
    }, kPapaAfterErrand, true);
    if (m_wcController) m_wcController->isAllowWC = true;
    Vorn::AdsManager::ShowSmallBanner();
    if (m_numPatients <= 1) StartAttempt(kAfterErrandLongest);
}

void MiniGameReceptionController::ContinueSpawn() {
    // Both changes undo what Attempt did for the toilet visitor; without the first, later toilet
    // draws would keep retrying as busy.
    m_isActiveWC = false;
    --m_numPatients;
    if (m_numPatients <= 1) StartAttempt(m_timeSpawning);
}

// ---- the press button ----

void Button::Awake() {
    // Only group buttons subscribe, and OnDestroy tests the same flag, so _isGroup must not change
    // in between.
    if (!_isGroup) return;
    m_groupHandler = Engine::Event<Button*>::Handler::Bind(this, &Button::OnGroupClicked);
    OnClickedFromGroup.Add(m_groupHandler);
}

void Button::OnDestroy() {
    if (_isGroup) OnClickedFromGroup.Remove(m_groupHandler);
    Vorn::DelayedCallHandler::StopDelayedCall(_delay);
}

void Button::ShowPressed(bool pressed) {
    if (_offState) _offState->GetEntity().SetActive(!pressed);
    if (_onState) _onState->GetEntity().SetActive(pressed);
}

void Button::OnMouseDown() {
    if (!m_isActive) return;
    if (_isGroup && _soundNode) _soundNode->Do();
    ShowPressed(true);
}

void Button::OnMouseUp() {
    if (!m_isActive) return;
    // m_isActive is tested only on entry, so a listener that deactivates the button here does not
    // stop the group event below.
    OnClicked.Invoke(_index);
    if (_isGroup) {
        OnClickedFromGroup.Invoke(this);
        // A group button stays pressed until another group button is released; a single one
        // springs back after 0.15 s.
        return;
    }
    Vorn::DelayedCallHandler::StopDelayedCall(_delay);
    _delay = Vorn::DelayedCallHandler::Invoke(this, [this] {
        _delay = {};
        ShowPressed(false);
    }, kReleaseDelay, true);
}

void Button::OnGroupClicked(Button* button) {
    if (button != this) ShowPressed(false);
}

}  // namespace Velmora::Reception
