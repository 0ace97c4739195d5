/*
 * Keeps one Box2D world per runtime in step with the entities. Each fixed step pushes changed
 * transforms, shapes, materials and masses into Box2D, advances it, writes the resulting poses
 * back and then calls the contact handlers. While Box2D runs, contacts are merely recorded in
 * pairs_, one entry per two colliders; Deliver later turns those entries into a list of calls and
 * Dispatch makes them, so handlers run outside the Box2D step. Bodies and colliders remember what
 * was last synced, and a difference from that is what triggers work. Fixtures are built on a sync,
 * not when a collider is added.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine::detail {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Box2D angles are radians, while Euler angles and the angular values of Rigidbody2D are degrees.
// Multiply on the way out of Box2D and divide on the way in: 90 / 57.2958 = 1.5708.
constexpr float kRadToDeg = 180.0f / kPi;
// Rays said to be unbounded reach this far; hits are then re-measured on a short ray, so the
// length costs no precision.
constexpr float kUnboundedRay = 10000.0f;

// Never destroyed: a world may go with a runtime that outlives static destruction.
std::unordered_map<const Runtime*, std::weak_ptr<PhysicsWorld2D>>& Worlds() {
    static auto* worlds = new std::unordered_map<const Runtime*, std::weak_ptr<PhysicsWorld2D>>();
    return *worlds;
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

bool Flat(const Quaternion& q) { return std::fabs(q.x) < 1e-6f && std::fabs(q.y) < 1e-6f; }

// The angle about Z, in radians, of an entity's rotation.
float ZAngle(const Quaternion& q) {
    // A turn by a about Z alone is z = sin(a/2), w = cos(a/2). For 90 degrees both are 0.7071,
    // atan2 gives 0.7854 and doubling gives 1.5708. The result can lie anywhere from -2 pi to 2
    // pi, so two equal rotations may differ here by a full turn.
    if (Flat(q)) return 2.0f * std::atan2(q.z, q.w);
    return q.EulerAngles().z / kRadToDeg;
}

// `old` turned to the Z angle, keeping any tilt about X and Y.
Quaternion WithZAngle(const Quaternion& old, float radians) {
    // Without tilt there is nothing else to keep, so the old rotation need not go through Euler
    // angles.
    if (Flat(old)) return Quaternion::Euler(0.0f, 0.0f, radians * kRadToDeg);
    Vector3 euler = old.EulerAngles();
    euler.z = radians * kRadToDeg;
    return Quaternion::Euler(euler);
}

Affine2D LocalToWorld2D(const Transform& transform) {
    Matrix4x4 m = transform.LocalToWorldMatrix();
    // Takes the x and y parts of the X axis, the Y axis and the translation (m[3]), which projects
    // the entity onto the XY plane. Scale and shear survive, and a tilt about X or Y shows up as a
    // shortened shape.
    return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.m[3][0], m.m[3][1]};
}

// A collider without a body counts as being at rest.
Vector2 BodyVelocity(const b2Body* body) { return body ? FromB2(body->GetLinearVelocity()) : Vector2{}; }

// Resting bodies do not look for new contacts with sensors: wake those a new or moved
// shape may now reach.
void WakeBodiesNear(b2World& world, const std::vector<b2Fixture*>& fixtures) {
    // Returning true keeps the query going; false would end it at the first fixture. The boxes
    // Box2D searches are a little larger than the shapes, so a body that is merely close may be
    // woken too.
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            b2Body* body = fixture->GetBody();
            if (body->GetType() == b2_dynamicBody && !body->IsAwake()) body->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* fixture : fixtures) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
        world.QueryAABB(&waker, box);
    }
}

std::string NameOf(const Entity* entity) { return entity ? "'" + entity->GetName() + "'" : std::string("a destroyed object"); }

// Box2D asserts on a pose it cannot hold; such a pose is refused with an error instead.
bool PoseFits(const Entity& entity, Vector2 position, bool report, std::string_view what) {
    // The pose is judged whether or not it is reported: `report` lets a caller that has already
    // logged the problem ask again quietly.
    if (InPhysicsBounds(position)) return true;
    if (report)
        Log::Error("Physics2D: " + NameOf(&entity) + " at " + position.ToString() + " is beyond the physics bound of " +
                   std::to_string(static_cast<int>(Physics2D::kMaxCoordinate)) + "; " + std::string(what));
    return false;
}

Vector2 Clamped(Vector2 p) {
    const float m = Physics2D::kMaxCoordinate;
    // std::clamp would pass a NaN straight through, so a point with any coordinate that is not
    // finite becomes the origin. Finite points are limited on each axis separately.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    return {std::clamp(p.x, -m, m), std::clamp(p.y, -m, m)};
}

}  // namespace

// The smaller instance id goes first, so colliders 7 and 3 give {3, 7} in either argument order.
// Contacts, kinematic overlaps and ignored pairs all rely on this to find the same entry.
ColliderPair MakePair(const Collider2D& a, const Collider2D& b) {
    int x = a.GetInstanceID(), y = b.GetInstanceID();
    return x < y ? ColliderPair{x, y} : ColliderPair{y, x};
}

// ---------------------------------------------------------------------------------------
// Making and finding

PhysicsWorld2D& PhysicsWorld2D::Current() {
    Runtime& runtime = Runtime::Current();
    // A first call creates an empty slot, and a slot whose world has gone has expired; lock()
    // returns null for both, and a new world is made. The map holds weak pointers, so it never
    // keeps a world alive itself.
    auto& slot = Worlds()[&runtime];
    if (auto world = slot.lock()) return *world;
    std::shared_ptr<PhysicsWorld2D> world(new PhysicsWorld2D(runtime));
    // The hooks own the world, so it lives exactly as long as the runtime's hook lists.
    runtime.AddHook(FramePhase::FixedStep, [world] { world->Step(world->runtime_->GetTimeState().fixedDeltaTime); });
    // Pairs that lost a collider since the last step get their Exit here, in the frame the
    // collider was destroyed, while its memory can still be read.
    runtime.AddHook(FramePhase::AfterFrame, [world] { world->FlushDestroyed(); }, INT_MAX);
    slot = world;
    return *world;
}

// Unlike Current, this never creates a world: it returns null without a runtime, without an entry,
// or once the world has gone. The raw pointer does not extend the world's life.
PhysicsWorld2D* PhysicsWorld2D::CurrentIfAny() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    auto found = Worlds().find(runtime);
    if (found == Worlds().end()) return nullptr;
    return found->second.lock().get();
}

PhysicsWorld2D::PhysicsWorld2D(Runtime& runtime) : runtime_(&runtime), world_(b2Vec2(0.0f, -9.81f)) {
    // From here on Box2D reports touching contacts to BeginContact and EndContact, and asks
    // ShouldCollide in place of its own category and mask bits.
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    ShapeQuery::AddProvider(&shapeProvider_);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    ShapeQuery::RemoveProvider(&shapeProvider_);
    // Components made while the runtime tore down may outlive the world: cut them loose.
    for (Rigidbody2D* body : bodies_) {
        body->world_ = nullptr;
        body->body_ = nullptr;
    }
    // The fixtures and bodies are not destroyed one by one, as world_ frees them with itself. What
    // must go are the components' pointers to them, which would otherwise dangle.
    for (Collider2D* collider : colliders_) {
        collider->world_ = nullptr;
        collider->attached_ = nullptr;
        collider->body_ = collider->ownBody_ = nullptr;
        collider->fixtures_.clear();
    }
    world_.SetContactListener(nullptr);
    auto found = Worlds().find(runtime_);
    // By now the last shared pointer to this world is gone, so its own slot has expired. A slot
    // that still locks belongs to a newer world made for the same runtime address and has to stay.
    if (found != Worlds().end() && found->second.expired()) Worlds().erase(found);
}

Collider2D* PhysicsWorld2D::ColliderOf(const b2Fixture* fixture) {
    // BuildFixtures stores the collider's address in the fixture's user data; this is the way
    // back.
    return fixture ? reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer) : nullptr;
}

Rigidbody2D* PhysicsWorld2D::OwnerOf(const Entity& entity) const {
    // The search starts at the entity itself and goes up, so the nearest body wins: with bodies on
    // both a parent and a grandparent, the collider belongs to the parent's.
    for (const Entity* e = &entity; e; e = e->GetParent()) {
        auto found = ownerOf_.find(e);
        if (found != ownerOf_.end()) return found->second;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Settings

Vector2 PhysicsWorld2D::GetGravity() const { return FromB2(world_.GetGravity()); }

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y))
        throw std::invalid_argument("Physics2D::SetGravity: gravity must be finite");
    world_.SetGravity(ToB2(gravity));
    // Box2D does not apply gravity to sleeping bodies, so a resting body would otherwise ignore
    // the new value until something touched it.
    for (Rigidbody2D* body : bodies_)
        if (body->body_) body->body_->SetAwake(true);
}

void PhysicsWorld2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31) throw std::out_of_range("Physics2D::IgnoreLayerCollision: layerA must be 0..31");
    if (b < 0 || b > 31) throw std::out_of_range("Physics2D::IgnoreLayerCollision: layerB must be 0..31");
    // Refiltering walks every collider, so a call that changes nothing stops here. The call also
    // does the range checks again, which is harmless.
    if (IsLayerCollisionIgnored(a, b) == ignore) return;
    if (ignore) {
        // The table is kept symmetric: ignoring layers 3 and 5 sets bit 5 in row 3 and bit 3 in
        // row 5. ShouldCollide depends on this, since it looks at one row only.
        ignoredLayers_[a] |= 1u << b;
        ignoredLayers_[b] |= 1u << a;
    } else {
        ignoredLayers_[a] &= ~(1u << b);
        ignoredLayers_[b] &= ~(1u << a);
    }
    RefilterAll();
}

void PhysicsWorld2D::RefilterAll() {
    for (Collider2D* collider : colliders_) Refilter(*collider);
}

bool PhysicsWorld2D::IsLayerCollisionIgnored(int a, int b) const {
    if (a < 0 || a > 31) throw std::out_of_range("Physics2D::GetIgnoreLayerCollision: layerA must be 0..31");
    if (b < 0 || b > 31) throw std::out_of_range("Physics2D::GetIgnoreLayerCollision: layerB must be 0..31");
    return (ignoredLayers_[a] >> b) & 1u;
}

void PhysicsWorld2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    // A collider has no pair with itself.
    if (&a == &b) return;
    ColliderPair pair = MakePair(a, b);
    // A failed insert means the pair was already ignored, and an erase count of 0 means it was not
    // ignored. Either way nothing changed, and the refiltering is skipped.
    if (ignore ? !ignoredPairs_.insert(pair).second : ignoredPairs_.erase(pair) == 0) return;
    Refilter(a);
    Refilter(b);
}

bool PhysicsWorld2D::IsCollisionIgnored(const Collider2D& a, const Collider2D& b) const {
    return ignoredPairs_.count(MakePair(a, b)) > 0;
}

void PhysicsWorld2D::Refilter(Collider2D& collider) {
    // Box2D then asks ShouldCollide again for the existing contacts on its next step, ending those
    // now refused, and looks again for pairs that were refused before.
    for (b2Fixture* fixture : collider.fixtures_) fixture->Refilter();
}

// Box2D calls this before it makes a contact, and FindKinematicTriggerOverlaps calls it for the
// pairs it tests itself, so both follow the same rules.
bool PhysicsWorld2D::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return false;
    if (a->isTrigger_ && b->isTrigger_ && !triggersDetectTriggers) return false;
    if ((ignoredLayers_[a->GetEntity().GetLayer()] >> b->GetEntity().GetLayer()) & 1u) return false;
    // With no ignored pairs, the usual cheap case, no key is built or looked up.
    return ignoredPairs_.empty() || !ignoredPairs_.count(MakePair(*a, *b));
}

// ---------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
    if (rb.world_) return;
    Entity& entity = rb.GetEntity();
    // The refused body keeps a null world_, so a later RemoveBody returns at its first check and
    // the entity's first body remains registered.
    if (ownerOf_.count(&entity)) {
        Log::Error("Rigidbody2D: " + NameOf(&entity) + " already has a Rigidbody2D; the second one takes no part in physics");
        return;
    }
    const Transform& transform = entity.GetTransform();
    Vector3 position = transform.Position();
    Quaternion rotation = transform.Rotation();

    b2BodyDef def;
    def.type = rb.type_ == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb.type_ == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                         : b2_staticBody;
    Vector2 start{position.x, position.y};
    if (!PoseFits(entity, start, true, "its body starts at the nearest point within")) start = Clamped(start);
    def.position = ToB2(start);
    def.angle = ZAngle(rotation);
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ / kRadToDeg;
    def.linearDamping = rb.drag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    // A body is created even when it is switched off; SyncBody then just flips the enabled state
    // and need not build anything.
    def.enabled = rb.simulated_ && rb.IsActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_.CreateBody(&def);
    rb.world_ = this;
    // Its place in bodies_, which lets RemoveBody take it out without a search.
    rb.worldIndex_ = bodies_.size();
    // This is the entity's real pose, not the clamped start. SyncBody compares against it, so a
    // body that started out of bounds is not reported again until the entity moves.
    rb.entityPosition_ = position;
    rb.entityRotation_ = rotation;
    rb.entityPoseKnown_ = true;
    rb.massDirty_ = true;
    bodies_.push_back(&rb);
    ownerOf_[&entity] = &rb;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
    if (rb.world_ != this) return;
    for (Collider2D* collider : colliders_) {
        if (collider->attached_ != &rb) continue;
        // Must come before DestroyBody, which frees the body's fixtures and would leave the
        // collider holding pointers to them, and before attached_ is cleared, as DestroyFixtures
        // still uses it.
        DestroyFixtures(*collider);
        collider->attached_ = nullptr;
        collider->shapeDirty_ = true;  // it moves to a parent's body or its own on the next sync
    }
    world_.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    size_t index = rb.worldIndex_;
    // The last body fills the gap and learns its new index: removing index 1 of 4 moves body 3
    // into slot 1. The order of bodies_ therefore changes on removal. If the removed body is the
    // last, it is copied onto itself and popped.
    bodies_[index] = bodies_.back();
    bodies_[index]->worldIndex_ = index;
    bodies_.pop_back();
    ownerOf_.erase(&rb.GetEntity());
    rb.world_ = nullptr;
}

void PhysicsWorld2D::ApplyMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    b2Body* body = rb.body_;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Works out mass, centre and inertia from the densities of the current shapes. With
    // useAutoMass_ that is the final answer; otherwise it provides the centre and the inertia to
    // scale.
    body->ResetMassData();
    if (rb.useAutoMass_) return;
    b2MassData mass;
    body->GetMassData(&mass);
    // Inertia about the origin scales with the mass when the shapes stay the same.
    float ratio = mass.mass > 0.0f ? rb.mass_ / mass.mass : 0.0f;
    // Shapes giving mass 2 and inertia 0.5 under a set mass of 6 have a ratio of 3, so the inertia
    // becomes 1.5. Shapes without mass give no inertia to scale, and it stays 0.
    mass.I = mass.I > 0.0f ? mass.I * ratio : 0.0f;
    mass.mass = rb.mass_;
    body->SetMassData(&mass);
}

// With `stepping` false only the enabled state, the pose and a pending mass are brought up to
// date; a requested move stays pending for the next real step.
void PhysicsWorld2D::SyncBody(Rigidbody2D& rb, float dt, bool stepping) {
    b2Body* body = rb.body_;
    if (!body) return;
    bool enabled = rb.simulated_ && rb.IsActiveAndEnabled();
    // Checked first because switching a body adds or removes its fixtures in the broadphase.
    if (body->IsEnabled() != enabled) body->SetEnabled(enabled);
    if (!enabled) {
        // A move asked for while the body is off is dropped, so it does not fire when the body is
        // switched on later.
        rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
        return;
    }
    const Transform& transform = rb.GetTransform();
    Vector3 position = transform.Position();
    Quaternion rotation = transform.Rotation();
    // The comparison is exact on purpose. WriteBack stores the pose it reads back from the
    // transform, so movement made by physics matches here and is not mistaken for a jump made by
    // code.
    if (!rb.entityPoseKnown_ || !Same(position, rb.entityPosition_) || !Same(rotation, rb.entityRotation_)) {
        // Moved by code since we last looked: the body jumps there.
        if (PoseFits(rb.GetEntity(), {position.x, position.y}, true, "its body stays where it was")) {
            body->SetTransform({position.x, position.y}, ZAngle(rotation));
            if (body->GetType() != b2_staticBody) body->SetAwake(true);
        }
        // Remembered even if the pose was refused, so an entity left out of bounds is reported
        // once and not on every sync.
        rb.entityPosition_ = position;
        rb.entityRotation_ = rotation;
        rb.entityPoseKnown_ = true;
    }
    if (rb.massDirty_) ApplyMass(rb);
    // dt is a divisor below, hence the test for zero.
    if (!stepping || dt <= 0.0f || (!rb.hasMovePosition_ && !rb.hasMoveRotation_)) return;
    // A move is carried out as a velocity for one step, so that the body meets obstacles on its
    // way: from x = 1 to 1.5 in 0.02 s takes a velocity of 25. The real velocities are saved here
    // and put back by WriteBack.
    rb.savedVelocity_ = FromB2(body->GetLinearVelocity());
    rb.savedAngularVelocity_ = body->GetAngularVelocity();
    if (rb.hasMovePosition_) body->SetLinearVelocity(ToB2((rb.movePosition_ - FromB2(body->GetPosition())) / dt));
    if (rb.hasMoveRotation_) {
        float target = rb.moveRotation_ / kRadToDeg;
        body->SetAngularVelocity((target - body->GetAngle()) / dt);
    }
    // Box2D does not advance a sleeping body, whatever its target.
    body->SetAwake(true);
}

void PhysicsWorld2D::WriteBack(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || !body->IsEnabled()) return;
    if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
        if (body->GetType() == b2_kinematicBody) {
            // Land exactly on the target: a kinematic body has nothing else moving it.
            b2Vec2 p = rb.hasMovePosition_ ? ToB2(rb.movePosition_) : body->GetPosition();
            float angle = rb.hasMoveRotation_ ? rb.moveRotation_ / kRadToDeg : body->GetAngle();
            body->SetTransform(p, angle);
        }
        // Only the part that was overridden is restored. A body with just a move position keeps
        // the angular velocity the step gave it.
        if (rb.hasMovePosition_) body->SetLinearVelocity(ToB2(rb.savedVelocity_));
        if (rb.hasMoveRotation_) body->SetAngularVelocity(rb.savedAngularVelocity_);
        rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    }
    if (body->GetType() == b2_staticBody) return;
    Transform& transform = rb.GetTransform();
    b2Vec2 p = body->GetPosition();
    float angle = body->GetAngle();
    bool moved = p.x != rb.entityPosition_.x || p.y != rb.entityPosition_.y;
    // Box2D's angle keeps growing over full turns, while ZAngle stays within two. The remainder
    // removes whole turns: 6.3 against 0.0168 differ by almost exactly 2 pi, which counts as not
    // turned.
    bool turned = std::fabs(std::remainder(angle - ZAngle(rb.entityRotation_), 2.0f * kPi)) > 1e-6f;
    if (!moved && !turned) return;
    // The entity keeps its depth, which the 2D simulation knows nothing of.
    if (moved) transform.SetPosition({p.x, p.y, rb.entityPosition_.z});
    if (turned) transform.SetRotation(WithZAngle(rb.entityRotation_, angle));
    // Read back instead of copied from p and angle: under a parent, the transform may return
    // slightly different floats, and the exact comparison in SyncBody would take that for a move
    // by code.
    rb.entityPosition_ = transform.Position();
    rb.entityRotation_ = transform.Rotation();
}

// ---------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    collider.worldIndex_ = colliders_.size();
    // No fixtures are made yet. The mark makes the next sync build them, when the owning body and
    // the scale are looked up.
    collider.shapeDirty_ = true;
    colliders_.push_back(&collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
    if (collider.world_ != this) return;
    // Tells FlushDestroyed that some pair may have lost a collider.
    collidersLeft_ = true;
    DestroyFixtures(collider);
    // Only the collider's private static body is destroyed; a body owned by a Rigidbody2D stays in
    // the world.
    if (collider.ownBody_) world_.DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
    collider.body_ = nullptr;
    collider.attached_ = nullptr;
    size_t index = collider.worldIndex_;
    colliders_[index] = colliders_.back();
    colliders_[index]->worldIndex_ = index;
    colliders_.pop_back();
    collider.world_ = nullptr;
}

void PhysicsWorld2D::ForgetCollider(const Collider2D& collider) {
    int id = collider.GetInstanceID();
    // RemoveCollider leaves ignored pairs alone, so a collider that leaves the world and returns
    // keeps them. This drops every pair that names its id.
    std::erase_if(ignoredPairs_, [id](const ColliderPair& p) { return p.low == id || p.high == id; });
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& collider) {
    // Box2D reports the end of every touching contact of these fixtures to EndContact.
    if (collider.body_)
        for (b2Fixture* fixture : collider.fixtures_) collider.body_->DestroyFixture(fixture);
    collider.fixtures_.clear();
    // The body's mass was worked out with these shapes in place.
    if (collider.attached_) collider.attached_->massDirty_ = true;
}

// Colliders without a Rigidbody2D sit on a static body of their own. The pose is kept so that
// SyncCollider can tell when the entity has moved.
void PhysicsWorld2D::PlaceOwnBody(Collider2D& collider, Vector2 position, float angle) {
    collider.ownPosition_ = position;
    collider.ownAngle_ = angle;
    if (!collider.ownBody_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(position);
        def.angle = angle;
        collider.ownBody_ = world_.CreateBody(&def);
        return;
    }
    collider.ownBody_->SetTransform(ToB2(position), angle);
    // Moving a static body wakes nobody, so a sleeper at the new place would not notice it. On a
    // call from BuildFixtures the list is empty, and the wake after building does this job for
    // triggers.
    WakeBodiesNear(world_, collider.fixtures_);
}

void PhysicsWorld2D::SyncCollider(Collider2D& collider) {
    Entity& entity = collider.GetEntity();
    const Transform& transform = entity.GetTransform();
    // A body on the collider's own entity is always its owner (an entity holds one at most,
    // and a body leaving the world detaches its colliders): no search up the hierarchy.
    Rigidbody2D* attached = collider.attached_;
    Rigidbody2D* owner = attached && &attached->GetEntity() == &entity ? attached : OwnerOf(entity);

    Affine2D frame;
    Vector2 position;
    float angle = 0.0f;
    if (owner && &owner->GetEntity() != &entity) {
        const Transform& bodyTransform = owner->GetTransform();
        Vector3 p = bodyTransform.Position();
        // Turns collider space into body space. A body at (10, 0) with an unrotated collider
        // entity at (12, 1) gives an offset of (2, 1). The body's pose has no scale, since a Box2D
        // body has none, so a parent's scale ends up in the shapes.
        frame = Affine2D::Pose({p.x, p.y}, ZAngle(bodyTransform.Rotation())).Inverse() * LocalToWorld2D(transform);
    } else {
        // Here the body sits exactly at the entity and carries its position and rotation, which
        // leaves just the scale for the shapes.
        Vector3 scale = transform.LossyScale();
        frame = Affine2D::Scale(scale.x, scale.y);
        if (!owner) {
            Vector3 p = transform.Position();
            position = {p.x, p.y};
            angle = ZAngle(transform.Rotation());
        }
    }

    // Rebuilds if the shape was edited, if the collider changed hands between bodies, or if it has
    // neither a Rigidbody2D nor a static body of its own.
    if (collider.shapeDirty_ || owner != collider.attached_ || (!owner && !collider.ownBody_)) {
        BuildFixtures(collider, owner, frame, position, angle);
        return;
    }
    // ResizeFixtures changes the fixtures as it goes and so must run only when the frame differs.
    // If it cannot adapt them, a full rebuild follows.
    if (!frame.NearlyEquals(collider.shapeFrame_) && !ResizeFixtures(collider, frame)) {
        BuildFixtures(collider, owner, frame, position, angle);
        return;
    }
    if (!owner && (position.x != collider.ownPosition_.x || position.y != collider.ownPosition_.y ||
                   angle != collider.ownAngle_)) {
        // BuildFixtures handles a pose out of bounds: it reports it, removes the fixtures and
        // leaves the collider marked for another try.
        if (!InPhysicsBounds(position)) {
            BuildFixtures(collider, owner, frame, position, angle);
            return;
        }
        PlaceOwnBody(collider, position, angle);
    }

    // The collider's own material wins, then the body's, then 0.4 and 0, the defaults of
    // PhysicsMaterial2D. The values are read on every sync because materials are shared and do not
    // announce changes.
    const PhysicsMaterial2D* material = collider.material_ ? collider.material_.get()
                                        : owner && owner->material_ ? owner->material_.get()
                                                                     : nullptr;
    float friction = material ? material->GetFriction() : 0.4f;
    float bounciness = material ? material->GetBounciness() : 0.0f;
    if (friction != collider.builtFriction_ || bounciness != collider.builtBounciness_) {
        for (b2Fixture* fixture : collider.fixtures_) {
            fixture->SetFriction(friction);
            fixture->SetRestitution(bounciness);
        }
        // Touching contacts keep the mix they started with unless told.
        if (collider.body_)
            for (b2ContactEdge* edge = collider.body_->GetContactList(); edge; edge = edge->next) {
                b2Contact* contact = edge->contact;
                // The list holds the contacts of the whole body, which may carry several
                // colliders; the others keep their mix.
                if (ColliderOf(contact->GetFixtureA()) == &collider || ColliderOf(contact->GetFixtureB()) == &collider) {
                    contact->ResetFriction();
                    contact->ResetRestitution();
                }
            }
        collider.builtFriction_ = friction;
        collider.builtBounciness_ = bounciness;
    }
    // Entities do not announce a new layer here, so it is compared on each sync. Without the
    // refilter, existing contacts would go on under the old layer's rules.
    if (entity.GetLayer() != collider.builtLayer_) {
        collider.builtLayer_ = entity.GetLayer();
        Refilter(collider);
    }
}

void PhysicsWorld2D::BuildFixtures(Collider2D& collider, Rigidbody2D* owner, const Affine2D& frame, Vector2 position,
                                   float angle) {
    // Ends the old contacts, but their entries stay in pairs_ until Deliver. If the new fixtures
    // touch again in the next step, the handlers get a Stay rather than an Exit and an Enter.
    DestroyFixtures(collider);
    if (owner) {
        // The collider now lives on the owner's body, and its fixtures have already been removed
        // from this one.
        if (collider.ownBody_) world_.DestroyBody(collider.ownBody_);
        collider.ownBody_ = nullptr;
        collider.body_ = owner->body_;
    } else {
        // A remembered position that is already out of bounds means the error was logged on an
        // earlier sync. The new position is stored below for the same reason, so a collider that
        // stays away is reported once.
        const bool reported = !InPhysicsBounds(collider.ownPosition_);
        if (!PoseFits(collider.GetEntity(), position, !reported, "its collider takes no part until it comes back")) {
            collider.ownPosition_ = position;
            collider.body_ = nullptr;
            collider.attached_ = nullptr;
            collider.shapeDirty_ = true;  // built again once it is back within the bound
            return;
        }
        PlaceOwnBody(collider, position, angle);
        collider.body_ = collider.ownBody_;
    }
    collider.attached_ = owner;
    collider.shapeFrame_ = frame;
    collider.shapeDirty_ = false;

    // The same choice as in SyncCollider, so that the next sync finds nothing to change.
    const PhysicsMaterial2D* material = collider.material_ ? collider.material_.get()
                                        : owner && owner->material_ ? owner->material_.get()
                                                                     : nullptr;
    collider.builtFriction_ = material ? material->GetFriction() : 0.4f;
    collider.builtBounciness_ = material ? material->GetBounciness() : 0.0f;
    collider.builtLayer_ = collider.GetEntity().GetLayer();

    ShapeBuilder2D builder(frame);
    collider.BuildShapes(builder);
    if (!builder.Refused().empty())
        Log::Error("Physics2D: a collider on " + NameOf(&collider.GetEntity()) + ": " + builder.Refused() + "; that shape is left out");
    for (auto& shape : builder.Shapes()) {
        b2FixtureDef def;
        // CreateFixture makes its own copy of the shape, so the builder may free this one when the
        // function ends.
        def.shape = shape.get();
        def.density = collider.density_;
        def.friction = collider.builtFriction_;
        def.restitution = collider.builtBounciness_;
        def.isSensor = collider.isTrigger_;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        collider.fixtures_.push_back(collider.body_->CreateFixture(&def));
    }
    if (collider.isTrigger_) WakeBodiesNear(world_, collider.fixtures_);
    if (owner) owner->massDirty_ = true;
}

// A scaled or sheared entity keeps its outline: the new shapes are copied into the fixtures it
// has, which keeps their contacts (and the broadphase's pairs) instead of ending and finding
// them again on every step. False when the shapes no longer match the fixtures one to one.
bool PhysicsWorld2D::ResizeFixtures(Collider2D& collider, const Affine2D& frame) {
    if (!collider.body_) return false;
    ShapeBuilder2D builder(frame);
    collider.BuildShapes(builder);
    auto& shapes = builder.Shapes();
    if (shapes.size() != collider.fixtures_.size()) return false;
    // All shapes are checked before any is copied; a mismatch in the last one would otherwise
    // leave the fixtures half changed. Chains are refused because a chain shape owns its vertex
    // array, and plain assignment would leave two shapes owning the same one.
    for (size_t i = 0; i < shapes.size(); ++i) {
        const b2Shape::Type type = shapes[i]->GetType();
        if (type != collider.fixtures_[i]->GetType() || type == b2Shape::e_chain) return false;
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
        b2Shape* target = collider.fixtures_[i]->GetShape();
        // Copied through the concrete type, as assigning through b2Shape would leave out the
        // vertices. The casts hold because the loop above compared the types.
        switch (shapes[i]->GetType()) {
            case b2Shape::e_circle:
                *static_cast<b2CircleShape*>(target) = *static_cast<const b2CircleShape*>(shapes[i].get());
                break;
            case b2Shape::e_polygon:
                *static_cast<b2PolygonShape*>(target) = *static_cast<const b2PolygonShape*>(shapes[i].get());
                break;
            case b2Shape::e_edge:
                *static_cast<b2EdgeShape*>(target) = *static_cast<const b2EdgeShape*>(shapes[i].get());
                break;
            default:
                break;
        }
    }
    collider.shapeFrame_ = frame;
    // Setting the pose it has makes Box2D fit the fixtures' boxes to the new shapes.
    b2Body* body = collider.body_;
    body->SetTransform(body->GetPosition(), body->GetAngle());
    // An awake moving body updates its contacts itself; a resting or static one must wake
    // what its new outline reaches.
    const bool updatesItself = body->GetType() != b2_staticBody && body->IsAwake();
    if (collider.isTrigger_ && !updatesItself) WakeBodiesNear(world_, collider.fixtures_);
    if (collider.attached_) collider.attached_->massDirty_ = true;
    return true;
}

// Brings a single collider up to date without walking the whole world. The order matters: first
// the owner's pose, then the shapes, then the mass, which depends on the shapes.
void PhysicsWorld2D::RefreshCollider(Collider2D& collider) {
    if (collider.world_ != this) return;
    if (Rigidbody2D* owner = OwnerOf(collider.GetEntity())) SyncBody(*owner, 0.0f, false);
    SyncCollider(collider);
    if (collider.attached_ && collider.attached_->massDirty_) ApplyMass(*collider.attached_);
}

// ---------------------------------------------------------------------------------------
// The step

void PhysicsWorld2D::SyncTransforms() {
    for (Rigidbody2D* body : bodies_) SyncBody(*body, 0.0f, false);
    for (Collider2D* collider : colliders_) SyncCollider(*collider);
    // A second pass over the bodies is needed because syncing colliders can build or resize
    // fixtures and mark the mass as out of date again.
    for (Rigidbody2D* body : bodies_)
        if (body->massDirty_) ApplyMass(*body);
}

void PhysicsWorld2D::Step(float dt) {
    for (Rigidbody2D* body : bodies_) SyncBody(*body, dt, true);
    for (Collider2D* collider : colliders_) SyncCollider(*collider);
    for (Rigidbody2D* body : bodies_)
        if (body->massDirty_) ApplyMass(*body);
    // 8 velocity and 3 position iterations: more make stacks stiffer and cost more time.
    world_.Step(dt, 8, 3);
    for (Rigidbody2D* body : bodies_) WriteBack(*body);
    FindKinematicTriggerOverlaps();
    // Comes last, so handlers see the transforms as this step left them. What they change is
    // picked up by the next sync.
    Deliver(false);
}

void PhysicsWorld2D::FlushDestroyed() {
    // A pair only loses a collider when that collider leaves the world.
    if (!collidersLeft_) return;
    collidersLeft_ = false;
    // A collider that was merely removed, not destroyed, still has a valid reference; its pair
    // waits for the Deliver of the next step.
    bool any = std::any_of(pairs_.begin(), pairs_.end(), [](const auto& entry) {
        return entry.second.low == nullptr || entry.second.high == nullptr;
    });
    if (any) Deliver(true);
}

// Box2D makes no contacts between two bodies that are not dynamic. Triggers still have to
// notice kinematic bodies (a dragged instrument entering a zone), so those pairs are tested
// here, after the step.
void PhysicsWorld2D::FindKinematicTriggerOverlaps() {
    struct Finder : b2QueryCallback {
        PhysicsWorld2D* world;
        b2Fixture* fixture;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* body = fixture->GetBody();
            b2Body* otherBody = other->GetBody();
            // Pairs with a dynamic body are left to Box2D's own contacts, and fixtures of the same
            // body never count as overlapping.
            if (otherBody == body || otherBody->GetType() == b2_dynamicBody) return true;
            Collider2D* a = ColliderOf(fixture);
            Collider2D* b = ColliderOf(other);
            if (!a || !b || (!a->IsTrigger() && !b->IsTrigger())) return true;
            // Box2D is bypassed here, so the layer, trigger and ignored pair rules have to be
            // applied by hand.
            if (!world->ShouldCollide(fixture, other)) return true;
            // The query compares boxes only; this tests the actual shapes.
            if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, body->GetTransform(), otherBody->GetTransform()))
                return true;
            PairState& pair = world->pairs_[MakePair(*a, *b)];
            if (!pair.low) {
                bool aLow = a->GetInstanceID() < b->GetInstanceID();
                pair.low = aLow ? a : b;
                pair.high = aLow ? b : a;
            }
            // Holds for one step: Deliver clears it, so it must be found again each time. Two
            // kinematic bodies find each other twice, and the second find just sets the same flag.
            pair.overlapping = true;
            return true;
        }
    } finder;
    finder.world = this;
    // Starting from kinematic bodies covers kinematic against kinematic and against static; two
    // static bodies are never tested.
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body || !body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            finder.fixture = fixture;
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            world_.QueryAABB(&finder, box);
        }
    }
}

void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    // Colliders made of several fixtures can have several contacts at once. They share this entry,
    // so handlers hear of one touch per pair of colliders.
    PairState& pair = pairs_[MakePair(*a, *b)];
    if (!pair.low) {
        bool aLow = a->GetInstanceID() < b->GetInstanceID();
        pair.low = aLow ? a : b;
        pair.high = aLow ? b : a;
    }
    // Measured at the first contact of a touch and kept while others join. It is high minus low:
    // with low at rest and high falling at 5, it is (0, -5). AddSideCalls flips it for the high
    // side.
    if (pair.contacts.empty()) {
        Collider2D* low = pair.low.GetUnchecked();
        Collider2D* high = pair.high.GetUnchecked();
        pair.impactVelocity = BodyVelocity(high->body_) - BodyVelocity(low->body_);
    }
    pair.contacts.push_back(contact);
}

void PhysicsWorld2D::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    auto found = pairs_.find(MakePair(*a, *b));
    // Box2D frees the contact after this call, so the pointer has to go now. The pair itself
    // stays, which lets Deliver see that it ended.
    if (found != pairs_.end()) std::erase(found->second.contacts, contact);
}

// ---------------------------------------------------------------------------------------
// Contact callbacks

void PhysicsWorld2D::Deliver(bool onlyDestroyed) {
    // Pairs move through three states here: touching for the first time gives Enter, touching
    // again gives Stay, and no longer touching gives Exit and removes the entry. A touch that
    // began and ended since the last delivery was never reported, so it vanishes without a call.
    Delivery delivery;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        PairState& pair = it->second;
        Collider2D* low = pair.low.Get();
        Collider2D* high = pair.high.Get();
        bool destroyed = !low || !high;
        // Live pairs are skipped before their overlapping flag is cleared, since this mode runs
        // outside a step and must not advance them.
        if (onlyDestroyed && !destroyed) {
            ++it;
            continue;
        }
        bool touching = !destroyed && (!pair.contacts.empty() || pair.overlapping);
        pair.overlapping = false;
        // While they touch, the entity of each side's body is remembered, so that a later Exit
        // still reaches its handlers when the collider has been detached or destroyed.
        if (touching) {
            // Assigned only when they change: a Ref copy costs a reference count.
            if (low->attached_ && pair.lowBodyEntity.GetUnchecked() != &low->attached_->GetEntity())
                pair.lowBodyEntity = &low->attached_->GetEntity();
            if (high->attached_ && pair.highBodyEntity.GetUnchecked() != &high->attached_->GetEntity())
                pair.highBodyEntity = &high->attached_->GetEntity();
            bool trigger = low->IsTrigger() || high->IsTrigger();
            // isTrigger was switched during the touch. Handlers get the Exit of the old kind, then
            // the Enter of the new kind, so each Enter is matched.
            if (pair.reported && pair.trigger != trigger) {
                AddCalls(delivery, pair, Phase::Exit, pair.trigger);
                pair.reported = false;
            }
            AddCalls(delivery, pair, pair.reported ? Phase::Stay : Phase::Enter, trigger);
            pair.reported = true;
            pair.trigger = trigger;
            ++it;
            continue;
        }
        if (pair.reported) AddCalls(delivery, pair, Phase::Exit, pair.trigger);
        it = pairs_.erase(it);
    }
    // Called after the loop because a handler may remove colliders or sync the world, which
    // changes the contacts held in pairs_.
    Dispatch(delivery);
}

void PhysicsWorld2D::AddCalls(Delivery& delivery, const PairState& pair, Phase phase, bool trigger) {
    AddSideCalls(delivery, pair, phase, trigger, true);
    AddSideCalls(delivery, pair, phase, trigger, false);
}

void PhysicsWorld2D::AddSideCalls(Delivery& delivery, const PairState& pair, Phase phase, bool trigger,
                                  bool lowSide) {
    // Both colliders' memory lasts to the end of the frame even when destroyed; handlers are
    // only called on live, active and enabled behaviours.
    Collider2D* self = (lowSide ? pair.low : pair.high).GetUnchecked();
    Collider2D* other = (lowSide ? pair.high : pair.low).GetUnchecked();
    // A collider on a child reports to its own entity and to the body's entity. When both are the
    // same, the second is dropped so that handlers are not called twice.
    Entity* targets[2] = {&self->GetEntity(), (lowSide ? pair.lowBodyEntity : pair.highBodyEntity).Get()};
    if (targets[1] == targets[0]) targets[1] = nullptr;

    // Marks where this side's calls begin, so they can be given their record at the end.
    size_t first = delivery.calls.size();
    for (Entity* entity : targets) {
        if (!entity || !entity->IsAlive() || !entity->IsActiveInHierarchy()) continue;
        for (const Handler& handler : HandlersOf(*entity)) {
            if (trigger ? !handler.trigger : !handler.collision) continue;
            if (phase == Phase::Stay && !(trigger ? handler.triggerStays : handler.collisionStays)) continue;
            if (!handler.behaviour->IsAlive() || !handler.behaviour->IsEnabled()) continue;
            Call call{phase, handler.behaviour};
            call.other = other;
            if (trigger)
                call.trigger = handler.trigger;
            else
                call.collision = handler.collision;
            delivery.calls.push_back(std::move(call));
        }
    }
    // Triggers pass just the other collider, and without listeners nobody reads the record, so
    // copying the name, tag and contact points is avoided.
    if (trigger || delivery.calls.size() == first) return;

    // The record the collision handlers of this side share.
    Collision2D record;
    record.collider = other;
    record.ownCollider = self;
    // For a destroyed collider the rigidbody, name and tag keep their default values.
    if (other->IsAlive()) {
        record.rigidbody = other->attached_;
        record.name_ = other->GetEntity().GetName();
        record.tag_ = other->GetEntity().GetTag();
    }
    // By now the solver has changed the velocities, so Enter uses those saved in BeginContact.
    // Stay and Exit use the current ones. Both are the other side's velocity minus the receiver's.
    if (phase == Phase::Enter) {
        record.relativeVelocity = lowSide ? pair.impactVelocity : -pair.impactVelocity;
    } else {
        record.relativeVelocity = BodyVelocity(other->body_) - BodyVelocity(self->body_);
    }
    if (phase != Phase::Exit) {
        for (b2Contact* contact : pair.contacts) {
            b2WorldManifold world;
            contact->GetWorldManifold(&world);
            const b2Manifold* manifold = contact->GetManifold();
            // Box2D's normal points from fixture A to B; ours points at the receiving side.
            bool selfIsA = ColliderOf(contact->GetFixtureA()) == self;
            // For a box (A) resting on the ground (B), Box2D gives (0, -1). The box receives (0,
            // 1) and the ground receives (0, -1).
            Vector2 normal = selfIsA ? -FromB2(world.normal) : FromB2(world.normal);
            for (int i = 0; i < manifold->pointCount; ++i) {
                record.contacts.push_back({FromB2(world.points[i]), normal, world.separations[i],
                                           manifold->points[i].normalImpulse, manifold->points[i].tangentImpulse});
            }
        }
    }
    // Calls hold an index rather than a pointer, because delivery.records may move its elements as
    // it grows.
    size_t index = delivery.records.size();
    delivery.records.push_back(std::move(record));
    for (size_t i = first; i < delivery.calls.size(); ++i) delivery.calls[i].record = index;
}

const std::vector<PhysicsWorld2D::Handler>& PhysicsWorld2D::HandlersOf(Entity& entity) {
    EntityHandlers& cached = handlersOf_[&entity];
    // The key is an address, which a new entity may reuse after an old one has died; the reference
    // check catches that, and the version check catches added or removed components.
    if (cached.entity.Get() == &entity && cached.componentsVersion == entity.ComponentsVersion()) return cached.handlers;
    if (handlersOf_.size() >= handlersPruneAt_) {
        // Drops entries of destroyed entities. The current one is spared because its reference may
        // not be set yet, and `cached` still points to it.
        std::erase_if(handlersOf_, [&](const auto& entry) { return &entry.second != &cached && !entry.second.entity; });
        // The next pruning waits until the table has doubled: 100 survivors give 200, 10 give the
        // minimum of 64. This keeps the scan rare.
        handlersPruneAt_ = std::max<size_t>(64, 2 * handlersOf_.size());
    }
    cached.entity = &entity;
    cached.componentsVersion = entity.ComponentsVersion();
    cached.handlers.clear();
    for (const auto& component : entity.Components()) {
        // These casts are the reason for the cache: they run once per change of components instead
        // of for every touching pair on every step.
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (!behaviour) continue;
        auto* trigger = dynamic_cast<ITriggerHandler2D*>(behaviour);
        auto* collision = dynamic_cast<ICollisionHandler2D*>(behaviour);
        const uint32_t callbacks = behaviour->Callbacks();
        if (trigger || collision)
            cached.handlers.push_back({behaviour, trigger, collision, !(callbacks & kCallbackNoTriggerStay),
                                       !(callbacks & kCallbackNoCollisionStay)});
    }
    return cached.handlers;
}

void PhysicsWorld2D::Dispatch(Delivery& delivery) {
    // Indexed by the phase, so the names have to stay in the order of the enum.
    static const char* const kTriggerNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    static const char* const kCollisionNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
    for (Call& call : delivery.calls) {
        Behaviour* target = call.target;
        // Checked again although AddSideCalls did so, because a handler called earlier in this
        // loop may have destroyed or disabled this one.
        if (!target->IsAlive() || !target->IsActiveAndEnabled()) continue;
        int phase = static_cast<int>(call.phase);
        try {
            if (call.trigger) {
                if (call.phase == Phase::Enter) call.trigger->OnTriggerEnter2D(*call.other);
                else if (call.phase == Phase::Stay) call.trigger->OnTriggerStay2D(*call.other);
                else call.trigger->OnTriggerExit2D(*call.other);
            } else {
                const Collision2D& record = delivery.records[call.record];
                if (call.phase == Phase::Enter) call.collision->OnCollisionEnter2D(record);
                else if (call.phase == Phase::Stay) call.collision->OnCollisionStay2D(record);
                else call.collision->OnCollisionExit2D(record);
            }
        } catch (...) {
            std::string where = std::string("Physics2D: ") + (call.trigger ? kTriggerNames[phase] : kCollisionNames[phase]) +
                                " of " + NameOf(target->IsAlive() ? &target->GetEntity() : nullptr);
            LogCurrentException(where);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Queries

bool PhysicsWorld2D::Accepts(const Collider2D* collider, uint32_t layerMask) const {
    if (!collider || !collider->IsAlive()) return false;
    // Bit n of the mask admits layer n: a mask of 1 << 8 accepts layer 8 alone.
    if (!((layerMask >> collider->GetEntity().GetLayer()) & 1u)) return false;
    return queriesHitTriggers || !collider->IsTrigger();
}

void PhysicsWorld2D::SortByDepth(std::vector<Collider2D*>& colliders) const {
    std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    for (Collider2D* c : colliders) keyed.emplace_back(c->GetTransform().Position().z, c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        // The lowest z comes first, and equal depths fall back to the instance id, so the order
        // does not depend on how Box2D walked its tree.
        if (x.first != y.first) return x.first < y.first;
        return x.second->GetInstanceID() < y.second->GetInstanceID();
    });
    for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    struct Finder : b2QueryCallback {
        const PhysicsWorld2D* world;
        b2Vec2 point;
        uint32_t mask;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = ColliderOf(fixture);
            // The query matches boxes, so TestPoint decides. A collider with several fixtures is
            // listed once. Box2D's edge and chain shapes contain no points and are never found
            // this way.
            if (world->Accepts(c, mask) && fixture->TestPoint(point) && std::find(found.begin(), found.end(), c) == found.end())
                found.push_back(c);
            return true;
        }
    } finder;
    finder.world = this;
    finder.point = ToB2(point);
    finder.mask = layerMask;
    b2AABB box;
    box.lowerBound = finder.point - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = finder.point + b2Vec2(b2_epsilon, b2_epsilon);
    world_.QueryAABB(&finder, box);
    SortByDepth(finder.found);
    // `found` is a member of a local object, which return would copy without the move.
    return std::move(finder.found);
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapShape(const b2Shape& shape, const b2Transform& transform,
                                                      uint32_t layerMask) {
    struct Finder : b2QueryCallback {
        const PhysicsWorld2D* world;
        const b2Shape* shape;
        b2Transform transform;
        uint32_t mask;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* c = ColliderOf(fixture);
            // The cheap refusals come before the shape test, and a collider already found needs no
            // second one.
            if (!world->Accepts(c, mask) || std::find(found.begin(), found.end(), c) != found.end()) return true;
            if (b2TestOverlap(shape, 0, fixture->GetShape(), 0, transform, fixture->GetBody()->GetTransform()))
                found.push_back(c);
            return true;
        }
    } finder;
    finder.world = this;
    finder.shape = &shape;
    finder.transform = transform;
    finder.mask = layerMask;
    b2AABB box;
    shape.ComputeAABB(&box, transform, 0);
    world_.QueryAABB(&finder, box);
    SortByDepth(finder.found);
    return std::move(finder.found);
}

void PhysicsWorld2D::RayIntersectionAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<ShapeHit>& out) {
    const Vector3 o = ray.origin, d = ray.direction;
    if (std::fabs(d.z) < 1e-8f) return;  // along the plane of the shapes: it meets none
    if (autoSyncTransforms) SyncTransforms();
    // Hits are appended to whatever the caller already has. Only those from here on are searched
    // for a duplicate entity.
    size_t first = out.size();
    auto add = [&](Collider2D* collider, float depth) {
        // Each collider is a flat figure at its entity's z. A ray from z = -10 with d.z = 1
        // reaches depth 10 at distance 20. A negative result lies behind the origin.
        float distance = (depth - o.z) / d.z;
        if (distance < 0.0f || distance > maxDistance) return;
        Entity* entity = &collider->GetEntity();
        for (size_t i = first; i < out.size(); ++i) {
            // An entity with several colliders yields one hit, the nearest.
            if (out[i].entity != entity) continue;
            if (distance < out[i].distance) out[i] = {entity, ray.GetPoint(distance), distance};
            return;
        }
        out.push_back({entity, ray.GetPoint(distance), distance});
    };
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) {
        // Straight along z, as orthographic cameras look: one point query serves every depth.
        for (Collider2D* collider : OverlapPoint({o.x, o.y}, layerMask)) add(collider, collider->GetTransform().Position().z);
        return;
    }
    // A slanted ray crosses each depth at a different point, so every collider is tested in its
    // own plane: from (0, 0, -10), leaning equally towards x and z, it passes z = 0 at x = 10 and
    // z = 5 at x = 15.
    for (Collider2D* collider : colliders_) {
        if (!Accepts(collider, layerMask) || collider->fixtures_.empty()) continue;
        float depth = collider->GetTransform().Position().z;
        Vector3 p = ray.GetPoint((depth - o.z) / d.z);
        for (b2Fixture* fixture : collider->fixtures_) {
            if (fixture->TestPoint({p.x, p.y})) {
                add(collider, depth);
                break;
            }
        }
    }
}

// The direction is not normalized here, so distances are in world units only if its length is 1.
std::vector<RaycastHit2D> PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask,
                                                  bool all) {
    std::vector<RaycastHit2D> hits;
    // Box2D does not report shapes the ray starts in; they are hit at the origin.
    for (Collider2D* c : OverlapPoint(origin, layerMask)) hits.push_back({c, origin, -direction, 0.0f, 0.0f});
    // Nothing can be nearer than distance 0, so a single hit is settled without casting; it is the
    // first in depth order.
    if (!all && !hits.empty()) {
        hits.resize(1);
        return hits;
    }
    float length = std::isinf(distance) ? kUnboundedRay : distance;
    // A ray without length can hit only what it starts in, and Box2D asserts on one.
    if (length <= 0.0f) return hits;

    struct Caster : b2RayCastCallback {
        const PhysicsWorld2D* world;
        uint32_t mask;
        bool all;
        std::vector<RaycastHit2D>* hits;
        std::vector<b2Fixture*> fixtures;  // per hit, for re-measuring
        size_t inside;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = ColliderOf(fixture);
            // The return value steers Box2D: -1 skips this fixture, 1 goes on with the full ray,
            // and a fraction shortens the ray to this hit so that farther fixtures drop out.
            if (!world->Accepts(c, mask)) return -1.0f;
            auto same = std::find_if(hits->begin(), hits->end(), [c](const RaycastHit2D& h) { return h.collider == c; });
            if (same != hits->end()) {
                size_t index = static_cast<size_t>(same - hits->begin());
                // Colliders the ray starts in keep their hit at distance 0; for the others the
                // nearest fixture wins.
                if (index < inside || same->fraction <= fraction) return all ? 1.0f : fraction;
                *same = {c, FromB2(point), FromB2(normal), 0.0f, fraction};
                fixtures[index] = fixture;
            } else {
                hits->push_back({c, FromB2(point), FromB2(normal), 0.0f, fraction});
                fixtures.push_back(fixture);
            }
            return all ? 1.0f : fraction;
        }
    } caster;
    caster.world = this;
    caster.mask = layerMask;
    caster.all = all;
    caster.hits = &hits;
    // Runs parallel to `hits`, with null for the colliders around the origin, so both use the same
    // index.
    caster.fixtures.assign(hits.size(), nullptr);
    caster.inside = hits.size();
    b2Vec2 from = ToB2(origin);
    b2Vec2 to = ToB2(origin + direction * length);
    world_.RayCast(&caster, from, to);

    for (size_t i = caster.inside; i < hits.size(); ++i) {
        RaycastHit2D& hit = hits[i];
        hit.distance = hit.fraction * length;
        if (length > 100.0f && caster.fixtures[i]) {
            // Measure again on a short ray: a long one leaves float steps of its length's size.
            float reach = hit.distance + 1.0f;
            b2RayCastInput input{from, ToB2(origin + direction * reach), 1.0f};
            b2RayCastOutput output;
            // A hit near 50 on a ray of 10000 has a fraction of about 0.005; on the short ray of
            // 51 it is about 0.98, with far finer steps in distance. If the short ray misses, the
            // first measurement stands.
            if (caster.fixtures[i]->RayCast(&output, input, 0)) {
                hit.distance = output.fraction * reach;
                hit.point = origin + direction * hit.distance;
                hit.normal = FromB2(output.normal);
            }
        }
        // Expressed again as a part of the full ray, since the second measurement was relative to
        // `reach`.
        hit.fraction = hit.distance / length;
    }
    // Must follow the measuring loop, which relies on hits and fixtures having the same order.
    // Box2D reports fixtures in no order of distance, so even a search for one hit may have
    // collected several, and the nearest is kept after sorting.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

}  // namespace Engine::detail
