/*
 * Runs the brushing task around one Toothbrush instance. Start places the brush hidden,
 * OnTaskStarted shows it with the bar, and OnTaskFinished puts it away. In between,
 * Toothbrush::Brushed drives the bar, while picking up and letting go of the brush restart a wait
 * after which the remaining teeth are highlighted. Brushing ends both the wait and the highlights.
 */
#include "game/cabinet/YellowTeethController.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/BufferManager.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/scripting/FocusOnController.h"

namespace Velmora::DentistCabinet {

namespace {
// The brush is put away this long after the task ends (real time).
constexpr float kHideDelay = 1.0f;
}  // namespace

void YellowTeethController::Start() {
    TeethTaskController::Start();
    // Taken once, after the base class has filled the list, because the list may shrink as teeth
    // are cleaned while the bar needs the full count.
    m_requiredTeethCount = m_activeTeeth.Count();
    if (isCompleted()) return;
    m_instrument = PlaceInstrument<Toothbrush>(m_key, m_defaultTemplate.Get(), m_instrumentHolderSpace.Get(),
                                               "Toothbrush", GetEntity());
    if (!m_instrument) return;
    // OnEnable runs before Start, when there is no instrument to listen to yet, so the listeners
    // are attached here.
    ListenInstrument(true);
    m_instrument->GetEntity().SetActive(false);
}

void YellowTeethController::OnEnable() {
    ListenInstrument(true);
    if (isActive()) ListenBrushing(true);
}

void YellowTeethController::OnDisable() {
    ListenInstrument(false);
    ListenBrushing(false);
    Vorn::DelayedCallHandler::StopDelayedCall(m_highlightCall);
    m_phrase = {};
}

// The put-away call is stopped only here; OnDisable leaves it running.
void YellowTeethController::OnDestroy() {
    TeethTaskController::OnDestroy();
    Vorn::DelayedCallHandler::StopDelayedCall(m_hideCall);
}

// Removes before adding, so repeated calls with true, as from Start and a later OnEnable, never
// leave a listener attached twice.
void YellowTeethController::ListenInstrument(bool listen) {
    Toothbrush* brush = m_instrument.Get();
    if (!brush) return;
    const auto picked = Engine::Delegate<void()>::Bind(this, &YellowTeethController::OnInstrumentPicked);
    const auto released = Engine::Delegate<void()>::Bind(this, &YellowTeethController::OnInstrumentReleased);
    brush->picked().RemoveListener(picked);
    brush->released().RemoveListener(released);
    if (listen) {
        brush->picked().AddListener(picked);
        brush->released().AddListener(released);
    }
}

// Brushed is shared by all brushes and outlives this controller, so OnDisable must detach from it.
// Removing first keeps a second call from counting each share twice.
void YellowTeethController::ListenBrushing(bool listen) {
    const auto brushed = Engine::Delegate<void(PatientTooth*, float)>::Bind(this, &YellowTeethController::OnToothBrushed);
    Toothbrush::Brushed().Remove(brushed);
    if (listen) Toothbrush::Brushed().Add(brushed);
}

void YellowTeethController::OnTaskStarted() {
    TeethTaskController::OnTaskStarted();
    // Only the first two clips can be the opening phrase; with one clip it is that one, with none
    // the task starts silently.
    const size_t choices = std::min<size_t>(m_audioClips.size(), 2);
    if (choices > 0)
        m_phrase = Vorn::AudioController::PlaySound(ClipSoundName(m_audioClips[Engine::Random::Index(choices)]),
                                                    Vorn::StreamGroup::VOICE, 1.0f, false);
    if (Toothbrush* brush = m_instrument.Get()) brush->GetEntity().SetActive(true);
    ShowHolder();
    if (m_showBarNode) m_showBarNode->Do();
    if (m_bar) m_bar->SetProgress(0.0f, 0.0f);
    ListenBrushing(true);
}

void YellowTeethController::OnTaskFinished() {
    TeethTaskController::OnTaskFinished();
    if (Toothbrush* brush = m_instrument.Get()) {
        brush->m_returnBackWhenReleased = true;
        m_hideCall = PutAway(*brush, kHideDelay, true, this);
    }
    if (m_hideBarNode) m_hideBarNode->Do();
    Vorn::DelayedCallHandler::StopDelayedCall(m_highlightCall);
    ListenBrushing(false);
}

// Only the first pick counts, as m_picked is not reset; later waits start from
// OnInstrumentReleased.
void YellowTeethController::OnInstrumentPicked() {
    if (m_picked) return;
    m_picked = true;
    HideHolder();
    ScheduleHighlight();
}

void YellowTeethController::OnInstrumentReleased() {
    ClearHighlights();
    ScheduleHighlight();
}

void YellowTeethController::OnToothBrushed(PatientTooth*, float share) {
    // Each tooth is worth an equal part of the bar. With 4 teeth, a share of 0.05 moves it by
    // 0.0125.
    if (m_bar && m_requiredTeethCount > 0) m_bar->SetProgress(m_bar->progress() + share / m_requiredTeethCount, 0.0f);
    ClearHighlights();
}

// Stopping the earlier call makes each request start the full m_helperDelay again. Outside the
// active task nothing is scheduled.
void YellowTeethController::ScheduleHighlight() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_highlightCall);
    if (!isActive()) return;
    m_highlightCall = Vorn::DelayedCallHandler::Invoke(this, [this] { Highlight(); }, m_helperDelay, true);
}

void YellowTeethController::Highlight() {
    m_highlightCall = {};
    TeethLoader* loader = m_loader.Get();
    if (!loader) return;
    for (int id : m_activeTeeth)
        if (PatientTooth* tooth = (*loader)[id])
            m_focusIndicies[id] = FocusOnController::Instance()->Focus(tooth->GetPlaceholderPosition());
}

void YellowTeethController::ClearHighlights() {
    // Must come before the empty test: while the wait is still running there are no highlights
    // yet, but the call has to be stopped.
    Vorn::DelayedCallHandler::StopDelayedCall(m_highlightCall);
    if (m_focusIndicies.empty()) return;
    if (FocusOnController* focus = FocusOnController::UnsafeInstance()) focus->UnfocusAll();
    m_focusIndicies.clear();
}

// The other teeth keep their highlights when one leaves the list.
void YellowTeethController::OnToothRemovedFromList(PatientTooth& tooth) {
    if (m_focusIndicies.empty()) return;
    const auto found = m_focusIndicies.find(m_loader->IndexOf(&tooth));
    if (found == m_focusIndicies.end()) return;
    if (FocusOnController* focus = FocusOnController::UnsafeInstance()) focus->Unfocus(found->second);
    m_focusIndicies.erase(found);
}

}  // namespace Velmora::DentistCabinet
