#pragma once
// Easing curves: how a tween's progress (0 at its start, 1 at its end) turns into the share of
// the change applied. The named curves follow Penner's equations; Back overshoots by 1.70158.
#include <functional>

namespace Engine {

enum class Ease {
    Unset = 0,  // the library's default ease (OutQuad unless Tweens::SetDefaultEase says else)
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// An authored curve: progress in 0..1 to the share of the change (may leave 0..1 to overshoot).
using EaseCurve = std::function<float(float)>;

// The curve's value at progress t (0..1). Unset reads as Linear here; the tween library
// resolves Unset to its default ease before it gets this far.
float EvaluateEase(Ease ease, float t);

}  // namespace Engine
