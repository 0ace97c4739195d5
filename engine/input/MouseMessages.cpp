/*
 * Turns the state of the left mouse button and the pointer position into per-entity messages once
 * per dispatch. DispatchMouseMessages asks TopShapeAt for the entity under the pointer, compares
 * it with the remembered pressed and hovered entities, and passes the resulting messages to Send.
 * Both memories are weakly trusted across frames: they are Refs that are resolved again before
 * use, and ResetMouseMessages clears them without sending anything.
 */
#include "engine/input/MouseMessages.h"

#include <algorithm>
#include <functional>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/input/Input.h"
#include "engine/input/ShapeQuery.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

Ref<Entity> hovered;
Ref<Entity> pressed;

void Send(Entity* entity, void (MouseMessages::*message)()) {
    if (!entity || !entity->IsAlive() || !entity->IsActiveInHierarchy()) return;
    // Targets are collected before the first call, so a handler that changes the entity's
    // component list does not disturb this loop. One destroyed by an earlier handler then resolves
    // to null and is skipped.
    std::vector<Ref<Component>> targets;
    for (const auto& c : entity->Components())
        if (c->IsAlive() && dynamic_cast<MouseMessages*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) continue;
        try {
            (dynamic_cast<MouseMessages*>(c)->*message)();
        } catch (...) {
            LogCurrentException("Mouse message on '" + entity->GetName() + "'");
        }
    }
}

}  // namespace

Entity* detail::TopShapeAt(float x, float y) {
    std::vector<Camera*> cameras = Camera::AllCameras();
    // Highest depth first; the stable sort keeps cameras of equal depth in the order AllCameras
    // gave.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->Depth() > b->Depth(); });
    std::vector<ShapeHit> hits;
    for (Camera* camera : cameras) {
        if (camera->TargetTexture() || !camera->PixelRect().Contains({x, y})) continue;
        hits.clear();
        Ray ray = camera->ScreenPointToRay({x, y, 0.0f});
        // Clearing bit 2 leaves entities on layer 2 out, whatever the camera's own mask says.
        ShapeQuery::RayIntersectionAll(ray, camera->FarClipPlane() - camera->NearClipPlane(), camera->CullingMask() & ~(1u << 2), hits);
        Entity* best = nullptr;
        int bestLayer = 0, bestOrder = 0;
        float bestDistance = 0.0f;
        for (const ShapeHit& hit : hits) {
            int layer, order;
            RenderOrderOf(*hit.entity, layer, order);
            // Layer outranks order, and order outranks distance: layer 1, order 0 beats layer 0,
            // order 9, even from farther away. A full tie keeps the earlier hit.
            bool better = !best || layer > bestLayer || (layer == bestLayer && order > bestOrder) ||
                          (layer == bestLayer && order == bestOrder && hit.distance < bestDistance);
            if (better) {
                best = hit.entity;
                bestLayer = layer;
                bestOrder = order;
                bestDistance = hit.distance;
            }
        }
        // A hit in this camera ends the search, so shapes seen by cameras of lower depth are not
        // compared with it.
        if (best) return best;
    }
    return nullptr;
}

void detail::ResetMouseMessages() {
    hovered.Reset();
    pressed.Reset();
}

void detail::DispatchMouseMessages() {
    Vector2 mouse = Input::MousePosition();
    // A lifted finger hovers nothing, unlike a resting mouse.
    bool fingerGone = Input::IsMouseFromTouch() && !Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0);
    Entity* hit = fingerGone ? nullptr : TopShapeAt(mouse.x, mouse.y);
    Ref<Entity> hitRef(hit);

    if (Input::GetMouseButtonDown(0)) {
        pressed = hitRef;
        if (hit) Send(hit, &MouseMessages::OnMouseDown);
    } else if (!Input::GetMouseButton(0)) {
        // The first dispatch with the button no longer held counts as the release.
        if (Entity* was = pressed.Get()) {
            if (hitRef == pressed) Send(was, &MouseMessages::OnMouseUpAsButton);
            // Resolved again because the OnMouseUpAsButton handler may have destroyed the entity.
            Send(pressed.Get(), &MouseMessages::OnMouseUp);
        }
        pressed.Reset();
    } else if (Entity* held = pressed.Get()) {
        Send(held, &MouseMessages::OnMouseDrag);
    }

    if (hitRef == hovered && hit) {
        Send(hit, &MouseMessages::OnMouseOver);
    } else if (!(hitRef == hovered)) {
        // Exit goes out before enter, and hitRef is resolved again after each message in case a
        // handler destroyed the new entity.
        if (Entity* old = hovered.Get()) Send(old, &MouseMessages::OnMouseExit);
        if (hitRef.Get()) {
            Send(hitRef.Get(), &MouseMessages::OnMouseEnter);
            Send(hitRef.Get(), &MouseMessages::OnMouseOver);
        }
    }
    hovered = hitRef;
}

}  // namespace Engine
