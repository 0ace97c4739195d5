/*
 * Runs the medicine errand as a loop: ChooseTask picks a box, unlocks it and shows it in the
 * message and the hand, a drop of that box lands in OnSuccesDragged, and a delayed call starts the
 * next round. After the third delivery, or when the shelf is empty, EndRoutine waits and calls
 * FinishTask. m_listPillows and m_strokeTemplates are matched by position and shrink together,
 * while m_isCompleted marks the gaps between rounds, when no box is wanted.
 */
#include "game/hub/errands/PharmacyErrand.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"

// ---- the box ----

void ButtonPharmarcy::Awake() { m_sprite = GetEntity().GetComponent<Engine::SpriteRenderer>(); }

// The test comes before the sound too, so a locked box or one still returning stays silent when
// pressed.
void ButtonPharmarcy::OnMouseDown() {
    if (!_isDragable || _isReturning) return;
    DragableObject::OnMouseDown();
    if (m_soundNode) m_soundNode->Do();
}

void ButtonPharmarcy::Hide() {
    if (m_sprite) m_sprite->SetEnabled(false);
    SetDragable(false);
}

namespace Velmora::Reception {

namespace {
constexpr float kMessageGrow = 0.5f;
// Longer than the default flight of 0.5 s (m_animationTime), so HideHelper for the delivered box
// runs before ShowHelper for the next one; a flight longer than this would swap them.
constexpr float kNextRequest = 1.0f;
constexpr float kEndWait = 2.0f;
}  // namespace

void StrokePharmacy::PlayEffect() {
    if (m_pulsation) m_pulsation->StartPulsation();
}

// ---- the errand ----

void PharmacyGameController::OnDestroy() {
    // The flight's callback holds a bare this, so the tweens must not outlive the controller.
    for (Engine::Tween& tween : m_tweens) tween.Kill();
    m_tweens.clear();
}

void PharmacyGameController::OnTaskStarted() {
    MiniGameTaskController::OnTaskStarted();
    for (const Engine::Ref<ButtonPharmarcy>& box : m_listPillows) {
        if (!box) continue;
        Engine::Ref<ButtonPharmarcy> dropped = box;
        box->OnSuccesDragged.Add(Engine::Event<>::Handler::Lambda([this, dropped] { OnSuccesDragged(dropped.Get()); }, this));
    }
    if (m_scaleNode) m_scaleNode->Do();
    if (m_blocker) m_blocker->SetActive(true);
    if (m_clientMessage) {
        m_clientMessage->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        m_tweens.push_back(
            Engine::Tweens::Scale(m_clientMessage->GetTransform(), 1.0f, kMessageGrow).SetEase(Engine::Ease::OutSine));
    }
    ChooseTask();
}

// Null between rounds, since a delivery sets m_isCompleted and ChooseTask clears it. Callers must
// therefore ask before setting that flag, or after clearing it.
ButtonPharmarcy* PharmacyGameController::wanted() const {
    if (m_isCompleted || m_pillowIndexes < 0 || m_pillowIndexes >= static_cast<int>(m_listPillows.size())) return nullptr;
    return m_listPillows[static_cast<size_t>(m_pillowIndexes)].Get();
}

void PharmacyGameController::ChooseTask() {
    if (m_listPillows.empty()) {
        Engine::Log::Error("The pharmacy shelf is empty; the errand ends");
        EndRoutine();
        return;
    }
    // The last box of the shelf is asked for only once it is the only one left.
    m_pillowIndexes = Engine::Random::Range(0, static_cast<int>(m_listPillows.size()) - 1);
    m_isCompleted = false;
    ++m_numPos;
    ButtonPharmarcy* box = wanted();
    if (box) box->Activated();
    if (m_spriteMessage && box && box->GetSprite()) m_spriteMessage->SetSprite(box->GetSprite()->GetSprite());
    if (m_hand) {
        const size_t index = static_cast<size_t>(m_pillowIndexes);
        m_hand->ShowHelper(index < m_strokeTemplates.size() ? m_strokeTemplates[index] : nullptr);
    }
}

void PharmacyGameController::OnSuccesDragged(ButtonPharmarcy* box) {
    // A second signal from the same box also stops here, because the first has already set
    // m_isCompleted.
    if (m_isCompleted || !box || box != wanted()) return;
    if (m_sound) m_sound->PlayDQPhrase();
    m_isCompleted = true;
    box->DeActived();
    box->SetDragable(false);
    const Engine::Vector3 hand = m_hand ? m_hand->PillowPosition() : box->GetTransform().Position();
    if (m_hand) box->GetTransform().SetParent(&m_hand->GetTransform(), true);
    if (m_starsParticle) {
        m_starsParticle->GetTransform().SetPosition(hand);
        m_starsParticle->Play();
    }
    if (m_clipGiveMedicine && m_clipGiveMedicine->Clip())
        Vorn::AudioController::PlaySound(m_clipGiveMedicine->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
    Engine::Ref<ButtonPharmarcy> delivered(box);
    m_tweens.push_back(Engine::Tweens::Move(box->GetTransform(), hand, m_animationTime).OnComplete([this, delivered] {
        if (m_hand && delivered) m_hand->HideHelper(&delivered->GetEntity());
    }));
    const size_t index = static_cast<size_t>(m_pillowIndexes);
    // Both lists lose the same position, or later outlines would belong to the wrong boxes. With
    // boxes A, B, C and index 1, C moves to index 1 in each.
    m_listPillows.erase(m_listPillows.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < m_strokeTemplates.size()) m_strokeTemplates.erase(m_strokeTemplates.begin() + static_cast<std::ptrdiff_t>(index));
    // m_numPos starts at -1 and ChooseTask raises it first, so the deliveries see 0, 1 and 2; the
    // third meets 2 >= 3 - 1 and ends the errand.
    if (m_numPos >= kRequests - 1) {
        EndRoutine();
        return;
    }
    Vorn::DelayedCallHandler::Invoke(this, [this] { ChooseTask(); }, kNextRequest, true);
}

void PharmacyGameController::EndRoutine() {
    m_isCompleted = true;
    Vorn::DelayedCallHandler::Invoke(this, [this] {
        if (m_endClip && m_endClip->Clip())
            Vorn::AudioController::PlaySound(m_endClip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
        FinishTask();
    }, kEndWait);
}

void PharmacyGameController::OnTaskFinished() {
    MiniGameTaskController::OnTaskFinished();
    if (m_blocker) m_blocker->SetActive(false);
}

}  // namespace Velmora::Reception
