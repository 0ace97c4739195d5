/*
 * Holds the running transition, the loadable queue and the offer list as static state and moves
 * scene changes through them. The SwitchToScene and SimulateTransition forms end in
 * ApplyTransition, which installs a handler if the slot is free; TransitionHandler is a friend so
 * that it can free the slot through Uninstall. During a transition, CheckAllOffers lets an offer
 * divert the target, and LoadResourcesAction drives the queue one loadable at a time, reporting
 * through ChangeLoadProgress. A progress subscriber, offer factory or TryShow that throws is
 * logged and passed over.
 */
#include "framework/scenes/SceneLoaderBase.h"

#include <algorithm>

#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/math/Mathf.h"
#include "engine/input/EventSystem.h"
#include "framework/core/AnalyticsManager.h"
#include "framework/core/AwakeStatic.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/ServiceContainer.h"
#include "framework/core/VornDebug.h"
#include "framework/core/VornSettings.h"
#include "framework/core/ServiceLanguage.h"
#include "framework/scenes/SceneNames.h"
#include "framework/scenes/ServiceFade.h"
#include "framework/scenes/SimulationTransitionHandler.h"
#include "framework/scenes/SimulationTransitionOffersHandler.h"
#include "framework/scenes/TransitionHandlerMain.h"
#include "framework/scenes/TransitionViaEmpty.h"

