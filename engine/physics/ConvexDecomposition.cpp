/*
 * Turns an outline into convex pieces in stages: check the input, clean it, fix its winding, cut
 * it into triangles, then merge neighbours. Between cutting and output a piece is a list of
 * indices into the cleaned points, so shared edges are found by comparing integers and not
 * coordinates. Cutting and merging both rely on counter-clockwise order. Pieces are copied to the
 * result only at the end, so a path that fails returns an error and no pieces.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a,
// zero when the three are in line. For (0,0), (1,0), (0,1) it gives 1. The work is done in double
// because products of float differences would lose the sign of thin triangles.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// Inside or on the border of the counter-clockwise triangle abc.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // The border counts as inside, so a corner that merely touches the cutting line still blocks
    // the cut.
    return Cross(a, b, p) >= 0.0 && Cross(b, c, p) >= 0.0 && Cross(c, a, p) >= 0.0;
}

// Drops repeated points (also a closing copy of the first) and points on a straight run.
std::vector<Vector2> Clean(std::span<const Vector2> path, double scale) {
    // The tolerance grows with the square of the scale because it is compared with squared lengths
    // and areas. At scale 10 it is 1e-10, so points up to 1e-5 apart count as repeated.
    const double tiny = 1e-12 * scale * scale;
    std::vector<Vector2> points(path.begin(), path.end());
    bool changed = true;
    // Removing a point gives its neighbours new neighbours, so passes repeat until one removes
    // nothing or fewer than 3 points remain.
    while (changed && points.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            Vector2 prev = points[(i + points.size() - 1) % points.size()];
            Vector2 next = points[(i + 1) % points.size()];
            bool duplicate = (points[i] - prev).SqrMagnitude() <= tiny;
            if (duplicate || std::fabs(Cross(prev, points[i], next)) <= tiny) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // The next point has moved into slot i and must be looked at too. At i = 0 the
                // unsigned index wraps round and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    return points;
}

using Piece = std::vector<int>;  // indices into the cleaned points, counter-clockwise

bool Convex(const Piece& piece, const std::vector<Vector2>& points) {
    for (size_t i = 0; i < piece.size(); ++i) {
        Vector2 a = points[piece[i]], b = points[piece[(i + 1) % piece.size()]], c = points[piece[(i + 2) % piece.size()]];
        // Only a right turn fails; corners on a straight run pass.
        if (Cross(a, b, c) < 0.0) return false;
    }
    return true;
}

// The union of two pieces that share the edge u-v, or empty when they share none.
Piece Join(const Piece& p, const Piece& q) {
    // Both pieces run counter-clockwise, so a shared edge appears as u-v in one and v-u in the
    // other. Joining {0,1,2} with {0,2,3} finds u = 2, v = 0 and gives {0,1,2,3}.
    for (size_t i = 0; i < p.size(); ++i) {
        int u = p[i], v = p[(i + 1) % p.size()];
        for (size_t j = 0; j < q.size(); ++j) {
            if (q[j] != v || q[(j + 1) % q.size()] != u) continue;
            Piece joined;
            // p from v round to u, then q from after u round to before v.
            for (size_t k = 0; k < p.size(); ++k) joined.push_back(p[(i + 1 + k) % p.size()]);
            // Starts at 2 because q[j] and the corner after it are v and u, already taken from p.
            for (size_t k = 2; k < q.size(); ++k) joined.push_back(q[(j + k) % q.size()]);
            return joined;
        }
    }
    return {};
}

bool SegmentsCross(Vector2 p, Vector2 q, Vector2 r, Vector2 s) {
    double d1 = Cross(p, q, r), d2 = Cross(p, q, s), d3 = Cross(r, s, p), d4 = Cross(r, s, q);
    // A proper crossing: each segment has its end points strictly on opposite sides of the other.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](Vector2 a, Vector2 b, Vector2 x) {
        return std::min(a.x, b.x) <= x.x && x.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= x.y && x.y <= std::max(a.y, b.y);
    };
    // A zero means the point is on the other segment's line, so a box test is enough to tell
    // whether it is on the segment itself.
    return (d1 == 0 && onSegment(p, q, r)) || (d2 == 0 && onSegment(p, q, s)) || (d3 == 0 && onSegment(r, s, p)) ||
           (d4 == 0 && onSegment(r, s, q));
}

// Any two edges that are not neighbours touching or crossing.
bool SelfIntersects(const std::vector<Vector2>& points) {
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        // Starts at i + 2 because adjacent edges share a corner and would be reported as touching.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) return true;
        }
    }
    return false;
}

}  // namespace

ConvexDecomposition DecomposePolygon(std::span<const Vector2> path, int maxVertices) {
    ConvexDecomposition out;
    // A polygon needs 3 corners, and Box2D takes at most 8 by default.
    maxVertices = std::clamp(maxVertices, 3, 8);
    if (path.size() > kMaxDecompositionPoints) {
        out.error = "has " + std::to_string(path.size()) + " points, more than " + std::to_string(kMaxDecompositionPoints);
        return out;
    }
    double scale = 0.0;
    for (Vector2 p : path) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            out.error = "has a point that is not a finite number";
            return out;
        }
        scale = std::max({scale, static_cast<double>(std::fabs(p.x)), static_cast<double>(std::fabs(p.y))});
    }
    // The floor of 1 keeps the tolerance from shrinking below 1e-12 for outlines smaller than one
    // unit.
    std::vector<Vector2> points = Clean(path, std::max(scale, 1.0));
    if (points.size() < 3) {
        out.error = "needs at least 3 points that are not on one line";
        return out;
    }
    double area = 0.0;
    // Sums to twice the signed area, whose sign tells the winding: a unit square gives 2
    // counter-clockwise and -2 clockwise.
    for (size_t i = 0; i < points.size(); ++i) area += Cross({0, 0}, points[i], points[(i + 1) % points.size()]);
    if (SelfIntersects(points)) {
        out.error = "crosses itself";
        return out;
    }
    // Has to happen before cutting, as the corner test and InTriangle both expect
    // counter-clockwise points.
    if (area < 0.0) std::reverse(points.begin(), points.end());

    // Ear clipping.
    std::vector<int> ring(points.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<Piece> pieces;
    // Each round cuts one corner off, so n points end as n - 2 triangles, counting the ring of 3
    // left over.
    while (ring.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            int a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
            if (Cross(points[a], points[b], points[c]) <= 0.0) continue;  // reflex corner
            bool blocked = false;
            for (int other : ring) {
                if (other == a || other == b || other == c) continue;
                if (InTriangle(points[other], points[a], points[b], points[c])) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            pieces.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            // The erase shifted the ring, so the search for the next ear starts afresh.
            break;
        }
        // Without this exit, a ring with no ear to cut would loop forever.
        if (!clipped) {
            out.error = "crosses itself";
            return out;
        }
    }
    if (Cross(points[ring[0]], points[ring[1]], points[ring[2]]) <= 0.0) {
        out.error = "crosses itself";
        return out;
    }
    pieces.push_back(ring);

    // Merge neighbours while the result stays convex and small enough.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                // The two shared corners are counted in both pieces, hence the 2: two triangles
                // make 3 + 3 - 2 = 4 corners.
                if (pieces[i].size() + pieces[j].size() - 2 > static_cast<size_t>(maxVertices)) continue;
                Piece joined = Join(pieces[i], pieces[j]);
                if (joined.empty() || !Convex(joined, points)) continue;
                pieces[i] = std::move(joined);
                // j is greater than i, so erasing it leaves the grown piece at i in place.
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                j = i;  // the grown piece may now join pieces it could not before
            }
        }
    }

    for (const Piece& piece : pieces) {
        std::vector<Vector2> polygon;
        for (int index : piece) polygon.push_back(points[index]);
        out.pieces.push_back(std::move(polygon));
    }
    return out;
}

}  // namespace Engine
