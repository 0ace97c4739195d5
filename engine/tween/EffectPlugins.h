#pragma once
// Inside the tween library: the transform effects (punch, shake, jump, path) as plugins.
// Punches and shakes act on the local pose and end where they started.
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Path.h"
#include "engine/tween/TweenCore.h"

namespace Engine::TweenInternal {

enum class PoseChannel { Position, Rotation, Scale };

// Out towards start + punch, then swinging back through the start with shrinking swings.
// Rotation punches are Euler degrees applied on top of the start rotation.
std::unique_ptr<TweenPlugin> MakePunch(Transform& transform, PoseChannel channel, const Vector3& punch, int vibrato,
                                       float elasticity);
// Random offsets within strength (per axis), each roughly opposite the last.
std::unique_ptr<TweenPlugin> MakeShake(Transform& transform, PoseChannel channel, const Vector3& strength,
                                       float duration, int vibrato, float randomness, bool fadeOut);
std::unique_ptr<TweenPlugin> MakeJump(Transform& transform, const Vector3& end, float power, int jumps);
// From the position at the start through the waypoints; local positions when `local`.
std::unique_ptr<TweenPlugin> MakePath(Transform& transform, bool local, std::vector<Vector3> waypoints,
                                      const PathOptions& options);

}  // namespace Engine::TweenInternal
