/*
 * Moves tweens along their time and applies what each moment calls for. Advance spends a frame's
 * delta on the delay first, runs Startup once it is over, and hands the rest to MoveTo, which
 * finds the loop, applies the value and runs the callbacks passed. A sequence does the same
 * through PlaySequence, which splits the move into loops and places nested tweens by calling
 * MoveTo on them. Most steps return whether the tween still lives, since a callback may kill it;
 * callers must stop on false. KillCore only marks a tween dead, and Release drops its contents
 * later.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace Engine::TweenInternal {
namespace {

// Frame deltas are floats; summing them lands a hair off a loop's end. Within this much of a
// boundary the playhead counts as on it, so a 1 s tween ends on the frame that brings 1 s.
constexpr double kEpsilon = 1e-6;
// A move that passes more loops than this (a tiny endless tween after a long stall) runs the
// callbacks of this many and skips the rest.
constexpr int kMaxLoopsPerMove = 1000;

struct LoopPoint {
    int loop = 0;
    double local = 0.0;  // seconds into that loop, 0..duration
};

// Splits a playhead time into loop and offset: with duration 2 and 3 loops, 5 s gives loop 2,
// local 1. A boundary belongs to the next loop, so 4 s gives loop 2, local 0; the very end stays
// in the last loop at full duration.
LoopPoint Locate(const TweenCore& core, double seconds, bool atEnd) {
    const double d = core.duration;
    if (d <= 0.0) return {std::max(core.loops, 1) - 1, 0.0};
    if (atEnd) return {core.loops - 1, d};
    // At duration 1, a playhead of 1.9999995 counts as loop 2; the clamp below turns its slightly
    // negative offset into 0.
    double loop = std::floor((seconds + kEpsilon) / d);
    if (core.loops > 0) loop = std::min(loop, static_cast<double>(core.loops - 1));
    // Keeps the cast to int defined on very long endless runs and leaves room for the + 1 in
    // CompleteCore.
    loop = std::min(loop, static_cast<double>(std::numeric_limits<int>::max() - 1));
    return {static_cast<int>(loop), std::clamp(seconds - loop * d, 0.0, d)};
}

bool Render(TweenCore& core, const LoopPoint& at) {
    if (!core.plugin) return true;
    // A tween without a duration has no share of time to compute, so it shows its end value at
    // once.
    float linear = core.duration > 0.0 ? static_cast<float>(at.local / core.duration) : 1.0f;
    // Mirrored before easing, so an odd loop retraces the same eased path: a quarter into it,
    // linear is 0.75.
    if (core.loopType == LoopType::Yoyo && at.loop % 2 == 1) linear = 1.0f - linear;
    TweenProgress progress;
    progress.linear = linear;
    progress.eased = EaseValue(core, linear);
    progress.loop = core.loopType == LoopType::Incremental ? at.loop : 0;
    progress.snapping = core.snapping;
    return Guarded(core, [&] { core.plugin->Apply(core, progress); });
}

// ---- sequences ----

double ItemStart(const SequenceItem& item) { return item.start + item.tween->delay; }

void BuildTimeline(TweenCore& core) {
    TweenExtras& s = core.Extras();
    s.timeline.clear();
    // The event carries the item's start without the item's own delay; PlaceChild adds that. The
    // index points into items, so the list must keep its positions once the timeline is built.
    for (size_t i = 0; i < s.items.size(); ++i) s.timeline.push_back({s.items[i].start, false, i, s.items[i].order});
    for (size_t i = 0; i < s.callbacks.size(); ++i)
        s.timeline.push_back({s.callbacks[i].time, true, i, s.callbacks[i].order});
    // At equal times the lower order plays first, which settles ties between items and callbacks
    // alike.
    std::stable_sort(s.timeline.begin(), s.timeline.end(), [](const TimelineEvent& a, const TimelineEvent& b) {
        return a.time != b.time ? a.time < b.time : a.order < b.order;
    });
}

// Puts a nested tween where the sequence playhead `position` says.
bool PlaceChild(TweenCore& s, SequenceItem& item, double position, bool forward, bool quiet) {
    TweenCore& child = *item.tween;
    // A dead child is skipped and does not end the sequence; only the sequence's own life decides
    // the result.
    if (!Living(child)) return Living(s);
    const double start = ItemStart(item);
    const double full = FullDuration(child);
    // An item at 1 with a delay of 0.5 stands at local 0.5 when the sequence is at 2.
    const double local = std::clamp(position - start, 0.0, full);
    if (forward) {
        if (position < start - kEpsilon) return true;  // not reached yet
        // The last test serves a zero-length child after a rewind: local and elapsed are both 0,
        // yet it still has to complete.
        const bool due = !child.captured || local != child.elapsed || (local >= full && !child.complete);
        if (!due) return true;
        child.delayDone = true;
        child.delayElapsed = child.delay;
    } else {
        if (!child.captured) return true;  // never played: nothing to take back
        const bool due = local != child.elapsed || (child.complete && local < full);
        if (!due) return true;
        if (position < start) child.delayDone = false;
    }
    MoveTo(child, local, quiet);
    return Living(s);
}

// Plays the sequence's content from in-loop position p0 to p1 (seconds on its timeline).
bool PlaySpan(TweenCore& s, double p0, double p1, bool includeStart, bool quiet) {
    const double d = s.duration;
    // An eased position can overshoot the timeline at either end, so both are brought back into
    // it.
    p0 = std::clamp(p0, 0.0, d);
    p1 = std::clamp(p1, 0.0, d);
    const bool forward = p1 >= p0;
    TweenExtras& x = s.Extras();
    const size_t n = x.timeline.size();
    for (size_t step = 0; step < n; ++step) {
        const TimelineEvent& event = x.timeline[forward ? step : n - 1 - step];
        if (event.isCallback) {
            if (quiet) continue;
            const double t = event.time;
            // The span leaves out the point it starts from, so moves 0.5 to 1 and 1 to 1.5 run a
            // callback at 1 once. includeStart lets in the callbacks at p0, which no earlier move
            // has run.
            const bool crossed = forward ? ((includeStart ? p0 <= t : p0 < t) && t <= p1) : (p1 <= t && t < p0);
            if (!crossed) continue;
            // Copied, so the call does not depend on the list staying as it is.
            TweenCallback callback = x.callbacks[event.index].callback;
            if (!Fire(s, callback)) return false;
        } else {
            // Children go straight to p1; p0 matters only for finding the callbacks crossed.
            if (!PlaceChild(s, x.items[event.index], p1, forward, quiet)) return false;
        }
    }
    return true;
}

// Every nested tween back to its start, latest first, without callbacks: a restarting loop.
void RewindChildren(TweenCore& s) {
    // Latest first matters when several children change the same value: the earliest one writes
    // its start value last.
    TweenExtras& x = s.Extras();
    for (size_t step = x.timeline.size(); step-- > 0;) {
        const TimelineEvent& event = x.timeline[step];
        if (event.isCallback) continue;
        TweenCore& child = *x.items[event.index].tween;
        if (!child.captured || !Living(child)) continue;
        RewindCore(child, true);
    }
}

// Turns a time within a loop into a place on the timeline. In a yoyo sequence of 4 s, local 1 of
// loop 1 gives position 3.
double SequencePosition(TweenCore& s, int loop, double local) {
    const double d = s.duration;
    if (d <= 0.0) return 0.0;
    const bool reversed = s.loopType == LoopType::Yoyo && loop % 2 == 1;
    // The usual linear timeline stays in double: float shares would put items a hair off
    // their start times on long sequences.
    if (s.ease == Ease::Linear && !s.hasCurve) return reversed ? d - local : local;
    float linear = static_cast<float>(local / d);
    if (reversed) linear = 1.0f - linear;
    return static_cast<double>(EaseValue(s, linear)) * d;
}

// With a duration of 2, a restarting move from 1.5 to 2.5 plays 1.5 to 2, rewinds the children,
// then plays 0 to 0.5.
bool PlaySequence(TweenCore& s, double from, double to, bool atEnd, bool quiet) {
    const double d = s.duration;
    if (d <= 0.0) {
        // Both ends of the span are 0 here, so callbacks at 0 can run only through includeStart.
        const bool fresh = s.freshStart;
        s.freshStart = false;
        return PlaySpan(s, 0.0, 0.0, fresh || to >= from, quiet);
    }
    const bool restarts = s.loopType != LoopType::Yoyo;
    const bool fromEnd = s.loops > 0 && from >= FullDuration(s) - kEpsilon;
    const LoopPoint a = Locate(s, from, fromEnd);
    const LoopPoint b = Locate(s, to, atEnd);
    if (to >= from) {
        for (int loop = a.loop; loop <= b.loop; ++loop) {
            // Plays the first two loops and the last: a move from loop 0 to loop 9 plays 0, 1 and
            // 9.
            if (loop > a.loop + 1 && loop < b.loop) loop = b.loop;  // many loops in one move
            const bool wrapped = loop != a.loop;
            const double l0 = wrapped ? 0.0 : a.local;
            const double l1 = loop == b.loop ? b.local : d;
            if (wrapped && restarts) RewindChildren(s);
            if (!Living(s)) return false;
            // A yoyo turn leaves the start out, because the loop before it ended on that very
            // point and ran its callbacks.
            const bool includeStart = s.freshStart || (wrapped && restarts);
            s.freshStart = false;
            if (!PlaySpan(s, SequencePosition(s, loop, l0), SequencePosition(s, loop, l1), includeStart, quiet))
                return false;
        }
    } else {
        for (int loop = a.loop; loop >= b.loop; --loop) {
            if (loop < a.loop - 1 && loop > b.loop) loop = b.loop;
            const bool wrapped = loop != a.loop;
            const double l0 = wrapped ? d : a.local;
            const double l1 = loop == b.loop ? b.local : 0.0;
            // Entering an earlier restarting loop from its end: its content stands finished.
            if (wrapped && restarts && !PlaySpan(s, 0.0, d, false, true)) return false;
            if (!PlaySpan(s, SequencePosition(s, loop, l0), SequencePosition(s, loop, l1), false, quiet))
                return false;
        }
    }
    return true;
}

}  // namespace

// Means seconds only after Startup for a speed-based tween, whose duration holds the speed until
// then.
double FullDuration(const TweenCore& core) {
    if (core.loops < 0) return std::numeric_limits<double>::infinity();
    return core.duration * std::max(core.loops, 1);
}

bool Fire(TweenCore& core, const TweenCallback& callback) {
    if (!Living(core)) return false;
    if (!callback) return true;
    TweenCallback call = callback;  // the callback may replace itself on the tween
    try {
        call();
    } catch (...) {
        LogCurrentException("Tween callback");
    }
    return Living(core);
}

// A curve that throws or gives a non-finite value is dropped for good, so the error is logged once
// rather than every frame.
float EaseValue(TweenCore& core, float t) {
    if (!core.hasCurve) return EvaluateEase(core.ease, t);
    try {
        const float value = core.extras->curve(t);
        if (std::isfinite(value)) return value;
        Log::Error("Tween ease curve gave a value that is not a number; the tween runs linearly");
    } catch (...) {
        LogCurrentException("Tween callback");
    }
    core.extras->curve = nullptr;
    core.hasCurve = false;
    core.ease = Ease::Linear;
    return t;
}

// Each flag is set before the work it guards, so an OnStart callback that moves or completes the
// tween does not start it again.
bool Startup(TweenCore& core) {
    if (!Living(core)) return false;
    if (!core.captured) {
        core.captured = true;
        if (core.kind == CoreKind::Sequence) BuildTimeline(core);
        if (core.plugin) {
            if (!Guarded(core, [&] { core.plugin->Startup(core.relative && !core.isFrom); })) return false;
            if (core.speedBased) {
                // A distance of 10 at speed 5 becomes 2 s; a speed of 0 gives no duration, and the
                // tween goes straight to its end.
                const double speed = core.duration;
                core.duration = speed > 0.0 ? core.plugin->Distance() / speed : 0.0;
            }
        }
        // Checked after the speed is resolved, which may have produced the zero. Left endless,
        // such a tween would never reach an end.
        if (core.loops < 0 && core.duration <= 0.0) {
            Log::Warning("Tween: an endless tween without a duration plays once");
            core.loops = 1;
        }
    }
    if (!core.startFired) {
        core.startFired = true;
        if (!Fire(core, core.ExtrasOrNone().onStart)) return false;
    }
    return true;
}

bool MoveTo(TweenCore& core, double seconds, bool quiet) {
    if (!Startup(core)) return false;
    const bool endless = core.loops < 0;
    const double full = FullDuration(core);
    double to = seconds > 0.0 ? seconds : 0.0;  // NaN lands at the start too
    if (!endless && to > full) to = full;
    // The snap also makes elapsed exactly the full duration, so later comparisons with it hold.
    const bool atEnd = !endless && to >= full - kEpsilon;
    if (atEnd) to = full;

    const double from = core.elapsed;
    const int fromLoops = core.completedLoops;
    const LoopPoint at = Locate(core, to, atEnd);
    // Position and loop count are stored before anything runs, so callbacks read the new state.
    core.elapsed = to;
    core.completedLoops = atEnd ? std::max(core.loops, 1) : at.loop;
    if (core.kind == CoreKind::Sequence) {
        if (!PlaySequence(core, from, to, atEnd, quiet)) return false;
    } else if (!Render(core, at)) {
        return false;
    }
    // A quiet move leaves playing alone and never kills the tween, so a rewound or placed child
    // stays usable.
    if (quiet) {
        core.complete = atEnd;
        return true;
    }
    // Nothing has run since the last liveness check when a callback is not set.
    if (core.hasStepCallbacks) {
        const TweenExtras& x = *core.extras;
        if (x.onUpdate && !Fire(core, x.onUpdate)) return false;
        // Going from 1 to 3 completed loops gives two calls; a backward move gives a negative
        // count and so none.
        const int passed = x.onStepComplete ? std::min(core.completedLoops - fromLoops, kMaxLoopsPerMove) : 0;
        for (int i = 0; i < passed; ++i)
            if (!Fire(core, x.onStepComplete)) return false;
    }
    if (!atEnd) {
        core.complete = false;
        return true;
    }
    // Moving to the end again does not repeat OnComplete.
    if (core.complete) return true;
    core.complete = true;
    core.playing = false;
    if (!Fire(core, core.ExtrasOrNone().onComplete)) return false;
    // OnComplete may have rewound the tween, so complete is asked again. Nested tweens stay alive
    // for their sequence to replay.
    if (core.autoKill && !core.parent && core.complete) {
        KillCore(core, true);
        return false;
    }
    return true;
}

void Advance(TweenCore& core, double delta) {
    if (!core.delayDone) {
        core.delayElapsed += delta;
        if (core.delayElapsed < core.delay - kEpsilon) return;
        // Time left over from the delay is played in the same frame: with delay 0.5, 0.4 waited
        // and a delta of 0.25, 0.15 s is played.
        delta = std::max(0.0, core.delayElapsed - core.delay);
        core.delayElapsed = core.delay;
        core.delayDone = true;
        if (!Startup(core)) return;
        if (!Fire(core, core.ExtrasOrNone().onPlay)) return;
        if (!core.playing) return;  // paused by OnStart or OnPlay
    }
    if (!MoveTo(core, core.backwards ? core.elapsed - delta : core.elapsed + delta, false)) return;
    // MoveTo stops at 0, so a reversed tween halts there without counting as complete.
    if (core.backwards && core.elapsed <= 0.0) core.playing = false;
}

void CompleteCore(TweenCore& core) {
    if (!Living(core) || core.complete) return;
    core.delayDone = true;
    core.delayElapsed = core.delay;
    // Must come before the loops and full duration are read, since it can change both.
    if (!Startup(core)) return;
    // With 4 loops completed, loops becomes 5 and the tween is finite from here on.
    if (core.loops < 0) core.loops = core.completedLoops + 1;  // ends the current loop
    MoveTo(core, FullDuration(core), false);
}

void RewindCore(TweenCore& core, bool includeDelay) {
    if (!Living(core)) return;
    // Without a full duration, time 0 is also the end, so MoveTo would mark the tween complete;
    // only the state below is reset.
    if (core.captured && FullDuration(core) > 0.0 && (core.elapsed > 0.0 || core.complete)) {
        if (!MoveTo(core, 0.0, true)) return;
    }
    core.elapsed = 0.0;
    core.completedLoops = 0;
    core.complete = false;
    // Callbacks at time 0 run again on the next play. Start values and the fired OnStart are kept,
    // so neither is repeated.
    core.freshStart = true;
    if (includeDelay) {
        core.delayDone = false;
        core.delayElapsed = 0.0;
    }
}

void KillCore(TweenCore& core, bool runOnKill) {
    // Makes a second kill do nothing, including one made from inside OnKill.
    if (!core.active) return;
    core.active = false;
    core.playing = false;
    ++departures;
    if (!core.extras) return;
    // Nested tweens die without their own OnKill.
    for (auto& item : core.extras->items) KillCore(*item.tween, false);
    if (runOnKill && core.extras->onKill && (!core.hasTarget || core.target.Get())) {
        TweenCallback call = core.extras->onKill;
        // Fire cannot be used here, because it refuses a tween that is no longer active.
        try {
            call();
        } catch (...) {
            LogCurrentException("Tween callback");
        }
    }
}

// Handles may keep the core itself alive, so its contents are dropped here rather than left to its
// destructor. Nested tweens are released before the list lets go of them.
void Release(TweenCore& core) {
    core.hasCurve = core.hasStepCallbacks = false;
    core.plugin.reset();
    if (core.extras) {
        TweenExtras& x = *core.extras;
        x.onStart = x.onPlay = x.onUpdate = x.onStepComplete = nullptr;
        x.onPause = x.onComplete = x.onKill = nullptr;
        x.onWaypointChange = nullptr;
        x.curve = nullptr;
        for (auto& item : x.items) Release(*item.tween);
        x.items.clear();
        x.callbacks.clear();
        x.timeline.clear();
    }
    core.target.Reset();
}

}  // namespace Engine::TweenInternal
