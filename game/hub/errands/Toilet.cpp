/*
 * Runs one toilet visit from the spawned figure to the callback that reports it over. WCController
 * creates a WCPatients, sends it along the entry route and hears of the tap through the static
 * event OnclickedWCPatient. The tap starts a chain of delayed calls held in m_step: ComeOut,
 * WalkAway and Leave, the first two of which give the visitor a new route. The visitor walks point
 * by point, one tween at a time, and does not report its arrival, so the chain is paced by the
 * constants below.
 */
#include "game/hub/errands/Toilet.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/PauseManager.h"
#include "framework/media/AudioController.h"
#include "game/hub/reception/PatientsReception.h"

namespace Velmora::Reception {

namespace {
constexpr float kTappableAfter = 5.0f;
constexpr float kVoiceAfterPhrase = 1.5f;
constexpr float kInside = 7.0f;
// The wait does not depend on the route: at the default m_dutation of 1.5 s a leg, two legs take 3
// s and fit. A walk still under way after this time is cut short, because BeginWalk kills its
// tween for the next route.
constexpr float kThroughTheDoor = 4.2f;
constexpr float kWalkAway = 6.0f;
constexpr float kStepsVolume = 0.5f;
}  // namespace

// ---- the visitor ----

void WCPatients::OnDisable() { m_sound = {}; }

void WCPatients::OnDestroy() {
    // The tween's completion handler holds a bare this, so the tween has to end with the visitor.
    m_move.Kill();
    StopSteps();
}

void WCPatients::OnMouseDown() {
    if (m_isActive && !Vorn::PauseManager::IsPaused()) OnclickedWCPatient.Invoke(this);
}

void WCPatients::InitMiniGame(PersonType person) {
    m_person = person;
    Engine::Skeleton* skeleton = m_animator ? m_animator->GetSkeleton() : nullptr;
    if (!skeleton) return;
    // The look comes from the skin builder, not from person. The slots are reset after the skin
    // change so that the figure shows the new skin's parts.
    if (m_skinsBuilder) skeleton->SetSkin(m_skinsBuilder->GenereitSkin());
    skeleton->SetSlotsToSetupPose();
}

void WCPatients::BeginWalk(std::vector<Engine::Ref<Engine::Transform>> route, int from) {
    m_move.Kill();
    // The steps are a looped sound, so the old loop is stopped while m_sound still refers to it;
    // the new one overwrites the handle below.
    StopSteps();
    m_waypoints = std::move(route);
    m_currentWaypointIndex = from;
    if (m_walkNode) m_walkNode->Do();
    if (m_stepClip && m_stepClip->Clip())
        m_sound = Vorn::AudioController::PlaySound(m_stepClip->Clip(), Vorn::StreamGroup::FX, kStepsVolume, true);
}

void WCPatients::StartMove(std::vector<Engine::Ref<Engine::Transform>> route) {
    BeginWalk(std::move(route), 0);
    Move();
}

void WCPatients::StartEndMove(std::vector<Engine::Ref<Engine::Transform>> route) {
    // The size is read before the route is moved away. Three points give a start at index 2; an
    // empty route gives -1, and MoveEnd then only stops the steps.
    const int last = static_cast<int>(route.size()) - 1;
    BeginWalk(std::move(route), last);
    MoveEnd();
}

// Each call starts one leg and returns; the leg's completion raises the index and calls Move
// again. Past the last point, or at once for an empty route, the steps stop and the idle animation
// plays.
void WCPatients::Move() {
    while (m_currentWaypointIndex < static_cast<int>(m_waypoints.size())) {
        Engine::Transform* point = m_waypoints[static_cast<size_t>(m_currentWaypointIndex)].Get();
        if (!point) {
            ++m_currentWaypointIndex;  // a lost point is stepped over
            continue;
        }
        // Each leg takes m_dutation seconds whatever its length, so points set far apart make the
        // visitor walk faster.
        m_move = Engine::Tweens::Move(GetTransform(), point->Position(), m_dutation)
                     .SetEase(Engine::Ease::Linear)
                     .OnComplete([this] {
                         ++m_currentWaypointIndex;
                         Move();
                     });
        return;
    }
    StopSteps();
    if (m_idleWCNode) m_idleWCNode->Do();
}

// Mirror of Move, counting down to index 0. It plays no idle animation at the end.
void WCPatients::MoveEnd() {
    while (m_currentWaypointIndex >= 0) {
        Engine::Transform* point = m_waypoints[static_cast<size_t>(m_currentWaypointIndex)].Get();
        if (!point) {
            --m_currentWaypointIndex;
            continue;
        }
        m_move = Engine::Tweens::Move(GetTransform(), point->Position(), m_dutation)
                     .SetEase(Engine::Ease::Linear)
                     .OnComplete([this] {
                         --m_currentWaypointIndex;
                         MoveEnd();
                     });
        return;
    }
    StopSteps();
}

void WCPatients::StopSteps() {
    if (m_sound.IsPlaying()) m_sound.Stop();
    m_sound = {};
}

void WCPatients::MoveToWC() {
    // Further taps on this visitor raise no event from here on.
    m_isActive = false;
    RotatePatient();
    if (m_clickSoundNode) m_clickSoundNode->Do();
}

void WCPatients::ChangeOrder(bool inside) {
    if (m_animator) m_animator->SetSortingOrder(inside ? m_newOrder : m_oldOrder);
}

void WCPatients::RotatePatient() {
    if (m_actionNode) m_actionNode->Do();
}

void WCPatients::EndedTask() { Engine::Destroy(&GetEntity()); }

// ---- the toilet ----

void WCController::OnEnable() {
    m_clickHandler = Engine::Event<WCPatients*>::Handler::Bind(this, &WCController::OnclickedWCPatient);
    WCPatients::OnclickedWCPatient.Add(m_clickHandler);
}

void WCController::OnDisable() {
    WCPatients::OnclickedWCPatient.Remove(m_clickHandler);
    StopVoice();
}

void WCController::OnDestroy() {
    StopVoice();
    Vorn::DelayedCallHandler::StopDelayedCall(m_step);
    m_step = {};
}

void WCController::StopVoice() {
    // Called also when no voice is waiting; clearing the handle makes voicePending() false.
    Vorn::DelayedCallHandler::StopDelayedCall(m_tween);
    m_tween = {};
}

void WCController::isActiveSound(bool active) {
    // A waiting voice is dropped whether the sound is switched on or off; switching it on does not
    // bring it back.
    StopVoice();
    m_isActiveSound = active;
}

void WCController::SpawnWCPatients(PersonType look, std::function<void()> over) {
    m_personType = look;
    // The callback is stored before Spawn, which calls it right away when no visitor can be made.
    m_activatedTaskCallBack = std::move(over);
    Spawn();
}

void WCController::Spawn() {
    Engine::Transform* start = m_wayPoints.empty() ? nullptr : m_wayPoints.front().Get();
    Engine::Entity* entity =
        start && m_wcPatientTemplate ? Engine::Instantiate(*m_wcPatientTemplate, &start->GetEntity(), false) : nullptr;
    WCPatients* visitor = entity ? entity->GetComponent<WCPatients>() : nullptr;
    if (!visitor) {
        // Nobody can come: the hub is told at once, so its count stays true.
        Engine::Log::Error("The toilet has no entry route or no visitor template; no toilet visitor comes");
        if (entity) Engine::Destroy(entity);
        OnTaskCompleted();
        return;
    }
    entity->SetName("ToiletVisitor");  // one at a time: the name a tester taps
    Engine::Log::Info("The toilet visitor comes");
    visitor->InitMiniGame(m_personType);
    visitor->StartMove(m_wayPoints);
    Activate(visitor);
}

void WCController::Activate(Engine::Ref<WCPatients> visitor) {
    Vorn::DelayedCallHandler::Invoke(this, [this, visitor] {
        // The visitor is held as a Ref and tested here, since it may be gone by the time the delay
        // ends.
        if (!visitor) return;
        visitor->ActivatedPatient();
        // Without sound the visitor can still be tapped; only the phrase and the voice after it
        // are left out.
        if (!m_isActiveSound) return;
        if (m_patientPhraseNode) m_patientPhraseNode->Do();
        StopVoice();
        m_tween = Vorn::DelayedCallHandler::Invoke(this, [this] {
            m_tween = {};
            if (m_wcMiniGameSound) m_wcMiniGameSound->Do();
        }, kVoiceAfterPhrase, true);
    }, kTappableAfter);
}

void WCController::OnclickedWCPatient(WCPatients* patient) {
    // m_curentPatients stays set from the tap until Leave, so a second tap during the visit cannot
    // start a second chain.
    if (!patient || Vorn::PauseManager::IsPaused() || m_curentPatients || !isAllowWC) return;
    StopVoice();
    m_curentPatients = patient;
    patient->MoveToWC();
    std::vector<Engine::Ref<Engine::Transform>> inside;
    // The first door point is skipped on the way in: of points A, B, C the visitor walks B, C, and
    // ComeOut later leads it C, B, A. With one point or none the route is empty and it idles where
    // it stands.
    if (m_wayEndPoints.size() > 1) inside.assign(m_wayEndPoints.begin() + 1, m_wayEndPoints.end());
    patient->StartMove(std::move(inside));
    patient->ChangeOrder(true);
    if (m_openDoor) m_openDoor->Do();
    m_step = Vorn::DelayedCallHandler::Invoke(this, [this] { ComeOut(); }, kInside);
}

void WCController::ComeOut() {
    m_step = {};
    WCPatients* visitor = m_curentPatients.Get();
    // If the visitor has vanished, the visit ends at once, so the callback still runs.
    if (!visitor) return Leave();
    if (m_openDoor) m_openDoor->Do();
    visitor->RotatePatient();
    visitor->StartEndMove(m_wayEndPoints);
    m_step = Vorn::DelayedCallHandler::Invoke(this, [this] { WalkAway(); }, kThroughTheDoor);
}

void WCController::WalkAway() {
    m_step = {};
    WCPatients* visitor = m_curentPatients.Get();
    if (!visitor) return Leave();
    // The visitor goes under the first entry point, the parent Spawn also uses, before it walks
    // the entry route from its last point to its first.
    if (Engine::Transform* start = m_wayPoints.empty() ? nullptr : m_wayPoints.front().Get())
        visitor->GetTransform().SetParent(start, true);
    visitor->ChangeOrder(false);
    visitor->RotatePatient();
    visitor->StartEndMove(m_wayPoints);
    m_step = Vorn::DelayedCallHandler::Invoke(this, [this] { Leave(); }, kWalkAway);
}

void WCController::Leave() {
    m_step = {};
    if (WCPatients* visitor = m_curentPatients.Get()) visitor->EndedTask();
    // The reference is cleared before the callback, so if that asks for another visitor, the
    // toilet can already take its tap.
    m_curentPatients = nullptr;
    Engine::Log::Info("The toilet visitor has gone");
    OnTaskCompleted();
}

void WCController::OnTaskCompleted() {
    if (m_activatedTaskCallBack) m_activatedTaskCallBack();
}

}  // namespace Velmora::Reception
