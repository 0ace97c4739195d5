/*
 * Plays the bacteria task in stages: the child picks an instrument from a holder, kills the
 * stage's share of microbes, and gets a new choice until the required amount is reached. Start
 * reads the share from the visit; OnTaskStarted subscribes to the events and sets the spawner
 * going. A selection leads, directly or through an advert, to CreateInstrument, and
 * OnMicrobeKilled moves on to the next stage or finishes the task. A repeating check can finish it
 * too. The count view follows the same kill event and relies on the controller counting first.
 */
#include "game/cabinet/MicrobesTaskController.h"

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"
#include "game/cabinet/TaskInstrument.h"
#include "game/scripting/PopupPanelManager.h"
#include "services/AdsManager.h"

namespace Velmora::DentistCabinet {

namespace {
// The empty-mouth check: every 5 s of scaled time; three empty looks in a row end the task.
constexpr float kCheckInterval = 5.0f;
constexpr int kEmptyChecksToFinish = 3;
// The host phrases start again this long (real time) after the next-stage line began.
constexpr float kPhraseRestartDelay = 2.5f;
// A discarded instrument vanishes at once and is destroyed after its trip to the hidden point.
constexpr float kDiscardTime = 1.0f;
}  // namespace

// entry.integer is the number of kills per stage. A visit without this task, or with a count of
// zero or less, leaves the task completed from the start, as does an empty stage list.
void MicrobesTaskController::Start() {
    Engine::Ref<DentistTask> visit = BufferedVisit();
    DentistTaskData entry;
    if (!visit || !visit->GetTask(DentistTaskType::Bacteries, entry) || entry.integer <= 0) {
        m_state = TaskState::Completed;
        return;
    }
    m_requiredMicrobeCount = entry.integer;
    if (m_stages.empty()) {
        Engine::Log::Warning(GetEntity().GetName() + ": a bacteria task without stages has nothing to play");
        m_state = TaskState::Completed;
    }
}

void MicrobesTaskController::OnDisable() {
    m_sound.Dispose();
    m_soundTween.Kill();
}

void MicrobesTaskController::OnDestroy() {
    ListenKills(false);
    m_soundTween.Kill();
    Vorn::DelayedCallHandler::StopDelayedCall(m_checkRoutine);
    if (m_instrumentHolder)
        m_instrumentHolder->itemSelected -= Vorn::SafeEvent<void(int)>::Callback::Bind(this, &MicrobesTaskController::OnItemSelected);
    if (m_showHolderNode) m_showHolderNode->completed.Remove(Engine::Delegate<void()>::Bind(this, &MicrobesTaskController::OnHolderShown));
}

void MicrobesTaskController::ListenKills(bool listen) {
    const auto handler = Engine::Delegate<void(Microbe*)>::Bind(this, &MicrobesTaskController::OnMicrobeKilled);
    Microbe::Killed().Remove(handler);
    if (listen) Microbe::Killed().Add(handler);
}

// Only an idle task can start, so one that Start has completed stays that way. This method sets
// Active only after the set-up has run.
void MicrobesTaskController::InitTaskStarted() {
    if (m_state != TaskState::Idle) return;
    OnTaskStarted();
    m_state = TaskState::Active;
}

void MicrobesTaskController::OnTaskStarted() {
    // The counter listens after this, so it always shows the count of this kill.
    ListenKills(true);
    DentistTaskController::OnTaskStarted();
    if (m_showHolderNode) m_showHolderNode->Do();
    FillHolder(m_currentStageIndex);
    if (m_showHolderNode) {
        const auto shown = Engine::Delegate<void()>::Bind(this, &MicrobesTaskController::OnHolderShown);
        m_showHolderNode->completed.Remove(shown);
        m_showHolderNode->completed.Add(shown);
    }
    if (m_instrumentHolder) {
        const auto selected = Vorn::SafeEvent<void(int)>::Callback::Bind(this, &MicrobesTaskController::OnItemSelected);
        m_instrumentHolder->itemSelected -= selected;
        m_instrumentHolder->itemSelected += selected;
    }
    if (MicrobeSpawner* spawner = m_spawner.Get()) {
        spawner->Spawn();
        spawner->StartSpawning();
    }
    if (m_shownPoint) m_shownPoint->Reposition();
    // The spawner reads this total each time it decides on another microbe, so the new limit also
    // governs a routine already running.
    if (m_spawner) m_spawner->setTotalMicrobesToSpawn(requiredAmount());
    m_emptyChecks = 0;
    m_checkRoutine = Vorn::DelayedCallHandler::InvokeRepeating(this, [this] { CheckEmptyMouth(); }, kCheckInterval);
}

void MicrobesTaskController::OnTaskFinished() {
    DentistTaskController::OnTaskFinished();
    Vorn::DelayedCallHandler::StopDelayedCall(m_checkRoutine);
    m_checkRoutine = {};
    ListenKills(false);
    StopPhrases();
}

void MicrobesTaskController::StopPhrases() {
    if (_phrase) _phrase->StopDQPhrase();
    m_soundTween.Kill();
}

// Turns an item's position in the holder into its pair. The two can differ because FillHolder
// skips incomplete pairs: if pair 1 of 0 to 3 has no sprite, m_itemPairs is {0, 2, 3} and item 1
// means pair 2. An unknown stage or index, -1 included, gives null.
const SpriteInstrumentPair* MicrobesTaskController::Pair(int stage, int index) const {
    if (stage < 0 || stage >= static_cast<int>(m_stages.size()) || !m_stages[static_cast<size_t>(stage)]) return nullptr;
    const auto& pairs = m_stages[static_cast<size_t>(stage)]->pairs;
    if (index < 0 || index >= static_cast<int>(m_itemPairs.size())) return nullptr;
    const int pair = m_itemPairs[static_cast<size_t>(index)];
    return pair < static_cast<int>(pairs.size()) ? &pairs[static_cast<size_t>(pair)] : nullptr;
}

void MicrobesTaskController::FillHolder(int stage) {
    // A stage past the last one changes nothing, so the holder keeps its present instruments.
    if (stage < 0 || stage >= static_cast<int>(m_stages.size())) return;
    m_currentStageIndex = stage;
    m_itemPairs.clear();
    UI::ScrollRectContentFiller* holder = m_instrumentHolder.Get();
    const MicrobeTaskStage* asset = m_stages[static_cast<size_t>(stage)].Get();
    if (!holder || !asset) return;
    std::vector<UI::ScrollRectItemFilling> fillings;
    for (size_t i = 0; i < asset->pairs.size(); ++i) {
        const SpriteInstrumentPair& pair = asset->pairs[i];
        if (!pair.sprite || !pair.template_) continue;
        UI::ScrollRectItemFilling filling;
        filling.childSprite = pair.sprite;
        fillings.push_back(filling);
        m_itemPairs.push_back(static_cast<int>(i));
    }
    holder->SetItems(fillings, -1);
    // The lock of each item: the rewarded lock shows its icon, every other lock shows none.
    for (size_t k = 0; k < fillings.size(); ++k) {
        UI::ScrollRectItem* item = holder->GetItem(static_cast<int>(k));
        Engine::Transform* lock = item ? item->GetTransform().Find(kLockImageName) : nullptr;
        if (!lock) continue;
        const bool rewarded = IsRewarded(asset->pairs[static_cast<size_t>(m_itemPairs[k])].lockType);
        Engine::Image* image = lock->GetEntity().GetComponent<Engine::Image>();
        lock->GetEntity().SetActive(rewarded && image && image->GetSprite());
    }
}

void MicrobesTaskController::OnHolderShown() {
    // The handler serves one showing and removes itself; the next stage adds it again.
    if (m_showHolderNode) m_showHolderNode->completed.Remove(Engine::Delegate<void()>::Bind(this, &MicrobesTaskController::OnHolderShown));
    if (UI::ScrollRectContentFiller* holder = m_instrumentHolder.Get()) {
        holder->setInteractable(true);
        holder->GetEntity().SetActive(true);
    }
}

void MicrobesTaskController::OnItemSelected(int index) {
    // A tap counts only while no advert is awaited or on display, neither holder node is running
    // and no instrument is in play.
    if (m_selected || IsRunning(m_showHolderNode.Get()) || IsRunning(m_hideHolderNode.Get()) || m_instrument ||
        Vorn::AdsManager::IsDisplayedRewardedVideo())
        return;
    const SpriteInstrumentPair* pair = Pair(m_currentStageIndex, index);
    if (!pair) return;
    if (!IsRewarded(pair->lockType)) {
        CreateInstrument(index);
        return;
    }
    // No lock is remembered: every choice of a rewarded instrument asks for an advert.
    m_selected = true;
    // Only the index is kept for the reward, and CreateInstrument looks the pair up again. Until
    // one of the two callbacks clears m_selected, further taps are ignored.
    Vorn::AdsManager::ShowRewardedAd(Vorn::AdsManager::Callback::Lambda([this, index] { CreateInstrument(index); }, this),
                                     Vorn::AdsManager::Callback::Bind(this, &MicrobesTaskController::OnAdvertRefused));
}

void MicrobesTaskController::CreateInstrument(int index) {
    // Cleared before the checks, so that an early return still leaves the holder open to another
    // choice.
    m_selected = false;
    const SpriteInstrumentPair* pair = Pair(m_currentStageIndex, index);
    // Much can change while an advert plays: the task may have ended, in which case nothing is
    // created.
    if (!pair || !pair->template_ || m_instrument || !isActive()) return;
    if (m_hideHolderNode) m_hideHolderNode->Do();
    UI::ScrollRectContentFiller* holder = m_instrumentHolder.Get();
    if (holder) holder->setInteractable(false);
    Engine::Entity* made = Engine::Instantiate(*pair->template_, &GetEntity());
    m_instrument = made ? made->GetComponent<AntiMicrobeInstrument>() : nullptr;
    if (!m_instrument) {
        Engine::Log::Error(GetEntity().GetName() + ": the instrument template's root lacks an AntiMicrobeInstrument");
        if (made) Engine::Destroy(made);
        return;
    }
    if (holder) made->GetTransform().SetPosition(ItemWorldPosition(*holder, index));
}

// An item of an overlay canvas stands in screen pixels: the instrument comes where it shows.
Engine::Vector3 MicrobesTaskController::ItemWorldPosition(const UI::ScrollRectContentFiller& holder, int index) const {
    Engine::Vector3 at = holder.GetScrollRectItemPosition(index);
    const Engine::Canvas* canvas = holder.GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!canvas || !camera || canvas->RootCanvas().GetRenderMode() != Engine::RenderMode::ScreenSpaceOverlay) return at;
    // ScreenToWorldPoint takes z as the distance from the camera. For a camera at z = -10 looking
    // along z this gives 10, which lands on the plane z = 0.
    at.z = -camera->GetTransform().Position().z;
    Engine::Vector3 world = camera->ScreenToWorldPoint(at);
    world.z = 0.0f;
    return world;
}

