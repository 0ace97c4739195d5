/*
 * Runs the pulling of black teeth with the nippers. Start places the nippers hidden and
 * OnTaskStarted reveals them; from then on their events drive the task. A pick changes the
 * patient's face, a capture may bring in the tray, and a removal shortens the active list until
 * the empty list ends the task after a delay. Pending delayed calls are kept in handles so that
 * OnDestroy can stop them.
 */
#include "game/cabinet/BlackTeethController.h"

#include <limits>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/foundation/CameraSpacePosition.h"

namespace Velmora::DentistCabinet {

namespace {
// With more teeth than this still to pull, the tray comes in at a capture.
constexpr int kTeethBeforeTray = 3;
}  // namespace

// Without a tray the result is the largest int, which amounts to no limit; a tray with 4 places
// gives 4.
int BlackTeethController::MaxTeeth() const {
    const TrayPanel* tray = m_trayPanel.Get();
    return tray ? tray->placeCount() : std::numeric_limits<int>::max();
}

void BlackTeethController::Start() {
    TeethTaskController::Start();
    // The base Start has to run first because it fills the list counted here. With no teeth no
    // nippers are made, so later code checks m_instrument before using it.
    if (m_activeTeeth.Count() == 0) return;
    m_instrument = PlaceInstrument<Nippers>(m_key, m_defaultTemplate.Get(), m_instrumentHolderSpace.Get(), "Nippers",
                                            GetEntity());
    if (!m_instrument) return;
    // ListenInstrument does nothing while m_instrument is empty, so an OnEnable that ran before
    // this point subscribed nothing; this call makes up for it.
    ListenInstrument(true);
    if (m_patientAnimator) m_instrument->setFlipSpace(&m_patientAnimator->GetTransform());
    m_instrument->GetEntity().SetActive(false);
}

void BlackTeethController::OnEnable() { ListenInstrument(true); }

void BlackTeethController::OnDisable() {
    ListenInstrument(false);
    m_phrase = {};
}

void BlackTeethController::OnDestroy() {
    TeethTaskController::OnDestroy();
    // The callbacks started by this class capture a bare this, so none may run after the object is
    // gone.
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayedCall);
    Vorn::DelayedCallHandler::StopDelayedCall(m_showCall);
}

void BlackTeethController::ListenInstrument(bool listen) {
    Nippers* nippers = m_instrument.Get();
    if (!nippers) return;
    const auto picked = Engine::Delegate<void()>::Bind(this, &BlackTeethController::OnInstrumentPicked);
    const auto captured = Engine::Delegate<void(PatientTooth*)>::Bind(this, &BlackTeethController::OnToothCaptured);
    const auto removed = Engine::Delegate<void(PatientTooth*)>::Bind(this, &BlackTeethController::OnToothRemoved);
    const auto onTray = Engine::Delegate<void(Engine::SpriteRenderer*)>::Bind(this, &BlackTeethController::OnToothPutOnTray);
    // Removing comes first even when subscribing, so the calls from both Start and OnEnable leave
    // one subscription per event. This relies on a delegate bound again to the same object and
    // method matching the earlier one.
    nippers->picked().RemoveListener(picked);
    nippers->toothCaptured.Remove(captured);
    nippers->toothRemoved.Remove(removed);
    nippers->toothPutOnTray.Remove(onTray);
    if (!listen) return;
    nippers->picked().AddListener(picked);
    nippers->toothCaptured.Add(captured);
    nippers->toothRemoved.Add(removed);
    nippers->toothPutOnTray.Add(onTray);
}

// The phrases follow one another: the first host, the second host, then the closing line.
void BlackTeethController::SayNext(int stage) {
    const std::vector<std::string>* lists[] = {&m_audioClipsQ, &m_audioClipsD, &m_audioClips};
    // Empty lists are skipped: if only the second list has clips, SayNext(0) plays from stage 1,
    // and its completion calls SayNext(2), which finds nothing and ends the chain.
    for (; stage < 3 && lists[stage]->empty(); ++stage) {
    }
    if (stage >= 3) return;
    const auto& clips = *lists[stage];
    m_phrase = Vorn::AudioController::PlaySound(ClipSoundName(clips[Engine::Random::Index(clips.size())]),
                                                Vorn::StreamGroup::VOICE, 1.0f, false);
    Engine::Ref<BlackTeethController> self(this);
    m_phrase.OnComplete([self, stage] {
        if (self) self->SayNext(stage + 1);
    });
}

void BlackTeethController::SetFace(PatientAnimationState state) {
    if (m_patientAnimator) m_patientAnimator->SetState(state, false);
}

void BlackTeethController::OnTaskStarted() {
    TeethTaskController::OnTaskStarted();
    SayNext(0);
    if (Engine::Entity* holder = m_instrumentHolderSpace.Get())
        if (auto* anchored = holder->GetComponent<CameraSpacePosition>()) anchored->Reposition();
    if (Nippers* nippers = m_instrument.Get()) nippers->GetEntity().SetActive(true);
    m_showCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            // The handle is cleared first, so OnDestroy does not try to stop a call that has
            // already run.
            m_showCall = {};
            ShowHolder();
        },
        m_delayShowNippers, true);
}

void BlackTeethController::OnInstrumentPicked() {
    if (!m_picked) {
        m_picked = true;
        HideHolder();
        SetFace(PatientAnimationState::FearMouthOpen);
    }
    // The flag is set at a capture and used up at the following pick. It is tested after the
    // first-pick branch, so pain would win over fear if both applied.
    if (m_painOnNextPick) {
        m_painOnNextPick = false;
        SetFace(PatientAnimationState::PainMouthOpen);
    }
}

void BlackTeethController::OnToothCaptured(PatientTooth*) {
    if (m_activeTeeth.Count() > kTeethBeforeTray && m_trayPanel) m_trayPanel->ShowTrayPanel();
    m_painOnNextPick = true;
}

void BlackTeethController::OnToothPutOnTray(Engine::SpriteRenderer* tooth) {
    if (m_trayPanel) m_trayPanel->PlacingTooth(tooth);
}

void BlackTeethController::OnToothRemoved(PatientTooth* tooth) {
    if (tooth) RemoveActiveTooth(*tooth);
    SetFace(PatientAnimationState::PainMouthOpen);
    if (m_activeTeeth.Count() > 0 || !isActive()) return;
    m_delayedCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this] {
            m_delayedCall = {};
            if (m_trayPanel) m_trayPanel->HideTrayPanel();
            // The task may have ended during the delay, so its state is checked a second time.
            if (isActive()) FinishTask();
        },
        m_delayAfterFinish);
}

void BlackTeethController::OnTaskFinished() {
    TeethTaskController::OnTaskFinished();
    Nippers* nippers = m_instrument.Get();
    if (!nippers) return;
    nippers->DeActiveBorder();
    // Sharing m_delayedCall lets OnDestroy stop this call too. The callback in OnToothRemoved
    // empties the field before FinishTask, so finishing that way overwrites no pending handle.
    m_delayedCall = PutAway(*nippers, m_delayAfterFinish, false, this);
}

}  // namespace Velmora::DentistCabinet
