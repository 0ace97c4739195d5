#pragma once
// Inside the tween library: tweens of a value read and written through a getter and a setter
// (float, Vector2, Vector3, Color), and of a rotation (Quaternion, the short way round).
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/math/Color.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace Engine::TweenInternal {

inline float Magnitude(float v) { return std::fabs(v); }
inline float Magnitude(const Vector2& v) { return v.Magnitude(); }
inline float Magnitude(const Vector3& v) { return v.Magnitude(); }
inline float Magnitude(const Color& c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }

inline float Snapped(float v) { return Mathf::Round(v); }
inline Vector2 Snapped(const Vector2& v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }
inline Vector3 Snapped(const Vector3& v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
inline Color Snapped(const Color& c) { return c; }  // channels are fractions: nothing to round

// Getter and Setter are callables; tween kinds stepped by the thousand pass their own small
// types so that a step calls them directly. What a step reads (the start, the change and the
// setter) comes first, on the plugin's first cache line.
template <class T, class Getter = std::function<T()>, class Setter = std::function<void(T)>>
class alignas(64) ValuePlugin final : public TweenPlugin {
public:
    ValuePlugin(Getter getter, Setter setter, const T& end)
        : setter_(std::move(setter)), getter_(std::move(getter)), end_(end) {}

    void Startup(bool relative) override {
        if (!fromSet_) start_ = getter_();
        if (relative) end_ = start_ + end_;
        change_ = end_ - start_;
    }

    void Apply(TweenCore&, const TweenProgress& p) override {
        T value = start_ + change_ * (p.eased + static_cast<float>(p.loop));
        setter_(p.snapping ? Snapped(value) : value);
    }

    float Distance() const override { return Magnitude(change_); }

    bool From(bool relative) override {
        const T current = getter_();
        start_ = relative ? current + end_ : end_;
        end_ = current;
        fromSet_ = true;
        setter_(start_);
        return true;
    }

private:
    T start_{};
    T change_{};
    Setter setter_;
    Getter getter_;
    T end_{};
    bool fromSet_ = false;
};

class QuaternionPlugin final : public TweenPlugin {
public:
    QuaternionPlugin(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                     const Quaternion& end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Startup(bool relative) override {
        if (!fromSet_) start_ = getter_();
        if (relative) end_ = end_ * start_;
    }

    void Apply(TweenCore&, const TweenProgress& p) override {
        Quaternion value = Quaternion::SlerpUnclamped(start_, end_, p.eased);
        if (p.loop > 0) {
            // Incremental loops turn on by the whole change once per finished loop.
            float angle = 0.0f;
            Vector3 axis;
            (end_ * Quaternion::Inverse(start_)).ToAngleAxis(angle, axis);
            if (angle > 180.0f) angle -= 360.0f;
            value = Quaternion::AngleAxis(angle * static_cast<float>(p.loop), axis) * value;
        }
        setter_(value);
    }

    float Distance() const override { return Quaternion::Angle(start_, end_); }

    bool From(bool relative) override {
        const Quaternion current = getter_();
        start_ = relative ? end_ * current : end_;
        end_ = current;
        fromSet_ = true;
        setter_(start_);
        return true;
    }

private:
    std::function<Quaternion()> getter_;
    std::function<void(Quaternion)> setter_;
    Quaternion start_;
    Quaternion end_;
    bool fromSet_ = false;
};

}  // namespace Engine::TweenInternal
