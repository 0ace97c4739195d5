#include <algorithm>
#include <cmath>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    Vector3 velocity3 = velocity;
    Vector3 result =
        Vector3::SmoothDamp(current, target, velocity3, smoothTime, maxSpeed, deltaTime);
    velocity = velocity3;
    return result;
}

// The spring of Mathf::SmoothDamp, with the step limited by length rather than per axis so that
// a diagonal move is as fast as a straight one.
Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;

    Vector3 change = current - target;
    if (change.SqrMagnitude() > maxChange * maxChange) {
        change = change / change.Magnitude() * maxChange;
    }
    Vector3 limitedTarget = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = limitedTarget + (change + temp) * decay;
    // Past the target means the step overshot it: stop there. Sitting exactly on the target with
    // speed left counts too, since any move from there leads away.
    Vector3 toTarget = target - current;
    if (toTarget.SqrMagnitude() == 0.0f || Dot(toTarget, output - target) > 0.0f) {
        output = target;
        velocity = Zero();
    }
    return output;
}

}  // namespace Engine
