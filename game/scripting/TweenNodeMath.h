#pragma once
// What the tween nodes share: the operation on a value and tweens restricted to the axes of a
// mask, each step writing only those axes and keeping the others at their value of the moment.
#include <functional>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "game/scripting/DoableTweenNode.h"

namespace Doable::TweenNodeMath {

inline float Multiply(float a, float b) { return a * b; }
inline Engine::Vector2 Multiply(Engine::Vector2 a, Engine::Vector2 b) { return Engine::Vector2::Scale(a, b); }
inline Engine::Vector3 Multiply(const Engine::Vector3& a, const Engine::Vector3& b) { return Engine::Vector3::Scale(a, b); }
inline Engine::Color Multiply(const Engine::Color& a, const Engine::Color& b) { return a * b; }

// The target: current + value, current × value (component by component) or value.
template <class V>
V Operate(OperationType operation, const V& current, const V& value) {
    switch (operation) {
        case OperationType::Add: return current + value;
        case OperationType::Multiply: return Multiply(current, value);
        case OperationType::Set: break;
    }
    return value;
}

inline float& AxisOf(Engine::Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// A tween of the one or two parts of `mask` (bit i for part i of `size`) of a value, each step
// writing only those parts; none for a mask of more parts, which the caller tweens whole.
template <class V, class Part>
Engine::Tween PartsTween(int mask, int size, std::function<V()> get, std::function<void(V)> set, V target,
                         float duration, Part part) {
    int parts[4];
    int count = 0;
    for (int i = 0; i < size; ++i)
        if (mask & (1 << i)) parts[count++] = i;
    if (count == 1) {
        const int a = parts[0];
        return Engine::Tweens::To([get, a, part] { V v = get(); return part(v, a); },
                                  [get, set, a, part](float x) { V v = get(); part(v, a) = x; set(v); },
                                  part(target, a), duration);
    }
    if (count == 2) {
        const int a = parts[0], b = parts[1];
        return Engine::Tweens::To([get, a, b, part] { V v = get(); return Engine::Vector2{part(v, a), part(v, b)}; },
                                  [get, set, a, b, part](Engine::Vector2 p) {
                                      V v = get();
                                      part(v, a) = p.x;
                                      part(v, b) = p.y;
                                      set(v);
                                  },
                                  Engine::Vector2{part(target, a), part(target, b)}, duration);
    }
    return {};
}

// One tween of the axes of `mask` (X, Y, Z alone; a pair; or all) from their current values to
// the target's.
inline Engine::Tween AxisTween(Axis mask, std::function<Engine::Vector3()> get, std::function<void(Engine::Vector3)> set,
                               Engine::Vector3 target, float duration) {
    if (mask == Axis::All) return Engine::Tweens::To(std::move(get), std::move(set), target, duration);
    return PartsTween<Engine::Vector3>(static_cast<int>(mask), 3, std::move(get), std::move(set), target, duration,
                                       [](Engine::Vector3& v, int i) -> float& { return AxisOf(v, i); });
}

}  // namespace Doable::TweenNodeMath
