/*
 * Runs the injection task as a loop over the swollen gums. Start lists them in m_activeTeeth as
 * tooth indices in the loader; OnTaskStarted then offers an injector, moves the camera and pulses
 * the gums. A received injector reports back through its injected event, and OnInjected takes the
 * tooth off the list, then either offers the next injector or finishes the task. Timed steps are
 * delayed calls whose handles are kept in fields, so that a pick, an injection or destruction can
 * stop them.
 */
#include "game/cabinet/AnestesiaTaskController.h"

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/TaskInstrument.h"
#include "game/foundation/ReceiveZone2D.h"

namespace Velmora::DentistCabinet {

namespace {
// The used injector starts its slide this long (real time) after a gum took it.
constexpr float kSlideDelay = 0.2f;
constexpr float kExitX = 25.0f;
constexpr float kExitTime = 1.0f;
constexpr float kSoundFade = 0.15f;
// The camera looks at a gum from a little to its left, at three quarters of the default size.
constexpr float kFocusShiftX = -0.75f;
constexpr float kFocusZoom = 0.75f;
// A healed gum's overlay shrinks to this before it vanishes.
const Engine::Vector3 kShrunkGum{0.75f, 0.15f, 1.0f};
constexpr float kShrinkTime = 0.4f;
constexpr float kNextToothDelay = 1.0f;
constexpr float kPulseTime = 0.5f;
}  // namespace

// ---- Injector ----

void Injector::Awake() {
    DraggableItem2D::Awake();
    if (ReceivableItem* item = m_receivable.Get())
        item->received.Add(Engine::Delegate<void(IReceiveZone*)>::Bind(this, &Injector::OnReceived));
}

void Injector::OnDestroy() {
    if (ReceivableItem* item = m_receivable.Get())
        item->received.Remove(Engine::Delegate<void(IReceiveZone*)>::Bind(this, &Injector::OnReceived));
    // The delayed call and the tween both capture a plain this, so they must be stopped before the
    // object goes.
    Vorn::DelayedCallHandler::StopDelayedCall(m_slideCall);
    m_moveTween.Kill();
    m_sound.Dispose();
}

// The collider is switched off and the drag ended first, so the used injector does not stay in the
// child's hand while it pushes.
void Injector::OnReceived(IReceiveZone* zone) {
    if (Engine::Collider2D* own = collider()) own->SetEnabled(false);
    ForceRelease();
    if (m_pushAnimNode) m_pushAnimNode->Do();
    if (m_injectedSound) m_sound = Vorn::AudioController::PlaySound(m_injectedSound->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
    // Listeners hear of the injection 0.2 s after the gum took the injector. With the default
    // m_moveTime of 0.5 and time at normal speed, the slide begins at about 0.7 s and ends at
    // about 1.7 s.
    m_slideCall = Vorn::DelayedCallHandler::Invoke(
        this,
        [this, zone] {
            MoveOutScreen();
            injected.Invoke(this, zone);
        },
        kSlideDelay, true);
}

void Injector::MoveOutScreen() {
    // A second call starts the slide anew instead of running two, each with its own Destroy at the
    // end.
    m_moveTween.Kill();
    Engine::Entity* object = &GetEntity();
    m_moveTween = Engine::Tweens::MoveX(GetTransform(), kExitX, kExitTime)
                      .SetDelay(m_moveTime)
                      .SetTarget(object)
                      .OnStart([this] {
                          if (m_sound.IsPlaying()) m_sound.Stop(kSoundFade);
                      })
                      .OnComplete([object] { Engine::Destroy(object); });
}

// ---- AnestesiaTaskController ----

void AnestesiaTaskController::Start() {
    Engine::Ref<DentistTask> visit = BufferedVisit();
    TeethLoader* loader = m_loader.Get();
    if (visit && visit->HasTask(DentistTaskType::AnalgesicInjection) && loader)
        for (int i = 0; i < loader->length(); ++i) {
            PatientTooth* tooth = (*loader)[i];
            if (!tooth || tooth->toothState() != m_toothState) continue;
            // A gum no injector can reach would keep the task waiting for ever.
            if (!tooth->gumZone() || tooth->gumZone()->itemCount() == 0) {
                Engine::Log::Warning(GetEntity().GetName() + ": " + tooth->GetEntity().GetName() +
                                     " has no gum zone listing an item; it gets no injection");
                continue;
            }
            tooth->SetGumState(GumState::Swollen);
            m_activeTeeth.Add(i);
        }
    // With no visit, no such task, no loader or no suitable tooth the list stays empty, and the
    // task counts as done from the start.
    if (m_activeTeeth.Count() == 0) m_state = TaskState::Completed;
}

void AnestesiaTaskController::OnDisable() {
    KillHints();
    m_sound.Dispose();
}

void AnestesiaTaskController::OnDestroy() {
    ListenInjector(m_injector.Get(), false);
    // OnDisable stops only the hints and the voice; a pending camera move or finish is stopped
    // here.
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayRoutine);
    KillHints();
}

void AnestesiaTaskController::KillHints() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayPulsationTween);
    m_delayHelperTween = {};
    m_delayPulsationTween = {};
}

