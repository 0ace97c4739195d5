/*
 * Swaps the current scene for an empty one before loading the target. OnCovered starts Empty,
 * which activates the empty scene, waits for the old one to unload and runs the offer check; that
 * leads to Load, which brings in the target and completes. The reported progress is split between
 * them: the unload moves it up to 0.5 and the load goes on from 0.6.
 */
#include "framework/scenes/TransitionViaEmpty.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/VornDebug.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"

namespace Vorn::SceneManagement {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

void Info(const std::string& text) { VornDebugExtensions::Log(VornDebug::SceneLoader, text); }

}  // namespace

TransitionHandler& TransitionViaEmpty::AllowSceneActivation(bool allow) {
    if (operation) operation->SetAllowSceneActivation(allow);
    return TransitionHandler::AllowSceneActivation(allow);
}

void TransitionViaEmpty::PrepareTransition() {
    Info("Prepare transition via empty");
    auto self = std::static_pointer_cast<TransitionViaEmpty>(shared_from_this());
    ServiceFade::FadeScreen(1.0f, fade_in_duration, [self] { self->OnCovered(); }, fade_color);
}

void TransitionViaEmpty::OnCovered() {
    if (completed_) return;
    if (allow_screen_obscured_event) SceneLoaderBase::RaiseScreenObscured();
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    SceneLoaderBase::ChangeLoadProgress(0.01f);
    // Read before Empty activates the new scene, since this name decides what is unloaded and what
    // the offers get as the current scene.
    current_scene = SceneLoaderBase::GetCurrentSceneName();
    // Not recorded in loadAction: a set loadAction would make ContinueLoad ignore the later start
    // of the load.
    CoroutineHandler::Start(Empty(std::static_pointer_cast<TransitionViaEmpty>(shared_from_this())));
}

Engine::Routine TransitionViaEmpty::Empty(std::shared_ptr<TransitionViaEmpty> self) {
    Info("Load empty scene");
    auto empty = Engine::SceneManager::CreateScene(SceneLoaderBase::none_scene);
    if (empty.IsValid()) Engine::SceneManager::SetActiveScene(empty);
    auto unload = Engine::SceneManager::UnloadSceneAsync(self->current_scene);
    while (unload && !unload->IsDone()) {
        SceneLoaderBase::ChangeLoadProgress(unload->Progress() * 0.5f);
        co_await Engine::NextFrame{};
    }
    // The transition may have been stopped while the unload was running.
    if (self->completed_) co_return;
    // Behind an advert the empty scene shows, not the fade.
    self->CheckAllOffers(self->current_scene, [] { ServiceFade::SetAlpha(0.0f); });
}

Engine::Routine TransitionViaEmpty::LoadAction() {
    return Load(std::static_pointer_cast<TransitionViaEmpty>(shared_from_this()));
}

Engine::Routine TransitionViaEmpty::Load(std::shared_ptr<TransitionViaEmpty> self) {
    // Restores the full cover at once, because the advert branch in Empty sets the alpha to 0.
    ServiceFade::SetAlpha(1.0f);
    const double start = Engine::Time::UnscaledTime();
    if (self->handle_loadables) {
        Engine::Routine runner = SceneLoaderBase::LoadResourcesAction();
        if (runner.IsValid()) co_await std::move(runner);
        else co_await Engine::NextFrame{};
    }
    // A progress of 0 shows as 0.6 and 0.4 as 0.8; from 0.8 on the result stays at 1.
    std::function<float(float)> shown = [](float progress) { return std::min(progress * 0.5f + 0.6f, 1.0f); };
    // Named, not a temporary of the co_await expression: GCC 12 mishandles its lifetime.
    Engine::Routine load = self->LoadTargetScene(self, self->operation, start, std::move(shown));
    co_await std::move(load);
    if (!self->operation) co_return;
    // Complete uncovers the screen, so it has to wait for both the gate and the active target.
    while (!self->allow_done_transition || !SceneLoaderBase::IsSceneActive(self->target_scene))
        co_await Engine::NextFrame{};
    self->Complete();
}

}  // namespace Vorn::SceneManagement
