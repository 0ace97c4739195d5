/*
 * Tells the type registry how the physics components, the 2D material asset and the body type enum
 * are read from and written to JSON. Plain values go through getter and setter pairs, while
 * materials, polygon paths and edge points have their own readers and writers. Those readers parse
 * into a local value first and hand it to the component last, so JSON that is refused along the
 * way is reported through the ReadContext and, for materials and paths, leaves the component as it
 * was.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace Engine {
namespace {

// {"asset": "Physics/Bouncy"} or null. The material is shared through the resource cache.
bool ReadMaterial(const Json& json, std::shared_ptr<PhysicsMaterial2D>& out, ReadContext& context) {
    if (json.is_null()) {
        out.reset();
        return true;
    }
    // The type checks come before get<std::string>(), which throws on a value that is not a
    // string; here a wrong shape becomes an error in the context instead.
    if (!json.is_object() || !json.contains("asset") || !json["asset"].is_string()) {
        context.Error("expected {\"asset\": path} or null for a PhysicsMaterial2D");
        return false;
    }
    const std::string path = json["asset"].get<std::string>();
    auto material = Resources::Load<PhysicsMaterial2D>(path);
    if (!material) {
        context.Error("no PhysicsMaterial2D at '" + path + "'");
        return false;
    }
    // Assigned only after the load has succeeded, so a failed read does not touch the caller's
    // pointer.
    out = std::move(material);
    return true;
}

// A material for which Resources has no path, such as one built in code, is written as null, the
// same as no material at all; reading that JSON back therefore gives null.
Json WriteMaterial(const std::shared_ptr<PhysicsMaterial2D>& material) {
    if (!material) return Json(nullptr);
    std::string path = Resources::PathOf(*material);
    return path.empty() ? Json(nullptr) : Json{{"asset", path}};
}

// Works for both Collider2D and Rigidbody2D, since it asks of T just GetSharedMaterial and
// SetSharedMaterial. The builder comes in by reference, which is why the callers keep it in a
// named variable rather than one long chain.
template <class T>
void MaterialField(TypeBuilder<T>& type) {
    type.Custom(
        "sharedMaterial",
        [](T& target, const Json& json, ReadContext& context) {
            std::shared_ptr<PhysicsMaterial2D> material = target.GetSharedMaterial();
            if (!ReadMaterial(json, material, context)) return false;
            target.SetSharedMaterial(std::move(material));
            return true;
        },
        [](const T& target, WriteContext&) { return WriteMaterial(target.GetSharedMaterial()); });
}

// Runs in two passes: the first checks each path, the second replaces the polygon's paths. One bad
// path out of three thus refuses all three, and the polygon keeps its old outline.
bool ReadPaths(PolygonCollider2D& polygon, const Json& json, ReadContext& context) {
    std::vector<std::vector<Vector2>> paths;
    if (!ReadValue(json, paths, context)) return false;
    bool allGood = true;
    for (size_t i = 0; i < paths.size(); ++i) {
        // The decomposition is run for its error text alone; the pieces are dropped here.
        std::string error = DecomposePolygon(paths[i]).error;
        if (error.empty()) continue;
        // Held in a variable so that index i is still part of the context when Error is called.
        // The loop goes on after a bad path, so one read reports them all.
        auto scope = context.At(i);
        context.Error("the path " + error);
        allGood = false;
    }
    if (!allGood) return false;
    // Clearing first matters when the new list is shorter: going from 3 paths to 2 would otherwise
    // leave the old third one in place.
    polygon.SetPathCount(0);
    for (size_t i = 0; i < paths.size(); ++i) polygon.SetPath(i, paths[i]);
    return true;
}

Json WritePaths(const PolygonCollider2D& polygon, WriteContext& context) {
    std::vector<std::vector<Vector2>> paths;
    for (size_t i = 0; i < polygon.GetPathCount(); ++i) paths.push_back(polygon.GetPath(i));
    return WriteValue(paths, context);
}

bool ReadPoints(EdgeCollider2D& edge, const Json& json, ReadContext& context) {
    std::vector<Vector2> points;
    if (!ReadValue(json, points, context)) return false;
    // SetPoints itself decides whether the list is acceptable, and its false result is turned into
    // the read error.
    if (!edge.SetPoints(points)) {
        context.Error("an edge needs at least 2 points");
        return false;
    }
    return true;
}

}  // namespace

void RegisterPhysicsTypes(TypeRegistry& registry) {
    registry.Enum<RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", int64_t(RigidbodyType2D::Dynamic)},
                                                       {"Kinematic", int64_t(RigidbodyType2D::Kinematic)},
                                                       {"Static", int64_t(RigidbodyType2D::Static)}});

    registry.Asset<PhysicsMaterial2D>("PhysicsMaterial2D")
        .Base("Asset")
        .Property("friction", &PhysicsMaterial2D::GetFriction, &PhysicsMaterial2D::SetFriction)
        .Property("bounciness", &PhysicsMaterial2D::GetBounciness, &PhysicsMaterial2D::SetBounciness);

    // Registered as a plain type rather than a component. The four concrete colliders name it as
    // their base and list just the fields they add.
    auto collider = registry.Type<Collider2D>("Collider2D").Base("Behaviour");
    collider.Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetTrigger)
        .Property("offset", &Collider2D::GetOffset, &Collider2D::SetOffset)
        .Property("density", &Collider2D::GetDensity, &Collider2D::SetDensity);
    MaterialField(collider);

    registry.Component<BoxCollider2D>("BoxCollider2D")
        .Base("Collider2D")
        .Property("size", &BoxCollider2D::GetSize, &BoxCollider2D::SetSize)
        .Property("edgeRadius", &BoxCollider2D::GetEdgeRadius, &BoxCollider2D::SetEdgeRadius);
    registry.Component<CircleCollider2D>("CircleCollider2D")
        .Base("Collider2D")
        .Property("radius", &CircleCollider2D::GetRadius, &CircleCollider2D::SetRadius);
    registry.Component<PolygonCollider2D>("PolygonCollider2D").Base("Collider2D").Custom("paths", ReadPaths, WritePaths);
    registry.Component<EdgeCollider2D>("EdgeCollider2D")
        .Base("Collider2D")
        .Custom("points", ReadPoints,
                [](const EdgeCollider2D& edge, WriteContext& context) { return WriteValue(edge.GetPoints(), context); })
        .Property("edgeRadius", &EdgeCollider2D::GetEdgeRadius, &EdgeCollider2D::SetEdgeRadius);

    auto body = registry.Component<Rigidbody2D>("Rigidbody2D").Base("Behaviour");
    body.Property("bodyType", &Rigidbody2D::GetBodyType, &Rigidbody2D::SetBodyType)
        .Property("simulated", &Rigidbody2D::IsSimulated, &Rigidbody2D::SetSimulated)
        .Property("mass", &Rigidbody2D::GetMass, &Rigidbody2D::SetMass)
        .Property("useAutoMass", &Rigidbody2D::GetUseAutoMass, &Rigidbody2D::SetUseAutoMass)
        .Property("gravityScale", &Rigidbody2D::GetGravityScale, &Rigidbody2D::SetGravityScale)
        .Property("drag", &Rigidbody2D::GetDrag, &Rigidbody2D::SetDrag)
        .Property("angularDrag", &Rigidbody2D::GetAngularDrag, &Rigidbody2D::SetAngularDrag)
        .Property("freezeRotation", &Rigidbody2D::GetFreezeRotation, &Rigidbody2D::SetFreezeRotation);
    MaterialField(body);

    registry.Component<Rigidbody>("Rigidbody")
        .Base("Behaviour")
        .Property("mass", &Rigidbody::GetMass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::GetDrag, &Rigidbody::SetDrag)
        .Property("useGravity", &Rigidbody::GetUseGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetKinematic);
}

}  // namespace Engine
