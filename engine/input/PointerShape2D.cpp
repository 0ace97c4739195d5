/*
 * Answers which 2D shapes a ray passes through. Enabled PointerShape2D components sit in a shared
 * list; the default provider intersects the ray with each one's plane, converts the point to local
 * units and lets ContainsLocal decide. ShapeQuery gathers the hits of this and other registered
 * providers and sorts them by distance. Both lists hold plain pointers, so shapes and providers
 * must leave them before they are destroyed.
 */
#include "engine/input/PointerShape2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/input/ShapeQuery.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

std::vector<PointerShape2D*>& List() {
    // Never destroyed: components may leave it during static destruction at exit.
    static auto* list = new std::vector<PointerShape2D*>;
    return *list;
}

// Even-odd test: counts the edges crossed by a line going right from p, and an odd count means
// inside. For the square (0,0) (2,0) (2,2) (0,2) and p = (1,1), only the edge at x = 2 is crossed.
// The y comparison comes first, which also rules out horizontal edges and their division by zero.
bool InsidePolygon(const std::vector<Vector2>& polygon, Vector2 p) {
    bool inside = false;
    // j trails i and starts at the last point, which gives the closing edge.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Local (x, y) of a world point on the shape's plane. Solved in the plane's own axes rather
// than through the inverse matrix, which a zero z scale (flat 2D art) would make singular.
Vector2 LocalInPlane(const Matrix4x4& toWorld, const Vector3& world) {
    Vector3 ax = toWorld.MultiplyVector(Vector3::Right()), ay = toWorld.MultiplyVector(Vector3::Up());
    Vector3 d = world - toWorld.GetPosition();
    // Solves d = x * ax + y * ay by dot products, which also works when the axes are skewed. With
    // ax = (2,0,0), ay = (0,2,0) and d = (4,2,0): det = 16, dx = 8, dy = 4, giving (2, 1).
    float xx = Vector3::Dot(ax, ax), xy = Vector3::Dot(ax, ay), yy = Vector3::Dot(ay, ay);
    float det = xx * yy - xy * xy;
    // Axes that are collapsed or parallel span no plane. The infinite point fails the containment
    // tests of shapes with finite measures.
    if (std::fabs(det) < 1e-12f) return {Mathf::Infinity, Mathf::Infinity};
    float dx = Vector3::Dot(d, ax), dy = Vector3::Dot(d, ay);
    return {(dx * yy - dy * xy) / det, (dy * xx - dx * xy) / det};
}

// PointerShape2D components answer shape queries unless the physics library replaces them.
class PointerShapeProvider final : public IShapeProvider {
public:
    void RayIntersectionAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<ShapeHit>& out) override {
        for (PointerShape2D* shape : List()) {
            if (!shape->IsActiveAndEnabled()) continue;
            Entity& entity = shape->GetEntity();
            int layer = entity.GetLayer();
            // The range check comes first because shifting a 32-bit mask by 32 or more, or by a
            // negative count, is undefined.
            if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) continue;
            // One walk up the hierarchy per shape: the plane and the inverse come from one matrix.
            const Matrix4x4 toWorld = shape->GetTransform().LocalToWorldMatrix();
            // The shape's plane is spanned by its local x and y axes (a zero z scale is fine).
            Vector3 normal = Vector3::Cross(toWorld.MultiplyVector(Vector3::Right()), toWorld.MultiplyVector(Vector3::Up())).Normalized();
            float along = Vector3::Dot(ray.direction, normal);
            // A ray that runs along the plane has no single meeting point, and the division below
            // would blow up.
            if (std::fabs(along) < 1e-8f) continue;
            float distance = Vector3::Dot(toWorld.GetPosition() - ray.origin, normal) / along;
            if (distance < 0.0f || distance > maxDistance) continue;
            Vector3 point = ray.GetPoint(distance);
            if (shape->ContainsLocal(LocalInPlane(toWorld, point))) out.push_back({&entity, point, distance});
        }
    }
};

PointerShapeProvider& DefaultProvider() {
    static PointerShapeProvider provider;
    return provider;
}

std::vector<IShapeProvider*>& Providers() {
    // The default provider is in the list from the start; added ones answer next to it.
    static auto* providers = new std::vector<IShapeProvider*>{&DefaultProvider()};
    return *providers;
}

}  // namespace

void PointerShape2D::OnEnable() { List().push_back(this); }
void PointerShape2D::OnDisable() { std::erase(List(), this); }
const std::vector<PointerShape2D*>& PointerShape2D::Enabled() { return List(); }

void PointerShape2D::SetBox(Vector2 size, Vector2 offset) {
    kind_ = Kind::Box;
    size_ = size;
    offset_ = offset;
}

void PointerShape2D::SetCircle(float radius, Vector2 offset) {
    kind_ = Kind::Circle;
    radius_ = radius;
    offset_ = offset;
}

void PointerShape2D::SetPolygons(std::vector<std::vector<Vector2>> polygons) {
    kind_ = Kind::Polygon;
    // Fewer than three points enclose no area. If no outline is left, the shape hits nothing.
    std::erase_if(polygons, [](const std::vector<Vector2>& p) { return p.size() < 3; });
    polygons_ = std::move(polygons);
}

void PointerShape2D::FitToSprite(const Sprite& sprite) {
    if (!sprite.PhysicsShape().empty()) {
        SetPolygons(sprite.PhysicsShape());
        return;
    }
    // Only x and y of the bounds are used, since the shape is flat.
    Bounds b = sprite.GetBounds();
    SetBox({b.Size().x, b.Size().y}, {b.center.x, b.center.y});
}

// Box and circle edges count as inside: a box of width 1 without offset includes x = 0.5. Polygons
// ignore offset_.
bool PointerShape2D::ContainsLocal(Vector2 p) const {
    switch (kind_) {
        case Kind::Box:
            return std::fabs(p.x - offset_.x) <= size_.x * 0.5f && std::fabs(p.y - offset_.y) <= size_.y * 0.5f;
        case Kind::Circle:
            return (p - offset_).SqrMagnitude() <= radius_ * radius_;
        case Kind::Polygon:
            for (const auto& polygon : polygons_)
                if (InsidePolygon(polygon, p)) return true;
            return false;
    }
    return false;
}

bool PointerShape2D::ContainsWorld(const Vector3& world) const {
    return ContainsLocal(LocalInPlane(GetTransform().LocalToWorldMatrix(), world));
}

void ShapeQuery::AddProvider(IShapeProvider* provider) {
    // Adding a provider twice would report its hits twice, so null and known pointers are ignored.
    if (provider && std::find(Providers().begin(), Providers().end(), provider) == Providers().end())
        Providers().push_back(provider);
}

void ShapeQuery::RemoveProvider(IShapeProvider* provider) { std::erase(Providers(), provider); }

void ShapeQuery::RayIntersectionAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<ShapeHit>& out) {
    // Hits already in the caller's vector stay in front and unsorted. An index is kept instead of
    // an iterator because appending may reallocate the vector.
    size_t first = out.size();
    for (IShapeProvider* provider : Providers()) provider->RayIntersectionAll(ray, maxDistance, layerMask, out);
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [](const ShapeHit& a, const ShapeHit& b) { return a.distance < b.distance; });
}

}  // namespace Engine
