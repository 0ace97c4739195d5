#pragma once
// Hit-testing of 2D shapes under a pointer: the seam between pointer input and whoever owns
// 2D shapes. PointerShape2D components answer by default; the physics library adds a
// provider for its colliders.
#include <cstdint>
#include <vector>

#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class Entity;

struct ShapeHit {
    Entity* entity = nullptr;
    Vector3 point;         // where the ray meets the shape's plane
    float distance = 0.0f; // along the ray
};

class IShapeProvider {
public:
    virtual ~IShapeProvider() = default;
    // Appends every shape the ray passes through within maxDistance, on layers in layerMask.
    virtual void RayIntersectionAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<ShapeHit>& out) = 0;
};

class ShapeQuery {
public:
    static void AddProvider(IShapeProvider* provider);
    static void RemoveProvider(IShapeProvider* provider);
    // Hits of every provider, nearest first.
    static void RayIntersectionAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<ShapeHit>& out);
};

}  // namespace Engine
