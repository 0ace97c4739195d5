#pragma once
// One finger hint step: a gesture played on a finger, timed by a tween whose length comes from
// the finger's animation. Hints that animate in place run a target-less float tween as a timer,
// so loops, delay, ease and callbacks behave as for a real tween. Settings apply when the hint
// plays; setters called afterwards take effect at its next play.
//
// Each callback of a list is caught on its own, so a failing one never stops the rest.
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/scripting/Finger.h"

namespace Vorn_Tutorials {

using HintCallback = std::function<void()>;
using HintCallbacks = std::vector<HintCallback>;

class TutorialPrimitiveBase {
public:
    // Its tween calls back into the hint, so it goes with it.
    virtual ~TutorialPrimitiveBase();
    TutorialPrimitiveBase() = default;
    TutorialPrimitiveBase(const TutorialPrimitiveBase&) = delete;
    TutorialPrimitiveBase& operator=(const TutorialPrimitiveBase&) = delete;

    HintCallbacks onStartCallbacks, onCompleteCallbacks, onStepCompleteCallbacks, onPauseCallbacks, onUpdateCallbacks,
        onWaypointChangeCallbacks;
    int loops = 1;  // -1: without end
    Engine::LoopType loopType = Engine::LoopType::Restart;
    float duration = 1.0f;
    float delay = 0.0f;
    Engine::Ease ease = Engine::Ease::Linear;
    bool speedBased = false;
    bool unscaledTime = false;
    Engine::Ref<Finger> finger;
    Engine::Tween tween;  // the hint's tween, or sequence

    virtual void Kill() = 0;
    virtual void Pause() = 0;
    // Ends the hint with its completion callbacks: how a tutorial skips to its next step.
    virtual void Complete() = 0;
    virtual void DefineAnimation() {}
    virtual void CreateTweens() {}
    virtual TutorialPrimitiveBase& SetEase(Engine::Ease value) {
        ease = value;
        return *this;
    }

    void SetFinger(Finger* value) { finger = value; }
    void Play();
    // Applies the hint's settings and callbacks to a new tween.
    Engine::Tween tParams(Engine::Tween tween);
    static void StartCallbacks(const HintCallbacks& callbacks);

    TutorialPrimitiveBase& OnStart(HintCallback c) { return Append(onStartCallbacks, std::move(c)); }
    TutorialPrimitiveBase& OnComplete(HintCallback c) { return Append(onCompleteCallbacks, std::move(c)); }
    TutorialPrimitiveBase& OnPause(HintCallback c) { return Append(onPauseCallbacks, std::move(c)); }
    TutorialPrimitiveBase& OnStepComplete(HintCallback c) { return Append(onStepCompleteCallbacks, std::move(c)); }
    TutorialPrimitiveBase& OnUpdate(HintCallback c) { return Append(onUpdateCallbacks, std::move(c)); }
    TutorialPrimitiveBase& OnWayPointChange(HintCallback c) { return Append(onWaypointChangeCallbacks, std::move(c)); }
    TutorialPrimitiveBase& SetDelay(float value) {
        delay = value;
        return *this;
    }
    TutorialPrimitiveBase& SetLoops(int cycles, Engine::LoopType type) {
        loops = cycles;
        loopType = type;
        return *this;
    }
    TutorialPrimitiveBase& SetSpeedBase() {
        speedBased = true;
        return *this;
    }
    TutorialPrimitiveBase& SetUpdate(bool value) {
        unscaledTime = value;
        return *this;
    }

protected:
    // A timer tween of `seconds` bound to the finger, with the hint's settings.
    Engine::Tween VirtualTimer(float seconds);
    void PlaceFinger(Engine::Vector3 position);
    void SetAnimation(FingerAnimations first, FingerAnimations queued, bool loop);
    void SetAnimation(const std::string& first, bool loop);
    // Appends a callback that keeps the finger on the parent's world position.
    void FollowParent(Engine::Ref<Engine::Transform>& stored, Engine::Transform* parent);
    void Reparent(Engine::Transform* parent);

private:
    TutorialPrimitiveBase& Append(HintCallbacks& list, HintCallback c) {
        if (c) list.push_back(std::move(c));
        return *this;
    }
};

// The fluent setters of the base, returning the concrete hint.
template <class Hint>
class HintBase : public TutorialPrimitiveBase {
public:
    Hint& OnComplete(HintCallback c) { return Self(TutorialPrimitiveBase::OnComplete(std::move(c))); }
    Hint& OnStart(HintCallback c) { return Self(TutorialPrimitiveBase::OnStart(std::move(c))); }
    Hint& OnPause(HintCallback c) { return Self(TutorialPrimitiveBase::OnPause(std::move(c))); }
    Hint& OnUpdate(HintCallback c) { return Self(TutorialPrimitiveBase::OnUpdate(std::move(c))); }
    Hint& OnStepComplete(HintCallback c) { return Self(TutorialPrimitiveBase::OnStepComplete(std::move(c))); }
    Hint& OnWayPointChange(HintCallback c) { return Self(TutorialPrimitiveBase::OnWayPointChange(std::move(c))); }
    Hint& SetDelay(float value) { return Self(TutorialPrimitiveBase::SetDelay(value)); }
    Hint& SetLoops(int cycles) { return Self(TutorialPrimitiveBase::SetLoops(cycles, Engine::LoopType::Restart)); }
    Hint& SetLoops(int cycles, Engine::LoopType type) { return Self(TutorialPrimitiveBase::SetLoops(cycles, type)); }
    Hint& SetUpdate(bool value) { return Self(TutorialPrimitiveBase::SetUpdate(value)); }
    Hint& SetSpeedBase() { return Self(TutorialPrimitiveBase::SetSpeedBase()); }

protected:
    static Hint& Self(TutorialPrimitiveBase& base) { return static_cast<Hint&>(base); }
};

}  // namespace Vorn_Tutorials
