/*
 * Links the dialog's widgets through static events instead of direct references. A pressed star
 * raises one event, which relights the row, wakes the rate button, stops the pulsing and tells
 * RateMeModule the answer. Star listeners are added in OnEnable and removed in OnDisable, so
 * disabled widgets do not react. The click handlers call EnsureInitialized before raising
 * anything, so the module is already listening when the event goes out.
 */
#include "services/RateMeComponents.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "game/scripting/DoableNode.h"
#include "services/RateMeModule.h"

namespace RateMePlugin {
namespace {

void SetAlpha(Engine::Image* image, float alpha) {
    if (!image) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

// ---------------------------------------------------------------- PanelScript

void PanelScript::Awake() { background = GetEntity().GetComponent<Engine::Image>(); }

void PanelScript::OnEnable() {
    SetAlpha(background.Get(), 0.0f);
    Engine::Ref<Engine::Image> image = background;
    // The image is passed as a parameter and not captured: a coroutine copies its parameters into
    // its own frame, while the captures of this temporary lambda would be gone after the first
    // suspension.
    StartRoutine([](Engine::Ref<Engine::Image> target) -> Engine::Routine {
        Vorn::DoSmoothInstruction fade(0.0f, target_alpha, 1.0f, [target](float alpha) { SetAlpha(target.Get(), alpha); });
        co_await fade;
    }(image));
    Vorn::OrderedViewsManager::AddView(this, order);
    RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
    RateMeModule::PlaySound(false);
    Vorn::OrderedViewsManager::RemoveView(this);
}

// Only the scale changes. The entity is not deactivated here, so hiding the view does not run
// OnDisable and the voice is not stopped by it.
void PanelScript::OnVisibilityChanged(bool visible) {
    const float scale = visible ? 1.0f : 0.0f;
    GetTransform().SetLocalScale({scale, scale, scale});
}

// ---------------------------------------------------------------- TextScript

void TextScript::OnEnable() {
    // Read on each enable, so a language change shows the next time the dialog opens.
    if (auto* text = GetEntity().GetComponent<Engine::Text>()) text->SetText(RateMeModule::GetLocalisedText());
}

// ---------------------------------------------------------------- StarScript

void StarScript::Awake() { starImage = GetEntity().GetComponent<Engine::Image>(); }

void StarScript::OnEnable() {
    // A dialog shown again starts with an unlit row.
    SetLit(false);
    starClicked += Engine::Delegate<void(bool, float)>::Bind(this, &StarScript::OnAnyStar);
}

void StarScript::OnDisable() { starClicked -= Engine::Delegate<void(bool, float)>::Bind(this, &StarScript::OnAnyStar); }

void StarScript::OnPointerDown(Engine::PointerEventData&) {
    RateMeModule::EnsureInitialized();
    starClicked.Invoke(positive, GetTransform().Position().x);
}

// With stars at x 1, 2 and 3, pressing the second lights 1 and 2 and dims 3. The pressed star
// hears its own event and lights because the comparison includes equality. Positions are in world
// space, so the row must run from left to right there.
void StarScript::OnAnyStar(bool, float x) { SetLit(GetTransform().Position().x <= x); }

void StarScript::SetLit(bool lit) {
    lit_ = lit;
    SetAlpha(starImage.Get(), lit ? 1.0f : unlit_alpha);
}

// ---------------------------------------------------------------- RateButtonScript

void RateButtonScript::Awake() {
    btn = GetEntity().GetComponent<Engine::Button>();
    if (auto* button = btn.Get()) button->OnClick().AddListener([this] { Click(); }, this);
}

void RateButtonScript::OnEnable() {
    // Returning before the subscription leaves the button and the animator in the state they were
    // given.
    if (ignoreStars) return;
    if (auto* button = btn.Get()) button->SetInteractable(false);
    if (auto* clip = animator.Get()) clip->SetEnabled(false);
    StarScript::OnStarClicked() += Engine::Delegate<void(bool, float)>::Bind(this, &RateButtonScript::OnAnyStar);
}

void RateButtonScript::OnDisable() {
    StarScript::OnStarClicked() -= Engine::Delegate<void(bool, float)>::Bind(this, &RateButtonScript::OnAnyStar);
}

void RateButtonScript::OnAnyStar(bool, float) {
    if (auto* button = btn.Get()) button->SetInteractable(true);
    if (auto* clip = animator.Get()) clip->SetEnabled(true);
}

void RateButtonScript::Click() {
    RateMeModule::EnsureInitialized();
    // With no stars to ask, the press itself is the positive answer. It must be set before the
    // event, since the module reads it in its handler.
    if (ignoreStars) RateMeModule::SetPositive(true);
    auto* button = btn.Get();
    if (button && button->IsInteractable()) rateClicked.Invoke();
}

// ---------------------------------------------------------------- CloseButton

void CloseButton::Awake() {
    if (auto* button = GetEntity().GetComponent<Engine::Button>()) button->OnClick().AddListener([this] { Click(); }, this);
}

void CloseButton::Click() {
    RateMeModule::EnsureInitialized();
    if (closeEvent) {
        closeEvent.Invoke();
        return;
    }
    Vorn::SceneManagement::SceneLoaderBase::SwitchToScene(Vorn::SceneManagement::SceneLoaderBase::first_scene());
}

// ---------------------------------------------------------------- StarsBlockRateMe

void StarsBlockRateMe::Start() { Pulse(); }

// Each pulse queues the next one. A press does not cancel the call already queued; that call finds
// _isActive false, and the chain ends there without another pulse.
void StarsBlockRateMe::Pulse() {
    if (!_isActive) return;
    if (auto* node = _scaleEffectNode.Get()) node->Do();
    Vorn::DelayedCallHandler::DelayedCallScaled([this] { Pulse(); }, repeatSeconds, false, this);
}

void StarsBlockRateMe::OnEnable() {
    StarScript::OnStarClicked() += Engine::Delegate<void(bool, float)>::Bind(this, &StarsBlockRateMe::OnAnyStar);
}

void StarsBlockRateMe::OnDisable() {
    StarScript::OnStarClicked() -= Engine::Delegate<void(bool, float)>::Bind(this, &StarsBlockRateMe::OnAnyStar);
}

void StarsBlockRateMe::OnAnyStar(bool, float) { _isActive = false; }

}  // namespace RateMePlugin