namespace Vorn::SceneManagement {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

void Info(const std::string& text) { VornDebugExtensions::Log(VornDebug::SceneLoader, text); }
void Error(const std::string& text) { VornDebugExtensions::Error(VornDebug::SceneLoader, text); }
// Call it only inside a catch block: it logs std::current_exception(), which is null anywhere
// else.
void Failure(const std::string& prefix) {
    VornDebugExtensions::Exception(VornDebug::SceneLoader, prefix, std::current_exception());
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Progress subscribers

LoadProgressEvent& LoadProgressEvent::operator+=(Callback callback) {
    // Unbound callbacks are dropped here, so the list never holds one that was empty when added.
    if (callback.IsBound()) callbacks_.push_back(std::move(callback));
    return *this;
}

LoadProgressEvent& LoadProgressEvent::operator-=(const Callback& callback) {
    for (size_t i = callbacks_.size(); i-- > 0;) {
        if (callbacks_[i] == callback) {
            callbacks_.erase(callbacks_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    return *this;
}

// Counts subscribers that are still alive. Dead ones stay in the vector until the next Invoke, so
// the result can be smaller than the vector's size.
int LoadProgressEvent::Count() const {
    return static_cast<int>(std::count_if(callbacks_.begin(), callbacks_.end(), [](const Callback& c) { return c.IsAlive(); }));
}

void LoadProgressEvent::Invoke(float value) {
    std::erase_if(callbacks_, [](const Callback& c) { return !c.IsAlive(); });
    // Iterates over a copy, so a callback may subscribe or unsubscribe during the round without
    // invalidating the loop.
    const auto snapshot = callbacks_;
    for (const auto& callback : snapshot) {
        // Checked again although dead entries were just erased: an earlier callback in this round
        // may have ended the life of a later one's target.
        if (!callback.IsAlive()) continue;
        try {
            callback(value);
        } catch (...) {
            Failure("OnLoadProgressChange");
        }
    }
}

// ---------------------------------------------------------------------------------------
// Requests

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration) {
    return ApplyTransition(std::make_shared<TransitionHandlerMain>(target_scene, fade_duration));
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target_scene, float fade_duration,
                                                        Engine::LoadSceneMode) {
    return SwitchToScene(target_scene, fade_duration);
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                                                        float fade_duration, Engine::LoadSceneMode) {
    // Default is resolved first, so a settings value of None also reaches the next line: Default
    // with a fade of 0.5 and settings None gives a fade of 0. Any other method keeps the caller's
    // duration.
    if (transition_type == TransitionMethod::Default) transition_type = VornSettings::settings().transition_method;
    if (transition_type == TransitionMethod::None) fade_duration = 0.0f;
    return SwitchToScene(target_scene, fade_duration);
}

SceneLoaderBase::Handler SceneLoaderBase::SwitchViaEmpty(const std::string& target_scene) {
    return ApplyTransition(std::make_shared<TransitionViaEmpty>(target_scene));
}

SceneLoaderBase::Handler SceneLoaderBase::SimulateTransition(std::function<void()> on_screen_obscured,
                                                             std::function<void()> show_ads, float override_duration) {
    return ApplyTransition(
        std::make_shared<SimulationTransitionHandler>(std::move(on_screen_obscured), std::move(show_ads), override_duration));
}

SceneLoaderBase::Handler SceneLoaderBase::SimulateTransition(const std::string& name,
                                                             std::function<void()> on_screen_obscured,
                                                             float override_duration) {
    return ApplyTransition(
        std::make_shared<SimulationTransitionOffersHandler>(name, std::move(on_screen_obscured), override_duration));
}

// Use this instead of reading transition_handler directly. It first drops a handler whose runtime
// is gone; otherwise such a leftover would make ApplyTransition refuse requests in the new
// runtime.
SceneLoaderBase::Handler SceneLoaderBase::GetTransitionHandler() {
    // handlerRuntime refers to the service container entity and tests false once that entity is
    // gone. Marking the handler completed tells whoever still holds the pointer that it is over.
    if (transition_handler && !handlerRuntime) {
        // Installed in a runtime that has ended (whole-app tests run several in one process).
        transition_handler->completed_ = true;
        transition_handler.reset();
    }
    return transition_handler;
}

SceneLoaderBase::Handler SceneLoaderBase::ApplyTransition(Handler handler) {
    // The busy check comes before the validity check, so even a null or invalid handler gets the
    // running one back while a transition is in progress.
    if (GetTransitionHandler()) {
        Error("There is still a transition to the scene, so the next transition is impossible!");
        return transition_handler;
    }
    if (!handler || !handler->IsValid()) return nullptr;
    transition_handler = handler;
    // Recorded together with the handler: GetTransitionHandler takes an installed handler without
    // a live container for a leftover and drops it.
    handlerRuntime = &ServiceContainer::container();
    Info("Apply " + handler->ClassName() + ": " + handler->target_scene);
    return transition_handler;
}

void SceneLoaderBase::Uninstall(const TransitionHandler* handler) {
    // Compares identity, so a handler that finishes late cannot clear the slot of another one
    // installed after it.
    if (transition_handler.get() == handler) transition_handler.reset();
}

// ---------------------------------------------------------------------------------------
// State

std::string SceneLoaderBase::GetCurrentSceneName() {
    // Outside a runtime the name is empty, so callers that may run there must be ready for an
    // empty string.
    if (!Engine::Runtime::CurrentOrNull()) return {};
    return Engine::SceneManager::GetActiveScene().name;
}

std::string SceneLoaderBase::GetTargetSceneName() {
    // GetTransitionHandler runs before transition_handler is read, so the target of a leftover
    // handler is not reported.
    return GetTransitionHandler() ? transition_handler->target_scene : GetCurrentSceneName();
}

void SceneLoaderBase::SetTargetScene(const std::string& scene) {
    if (!GetTransitionHandler()) {
        Error("You can set the target scene only when switching the scene transition.");
        return;
    }
    transition_handler->target_scene = scene;
}

bool SceneLoaderBase::IsSceneActive(std::string_view scene_name) {
    if (!Engine::Runtime::CurrentOrNull()) return false;
    const auto active = Engine::SceneManager::GetActiveScene();
    if (EqualsIgnoreCase(active.name, scene_name)) return true;
    // The scene at build index 0 answers to its own name through the line above and to none_scene
    // here. A scene with any other index does not answer to none_scene unless that is its name.
    return active.buildIndex == 0 && EqualsIgnoreCase(scene_name, none_scene);
}

std::string SceneLoaderBase::first_scene() { return VornSettings::settings().first_scene_name; }

float SceneLoaderBase::transition_duration() { return VornSettings::settings().transition_duration; }

void SceneLoaderBase::RaiseScreenObscured() {
    Info("Call Screen Obscured event");
    screenObscured.Invoke();
}

// ---------------------------------------------------------------------------------------
// Loadables

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
    if (!loadable || loadable->isDone()) return;
    loaddable_list.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
    // A loadable that is done is left in the queue on purpose; IsResourcesAreWaiting clears it
    // with the rest once nothing is waiting.
    if (!loadable || loadable->isDone()) return;
    RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    if (identifier.empty()) return;
    for (auto it = loaddable_list.begin(); it != loaddable_list.end();) {
        if ((*it)->identifier() != identifier) {
            ++it;
            continue;
        }
        // The copied pointer keeps the object alive past the erase, so Dispose runs on a loadable
        // that is already out of the queue. A Dispose that throws is logged and the search for
        // further matches goes on.
        auto loadable = *it;
        it = loaddable_list.erase(it);
        try {
            loadable->Dispose();
        } catch (...) {
            Failure("Loadable");
        }
    }
}

// A query with a side effect. Done loadables stay queued as long as another one is unfinished, and
// the whole queue is cleared when none is, so do not call it while holding iterators into the
// list.
bool SceneLoaderBase::IsResourcesAreWaiting() {
    for (auto& loadable : loaddable_list)
        if (!loadable->isDone()) return true;
    loaddable_list.clear();
    return false;
}

Engine::Routine SceneLoaderBase::LoadResourcesAction() {
    // The check also empties a queue of finished loadables, so no runner is started and no message
    // text prepared for them.
    if (!IsResourcesAreWaiting()) {
        Info("Not found waiting respurces for target scene");
        return {};
    }
    return LoadResources::Run(std::make_shared<LoadResources>());
}

void SceneLoaderBase::ChangeLoadProgress(float value) { onLoadProgressChange.Invoke(value); }

SceneLoaderBase::LoadResources::LoadResources() {
    // The language is read once per runner, and the text starts with a space because UpdateMessage
    // appends it to the byte count.
    loading_message = ServiceLanguage::Get() == Language::Russian ? " Пожалуйста, подождите, скачивается обновление."
                                                   : " Please wait, the update is downloading.";
    Info("Load resources for scene count: " + std::to_string(loaddable_list.size()));
}

// Each pass looks for the first unfinished loadable and runs it. With A and B queued, pass one
// runs A, pass two finds A done and runs B, and pass three finds nothing, leaves continueLoad
// false and so makes the next turn of the loop clean up and return. The self pointer keeps the
// runner alive while the coroutine is suspended.
Engine::Routine SceneLoaderBase::LoadResources::Run(std::shared_ptr<LoadResources> self) {
    while (true) {
        if (!self->continueLoad) {
            self->HideMessage();
            loaddable_list.clear();
            Info("Load resources for scene done!");
            co_return;
        }
        self->continueLoad = false;
        // From the head every time, so loadables queued meanwhile run in this transition too,
        // one after the other in queue order.
        std::shared_ptr<ILoadable> next;
        // Finished loadables stay in the queue until the end, so the count is a steady base for
        // the percentage unless loadables are added or removed meanwhile.
        const size_t count = loaddable_list.size();
        size_t position = 0;
        for (auto& loadable : loaddable_list) {
            // A failed loadable still reports that it is not done, so without this lookup it would
            // be picked again on each pass and the loop would not end.
            const bool failed = std::find(self->failed_.begin(), self->failed_.end(), loadable.get()) != self->failed_.end();
            bool done = true;
            try {
                // If isDone throws, done keeps its initial true and this pass moves on to the next
                // loadable.
                done = failed || loadable->isDone();
            } catch (...) {
                Failure("Loadable");
            }
            if (!done) {
                self->continueLoad = true;
                // The share of the queue already behind this loadable: with three queued and the
                // first one done, position is 1 and the value is 1/3. UpdateProgress adds the
                // loadable's own progress on top.
                self->done_percent = count ? static_cast<float>(position) / static_cast<float>(count) : 0.0f;
                // Copying the shared pointer keeps the loadable alive while it runs, even if
                // RemoveLoadable takes it out of the queue.
                next = loadable;
                break;
            }
            ++position;
        }
        if (!next) continue;
        Engine::Routine one = RunOne(self, next);
        co_await std::move(one);
    }
}

Engine::Routine SceneLoaderBase::LoadResources::RunOne(std::shared_ptr<LoadResources> self,
                                                       std::shared_ptr<ILoadable> loadable) {
    // Shared because DriveSteps is handed the same flag; it is read again below, after the steps
    // have ended.
    auto failed = std::make_shared<bool>(false);
    LoadSteps steps;
    try {
        Info("Load resources for scene: " + loadable->identifier());
        // If this throws, steps stays default-constructed and is still driven, so the failure
        // reaches the same check at the end as one raised by a later step.
        steps = loadable->GetEnumerator();
    } catch (...) {
        *failed = true;
        Failure("Loadable");
    }
    // A raw pointer is enough for the lambdas: the loadable parameter lives in this coroutine's
    // frame, which outlasts the awaited drive.
    auto* raw = loadable.get();
    std::function<void()> afterAdvance = [self, raw] {
        try {
            self->UpdateProgress(raw->progress());
        } catch (...) {
            Failure("Loadable");
        }
    };
    std::function<void()> afterWait = [self, raw] {
        try {
            self->UpdateMessage(raw->GetProgressBytesString());
        } catch (...) {
            Failure("Loadable");
        }
    };
    std::function<void()> onFailure = [] { Failure("Loadable"); };
    // Named, not temporaries of the co_await expression: GCC 12 mishandles their lifetime.
    Engine::Routine drive = DriveSteps(std::move(steps), std::move(afterAdvance), std::move(afterWait),
                                       std::move(onFailure), failed);
    co_await std::move(drive);
    // At least one frame passes per run. A loadable that ends without an error but is not done is
    // picked again by Run, and this wait keeps those repeats from spinning within a single frame.
    co_await Engine::EndOfFrame{};
    bool done = true;
    try {
        done = loadable->isDone();
    } catch (...) {
        done = false;
        *failed = true;
    }
    // Both conditions matter: work that threw but still reports done needs no entry in failed_,
    // and unfinished work without an error is allowed another run.
    if (*failed && !done) {
        // Work that threw is over for this transition: it counts as done (failed) instead of
        // holding the screen covered by being run again and again.
        VornDebugExtensions::Warning(VornDebug::SceneLoader,
                                     "Loadable " + loadable->identifier() + " failed and is counted as done");
        self->failed_.push_back(raw);
        try {
            loadable->Dispose();
        } catch (...) {
            Failure("Loadable");
        }
    }
}

void SceneLoaderBase::LoadResources::UpdateProgress(float progress) {
    // At least 1, because the queue can be emptied by RemoveLoadable while a loadable is still
    // reporting, and the next line divides by it.
    const size_t count = std::max<size_t>(loaddable_list.size(), 1);
    // With four loadables, one of them done, and the current one half finished, this is 0.25 + 0.5
    // / 4 = 0.375. The shown value then moves towards it by at most the frame's real seconds, so a
    // full bar takes a second or more.
    const float target = done_percent + progress / static_cast<float>(count);
    // Real time: a paused game (time scale 0) still sees its loading move.
    load_percent = Engine::Mathf::MoveTowards(load_percent, target, Engine::Time::UnscaledDeltaTime());
    ChangeLoadProgress(load_percent);
}

void SceneLoaderBase::LoadResources::UpdateMessage(const std::string& bytes) {
    // No byte text means nothing to report, so the box is closed; a later text opens a new one.
    if (bytes.empty()) {
        HideMessage();
        return;
    }
    const std::string text = bytes + loading_message;
    // The box may have been closed by something else since the last update, so an existing pointer
    // is not enough and IsOpen decides between opening and updating.
    if (!service_mes || !service_mes->IsOpen()) {
        LoaderMessageRequest request;
        request.text = text;
        request.placement = LoaderMessageRequest::Placement::LowerCentre;
        request.alignment = LoaderMessageRequest::Alignment::UpperRight;
        service_mes = LoaderMessages::Show(std::move(request));
    } else {
        service_mes->SetText(text);
    }
}

void SceneLoaderBase::LoadResources::HideMessage() {
    if (!service_mes) return;
    service_mes->Close();
    service_mes.reset();
}

// ---------------------------------------------------------------------------------------
// Offers

std::map<std::string, std::function<std::shared_ptr<ISceneOffer>()>>& SceneLoaderBase::OfferFactories() {
    // A function-local static is built on first use, so registration may happen at any point of
    // start-up.
    static std::map<std::string, std::function<std::shared_ptr<ISceneOffer>()>> factories;
    return factories;
}

void SceneLoaderBase::MarkAutoCreated(Engine::TypeRegistry& registry, std::string name,
                                      std::function<std::shared_ptr<ISceneOffer>()> create) {
    // The name is copied as the map key before it is moved into the registry, so this order must
    // stay. Marking the same name again replaces the factory.
    OfferFactories()[name] = std::move(create);
    registry.AutoCreatedSceneOffer(std::move(name));
}

std::string SceneLoaderBase::Describe(ISceneOffer& offer) {
    // typeid on the reference yields the dynamic type, so log lines name the concrete offer class
    // followed by its scene.
    return Utility::ShortTypeName(typeid(offer)) + ":" + offer.OfferScene();
}

void SceneLoaderBase::BuildOffers() {
    if (offers_list) return;
    // The list exists before any factory runs, so a factory that asks for the offers returns at
    // the check above instead of recursing into another build.
    offers_list.emplace();
    offers_list->reserve(4);
    for (const auto& name : Engine::TypeRegistry::Get().AutoCreatedSceneOffers()) {
        auto factory = OfferFactories().find(name);
        // The registry holds names and OfferFactories holds the creators; a name without a creator
        // is logged and the others are still built.
        if (factory == OfferFactories().end()) {
            Error("Offer " + name + " are not ISceneOffer");
            continue;
        }
        try {
            auto offer = factory->second();
            if (offer && !offer->IsEmpty()) offers_list->push_back(std::move(offer));
        } catch (...) {
            Failure("Offer " + name);
        }
    }
    // Ascending order, with equal priorities kept in the order they were listed. CheckAllOffers
    // walks from the back, so among equals the one listed last is asked first.
    std::stable_sort(offers_list->begin(), offers_list->end(),
                     [](const auto& a, const auto& b) { return a->priority() < b->priority(); });
    Info("Initialize Scene Offers count: " + std::to_string(offers_list->size()));
}

std::vector<std::shared_ptr<ISceneOffer>> SceneLoaderBase::Offers() {
    BuildOffers();
    return *offers_list;
}

void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
    if (!offer) return;
    try {
        if (offer->IsEmpty()) return;
    } catch (...) {
        Failure("offer");
        return;
    }
    // The automatic offers are created first; otherwise the list would not exist yet. The same
    // object is not listed twice, but two objects of one type may be.
    BuildOffers();
    for (auto& listed : *offers_list)
        if (listed == offer) return;
    offers_list->push_back(offer);
    std::stable_sort(offers_list->begin(), offers_list->end(),
                     [](const auto& a, const auto& b) { return a->priority() < b->priority(); });
    Info("Add Scene Offer: " + Describe(*offer));
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer* offer) {
    if (!offer || !offers_list) return;
    auto it = std::find_if(offers_list->begin(), offers_list->end(), [offer](const auto& o) { return o.get() == offer; });
    if (it == offers_list->end()) return;
    auto keep = *it;  // the offer may be removing itself
    Info("Remove Scene Offer: " + Describe(*keep));
    offers_list->erase(it);
}

// Keeps scenes that belong to a listed offer out of previous_scene. Going from Map to an offer's
// scene records Map; leaving that scene changes nothing, so previous_scene is still Map.
void SceneLoaderBase::UpdatePreviousScene(const std::string& current_scene) {
    if (offers_list)
        for (auto& offer : *offers_list)
            if (offer->OfferScene() == current_scene) return;
    previous_scene = current_scene;
}

OfferReply SceneLoaderBase::CheckAllOffers(const std::string& current, const std::string& target) {
    // Copies: the arguments may be the running handler's own fields, which a redirecting
    // offer changes.
    const std::string current_scene = current;
    const std::string target_scene = target;
    BuildOffers();
    if (offers_list->empty()) {
        Info("Check Scene Offers skipped, offers not found");
        suspended_scene.clear();
        UpdatePreviousScene(current_scene);
        Info("All Offers are checked and skipped");
        return OfferReply::Skipped;
    }
    Info("Check Scene Offers found: " + std::to_string(offers_list->size()));
    // A copy: offers may add or remove offers while they are asked.
    const auto walk = *offers_list;
    // Walks from the end, which is the highest priority, and stops at the first offer that shows
    // something.
    for (size_t i = walk.size(); i-- > 0;) {
        const auto& offer = walk[i];
        // An offer asked earlier may have removed this one from the live list; the copy still
        // holds it, so membership is checked before asking.
        const bool listed = std::find(offers_list->begin(), offers_list->end(), offer) != offers_list->end();
        if (!listed) continue;
        OfferReply reply = OfferReply::Skipped;
        try {
            if (!offer->IsValid()) {
                Info("Check Scene Offers removed invalid: " + Describe(*offer));
                std::erase(*offers_list, offer);
                continue;
            }
            reply = offer->TryShow(current_scene, target_scene);
        } catch (...) {
            // An offer that throws counts as skipped for this check but stays listed, unlike an
            // invalid one, and the next lower priority gets its turn.
            Failure("offer");
            continue;
        }
        if (reply == OfferReply::ShowWithAds) {
            suspended_scene.clear();
            Info("Scene Offer Shown with Ads: " + Describe(*offer));
            UpdatePreviousScene(current_scene);
            return reply;
        }
        if (reply == OfferReply::ShownNoAds) {
            Info("Scene Offer redirect to " + GetTargetSceneName() + ": " + Describe(*offer));
            // Stores the local copy, which is the target from before the offer was asked. If the
            // request was Level2 and the offer changed the handler's target to its own scene,
            // Level2 is kept here and CompleteOffer opens it later.
            suspended_scene = target_scene;
            UpdatePreviousScene(current_scene);
            return reply;
        }
    }
    suspended_scene.clear();
    UpdatePreviousScene(current_scene);
    Info("All Offers are checked and skipped");
    return OfferReply::Skipped;
}

void SceneLoaderBase::CompleteOffer(ISceneOffer& offer) {
    if (GetTransitionHandler()) {
        // The local copy keeps the handler alive during the call: completing the offer may lead to
        // Uninstall, which resets the static pointer.
        auto handler = transition_handler;
        handler->CompleteOffer(offer);
        return;
    }
    Info("Complete Offer and continue load: " + suspended_scene);
    // With no transition running, the displaced target is opened by an ordinary switch with the
    // default fade, which itself asks the offers again.
    SwitchToScene(suspended_scene, -1.0f);
}

// ---------------------------------------------------------------------------------------
// Start-up

void SceneLoaderBase::StaticAwake() {
    AwakeStatic::Done(typeid(SceneLoaderBase));
    // Every scene a transition opens is a screen view of the analytics front end, which
    // hears the scene changes from its first use on.
    AnalyticsManager::OnScreenViewLog();
    if (GetCurrentSceneName() == zero_scene) {
        // Delayed to the end of the frame so that loadables registered during the first frame are
        // queued before the first transition starts.
        CoroutineHandler::Start(Engine::EndOfFrame{}, [] { SwithToFirstScene(); }, false);
        return;
    }
    // Reached when the run did not start in zero_scene, as when the editor plays another scene
    // directly; there the input event system is ensured here.
    if (Engine::Platform::IsEditor()) Engine::EventSystem::EnsureExists();
}

void SceneLoaderBase::SwithToFirstScene() {
    const std::string target = boot_scene_override.empty() ? first_scene() : boot_scene_override;
    // Cleared after being copied, so the override applies to one switch and a later call goes to
    // the settings' first scene.
    boot_scene_override.clear();
    SwitchToScene(target, -1.0f);
}

void SceneLoaderBase::ResetState() {
    // Code that still holds this handler sees it as completed, although it never ran to its end.
    if (transition_handler) transition_handler->completed_ = true;
    transition_handler.reset();
    loaddable_list.clear();
    // Resets the optional itself instead of clearing the vector, so the next BuildOffers creates
    // the automatic offers anew; an empty but present list would count as already built.
    offers_list.reset();
    screenObscured.Clear();
    onLoadProgressChange.Clear();
    suspended_scene.clear();
    previous_scene = none_scene;
    ServiceFade::ResetState();
    LoaderMessages::CloseAll();
}

}  // namespace Vorn::SceneManagement
