/*
 * Runs the part of a hint that the concrete gestures share. Play shows the finger, then calls the
 * two hooks that a derived hint overrides to choose its animation and build its tweens. Those
 * tweens get their settings and callbacks from tParams, directly or through VirtualTimer, and the
 * callbacks reach back into the hint's lists.
 */
#include "game/scripting/TutorialPrimitiveBase.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/scripting/FingerUtils.h"

namespace Vorn_Tutorials {

TutorialPrimitiveBase::~TutorialPrimitiveBase() { FingerUtils::KillAndClear(tween); }

void TutorialPrimitiveBase::StartCallbacks(const HintCallbacks& callbacks) {
    // A copy: a callback may add to the list it runs from.
    const HintCallbacks running = callbacks;
    for (const HintCallback& callback : running) {
        try {
            callback();
        } catch (...) {
            Engine::LogCurrentException("Finger hint callback");
        }
    }
}

void TutorialPrimitiveBase::Play() {
    if (!finger) {
        Engine::Log::Error("A finger hint was played without a finger");
        return;
    }
    finger->Show();
    // The animation is defined first because the tween's length can depend on it.
    DefineAnimation();
    CreateTweens();
}

Engine::Tween TutorialPrimitiveBase::tParams(Engine::Tween tween) {
    // The lambdas read the lists when an event fires, so a callback appended during play still
    // runs at later events. Loops, ease, delay and the other settings are passed by value here.
    tween.OnStart([this] { StartCallbacks(onStartCallbacks); })
        .OnUpdate([this] { StartCallbacks(onUpdateCallbacks); })
        .OnStepComplete([this] { StartCallbacks(onStepCompleteCallbacks); })
        .OnWaypointChange([this](int) { StartCallbacks(onWaypointChangeCallbacks); })
        .OnComplete([this] { StartCallbacks(onCompleteCallbacks); })
        .SetLoops(loops, loopType)
        .SetEase(ease)
        .SetUpdate(unscaledTime)
        .SetDelay(delay)
        .SetSpeedBased(speedBased);
    return tween;
}

Engine::Tween TutorialPrimitiveBase::VirtualTimer(float seconds) {
    // The setter is empty: the run from 0 to 1 exists just to make time pass and fire the
    // callbacks.
    return tParams(Engine::Tweens::Virtual(0.0f, 1.0f, seconds, [](float) {}).SetTarget(finger.Get()));
}

void TutorialPrimitiveBase::PlaceFinger(Engine::Vector3 position) {
    if (finger) finger->GetEntity().GetTransform().SetPosition(position);
}

void TutorialPrimitiveBase::SetAnimation(FingerAnimations first, FingerAnimations queued, bool loop) {
    if (finger) finger->SetAnimation(first, queued, loop);
}

void TutorialPrimitiveBase::SetAnimation(const std::string& first, bool loop) {
    if (finger) finger->SetAnimation(first, "", loop);
}

void TutorialPrimitiveBase::FollowParent(Engine::Ref<Engine::Transform>& stored, Engine::Transform* parent) {
    stored = parent;
    Engine::Ref<Engine::Transform> followed(parent);
    // The lambda holds its own reference, so changing `stored` later does not redirect the finger.
    // Each call appends another follower; when several are live, the last one added places the
    // finger last and wins.
    onUpdateCallbacks.push_back([this, followed] {
        if (followed) PlaceFinger(followed->Position());
    });
}

void TutorialPrimitiveBase::Reparent(Engine::Transform* parent) {
    if (!finger) {
        Engine::Log::Error("A finger hint was given a parent before its finger");
        return;
    }
    finger->GetEntity().SetParent(parent ? &parent->GetEntity() : nullptr);
}

}  // namespace Vorn_Tutorials
