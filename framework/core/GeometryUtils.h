#pragma once
// Where a point falls on a segment. A segment whose ends coincide has no direction: its
// closest point is its start and every point counts as not having passed any of it.
#include "engine/core/math/Vector3.h"

namespace Velmora {

class GeometryUtils {
public:
    // The point of the segment nearest to p.
    static Engine::Vector3 ClosestPointOnLine(const Engine::Vector3& p, const Engine::Vector3& lineStart,
                                              const Engine::Vector3& lineEnd);
    // p projected onto the segment's line as a fraction of the segment: 0 at the start, 1 at
    // the end, negative before the start and above 1 beyond the end.
    static float GetPassedDistanceOnLine(const Engine::Vector3& p, const Engine::Vector3& lineStart,
                                         const Engine::Vector3& lineEnd);
};

}  // namespace Velmora
