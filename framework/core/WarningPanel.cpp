/*
 * Opens, fills and closes a message box built from a UI template. The static Show functions go
 * through Open, which makes the new box the current one and returns a reference that the chainable
 * setters work on. If the template cannot be used, Open returns a bare component flagged
 * `is_empty_prefab`, on which the setters do nothing, so callers need no check. Closing passes
 * through HideMessage, called by a button, a fade click, a delay or the static Hide. The
 * `disposed` flag makes it act once.
 */
#include "framework/core/WarningPanel.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ConstSettings.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/EndlessRotation.h"
#include "framework/core/PointerClickHandler.h"
#include "framework/core/ServiceContainer.h"
#include "framework/core/ServiceLanguage.h"
#include "framework/core/TypeName.h"
#include "framework/core/Utils.h"

namespace Vorn {

namespace {
// Lets a routine wait on the step. The pointer is taken by value, so the coroutine itself keeps
// the step alive until it ends.
Engine::Routine RunStep(std::shared_ptr<DoSmoothInstruction> step) { co_await step; }

void SetActive(Engine::Component* part, bool active) {
    if (part) part->GetEntity().SetActive(active);
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Opening

WarningPanel& WarningPanel::Open(bool layer_above_fade, bool isOrderedView) {
    // Only the reference is dropped; an earlier box is not closed here, and the static Hide no
    // longer reaches it.
    current_.Reset();
    std::string why;
    std::vector<Engine::DataError> errors;
    auto source = Engine::Resources::LoadTemplate(prefab_path, why, errors);
    Engine::LogDataErrors("WarningPanel", errors);
    Engine::Entity* created = source ? ServiceContainer::InstantiateUI(*source, !layer_above_fade) : nullptr;
    WarningPanel* box = created ? created->GetComponentInChildren<WarningPanel>(true) : nullptr;
    if (!box) {
        if (created) {
            ServiceContainer::ReportTemplateWithoutAgent(prefab_path, typeid(WarningPanel));
            Engine::Destroy(created);
        } else {
            Engine::Log::Warning(Utility::FullTypeName(typeid(WarningPanel)) + ": Prefab not found to path " + prefab_path);
        }
        box = &ServiceContainer::AddComponent<WarningPanel>();
        box->is_empty_prefab = true;
        current_ = box;
        return *box;
    }
    current_ = box;
    // Only boxes below the fade can join the ordered views; with layer_above_fade set,
    // isOrderedView has no effect.
    if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(box, 0);
    box->Trigger("Show");
    return *box;
}

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) { return Open(layer_above_fade, isOrderedView); }

WarningPanel& WarningPanel::Show(const std::string& message, bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetMessage(message);
}

// Accept is registered without closing, so on Android the box stays open behind the store page. On
// other platforms the button just closes it.
WarningPanel& WarningPanel::ShowUpdateApplication() {
    const bool russian = ServiceLanguage::Get() == Language::Russian;
    WarningPanel& box = Show(true, false);
    box.SetTitle(russian ? "Вышло важное обновление!" : "Update is available!")
        .SetMessage(russian ? "Пожалуйста, обновите игру!" : "Please update!");
    Engine::Ref<WarningPanel> self(&box);
    box.OnAccept(
        [self] {
            if (Engine::Platform::Kind() == Engine::PlatformKind::Android) {
                Engine::Platform::OpenURL(ConstSettings::GetApplicationMarketURL());
            } else if (self) {
                self->HideMessage();
            }
        },
        false);
    return box;
}

std::string WarningPanel::TryLaterText(Language language) {
    return language == Language::Russian ? "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."
                                         : "Oh, something broken. Please try again later.";
}

// Repeated failures share one box while it is the current one. In that case the existing box is
// returned as it is, and both arguments are ignored.
WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    // Only a try-later box already open stands for this one: any other current box (a
    // progress line, a please-wait) says something else and keeps its own handlers.
    if (WarningPanel* open = current_.Get(); open && open->tryLater_ && !open->disposed) return *open;
    WarningPanel& box = Show(TryLaterText(ServiceLanguage::Get()), layer_above_fade, isOrderedView);
    box.tryLater_ = true;
    return box;
}

std::string WarningPanel::PleaseWaitText(Language language) {
    switch (language) {
        case Language::Arabic: return "ارجوك انتظر";
        case Language::Chinese: return "请耐心等待";
        case Language::French: return "S'il vous plaît, attendez";
        case Language::German: return "Warten Sie mal";
        case Language::Italian: return "Attendere prego";
        case Language::Polish: return "Proszę czekać";
        case Language::Portuguese: return "Por favor aguarde";
        case Language::Russian: return "Пожалуйста, подождите";
        case Language::Spanish: return "Por favor espera";
        // Languages without a case of their own, English among them, get the English text.
        default: return "Please wait";
    }
}

// The null callback with closing enabled means that a click on the fade dismisses the box and does
// nothing else.
WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
    return Show(PleaseWaitText(ServiceLanguage::Get()), layer_above_fade, externalLink)
        .SetEndlessProgress(true)
        .OnFadeClick(nullptr, true);
}

