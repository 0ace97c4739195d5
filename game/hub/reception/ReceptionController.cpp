/*
 * Seats waiting patients at authored points, turns one tap into a chosen visit and look, and
 * slides a visit card in and out. Spawn lets SeatPatients pick and fill the patients and keeps
 * them in m_patientInstances. A tap arrives through the static event ReceptionPatient::clicked;
 * OnPatientClicked then calls Choose at once or, for a rewarded patient, leaves that to the
 * advert's callback. The card works apart from the desk: Show and Hide each start a tween sequence
 * and a delayed call that settles the state once the sequence's duration is over.
 */
#include "game/hub/reception/ReceptionController.h"

#include "engine/core/DateTime.h"
#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/PauseManager.h"
#include "game/hub/reception/ReceptionSeating.h"
#include "game/scripting/PopupPanelManager.h"
#include "services/AdsManager.h"

namespace Velmora::Reception {

// ---- the desk ----

void ReceptionController::Awake() {
    if (m_spawnOnAwake && m_defaultCount > 0) Spawn(m_defaultCount);
}

void ReceptionController::OnEnable() {
    // The handler stays in a member because OnDisable has to remove the same one from the static
    // event, which outlives this desk.
    m_clickHandler = Engine::Event<ReceptionPatient*>::Handler::Bind(this, &ReceptionController::OnPatientClicked);
    ReceptionPatient::clicked.Add(m_clickHandler);
}

void ReceptionController::OnDisable() { ReceptionPatient::clicked.Remove(m_clickHandler); }

// Without the running number in the buffer, the next WaitingPatient::Init counts from 0 again.
void ReceptionController::Start() {
    for (std::string_view key :
         {Constants::numberPatients, Constants::careFinishedKey, Constants::nextSceneKey, Constants::levelObjectKey})
        Vorn::BufferManager::RemoveVar(key);
}

// Although const, this writes the first-launch stamp when there is none. The limit is strict and
// counts elapsed time, not calendar days: 23 hours is about 0.96 days and still filters, 25 hours
// is about 1.04 and returns the whole list. A stamp that cannot be parsed filters too.
std::vector<Engine::Ref<DentistTask>> ReceptionController::GetAvaliableTasks() const {
    auto withoutSecondDay = [this] {
        std::vector<Engine::Ref<DentistTask>> today;
        for (const auto& task : m_avaliableTasks)
            if (task && !task->isSecondDayTask()) today.push_back(task);
        return today;
    };
    if (!Engine::Prefs::HasKey(Constants::firstLaunchTimestampKey)) {
        Engine::Prefs::SetString(Constants::firstLaunchTimestampKey, Engine::DateTime::Now().ToString());
        return withoutSecondDay();
    }
    const auto stamp = Engine::DateTime::Parse(Engine::Prefs::GetString(Constants::firstLaunchTimestampKey));
    if (stamp && Engine::DateTime::TotalDaysBetween(*stamp, Engine::DateTime::Now()) > 1.0) return m_avaliableTasks;
    return withoutSecondDay();
}

void ReceptionController::Spawn(int amount) {
    // Stamps the first day; the desk still seats from its whole list.
    (void)GetAvaliableTasks();
    SeatingRules rules;
    rules.seats = static_cast<int>(m_points.size());
    rules.allUnlocked = m_allUnlocked;
    rules.skipLook = [](PersonType look) { return PersonName(look).find("Giraf") != std::string::npos; };
    std::vector<std::pair<WaitingPatient*, int>> seats;
    // Seat 0 becomes "Patient1" at m_points[0]. The seat is noted beside the patient because
    // SeatPatients returns patients without their seats, and the sorting order below needs them.
    auto create = [this, &seats](int seat) -> WaitingPatient* {
        if (!m_patientTemplate) return nullptr;
        Engine::Entity* entity = Engine::Instantiate(*m_patientTemplate, &GetEntity(), false);
        ReceptionPatient* patient = entity ? entity->GetComponent<ReceptionPatient>() : nullptr;
        if (!patient) return nullptr;
        entity->SetName("Patient" + std::to_string(seat + 1));
        m_points[static_cast<size_t>(seat)].transform.Fill(entity->GetTransform(), Engine::Space::Self);
        seats.emplace_back(patient, seat);
        return patient;
    };
    std::vector<PersonType> left;
    // SeatPatients seats no more patients than there are tasks, so filling from the front stays in
    // range: with 5 tasks and 3 patients, slots 3 and 4 stay null.
    m_patientInstances.assign(m_avaliableTasks.size(), nullptr);
    size_t i = 0;
    for (WaitingPatient* seated : SeatPatients(amount, m_avaliableTasks, rules, create, left))
        m_patientInstances[i++] = static_cast<ReceptionPatient*>(seated);
    for (auto [patient, seat] : seats) {
        const SortingOrderParams& order = m_points[static_cast<size_t>(seat)].order;
        patient->SetOrder(order.layer, order.order);
    }
}

// A null patient gives -1 instead of matching one of the null slots Spawn leaves.
int ReceptionController::IndexOf(const ReceptionPatient* patient) const {
    for (size_t i = 0; i < m_patientInstances.size(); ++i)
        if (patient && m_patientInstances[i].Get() == patient) return static_cast<int>(i);
    return -1;
}

void ReceptionController::OnPatientClicked(ReceptionPatient* patient) {
    if (m_chosen || Vorn::PauseManager::IsPaused() || !patient || !patient->task()) return;
    const int index = IndexOf(patient);
    // The event is shared by all ReceptionPatient objects, so one this desk did not seat is
    // ignored here.
    if (index < 0) return;
    m_selectedIndex = index;
    // A tap alone does not choose a rewarded patient; the index stored above tells
    // OnRewardedSucceded whom to take.
    if (patient->lockType() == ItemLockType::Rewarded) {
        if (Vorn::AdsManager::IsAdsEnabled())
            Vorn::AdsManager::ShowRewardedAd(Vorn::AdsManager::Callback::Bind(this, &ReceptionController::OnRewardedSucceded),
                                             Vorn::AdsManager::Callback::Bind(this, &ReceptionController::OnRewardedFailed));
        return;
    }
    Choose(*patient);
}

void ReceptionController::OnRewardedSucceded() {
    // Checked again because the advert ends later than the tap, and a choice may have been made
    // since.
    if (m_chosen || m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_patientInstances.size())) return;
    if (ReceptionPatient* patient = m_patientInstances[static_cast<size_t>(m_selectedIndex)].Get()) Choose(*patient);
}

