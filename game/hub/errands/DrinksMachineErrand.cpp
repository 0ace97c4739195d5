/*
 * Plays the drinks machine errand, from the coin's flight to the bottle shown in front of the
 * window. The coin script waits, makes two jumps and then calls Activate, which opens the buttons;
 * the first valid press fixes _currentBoutle, and PushOut, Tumble, BringToFront and EndTask follow
 * one another through tween completions and delayed calls. Each of these steps reads
 * _currentBoutle again, because the bottle may be gone when a callback runs. The drink drawn in
 * ChooseTask sets the picture and the help number, but it does not decide which press is accepted.
 */
#include "game/hub/errands/DrinksMachineErrand.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/media/AudioController.h"

namespace Velmora::Reception {

namespace {
constexpr float kBeforePush = 0.5f;
constexpr float kPushTime = 1.0f;
constexpr float kPushDrop = 0.5f;
constexpr float kPushScale = 1.05f;
constexpr float kBeforeFall = 0.5f;
constexpr float kInsideTime = 4.0f;
constexpr float kFrontY = -10.0f;
constexpr float kFrontScale = 3.0f;
constexpr float kRiseTime = 0.75f;
constexpr float kBottleStays = 1.0f;
constexpr float kEndWait = 2.0f;
constexpr int kPushedOrder = 6;
constexpr int kFrontOrder = 25;

void PlayEffect(const std::shared_ptr<Engine::AudioClipAsset>& clip) {
    if (clip && clip->Clip()) Vorn::AudioController::PlaySound(clip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
}

void SetOrder(Engine::Rigidbody2D& bottle, int order) {
    if (auto* sprite = bottle.GetEntity().GetComponent<Engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}
}  // namespace

// ---- the machine ----

void DrinksMachineController::OnDestroy() {
    // The completion callbacks capture this, so the tweens are killed before the controller goes.
    for (Engine::Tween& tween : m_tweens) tween.Kill();
    m_tweens.clear();
    // A bottle already in front of the window lives outside the errand: it goes with it.
    if (_inFront && _currentBoutle) Engine::Destroy(&_currentBoutle->GetEntity());
}

void DrinksMachineController::OnTaskStarted() {
    DrinksMachineBase::OnTaskStarted();
    SpawnMiniGame();
    ChooseTask();
}

void DrinksMachineController::SpawnMiniGame() {
    if (m_scaleNode) m_scaleNode->Do();
    if (m_blocker) m_blocker->SetActive(true);
}

// Draws a zero-based bottle index and shows that bottle's sprite as the request. With no bottles
// it returns early, and m_drinkIndexes keeps its initial 0.
void DrinksMachineController::ChooseTask() {
    if (m_boutles.empty()) {
        Engine::Log::Error("The drinks machine has no bottles; no drink is asked for");
        return;
    }
    m_drinkIndexes = Engine::Random::Range(0, static_cast<int>(m_boutles.size()));
    Engine::Rigidbody2D* wanted = m_boutles[static_cast<size_t>(m_drinkIndexes)].Get();
    auto* sprite = wanted ? wanted->GetEntity().GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (m_taskImage && sprite) m_taskImage->SetSprite(sprite->GetSprite());
}

void DrinksMachineController::Activate() {
    for (const Engine::Ref<Button>& button : m_buttons) {
        if (!button) continue;
        button->IsActive(true);
        button->OnClicked.AddListener([this](int index) { OnClicked(index); }, this);
    }
}

void DrinksMachineController::OnClicked(int index) {
    // Any button's first press is taken: the errand ends with the bottle that button drops.
    if (_isSelected) return;
    // Buttons count from 1 and bottles from 0: button 3 drops m_boutles[2]. A number without a
    // bottle returns before _isSelected is set, so another button can still be pressed.
    if (index < 1 || index > static_cast<int>(m_boutles.size()) || !m_boutles[static_cast<size_t>(index - 1)]) return;
    _currentBoutle = m_boutles[static_cast<size_t>(index - 1)];
    _isSelected = true;
    for (const Engine::Ref<Button>& button : m_buttons)
        if (button) button->IsActive(false);
    Vorn::DelayedCallHandler::Invoke(this, [this] {
        if (_currentBoutle) PushOut(*_currentBoutle);
    }, kBeforePush, true);
}

// Drop, growth and shake run side by side for the same 1 s, and a bottle at local y 2.0 ends at
// 1.5. Only the shake carries a completion callback, so it alone leads on to Tumble; changing its
// length moves the whole rest of the sequence.
void DrinksMachineController::PushOut(Engine::Rigidbody2D& bottle) {
    Engine::Transform& transform = bottle.GetTransform();
    SetOrder(bottle, kPushedOrder);
    m_tweens.push_back(Engine::Tweens::LocalMoveY(transform, transform.LocalPosition().y - kPushDrop, kPushTime)
                           .SetEase(Engine::Ease::Linear));
    m_tweens.push_back(Engine::Tweens::Scale(transform, kPushScale, kPushTime).SetEase(Engine::Ease::Linear));
    PlayEffect(m_clipFoodOut);
    m_tweens.push_back(Engine::Tweens::ShakeRotation(transform, kPushTime, 2.5f, 15, 90.0f)
                           .SetEase(Engine::Ease::Linear)
                           .OnComplete([this] {
                               if (_currentBoutle) Tumble(*_currentBoutle);
                           }));
}

// Both delays count from the same moment. Physics starts after 0.5 s and BringToFront follows at 4
// s, which leaves the bottle about 3.5 s to fall.
void DrinksMachineController::Tumble(Engine::Rigidbody2D&) {
    Vorn::DelayedCallHandler::Invoke(this, [this] {
        if (!_currentBoutle) return;
        _currentBoutle->SetSimulated(true);
        // The torque is the bottle's own local x, so bottles on opposite sides of x = 0 turn
        // opposite ways, and one exactly at 0 gets no spin.
        _currentBoutle->AddTorque(_currentBoutle->GetTransform().LocalPosition().x);
    }, kBeforeFall, true);
    Vorn::DelayedCallHandler::Invoke(this, [this] {
        if (_currentBoutle) BringToFront(*_currentBoutle);
    }, kInsideTime, true);
}

void DrinksMachineController::BringToFront(Engine::Rigidbody2D& bottle) {
    Engine::Transform& transform = bottle.GetTransform();
    // Simulation stops first; otherwise physics would go on moving the body against the position
    // set here and the tween that follows.
    bottle.SetSimulated(false);
    transform.SetParent(GetTransform().GetParent(), true);
    // From here the bottle hangs under the machine's parent and no longer goes with the machine,
    // so this flag tells OnDestroy to destroy it separately.
    _inFront = true;
    transform.SetLocalPosition({0.0f, kFrontY, 0.0f});
    transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    transform.SetLocalScale({kFrontScale, kFrontScale, kFrontScale});
    SetOrder(bottle, kFrontOrder);
    if (auto* sparkle = bottle.GetEntity().GetComponentInChildren<Engine::ParticleSystem>(true)) sparkle->Play();
    PlayEffect(m_clipFoodOnScreen);
    // Rises from local y -10 to 0 in 0.75 s. The task's 2 s wait and the bottle's 1 s stay both
    // begin when it arrives, so the bottle normally disappears about a second before the task
    // finishes.
    m_tweens.push_back(Engine::Tweens::LocalMoveY(transform, 0.0f, kRiseTime).SetEase(Engine::Ease::InOutSine).OnComplete([this] {
        EndTask();
        // Bound to the bottle itself: it goes even when the errand has gone first.
        Engine::Entity* entity = _currentBoutle ? &_currentBoutle->GetEntity() : nullptr;
        if (!entity) return;
        Vorn::DelayedCallHandler::Invoke(entity, [entity] { Engine::Destroy(entity); }, kBottleStays, true);
    }));
}

void DrinksMachineController::EndTask() {
    Vorn::DelayedCallHandler::Invoke(this, [this] {
        PlayEffect(m_endClip);
        FinishTask();
    }, kEndWait);
}

void DrinksMachineController::OnTaskFinished() {
    DrinksMachineBase::OnTaskFinished();
    PlayEffect(m_endClip);
    if (m_blocker) m_blocker->SetActive(false);
    if (m_scaleEndNode) m_scaleEndNode->Do();
}

// ---- the coin ----

void SodaMachineScenarie::OnDisable() {
    // The completion of the second jump opens the machine's buttons; killing the tweens here keeps
    // a disabled coin from doing that later.
    for (Engine::Tween& tween : m_tweens) tween.Kill();
    m_tweens.clear();
    _sound = {};
}

// Plays once on track 0. The speed is a time scale: at 1.5 a 3 s animation takes 2 s.
void SodaMachineScenarie::PlayCoin(const char* animation, float speed) {
    if (!_coin || !_coin->GetAnimationState()) return;
    if (Engine::TrackEntry* entry = _coin->GetAnimationState()->SetAnimation(0, animation, false)) entry->SetTimeScale(speed);
}

void SodaMachineScenarie::Start() {
    Vorn::DelayedCallHandler::Invoke(this, [this] {
        PlayCoin("1", 1.5f);
        if (_clip && _clip->Clip()) _sound = Vorn::AudioController::PlaySound(_clip->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
        FirstJump();
    }, 1.0f, true);
}

void SodaMachineScenarie::FirstJump() {
    // A missing coin or holder must not block the errand: SecondJump makes the same test and
    // activates the machine straight away.
    if (!_coin || !_coinHolder) return SecondJump();
    Engine::Transform& coin = _coin->GetTransform();
    const Engine::Vector3 holder = _coinHolder->Position();
    m_tweens.push_back(Engine::Tweens::Scale(coin, 0.45f, 0.45f).SetEase(Engine::Ease::InSine));
    // The landing point is an offset from the holder, read once when the jump starts. For a holder
    // at (1, 0) the coin lands at (-1.5, 5), and the second jump then takes it to (1.3, 3.5).
    m_tweens.push_back(Engine::Tweens::Jump(coin, holder + Engine::Vector3(-2.5f, 5.0f, 0.0f), 1.0f, 1, 0.6f)
                           .SetEase(Engine::Ease::InSine)
                           .OnComplete([this] { SecondJump(); }));
}

void SodaMachineScenarie::SecondJump() {
    if (!_coin || !_coinHolder) {
        if (_drinksMashine) _drinksMashine->Activate();
        return;
    }
    PlayCoin("2", 1.0f);
    Engine::Transform& coin = _coin->GetTransform();
    const Engine::Vector3 holder = _coinHolder->Position();
    m_tweens.push_back(Engine::Tweens::Scale(coin, 0.45f, 0.45f).SetEase(Engine::Ease::OutSine));
    m_tweens.push_back(Engine::Tweens::Jump(coin, holder + Engine::Vector3(0.3f, 3.5f, 0.0f), 1.0f, 1, 0.6f)
                           .SetEase(Engine::Ease::OutSine)
                           .OnComplete([this] {
                               if (_drinksMashine) _drinksMashine->Activate();
                           }));
}

}  // namespace Velmora::Reception
