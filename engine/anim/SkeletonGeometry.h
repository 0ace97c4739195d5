#pragma once
// The triangles a posed skeleton shows: every slot's attachment, back to front, coloured by
// the skeleton, the slot and the attachment, with texture coordinates into the attachment's
// sprite. Runs of attachments on the same texture share one batch. An attachment whose image
// does not load is left out; one without an image is drawn untextured.
#include <cstdint>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/render/RenderQueue.h"

namespace Engine {

class Skeleton;
class Texture;

struct SkeletonBatch {
    Texture* texture = nullptr;  // kept alive by the skeleton data's sprite cache
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;  // indices count from the batch's first vertex
};

class SkeletonGeometry {
public:
    // Positions are skeleton coordinates times `unitScale` (z 0).
    void Build(const Skeleton& skeleton, float unitScale);
    void Clear();

    const std::vector<RenderVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<SkeletonBatch>& Batches() const { return batches_; }
    // Box around every vertex; empty (zero size at the origin) without any.
    Rect GetBounds() const { return bounds_; }
    bool Empty() const { return vertices_.empty(); }

private:
    std::vector<RenderVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<SkeletonBatch> batches_;
    Rect bounds_;
};

}  // namespace Engine