void MicrobesTaskController::OnAdvertRefused() {
    UI::PopupPanelManager::ShowPanel(UI::PopupPanelType::NoAds);
    // m_selected is still true here, so a selection event raised by this call would be ignored.
    if (m_instrumentHolder) m_instrumentHolder->SelectItem(-1);
    m_selected = false;
}

void MicrobesTaskController::OnMicrobeKilled(Microbe*) {
    // Killed is static, so a microbe's death counts here whichever spawner or instrument it
    // belongs to.
    ++m_currentMicrobeCount;
    // With 5 kills per stage, kills 5, 10 and 15 each close a stage. The test for a positive count
    // also keeps the modulo from dividing by zero.
    if (m_requiredMicrobeCount > 0 && m_currentMicrobeCount % m_requiredMicrobeCount == 0) {
        DiscardInstrument();
        // Reaching the full amount ends here: with 10 required, kill 5 opens the next stage and
        // kill 10 finishes the task without showing the holder again.
        if (m_currentMicrobeCount >= requiredAmount()) {
            if (isActive()) FinishTask();
            return;
        }
        if (m_showHolderNode) {
            m_showHolderNode->Do();
            const auto shown = Engine::Delegate<void()>::Bind(this, &MicrobesTaskController::OnHolderShown);
            m_showHolderNode->completed.Remove(shown);
            m_showHolderNode->completed.Add(shown);
        }
        // Silences the running phrase and any restart still pending, so that neither talks over
        // the next-stage line.
        StopPhrases();
        if (!m_nextStagePhrase.empty())
            m_sound = Vorn::AudioController::PlaySound(ClipSoundName(m_nextStagePhrase), Vorn::StreamGroup::VOICE, 1.0f, false);
        // The lambda captures its own reference to the phrase and tests it, in case the phrase is
        // gone by then.
        Engine::Ref<PhraseProgress> phrase = _phrase;
        m_soundTween = Engine::Tweens::DelayedCall(
            this, kPhraseRestartDelay,
            [phrase] {
                if (phrase) phrase->StartDQPhrase();
            },
            true);
        FillHolder(m_currentStageIndex + 1);
    }
    // The spawning routine ends by itself when the screen is full, so a kill asks for it again. If
    // it still runs, the call does nothing.
    if (m_spawner) m_spawner->StartSpawning();
}

