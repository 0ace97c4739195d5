/*
 * Says a treatment's voice lines and runs the treatments that work on teeth.
 * TeethTaskController::Start draws random free teeth, puts them in the task's sick state and keeps
 * their loader ids in m_activeTeeth while listening to each one. Their state changes land in
 * OnToothStateChanged, which drops the healed teeth and finishes an active task once the list is
 * empty. List and subscriptions go together: code that takes a tooth off the list also
 * unsubscribes from it.
 */
#include "game/cabinet/DentistTaskController.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"

namespace Velmora::DentistCabinet {

namespace {

// Only these may turn black: the front teeth.
constexpr int kLastBlackTooth = 5;

}  // namespace

void DentistTaskController::Say(const std::string& clip) {
    if (clip.empty()) return;
    const std::string name = ClipSoundName(clip);
    // A line already being heard is left to run instead of being started over; m_playingClip then
    // keeps the handle it had.
    if (Vorn::AudioController::IsSoundPlaying(name, Vorn::StreamGroup::VOICE)) return;
    m_playingClip = Vorn::AudioController::PlaySound(name, Vorn::StreamGroup::VOICE, 1.0f, false);
}

void DentistTaskController::OnTaskStarted() {
    TaskController::OnTaskStarted();
    Say(m_startClip);
}

void DentistTaskController::OnTaskFinished() {
    TaskController::OnTaskFinished();
    if (m_playingClip.IsPlaying()) m_playingClip.Stop();
    // Cleared because Say may return without storing a new handle, which would leave this one on
    // the start line.
    m_playingClip = {};
    Say(m_finishClip);
}

Engine::RoutineHandle PutAway(DraggableItem2D& instrument, float delay, bool realtime, const Engine::Object* owner) {
    instrument.ForceReleaseWithMove();
    Engine::Ref<DraggableItem2D> kept(&instrument);
    return Vorn::DelayedCallHandler::Invoke(
        owner,
        [kept] {
            // The call runs `delay` seconds later, so the reference is tested again before use.
            if (kept) kept->GetEntity().SetActive(false);
        },
        delay, realtime);
}

// ---- TeethTaskController ----

int TeethTaskController::RequestedCount() const {
    Engine::Ref<DentistTask> visit = BufferedVisit();
    if (!visit) return m_defaultCount;
    DentistTaskData entry;
    // A visit without an entry of this type, or with a count of 0 or less, gives -1;
    // m_defaultCount serves just when no visit is buffered at all.
    if (!visit->GetTask(taskType(), entry) || entry.integer <= 0) return -1;
    return entry.integer;
}

void TeethTaskController::Start() {
    const int requested = RequestedCount();
    TeethLoader* loader = m_loader.Get();
    if (requested <= 0 || !loader) {
        if (requested > 0) Engine::Log::Warning(GetEntity().GetName() + ": a tooth task without teeth has nothing to treat");
        // Set directly instead of through FinishTask; DentistTasksController::DropCompleted finds
        // the state when the task's turn comes.
        m_state = TaskState::Completed;
        return;
    }
    std::vector<int> candidates;
    for (int id : loader->GetFreeIds())
        if (m_toothState() != ToothState::Black || id <= kLastBlackTooth) candidates.push_back(id);
    // A task that found no tooth to treat would wait for ever: it is not needed.
    if (candidates.empty()) {
        Engine::Log::Warning(GetEntity().GetName() + ": no free tooth to treat");
        m_state = TaskState::Completed;
        return;
    }
    // With 8 teeth asked, 5 candidates and room for 3, count goes from 8 to 5 to 3. It never
    // exceeds the candidates, so the draw below cannot run out of them.
    int count = std::min(requested, static_cast<int>(candidates.size()));
    if (count > MaxTeeth()) {
        Engine::Log::Warning(GetEntity().GetName() + ": " + std::to_string(count) + " teeth asked, room for " +
                             std::to_string(MaxTeeth()) + "; the rest stay healthy");
        count = MaxTeeth();
    }
    if (count <= 0) {
        m_state = TaskState::Completed;
        return;
    }
    for (int i = 0; i < count; ++i) {
        const size_t pick = Engine::Random::Index(candidates.size());
        const int id = candidates[pick];
        // Erasing the drawn id keeps the same tooth from being picked twice.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        m_activeTeeth.Add(id);
        PatientTooth* tooth = (*loader)[id];
        tooth->SetToothState(m_toothState());
        // Subscribed after the state is set, so making the tooth sick is not itself reported to
        // the handler.
        tooth->toothStateChanged.Add(
            Engine::Delegate<void(ToothState, ToothState)>::Bind(this, &TeethTaskController::OnToothStateChanged));
    }
}

int TeethTaskController::MaxTeeth() const { return std::numeric_limits<int>::max(); }

void TeethTaskController::Unsubscribe(PatientTooth& tooth) {
    tooth.toothStateChanged.Remove(
        Engine::Delegate<void(ToothState, ToothState)>::Bind(this, &TeethTaskController::OnToothStateChanged));
}

// Does not call OnToothRemovedFromList or finish the task, even when the list becomes empty; that
// is left to the caller.
bool TeethTaskController::RemoveActiveTooth(PatientTooth& tooth) {
    TeethLoader* loader = m_loader.Get();
    if (!loader || !m_activeTeeth.Remove(loader->IndexOf(&tooth))) return false;
    Unsubscribe(tooth);
    return true;
}

void TeethTaskController::OnDestroy() {
    if (TeethLoader* loader = m_loader.Get())
        for (int id : m_activeTeeth)
            if (id < loader->length())
                if (PatientTooth* tooth = (*loader)[id]) Unsubscribe(*tooth);
}

// Ignores which change was reported and checks the current state of every listed tooth.
void TeethTaskController::OnToothStateChanged(ToothState, ToothState) {
    TeethLoader* loader = m_loader.Get();
    if (!loader) return;
    for (int i = 0; i < m_activeTeeth.Count();) {
        PatientTooth* tooth = (*loader)[m_activeTeeth[i]];
        if (!tooth || tooth->toothState() != ToothState::Normal) {
            ++i;
            continue;
        }
        Unsubscribe(*tooth);
        // `i` is not advanced, because another tooth may now sit in this slot. With ids 4, 1, 3
        // and tooth 4 healed, slot 0 is examined again.
        m_activeTeeth.RemoveAt(i);
        if (Engine::ParticleSystem* particles = m_toothParticles.Get()) {
            particles->GetEntity().GetTransform().SetPosition(tooth->GetPlaceholderPosition());
            particles->Play();
        }
        OnToothRemovedFromList(*tooth);
    }
    if (m_activeTeeth.Count() > 0) return;
    for (const auto& particles : m_completeParticles)
        if (particles) particles->Play();
    if (isActive()) FinishTask();
}

void TeethTaskController::ShowHolder() {
    if (m_hideHolderNode) m_hideHolderNode->Cancel();
    if (m_showHolderNode) m_showHolderNode->Do();
}

void TeethTaskController::HideHolder() {
    if (m_showHolderNode) m_showHolderNode->Cancel();
    if (m_hideHolderNode) m_hideHolderNode->Do();
}

int TeethTaskController::IndexOf(const PatientTooth* tooth) const {
    TeethLoader* loader = m_loader.Get();
    if (!loader || !tooth) return -1;
    // Two look-ups: the tooth's id in the loader, then that id's place in the list. Places can
    // change whenever a tooth leaves, so they are no lasting key.
    return m_activeTeeth.IndexOf(loader->IndexOf(tooth));
}

}  // namespace Velmora::DentistCabinet
