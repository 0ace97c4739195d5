/*
 * Implements the Tween handle, a thin front over a shared TweenCore. Methods reach the core
 * through Live(), which gives null for an empty handle or an inactive core, so calls on a dead
 * tween change nothing and queries return zero, false or empty values. Settings write core fields,
 * and those that shape the timeline pass TimingOpen first. Control calls pass Controllable, which
 * refuses nested tweens, then leave moving, rewinding, completing and killing to the TweenInternal
 * functions. Setters return a copy of the handle that shares the same core, which is what makes
 * chaining work.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

using TweenInternal::TweenCore;

namespace {

// Timing settings shape the start-up; once a tween has started (or a sequence took it),
// changing them would tear its timeline.
bool TimingOpen(TweenCore& core, const char* setting) {
    // Tested first so that a nested tween gets the sequence message, whatever its own progress.
    if (core.parent) {
        Log::Warning(std::string("Tween.") + setting + " ignored: the tween is already in a sequence");
        return false;
    }
    // Any one of the three signs counts as started. A tween still waiting out its delay, with
    // nothing captured, remains open to changes.
    if (core.captured || core.delayDone || core.elapsed > 0.0) {
        Log::Warning(std::string("Tween.") + setting + " ignored: the tween has already started");
        return false;
    }
    return true;
}

// Nested tweens play as their sequence says.
bool Controllable(TweenCore& core, const char* operation) {
    if (!core.parent) return true;
    Log::Warning(std::string("Tween.") + operation + " ignored: the tween is controlled by its sequence");
    return false;
}

// Turns Unset into a real ease: the manager's default, or OutQuad when no manager exists yet. The
// result is stored, so a later change of the default does not reach this tween.
Ease ResolvedEase(Ease ease) {
    if (ease != Ease::Unset) return ease;
    auto* manager = TweenInternal::TweenManager::Existing();
    return manager ? manager->DefaultEase() : Ease::OutQuad;
}

}  // namespace

TweenCore* Tween::Live() const { return core_ && core_->active ? core_.get() : nullptr; }

// ---- settings ----

Tween Tween::SetEase(Ease ease) {
    if (auto* c = Live()) {
        c->ease = ResolvedEase(ease);
        // hasCurve mirrors whether a curve is stored, so both are cleared together; a leftover
        // curve would contradict the named ease. extras may be null, hence the test.
        if (c->extras) c->extras->curve = nullptr;
        c->hasCurve = false;
    }
    return *this;
}

Tween Tween::SetEase(EaseCurve curve) {
    if (auto* c = Live()) {
        if (curve) {
            c->Extras().curve = std::move(curve);
        } else {
            // An empty curve means going back to the default ease, not keeping the previous one.
            if (c->extras) c->extras->curve = nullptr;
            c->ease = ResolvedEase(Ease::Unset);
        }
        // Worked out after both branches so that the flag agrees with what is stored.
        c->hasCurve = c->extras && c->extras->curve;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    // Runs before Live(), so a bad number throws even on a dead handle. SetLoops does the same.
    if (!std::isfinite(seconds) || seconds < 0.0f)
        throw std::invalid_argument("Tween.SetDelay: seconds must be finite and >= 0, not " + std::to_string(seconds));
    if (auto* c = Live(); c && TimingOpen(*c, "SetDelay")) c->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) {
    if (loops < -1) throw std::invalid_argument("Tween.SetLoops: loops must be -1 (endless) or more, not " + std::to_string(loops));
    if (auto* c = Live(); c && TimingOpen(*c, "SetLoops")) {
        // 0 is taken as a single play, so the stored count is either -1 for endless or at least 1.
        c->loops = loops == 0 ? 1 : loops;
        c->loopType = type;
    }
    return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) {
    if (auto* c = Live()) c->unscaled = ignoreTimeScale;
    return *this;
}

Tween Tween::SetRecyclable(bool recyclable) {
    if (auto* c = Live()) c->recyclable = recyclable;
    return *this;
}

Tween Tween::SetSpeedBased(bool speedBased) {
    if (auto* c = Live(); c && TimingOpen(*c, "SetSpeedBased")) {
        if (c->kind == TweenInternal::CoreKind::Sequence) {
            Log::Warning("Tween.SetSpeedBased ignored: sequences have no speed");
        } else {
            c->speedBased = speedBased;
        }
    }
    return *this;
}

Tween Tween::SetSnapping(bool snapping) {
    // Not held to TimingOpen, so it can be changed while the tween plays.
    if (auto* c = Live()) c->snapping = snapping;
    return *this;
}

Tween Tween::SetRelative(bool relative) {
    if (auto* c = Live(); c && TimingOpen(*c, "SetRelative")) c->relative = relative;
    return *this;
}

Tween Tween::From(bool relative) {
    auto* c = Live();
    if (!c || !TimingOpen(*c, "From")) return *this;
    // A second call would swap the ends again, taking the already exchanged goal for the given
    // value.
    if (c->isFrom) {
        Log::Warning("Tween.From ignored: the tween already plays from its given value");
        return *this;
    }
    // Living can end the tween, for instance when its target is gone. The warning is therefore
    // kept for a tween that is still active and simply has no plugin.
    if (!c->plugin || !TweenInternal::Living(*c)) {
        if (c->active) Log::Warning("Tween.From ignored: this kind of tween has no From mode");
        return *this;
    }
    // Stays false unless the plugin reports success. The active test below then separates a plugin
    // that refused from a tween that ended during the call.
    bool done = false;
    TweenInternal::Guarded(*c, [&] { done = c->plugin->From(relative); });
    if (done) c->isFrom = true;
    else if (c->active) Log::Warning("Tween.From ignored: this kind of tween has no From mode");
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) {
    if (auto* c = Live()) c->autoKill = autoKill;
    return *this;
}

Tween Tween::SetId(std::string id) {
    if (auto* c = Live()) c->Extras().id = std::move(id);
    return *this;
}

Tween Tween::SetTarget(Object* target) {
    if (auto* c = Live()) {
        // Kept beside the Ref so that a tween given no target can be told from one whose target
        // has gone.
        c->hasTarget = target != nullptr;
        c->target = Ref<Object>(target);
        if (target && !target->IsAlive()) TweenInternal::Living(*c);  // dies at once
    }
    return *this;
}

// ---- callbacks ----

Tween Tween::OnStart(TweenCallback callback) {
    if (auto* c = Live()) c->Extras().onStart = std::move(callback);
    return *this;
}
Tween Tween::OnPlay(TweenCallback callback) {
    if (auto* c = Live()) c->Extras().onPlay = std::move(callback);
    return *this;
}
Tween Tween::OnUpdate(TweenCallback callback) {
    if (auto* c = Live()) {
        TweenInternal::TweenExtras& x = c->Extras();
        x.onUpdate = std::move(callback);
        // One flag covers two callbacks, so it is recomputed from both: clearing onUpdate must not
        // switch it off while onStepComplete is set.
        c->hasStepCallbacks = x.onUpdate || x.onStepComplete;
    }
    return *this;
}
Tween Tween::OnStepComplete(TweenCallback callback) {
    if (auto* c = Live()) {
        TweenInternal::TweenExtras& x = c->Extras();
        x.onStepComplete = std::move(callback);
        c->hasStepCallbacks = x.onUpdate || x.onStepComplete;
    }
    return *this;
}
Tween Tween::OnWaypointChange(std::function<void(int)> callback) {
    if (auto* c = Live()) c->Extras().onWaypointChange = std::move(callback);
    return *this;
}
Tween Tween::OnPause(TweenCallback callback) {
    if (auto* c = Live()) c->Extras().onPause = std::move(callback);
    return *this;
}
Tween Tween::OnComplete(TweenCallback callback) {
    if (auto* c = Live()) c->Extras().onComplete = std::move(callback);
    return *this;
}
Tween Tween::OnKill(TweenCallback callback) {
    if (auto* c = Live()) c->Extras().onKill = std::move(callback);
    return *this;
}

// ---- control ----

void Tween::Kill(bool complete) {
    auto* c = Live();
    if (!c || !Controllable(*c, "Kill")) return;
    // Completing has to come first, while the core is still active; killing alone leaves the
    // values where they are.
    if (complete) TweenInternal::CompleteCore(*c);
    TweenInternal::KillCore(*c, true);
}

void Tween::Complete() {
    if (auto* c = Live(); c && Controllable(*c, "Complete")) TweenInternal::CompleteCore(*c);
}

void Tween::Pause() {
    auto* c = Live();
    // An already paused tween returns here, so onPause does not fire twice.
    if (!c || !Controllable(*c, "Pause") || !c->playing) return;
    // Set before the callback, so that code in onPause sees the tween as paused and may call Play.
    c->playing = false;
    TweenInternal::Fire(*c, c->ExtrasOrNone().onPause);
}

void Tween::Play() {
    auto* c = Live();
    if (!c || !Controllable(*c, "Play") || c->playing) return;
    if (c->complete && !c->backwards) return;  // nothing left to play forwards
    // Backwards at time 0 has nothing left to play, the mirror of the case above.
    if (c->backwards && c->elapsed <= 0.0) return;
    c->playing = true;
    // During the delay the tween resumes without firing onPlay from here.
    if (c->delayDone) TweenInternal::Fire(*c, c->ExtrasOrNone().onPlay);
}

void Tween::TogglePause() {
    auto* c = Live();
    if (!c) return;
    // Goes through the public calls so that their nesting checks and callbacks apply.
    if (c->playing) Pause();
    else Play();
}

void Tween::Restart(bool includeDelay) {
    auto* c = Live();
    if (!c || !Controllable(*c, "Restart")) return;
    // Restart plays forwards even after a Flip, while Rewind keeps the direction.
    c->backwards = false;
    TweenInternal::RewindCore(*c, includeDelay);
    // Rewinding can end the tween, so it is checked again before playing is set and a callback
    // runs.
    if (!TweenInternal::Living(*c)) return;
    c->playing = true;
    if (c->delayDone) TweenInternal::Fire(*c, c->ExtrasOrNone().onPlay);
}

void Tween::Rewind(bool includeDelay) {
    auto* c = Live();
    if (!c || !Controllable(*c, "Rewind")) return;
    TweenInternal::RewindCore(*c, includeDelay);
    // Leaves the tween paused without firing onPause.
    if (c->active) c->playing = false;
}

void Tween::Flip() {
    // Changes direction only; a paused tween stays paused.
    if (auto* c = Live(); c && Controllable(*c, "Flip")) c->backwards = !c->backwards;
}

void Tween::Goto(float seconds, bool andPlay) {
    auto* c = Live();
    if (!c || !Controllable(*c, "Goto")) return;
    // The delay is marked as used up before the move, so Goto(0) lands at the start of the motion
    // and not of the delay.
    c->delayDone = true;
    c->delayElapsed = c->delay;
    // A NaN or infinite time counts as 0. A false result means there is nothing further to set.
    if (!TweenInternal::MoveTo(*c, std::isfinite(seconds) ? seconds : 0.0, false)) return;
    // A jump that completes the tween ignores andPlay.
    if (c->complete) return;
    c->playing = andPlay;
}

// ---- state ----

bool Tween::IsActive() const {
    auto* c = Live();
    // More than a query: Living can end a tween whose target is gone.
    return c && TweenInternal::Living(*c);
}
bool Tween::IsPlaying() const {
    auto* c = Live();
    if (!c) return false;
    // A nested tween's own playing flag is not used. It plays while its sequence does, after its
    // delay and before its completion.
    if (c->parent) return c->parent->active && c->parent->playing && c->delayDone && !c->complete;
    return c->playing;
}
bool Tween::IsComplete() const {
    auto* c = Live();
    return c && c->complete;
}
bool Tween::IsBackwards() const {
    auto* c = Live();
    return c && c->backwards;
}
bool Tween::IsInitialized() const {
    // The same three signs as in TimingOpen, whereas HasStarted asks only about the delay.
    auto* c = Live();
    return c && (c->captured || c->delayDone || c->elapsed > 0.0);
}
bool Tween::HasStarted() const {
    auto* c = Live();
    return c && c->delayDone;
}
float Tween::Elapsed(bool includeLoops) const {
    auto* c = Live();
    if (!c) return 0.0f;
    if (includeLoops || c->duration <= 0.0) return static_cast<float>(c->elapsed);
    // Returned directly because the subtraction below would give 0 once the last loop is counted:
    // 3 loops of 2 seconds end at 6 - 3 * 2.
    if (c->complete) return static_cast<float>(c->duration);
    // Time within the current loop: 5 seconds into loops of 2 seconds, with 2 completed, gives 1.
    return static_cast<float>(c->elapsed - c->completedLoops * c->duration);
}
float Tween::Duration(bool includeLoops) const {
    auto* c = Live();
    if (!c) return 0.0f;
    return static_cast<float>(includeLoops ? TweenInternal::FullDuration(*c) : c->duration);
}
float Tween::Delay() const {
    auto* c = Live();
    return c ? c->delay : 0.0f;
}
int Tween::Loops() const {
    auto* c = Live();
    // SetLoops never stores 0, so 0 here points to a dead or empty handle.
    return c ? c->loops : 0;
}
int Tween::CompletedLoops() const {
    auto* c = Live();
    return c ? c->completedLoops : 0;
}
std::string Tween::GetId() const {
    auto* c = Live();
    return c ? c->ExtrasOrNone().id : std::string();
}
Object* Tween::GetTarget() const {
    auto* c = Live();
    return c ? c->target.Get() : nullptr;
}
bool Tween::IsNested() const {
    auto* c = Live();
    return c && c->parent;
}

}  // namespace Engine
