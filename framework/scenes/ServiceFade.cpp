/*
 * Runs at most one fade job at a time on a shared layer. FadeScreen finishes the running job, sets
 * the colour, shows the layer when it goes dark, and starts RunJob, which steps the opacity each
 * frame until Arrive hides a cleared layer and runs the callback. A fade without a duration does
 * this at once, with no job. The job and the listeners are static and do not depend on the layer
 * object; callbacks and listeners may change either, so Instance is read again after them.
 */
#include "framework/scenes/ServiceFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/Mathf.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/VornDebug.h"

namespace Vorn {
namespace {

using Utility::VornDebug;
using Utility::VornDebugExtensions;

// Only all four zeros count as "no colour given"; white with zero alpha (1,1,1,0) is still applied
// as a colour.
bool IsClear(const Engine::Color& c) { return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f; }

}  // namespace

// A receiver that is not an engine Object has no token and counts as alive for as long as it is
// listed, so it must be removed before it is destroyed.
bool ServiceFade::Receiver::IsAlive() const {
    if (!receiver) return false;
    if (!isObject) return true;
    auto life = token.lock();
    return life && life->alive;
}

void ServiceFade::OnAgentAwake() {
    children.clear();
    for (Engine::Entity* child : GetEntity().Children()) children.emplace_back(child);
    fade_group = &GetEntity().RequireComponent<Engine::CanvasGroup>();
    background = GetEntity().GetComponent<Engine::Graphic>();
    default_color = background ? background->GetColor() : Engine::Color::Black();
    // Hidden last, after the children, group and colour have been collected; FadeScreen activates
    // the layer when a fade goes dark.
    GetEntity().SetActive(false);
}

bool ServiceFade::CheckLayer() {
    if (Instance()) return true;
    CheckUIAgent(prefab_path, true);
    return Instance() != nullptr;
}

Engine::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, std::function<void()> callback) {
    return FadeScreen(target_alpha, duration, std::move(callback), Engine::Color::Clear());
}

Engine::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, std::function<void()> callback,
                                              Engine::Color background_color) {
    if (!CheckLayer()) {
        // With no layer the listeners are still told, so code waiting for them goes on: a target
        // of 1 tells dark, 0 tells visible, and 0.5 tells neither.
        if (target_alpha > 0.99f) TellBeganToGetDark();
        else if (target_alpha < 0.1f) TellBecameFullyVisible();
        CallBack(std::move(callback));
        return {};
    }
    // A finished job's callback may start another fade; that one is finished too.
    for (int guard = 0; fadeJob && guard < 8; ++guard) FinishRunningJob();
    // Read only now, since the callbacks of the finished jobs may have removed the layer.
    ServiceFade* layer = Instance();
    if (!layer || !layer->fade_group) {
        CallBack(std::move(callback));
        return {};
    }
    if (layer->background) layer->background->SetColor(IsClear(background_color) ? layer->default_color : background_color);
    if (target_alpha > 0.9f) {
        // Listeners hear of the darkness before the layer becomes active and before the opacity
        // moves.
        TellBeganToGetDark();
        SetLayerActive(true);
    }
    if (duration > 0.0f && Instance()) {
        auto job = std::make_shared<FadeJob>();
        job->alpha = Engine::Mathf::Clamp01(target_alpha);
        job->target = Instance()->fade_group;
        // The speed in opacity per second, taken from the present opacity so the fade lasts the
        // given duration: from 0.4 to 1 in 0.5 s gives 1.2. If the opacity is already at the
        // target it is 0, and RunJob goes straight to Arrive.
        job->multiplier = std::fabs(job->alpha - (job->target ? job->target->Alpha() : 0.0f)) / duration;
        job->callback = std::move(callback);
        // Published before the start, because Arrive clears fadeJob only when it still holds this
        // job.
        fadeJob = job;
        auto handle = CoroutineHandler::Start(RunJob(job));
        // A job that arrived during Start has had its handle cleared; storing one now would undo
        // that.
        if (job->finished) return {};
        job->job = handle;
        return handle;
    }
    if (auto* group = Instance() ? Instance()->fade_group.Get() : nullptr) group->SetAlpha(target_alpha);
    if (target_alpha < 0.01f) {
        SetLayerActive(false);
        TellBecameFullyVisible();
    }
    CallBack(std::move(callback));
    return {};
}

// The job is held by value, so it lives as long as the routine. MoveTowards does not overshoot,
// which lets the loop end on an exact comparison. If the layer is destroyed the loop ends too, and
// the callback still runs.
Engine::Routine ServiceFade::RunJob(std::shared_ptr<FadeJob> job) {
    while (job->multiplier > 0.0f && job->target && job->target->Alpha() != job->alpha) {
        job->target->SetAlpha(
            Engine::Mathf::MoveTowards(job->target->Alpha(), job->alpha, Engine::Time::UnscaledDeltaTime() * job->multiplier));
        co_await Engine::NextFrame{};
    }
    Arrive(job);
}

