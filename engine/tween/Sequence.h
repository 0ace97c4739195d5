#pragma once
// A timeline of tweens, intervals and callbacks played as one tween. Build it before it
// starts (Tweens::NewSequence(), then Append, Join, Insert ...); from then on it controls its
// tweens: they do not update, pause or die on their own, and their time-scale setting is the
// sequence's. A nested tween's delay counts as part of its place on the timeline.
//
// Sequences ease their whole timeline linearly unless SetEase says otherwise. Their callbacks
// run when the playhead reaches their time, in either direction of play; Rewind and Restart
// move it back without running them. Incremental loops play as restarting loops.
#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenInternal::TweenCore> core) : Tween(std::move(core)) {}

    // ---- building (refused, with a logged error, once the sequence has started) ----
    // At the end of the timeline.
    Sequence Append(Tween tween);
    // At the start of the item appended, joined or inserted last, running alongside it.
    Sequence Join(Tween tween);
    // At an absolute time (seconds from the timeline's start).
    Sequence Insert(float seconds, Tween tween);
    Sequence AppendInterval(float seconds);
    // Shifts everything already placed later by the interval.
    Sequence PrependInterval(float seconds);
    Sequence AppendCallback(TweenCallback callback);
    Sequence InsertCallback(float seconds, TweenCallback callback);

    // ---- the Tween settings, returning the sequence for further building ----
    Sequence SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Sequence SetEase(EaseCurve curve) { return Self(Tween::SetEase(std::move(curve))); }
    Sequence SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
    Sequence SetUpdate(bool ignoreTimeScale) { return Self(Tween::SetUpdate(ignoreTimeScale)); }
    Sequence SetRecyclable(bool recyclable = true) { return Self(Tween::SetRecyclable(recyclable)); }
    Sequence SetAutoKill(bool autoKill = true) { return Self(Tween::SetAutoKill(autoKill)); }
    Sequence SetId(std::string id) { return Self(Tween::SetId(std::move(id))); }
    Sequence SetTarget(Object* target) { return Self(Tween::SetTarget(target)); }
    Sequence OnStart(TweenCallback callback) { return Self(Tween::OnStart(std::move(callback))); }
    Sequence OnPlay(TweenCallback callback) { return Self(Tween::OnPlay(std::move(callback))); }
    Sequence OnUpdate(TweenCallback callback) { return Self(Tween::OnUpdate(std::move(callback))); }
    Sequence OnStepComplete(TweenCallback callback) { return Self(Tween::OnStepComplete(std::move(callback))); }
    Sequence OnPause(TweenCallback callback) { return Self(Tween::OnPause(std::move(callback))); }
    Sequence OnComplete(TweenCallback callback) { return Self(Tween::OnComplete(std::move(callback))); }
    Sequence OnKill(TweenCallback callback) { return Self(Tween::OnKill(std::move(callback))); }

private:
    Sequence Self(const Tween&) const { return *this; }
    // Checks that the tween may be placed and takes it out of the manager's hands.
    bool Adopt(Tween& tween, const char* operation);
};

}  // namespace Engine