// Shows a picture and sets no text. SetImage passes clicks on the picture to the accept button, so
// a handler that the caller adds with OnAccept also answers a tap on the image.
WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetImage(Engine::Resources::Load<Engine::Sprite>("Nointernet"), true);
}

void WarningPanel::Hide() {
    if (WarningPanel* box = current_.Get()) box->HideMessage();
}

// ---------------------------------------------------------------------------------------
// Building

void WarningPanel::Trigger(const char* name) {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(name);
}

WarningPanel& WarningPanel::SetTitle(const std::string& message) {
    if (is_empty_prefab) return *this;
    // The label is switched on before it is filled, since a template may keep unused parts
    // inactive. A template without a title is accepted silently.
    if (Engine::Text* label = tigle_text.Get()) {
        label->GetEntity().SetActive(true);
        label->SetText(message);
    }
    return *this;
}

WarningPanel& WarningPanel::SetMessage(const std::string& message) {
    if (is_empty_prefab) return *this;
    if (Engine::Text* label = warning_text.Get()) {
        label->GetEntity().SetActive(true);
        label->SetText(message);
    }
    return *this;
}

// Shows the toggle with its caption, or hides it when the caption is empty. The callback replaces
// any earlier one, unlike in OnAccept and OnCancel, which add to what is there.
WarningPanel& WarningPanel::SetToggle(const std::string& toggle_message, std::function<void(bool)> on_toggle,
                                      bool def_value) {
    if (is_empty_prefab) return *this;
    Engine::Toggle* box = toggle.Get();
    if (!box) return *this;
    if (toggle_message.empty()) {
        box->GetEntity().SetActive(false);
        return *this;
    }
    box->GetEntity().SetActive(true);
    if (Engine::Text* caption = toggle_text.Get()) caption->SetText(toggle_message);
    // Old listeners go before the value is set and the new one comes after it, so applying
    // def_value calls neither of them.
    box->OnValueChanged().RemoveAllListeners();
    box->SetIsOn(def_value);
    if (on_toggle) box->OnValueChanged().AddListener(std::move(on_toggle), this);
    return *this;
}

// Returns false and leaves value untouched when there is no toggle to read. A toggle hidden by
// SetToggle still counts and reports its state.
bool WarningPanel::TryGetToggleValue(bool& value) const {
    if (is_empty_prefab) return false;
    const Engine::Toggle* box = toggle.Get();
    if (!box) return false;
    value = box->IsOn();
    return true;
}

// Runs the button's own click event, so the listeners and the closing step act just as they do for
// a real press. It does not look at whether the button is shown.
void WarningPanel::PressAccept() {
    if (Engine::Button* accept = accept_button.Get()) accept->OnClick().Invoke();
}

WarningPanel& WarningPanel::SetImage(std::shared_ptr<Engine::Sprite> sprite, bool isBlinking) {
    if (is_empty_prefab) return *this;
    Engine::Image* picture = image.Get();
    if (!picture) return *this;
    picture->GetEntity().SetActive(true);
    picture->SetSprite(std::move(sprite));
    Engine::Entity& holder = picture->GetEntity();
    PointerClickHandler& handler = holder.RequireComponent<PointerClickHandler>();
    Engine::Ref<WarningPanel> self(this);
    handler.OnClick(PointerClickHandler::Callback::Lambda(
        [self](Engine::PointerEventData&) {
            // The box may be gone by the time of the click, so the reference is tested first.
            if (self) self->PressAccept();
        },
        this));
    if (isBlinking) SetEndlessImageBlinking();
    return *this;
}

