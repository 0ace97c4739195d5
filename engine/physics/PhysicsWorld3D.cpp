/*
 * Keeps a list of 3D bodies for each runtime and integrates them on its fixed step. The runtime's
 * hook owns the world through a shared pointer, while the map holds only a weak one, so the map
 * never keeps a world alive.
 */
#include "engine/physics/PhysicsWorld3D.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::detail {
namespace {
// Never destroyed: a world may go with a runtime that outlives static destruction.
std::unordered_map<const Runtime*, std::weak_ptr<PhysicsWorld3D>>& Worlds() {
    static auto* worlds = new std::unordered_map<const Runtime*, std::weak_ptr<PhysicsWorld3D>>();
    return *worlds;
}
}  // namespace

PhysicsWorld3D& PhysicsWorld3D::Current() {
    Runtime& runtime = Runtime::Current();
    auto& slot = Worlds()[&runtime];
    if (auto world = slot.lock()) return *world;
    std::shared_ptr<PhysicsWorld3D> world(new PhysicsWorld3D(runtime));
    runtime.AddHook(FramePhase::FixedStep, [world] { world->Step(world->runtime_->GetTimeState().fixedDeltaTime); });
    slot = world;
    return *world;
}

PhysicsWorld3D::~PhysicsWorld3D() {
    // Bodies can outlive the world; with a null pointer, a later Remove does nothing.
    for (Rigidbody* body : bodies_) body->world_ = nullptr;
    auto found = Worlds().find(runtime_);
    // This world's own entry has expired by now; a live one belongs to a newer world for the same
    // runtime address and must stay.
    if (found != Worlds().end() && found->second.expired()) Worlds().erase(found);
}

void PhysicsWorld3D::Add(Rigidbody& body) {
    // A body already in a world stays there, so it is never listed twice.
    if (body.world_) return;
    body.world_ = this;
    bodies_.push_back(&body);
}

void PhysicsWorld3D::Remove(Rigidbody& body) {
    if (body.world_ != this) return;
    std::erase(bodies_, &body);
    body.world_ = nullptr;
}

void PhysicsWorld3D::Step(float dt) {
    // Integrate must not add or remove bodies here, as that would invalidate the loop's iterators.
    for (Rigidbody* body : bodies_) body->Integrate(gravity, dt);
}

}  // namespace Engine::detail
