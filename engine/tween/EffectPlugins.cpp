/*
 * Builds the punch, shake, jump and path plugins and moves a Transform with them. Punch and shake
 * are worked out up front as a list of offset keys and share one player, which adds the
 * interpolated offset to a captured local pose; jump and path compute their position from the
 * progress on each Apply. Startup has to run before Apply, since it reads the start pose, resolves
 * relative targets and builds the path's curve. A path also reports the points it passes, and
 * those callbacks may end the tween while it is being applied.
 */
#include "engine/tween/EffectPlugins.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"

namespace Engine::TweenInternal {
namespace {

// The pose an effect starts from and writes to.
struct Pose {
    Ref<Transform> transform;
    PoseChannel channel;
    Vector3 startVector;
    Quaternion startRotation;

    // Reads just the field that belongs to the channel; the other one stays unused, so ApplyOffset
    // must run with the same channel.
    void Capture() {
        Transform& t = *transform;
        if (channel == PoseChannel::Position) startVector = t.LocalPosition();
        else if (channel == PoseChannel::Scale) startVector = t.LocalScale();
        else startRotation = t.LocalRotation();
    }
    // Offsets are added to the captured start and not to the current pose, so nothing accumulates
    // from frame to frame and a zero offset restores the start exactly. A rotation offset is
    // multiplied on the right, which turns it about the start rotation's own axes.
    void ApplyOffset(const Vector3& offset) {
        Transform& t = *transform;
        if (channel == PoseChannel::Position) t.SetLocalPosition(startVector + offset);
        else if (channel == PoseChannel::Scale) t.SetLocalScale(startVector + offset);
        else t.SetLocalRotation(startRotation * Quaternion::Euler(offset));
    }
};

// Offsets at evenly spaced times, the first and last zero.
class KeyframeEffect final : public TweenPlugin {
public:
    KeyframeEffect(Pose pose, std::vector<Vector3> keys, bool smooth, float distance)
        : pose_(std::move(pose)), keys_(std::move(keys)), smooth_(smooth), distance_(distance) {}

    void Startup(bool) override { pose_.Capture(); }

    void Apply(TweenCore&, const TweenProgress& p) override {
        // Needs at least two keys, or the unsigned segments - 1 below would wrap. MakePunch and
        // MakeShake ensure this by adding a zero key at both ends.
        const size_t segments = keys_.size() - 1;
        // The clamp keeps an overshooting ease from indexing outside the keys. With 5 keys and
        // eased 0.375, t is 1.5: halfway through segment 1.
        const float t = Mathf::Clamp01(p.eased) * static_cast<float>(segments);
        // At eased = 1, t equals segments; the min keeps the last segment with u = 1, so segment +
        // 1 is still a valid key.
        const size_t segment = std::min(static_cast<size_t>(t), segments - 1);
        float u = t - static_cast<float>(segment);
        // Punches ease in and out of every swing; shakes jump from one offset to the next.
        if (smooth_) u = 0.5f - 0.5f * std::cos(u * Mathf::Pi);
        pose_.ApplyOffset(Vector3::LerpUnclamped(keys_[segment], keys_[segment + 1], u));
    }

    float Distance() const override { return distance_; }

private:
    Pose pose_;
    std::vector<Vector3> keys_;
    bool smooth_;
    float distance_;
};

// Zeroes the axes whose strength is zero and leaves the others unscaled, so a shake never leaks
// into an axis that was switched off.
Vector3 Masked(const Vector3& v, const Vector3& strength) {
    return {strength.x != 0.0f ? v.x : 0.0f, strength.y != 0.0f ? v.y : 0.0f, strength.z != 0.0f ? v.z : 0.0f};
}

class JumpPlugin final : public TweenPlugin {
public:
    JumpPlugin(Transform& transform, const Vector3& end, float power, int jumps)
        : transform_(&transform), end_(end), power_(power), jumps_(jumps) {}

    void Startup(bool relative) override {
        start_ = transform_->Position();
        // A relative end can become a world position only now, because the start is not known
        // until the tween starts.
        if (relative) end_ = start_ + end_;
    }

    void Apply(TweenCore&, const TweenProgress& p) override {
        const Vector3 change = end_ - start_;
        // p.loop adds one whole change per count, so loops can carry on from where the last one
        // ended: eased 0.5 with loop 2 gives start + 2.5 * change.
        Vector3 position = start_ + change * (p.eased + static_cast<float>(p.loop));
        // Each hop is a parabola over an equal share of the time, whatever the ease.
        const float phase = p.linear * static_cast<float>(jumps_);
        const float f = phase - std::floor(phase);
        // 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so power is the height of the
        // hop. With 2 jumps, linear 0.25 gives phase 0.5 and the full height; linear 1 gives f =
        // 0, back on the ground line.
        position.y += power_ * 4.0f * f * (1.0f - f);
        if (p.snapping) position = {Mathf::Round(position.x), Mathf::Round(position.y), Mathf::Round(position.z)};
        transform_->SetPosition(position);
    }

