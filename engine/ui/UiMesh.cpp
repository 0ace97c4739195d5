/*
 * Builds indexed triangles and records which index range draws with which texture. SetTexture only
 * remembers the texture; CurrentPart opens a part when the first index for it arrives, so a
 * texture that gets no geometry leaves no empty part. PrependCopy builds a whole new mesh and
 * swaps it in, as the copy's parts have to come before the existing ones.
 */
#include "engine/ui/UiMesh.h"

#include <cmath>

namespace Engine {

void UiMesh::Clear() {
    vertices_.clear();
    indices_.clear();
    parts_.clear();
    texture_ = nullptr;
}

void UiMesh::SetTexture(Texture* texture) { texture_ = texture; }

UiMesh::Part& UiMesh::CurrentPart() {
    if (parts_.empty() || parts_.back().texture != texture_) {
        Part part;
        part.texture = texture_;
        part.firstIndex = static_cast<uint32_t>(indices_.size());
        parts_.push_back(part);
    }
    return parts_.back();
}

uint32_t UiMesh::AddVertex(Vector3 position, Color32 color, Vector2 uv) {
    vertices_.push_back({position, color, uv});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Fetched before the indices are pushed, because a new part takes the current index count as
    // its firstIndex.
    Part& part = CurrentPart();
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    part.indexCount += 3;
}

void UiMesh::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
    if (rect.width == 0.0f || rect.height == 0.0f) return;
    uint32_t a = AddVertex({rect.XMin(), rect.YMin(), 0}, color, {uv.XMin(), uv.YMin()});
    uint32_t b = AddVertex({rect.XMin(), rect.YMax(), 0}, color, {uv.XMin(), uv.YMax()});
    uint32_t c = AddVertex({rect.XMax(), rect.YMax(), 0}, color, {uv.XMax(), uv.YMax()});
    uint32_t d = AddVertex({rect.XMax(), rect.YMin(), 0}, color, {uv.XMax(), uv.YMin()});
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
}

bool UiMesh::PrependCopy(const UiMesh& source, Vector2 offset, const Color* color, bool multiplyAlpha) {
    // The copy gets one vertex per index, so the source's index count is what it adds. A quad (4
    // vertices, 6 indices) copied in front of itself gives 10 vertices and 12 indices.
    if (vertices_.size() + source.indices_.size() > kMaxEffectVertices) return false;
    UiMesh out;
    for (const Part& part : source.parts_) {
        out.SetTexture(part.texture);
        for (uint32_t i = 0; i < part.indexCount; ++i) {
            RenderVertex v = source.vertices_[source.indices_[part.firstIndex + i]];
            v.position.x += offset.x;
            v.position.y += offset.y;
            if (color) {
                Color32 c(*color);
                // Scales the given alpha by the vertex's own: 128 over 128 gives 128 * 128 / 255 =
                // 64.
                if (multiplyAlpha) c.a = static_cast<uint8_t>(c.a * v.color.a / 255);
                v.color = c;
            }
            out.vertices_.push_back(v);
            out.CurrentPart();
            out.indices_.push_back(static_cast<uint32_t>(out.vertices_.size() - 1));
            out.parts_.back().indexCount += 1;
        }
    }
    const uint32_t base = static_cast<uint32_t>(out.vertices_.size());
    const uint32_t indexBase = static_cast<uint32_t>(out.indices_.size());
    for (const RenderVertex& v : vertices_) out.vertices_.push_back(v);
    // The mesh's own vertices now follow the copied ones; in the quad example its index 0 becomes
    // 6.
    for (uint32_t index : indices_) out.indices_.push_back(index + base);
    for (Part part : parts_) {
        part.firstIndex += indexBase;
        out.parts_.push_back(part);
    }
    out.texture_ = texture_;
    *this = std::move(out);
    return true;
}

float UiMesh::Area() const {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const Vector3& a = vertices_[indices_[i]].position;
        const Vector3& b = vertices_[indices_[i + 1]].position;
        const Vector3& c = vertices_[indices_[i + 2]].position;
        // Half the absolute cross product, so winding does not matter; overlapping triangles count
        // in full each.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace Engine
