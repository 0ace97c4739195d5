#pragma once
// Making tweens and controlling all of them. Every tween belongs to the current runtime and
// is updated in its frame's Tweens phase (after Update and routines), on scaled time unless
// SetUpdate(true) says real time.
//
// Timing: a new tween stands at elapsed 0 and first advances in the Tweens phase of the frame
// after the one that made it (also when made inside another tween's callback). So a 1 s tween
// made during frame N completes in the first frame whose deltas since frame N add up to 1 s.
//
// Lifetime: a tween is killed when it completes (unless SetAutoKill(false)), by Kill, or
// without any callback when its target is destroyed. No callback runs on a destroyed target;
// a throwing callback is logged ("Tween callback") and the tween goes on.
//
// Helpers for other kinds of targets are one line on top of To() with SetTarget(owner), e.g.
//   Tweens::To([r] { return r->GetColor(); }, [r](Color c) { r->SetColor(c); }, end, d).SetTarget(r);
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine::Tweens {

// ---- generic tweens: from the getter's value when the tween starts to the end value ----
// Throw std::invalid_argument for an empty getter or setter or a negative duration.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
// Turns the short way round.
Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration);
// A value with no object behind it: onValue gets each new value. Bind an owner with SetTarget.
Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);

// Runs the callback after the delay (real time with ignoreTimeScale). With an owner, the
// call dies with it.
Tween DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale = false);
Tween DelayedCall(Object* owner, float seconds, TweenCallback callback, bool ignoreTimeScale = false);

Sequence NewSequence();

// ---- settings ----
// The ease of new tweens and of Ease::Unset (OutQuad until changed). Unset restores OutQuad.
void SetDefaultEase(Ease ease);
Ease DefaultEase();
// Room for this many tweens and sequences; more are made as needed. Negative numbers throw.
void SetCapacity(int tweens, int sequences);

// ---- every top-level tween (nested tweens follow their sequences) ----
void PauseAll();
void PlayAll();
// Returns how many were killed.
int KillAll(bool complete = false);
std::vector<Tween> PausedTweens();
std::vector<Tween> PlayingTweens();
int TotalPlaying();
// By target (the exact object); each returns how many tweens it touched.
int Kill(const Object* target, bool complete = false);
int Pause(const Object* target);
int Play(const Object* target);
int KillById(std::string_view id, bool complete = false);

}  // namespace Engine::Tweens
