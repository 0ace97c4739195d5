/*
 * Runs the win window as a chain of callbacks: ActiveStars opens it and starts the move node, that
 * node's completion starts the panel, particles and stars, and a delayed call then shows the coin
 * text. Pay can be reached from several points of this chain, and the unpaid_ flag lets just the
 * first one add the coins. Hide can cut in at any point; it settles the payment, cancels both
 * delayed calls and puts the window back where Start found it.
 */
#include "game/scripting/GameWin.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "framework/media/AudioController.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/scripting/PraiseSound.h"
#include "game/scripting/Wallet.h"

namespace Velmora {

using Vorn::SceneManagement::SceneLoaderBase;

namespace {

// Switches the component's whole entity, not the component alone; a null component is skipped, so
// an unassigned reference needs no check by the caller.
void SetShown(Engine::Component* component, bool shown) {
    if (component) component->GetEntity().SetActive(shown);
}

}  // namespace

void StarInfo::PlayAnimation() const {
    for (const auto& node : m_animationNodes)
        if (node != nullptr) node->Do();
}

void GameWin::Start() {
    // The animator stays off until OnMoveCompleted enables it, so the panel's animation does not
    // run while the window is still moving in.
    if (Engine::Animator* animator = _panelAnim.Get()) animator->SetEnabled(false);
    // Kept in the parent's space: a canvas lays its children out again when the screen
    // changes, which moves the world position of the same place.
    _startPosition = GetTransform().LocalPosition();
    for (const StarInfo& star : m_starInfos)
        if (Engine::Image* image = star.image.Get()) star.defaultTransform.Fill(image->GetTransform(), Engine::Space::Self);
    SetShown(_button.Get(), false);
}

void GameWin::OnEnable() {
    SceneLoaderBase::OnScreenObscured() += Vorn::SafeEvent<void()>::Callback::Bind(this, &GameWin::Hide);
    if (Doable::DoableNode* move = _moveNode.Get())
        move->completed.Add(Engine::Event<>::Handler::Bind(this, &GameWin::OnMoveCompleted));
}

void GameWin::OnDisable() {
    SceneLoaderBase::OnScreenObscured() -= Vorn::SafeEvent<void()>::Callback::Bind(this, &GameWin::Hide);
    if (Doable::DoableNode* move = _moveNode.Get())
        move->completed.Remove(Engine::Event<>::Handler::Bind(this, &GameWin::OnMoveCompleted));
}

void GameWin::OnDestroy() {
    Pay();
    Singleton<GameWin>::OnDestroy();
}

void GameWin::ActiveStars(int starsCount, const std::string& levelName, int coins, std::function<void()> buttonAction) {
    // This has to come before _coins is overwritten, because Pay adds whatever _coins holds at
    // that moment.
    Pay();  // a window opened again while the last win is still unpaid pays that one first
    if (Engine::Button* button = _button.Get()) {
        // The stored handler is the only handle on the previous listener, so it is removed before
        // the variable is replaced; otherwise one tap would run both actions.
        button->OnClick().RemoveListener(buttonListener_);
        buttonListener_ = Engine::EventList<>::Handler::Lambda(
            [action = std::move(buttonAction)] {
                if (action) action();
            },
            this);
        button->OnClick().AddListener(buttonListener_);
    }
    if (Engine::Text* title = _nameLevel.Get()) title->SetText(levelName);
    _coins = coins;
    stars_ = starsCount;
    unpaid_ = true;
    OnBannerToTopCentre.Invoke();
    SetShown(_button.Get(), true);
    if (Doable::DoableNode* move = _moveNode.Get()) move->Do();
    // Cancels the sound of an earlier opening, so two openings within half a second play it once.
    soundCall_.Kill();
    soundCall_ = Engine::Tweens::DelayedCall(this, kSoundDelay, [this] { PlayWinSound(); }, true);
    if (Engine::Entity* blocker = m_blocker.Get()) blocker->SetActive(true);
}

void GameWin::PlayWinSound() { PraiseSound::Play(m_finishSound); }

void GameWin::ClipGameWin() {
    if (m_finishClipTestList.empty()) return;
    // The pick relies on Range leaving out its upper bound: three clips give an index from 0 to 2.
    // The empty check above keeps the list from being indexed when it has no entries.
    const auto& pick = m_finishClipTestList[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(m_finishClipTestList.size())))];
    if (pick && pick->Clip()) Vorn::AudioController::PlaySound(pick->Clip(), Vorn::StreamGroup::FX, 1.0f, false);
}

void GameWin::OnMoveCompleted() {
    if (DentistPanelCharacter* panel = _panelCharacter.Get()) panel->Init();
    Engine::Animator* animator = _panelAnim.Get();
    if (animator) animator->SetEnabled(true);
    for (const auto& particles : _particles)
        if (Engine::ParticleSystem* system = particles.Get()) {
            system->GetEntity().SetActive(true);
            system->Play();
        }
    if (animator) {
        animator->ResetTrigger("Default");
        animator->SetTrigger("StartAnim");
    }
    // Bounded by both the list and the star count: 2 stars play entries 0 and 1, and 5 stars with
    // three entries play all three.
    for (size_t i = 0; i < m_starInfos.size() && static_cast<int>(i) < stars_; ++i) m_starInfos[i].PlayAnimation();
    coinsCall_.Kill();
    coinsCall_ = Engine::Tweens::DelayedCall(this, kCoinsDelay, [this] { ShowCoins(); }, true);
}

void GameWin::ShowCoins() {
    if (Engine::Text* text = _coinsCount.Get()) {
        text->GetEntity().SetActive(true);
        std::string shown = "+";  // appended: GCC 12 warns falsely (-Wrestrict) on "literal" + string
        shown += std::to_string(_coins);
        text->SetText(shown);
    }
    Pay();
}

void GameWin::Pay() {
    if (!unpaid_) return;
    // Cleared before the purse changes, so a Pay reached from inside SetGold returns at once.
    unpaid_ = false;
    Wallet::SetGold(Wallet::Gold() + _coins);
}

void GameWin::Hide() {
    // Killing coinsCall_ below also cancels the Pay in ShowCoins, so the coins are settled here
    // first. A window that was never opened has nothing unpaid and adds nothing.
    Pay();
    soundCall_.Kill();
    coinsCall_.Kill();
    GetTransform().SetLocalPosition(_startPosition);
    for (const auto& particles : _particles)
        if (Engine::ParticleSystem* system = particles.Get()) {
            system->Stop();
            system->GetEntity().SetActive(false);
        }
    SetShown(_coinsCount.Get(), false);
    if (Engine::Entity* blocker = m_blocker.Get()) blocker->SetActive(false);
    SetShown(_button.Get(), false);
    if (Engine::Animator* animator = _panelAnim.Get()) {
        // Drops a start trigger that has not been consumed yet, so it cannot replay the win
        // animation after the reset.
        animator->ResetTrigger("StartAnim");
        animator->SetTrigger("Default");
    }
}

}  // namespace Velmora
