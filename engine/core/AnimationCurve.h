#pragma once
// A keyframed curve of one value over time, as authored for eases, fades and scales.
// Between two keys the value follows a cubic Hermite segment shaped by the out-tangent of
// the first key and the in-tangent of the second (slopes in value per second). An infinite
// tangent holds the earlier key's value until the next key (a step). Outside the keys the
// wrap modes decide: clamp holds the end value, loop repeats, ping-pong runs back and forth.
#include <cstddef>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

enum class CurveWrap { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys at equal times keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1); an empty span gives a constant v0.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    // Flat at both ends: starts and stops smoothly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 for a curve without keys; the key's value for a single key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return keys_; }
    size_t Length() const { return keys_.size(); }
    // Inserts in time order and returns the key's index.
    size_t AddKey(const Keyframe& key);
    void SetKeys(std::vector<Keyframe> keys);

    CurveWrap PreWrap() const { return pre_; }
    CurveWrap PostWrap() const { return post_; }
    void SetPreWrap(CurveWrap wrap) { pre_ = wrap; }
    void SetPostWrap(CurveWrap wrap) { post_ = wrap; }

    friend bool operator==(const AnimationCurve& a, const AnimationCurve& b);

private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
    CurveWrap pre_ = CurveWrap::Clamp;
    CurveWrap post_ = CurveWrap::Clamp;
};

}  // namespace Engine
