/*
 * Finds the 2D shapes under a screen position by casting a camera ray, and holds the shared
 * raycaster list and the ordering that merge hits from several raycasters. A ColliderRaycaster is
 * in the list while enabled. Raycast appends hits carrying the sorting keys that RaycastComesFirst
 * later compares; it leaves module for the caller to fill in.
 */
#include "engine/input/ColliderRaycaster.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/input/ShapeQuery.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {

namespace {
std::vector<IRaycaster*>& Raycasters() {
    // Never destroyed: components may leave it during static destruction at exit.
    static auto* list = new std::vector<IRaycaster*>;
    return *list;
}
}  // namespace

void IRaycaster::Register(IRaycaster* raycaster) {
    // Null and repeated registrations are ignored; a raycaster listed twice would report each of
    // its hits twice.
    if (raycaster && std::find(Raycasters().begin(), Raycasters().end(), raycaster) == Raycasters().end())
        Raycasters().push_back(raycaster);
}
void IRaycaster::Unregister(IRaycaster* raycaster) { std::erase(Raycasters(), raycaster); }
// This is the live list, so copy it before running code that may register or unregister.
const std::vector<IRaycaster*>& IRaycaster::All() { return Raycasters(); }

bool RaycastComesFirst(const RaycastResult& a, const RaycastResult& b) {
    // Camera and module priorities matter just between different raycasters; hits of the same one
    // go straight to the sorting keys.
    if (a.module != b.module && a.module && b.module) {
        Camera* ca = a.module->EventCamera();
        Camera* cb = b.module->EventCamera();
        if (ca && cb && ca->Depth() != cb->Depth()) return ca->Depth() > cb->Depth();
        if (a.module->SortOrderPriority() != b.module->SortOrderPriority())
            return a.module->SortOrderPriority() > b.module->SortOrderPriority();
        if (a.module->RenderOrderPriority() != b.module->RenderOrderPriority())
            return a.module->RenderOrderPriority() > b.module->RenderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.depth != b.depth) return a.depth > b.depth;
    // Distance decides after the render order, so a farther sprite drawn on top still wins over a
    // nearer one.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void RenderOrderOf(const Entity& entity, int& sortingLayer, int& sortingOrder) {
    sortingLayer = 0;
    sortingOrder = 0;
    // Spares the walk up the parents for every hit when no group is enabled.
    if (SortingGroup::EnabledCount() > 0) {
        if (SortingGroup* group = OutermostSortingGroup(entity)) {
            sortingLayer = group->SortingLayerIndex();
            sortingOrder = group->SortingOrder();
            return;
        }
    }
    for (Renderer* r : entity.GetComponents<Renderer>()) {
        // The first enabled renderer decides; later ones on the entity are not looked at.
        if (!r->IsEnabled()) continue;
        sortingLayer = r->SortingLayerIndex();
        sortingOrder = r->SortingOrder();
        return;
    }
}

void ColliderRaycaster::OnEnable() { IRaycaster::Register(this); }
void ColliderRaycaster::OnDisable() { IRaycaster::Unregister(this); }

Camera* ColliderRaycaster::EventCamera() const {
    // A disabled camera on this entity counts as absent, and the main camera takes over.
    if (Camera* own = GetComponent<Camera>(); own && own->IsActiveAndEnabled()) return own;
    return Camera::Main();
}

void ColliderRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) {
    Camera* camera = EventCamera();
    if (!camera) return;
    // A pointer outside the camera's viewport hits nothing through it, which keeps split views
    // apart.
    if (!camera->PixelRect().Contains(data.position)) return;
    Ray ray = camera->ScreenPointToRay(Vector3(data.position.x, data.position.y, 0.0f));
    std::vector<ShapeHit> hits;
    // A layer must be set in both masks to be hit.
    ShapeQuery::RayIntersectionAll(ray, camera->FarClipPlane() - camera->NearClipPlane(), eventMask_ & camera->CullingMask(), hits);
    int index = 0;
    for (const ShapeHit& hit : hits) {
        RaycastResult result;
        result.entity = hit.entity;
        result.distance = hit.distance;
        // Keeps the query's own order as the last tie-breaker.
        result.index = index++;
        RenderOrderOf(*hit.entity, result.sortingLayer, result.sortingOrder);
        result.worldPosition = hit.point;
        result.screenPosition = data.position;
        out.push_back(result);
    }
}

}  // namespace Engine
