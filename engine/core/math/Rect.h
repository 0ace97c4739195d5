#pragma once
// An axis-aligned rectangle in the XY plane: (x, y) is its minimum corner, Y up.
// Equality is exact, unlike the vectors': rects are layout values compared as set.
#include <iosfwd>
#include <string>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector2.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {XMin(), YMin()}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Position() const { return {x, y}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Moving one edge keeps the opposite edge where it is.
    void SetXMin(float value) { width = XMax() - value; x = value; }
    void SetYMin(float value) { height = YMax() - value; y = value; }
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    void SetMin(Vector2 value) { SetXMin(value.x); SetYMin(value.y); }
    void SetMax(Vector2 value) { SetXMax(value.x); SetYMax(value.y); }
    // These keep the size.
    void SetPosition(Vector2 value) { x = value.x; y = value.y; }
    void SetCenter(Vector2 value) { x = value.x - width * 0.5f; y = value.y - height * 0.5f; }
    void SetSize(Vector2 value) { width = value.x; height = value.y; }

    // Minimum edges inside, maximum edges outside, so tiled rects claim each point once.
    // A rect with a negative width or height contains nothing.
    bool Contains(Vector2 point) const {
        return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    }
    // Rects that only touch along an edge do not overlap.
    bool Overlaps(const Rect& other) const {
        return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
               other.YMin() < YMax();
    }

    // (0, 0) is the minimum corner and (1, 1) the maximum; both clamp to the rect.
    static Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized) {
        return {Mathf::Lerp(rect.XMin(), rect.XMax(), normalized.x),
                Mathf::Lerp(rect.YMin(), rect.YMax(), normalized.y)};
    }
    static Vector2 PointToNormalized(const Rect& rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.XMin(), rect.XMax(), point.x),
                Mathf::InverseLerp(rect.YMin(), rect.YMax(), point.y)};
    }

    // "(x:0.00, y:0.00, width:0.00, height:0.00)", the same on every machine.
    std::string ToString() const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& rect);

}  // namespace Engine