void ReceptionController::OnRewardedFailed() { UI::PopupPanelManager::ShowPanel(UI::PopupPanelType::RewardedCanceled); }

void ReceptionController::Choose(ReceptionPatient& patient) {
    // Set first, so a later tap or advert callback cannot choose again. Both values must be in the
    // buffer before FinishScene runs.
    m_chosen = true;
    Vorn::BufferManager::SetVar(Constants::taskKey, Engine::Ref<DentistTask>(patient.task()));
    Vorn::BufferManager::SetVar(Constants::personKey, patient.personType());
    FinishScene();
}

// ---- the visit card ----

void ReceptionTaskView::Awake() {
    // Fill writes the stored pose onto the transform, so the card starts where its Hidden state
    // says it is, with taps off.
    m_state = ToggleState::Hidden;
    m_hiddenParams.Fill(GetEntity().GetTransform(), Engine::Space::Self);
    if (m_collider) m_collider->SetEnabled(false);
}

void ReceptionTaskView::OnDisable() { StopCompletion(); }

void ReceptionTaskView::OnDestroy() { m_sequence.Kill(); }

void ReceptionTaskView::OnMouseUpAsButton() { clicked.Invoke(this); }

void ReceptionTaskView::StopCompletion() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_routine);
    m_routine = {};
}

// X and y move in separate tweens so that they can carry different eases, which bends the path
// into a curve. A part the pose does not override gets no tween.
Engine::Sequence ReceptionTaskView::Build(const TransformParams& pose, const TweenParams& params, Engine::Ease xEase,
                                          Engine::Ease yEase, float time) {
    Engine::Transform& transform = GetEntity().GetTransform();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    auto join = [&](Engine::Tween tween, Engine::Ease ease) {
        tween = params.Fill(tween);
        // Set after params.Fill, so an ease given here replaces the one from the params, while
        // Unset keeps theirs.
        if (ease != Engine::Ease::Unset) tween.SetEase(ease);
        sequence.Join(tween);
    };
    if (pose.Has(TransformOverrides::Position)) {
        join(Engine::Tweens::LocalMoveX(transform, pose.position.x, time), xEase);
        join(Engine::Tweens::LocalMoveY(transform, pose.position.y, time), yEase);
    }
    if (pose.Has(TransformOverrides::Rotation))
        join(Engine::Tweens::LocalRotate(transform, pose.rotation.EulerAngles(), time), Engine::Ease::Unset);
    if (pose.Has(TransformOverrides::Scale)) join(Engine::Tweens::Scale(transform, pose.scale, time), Engine::Ease::Unset);
    return sequence;
}

bool ReceptionTaskView::Show(float time) {
    if (m_state == ToggleState::Showing || m_state == ToggleState::Shown) return false;
    // A hide's pending completion has to go first, or it would set the state to Hidden during the
    // new show.
    StopCompletion();
    m_sequence.Kill();
    m_sequence = Build(m_shownParams, m_showTweenParams, m_moveXEase, m_moveYEase, time);
    m_state = ToggleState::Showing;
    m_routine = Vorn::DelayedCallHandler::Invoke(this, [this] {
        // Cleared first, since this call is no longer pending. Listeners of shown run before the
        // state changes, so they still read Showing.
        m_routine = {};
        m_deltaTime = 0.0f;
        shown.Invoke();
        if (m_collider) m_collider->SetEnabled(true);
        m_state = ToggleState::Shown;
        if (m_shownNode) m_shownNode->Do();
    }, m_sequence.Duration());
    return true;
}

bool ReceptionTaskView::Hide(float time) {
    if (m_state == ToggleState::Hidden || m_state == ToggleState::Hiding) return false;
    StopCompletion();
    m_sequence.Kill();
    if (m_shownNode) m_shownNode->Cancel();
    // Off from the start of a hide, while a show turns it on at its end, so a moving card takes no
    // tap.
    if (m_collider) m_collider->SetEnabled(false);
    // Back along the curve it came by: the two eases swap.
    m_sequence = Build(m_hiddenParams, m_hideTweenParams, m_moveYEase, m_moveXEase, time);
    m_state = ToggleState::Hiding;
    m_routine = Vorn::DelayedCallHandler::Invoke(this, [this] {
        m_routine = {};
        m_deltaTime = 0.0f;
        hidden.Invoke();
        m_state = ToggleState::Hidden;
    }, m_sequence.Duration());
    return true;
}

void ReceptionTaskView::SetOrder(const std::string& layer, int order) {
    if (m_sortingGroup) SortingOrderParams(layer, order).Fill(*m_sortingGroup);
}

void ReceptionTaskView::SetTaskSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (m_taskRenderer) m_taskRenderer->SetSprite(std::move(sprite));
}

void ReceptionTaskView::SetAdditionalSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (m_additionalRenderer) m_additionalRenderer->SetSprite(std::move(sprite));
}

}  // namespace Velmora::Reception