void ServiceFade::Arrive(const std::shared_ptr<FadeJob>& job) {
    if (job->finished) return;
    job->finished = true;
    // Cleared before the callback, so a fade started from it does not find this job still running
    // and interrupt it.
    if (fadeJob == job) fadeJob.reset();
    job->job = {};
    if (job->alpha < 0.01f) {
        SetLayerActive(false);
        TellBecameFullyVisible();
    }
    CallBack(std::exchange(job->callback, nullptr));
}

// Ends the job early without moving the opacity to its target: the next fade starts from where
// this one stopped. Only the callback runs; the layer is not hidden and no listener is told.
void ServiceFade::FinishRunningJob() {
    auto job = std::exchange(fadeJob, nullptr);
    if (!job) return;
    // A job whose layer is gone belongs to an ended runtime: nothing of it may run.
    if (!job->target) return;
    VornDebugExtensions::Warning(VornDebug::SceneLoader,
                                 "ServieFade \u25BA The current dimming operation is interrupted to start a new one.");
    job->finished = true;
    CoroutineHandler::Stop(job->job);
    job->job = {};
    // The callback is moved out of the job before it is called, so a later pass over the same job
    // has nothing to call again.
    CallBack(std::exchange(job->callback, nullptr));
}

// An exception is logged and stops here, so it cannot break the fade or the routine that called
// back.
void ServiceFade::CallBack(std::function<void()> callback) {
    if (!callback) return;
    try {
        callback();
    } catch (...) {
        VornDebugExtensions::Exception(VornDebug::SceneLoader, "Service Fade Callback", std::current_exception());
    }
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckLayer()) return;
    for (int guard = 0; fadeJob && guard < 8; ++guard) FinishRunningJob();
    if (auto* layer = Instance())
        if (layer->fade_group) layer->fade_group->SetAlpha(target_alpha);
}

float ServiceFade::GetAlpha() {
    auto* layer = Instance();
    return layer && layer->fade_group ? layer->fade_group->Alpha() : 0.0f;
}

void ServiceFade::SetLayerActive(bool active) {
    if (auto* layer = Instance()) layer->GetEntity().SetActive(active);
}

void ServiceFade::ShowLoadingUI() {
    if (auto* layer = Instance())
        for (auto& child : layer->children)
            if (child) child->SetActive(true);
}

void ServiceFade::HideLoadingUI() {
    if (auto* layer = Instance())
        for (auto& child : layer->children)
            if (child) child->SetActive(false);
}

// A receiver already listed is not added twice, so it hears each notice once. For an engine Object
// the life token is kept, which lets IsAlive answer without touching a destroyed receiver.
void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
    if (!receiver) return;
    try {
        for (const auto& entry : fade_receivers)
            if (entry.receiver == receiver) return;
        Receiver entry;
        entry.receiver = receiver;
        if (auto* object = dynamic_cast<Engine::Object*>(receiver)) {
            entry.isObject = true;
            entry.token = object->Token();
        }
        fade_receivers.push_back(std::move(entry));
    } catch (...) {
        VornDebugExtensions::Exception(VornDebug::SceneLoader, "ServiceFade", std::current_exception());
    }
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver) {
    auto it = std::find_if(fade_receivers.begin(), fade_receivers.end(),
                           [receiver](const Receiver& entry) { return entry.receiver == receiver; });
    if (it != fade_receivers.end()) fade_receivers.erase(it);
}

void ServiceFade::TellBeganToGetDark() { Tell(true); }

void ServiceFade::TellBecameFullyVisible() { Tell(false); }

void ServiceFade::Tell(bool dark) {
    // A snapshot, so listeners may add or remove listeners; one removed meanwhile is not told.
    const auto snapshot = fade_receivers;
    for (const auto& entry : snapshot) {
        const bool listed = std::any_of(fade_receivers.begin(), fade_receivers.end(),
                                        [&](const Receiver& r) { return r.receiver == entry.receiver; });
        if (!listed || !entry.IsAlive()) continue;
        try {
            if (dark) entry.receiver->OnScreenBeganToGetDark();
            else entry.receiver->OnScreenBecameFullyVisible();
        } catch (...) {
            VornDebugExtensions::Exception(VornDebug::SceneLoader, "ServiceFade", std::current_exception());
        }
    }
    // Dead receivers are dropped only after the round, from the live list; the loop walks the
    // snapshot.
    std::erase_if(fade_receivers, [](const Receiver& r) { return !r.IsAlive(); });
}

void ServiceFade::SceneTransition(bool open, std::function<void()> callback, float fade_time) {
    FadeScreen(open ? 0.0f : 1.0f, fade_time, std::move(callback));
}

void ServiceFade::SceneTransition(bool, std::function<void()>, Engine::CanvasGroup*, float) {}

// Unlike FinishRunningJob, this neither stops the routine nor runs the callback.
void ServiceFade::ResetState() {
    fadeJob.reset();
    fade_receivers.clear();
}

}  // namespace Vorn
