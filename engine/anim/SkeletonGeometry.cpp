/*
 * Turns a posed skeleton into one vertex list, one index list and a run of texture batches, all
 * rebuilt from scratch on each Build. Slots are walked in draw order; each visible attachment is
 * placed through its bones, scaled, and appended to the current batch or to a new one when the
 * texture changes. The bones' world transforms must be up to date beforehand, since they are only
 * read here.
 */
#include "engine/anim/SkeletonGeometry.h"

#include <algorithm>
#include <limits>

#include "engine/anim/Skeleton.h"
#include "engine/render/Sprite.h"

namespace Engine {

void SkeletonGeometry::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    bounds_ = Rect();
}

void SkeletonGeometry::Build(const Skeleton& skeleton, float unitScale) {
    Clear();
    const SkeletonData& data = skeleton.GetData();
    const Color skeletonColor = skeleton.GetColor();
    // The box starts inside out, so the first vertex sets all four sides. With no vertices these
    // extremes would remain, which is why the bounds are only assigned at the end if something was
    // emitted.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    auto emit = [&](Vector2 position, Vector2 uv, Color32 color) {
        position = position * unitScale;
        minX = std::min(minX, position.x);
        minY = std::min(minY, position.y);
        maxX = std::max(maxX, position.x);
        maxY = std::max(maxY, position.y);
        vertices_.push_back({Vector3(position.x, position.y, 0.0f), color, uv});
    };

    for (int slotIndex : skeleton.DrawOrder()) {
        const Slot& slot = skeleton.Slots()[static_cast<size_t>(slotIndex)];
        const Attachment* attachment = slot.attachment;
        if (!attachment) continue;
        Texture* texture = nullptr;
        Rect uvRect(0, 0, 1, 1);
        if (!attachment->image.empty()) {
            auto sprite = data.SpriteFor(*attachment);
            if (!sprite || !sprite->GetTexture()) continue;
            texture = sprite->GetTexture().get();
            uvRect = sprite->UVRect();
        }
        const Color32 color = skeletonColor * slot.color * attachment->color;
        // Tested before a batch is opened, so a hidden attachment neither starts a batch nor
        // splits a run of the same texture.
        if (attachment->color.a <= 0.0f || slot.color.a <= 0.0f) continue;

        // Only the last batch is compared: textures A, B, A give three batches, because merging
        // the two A runs would change what overlaps what.
        if (batches_.empty() || batches_.back().texture != texture) {
            SkeletonBatch batch;
            batch.texture = texture;
            batch.firstVertex = static_cast<uint32_t>(vertices_.size());
            batch.firstIndex = static_cast<uint32_t>(indices_.size());
            batches_.push_back(batch);
        }
        SkeletonBatch& batch = batches_.back();
        // Indices restart at each batch. If the batch began at vertex 8 and already holds one
        // quad, base is 12 - 8 = 4 and the next quad gets 4, 5, 6, 4, 6, 7.
        const uint32_t base = static_cast<uint32_t>(vertices_.size()) - batch.firstVertex;
        const Bone& bone = *slot.bone;
        if (attachment->type == AttachmentType::Region) {
            const Vector2 uvs[4] = {{uvRect.x, uvRect.y},
                                    {uvRect.x + uvRect.width, uvRect.y},
                                    {uvRect.x + uvRect.width, uvRect.y + uvRect.height},
                                    {uvRect.x, uvRect.y + uvRect.height}};
            for (int i = 0; i < 4; ++i) emit(bone.LocalToWorld(attachment->corners[i]), uvs[i], color);
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
        } else {
            const size_t count = attachment->VertexCount();
            const auto& bones = skeleton.Bones();
            for (size_t v = 0; v < count; ++v) {
                Vector2 position;
                // A weighted vertex is stored once per influencing bone, in that bone's own space,
                // and the slot's bone plays no part. The sum is not normalised, so weights that do
                // not total 1 would shift the vertex.
                if (attachment->IsWeighted()) {
                    for (const auto& influence : attachment->weights[v])
                        position += bones[static_cast<size_t>(influence.bone)].LocalToWorld({influence.x, influence.y}) *
                                    influence.weight;
                } else {
                    position = bone.LocalToWorld({attachment->vertices[2 * v], attachment->vertices[2 * v + 1]});
                }
                // Mesh coordinates are fractions of the sprite's rectangle: u 0.5 in a rectangle
                // with x 0.25 and width 0.5 becomes 0.25 + 0.5 * 0.5 = 0.5.
                const Vector2 uv(uvRect.x + attachment->uvs[2 * v] * uvRect.width,
                                 uvRect.y + attachment->uvs[2 * v + 1] * uvRect.height);
                emit(position, uv, color);
            }
            for (uint32_t index : attachment->triangles) indices_.push_back(base + index);
        }
        // Counted from the batch's start, so each attachment that joins extends the totals for the
        // whole run.
        batch.vertexCount = static_cast<uint32_t>(vertices_.size()) - batch.firstVertex;
        batch.indexCount = static_cast<uint32_t>(indices_.size()) - batch.firstIndex;
    }
    if (!vertices_.empty()) bounds_ = Rect::MinMaxRect(minX, minY, maxX, maxY);
}

}  // namespace Engine
