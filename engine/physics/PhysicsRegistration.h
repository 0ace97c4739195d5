#pragma once
// The physics library's one registration call: its components, the PhysicsMaterial2D record
// and the body type enum, with the type registry. app/ calls it with the other libraries'.
//
// Fields as authored:
//   Collider2D (every collider)  isTrigger, offset [x, y], density, sharedMaterial {"asset": path}
//   BoxCollider2D                size [w, h], edgeRadius
//   CircleCollider2D             radius
//   PolygonCollider2D            paths [[[x, y], ...], ...]
//   EdgeCollider2D               points [[x, y], ...], edgeRadius
//   Rigidbody2D                  bodyType "Dynamic" | "Kinematic" | "Static", simulated, mass,
//                                useAutoMass, gravityScale, drag, angularDrag, freezeRotation,
//                                sharedMaterial
//   Rigidbody                    mass, drag, useGravity, isKinematic
//   PhysicsMaterial2D (record)   friction, bounciness
namespace Engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& registry);

}  // namespace Engine
