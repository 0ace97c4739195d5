#pragma once
// A running tween as game code holds it: a small value handle. Copies refer to the same tween;
// a default-constructed handle refers to none. Once the tween is killed (or its target
// destroyed, or its runtime gone) the handle reads as inactive and every call on it does
// nothing, so a kept handle never dangles.
//
// Settings are chained at creation: Tweens::Move(t, {1, 2}, 0.5f).SetEase(Ease::OutBack)
// .SetLoops(2, LoopType::Yoyo).OnComplete(fn). Timing settings (delay, loops, speed based,
// relative, From) count only until the tween starts; later calls are logged and ignored.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

namespace TweenInternal {
struct TweenCore;
}

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the last one ended
};

using TweenCallback = std::function<void()>;

class Tween {
public:
    Tween() = default;

    // ---- settings ----
    Tween SetEase(Ease ease);
    // Any callable float(float): a lambda, or [curve](float t) { return curve.Evaluate(t); }.
    // An empty one means the default ease.
    Tween SetEase(EaseCurve curve);
    Tween SetDelay(float seconds);
    // Total number of loops; -1 loops for ever; 0 counts as 1.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: real time, unaffected by the time scale.
    Tween SetUpdate(bool ignoreTimeScale);
    Tween SetRecyclable(bool recyclable = true);  // accepted; tweens are not pooled
    // The duration given at creation becomes a speed in units (degrees for rotations) per second.
    Tween SetSpeedBased(bool speedBased = true);
    Tween SetSnapping(bool snapping = true);  // values rounded to whole numbers
    // The end value is an offset from the start value.
    Tween SetRelative(bool relative = true);
    // Swaps the ends: the target jumps to the given value now and tweens to its current one.
    // With relative, the given value is an offset from the current one.
    Tween From(bool relative = false);
    // False keeps a finished tween alive (at its end) for Restart, Rewind, Flip, Goto.
    Tween SetAutoKill(bool autoKill = true);
    Tween SetId(std::string id);
    // The object the tween dies with; transform tweens set it to their transform.
    Tween SetTarget(Object* target);

    // ---- callbacks (each replaces the previous one; an empty function removes it) ----
    Tween OnStart(TweenCallback callback);         // once, when the delay is over
    Tween OnPlay(TweenCallback callback);          // after the delay, and on every Play()
    Tween OnUpdate(TweenCallback callback);        // after every change of value
    Tween OnStepComplete(TweenCallback callback);  // at the end of each loop
    Tween OnWaypointChange(std::function<void(int)> callback);  // paths: waypoint reached
    Tween OnPause(TweenCallback callback);
    Tween OnComplete(TweenCallback callback);
    Tween OnKill(TweenCallback callback);

    // ---- control ----
    // With complete, the tween first jumps to its end (OnComplete runs); OnKill always runs.
    void Kill(bool complete = false);
    // Jumps to the end and completes. An endless tween ends its current loop.
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start and playing again (the delay too, unless told otherwise).
    void Restart(bool includeDelay = true);
    // Back to the start, paused.
    void Rewind(bool includeDelay = true);
    // Reverses the direction of play; a reversed tween stops (paused) at its start.
    void Flip();
    // Jumps to a time (loops included, delay excluded), then plays or stays paused.
    void Goto(float seconds, bool andPlay = false);

    // ---- state ----
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    // False while the tween waits out its delay.
    bool HasStarted() const;
    // True once the tween has begun to play (its delay counting included): from then on its
    // timing settings (delay, loops, speed based, relative, From) no longer change.
    bool IsInitialized() const;
    // Seconds played, loops included (or within the current loop), delay excluded.
    float Elapsed(bool includeLoops = true) const;
    // All loops (infinity for endless ones) or one loop. A speed-based tween knows its
    // duration once it has started.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    std::string GetId() const;
    Object* GetTarget() const;
    // Tells whether it runs inside a sequence (which then controls it).
    bool IsNested() const;

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

    // For the library and for helpers that build tweens.
    explicit Tween(std::shared_ptr<TweenInternal::TweenCore> core) : core_(std::move(core)) {}
    const std::shared_ptr<TweenInternal::TweenCore>& Core() const { return core_; }

protected:
    // The core when it is alive, else null.
    TweenInternal::TweenCore* Live() const;
    std::shared_ptr<TweenInternal::TweenCore> core_;
};

}  // namespace Engine