    float Distance() const override { return Vector3::Distance(start_, end_); }

private:
    Ref<Transform> transform_;
    Vector3 start_;
    Vector3 end_;
    float power_;
    int jumps_;
};

class PathPlugin final : public TweenPlugin {
public:
    PathPlugin(Transform& transform, bool local, std::vector<Vector3> waypoints, const PathOptions& options)
        : transform_(&transform), local_(local), waypoints_(std::move(waypoints)), options_(options) {}

    void Startup(bool relative) override {
        const Vector3 start = local_ ? transform_->LocalPosition() : transform_->Position();
        // The start becomes point 0, so the index passed to the waypoint callback is 1 for the
        // first waypoint.
        std::vector<Vector3> points{start};
        for (const Vector3& w : waypoints_) points.push_back(relative ? start + w : w);
        // The PathCurve constructor throws here for an open path without waypoints or a resolution
        // below 1.
        curve_.emplace(std::move(points), options_.type, options_.closed, options_.resolution);
    }

    void Apply(TweenCore& core, const TweenProgress& p) override {
        const float length = curve_->Length();
        const float distance = Mathf::Clamp01(p.eased) * length;
        const Vector3 position = curve_->PointAt(distance);
        if (local_) transform_->SetLocalPosition(position);
        else transform_->SetPosition(position);
        if (options_.orientation != PathOrientation::None) Orient(distance, position);
        // Comes last so that the callback sees the new position and rotation, and so that nothing
        // here uses the tween after a callback has ended it.
        ReportWaypoint(core, curve_->PointIndexAt(distance));
    }

    float Distance() const override { return curve_ ? curve_->Length() : 0.0f; }

private:
    void Orient(float distance, const Vector3& position) {
        const float length = curve_->Length();
        // The floor keeps the look-ahead point apart from the current one even when lookAhead is
        // 0.
        const float ahead = std::max(options_.lookAhead, 0.0001f) * length;
        Vector3 direction;
        if (distance + ahead <= length) direction = curve_->PointAt(distance + ahead) - position;
        else if (options_.closed) direction = curve_->PointAt(distance + ahead - length) - position;
        else direction = position - curve_->PointAt(distance - ahead);  // at the end: the way it came
        // Coinciding points give no direction to face, so the previous rotation stays.
        if (direction.SqrMagnitude() < 1e-12f) return;
        Quaternion rotation;
        if (options_.orientation == PathOrientation::ToPath2D)
            rotation = Quaternion::Euler(0.0f, 0.0f, std::atan2(direction.y, direction.x) * Mathf::Rad2Deg);
        else if (options_.orientation == PathOrientation::TopDown2D)
            rotation = Quaternion::Euler(0.0f, std::atan2(direction.x, direction.z) * Mathf::Rad2Deg, 0.0f);
        else
            rotation = Quaternion::LookRotation(direction, Vector3::Up());
        if (local_) transform_->SetLocalRotation(rotation);
        else transform_->SetRotation(rotation);
    }

    // Runs the waypoint callback for every point passed since the last frame, in order.
    void ReportWaypoint(TweenCore& core, int index) {
        // reported_ starts at -1, so the first Apply reports the start point, index 0, as well.
        if (index == reported_) return;
        const int from = reported_;
        // Stored before any callback runs, so a callback that applies this tween again does not
        // get the same points twice.
        reported_ = index;
        const int step = index > from ? 1 : -1;
        // Walks towards index in either direction and includes it: 1 to 4 reports 2, 3, 4, and
        // playing backwards from 4 to 2 reports 3, 2.
        for (int i = from + step;; i += step) {
            if (!Report(core, i) || i == index) return;
        }
    }

    // Returns whether ReportWaypoint may go on. Having no callback counts as yes; a tween that is
    // no longer living stops the walk.
    bool Report(TweenCore& core, int index) {
        if (!core.extras || !core.extras->onWaypointChange) return true;
        if (!Living(core)) return false;
        // The end of a closed path is its start point again.
        const int last = static_cast<int>(curve_->PointCount()) - 1;
        // Called through a copy, so the function stays alive if the callback replaces or clears
        // the handler it was called from.
        std::function<void(int)> call = core.extras->onWaypointChange;
        try {
            call(options_.closed && index == last ? 0 : index);
        } catch (...) {
            // An exception is logged and goes no further, so the remaining points are still
            // reported.
            LogCurrentException("Tween callback");
        }
        return Living(core);
    }

