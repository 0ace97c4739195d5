/*
 * Builds tweens that move, turn, scale and resize transforms, plus the punch, shake, jump and path
 * effects. The public functions choose world or local space, an axis or a pose channel, and hand
 * over to shared helpers. Those helpers check arguments, wrap a getter and setter or an effect
 * into a plugin, and give MakeTween the plugin, the duration and the transform as target. The
 * getters and setters hold a Ref and touch the pose only when called. Bad counts, empty waypoint
 * lists and bad shake durations throw std::invalid_argument before a tween is made.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/tween/EffectPlugins.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValuePlugin.h"

namespace Engine::Tweens {

using TweenInternal::MakeTween;
using TweenInternal::PoseChannel;
using TweenInternal::ValuePlugin;

namespace {

// Makes a tween of one value from a getter and a setter. The target is passed only to bind the
// tween to it; the getter and setter must carry their own Ref. The plugin's accessor types stay at
// their defaults here, while PoseVector names its own.
template <class T, class Getter, class Setter>
Tween ValueOf(Transform& target, Getter getter, Setter setter, const T& end, float duration, bool snapping = false) {
    auto plugin = std::make_unique<ValuePlugin<T>>(std::move(getter), std::move(setter), end);
    return MakeTween(std::move(plugin), duration, &target).SetSnapping(snapping);
}

// An axis other than 0 or 1 reads z. The setter in AxisOf picks its component by the same rule, so
// the two must change together.
float AxisValue(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// One axis of a vector pose: read the vector, change one component, write it back.
template <class Read, class Write>
Tween AxisOf(Transform& transform, int axis, float end, float duration, bool snapping, Read read, Write write) {
    // The lambdas outlive this call, so they copy a Ref instead of capturing the reference
    // parameter.
    Ref<Transform> t(&transform);
    return ValueOf<float>(
        transform, [t, axis, read] { return AxisValue(read(*t), axis); },
        [t, axis, read, write](float v) {
            // Reading the vector afresh for each write keeps changes made to the other axes while
            // the tween runs: at pose (1, 5, 9), writing 2 to axis 0 gives (2, 5, 9). This is also
            // what lets an X and a Y tween run side by side on one transform.
            Vector3 value = read(*t);
            (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = v;
            write(*t, value);
        },
        end, duration, snapping);
}

// These six give world position, local position and local scale the same call shape, so AxisOf can
// take any of the pairs as its read and write.
Vector3 WorldPosition(Transform& t) { return t.Position(); }
void SetWorldPosition(Transform& t, const Vector3& v) { t.SetPosition(v); }
Vector3 LocalPosition(Transform& t) { return t.LocalPosition(); }
void SetLocalPosition(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
Vector3 LocalScale(Transform& t) { return t.LocalScale(); }
void SetLocalScale(Transform& t, const Vector3& v) { t.SetLocalScale(v); }

// One pose vector of a transform, read and written through its member functions.
template <Vector3 (Transform::*Read)() const, void (Transform::*Write)(const Vector3&)>
struct PoseVector {
    // Get and Set are named types because ValuePlugin takes them as template arguments. The member
    // function is a template argument too, so the accessor is fixed at compile time instead of
    // being stored in the object.
    struct Get {
        Ref<Transform> t;
        Vector3 operator()() const { return ((*t).*Read)(); }
    };
    struct Set {
        Ref<Transform> t;
        void operator()(const Vector3& v) const { ((*t).*Write)(v); }
    };
    static Tween Make(Transform& transform, Vector3 end, float duration, bool snapping) {
        Ref<Transform> t(&transform);
        auto plugin = std::make_unique<ValuePlugin<Vector3, Get, Set>>(Get{t}, Set{t}, end);
        return MakeTween(std::move(plugin), duration, &transform).SetSnapping(snapping);
    }
};

Tween MoveTo(Transform& transform, bool local, Vector3 end, float duration, bool snapping) {
    // The space is chosen once, when the tween is made; each branch instantiates its own plugin
    // type, so updates carry no local or world test.
    if (local)
        return PoseVector<&Transform::LocalPosition, &Transform::SetLocalPosition>::Make(transform, end, duration, snapping);
    return PoseVector<&Transform::Position, &Transform::SetPosition>::Make(transform, end, duration, snapping);
}

Tween MoveXYTo(Transform& transform, bool local, Vector2 end, float duration, bool snapping) {
    Ref<Transform> t(&transform);
    return ValueOf<Vector2>(
        transform,
        [t, local] {
            const Vector3 p = local ? t->LocalPosition() : t->Position();
            return Vector2(p.x, p.y);
        },
        [t, local](Vector2 v) {
            // z comes from the pose at the moment of writing, not from the start of the tween: if
            // other code raises z from 0 to 4 meanwhile, the next write keeps 4. The read and the
            // write must use the same space, or z would be converted wrongly under a moved parent.
            Vector3 p = local ? t->LocalPosition() : t->Position();
            p.x = v.x;
            p.y = v.y;
            if (local) t->SetLocalPosition(p);
            else t->SetPosition(p);
        },
        end, duration, snapping);
}

// The short way round. A relative end adds Euler angles, as the Full mode does.
class ShortestRotation final : public TweenInternal::TweenPlugin {
public:
    // Stores the goal only. start_ is filled by Startup or From, and end_ by Startup.
    ShortestRotation(Ref<Transform> t, bool local, Vector3 endEuler)
        : t_(std::move(t)), local_(local), endEuler_(endEuler) {}
    void Startup(bool relative) override {
        // From has already fixed the start, so the pose is not read again; a pose changed since
        // then would otherwise replace the given start.
        if (!fromSet_) start_ = local_ ? t_->LocalRotation() : t_->Rotation();
        // A relative end is summed as Euler angles and then turned into a quaternion: start (0,
        // 90, 0) plus (0, 45, 0) ends at (0, 135, 0). Whole turns are lost in the conversion, so a
        // relative (0, 0, 360) ends where it began.
        end_ = Quaternion::Euler(relative ? start_.EulerAngles() + endEuler_ : endEuler_);
    }
    void Apply(TweenInternal::TweenCore&, const TweenInternal::TweenProgress& p) override {
        // Unclamped, so an ease that overshoots carries the rotation past the end: an eased value
        // of 1.1 goes a tenth beyond it.
        const Quaternion value = Quaternion::SlerpUnclamped(start_, end_, p.eased);
        if (local_) t_->SetLocalRotation(value);
        else t_->SetRotation(value);
    }
    // Needs both ends, so it means something only after Startup has run.
    float Distance() const override { return Quaternion::Angle(start_, end_); }
    // Swaps the roles of the two ends: the given angles become the start and the current rotation
    // becomes the goal. With the transform at (0, 30, 0) and (0, 90, 0) given, it plays from 90 to
    // 30, or from 120 to 30 when relative.
    bool From(bool relative) override {
        const Quaternion current = local_ ? t_->LocalRotation() : t_->Rotation();
        start_ = Quaternion::Euler(relative ? current.EulerAngles() + endEuler_ : endEuler_);
        // Must follow the line that computes start_, which still needs the given angles.
        endEuler_ = current.EulerAngles();
        fromSet_ = true;
        // The start pose is written at once, so the transform jumps there when From is called and
        // not when the tween begins to play.
        if (local_) t_->SetLocalRotation(start_);
        else t_->SetRotation(start_);
        return true;
    }

private:
    Ref<Transform> t_;
    bool local_;
    // The given angles at first; after From, the angles the transform had when From was called.
    Vector3 endEuler_;
    Quaternion start_;
    Quaternion end_;
    bool fromSet_ = false;
};

Tween RotateTo(Transform& transform, bool local, Vector3 endEuler, float duration, RotateMode mode) {
    Ref<Transform> t(&transform);
    // Full tweens the three angles as a plain vector and never goes through a quaternion
    // difference, which is why turns beyond 360 degrees survive. The other mode goes to
    // ShortestRotation.
    if (mode == RotateMode::Full) {
        return ValueOf<Vector3>(
            transform, [t, local] { return local ? t->LocalEulerAngles() : t->EulerAngles(); },
            [t, local](Vector3 v) {
                if (local) t->SetLocalEulerAngles(v);
                else t->SetEulerAngles(v);
            },
            endEuler, duration);
    }
    return MakeTween(std::make_unique<ShortestRotation>(t, local, endEuler), duration, &transform);
}

// Throws when value is below minimum, naming the argument: jumps of 0 gives "Tweens: jumps must be
// 1 or more, not 0".
void CheckCount(int value, int minimum, const char* what) {
    if (value < minimum)
        throw std::invalid_argument(std::string("Tweens: ") + what + " must be " + std::to_string(minimum) +
                                    " or more, not " + std::to_string(value));
}

Tween Punch(Transform& transform, PoseChannel channel, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Zero swings are accepted; only a negative count throws.
    CheckCount(vibrato, 0, "vibrato");
    return MakeTween(TweenInternal::MakePunch(transform, channel, punch, vibrato, elasticity), duration, &transform);
}

Tween Shake(Transform& transform, PoseChannel channel, float duration, Vector3 strength, int vibrato, float randomness,
            bool fadeOut) {
    CheckCount(vibrato, 0, "vibrato");
    // The duration is checked here because MakeShake receives it as well, before MakeTween does.
    // The isfinite test is what catches NaN, since NaN < 0 is false.
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument("Tweens: shake duration must be finite and >= 0");
    return MakeTween(TweenInternal::MakeShake(transform, channel, strength, duration, vibrato, randomness, fadeOut),
                     duration, &transform);
}

Tween PathTo(Transform& transform, bool local, std::vector<Vector3> waypoints, float duration, const PathOptions& options) {
    // Both checks come before the list is moved into the plugin, so a refused call builds nothing.
    if (waypoints.empty()) throw std::invalid_argument("Tweens::Path: waypoints is empty");
    CheckCount(options.resolution, 1, "path resolution");
    return MakeTween(TweenInternal::MakePath(transform, local, std::move(waypoints), options), duration, &transform);
}

}  // namespace

// The world forms pass false for local and the Local forms pass true; otherwise the two groups are
// the same.
Tween Move(Transform& transform, Vector3 end, float duration, bool snapping) {
    return MoveTo(transform, false, end, duration, snapping);
}
Tween MoveX(Transform& transform, float end, float duration, bool snapping) {
    return AxisOf(transform, 0, end, duration, snapping, WorldPosition, SetWorldPosition);
}
Tween MoveY(Transform& transform, float end, float duration, bool snapping) {
    return AxisOf(transform, 1, end, duration, snapping, WorldPosition, SetWorldPosition);
}
Tween MoveZ(Transform& transform, float end, float duration, bool snapping) {
    return AxisOf(transform, 2, end, duration, snapping, WorldPosition, SetWorldPosition);
}
Tween MoveXY(Transform& transform, Vector2 end, float duration, bool snapping) {
    return MoveXYTo(transform, false, end, duration, snapping);
}
Tween LocalMove(Transform& transform, Vector3 end, float duration, bool snapping) {
    return MoveTo(transform, true, end, duration, snapping);
}
Tween LocalMoveX(Transform& transform, float end, float duration, bool snapping) {
    return AxisOf(transform, 0, end, duration, snapping, LocalPosition, SetLocalPosition);
}
Tween LocalMoveY(Transform& transform, float end, float duration, bool snapping) {
    return AxisOf(transform, 1, end, duration, snapping, LocalPosition, SetLocalPosition);
}
Tween LocalMoveZ(Transform& transform, float end, float duration, bool snapping) {
    return AxisOf(transform, 2, end, duration, snapping, LocalPosition, SetLocalPosition);
}
Tween LocalMoveXY(Transform& transform, Vector2 end, float duration, bool snapping) {
    return MoveXYTo(transform, true, end, duration, snapping);
}

Tween Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTo(transform, false, endEuler, duration, mode);
}
Tween LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTo(transform, true, endEuler, duration, mode);
}

// Scales offer no snapping argument, so false is passed here and in the axis forms.
Tween Scale(Transform& transform, Vector3 end, float duration) {
    return PoseVector<&Transform::LocalScale, &Transform::SetLocalScale>::Make(transform, end, duration, false);
}
// The number is an end value for each axis, not a factor: a scale of (1, 3, 1) tweened to 2 ends
// at (2, 2, 2).
Tween Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3(end, end, end), duration); }
Tween ScaleX(Transform& transform, float end, float duration) {
    return AxisOf(transform, 0, end, duration, false, LocalScale, SetLocalScale);
}
Tween ScaleY(Transform& transform, float end, float duration) {
    return AxisOf(transform, 1, end, duration, false, LocalScale, SetLocalScale);
}
Tween ScaleZ(Transform& transform, float end, float duration) {
    return AxisOf(transform, 2, end, duration, false, LocalScale, SetLocalScale);
}

Tween AnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    // The rect accessors are not on Transform, so the lambdas hold a Ref<RectTransform>, while
    // ValueOf takes the same object as its Transform target.
    Ref<RectTransform> r(&rect);
    return ValueOf<Vector2>(
        rect, [r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration,
        snapping);
}
Tween AnchorPos3D(RectTransform& rect, Vector3 end, float duration, bool snapping) {
    Ref<RectTransform> r(&rect);
    return ValueOf<Vector3>(
        rect, [r] { return r->AnchoredPosition3D(); }, [r](Vector3 v) { r->SetAnchoredPosition3D(v); }, end, duration,
        snapping);
}
Tween SizeDelta(RectTransform& rect, Vector2 end, float duration, bool snapping) {
    Ref<RectTransform> r(&rect);
    return ValueOf<Vector2>(
        rect, [r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, end, duration, snapping);
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, PoseChannel::Position, punch, duration, vibrato, elasticity);
}
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, PoseChannel::Scale, punch, duration, vibrato, elasticity);
}
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(transform, PoseChannel::Rotation, punch, duration, vibrato, elasticity);
}

// The single number becomes a vector with z at 0, so a strength of 2 shakes within (2, 2, 0) and
// leaves depth alone.
Tween ShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(transform, PoseChannel::Position, duration, {strength, strength, 0.0f}, vibrato, randomness, fadeOut);
}
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Shake(transform, PoseChannel::Position, duration, strength, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(transform, PoseChannel::Rotation, duration, {0.0f, 0.0f, strength}, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Shake(transform, PoseChannel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& transform, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(transform, PoseChannel::Scale, duration, {strength, strength, 0.0f}, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(transform, PoseChannel::Scale, duration, strength, vibrato, randomness, fadeOut);
}

Tween Jump(Transform& transform, Vector3 end, float power, int jumps, float duration, bool snapping) {
    // At least one hop is required, unlike the vibrato counts, which may be 0.
    CheckCount(jumps, 1, "jumps");
    return MakeTween(TweenInternal::MakeJump(transform, end, power, jumps), duration, &transform).SetSnapping(snapping);
}

// The waypoints are taken by value and moved all the way into the plugin, so a caller's temporary
// list is not copied and later changes to a caller's own list have no effect.
Tween Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathOptions options) {
    return PathTo(transform, false, std::move(waypoints), duration, options);
}
Tween LocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathOptions options) {
    return PathTo(transform, true, std::move(waypoints), duration, options);
}

}  // namespace Engine::Tweens
