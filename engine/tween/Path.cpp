/*
 * Measures a path once, in the constructor, by walking it in small samples and storing the running
 * length at each. PointAt and PointIndexAt then look a distance up in that table, which is what
 * gives even speed along uneven curves. Both rely on the table never decreasing and on its layout
 * of samples_ entries per segment.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

PathCurve::PathCurve(std::vector<Vector3> points, PathType type, bool closed, int resolution)
    : points_(std::move(points)), type_(type), closed_(closed) {
    if (resolution < 1) throw std::invalid_argument("PathCurve: resolution must be 1 or more");
    if (closed_ && !points_.empty()) points_.push_back(points_.front());
    if (points_.size() < 2) throw std::invalid_argument("PathCurve: a path needs a start and at least one waypoint");
    // Straight segments are measured exactly by their two ends.
    samples_ = type_ == PathType::Linear ? 1 : resolution;
    // One entry per sample plus the leading 0: 3 points at resolution 10 make 2 * 10 + 1 = 21.
    distances_.reserve(SegmentCount() * static_cast<size_t>(samples_) + 1);
    distances_.push_back(0.0f);
    Vector3 previous = points_.front();
    for (size_t segment = 0; segment < SegmentCount(); ++segment)
        for (int k = 1; k <= samples_; ++k) {
            const Vector3 point = Evaluate(segment, static_cast<float>(k) / static_cast<float>(samples_));
            distances_.push_back(distances_.back() + Vector3::Distance(previous, point));
            previous = point;
        }
}

const Vector3& PathCurve::Control(std::ptrdiff_t index) const {
    const auto last = static_cast<std::ptrdiff_t>(points_.size()) - 1;
    if (closed_) {
        // The repeated end point is not a point of its own: wrap over the unique ones.
        const std::ptrdiff_t unique = last;
        // The remainder of a negative index is negative in C++, hence the second step: with 4
        // unique points, -1 becomes 3.
        index = ((index % unique) + unique) % unique;
        return points_[static_cast<size_t>(index)];
    }
    // An open path has no neighbours beyond its ends, so the end point stands in for them.
    return points_[static_cast<size_t>(std::clamp<std::ptrdiff_t>(index, 0, last))];
}

Vector3 PathCurve::Evaluate(size_t segment, float u) const {
    const Vector3& p1 = points_[segment];
    const Vector3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const Vector3& p0 = Control(i - 1);
    const Vector3& p3 = Control(i + 2);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 PathCurve::PointAt(float distance) const {
    const float length = Length();
    // Written as a negation so that NaN also returns the first point.
    if (!(distance > 0.0f)) return points_.front();
    if (distance >= length) return points_.back();
    // The last sample at or before the distance, then along to the next one.
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
    // The distance is below the length here, so a later entry exists and sample + 1 is valid.
    const size_t sample = static_cast<size_t>(after - distances_.begin()) - 1;
    const size_t segment = std::min(sample / static_cast<size_t>(samples_), SegmentCount() - 1);
    // With 10 samples per segment, sample 23 is segment 2, k = 3.
    const size_t k = sample - segment * static_cast<size_t>(samples_);
    const float span = distances_[sample + 1] - distances_[sample];
    const float within = span > 0.0f ? (distance - distances_[sample]) / span : 0.0f;
    return Evaluate(segment, (static_cast<float>(k) + within) / static_cast<float>(samples_));
}

// Where points coincide, the last of them wins, because each later match overwrites index.
int PathCurve::PointIndexAt(float distance) const {
    if (distance >= Length()) return static_cast<int>(SegmentCount());
    int index = 0;
    for (size_t segment = 1; segment < points_.size(); ++segment)
        if (distances_[segment * static_cast<size_t>(samples_)] <= distance) index = static_cast<int>(segment);
    return index;
}

}  // namespace Engine