void MicrobesTaskController::DiscardInstrument() {
    AntiMicrobeInstrument* instrument = m_instrument.Get();
    if (!instrument) return;
    // Given up first, so that a new instrument can be chosen while the old object still waits out
    // its second before destruction.
    m_instrument = nullptr;
    Engine::Entity& object = instrument->GetEntity();
    Engine::Destroy(&object, kDiscardTime);
    instrument->ForceRelease();
    if (Engine::Collider2D* collider = instrument->collider()) collider->SetEnabled(false);
    if (Engine::Entity* hidden = m_hiddenPoint.Get()) {
        Engine::Transform* t = &object.GetTransform();
        Engine::Tweens::To([t] { return t->Position(); }, [t](Engine::Vector3 p) { t->SetPosition(p); },
                           hidden->GetTransform().Position(), kDiscardTime)
            .SetTarget(&object);
    }
    object.SetActive(false);
}

// Can end the task without a further kill. Looks at 5, 10 and 15 s that all find nothing left
// finish it at 15 s; if the look at 10 s finds something, the count restarts and the earliest end
// is 25 s.
void MicrobesTaskController::CheckEmptyMouth() {
    if (!isActive()) return;
    if (amountLeft() > 0) {
        m_emptyChecks = 0;
        return;
    }
    if (++m_emptyChecks >= kEmptyChecksToFinish) FinishTask();
}

