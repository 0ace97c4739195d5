#pragma once
// The one sorted list of everything drawn in a frame, and the extension point for what is not
// a Renderer component (UI canvases, skeletons drawn by other libraries).
//
// Each frame, for each camera (target-texture cameras first, then by depth), the render
// system empties the queue, asks every visible Renderer and every registered IRenderSource
// to submit draw items, sorts them by SortKey and draws them, batching neighbours that share
// a texture and clip into one SDL_RenderGeometry call. After the cameras, overlay items
// (screen-space UI) are collected and drawn over everything the same way.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace Engine {

class Camera;
class Texture;
class Renderer;

// Where an item sits in the draw order. Compared field by field, first to last; smaller
// draws first, except the distances, where larger (further back) draws first. Items not in a
// sorting group carry their own values in the group fields too.
struct SortKey {
    int groupLayer = 0;      // sorting layer index of the outermost sorting group
    int groupOrder = 0;
    float groupDistance = 0;
    uint64_t groupSequence = 0;
    int layer = 0;           // sorting layer index (SortingLayers)
    int order = 0;           // order in layer
    float distance = 0;      // Camera::SortDistance of the item's centre
    uint64_t sequence = 0;   // creation order, the last tie-break
};
bool DrawsBefore(const SortKey& a, const SortKey& b);

// Vertex in world units for camera items, in screen pixels (origin bottom-left) for overlay
// items. uv is 0..1 with v going up from the bottom of the texture.
struct RenderVertex {
    Vector3 position;
    Color32 color{255, 255, 255, 255};
    Vector2 uv;
};

enum class ClipMode { None, Inside, Outside };

struct DrawItem {
    SortKey key;
    Texture* texture = nullptr;        // null draws untextured (vertex colours only)
    ClipMode clip = ClipMode::None;    // Inside: only inside clipRect; Outside: only outside it
    Rect clipRect;                     // target pixels, origin bottom-left
    const Renderer* renderer = nullptr;  // the component it came from, when one did
};

class RenderQueue {
public:
    // Copies the geometry; indices count from 0 within `vertices`. Triangles only.
    void Submit(const DrawItem& item, std::span<const RenderVertex> vertices, std::span<const uint32_t> indices);
    // Two triangles over four corners given in order around the quad.
    void SubmitQuad(const DrawItem& item, const RenderVertex (&corners)[4]);

    void Clear();
    size_t ItemCount() const { return items_.size(); }

    struct Entry {
        DrawItem item;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        uint32_t submission;
    };
    // Sorts by key, then submission order.
    void Sort();
    const std::vector<Entry>& Entries() const { return items_; }
    const std::vector<RenderVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }

private:
    std::vector<Entry> items_;
    std::vector<RenderVertex> vertices_;
    std::vector<uint32_t> indices_;
};

// Anything that draws without being a Renderer component. Register while it should draw
// (typically from OnEnable) and unregister before it goes away (OnDisable); the render
// system keeps a plain pointer.
class IRenderSource {
public:
    virtual ~IRenderSource() = default;
    // Items this camera sees, in world units. Cull by camera.CullingMask() yourself.
    virtual void CollectForCamera(const Camera& /*camera*/, RenderQueue& /*queue*/) {}
    // Items drawn over every camera, in screen pixels (origin bottom-left).
    virtual void CollectOverlay(int /*screenWidth*/, int /*screenHeight*/, RenderQueue& /*queue*/) {}

    static void Register(IRenderSource* source);
    static void Unregister(IRenderSource* source);
    static const std::vector<IRenderSource*>& All();
};

}  // namespace Engine