// Fades the picture between its present alpha and a second value: a fully opaque picture goes from
// 1.0 to 0.25, while one at 0.4 goes up to 1.0. It needs an active box, as the routine runs on it.
void WarningPanel::SetEndlessImageBlinking() {
    if (is_empty_prefab || !IsActiveAndEnabled()) return;
    Engine::Image* picture = image.Get();
    if (!picture) return;
    const float alpha = picture->GetColor().a;
    Engine::Ref<Engine::Image> target(picture);
    auto blink = std::make_shared<DoSmoothInstruction>(alpha, alpha == 1.0f ? 0.25f : 1.0f, 1.0f, [target](float a) {
        if (!target) return;
        // The colour is read again at each step and only its alpha changes, so a tint set in the
        // meantime is kept.
        Engine::Color color = target->GetColor();
        color.a = a;
        target->SetColor(color);
    });
    blink->SetUnscaleTime(true).SetLoop(-1, true);
    StartRoutine(RunStep(std::move(blink)));
}

Engine::Delegate<void()> WarningPanel::HideDelegate() {
    // The cast picks the HideMessage overload without arguments. Binding object and method, not a
    // lambda, gives a delegate that a later call can match, which the removals in OnAccept,
    // OnCancel and OnFadeClick depend on.
    return Engine::Delegate<void()>::Bind(this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage));
}

// Adds a callback to those already registered. Passing false for close_on_accept does not undo
// closing that an earlier call enabled.
WarningPanel& WarningPanel::OnAccept(std::function<void()> on_accept, bool close_on_accept) {
    if (is_empty_prefab) return *this;
    Engine::Button* accept = accept_button.Get();
    if (!accept) return *this;
    accept->GetEntity().SetActive(true);
    if (on_accept) accept->OnClick().AddListener(std::move(on_accept), this);
    if (close_on_accept) {
        // Removing before adding keeps a single closing entry and moves it to the end: two calls
        // with callbacks A and B leave A, B, close.
        accept->OnClick().RemoveListener(HideDelegate());
        accept->OnClick().AddListener(HideDelegate());
    }
    return *this;
}

// Follows the same rules as OnAccept, applied to the cancel button.
WarningPanel& WarningPanel::OnCancel(std::function<void()> on_cancel, bool cloase_on_cancel) {
    if (is_empty_prefab) return *this;
    Engine::Button* cancel = cancel_button.Get();
    if (!cancel) return *this;
    cancel->GetEntity().SetActive(true);
    if (on_cancel) cancel->OnClick().AddListener(std::move(on_cancel), this);
    if (cloase_on_cancel) {
        cancel->OnClick().RemoveListener(HideDelegate());
        cancel->OnClick().AddListener(HideDelegate());
    }
    return *this;
}

WarningPanel& WarningPanel::OnFadeClick(std::function<void()> on_fade_click, bool close_on_click) {
    if (is_empty_prefab) return *this;
    // Closing is removed whatever the arguments are, so the latest call decides:
    // OnFadeClick(nullptr, false) after ShowPleaseWait leaves a box that a fade click no longer
    // closes.
    click_on_fade -= HideDelegate();
    if (on_fade_click) click_on_fade += Engine::Delegate<void()>::Lambda(std::move(on_fade_click), this);
    if (close_on_click) click_on_fade += HideDelegate();
    return *this;
}

void WarningPanel::OnPointerClick(Engine::PointerEventData&) {
    if (click_on_fade) click_on_fade.Invoke();
}

// ---------------------------------------------------------------------------------------
// Progress

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
    // The flag also guards against a second routine driving the same indicator.
    if (is_empty_prefab || endless_process_enabled) return *this;
    Engine::Image* indicator = process_indicator.Get();
    if (!indicator) return *this;
    indicator->GetEntity().SetActive(true);
    if (with_rotation) indicator->GetEntity().RequireComponent<EndlessRotation>();
    if (IsActiveAndEnabled()) StartRoutine(EndlessIndicatorAction());
    // Set even when the box is inactive and no routine was started; OnVisibilityChanged then
    // starts it when the box appears.
    endless_process_enabled = true;
    return *this;
}

