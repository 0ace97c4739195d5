/*
 * Holds three independent helpers that draw the eye or dress the loading screen: a button that
 * pulses at random intervals, an object that swells in a fixed rhythm, and strips that slide when
 * the screen is covered. Each records its resting scale or position first and animates relative to
 * it or returns to it, so repeated runs do not drift.
 */
#include "game/scripting/AttentionEffects.h"

#include "engine/core/Delegate.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/QVirtual.h"
#include "framework/scenes/SceneLoaderBase.h"

// ---------------------------------------------------------------- ButtonPulsationEffect

float ButtonPulsationEffect::Delay() const { return Engine::Random::Range(delayRangeMin, delayRangeMax); }

// The scale must be read before the first pulse, since the pulses are built from it.
void ButtonPulsationEffect::Awake() {
    _startScale = GetTransform().LocalScale();
    _tween = QVirtual::DelayedCall(pauseStartPulsation, [this] { ScheduleNext(); }, true, this);
}

// Draws a new random delay each round. _next is replaced each time, so it holds the call now
// pending, for OnDestroy to kill.
void ButtonPulsationEffect::ScheduleNext() {
    _next = QVirtual::DelayedCall(Delay(), [this] {
        Pulse();
        ScheduleNext();
    }, true, this);
}

void ButtonPulsationEffect::Pulse() {
    Engine::Transform& t = GetTransform();
    // A short delay can start a pulse while the last one is running. Cutting that off midway is
    // harmless to the size, because the new legs aim at absolute scales: from 1 with a value of
    // 0.1 they go to 0.9, 1, 1.1 and 1.
    _pulsationSequence.Kill();
    _pulsationSequence = Engine::Tweens::NewSequence()
                             .Append(Engine::Tweens::Scale(t, _startScale - _pulsationValue, PulsationDuration).SetEase(Engine::Ease::Linear))
                             .Append(Engine::Tweens::Scale(t, _startScale, PulsationDuration).SetEase(Engine::Ease::Linear))
                             .Append(Engine::Tweens::Scale(t, _startScale + _pulsationValue, PulsationDuration).SetEase(Engine::Ease::Linear))
                             .Append(Engine::Tweens::Scale(t, _startScale, PulsationDuration).SetEase(Engine::Ease::Linear))
                             .SetLoops(pulsationLoops)
                             .SetTarget(&t);
}

// The delayed calls capture a bare this pointer, so they must be killed before the object goes.
void ButtonPulsationEffect::OnDestroy() {
    _pulsationSequence.Kill();
    _tween.Kill();
    _next.Kill();
}

// ---------------------------------------------------------------- AnimHelperScale

void AnimHelperScale::Start() {
    start_ = GetTransform().LocalScale();
    Run();
}

void AnimHelperScale::Run() {
    // Ten yoyo legs of 0.2 seconds make five swells in two seconds. The even number ends at
    // start_, so the next run begins at rest.
    tween_ = Engine::Tweens::Scale(GetTransform(), start_ * 1.2f, 0.2f)
                 .SetLoops(10, Engine::LoopType::Yoyo)
                 .SetDelay(3.0f)
                 .OnComplete([this] { Run(); });
}

// ---------------------------------------------------------------- LoadScreenController

void LoadScreenController::Awake() {
    if (m_fill) m_defaultFill = m_fill->AnchoredPosition();
    if (m_Persons) m_defaultPersons = m_Persons->AnchoredPosition();
}

void LoadScreenController::OnEnable() {
    // Enabling again must not add the handlers twice. They stay in place while the object is
    // disabled and are removed in OnDestroy.
    if (subscribed_) return;
    subscribed_ = true;
    Engine::SceneManager::ActiveSceneChanged().Add(
        Engine::Delegate<void(const Engine::SceneInfo&, const Engine::SceneInfo&)>::Bind(this, &LoadScreenController::ResetStrips));
    Vorn::SceneManagement::SceneLoaderBase::OnScreenObscured() +=
        Engine::Delegate<void()>::Bind(this, &LoadScreenController::Move);
}

void LoadScreenController::OnDestroy() {
    if (!subscribed_) return;
    Engine::SceneManager::ActiveSceneChanged().Remove(
        Engine::Delegate<void(const Engine::SceneInfo&, const Engine::SceneInfo&)>::Bind(this, &LoadScreenController::ResetStrips));
    Vorn::SceneManagement::SceneLoaderBase::OnScreenObscured() -=
        Engine::Delegate<void()>::Bind(this, &LoadScreenController::Move);
    m_tween.Kill();
    m_tweenH.Kill();
}

// Takes just x from the end markers and sends y to 0.
void LoadScreenController::Move() {
    if (m_fill && m_endFillPos) m_tween = Engine::Tweens::AnchorPos(*m_fill, {m_endFillPos->AnchoredPosition().x, 0.0f}, 1.0f);
    if (m_Persons && m_endPersonsPos)
        m_tweenH = Engine::Tweens::AnchorPos(*m_Persons, {m_endPersonsPos->AnchoredPosition().x, 0.0f}, 1.0f);
}

void LoadScreenController::ResetStrips(const Engine::SceneInfo&, const Engine::SceneInfo&) {
    // Killing the tweens first keeps a running slide from overwriting the restored positions.
    m_tween.Kill();
    m_tweenH.Kill();
    if (m_fill) m_fill->SetAnchoredPosition(m_defaultFill);
    if (m_Persons) m_Persons->SetAnchoredPosition(m_defaultPersons);
}
