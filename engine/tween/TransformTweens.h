#pragma once
// Tweens of transforms: moves, rotations, scales, rect positions and sizes, and the effects
// (punch, shake, jump, paths). Each tween's target is the transform, so it dies with it.
// Start values are read when the tween starts (after its delay), not when it is made.
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace Engine {

enum class RotateMode {
    Fast,  // the short way round to the end rotation
    Full,  // the Euler angles move as given: (0, 0, 720) turns twice
};

namespace Tweens {

// ---- moves (world, then local; the axis forms leave the other axes alone) ----
Tween Move(Transform& transform, Vector3 end, float duration, bool snapping = false);
Tween MoveX(Transform& transform, float end, float duration, bool snapping = false);
Tween MoveY(Transform& transform, float end, float duration, bool snapping = false);
Tween MoveZ(Transform& transform, float end, float duration, bool snapping = false);
Tween MoveXY(Transform& transform, Vector2 end, float duration, bool snapping = false);
Tween LocalMove(Transform& transform, Vector3 end, float duration, bool snapping = false);
Tween LocalMoveX(Transform& transform, float end, float duration, bool snapping = false);
Tween LocalMoveY(Transform& transform, float end, float duration, bool snapping = false);
Tween LocalMoveZ(Transform& transform, float end, float duration, bool snapping = false);
Tween LocalMoveXY(Transform& transform, Vector2 end, float duration, bool snapping = false);

// ---- rotations: Euler degrees ----
Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

// ---- local scale ----
Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);  // all three axes
Tween ScaleX(Transform& transform, float end, float duration);
Tween ScaleY(Transform& transform, float end, float duration);
Tween ScaleZ(Transform& transform, float end, float duration);

// ---- UI rects ----
Tween AnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping = false);
Tween AnchorPos3D(RectTransform& rect, Vector3 end, float duration, bool snapping = false);
Tween SizeDelta(RectTransform& rect, Vector2 end, float duration, bool snapping = false);

// ---- punches: out to start + punch and back with shrinking swings (vibrato of them);
// elasticity 0..1 is how far the swings go past the start. Local pose; ends at the start. ----
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// Euler degrees on top of the start rotation.
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// ---- shakes: vibrato offsets a second, each within strength (per axis for a vector) and
// turned up to `randomness` degrees (0..180) from the opposite of the last; with fadeOut they
// shrink to nothing. Local pose; ends at the start. A single-number strength shakes position
// and scale in X and Y, and rotation about Z. ----
Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, float strength = 90.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, float strength = 1.0f, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

// ---- jump: to the world point in `jumps` hops of `power` height (up the Y axis) ----
Tween Jump(Transform& transform, Vector3 end, float power, int jumps, float duration, bool snapping = false);

// ---- paths: from the position at the start through the waypoints, at even speed. The
// waypoint callback gets the index of the point reached: 0 is the start position, 1 the first
// waypoint; a closed path reports 0 again at its end. ----
Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathOptions options = {});
Tween LocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathOptions options = {});

}  // namespace Tweens
}  // namespace Engine
