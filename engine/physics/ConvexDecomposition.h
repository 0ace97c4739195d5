#pragma once
// Splits a simple polygon (any winding, concave allowed, no self-crossings) into convex
// pieces that Box2D accepts: ear clipping into triangles, then neighbouring pieces merged
// while the union stays convex and within `maxVertices` corners.
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace Engine {

struct ConvexDecomposition {
    std::vector<std::vector<Vector2>> pieces;  // counter-clockwise
    std::string error;                         // why the path gave no pieces; empty on success
};

// Paths longer than kMaxDecompositionPoints are refused: ear clipping is quadratic.
constexpr size_t kMaxDecompositionPoints = 4096;

ConvexDecomposition DecomposePolygon(std::span<const Vector2> path, int maxVertices = 8);

}  // namespace Engine
