/*
 * Carries a transition through the steps its concrete kinds share: acceptance, the offer check,
 * the advert wait, the load with its fallback, and the end. IsValid queues NextFrameInit, which
 * calls the kind's PrepareTransition; once the screen is covered the kind reaches ContinueLoad,
 * directly or through CheckAllOffers, and that starts its LoadAction routine. Two members guard
 * the single use: loadAction is set when loading begins and completed_ when the transition ends.
 * Fade, advert and next-frame callbacks can arrive after Stop, so the steps they lead to check
 * completed_ first.
 */
#include "framework/scenes/TransitionHandler.h"

#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "framework/core/AdsInterop.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/DelayedCallHandler.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/TypeName.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/core/ServiceLanguage.h"
#include "framework/scenes/LoaderMessages.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/SceneNames.h"
#include "framework/scenes/ServiceFade.h"

namespace Vorn::SceneManagement {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

void Info(const std::string& text) { VornDebugExtensions::Log(VornDebug::SceneLoader, text); }

// Only a negative value asks for the settings: -1 is replaced, while 0 stays 0.
float DurationOrSettings(float duration) { return duration < 0.0f ? SceneLoaderBase::transition_duration() : duration; }

}  // namespace

TransitionHandler::TransitionHandler(std::string target, float duration) : target_scene(std::move(target)) {
    fade_in_duration = fade_out_duration = DurationOrSettings(duration);
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    fade_in_duration = DurationOrSettings(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    fade_out_duration = DurationOrSettings(out_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Engine::Color color) {
    fade_color = color;
    return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
    visible_loading_ui = visible;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle) {
    handle_loadables = handle;
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    Info("Set Wait of allowance to complete transition");
    allow_screen_obscured_event = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    Info(std::string("Allow scene activation state changed to ") + (allow ? "True" : "False"));
    allow_done_transition = allow;
    return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
    animation_duration = duration;
    return *this;
}

// typeid on a dereferenced polymorphic object yields the derived class, so the log names the
// concrete kind.
std::string TransitionHandler::ClassName() const { return Utility::ShortTypeName(typeid(*this)); }

// Acts on the handler the loader has installed, if there is one. The routine is stopped before
// Complete so that it cannot go on loading behind an ended transition, and the fade-out is zeroed
// first because Complete reads it.
void TransitionHandler::Stop() {
    auto handler = SceneLoaderBase::GetTransitionHandler();
    if (!handler) return;
    Info("Stop transition action");
    if (handler->loadAction) CoroutineHandler::Stop(*handler->loadAction);
    handler->fade_out_duration = 0.0f;
    handler->Complete();
}

// More than a check: success moves loadState on and queues the start. The one-frame delay lets the
// fluent calls made after the request take effect before PrepareTransition reads their values.
bool TransitionHandler::IsValid() {
    if (target_scene.empty() || EqualsIgnoreCase(target_scene, SceneLoaderBase::none_scene)) {
        VornDebugExtensions::Error(VornDebug::SceneLoader, "Switch to Null scene is impossible!");
        return false;
    }
    if (loadAction || completed_) {
        VornDebugExtensions::Error(VornDebug::SceneLoader, "The current transition is considered completed and cannot be reused.");
        return false;
    }
    loadState = loadStateWaitOfPrepare;
    auto self = shared_from_this();
    NextFrameCall::Add([self] { self->NextFrameInit(); });
    return true;
}

// loadState lets the start run once: if IsValid succeeded twice in a frame, the first queued call
// moves the state from 1 to 2, and the second finds 2 and returns. A transition stopped in between
// ends at the completed_ check.
void TransitionHandler::NextFrameInit() {
    if (loadState != loadStateWaitOfPrepare) {
        Info("The call init the scene transition, was ignored since init already started.");
        return;
    }
    loadState = loadStatePrepare;
    if (completed_) return;
    PrepareTransition();
}

void TransitionHandler::ContinueLoad() {
    if (completed_) return;
    if (loadAction) {
        Info("The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
             "already started.");
        return;
    }
    Info("Start coroutine of Load scene resources");
    // Marked as used before the routine's first step, which may already end the transition.
    loadAction = Engine::RoutineHandle{};
    auto handle = CoroutineHandler::Start(LoadAction());
    // The routine may have cleared loadAction during its first step, so the handle is stored only
    // if the marker is still set.
    if (loadAction) loadAction = handle;
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene, std::function<void()> onAdvert) {
    const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
    // Only this reply delays the load, and onAdvert runs before the wait is set up. After any
    // other reply the load starts at once with whatever target_scene holds by then.
    if (reply == OfferReply::ShowWithAds) {
        if (onAdvert) onAdvert();
        auto self = shared_from_this();
        WaitForAdvertEnd([self] { self->ContinueLoad(); });
    } else {
        ContinueLoad();
    }
    return reply;
}

// Three things can end the wait: the visibility event with false, the time-out, or the closing
// check that finds no advert on screen. They share one finish closure whose done flag lets only
// the first through, so the continuation runs at most once.
void TransitionHandler::WaitForAdvertEnd(std::function<void()> then, std::function<void()> showAdvert) {
    struct Wait {
        bool done = false;
        Engine::Delegate<void(bool)> listener;
        Engine::RoutineHandle timeout;
    };
    auto wait = std::make_shared<Wait>();
    auto self = shared_from_this();
    auto finish = [self, wait, then](bool timedOut) {
        if (wait->done) return;
        wait->done = true;
        // Unsubscribing needs the listener, so this comes before the listener is cleared.
        ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() -= wait->listener;
        DelayedCallHandler::StopDelayedCall(wait->timeout);
        wait->listener = {};  // the listener holds this very closure
        // The clean-up above runs even for a stopped transition; only the continuation is dropped.
        if (self->completed_) return;
        if (timedOut)
            VornDebugExtensions::Warning(VornDebug::SceneLoader,
                                         "The full-screen advert did not report its end in time; the transition goes on");
        else
            Info("Continue transition after all offers done");
        then();
    };
    wait->listener = Engine::Delegate<void(bool)>::Lambda([finish](bool visible) {
        if (!visible) finish(false);
    });
    ADS::Core::AdsInterop::OnFullscreenAdVisibilityChanged() += wait->listener;
    // Armed before showAdvert, so that an advert that closes inside that call finds a timer to
    // cancel.
    wait->timeout = DelayedCallHandler::DelayedCall([finish] { finish(true); }, advert_wait_timeout);
    if (showAdvert) {
        try {
            // An exception is logged and goes no further; the visibility check below then ends the
            // wait if no advert is up.
            showAdvert();
        } catch (...) {
            VornDebugExtensions::Exception(VornDebug::SceneLoader, "Show Ads", std::current_exception());
        }
    }
    // The advert may have closed (or failed) before anyone listened.
    if (!ADS::Core::AdsInterop::isFullscreenAdVisible()) finish(false);
}

bool TransitionHandler::StartLoad(std::shared_ptr<Engine::SceneLoadOperation>& operation, Engine::LoadSceneMode mode) {
    // Cleared first, so that a refusal leaves null and not an earlier operation.
    operation.reset();
    if (!Engine::SceneManager::CanLoad(target_scene)) return false;
    operation = Engine::SceneManager::LoadSceneAsync(target_scene, mode);
    return operation != nullptr;
}

// The operation reference is used across suspensions, so its target must outlive the routine; the
// callers pass a member of the handler that self keeps alive. The fallback is used at most once:
// if Map fails and the first scene is Menu, target_scene becomes Menu and the loop runs again. If
// Menu fails too, the error is reported and operation is left null.
Engine::Routine TransitionHandler::LoadTargetScene(std::shared_ptr<TransitionHandler> self,
                                                   std::shared_ptr<Engine::SceneLoadOperation>& operation,
                                                   double startTime, std::function<float(float)> progress) {
    bool fellBack = false;
    while (true) {
        Info("Load target scene: " + self->target_scene);
        if (!self->StartLoad(operation, Engine::LoadSceneMode::Single)) {
            const std::string first = SceneLoaderBase::first_scene();
            if (!fellBack && self->target_scene != first) {
                fellBack = true;
                VornDebugExtensions::Warning(VornDebug::SceneLoader,
                                             "Scene " + self->target_scene + " cannot be loaded; loading " + first);
                self->target_scene = first;
                self->StartLoad(operation, Engine::LoadSceneMode::Single);
            }
        }
        if (!operation) {
            self->ReportMissingFirstScene();
            co_return;
        }
        // Done for each new operation, because the fallback creates one that has not been given
        // the gate yet.
        operation->SetAllowSceneActivation(self->allow_done_transition);
        if (self->animation_duration > 0.0f) {
            const double elapsed = Engine::Time::UnscaledTime() - startTime;
            // The load has already been started when this wait begins. With a least duration of 2
            // s and 0.5 s gone since startTime, 1.5 s remain.
            if (elapsed < self->animation_duration)
                co_await Engine::WaitForSecondsRealtime{static_cast<float>(self->animation_duration - elapsed)};
        }
        while (!operation->IsDone()) {
            SceneLoaderBase::ChangeLoadProgress(progress(operation->Progress()));
            co_await Engine::NextFrame{};
        }
        if (!operation->HasError()) break;
        // Listed and present, yet broken: the same fallback as for a scene that is missing,
        // rather than a screen that waits for a scene that never comes.
        const std::string first = SceneLoaderBase::first_scene();
        // A null operation is how the callers learn of the failure; they then return without
        // calling Complete.
        operation.reset();
        if (fellBack || self->target_scene == first) {
            self->ReportMissingFirstScene();
            co_return;
        }
        fellBack = true;
        VornDebugExtensions::Warning(VornDebug::SceneLoader, "Scene " + self->target_scene + " failed to load; loading " + first);
        self->target_scene = first;
    }
    SceneLoaderBase::ChangeLoadProgress(1.0f);
}

// Ends the transition without going through Complete, which would fade the cover away.
void TransitionHandler::ReportMissingFirstScene() {
    VornDebugExtensions::Error(VornDebug::SceneLoader, "First scene " + target_scene + " are not found.");
    ServiceFade::HideLoadingUI();
    // The screen stays covered behind the message, but the loader is free again: the retry
    // (or any other request) is a new transition.
    completed_ = true;
    SceneLoaderBase::Uninstall(this);
    const std::string scene = target_scene;
    LoaderMessageRequest request;
    if (ServiceLanguage::Get() == Language::Russian) {
        request.text = "Не удалось открыть сцену \"" + scene + "\". Попробуйте ещё раз.";
        request.acceptLabel = "Повторить";
    } else {
        request.text = "The scene \"" + scene + "\" could not be opened. Please try again.";
        request.acceptLabel = "Retry";
    }
    // Captures the scene's name and not the handler, which cannot be used again. The duration of
    // -1 selects the settings' value.
    request.onAccept = [scene](bool) { SceneLoaderBase::SwitchToScene(scene, -1.0f); };
    LoaderMessages::Show(std::move(request));
}

// completed_ is set before the other steps, so a repeated call does nothing. Uninstall comes last,
// after the members have been read for the fade and the log line.
void TransitionHandler::Complete() {
    if (completed_) return;
    completed_ = true;
    Engine::EventSystem::EnsureExists();
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    ServiceFade::FadeScreen(0.0f, fade_out_duration, nullptr, fade_color);
    Info("Complete " + ClassName() + ": " + target_scene);
    SceneLoaderBase::Uninstall(this);
}

}  // namespace Vorn::SceneManagement
