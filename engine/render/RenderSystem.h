#pragma once
// Draws a frame: every enabled camera (target-texture cameras first, then the screen's, each
// group by depth), then the overlay. Per camera it culls renderers by layer and frustum, asks
// IRenderSources for their items, sorts the queue and draws it with SDL_RenderGeometry,
// batching consecutive items that share a texture and clip. Afterwards it raises visibility
// changes on renderers.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/RenderQueue.h"

struct SDL_Renderer;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

class Camera;
class Renderer;
class Texture;

struct RenderStats {
    int cameras = 0;
    int items = 0;      // draw items submitted, over all cameras and the overlay
    int drawCalls = 0;  // SDL_RenderGeometry calls
    int triangles = 0;
    int sizedCopies = 0;  // software renderer: textures made at the size they are drawn this frame
};

class RenderSystem {
public:
    // Draws into the renderer's default target (the window or the headless surface), whose
    // size is screenWidth x screenHeight pixels.
    // `screen`, when given, is the software renderer's own surface behind the default target:
    // copies onto it are blended there directly (SDL's blending is several times slower).
    void Render(SDL_Renderer* renderer, int screenWidth, int screenHeight, SDL_Surface* screen = nullptr);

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
    void Flush(SDL_Renderer* renderer, SDL_Texture* texture, Texture* source, const DrawItem& item, int targetHeight,
               const Rect& area);
    void SplitAlongScreenDiagonal(int (&quad)[6], bool textured) const;
    // Untextured ones must be opaque unless `anyAlpha`.
    bool UprightRects(bool textured, bool anyAlpha = false) const;
    // Fills the batch's rectangles on the screen surface, blending their colours, inside `clip`.
    void FillOntoScreen(SDL_Renderer* renderer, const SDL_Rect& clip);
    // Software renderer: each upright textured rectangle copied from a texture made at its
    // drawn size with its tint multiplied in, so the copy is a plain blit (scaling copies
    // allocate and convert the whole source texture on every draw, and tinted ones blend
    // several times slower than plain ones).
    void CopySized(SDL_Renderer* renderer, SDL_Texture* texture, Texture& source, const SDL_Rect& clip);
    // Blends the texels (RGBA rows, `pitch` texels apart) into the screen surface at (x, y),
    // inside `clip`; opaque ones are copied.
    void BlendOntoScreen(const std::uint8_t* texels, int width, int height, int pitch, int x, int y, bool opaque,
                         const SDL_Rect& clip);
    // The copy of `from` at width x height with the tint (RGBA, 8 bits each, red highest)
    // multiplied in; null when it cannot be made.
    struct Sized;
    const Sized* SizedTexture(Texture& source, const int (&from)[4], int width, int height, uint32_t tint);
    // What the rectangle of the texture holds, remembered per version: whether it is opaque all
    // over, and whether it is one colour (which).
    struct TexelFacts {
        uint64_t version;
        bool opaque;
        bool uniform;
        uint32_t colour;  // the one colour, RGBA, red highest
        uint64_t lastUsed;
    };
    const TexelFacts& Facts(const Texture& texture, const int (&from)[4]);
    // Blends width x height pixels of one colour into the screen surface at (x, y), inside clip.
    void FillRectOntoScreen(uint32_t colour, int x, int y, int width, int height, const SDL_Rect& clip);
    void DropUnusedSizedTextures();

    struct SizedKey {
        int texture;  // instance id of the source
        uint64_t version;
        int x, y, w, h;  // source texels, from the top-left
        int width, height;
        uint32_t tint;
        bool operator==(const SizedKey&) const = default;
    };
    struct SizedKeyHash {
        size_t operator()(const SizedKey& k) const;
    };
    struct Sized {
        std::shared_ptr<Texture> texture;
        uint64_t lastUsed = 0;
        int framesUsed = 0;      // frames in a row it was drawn
        bool rasterized = false; // made from the vector document rather than stretched
        bool opaque = false;
    };
    struct FactsKey {
        int texture;  // instance id
        int x, y, w, h;
        bool operator==(const FactsKey&) const = default;
    };
    struct FactsKeyHash {
        size_t operator()(const FactsKey& k) const;
    };
    std::unordered_map<FactsKey, TexelFacts, FactsKeyHash> facts_;
    std::unordered_map<SizedKey, Sized, SizedKeyHash> sized_;
    size_t sizedPixels_ = 0;
    SDL_Renderer* softwareChecked_ = nullptr;
    std::vector<std::uint8_t> fillRow_;
    SDL_Surface* screen_ = nullptr;  // this frame's, when the default target is drawn here
    bool software_ = false;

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
