#pragma once
// Draws a frame: every enabled camera (target-texture cameras first, then the screen's, each
// group by depth), then the overlay. Per camera it culls renderers by layer and frustum, asks
// IRenderSources for their items, sorts the queue and draws it with SDL_RenderGeometry,
// batching consecutive items that share a texture and clip. Afterwards it raises visibility
// changes on renderers.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/RenderQueue.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Camera;
class Renderer;

struct RenderStats {
    int cameras = 0;
    int items = 0;      // draw items submitted, over all cameras and the overlay
    int drawCalls = 0;  // SDL_RenderGeometry calls
    int triangles = 0;
};

class RenderSystem {
public:
    // Draws into the renderer's default target (the window or the headless surface), whose
    // size is screenWidth x screenHeight pixels.
    void Render(SDL_Renderer* renderer, int screenWidth, int screenHeight);

    // Off: one SDL call per item (benchmarks compare the two).
    void SetBatching(bool on) { batching_ = on; }
    bool Batching() const { return batching_; }
    // Off: frames cull and draw nothing and raise no visibility changes, as a server build
    // would run; renderers stay enabled and keep the visibility they had. On by default.
    void SetDrawing(bool on) { drawing_ = on; }
    bool Drawing() const { return drawing_; }
    const RenderStats& LastFrameStats() const { return stats_; }

private:
    void RenderCamera(SDL_Renderer* renderer, Camera& camera, int screenWidth, int screenHeight);
    // Projects and draws the sorted queue. With a camera, vertices are world points; without,
    // screen pixels.
    void DrawQueue(SDL_Renderer* renderer, const Camera* camera, int targetWidth, int targetHeight, const Rect& area);
    void Flush(SDL_Renderer* renderer, SDL_Texture* texture, const DrawItem& item, int targetHeight, const Rect& area);
    void SplitAlongScreenDiagonal(int (&quad)[6], bool textured) const;
    bool OpaqueUprightRects() const;

    RenderQueue queue_;
    struct Vertex {
        float x, y;
        unsigned char r, g, b, a;
        float u, v;
    };
    std::vector<Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<Ref<Renderer>> visible_;
    std::vector<Ref<Renderer>> wasVisible_;
    RenderStats stats_;
    uint64_t frame_ = 0;  // this frame's stamp; renderers keep the stamp of the frame that last drew them
    bool batching_ = true;
    bool drawing_ = true;
};

}  // namespace Engine
