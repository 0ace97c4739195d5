/*
 * Drives two hints: a pulse on the wanted drink's number and a hand that points and later shows a
 * stroke effect. Both wait on a delayed call before the hint appears. The pulse is stopped by the
 * event that group buttons share, while the hand is shown and sent back by its caller through
 * ShowHelper and HideHelper.
 */
#include "game/hub/errands/ErrandHelpers.h"

#include "engine/core/Entity.h"
#include "engine/core/Instantiate.h"
#include "engine/tween/Ease.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/QVirtual.h"
#include "game/hub/errands/PharmacyErrand.h"

namespace Velmora::Reception {

namespace {
constexpr float kHelpNumberDelay = 4.0f;
constexpr float kPointTime = 1.0f;
constexpr float kStrokeDelay = 7.0f;
constexpr float kBackTime = 0.5f;

// A medicine box hides its picture and stays where it is; anything else is switched off.
void HidePill(Engine::Entity* pill) {
    if (!pill) return;
    if (auto* box = pill->GetComponent<ButtonPharmarcy>())
        box->Hide();
    else
        pill->SetActive(false);
}
}  // namespace

void NumbersHelpManager::Start() {
    m_start = Vorn::DelayedCallHandler::Invoke(this, [this] {
        m_start = {};
        // The drink is looked up when the 4 s are over, not in Start, so it may be chosen after
        // this object has started.
        if (!m_mashineController || !m_mashineController->IsActive()) return;
        if (UI::PulsationObject* pulse = Pulse()) pulse->StartPulsation();
    }, kHelpNumberDelay);
}

void NumbersHelpManager::OnEnable() {
    m_handler = Engine::Event<Button*>::Handler::Bind(this, &NumbersHelpManager::StopHelper);
    Button::OnClickedFromGroup.Add(m_handler);
}

// The event is static and outlives this object, so the handler bound in OnEnable has to be taken
// off again.
void NumbersHelpManager::OnDisable() { Button::OnClickedFromGroup.Remove(m_handler); }

UI::PulsationObject* NumbersHelpManager::Pulse() const {
    if (!m_mashineController) return nullptr;
    const int index = m_mashineController->DrinkIndex();
    if (index < 0 || index >= static_cast<int>(m_listButtons.size())) return nullptr;
    return m_listButtons[static_cast<size_t>(index)].Get();
}

void NumbersHelpManager::StopHelper(Button*) {
    if (UI::PulsationObject* pulse = Pulse()) pulse->StopPulsation();
}

void HandHelper::OnDisable() {
    Vorn::DelayedCallHandler::StopDelayedCall(m_tween);
    m_tween = {};
}

Engine::Vector3 HandHelper::PillowPosition() const { return m_handPillowPos ? m_handPillowPos->Position() : Engine::Vector3{}; }

void HandHelper::ShowHelper(Engine::Ref<Engine::EntityTemplate> effect) {
    if (m_posHand)
        m_move = QVirtual::AddToQueue(
            QVirtual::DoMove(GetEntity().GetTransform(), m_posHand->Position(), kPointTime).SetEase(Engine::Ease::OutSine));
    // A repeated call replaces the waiting one, so the 7 s count from the latest ShowHelper.
    Vorn::DelayedCallHandler::StopDelayedCall(m_tween);
    m_tween = Vorn::DelayedCallHandler::Invoke(this, [this, effect] {
        m_tween = {};
        if (!effect) return;
        m_stroke = Engine::Instantiate(*effect, m_handPillowPos ? &m_handPillowPos->GetEntity() : nullptr, false);
    }, kStrokeDelay, true);
}

void HandHelper::HideHelper(Engine::Ref<Engine::Entity> pill) {
    // The pointing move is killed first, or it would pull the hand against the way back.
    m_move.Kill();
    if (m_defaultPosHand)
        m_move = QVirtual::AddToQueue(QVirtual::DoMove(GetEntity().GetTransform(), m_defaultPosHand->Position(), kBackTime)
                                          .SetEase(Engine::Ease::InOutSine)
                                          .OnComplete([pill] { HidePill(pill.Get()); }));
    else
        HidePill(pill.Get());
    // Covers both cases: before 7 s the stroke is cancelled unmade, afterwards the one already
    // made is destroyed.
    Vorn::DelayedCallHandler::StopDelayedCall(m_tween);
    m_tween = {};
    if (m_stroke) Engine::Destroy(m_stroke.Get());
    m_stroke = nullptr;
}

}  // namespace Velmora::Reception
