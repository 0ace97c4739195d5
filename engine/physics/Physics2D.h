#pragma once
// The 2D physics world of the current runtime: settings, collision filtering and queries.
// The world is made on first use and stepped once per fixed step (after FixedUpdate), with
// the fixed delta, 8 velocity and 3 position iterations; at time scale 0 it stands still.
// Before each step it takes up transforms changed by code, after it writes the poses of
// moving bodies back to their entities, then it raises the contact callbacks
// (engine/physics/Collision2D.h).
//
// Queries see colliders as they are in the world; with auto sync on (the default) they first
// take up transforms changed since the last step. Results hold plain pointers: use them within
// the call, keep Ref<Collider2D> beyond it.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace Engine {

class Collider2D;
class Entity;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // none: nothing was hit
    Vector2 point;
    Vector2 normal;        // the surface normal at the point; against the ray when it starts inside
    float distance = 0.0f;  // from the origin
    float fraction = 0.0f;  // distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* GetRigidbody() const;
    Entity* GetEntity() const;
};

class Physics2D {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // How far from the origin, in world units, a body may stand and a shape may reach (points
    // and radii alike); Box2D's float arithmetic breaks down well before infinity. A body told
    // to go further stays where it is, a shape reaching further is left out, each with an error.
    static constexpr float kMaxCoordinate = 1e5f;
    // The largest mass and density a body or collider takes, so masses and inertias stay finite.
    static constexpr float kMaxMass = 1e9f;
    static constexpr float kMaxDensity = 1e6f;
    // Every layer but "Ignore Raycast" (2): the default of every query.
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // ---- settings of the current runtime's world ----
    static Vector2 GetGravity();  // (0, -9.81) unless set
    static void SetGravity(Vector2 gravity);
    // Whether queries report triggers (default true).
    static bool GetQueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether a trigger touching another trigger raises trigger callbacks (default true).
    static bool GetTriggersDetectTriggers();
    static void SetTriggersDetectTriggers(bool detect);
    static bool GetAutoSyncTransforms();
    static void SetAutoSyncTransforms(bool sync);
    // Takes up transforms changed by code now, as the next step would.
    static void SyncTransforms();

    // ---- filtering (contacts only; queries filter by layer mask) ----
    // Layers 0..31; throws std::out_of_range outside. Touching pairs that become ignored end
    // (Exit is raised after the next step).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

    // ---- queries ----
    // A ray of `distance` (infinity: unbounded) from origin along direction. A ray starting
    // inside a collider hits it at distance 0. Throws std::invalid_argument for a zero or
    // non-finite direction, a non-finite origin or a negative distance.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                uint32_t layerMask = kDefaultRaycastLayers);
    // One hit per collider, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                uint32_t layerMask = kDefaultRaycastLayers);
    // Colliders containing the point, by increasing z of their entities (ties: oldest first);
    // the single form gives the first of them.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers);
    // Colliders overlapping a circle or a box (angle in degrees); ordered as OverlapPointAll.
    // Throws std::invalid_argument for a negative or non-finite radius or size.
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle = 0.0f,
                                  uint32_t layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle = 0.0f,
                                                  uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace Engine
