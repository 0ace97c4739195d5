#pragma once
// The geometry one UI graphic hands to its canvas: triangles in the graphic's local space
// (rect units around the pivot), split into parts that each draw with one texture.
#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/render/RenderQueue.h"

namespace Engine {

class Texture;

class UiMesh {
public:
    struct Part {
        Texture* texture = nullptr;  // null draws untextured
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear();
    // Geometry added from now on draws with this texture (a new part when it changes).
    void SetTexture(Texture* texture);
    uint32_t AddVertex(Vector3 position, Color32 color, Vector2 uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // An axis-aligned quad over `rect` with uv from `uv`, in one colour.
    void AddRect(const Rect& rect, const Rect& uv, Color32 color);

    bool IsEmpty() const { return indices_.empty(); }
    std::vector<RenderVertex>& Vertices() { return vertices_; }
    const std::vector<RenderVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<Part>& Parts() const { return parts_; }

    // The most vertices effects may grow one graphic's mesh to: stacked effects multiply it
    // (six outlines make 15,625 copies), and a frame should not stall on one graphic.
    static constexpr size_t kMaxEffectVertices = 65536;
    // Copies every triangle of `source` (offset, and recoloured when `color` is given) in
    // front of this mesh's own, so the copy draws first: shadows and outlines. False, with
    // nothing copied, when the mesh would pass kMaxEffectVertices.
    bool PrependCopy(const UiMesh& source, Vector2 offset, const Color* color, bool multiplyAlpha);
    // Sum of the triangles' areas; tests of fill geometry use it.
    float Area() const;

private:
    Part& CurrentPart();

    std::vector<RenderVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Part> parts_;
    Texture* texture_ = nullptr;
};

}  // namespace Engine

namespace Engine {

// A component beside a graphic that changes its geometry before it is drawn (shadows,
// outlines). Called in component order after the graphic filled the mesh.
struct IMeshModifier {
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

}  // namespace Engine
