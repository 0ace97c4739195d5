#pragma once
// Paths through waypoints: the options of a path tween and the curve it follows.
#include <cstddef>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Engine {

enum class PathType {
    Linear,      // straight lines between the waypoints
    CatmullRom,  // a smooth curve through every waypoint
};

enum class PathOrientation {
    None,      // the rotation is left alone
    ToPath,    // forward (+Z) looks ahead along the path, up kept towards +Y
    ToPath2D,  // right (+X) looks ahead along the path, turning about Z only: for sprites
    TopDown2D,  // forward (+Z) looks ahead along the path in the XZ plane, turning about Y only
};

struct PathOptions {
    PathType type = PathType::Linear;
    bool closed = false;  // back to the start point at the end
    PathOrientation orientation = PathOrientation::None;
    float lookAhead = 0.01f;  // how far ahead orientation looks, as a share of the path's length
    int resolution = 10;      // samples per curved segment for measuring its length
};

// A path measured by length, so that a share of the length maps to a point at even speed.
class PathCurve {
public:
    // Throws std::invalid_argument for fewer than two points or a resolution below 1.
    PathCurve(std::vector<Vector3> points, PathType type, bool closed, int resolution);

    float Length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    // The point `distance` along the path (clamped to the path).
    Vector3 PointAt(float distance) const;
    // The index of the last point at or before `distance`. A closed path's end is the repeated
    // start point, index PointCount() - 1.
    int PointIndexAt(float distance) const;
    size_t PointCount() const { return points_.size(); }

private:
    size_t SegmentCount() const { return points_.size() - 1; }
    Vector3 Evaluate(size_t segment, float u) const;
    const Vector3& Control(std::ptrdiff_t index) const;

    std::vector<Vector3> points_;  // a closed path repeats its first point at the end
    PathType type_;
    bool closed_;
    int samples_;                  // per segment
    std::vector<float> distances_;  // along the path at every sample: segment * samples_ + k
};

}  // namespace Engine
