/*
 * Keeps the keys sorted by time and evaluates in two steps: Evaluate brings the time into the key
 * range by the wrap modes and answers the ends itself, then EvaluateInside blends the two keys
 * around it. The binary searches rely on the sorted order, so SetKeys and AddKey both maintain it.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // An empty span would divide by zero in the slope.
    if (t1 == t0) return AnimationCurve({{t0, v0, 0.0f, 0.0f}});
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t1 == t0) return AnimationCurve({{t0, v0, 0.0f, 0.0f}});
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

size_t AnimationCurve::AddKey(const Keyframe& key) {
    // upper_bound places the new key after existing ones at the same time, the same order SetKeys
    // gets from its stable sort.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<size_t>(keys_.insert(at, key) - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN compares false with everything, so it would slip past both end checks below and leave
    // EvaluateInside without a next key.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    if ((time < first || time > last) && span > 0.0f) {
        const CurveWrap wrap = time < first ? pre_ : post_;
        if (wrap == CurveWrap::Loop) {
            // fmod keeps the sign of its argument, so adding the span and reducing again makes the
            // phase non-negative. With keys from 0 to 2, time -0.5 gives -0.5, then 1.5.
            time = first + std::fmod(std::fmod(time - first, span) + span, span);
        } else if (wrap == CurveWrap::PingPong) {
            // A full cycle is there and back, two spans long. With keys from 0 to 2, time 3 has
            // phase 3 and is mirrored to 1.
            float phase = std::fmod(std::fmod(time - first, 2.0f * span) + 2.0f * span, 2.0f * span);
            time = first + (phase <= span ? phase : 2.0f * span - phase);
        }
    }
    if (time <= first) return keys_.front().value;
    if (time >= last) return keys_.back().value;
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // Needs a time strictly between the first and last key, so that next has a key before it and
    // is not the end. Among keys at equal times, the last one becomes a.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. From
    // value 0 to 10 over 2 seconds with flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and
    // a value of 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool operator==(const AnimationCurve& a, const AnimationCurve& b) {
    if (a.pre_ != b.pre_ || a.post_ != b.post_ || a.keys_.size() != b.keys_.size()) return false;
    for (size_t i = 0; i < a.keys_.size(); ++i) {
        const Keyframe& x = a.keys_[i];
        const Keyframe& y = b.keys_[i];
        if (x.time != y.time || x.value != y.value || x.inTangent != y.inTangent || x.outTangent != y.outTangent)
            return false;
    }
    return true;
}

}  // namespace Engine
