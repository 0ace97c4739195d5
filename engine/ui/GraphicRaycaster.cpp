/*
 * Turns a pointer position into hits on the graphics of the canvas beside it, topmost first.
 * Enabling registers the raycaster and disabling removes it. Raycast collects entries in draw
 * order, walks them backwards, drops those that fail a flag, mask, rect, facing or shape test, and
 * appends the rest to the caller's list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <climits>

#include "engine/core/Entity.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void GraphicRaycaster::OnEnable() { IRaycaster::Register(this); }
void GraphicRaycaster::OnDisable() { IRaycaster::Unregister(this); }

Canvas* GraphicRaycaster::GetCanvasHere() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsActiveAndEnabled() ? canvas : nullptr;
}

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* canvas = GetCanvasHere();
    return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    Canvas* canvas = GetCanvasHere();
    // INT_MIN stands for a missing or non-overlay canvas.
    if (!canvas || !canvas->IsOverlay()) return INT_MIN;
    return canvas->EffectiveSortOrder();
}

int GraphicRaycaster::RenderOrderPriority() const {
    Canvas* canvas = GetCanvasHere();
    if (!canvas || !canvas->IsOverlay()) return INT_MIN;
    // Later canvases draw over earlier ones of the same order.
    return static_cast<int>(canvas->Sequence() & 0x3FFFFFFF);
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) {
    Canvas* canvas = GetCanvasHere();
    // A nested canvas that does not override sorting yields nothing here; its graphics are part of
    // the canvas above.
    if (!canvas || !canvas->IsSortingCanvas()) return;
    Camera* camera = canvas->EventCamera();
    if (camera) {
        const Rect pixels = camera->PixelRect();
        if (!pixels.Contains(data.position)) return;
    }
    canvas->Collect(scratch_, true);
    const int first = static_cast<int>(out.size());
    for (int i = static_cast<int>(scratch_.size()) - 1; i >= 0; --i) {
        const CanvasEntry& entry = scratch_[static_cast<size_t>(i)];
        Graphic* graphic = entry.graphic;
        if (!graphic || !graphic->RaycastTarget() || !entry.blocksRaycasts) continue;
        RectTransform* rect = graphic->GetEntity().GetRectTransform();
        if (!rect) continue;
        // Equality covers both kinds: an ordinary graphic (false) is skipped when the point is
        // outside the clip, one drawn outside the mask (true) when it is inside.
        if (entry.clipped && entry.clip.Contains(data.position) == graphic->DrawsOutsideMask()) continue;
        Vector2 local;
        if (!canvas->ScreenToLocal(*rect, data.position, local)) continue;
        const Rect r = rect->GetRect();
        if (local.x < r.XMin() || local.x > r.XMax() || local.y < r.YMin() || local.y > r.YMax()) continue;
        float distance = 0.0f;
        if (camera) {
            const Vector3 forward = camera->GetTransform().Forward();
            // A negative dot means the rect is turned away: forward (0,0,1) against (0,0,-1) gives
            // -1. Overlays have no camera and skip this test.
            if (ignoreReversed_ && Vector3::Dot(forward, rect->Forward()) < 0.0f) continue;
            const Vector3 world = rect->TransformPoint({local.x, local.y, 0.0f});
            // Depth along the view axis, not ray length: a point 10 ahead and 3 sideways is at 10.
            // Negative is behind the camera.
            distance = Vector3::Dot(world - camera->GetTransform().Position(), forward);
            if (distance < 0.0f) continue;
        }
        if (!graphic->IsRaycastLocationValid(local)) continue;
        RaycastResult hit;
        hit.entity = &graphic->GetEntity();
        hit.distance = distance;
        // Counts this call's hits only: with 2 results already in the list, the first gets 0.
        hit.index = static_cast<int>(out.size()) - first;
        hit.depth = i;
        hit.sortingLayer = entry.sortCanvas->EffectiveSortingLayer();
        hit.sortingOrder = entry.sortCanvas->EffectiveSortOrder();
        hit.worldPosition = rect->TransformPoint({local.x, local.y, 0.0f});
        hit.worldNormal = -rect->Forward();
        hit.screenPosition = data.position;
        out.push_back(hit);
    }
}

}  // namespace Engine