// Takes two lookups: the tooth's index in the loader, then the place of that index in
// m_activeTeeth. If the list holds 3, 5 and 8 in that order, tooth 5 gives 1. A tooth already
// injected gives -1, as its index has left the list.
int AnestesiaTaskController::IndexOf(const PatientTooth* tooth) const {
    TeethLoader* loader = m_loader.Get();
    return loader && tooth ? m_activeTeeth.IndexOf(loader->IndexOf(tooth)) : -1;
}

void AnestesiaTaskController::OnTaskStarted() {
    DentistTaskController::OnTaskStarted();
    if (!m_audioClips.empty()) {
        m_sound = Vorn::AudioController::PlaySound(ClipSoundName(m_audioClips), Vorn::StreamGroup::VOICE, 1.0f, false);
        // The callback may run after the controller is gone, so it holds a Ref and checks it. It
        // also leaves when m_audioClipsQ is empty, before a random place in it is asked for.
        Engine::Ref<AnestesiaTaskController> self(this);
        m_sound.OnComplete([self] {
            if (!self || self->m_audioClipsQ.empty()) return;
            const std::string& next = self->m_audioClipsQ[Engine::Random::Index(self->m_audioClipsQ.size())];
            self->m_sound = Vorn::AudioController::PlaySound(ClipSoundName(next), Vorn::StreamGroup::VOICE, 1.0f, false);
        });
    }
    OfferInjector();
    FocusNextTooth();
    PulseGums();
}

// Removes both listeners before adding them, so a repeated call still leaves one subscription of
// each.
void AnestesiaTaskController::ListenInjector(Injector* injector, bool listen) {
    if (!injector) return;
    const auto picked = Engine::Delegate<void()>::Bind(this, &AnestesiaTaskController::OnInjectorPicked);
    const auto done = Engine::Delegate<void(Injector*, IReceiveZone*)>::Bind(this, &AnestesiaTaskController::OnInjected);
    injector->picked().RemoveListener(picked);
    injector->injected.Remove(done);
    if (!listen) return;
    injector->picked().AddListener(picked);
    injector->injected.Add(done);
}

void AnestesiaTaskController::OfferInjector() {
    Injector* injector = PlaceInstrument<Injector>(m_key, m_defaultInjectorTemplate.Get(), m_injectorHolder.Get(), "Injector",
                                                   GetEntity());
    // Assigned before the null check, so a failed placement leaves m_injector empty rather than
    // pointing at the used one.
    m_injector = injector;
    if (!injector) return;
    injector->CollectDefaults(true);
    TeethLoader* loader = m_loader.Get();
    // Gums still listed get this injector as their item 0, in place of the used one. The itemCount
    // check makes sure that slot exists. Healed gums are already off the list and get none.
    if (loader && injector->receivableItem())
        for (int id : m_activeTeeth)
            if (PatientTooth* tooth = (*loader)[id])
                if (ReceiveZone2D* zone = tooth->gumZone(); zone && zone->itemCount() > 0) zone->SetItem(0, injector->receivableItem());
    ListenInjector(injector, true);
}

void AnestesiaTaskController::FocusNextTooth() {
    TeethLoader* loader = m_loader.Get();
    PatientTooth* tooth = loader && m_activeTeeth.Count() > 0 ? (*loader)[m_activeTeeth[0]] : nullptr;
    if (CameraFocusAnimator* camera = m_cameraAnimator.Get(); camera && tooth) {
        // A tooth at x = 2 is viewed from x = 1.25, and a default ortho size of 4 becomes 3.
        const Engine::Vector3 at = tooth->GetTransform().Position();
        camera->FocusCamera({at.x + kFocusShiftX, at.y, camera->defaultPosition().z + at.z}, camera->defaultOrtho() * kFocusZoom);
    }
    Swap(m_hideHolderNode.Get(), m_showHolderNode.Get());
    m_delayRoutine = {};
    // Restarts the countdown, so the hint comes m_helperDelay after the latest focus unless the
    // injector is picked first.
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
    m_delayHelperTween = Vorn::DelayedCallHandler::Invoke(this, [this] { ShowHint(); }, m_helperDelay, true);
}

