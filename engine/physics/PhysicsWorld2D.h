#pragma once
// Internal to engine/physics: the Box2D world of one runtime, the bookkeeping between
// entities and Box2D bodies, and the touching pairs that become contact callbacks. Game code
// uses Physics2D, Rigidbody2D and the colliders instead.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/ShapeQuery.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/ShapeBuilder2D.h"

namespace Engine {

class Collider2D;
class Entity;
class Rigidbody2D;
class Runtime;

namespace detail {

// Two colliders by instance id, lower first: ids are never reused, unlike addresses.
struct ColliderPair {
    int low = 0;
    int high = 0;
    auto operator<=>(const ColliderPair&) const = default;
};
ColliderPair MakePair(const Collider2D& a, const Collider2D& b);

class PhysicsWorld2D final : private b2ContactListener, private b2ContactFilter {
public:
    // The world of the current runtime, made (with its frame hooks) on first use.
    static PhysicsWorld2D& Current();
    static PhysicsWorld2D* CurrentIfAny();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // ---- settings ----
    Vector2 GetGravity() const;
    void SetGravity(Vector2 gravity);
    bool queriesHitTriggers = true;
    bool triggersDetectTriggers = true;
    bool autoSyncTransforms = true;
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool IsLayerCollisionIgnored(int layerA, int layerB) const;
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore);
    bool IsCollisionIgnored(const Collider2D& a, const Collider2D& b) const;
    // After a filter setting changed: touching pairs that are now filtered out end.
    void RefilterAll();

    // ---- membership, called by the components ----
    void AddBody(Rigidbody2D& body);     // from Awake
    void RemoveBody(Rigidbody2D& body);  // from OnDestroy
    void AddCollider(Collider2D& collider);     // from OnEnable
    void RemoveCollider(Collider2D& collider);  // from OnDisable
    void ForgetCollider(const Collider2D& collider);  // from OnDestroy
    // Brings one collider (and its body) up to date with its transform and settings.
    void RefreshCollider(Collider2D& collider);
    void ApplyMass(Rigidbody2D& body);

    // ---- the frame ----
    void SyncTransforms();
    void Step(float dt);
    // End of frame: Exit for pairs whose collider was destroyed since the last step.
    void FlushDestroyed();

    // ---- queries ----
    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask, bool all);
    std::vector<Collider2D*> OverlapPoint(Vector2 point, uint32_t layerMask);
    std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& transform, uint32_t layerMask);
    // Pointer hit tests (ShapeQuery): every entity whose collider the 3D ray crosses in the
    // plane z = the collider entity's depth, within maxDistance along the ray.
    void RayIntersectionAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<ShapeHit>& out);

    static Collider2D* ColliderOf(const b2Fixture* fixture);

private:
    explicit PhysicsWorld2D(Runtime& runtime);

    struct PairState {
        Ref<Collider2D> low, high;
        Ref<Entity> lowBodyEntity, highBodyEntity;  // rigidbody entities other than the colliders' own
        std::vector<b2Contact*> contacts;           // touching Box2D contacts between the two
        bool overlapping = false;  // found by the kinematic-trigger pass this step
        bool reported = false;     // Enter was raised and Exit not yet
        bool trigger = false;      // the kind Enter was raised as
        Vector2 impactVelocity;    // high's body velocity minus low's when touching began
    };
    enum class Phase { Enter, Stay, Exit };
    // One callback to make, decided before any is made so that callbacks may change the world.
    struct Call {
        Phase phase;
        // Memory of destroyed components lasts to the end of the frame: IsAlive tells.
        Behaviour* target;
        ITriggerHandler2D* trigger = nullptr;      // one of the two
        ICollisionHandler2D* collision = nullptr;
        Collider2D* other = nullptr;  // readable for the rest of the frame, even once destroyed
        size_t record = 0;            // index into the collision records
    };
    struct Handler {
        Behaviour* behaviour;
        ITriggerHandler2D* trigger;
        ICollisionHandler2D* collision;
        bool triggerStays;    // overrides OnTriggerStay2D (or may)
        bool collisionStays;  // overrides OnCollisionStay2D (or may)
    };
    // The behaviours of an entity that take contact callbacks, enabled or not, kept until the
    // entity's components change (or it dies) so that steps do not search its components.
    struct EntityHandlers {
        Ref<Entity> entity;
        uint64_t componentsVersion = 0;
        std::vector<Handler> handlers;
    };
    struct Delivery {
        std::vector<Call> calls;
        std::vector<Collision2D> records;
    };

    // b2ContactListener / b2ContactFilter
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    Rigidbody2D* OwnerOf(const Entity& entity) const;
    void SyncBody(Rigidbody2D& body, float dt, bool stepping);
    void WriteBack(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void BuildFixtures(Collider2D& collider, Rigidbody2D* owner, const Affine2D& frame, Vector2 position, float angle);
    bool ResizeFixtures(Collider2D& collider, const Affine2D& frame);
    void DestroyFixtures(Collider2D& collider);
    void PlaceOwnBody(Collider2D& collider, Vector2 position, float angle);
    void Refilter(Collider2D& collider);
    void FindKinematicTriggerOverlaps();
    // Turns the touching pairs into callbacks: all of them after a step, only the pairs with a
    // destroyed collider at the end of the frame.
    void Deliver(bool onlyDestroyed);
    void AddCalls(Delivery& delivery, const PairState& pair, Phase phase, bool trigger);
    void AddSideCalls(Delivery& delivery, const PairState& pair, Phase phase, bool trigger, bool lowSide);
    void Dispatch(Delivery& delivery);
    const std::vector<Handler>& HandlersOf(Entity& entity);
    bool Accepts(const Collider2D* collider, uint32_t layerMask) const;
    void SortByDepth(std::vector<Collider2D*>& colliders) const;

    // Answers ShapeQuery for as long as the world exists.
    class ShapeProvider final : public IShapeProvider {
    public:
        explicit ShapeProvider(PhysicsWorld2D& world) : world_(world) {}
        void RayIntersectionAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<ShapeHit>& out) override {
            world_.RayIntersectionAll(ray, maxDistance, layerMask, out);
        }

    private:
        PhysicsWorld2D& world_;
    };

    Runtime* runtime_;
    b2World world_;
    ShapeProvider shapeProvider_{*this};
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::unordered_map<const Entity*, Rigidbody2D*> ownerOf_;
    std::map<ColliderPair, PairState> pairs_;
    std::set<ColliderPair> ignoredPairs_;
    std::unordered_map<const Entity*, EntityHandlers> handlersOf_;
    size_t handlersPruneAt_ = 64;  // cache size at which entries of dead entities are dropped
    uint32_t ignoredLayers_[32] = {};
    bool collidersLeft_ = false;  // a collider left the world since the last end-of-frame check
};

}  // namespace detail
}  // namespace Engine