// Runs until StopEndlessProgress ends it. The fill follows real time up and down, so a paused game
// clock does not freeze it: 0.3 s gives 0.3 and 1.3 s gives 0.7. Near both ends the indicator is
// mirrored horizontally.
Engine::Routine WarningPanel::EndlessIndicatorAction() {
    for (;;) {
        if (Engine::Image* fillImage = process_indicator.Get()) {
            const float fill = Engine::Mathf::PingPong(static_cast<float>(Engine::Time::RealtimeSinceStartup()), 1.0f);
            fillImage->SetFillAmount(fill);
            if (fill < 0.01f || fill > 0.99f) {
                Engine::Transform& t = fillImage->GetTransform();
                t.SetLocalScale({-t.LocalScale().x, 1.0f, 1.0f});
            }
        }
        co_await Engine::NextFrame{};
    }
}

void WarningPanel::StopEndlessProgress() {
    // This return matters to SetProgress, which calls here each time: StopAllRoutines ends all
    // routines of the box, the picture's blinking included, so it must run only when endless
    // progress is on.
    if (!endless_process_enabled) return;
    if (Engine::Image* indicator = process_indicator.Get())
        if (auto* rotation = indicator->GetEntity().GetComponent<EndlessRotation>()) Engine::DestroyImmediate(rotation);
    StopAllRoutines();
    endless_process_enabled = false;
}

// The value goes straight to the fill amount, which the endless animation drives from 0 to 1, so
// half is 0.5 and not 50. A missing indicator is logged and does not reach the caller as an
// exception.
void WarningPanel::SetProgress(float percent) {
    if (is_empty_prefab) return;
    try {
        // Has to come first, or the endless routine would overwrite the fill on the next frame.
        StopEndlessProgress();
        Engine::Image* indicator = process_indicator.Get();
        if (!indicator) throw std::logic_error("the box has no progress indicator");
        indicator->GetEntity().SetActive(true);
        indicator->SetFillAmount(percent);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Warning Panel progress");
    }
}

void WarningPanel::HideProgressIndicator() {
    if (is_empty_prefab) return;
    StopEndlessProgress();
    SetActive(process_indicator.Get(), false);
}

// ---------------------------------------------------------------------------------------
// Closing

void WarningPanel::HideMessage() {
    if (disposed) return;
    disposed = true;
    // Dropped at once, not when the entity is destroyed, so ShowWarningTryLater cannot hand out a
    // box that is already closing.
    if (current_.Get() == this) current_.Reset();
    if (is_empty_prefab) {
        OrderedViewsManager::RemoveView(this);
        Engine::DestroyImmediate(this);
        return;
    }
    Trigger("Hide");
    Engine::Ref<Engine::Entity> box(&GetEntity());
    // The entity outlives the call by kDestroyDelay, which leaves time for the "Hide" animation.
    // Something else may destroy it first, hence the test inside.
    DelayedCallHandler::DelayedCall(
        [box] {
            if (box) Engine::Destroy(box.Get());
        },
        kDestroyDelay, true, &GetEntity());
}

// Only stores the delay and returns the box for chaining; Update counts it down and closes.
WarningPanel& WarningPanel::HideMessage(float delay) {
    close_delay = delay;
    return *this;
}

void WarningPanel::Update() {
    // Values of -10 or lower mean that no countdown is running, so passing one to
    // HideMessage(float) cancels a pending close.
    if (close_delay <= -10.0f) return;
    // Tested before the subtraction, so a delay of 0 closes on the second Update, not the first.
    // The time is unscaled and keeps running while the game is paused.
    if (close_delay < 0.0f) HideMessage();
    close_delay -= Engine::Time::UnscaledDeltaTime();
}

// Covers boxes destroyed without HideMessage as well, so that neither the ordered views nor
// `current_` keeps pointing at a dead box.
void WarningPanel::OnDestroy() {
    OrderedViewsManager::RemoveView(this);
    if (current_.Get() == this) current_.Reset();
}

void WarningPanel::OnVisibilityChanged(bool visible) {
    // A closing box ignores the change; otherwise it could be switched off or shown again in the
    // middle of its "Hide" animation.
    if (!IsAlive() || disposed) return;
    Engine::Entity& self = GetEntity();
    // Read before SetActive, so the "Show" trigger and the progress routine start only on a real
    // change from hidden to visible, and a running routine is not doubled.
    const bool wasActive = self.IsActiveSelf();
    self.SetActive(visible);
    if (!visible) return;
    // A box that comes back into view becomes the current one again, so the static Hide acts on
    // what is visible.
    current_ = this;
    if (!wasActive) {
        Trigger("Show");
        if (endless_process_enabled && IsActiveAndEnabled()) StartRoutine(EndlessIndicatorAction());
    }
}

}  // namespace Vorn