    Ref<Transform> transform_;
    bool local_;
    std::vector<Vector3> waypoints_;
    PathOptions options_;
    std::optional<PathCurve> curve_;
    int reported_ = -1;
};

}  // namespace

// Odd keys swing out by punch, even keys swing back by elasticity, and all shrink linearly.
// Vibrato 3 with elasticity 0.5 gives 4 segments and the factors 0, 1, -0.33, 0.33, 0. With
// elasticity 0 the back swings stop at the start pose.
std::unique_ptr<TweenPlugin> MakePunch(Transform& transform, PoseChannel channel, const Vector3& punch, int vibrato,
                                       float elasticity) {
    const int segments = std::max(vibrato, 1) + 1;
    elasticity = Mathf::Clamp01(elasticity);
    std::vector<Vector3> keys{Vector3::Zero()};
    for (int k = 1; k < segments; ++k) {
        const float amplitude = 1.0f - static_cast<float>(k - 1) / static_cast<float>(segments - 1);
        keys.push_back(punch * (amplitude * (k % 2 == 1 ? 1.0f : -elasticity)));
    }
    keys.push_back(Vector3::Zero());
    return std::make_unique<KeyframeEffect>(Pose{Ref<Transform>(&transform), channel, {}, {}}, std::move(keys), true,
                                            punch.Magnitude());
}

std::unique_ptr<TweenPlugin> MakeShake(Transform& transform, PoseChannel channel, const Vector3& strength,
                                       float duration, int vibrato, float randomness, bool fadeOut) {
    // Vibrato counts segments per second: 10 over 0.5 s makes 5. The minimum of 2 leaves one key
    // between the two zero ends.
    const int segments = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    // With only x and y in use a single angle describes the direction, so the turn stays in that
    // plane and needs no masking.
    const bool planar = strength.z == 0.0f && strength.x != 0.0f && strength.y != 0.0f;
    std::vector<Vector3> keys{Vector3::Zero()};
    float angle = Random::Range(0.0f, 360.0f);
    Vector3 direction = planar ? Vector3(std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad), 0.0f)
                               : Masked(Random::OnUnitSphere(), strength).Normalized();
    // Masking can leave nothing of the random direction; the diagonal of the enabled axes takes
    // its place.
    if (direction == Vector3::Zero()) direction = Masked(Vector3::One(), strength).Normalized();
    for (int k = 1; k < segments; ++k) {
        if (k > 1) {
            // Roughly opposite the last offset, turned by up to `randomness` degrees.
            const float turn = Random::Range(-randomness, randomness);
            if (planar) {
                angle += 180.0f + turn;
                direction = {std::cos(angle * Mathf::Deg2Rad), std::sin(angle * Mathf::Deg2Rad), 0.0f};
            } else {
                // The axis is perpendicular to direction, so the turn is the full angle away from
                // straight back. A random vector parallel to direction gives no axis, and the
                // shake then goes straight back.
                const Vector3 axis = Vector3::Cross(direction, Random::OnUnitSphere()).Normalized();
                Vector3 next = axis == Vector3::Zero() ? -direction : Quaternion::AngleAxis(turn, axis) * -direction;
                // The turn may tip into a disabled axis; masking removes that part and normalizing
                // restores the length.
                next = Masked(next, strength).Normalized();
                direction = next == Vector3::Zero() ? -direction : next;
            }
        }
        // With 5 segments the fading amplitudes are 1, 0.75, 0.5 and 0.25, before the closing zero
        // key.
        const float amplitude = fadeOut ? 1.0f - static_cast<float>(k - 1) / static_cast<float>(segments - 1) : 1.0f;
        keys.push_back(Vector3::Scale(direction, strength) * amplitude);
    }
    keys.push_back(Vector3::Zero());
    return std::make_unique<KeyframeEffect>(Pose{Ref<Transform>(&transform), channel, {}, {}}, std::move(keys), false,
                                            strength.Magnitude());
}

std::unique_ptr<TweenPlugin> MakeJump(Transform& transform, const Vector3& end, float power, int jumps) {
    return std::make_unique<JumpPlugin>(transform, end, power, jumps);
}

std::unique_ptr<TweenPlugin> MakePath(Transform& transform, bool local, std::vector<Vector3> waypoints,
                                      const PathOptions& options) {
    return std::make_unique<PathPlugin>(transform, local, std::move(waypoints), options);
}

}  // namespace Engine::TweenInternal
