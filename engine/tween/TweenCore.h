#pragma once
// Inside the tween library: the state behind a Tween handle and the playhead that moves it.
// Game code uses Tween, Sequence and Tweens; helpers that add tween kinds implement
// TweenPlugin and create tweens with TweenInternal::MakeTween (TweenManager.h).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Engine::TweenInternal {

struct TweenCore;

// Where a tween stands when its value is applied.
struct TweenProgress {
    float eased = 0.0f;   // the eased share of the change (may leave 0..1)
    float linear = 0.0f;  // the uneased share of the current loop's time, 0..1
    int loop = 0;         // whole changes to add on top: the loop number for incremental loops
    bool snapping = false;
};

// What a tween changes. Plugins run only while the tween's target lives.
// Plugins live in the tween pool (TweenPool.h), next to the tweens that step them.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    static void* operator new(std::size_t bytes);
    static void* operator new(std::size_t bytes, std::align_val_t alignment);
    static void operator delete(void* block, std::size_t bytes);
    static void operator delete(void* block, std::size_t bytes, std::align_val_t alignment);
    // Reads the start value (unless From already set it) and turns a relative end into an
    // absolute one. Runs once, when the tween starts.
    virtual void Startup(bool relative) = 0;
    virtual void Apply(TweenCore& core, const TweenProgress& progress) = 0;
    // How far the value travels in one loop: speed-based tweens divide it by their speed.
    virtual float Distance() const = 0;
    // Starts at the end value now and makes the current value the end. False when this kind
    // of tween has no such mode.
    virtual bool From(bool relative) {
        (void)relative;
        return false;
    }
};

enum class CoreKind : unsigned char { Tweener, Sequence };

struct SequenceItem {
    std::shared_ptr<TweenCore> tween;
    double start = 0.0;  // where the item begins on the timeline (its own delay follows)
    int order = 0;
};

struct SequenceCallback {
    double time = 0.0;
    TweenCallback callback;
    int order = 0;
};

// A point of the sequence timeline the playhead acts on, in play order.
struct TimelineEvent {
    double time = 0.0;
    bool isCallback = false;
    size_t index = 0;
    int order = 0;
};

// What few tweens use: a custom curve, an id, callbacks, a sequence's timeline. Made on first
// need, so that a plain tween is two cache lines and thousands of them walk densely.
struct TweenExtras {
    EaseCurve curve;  // wins over ease when set (hasCurve)
    std::string id;
    // hasStepCallbacks tells whether onUpdate or onStepComplete is set
    TweenCallback onStart, onPlay, onUpdate, onStepComplete, onPause, onComplete, onKill;
    std::function<void(int)> onWaypointChange;

    // ---- sequences ----
    std::vector<SequenceItem> items;
    std::vector<SequenceCallback> callbacks;
    std::vector<TimelineEvent> timeline;  // built at start-up
    double lastPlacedStart = 0.0;
    int nextOrder = 0;
};

// Laid out hot first: a frame's step of a plain tween reads the first cache line (the state,
// the timing, the plugin) and the target on the second, never the extras.
struct alignas(64) TweenCore {
    // ---- state ----
    bool active = true;
    bool playing = true;
    bool captured = false;   // start-up done: start values read
    bool delayDone = false;  // the delay is over (HasStarted)
    bool startFired = false;
    bool complete = false;
    bool backwards = false;
    bool freshStart = true;  // sequences: callbacks at time 0 are still due

    // ---- settings read on every step ----
    bool unscaled = false;
    bool snapping = false;
    bool hasTarget = false;
    // Whether curve / onUpdate or onStepComplete are set: the step asks these, not the
    // functions, which live in the extras.
    bool hasCurve = false;
    bool hasStepCallbacks = false;
    CoreKind kind = CoreKind::Tweener;
    Ease ease = Ease::OutQuad;  // never Unset: resolved when set
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: endless
    int completedLoops = 0;
    double duration = 0.0;  // one loop; the speed until start-up for speed-based tweens
    double elapsed = 0.0;   // seconds into the loops, delay excluded
    long long createdFrame = 0;
    std::unique_ptr<TweenPlugin> plugin;
    TweenCore* parent = nullptr;  // the sequence that controls it
    Ref<Object> target;
    float delay = 0.0f;
    double delayElapsed = 0.0;

    // ---- other settings ----
    bool speedBased = false;
    bool relative = false;
    bool isFrom = false;
    bool autoKill = true;
    bool recyclable = false;
    std::unique_ptr<TweenExtras> extras;

    // The extras, made when missing: for setting them.
    TweenExtras& Extras() {
        if (!extras) extras = std::make_unique<TweenExtras>();
        return *extras;
    }
    // The extras for reading: empty ones when none were made.
    const TweenExtras& ExtrasOrNone() const {
        static const TweenExtras none;
        return extras ? *extras : none;
    }
};

// Counts tweens that left their manager's hands (killed, or taken by a sequence): a frame in
// which it stays the same has nothing to sweep. Main thread only, like every tween.
inline unsigned long long departures = 0;

// Seconds every loop together take; infinity for endless tweens.
double FullDuration(const TweenCore& core);
void KillCore(TweenCore& core, bool runOnKill);
// Active, with its target (if it has one) alive. A dead target kills the tween on the spot,
// without callbacks. Inline: every step of every tween asks it several times.
inline bool Living(TweenCore& core) {
    if (!core.active) return false;
    if (core.hasTarget && !core.target.Get()) {
        KillCore(core, false);
        return false;
    }
    return true;
}
// Runs a callback when the tween (and its target) lives; a throw is logged as
// "Tween callback". Returns whether the tween still lives afterwards.
bool Fire(TweenCore& core, const TweenCallback& callback);
// Runs a plugin step, logging a throw as "Tween callback". Returns whether the tween lives.
template <class F>
bool Guarded(TweenCore& core, F&& step) {
    try {
        step();
    } catch (...) {
        LogCurrentException("Tween callback");
    }
    return Living(core);
}
float EaseValue(TweenCore& core, float t);

// Reads start values and runs OnStart (once). False when the tween died doing so.
bool Startup(TweenCore& core);
// Moves the playhead to `seconds` (loops included, delay excluded), applies the value and
// runs the callbacks the move passes (none when quiet). False when the tween died.
bool MoveTo(TweenCore& core, double seconds, bool quiet);
// One frame's worth of play for a tween the manager updates.
void Advance(TweenCore& core, double delta);
void CompleteCore(TweenCore& core);
void RewindCore(TweenCore& core, bool includeDelay);
// Marks the tween (and what it nests) dead; OnKill runs when asked.
void KillCore(TweenCore& core, bool runOnKill);
// Drops what a dead tween holds (callbacks, plugin, nested tweens). Never called while the
// tween may be running one of its callbacks.
void Release(TweenCore& core);

}  // namespace Engine::TweenInternal
