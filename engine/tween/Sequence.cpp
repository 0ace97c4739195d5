/*
 * Lays out tweens and callbacks on a sequence's timeline before it starts. Each building call
 * checks that the sequence can still be changed, and the ones taking a tween pass it through
 * Adopt, which ties it to the sequence, and then Place, which records its start and stretches the
 * duration. A refused call logs an error and returns the sequence unchanged, so a chain of calls
 * carries on; a bad time throws instead.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

using TweenInternal::CoreKind;
using TweenInternal::TweenCore;

namespace {

// Callers run this first, so a throw leaves both sequence and tween untouched. NaN and infinity
// fail the finite test.
double CheckedTime(float seconds, const char* operation) {
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw std::invalid_argument(std::string("Sequence.") + operation + ": seconds must be finite and >= 0, not " +
                                    std::to_string(seconds));
    return seconds;
}

// Building a sequence after it started, or after another sequence took it, would change a
// timeline that is already laid out.
TweenCore* Buildable(TweenCore* s, const char* operation) {
    const std::string where = std::string("Sequence.") + operation + ": ";
    if (!s) {
        Log::Error(where + "the sequence is not active");
        return nullptr;
    }
    if (s->kind != CoreKind::Sequence) {
        Log::Error(where + "the tween is not a sequence");
        return nullptr;
    }
    if (s->captured || s->delayDone || s->elapsed > 0.0) {
        Log::Error(where + "the sequence has already started");
        return nullptr;
    }
    if (s->parent) {
        Log::Error(where + "the sequence is already inside another sequence");
        return nullptr;
    }
    return s;
}

void Place(TweenCore& s, const std::shared_ptr<TweenCore>& child, double start) {
    TweenInternal::TweenExtras& x = s.Extras();
    // Items and callbacks draw from the same nextOrder counter, which records the order they were
    // added across both lists.
    x.items.push_back({child, start, x.nextOrder++});
    x.lastPlacedStart = start;
    // The end counts the child's delay too: start 2, delay 0.5 and full duration 3 need 5.5. The
    // duration grows but never shrinks, so an early insert leaves the end alone.
    s.duration = std::max(s.duration, start + child->delay + TweenInternal::FullDuration(*child));
}

}  // namespace

// Makes every check that can refuse before changing the child, so false means the tween is as it
// was.
bool Sequence::Adopt(Tween& tween, const char* operation) {
    TweenCore* s = Buildable(Live(), operation);
    if (!s) return false;
    const std::string where = std::string("Sequence.") + operation + ": ";
    const auto& child = tween.Core();
    if (!child || !child->active) {
        Log::Error(where + "the tween is not active");
        return false;
    }
    if (child->parent) {
        Log::Error(where + "the tween is already in a sequence");
        return false;
    }
    if (child->captured || child->delayDone || child->elapsed > 0.0 || child->delayElapsed > 0.0) {
        Log::Error(where + "the tween has already started");
        return false;
    }
    // Without this a sequence could become its own parent, and a walk up the parents would never
    // end.
    for (TweenCore* up = s; up; up = up->parent)
        if (up == child.get()) {
            Log::Error(where + "a sequence cannot contain itself");
            return false;
        }
    // An endless child would have no end for later items to follow.
    if (child->loops < 0) {
        Log::Warning(where + "an endless tween plays one loop inside a sequence");
        child->loops = 1;
    }
    if (child->speedBased) {
        Log::Warning(where + "a speed-based tween inside a sequence takes its speed as seconds");
        child->speedBased = false;
    }
    child->parent = s;
    // A tween paused before it was added is set playing again.
    child->playing = true;
    ++TweenInternal::departures;
    return true;
}

Sequence Sequence::Append(Tween tween) {
    if (Adopt(tween, "Append")) Place(*Live(), tween.Core(), Live()->duration);
    return *this;
}

Sequence Sequence::Join(Tween tween) {
    // Starts with the tween placed last, also when Insert placed it: after A at 0 and B appended
    // at 2, a joined tween starts at 2.
    if (Adopt(tween, "Join")) Place(*Live(), tween.Core(), Live()->Extras().lastPlacedStart);
    return *this;
}

Sequence Sequence::Insert(float seconds, Tween tween) {
    const double at = CheckedTime(seconds, "Insert");
    if (Adopt(tween, "Insert")) Place(*Live(), tween.Core(), at);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    const double interval = CheckedTime(seconds, "AppendInterval");
    // Only the end moves. The next Append starts after the gap, while Join still lines up with the
    // last tween.
    if (TweenCore* s = Buildable(Live(), "AppendInterval")) s->duration += interval;
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
    const double interval = CheckedTime(seconds, "PrependInterval");
    if (TweenCore* s = Buildable(Live(), "PrependInterval")) {
        TweenInternal::TweenExtras& x = s->Extras();
        for (auto& item : x.items) item.start += interval;
        for (auto& callback : x.callbacks) callback.time += interval;
        // Moves along with the items, or a later Join would start too early by the interval.
        x.lastPlacedStart += interval;
        s->duration += interval;
    }
    return *this;
}

// The callback sits at the current end and adds no length, so a tween appended next starts at the
// same time.
Sequence Sequence::AppendCallback(TweenCallback callback) {
    if (TweenCore* s = Buildable(Live(), "AppendCallback"))
        s->Extras().callbacks.push_back({s->duration, std::move(callback), s->Extras().nextOrder++});
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, TweenCallback callback) {
    const double at = CheckedTime(seconds, "InsertCallback");
    if (TweenCore* s = Buildable(Live(), "InsertCallback")) {
        s->Extras().callbacks.push_back({at, std::move(callback), s->Extras().nextOrder++});
        // A callback past the end stretches the sequence to reach it: at 5 in a 3 s sequence makes
        // it 5 s.
        s->duration = std::max(s->duration, at);
    }
    return *this;
}

}  // namespace Engine
