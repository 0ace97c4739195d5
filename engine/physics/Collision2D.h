#pragma once
// What 2D contacts report, and the interfaces behaviours implement to hear of them.
//
// After every fixed step the physics world compares the pairs of colliders that touch with
// the pairs that touched after the previous step and calls, on every active and enabled
// behaviour of each collider's entity (and of the entity of the rigidbody the collider
// belongs to, when that is another one):
//   Enter  the step the pair starts touching,
//   Stay   every later step while it touches (once per step),
//   Exit   the step after it stops touching, or after one of the colliders was disabled or
//          its entity deactivated. For a collider that was destroyed, Exit comes at the end of
//          the frame it was destroyed in, with the destroyed collider (still readable for that
//          frame) as the other one.
// Trigger callbacks are used when either collider is a trigger, collision callbacks otherwise.
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector2.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;        // world
    Vector2 normal;       // unit, pointing from the other collider towards the receiving one
    float separation = 0.0f;  // negative while the shapes overlap
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
};

// Handed to collision callbacks by reference; copy what must outlive the call.
struct Collision2D {
    Ref<Collider2D> collider;        // the other collider
    Ref<Rigidbody2D> rigidbody;      // the body the other collider belongs to; none when static
    Ref<Collider2D> ownCollider;     // the collider of the receiving side
    std::vector<ContactPoint2D> contacts;  // empty for Exit
    // Velocity of the other body relative to the receiving one: at the moment of impact for
    // Enter, after the step for Stay and Exit.
    Vector2 relativeVelocity;

    // The other collider's entity; none once it is destroyed.
    Entity* GetEntity() const;
    // Name and tag of the other entity as they were when the event was raised.
    const std::string& GetName() const { return name_; }
    const std::string& GetTag() const { return tag_; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    template <class T>
    T* GetComponent() const {
        Entity* entity = GetEntity();
        return entity ? entity->GetComponent<T>() : nullptr;
    }

    std::string name_;
    std::string tag_;
};

// Implement on a Behaviour; override only the callbacks needed.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace Engine
