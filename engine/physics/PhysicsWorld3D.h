#pragma once
// Internal to engine/physics: the 3D bodies of one runtime, moved once per fixed step.
#include <vector>

#include "engine/core/math/Vector3.h"

namespace Engine {

class Rigidbody;
class Runtime;

namespace detail {

class PhysicsWorld3D {
public:
    // The world of the current runtime, made (with its frame hook) on first use.
    static PhysicsWorld3D& Current();
    ~PhysicsWorld3D();
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Step(float dt);

private:
    explicit PhysicsWorld3D(Runtime& runtime) : runtime_(&runtime) {}
    Runtime* runtime_;
    std::vector<Rigidbody*> bodies_;
};

}  // namespace detail
}  // namespace Engine
