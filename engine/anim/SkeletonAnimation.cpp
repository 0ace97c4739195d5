/*
 * Puts a skeleton instance on an entity: a hook ticks it while enabled, and drawing takes the
 * instance's geometry through the entity's transform into the render queue, batch by batch. Bounds
 * and drawing ask for geometry at the same unit scale, so they agree on size.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    // The callback captures this, so OnDisable takes the hook out again before the base class
    // shuts down.
    hook_.Install([this] { Tick(instance_.FrameDelta()); });
}

void SkeletonAnimation::OnDisable() {
    hook_.Remove();
    Renderer::OnDisable();
}

float SkeletonAnimation::UnitScale() const {
    const auto& data = instance_.GetData();
    // At 100 pixels per unit, a point at 50 lands at 0.5; without data the same 100 is assumed.
    return data ? 1.0f / data->PixelsPerUnit() : 0.01f;
}

Vector3 SkeletonAnimation::SkeletonToWorld(Vector2 point) const {
    const float scale = UnitScale();
    return GetTransform().TransformPoint(Vector3(point.x * scale, point.y * scale, 0.0f));
}

Bounds SkeletonAnimation::GetBounds() const {
    const SkeletonGeometry& geometry = instance_.Geometry(UnitScale());
    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    if (geometry.Empty()) return Bounds(toWorld.GetPosition(), Vector3());
    return TransformRect(toWorld, geometry.GetBounds());
}

void SkeletonAnimation::Collect(const Camera& camera, RenderQueue& queue) {
    const SkeletonGeometry& geometry = instance_.Geometry(UnitScale());
    if (geometry.Empty()) return;
    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    DrawItem item;
    item.key = MakeSortKey(camera);
    item.renderer = this;
    const auto& vertices = geometry.Vertices();
    const auto& indices = geometry.Indices();
    for (const SkeletonBatch& batch : geometry.Batches()) {
        item.texture = batch.texture;
        scratch_.assign(vertices.begin() + batch.firstVertex, vertices.begin() + batch.firstVertex + batch.vertexCount);
        // Only the scratch copy is moved to world space; the instance's geometry stays as it was.
        for (auto& v : scratch_) v.position = toWorld.MultiplyPoint3x4(v.position);
        queue.Submit(item, scratch_, std::span<const uint32_t>(indices.data() + batch.firstIndex, batch.indexCount));
    }
}

}  // namespace Engine
