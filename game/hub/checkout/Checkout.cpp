/*
 * Bills the treatments of a buffered visit line by line, sums random prices, speaks the total and
 * then moves the scene on. PlayAnimation takes the visit out of the buffer and starts BillEntry,
 * which loops over the tasks but leaves the loop for a delayed call after a line that gets a check
 * mark. WriteTotal follows the last task, and Finish fires the finished event when the voice has
 * ended or did not play. The scene controller listens to that event while enabled and answers with
 * a random phrase and the next scene's name.
 */
#include "game/hub/checkout/Checkout.h"

#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "framework/core/BufferManager.h"
#include "framework/core/Constants.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioControllerBase.h"

namespace Velmora::DentistCabinetPatinets {

namespace {
constexpr float kCheckedLinePause = 0.1f;
}

// ---- a bill line ----

void CheckoutEntryView::Awake() {
    if (m_toggle) m_toggle->SetActive(false);
    if (m_signImage) m_signImage->SetSprite(nullptr);
    if (m_priceText) m_priceText->SetText({});
}

// With a hide node, the old picture or price stays in place until the node completes. The handlers
// then write the cached value, so whatever was set last is what the line ends up holding.
void CheckoutEntryView::OnEnable() {
    auto listen = [this](const Engine::Ref<Doable::DoableNode>& node, std::function<void()> done) {
        if (!node) return;
        auto handler = Engine::Event<>::Handler::Lambda(std::move(done), this);
        node->completed.Add(handler);
        m_listening.emplace_back(node, handler);
    };
    listen(m_hideToggleNode, [this] {
        if (m_toggle) m_toggle->SetActive(false);
    });
    listen(m_hideSignNode, [this] {
        if (m_signImage) m_signImage->SetSprite(m_cachedSprite);
    });
    listen(m_hidePriceNode, [this] {
        if (m_priceText) m_priceText->SetText(m_cachedString);
    });
}

void CheckoutEntryView::OnDisable() {
    for (auto& [node, handler] : m_listening)
        if (node) node->completed.Remove(handler);
    m_listening.clear();
}

// The opposite node is cancelled before the wanted one starts, so showing and hiding do not run
// against each other.
void CheckoutEntryView::SetToggleState(bool on) {
    if (on) {
        if (m_hideToggleNode) m_hideToggleNode->Cancel();
        if (m_showToggleNode) m_showToggleNode->Do();
        if (m_toggle) m_toggle->SetActive(true);
        return;
    }
    if (m_showToggleNode) m_showToggleNode->Cancel();
    if (m_hideToggleNode)
        m_hideToggleNode->Do();
    else if (m_toggle)
        m_toggle->SetActive(false);
}

void CheckoutEntryView::SetSignSprite(std::shared_ptr<Engine::Sprite> sprite) {
    // Stored before the hide node starts, because that node's completion handler reads it.
    m_cachedSprite = sprite;
    if (!sprite) {
        if (m_showSignNode) m_showSignNode->Cancel();
        if (m_hideSignNode)
            m_hideSignNode->Do();
        else if (m_signImage)
            m_signImage->GetEntity().SetActive(false);
        return;
    }
    if (m_hideSignNode) m_hideSignNode->Cancel();
    if (!m_signImage) return;
    m_signImage->GetEntity().SetActive(true);
    if (m_showSignNode) m_showSignNode->Do();
    m_signImage->SetSprite(std::move(sprite));
}

void CheckoutEntryView::SetPriceText(const std::string& text) {
    m_cachedString = text;
    // An empty text means hide. Without a hide node the whole label entity is switched off, which
    // is why the showing path below switches it on again.
    if (text.empty()) {
        if (m_showPriceNode) m_showPriceNode->Cancel();
        if (m_hidePriceNode)
            m_hidePriceNode->Do();
        else if (m_priceText)
            m_priceText->GetEntity().SetActive(false);
        return;
    }
    if (m_hidePriceNode) m_hidePriceNode->Cancel();
    if (!m_priceText) return;
    m_priceText->GetEntity().SetActive(true);
    if (m_showPriceNode) m_showPriceNode->Do();
    m_priceText->SetText(text);
}

// ---- the bill ----

void CheckoutController::OnDisable() {
    // A pending call would go on billing after the disable. Clearing m_running also makes a late
    // voice callback end without calling Finish.
    Vorn::DelayedCallHandler::StopDelayedCall(m_routine);
    m_routine = {};
    m_running = false;
    m_sound = {};
}

bool CheckoutController::GetTaskInfo(DentistTaskType type, DentistTaskInfo& info) const {
    // The first entry with the type wins. On failure the caller's info is reset to defaults, so
    // old contents do not survive the call.
    for (const DentistTaskInfo& entry : m_taskInfos) {
        if (entry.taskType != type) continue;
        info = entry;
        return true;
    }
    info = {};
    return false;
}

void CheckoutController::PlayAnimation() {
    Engine::Ref<DentistTask> visit = BufferedVisit();
    if (!visit) {
        // Without a buffered visit a running bill goes on undisturbed; otherwise the checkout
        // finishes at once, so listeners still get their event.
        if (m_running) return;
        Finish();
        return;
    }
    Vorn::BufferManager::RemoveVar(Constants::taskKey);
    Vorn::DelayedCallHandler::StopDelayedCall(m_routine);
    m_visit = visit;
    m_running = true;
    m_total = 0;
    BillEntry(0);
}

// Bills from the given index onwards. It is entered again from the delayed call with the next
// index, so m_total and m_visit carry the bill between calls.
void CheckoutController::BillEntry(size_t entry) {
    m_routine = {};
    const DentistTask* visit = m_visit.Get();
    for (; visit && entry < static_cast<size_t>(visit->taskCount()); ++entry) {
        DentistTaskInfo info;
        // A task type without an info entry gets no line and adds nothing to the total.
        if (!GetTaskInfo(visit->GetTask(static_cast<int>(entry)).type, info)) continue;
        Engine::Entity* entity =
            m_viewTemplate ? Engine::Instantiate(*m_viewTemplate, m_parent ? &m_parent->GetEntity() : nullptr, false) : nullptr;
        CheckoutEntryView* view = entity ? entity->GetComponent<CheckoutEntryView>() : nullptr;
        const int low = static_cast<int>(std::lround(info.priceRange.x));
        const int high = static_cast<int>(std::lround(info.priceRange.y));
        // The upper bound is exclusive, hence the added one: a range of 3 to 5 calls Range(3, 6)
        // and draws 3, 4 or 5.
        const int price = Engine::Random::Range(low, high + 1);
        m_total += price;
        if (!view) {
            Engine::Log::Error("The bill's line template makes no bill line; the price is only added up");
            continue;
        }
        view->SetSignSprite(m_signSprites.empty() ? nullptr : m_signSprites[Engine::Random::Index(m_signSprites.size())]);
        view->SetPriceText({});
        m_viewInstances.emplace_back(view);
        view->SetPriceText(std::to_string(price));
        // With four sound paths, prices 1 to 5 get a check mark and a pause before the next line.
        // Other prices leave the mark off, and the loop goes straight on.
        if (price >= 1 && price <= static_cast<int>(m_priceSoundPaths.size()) + 1) {
            view->SetToggleState(true);
            const size_t next = entry + 1;
            m_routine = Vorn::DelayedCallHandler::Invoke(this, [this, next] { BillEntry(next); }, kCheckedLinePause);
            return;
        }
    }
    WriteTotal();
}

void CheckoutController::WriteTotal() {
    if (m_signature) m_signature->SetActive(true);
    if (!m_totalPriceSoundPath.empty()) m_sound = Vorn::Audio::AudioControllerBase::PlayVoice(GetSoundName(m_totalPriceSoundPath));
    if (m_totalPriceText) m_totalPriceText->SetText(std::to_string(m_total));
    // Nothing is playing when the path is empty or the sound did not start, and then no callback
    // would come to finish the bill.
    if (!m_sound.IsPlaying()) {
        Finish();
        return;
    }
    Engine::Ref<CheckoutController> self(this);
    // Completion and stop share one callback. Finish clears m_running, so if both arrive the
    // second does nothing, and the reference covers a controller destroyed in the meantime.
    auto done = [self] {
        if (self && self->m_running) self->Finish();
    };
    m_sound.OnComplete(done).OnStop(done);
}

void CheckoutController::Finish() {
    m_running = false;
    m_sound = {};
    if (m_finishedNode) m_finishedNode->Do();
    finished.Invoke();
}

// ---- the scene ----

void DentistCabinetController::OnEnable() {
    if (m_checkout) m_finishedHandler = m_checkout->finished.AddListener([this] { OnCheckoutFinished(); }, this);
}

void DentistCabinetController::OnDisable() {
    if (m_checkout) m_checkout->finished.RemoveListener(m_finishedHandler);
}

void DentistCabinetController::Start() {
    const auto careKey = Vorn::BufferKey(Constants::careFinishedKey);
    if (Vorn::BufferManager::GetVar<bool>(careKey, false)) {
        if (m_checkoutNode) m_checkoutNode->Do();
        // Removed once used, so the next opening of the scene plays the entrance unless the flag
        // is set again.
        Vorn::BufferManager::RemoveVar(careKey);
    } else if (m_enterNode) {
        m_enterNode->Do();
    }
}

void DentistCabinetController::OnCheckoutFinished() {
    // The first visit ever completed stamps the installation's first day and then goes on
    // like every later one.
    if (!Engine::Prefs::HasKey(Constants::firstLaunchTimestampKey))
        Engine::Prefs::SetString(Constants::firstLaunchTimestampKey, Engine::DateTime::Now().ToString());
    // Without pairs there is no next scene to choose, and the scene stays open.
    if (m_pairs.empty()) return;
    const ScenePhrasePair& pair = m_pairs[Engine::Random::Index(m_pairs.size())];
    m_nextScene = pair.sceneName;
    Vorn::BufferManager::SetVar(Constants::ignoreNextSceneProgressKey, true);
    if (pair.hasSound()) {
        m_phrase = Vorn::Audio::AudioControllerBase::PlayVoice(pair.soundName());
        // The scene ends when the phrase completes; a phrase that does not start falls through to
        // the immediate end below.
        if (m_phrase.IsPlaying()) {
            Engine::Ref<DentistCabinetController> self(this);
            m_phrase.OnComplete([self] {
                if (self) self->FinishScene();
            });
            return;
        }
    }
    FinishScene();
}

}  // namespace Velmora::DentistCabinetPatinets
