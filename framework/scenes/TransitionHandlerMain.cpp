/*
 * Replaces the current scene with the target while the screen is covered. PrepareTransition fades
 * to covered, ChangeScene runs the offer check, and that leads to Load, at once or after an
 * advert. Load runs the loadables, brings in the target through LoadTargetScene, and completes
 * when the gate is open and the target is the current scene.
 */
#include "framework/scenes/TransitionHandlerMain.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SceneNames.h"
#include "framework/scenes/ServiceFade.h"

namespace Vorn::SceneManagement {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

}  // namespace

TransitionHandler& TransitionHandlerMain::AllowSceneActivation(bool allow) {
    // Before the load starts there is no operation; the stored flag is then applied by
    // LoadTargetScene when it creates one.
    if (operation) operation->SetAllowSceneActivation(allow);
    return TransitionHandler::AllowSceneActivation(allow);
}

void TransitionHandlerMain::PrepareTransition() {
    VornDebugExtensions::Log(VornDebug::SceneLoader, "Prepare default transition");
    auto self = std::static_pointer_cast<TransitionHandlerMain>(shared_from_this());
    ServiceFade::FadeScreen(1.0f, fade_in_duration, [self] { self->ChangeScene(); }, fade_color);
}

void TransitionHandlerMain::ChangeScene() {
    if (completed_) return;
    if (allow_screen_obscured_event) SceneLoaderBase::RaiseScreenObscured();
    CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Engine::Routine TransitionHandlerMain::LoadAction() {
    return Load(std::static_pointer_cast<TransitionHandlerMain>(shared_from_this()));
}

Engine::Routine TransitionHandlerMain::Load(std::shared_ptr<TransitionHandlerMain> self) {
    if (self->visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    // Taken before the loadables, so their time counts towards animation_duration.
    const double start = Engine::Time::UnscaledTime();
    if (self->handle_loadables) {
        Engine::Routine runner = SceneLoaderBase::LoadResourcesAction();
        if (runner.IsValid()) co_await std::move(runner);
        else co_await Engine::NextFrame{};
    }
    // A progress of 0.5 shows as 0.55, and 0.97 is capped at 1.
    std::function<float(float)> shown = [](float progress) { return std::min(progress + 0.05f, 1.0f); };
    // Named, not a temporary of the co_await expression: GCC 12 mishandles its lifetime.
    Engine::Routine load = self->LoadTargetScene(self, self->operation, start, std::move(shown));
    co_await std::move(load);
    // Null means the failure is already reported and the handler uninstalled.
    if (!self->operation) co_return;
    // target_scene is read afresh here, because the fallback may have replaced it.
    while (!self->allow_done_transition || !EqualsIgnoreCase(SceneLoaderBase::GetCurrentSceneName(), self->target_scene))
        co_await Engine::NextFrame{};
    self->Complete();
}

}  // namespace Vorn::SceneManagement
