/*
 * Opens and closes the panel, with ShowPannel recording the wanted state, stopping a running
 * animation and then either setting the final scale or animating to it. Opening switches the
 * objects on before the growth, while closing switches them off only after the shrink. The link to
 * OrderedViewsManager follows the same two moments. As a result isVisible reports the last
 * request, not whether the animation has ended.
 */
#include "framework/core/DialoguePanel.h"

#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "framework/core/DoSmoothInstruction.h"
#include "framework/core/PointerClickHandler.h"

namespace Vorn {

namespace {
// The coroutine's own parameter holds the shared pointer, so the step lives as long as the
// routine.
Engine::Routine RunStep(std::shared_ptr<DoSmoothInstruction> step) { co_await step; }

float RealNow() { return static_cast<float>(Engine::Time::RealtimeSinceStartup()); }
}  // namespace

void DialoguePanel::Awake() {
    if (Engine::Entity* target = blocker.Get()) {
        PointerClickHandler* handler = target->GetComponent<PointerClickHandler>();
        blocker_handler = handler ? handler : &target->AddComponent<PointerClickHandler>();
    }
}

void DialoguePanel::OnEnable() {
    if (PointerClickHandler* handler = blocker_handler.Get())
        handler->click += PointerClickHandler::Callback::Bind(this, &DialoguePanel::BlockerClick);
}

void DialoguePanel::OnDisable() {
    if (PointerClickHandler* handler = blocker_handler.Get())
        handler->click -= PointerClickHandler::Callback::Bind(this, &DialoguePanel::BlockerClick);
    // A disabled panel must not keep its place among the ordered views.
    DestroyLink();
}

void DialoguePanel::Start() { ShowPannel(false, false); }

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
    pannelVisible = param;
    // Opened at 10.0 s with a duration of 0.2 and a frame of 0.016, the blocker ignores taps up to
    // and including 10.216 s.
    timeAllowBlocker = RealNow() + anim_duration + Engine::Time::UnscaledDeltaTime();
    if (!IsAlive()) return;
    // Without this, a hide still in progress would later switch off a panel that has just been
    // shown again.
    if (showRoutine) StopRoutine(showRoutine);
    if (!use_tween) {
        NoTweenAction(param);
        return;
    }
    if (param) {
        CreateLink();
        ActivatePanelObjects(true);
        TweenAnimation(true, nullptr);
    } else {
        // The callback runs later, so it holds a checked reference instead of a bare this.
        Engine::Ref<DialoguePanel> self(this);
        TweenAnimation(false, [self] {
            if (self) self->DeactivateView();
        });
    }
}

void DialoguePanel::TweenAnimation(bool show, std::function<void()> complete) {
    Engine::RectTransform* body = pannel.Get();
    if (!IsAlive() || !IsActiveAndEnabled() || !body) {
        // Nothing can animate: the request still ends as it would.
        if (body) body->SetLocalScale(show ? Engine::Vector3::One() : Engine::Vector3::Zero());
        // A hide depends on this callback to switch the objects off, so it must run even without
        // an animation.
        if (complete) complete();
        return;
    }
    Engine::Ref<Engine::RectTransform> target(body);
    // Starting from the present scale lets a reversed animation go on without a jump. It still
    // takes the full duration, as the speed comes from the remaining distance.
    auto step = std::make_shared<DoSmoothInstruction>(body->LocalScale(),
                                                      show ? Engine::Vector3::One() : Engine::Vector3::Zero(),
                                                      anim_duration, [target](Engine::Vector3 scale) {
                                                          if (target) target->SetLocalScale(scale);
                                                      });
    step->SetUnscaleTime(true);
    // The step ends within a hair of its target; the panel lands on it exactly.
    step->OnComplete([target, show] {
        if (target) target->SetLocalScale(show ? Engine::Vector3::One() : Engine::Vector3::Zero());
    });
    // Callbacks run in the order they were added, so the exact final scale is set before the panel
    // is deactivated.
    if (complete) step->OnComplete(std::move(complete));
    showRoutine = StartRoutine(RunStep(std::move(step)));
}

void DialoguePanel::NoTweenAction(bool show) {
    if (!IsAlive()) return;
    if (Engine::RectTransform* body = pannel.Get())
        body->SetLocalScale(show ? Engine::Vector3::One() : Engine::Vector3::Zero());
    if (show) {
        CreateLink();
        ActivatePanelObjects(true);
    } else {
        DestroyLink();
        ActivatePanelObjects(false);
    }
}

void DialoguePanel::ActivatePanelObjects(bool param) {
    if (Engine::RectTransform* body = pannel.Get()) body->GetEntity().SetActive(param);
    if (Engine::Entity* target = blocker.Get()) target->SetActive(param);
    // Raised on each call, even if the objects were already in that state, so listeners must
    // accept repeats.
    OnVisibleChanged.Invoke(param);
}

void DialoguePanel::CreateLink() {
    if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
    if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::ActivateView() {
    CreateLink();
    ActivatePanelObjects(true);
}

void DialoguePanel::DeactivateView() {
    DestroyLink();
    ActivatePanelObjects(false);
}

void DialoguePanel::BlockerClick(Engine::PointerEventData&) {
    if (timeAllowBlocker < RealNow()) OnBlockerClick();
}

void DialoguePanel::OnBlockerClick() { ShowPannel(false, true); }

void DialoguePanel::OnVisibilityChanged(bool visible) {
    // Hiding under another view switches only the objects. The scale, pannelVisible and the link
    // stay, so the panel can come back as it was.
    if (!disable_on_overlap_view) {
        ActivatePanelObjects(visible);
        return;
    }
    if (!visible) ShowPannel(false, true);
}

}  // namespace Vorn