void AnestesiaTaskController::ShowHint() {
    m_delayHelperTween = {};
    TeethLoader* loader = m_loader.Get();
    FocusOnController* focus = FocusOnController::UnsafeInstance();
    if (!loader || !focus) return;
    for (int id : m_activeTeeth)
        if (PatientTooth* tooth = (*loader)[id]) focus->Focus(tooth->GetGumPosition(), Engine::Vector3{1.0f, 1.0f, 1.0f});
}

// Plays one round and does not schedule another. Rounds come at the start of the task and
// m_pulsationDelay after an injection that leaves gums to treat.
void AnestesiaTaskController::PulseGums() {
    m_delayPulsationTween = {};
    TeethLoader* loader = m_loader.Get();
    if (!loader) return;
    for (int id : m_activeTeeth)
        if (PatientTooth* tooth = (*loader)[id])
            if (Engine::Entity* gum = tooth->m_additionalGumRenderer.Get())
                Engine::Tweens::PunchScale(gum->GetTransform(), {0.15f, 0.15f, 0.0f}, kPulseTime, 4).SetTarget(gum);
}

void AnestesiaTaskController::OnInjectorPicked() {
    if (Injector* injector = m_injector.Get()) {
        // Dropping its own listener keeps a second pick of the same injector from running this
        // again. The injector leaves its parent before the holder nodes run.
        injector->picked().RemoveListener(Engine::Delegate<void()>::Bind(this, &AnestesiaTaskController::OnInjectorPicked));
        injector->GetTransform().SetParent(nullptr, true);
    }
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayHelperTween);
    m_delayHelperTween = {};
    UnfocusAll();
    Swap(m_showHolderNode.Get(), m_hideHolderNode.Get());
}

void AnestesiaTaskController::OnInjected(Injector* injector, IReceiveZone* zone) {
    TeethLoader* loader = m_loader.Get();
    if (!loader || !zone) return;
    PatientTooth* tooth = zone->gameObject().GetComponentInParent<PatientTooth>();
    const int place = IndexOf(tooth);
    // Ends here for a zone with no tooth above it or a tooth no longer listed, so one gum is not
    // counted twice and tooth is not null below.
    if (place < 0) return;
    KillHints();
    UnfocusAll();
    if (m_patientAnimator) m_patientAnimator->SetState(PatientAnimationState::PainMouthOpen, false);
    // Must come before the count check and OfferInjector, which both go by the gums that are left.
    m_activeTeeth.RemoveAt(place);
    if (injector) {
        zone->RemoveItem(injector->receivableItem());
        ListenInjector(injector, false);
    }
    tooth->SetGumState(GumState::Injected);
    if (Engine::Entity* overlay = tooth->m_additionalGumRenderer.Get()) {
        Engine::Ref<Engine::ParticleSystem> stars = m_starsEffect;
        Engine::Tweens::Scale(overlay->GetTransform(), kShrunkGum, kShrinkTime)
            .SetTarget(overlay)
            .OnComplete([overlay, stars] {
                overlay->SetActive(false);
                if (!stars) return;
                stars->GetTransform().SetPosition(overlay->GetTransform().Position());
                stars->Play();
            });
    }
    Vorn::DelayedCallHandler::StopDelayedCall(m_delayRoutine);
    // With three gums listed, the first injection leaves two: a new injector is offered at once,
    // the camera moves on after 1 s and the gums pulse after m_pulsationDelay. The 0.4 s shrink
    // fits into the second before the camera moves.
    if (m_activeTeeth.Count() > 0) {
        m_delayPulsationTween = Vorn::DelayedCallHandler::Invoke(this, [this] { PulseGums(); }, m_pulsationDelay, true);
        m_delayRoutine = Vorn::DelayedCallHandler::Invoke(this, [this] { FocusNextTooth(); }, kNextToothDelay);
        OfferInjector();
    } else {
        m_injector = nullptr;
        m_delayRoutine = Vorn::DelayedCallHandler::Invoke(
            this,
            [this] {
                // The state can change during the delay, so the task is finished only if it is
                // still active.
                if (isActive()) FinishTask();
            },
            kNextToothDelay);
    }
}

void AnestesiaTaskController::OnTaskFinished() {
    DentistTaskController::OnTaskFinished();
    Swap(m_showHolderNode.Get(), m_hideHolderNode.Get());
    if (m_cameraAnimator) m_cameraAnimator->UnfocusCamera();
    // After the delayed call in OnInjected has finished the task, its handle is spent and is
    // dropped here.
    m_delayRoutine = {};
}

}  // namespace Velmora::DentistCabinet