// ---- MicrobeCountView ----

void MicrobeCountView::OnEnable() {
    if (MicrobesTaskController* task = m_taskController.Get())
        task->started().AddListener(Engine::Delegate<void()>::Bind(this, &MicrobeCountView::OnTaskStarted));
}

void MicrobeCountView::Start() {
    // A task already completed has nothing to count, and disabling also drops the started
    // listener.
    if (!m_taskController || m_taskController->isCompleted()) SetEnabled(false);
}

void MicrobeCountView::OnDisable() {
    if (MicrobesTaskController* task = m_taskController.Get())
        task->started().RemoveListener(Engine::Delegate<void()>::Bind(this, &MicrobeCountView::OnTaskStarted));
}

// The kill and completion listeners outlive a disabling of the view, but the static event must not
// call a destroyed one.
void MicrobeCountView::OnDestroy() { Follow(false); }

void MicrobeCountView::Follow(bool follow) {
    const auto killed = Engine::Delegate<void(Microbe*)>::Bind(this, &MicrobeCountView::OnKilled);
    const auto completed = Engine::Delegate<void()>::Bind(this, &MicrobeCountView::OnTaskCompleted);
    Microbe::Killed().Remove(killed);
    if (MicrobesTaskController* task = m_taskController.Get()) task->completed().RemoveListener(completed);
    if (!follow) return;
    Microbe::Killed().Add(killed);
    if (MicrobesTaskController* task = m_taskController.Get()) task->completed().AddListener(completed);
}

void MicrobeCountView::OnTaskStarted() {
    Follow(true);
    Swap(m_hideNode.Get(), m_showNode.Get());
    Refresh();
}

void MicrobeCountView::OnTaskCompleted() {
    // The last kill completes the task inside the kill event, before this view's turn in it:
    // the count is shown here, or it would stay at one.
    Refresh();
    Follow(false);
    Swap(m_showNode.Get(), m_hideNode.Get());
    SetEnabled(false);
}

void MicrobeCountView::OnKilled(Microbe*) { Refresh(); }

void MicrobeCountView::Refresh() {
    const MicrobesTaskController* task = m_taskController.Get();
    // With 10 required and 3 killed the text shows 7.
    if (task && m_amountText) m_amountText->SetText(std::to_string(task->requiredAmount() - task->currentlyKilled()));
}

}  // namespace Velmora::DentistCabinet
