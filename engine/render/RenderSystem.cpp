#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

SDL_Rect ToSdl(const Rect& r, int targetHeight) {
    int x0 = static_cast<int>(std::floor(r.XMin() + 0.5f)), x1 = static_cast<int>(std::floor(r.XMax() + 0.5f));
    int y0 = static_cast<int>(std::floor(r.YMin() + 0.5f)), y1 = static_cast<int>(std::floor(r.YMax() + 0.5f));
    return {x0, targetHeight - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Over every render system, so that a renderer stamped by one display never looks drawn by
// the next one.
uint64_t framesDrawn = 0;

}  // namespace

void RenderSystem::Render(SDL_Renderer* renderer, int screenWidth, int screenHeight) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, r) == offsetof(SDL_Vertex, color) &&
                      offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord),
                  "batch vertices are handed to SDL as they are");
    stats_ = {};
    if (!renderer || !drawing_) return;
    visible_.clear();
    frame_ = ++framesDrawn;

    std::vector<Camera*> cameras = Camera::AllCameras();
    // Target-texture cameras first, so the screen's cameras can show what they drew.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        bool at = a->TargetTexture() != nullptr, bt = b->TargetTexture() != nullptr;
        if (at != bt) return at;
        return a->Depth() < b->Depth();
    });
    std::vector<Ref<Camera>> refs(cameras.begin(), cameras.end());
    for (auto& ref : refs) {
        Camera* camera = ref.Get();
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        RenderCamera(renderer, *camera, screenWidth, screenHeight);
        ++stats_.cameras;
    }

    // Overlay: screen-space items over every camera.
    SDL_SetRenderTarget(renderer, nullptr);
    queue_.Clear();
    std::vector<IRenderSource*> sources = IRenderSource::All();
    for (IRenderSource* source : sources) {
        if (std::find(IRenderSource::All().begin(), IRenderSource::All().end(), source) == IRenderSource::All().end())
            continue;  // unregistered by an earlier source
        try {
            source->CollectOverlay(screenWidth, screenHeight, queue_);
        } catch (...) {
            LogCurrentException("Render overlay source");
        }
    }
    if (queue_.ItemCount() > 0) {
        queue_.Sort();
        DrawQueue(renderer, nullptr, screenWidth, screenHeight,
                  Rect(0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)));
    }
    SDL_RenderSetClipRect(renderer, nullptr);

    // Visibility: raised after drawing so that callbacks see a finished frame. Each renderer
    // drawn this frame is in visible_ once and carries this frame's stamp.
    std::vector<Ref<Renderer>> now;
    now.reserve(visible_.size());
    for (auto& ref : visible_)
        if (ref.Get()) now.push_back(ref);
    for (auto& ref : wasVisible_)
        if (Renderer* r = ref.Get(); r && r->visible_ && r->drawnInFrame_ != frame_) r->SetVisible(false);
    for (auto& ref : now)
        if (Renderer* r = ref.Get()) r->SetVisible(true);
    wasVisible_ = std::move(now);
}

void RenderSystem::RenderCamera(SDL_Renderer* renderer, Camera& camera, int screenWidth, int screenHeight) {
    int targetWidth = screenWidth, targetHeight = screenHeight;
    SDL_Texture* target = nullptr;
    if (const auto& texture = camera.TargetTexture()) {
        target = texture->GetSdlTexture(renderer);
        if (!target) return;
        targetWidth = texture->Width();
        targetHeight = texture->Height();
    }
    SDL_SetRenderTarget(renderer, target);
    const Rect area = Intersect(camera.PixelRect(), Rect(0, 0, static_cast<float>(targetWidth), static_cast<float>(targetHeight)));
    if (area.width <= 0.0f || area.height <= 0.0f) return;

    if (camera.ClearFlags() == CameraClearFlags::SolidColor) {
        SDL_Rect rect = ToSdl(area, targetHeight);
        SDL_RenderSetClipRect(renderer, &rect);
        Color32 bg(camera.BackgroundColor().Clamped01());
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRect(renderer, &rect);
    }

    queue_.Clear();
    const auto planes = camera.FrustumPlanes();
    for (Renderer* r : Renderer::Enabled()) {
        if (!r->IsActiveAndEnabled() || !camera.SeesLayer(r->GetEntity().GetLayer())) continue;
        if (!Camera::TestPlanesAABB(planes, r->GetBounds())) continue;
        try {
            r->Collect(camera, queue_);
        } catch (...) {
            LogCurrentException("Renderer '" + r->GetEntity().GetName() + "'");
            continue;
        }
        if (r->drawnInFrame_ != frame_) {
            r->drawnInFrame_ = frame_;
            visible_.emplace_back(r);
        }
    }
    std::vector<IRenderSource*> sources = IRenderSource::All();
    for (IRenderSource* source : sources) {
        if (std::find(IRenderSource::All().begin(), IRenderSource::All().end(), source) == IRenderSource::All().end())
            continue;
        try {
            source->CollectForCamera(camera, queue_);
        } catch (...) {
            LogCurrentException("Render source");
        }
    }
    queue_.Sort();
    DrawQueue(renderer, &camera, targetWidth, targetHeight, area);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void RenderSystem::DrawQueue(SDL_Renderer* renderer, const Camera* camera, int targetWidth, int targetHeight,
                             const Rect& area) {
    (void)targetWidth;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    Matrix4x4 viewProjection = camera ? camera->ViewProjectionMatrix() : Matrix4x4::Identity();
    const Rect cameraRect = camera ? camera->PixelRect() : area;
    const auto& vertices = queue_.Vertices();
    const auto& indices = queue_.Indices();

    batchVertices_.clear();
    batchIndices_.clear();
    SDL_Texture* batchTexture = nullptr;
    const DrawItem* batchItem = nullptr;

    for (const auto& entry : queue_.Entries()) {
        const DrawItem& item = entry.item;
        ++stats_.items;
        SDL_Texture* texture = item.texture ? item.texture->GetSdlTexture(renderer) : nullptr;
        if (item.texture && !texture) continue;
        bool compatible = batchItem && batching_ && texture == batchTexture && item.clip == batchItem->clip &&
                          (item.clip == ClipMode::None || item.clipRect == batchItem->clipRect);
        if (!compatible && batchItem) {
            Flush(renderer, batchTexture, *batchItem, targetHeight, area);
        }
        if (!compatible) {
            batchTexture = texture;
            batchItem = &item;
        }
        const int base = static_cast<int>(batchVertices_.size());
        bool behind = false;
        for (uint32_t i = 0; i < entry.vertexCount; ++i) {
            const RenderVertex& v = vertices[entry.firstVertex + i];
            float sx, sy;
            if (camera) {
                const auto& m = viewProjection.m;
                float cx = m[0][0] * v.position.x + m[1][0] * v.position.y + m[2][0] * v.position.z + m[3][0];
                float cy = m[0][1] * v.position.x + m[1][1] * v.position.y + m[2][1] * v.position.z + m[3][1];
                float cw = m[0][3] * v.position.x + m[1][3] * v.position.y + m[2][3] * v.position.z + m[3][3];
                if (cw <= 1e-6f) {
                    behind = true;
                    break;
                }
                sx = cameraRect.x + (cx / cw + 1.0f) * 0.5f * cameraRect.width;
                sy = cameraRect.y + (cy / cw + 1.0f) * 0.5f * cameraRect.height;
            } else {
                sx = v.position.x;
                sy = v.position.y;
            }
            batchVertices_.push_back({sx, static_cast<float>(targetHeight) - sy, v.color.r, v.color.g, v.color.b,
                                      v.color.a, v.uv.x, 1.0f - v.uv.y});
        }
        if (behind) {
            // Geometry crossing the camera plane cannot be projected; it is not drawn.
            batchVertices_.resize(static_cast<size_t>(base));
            continue;
        }
        for (uint32_t i = 0; i < entry.indexCount; ++i) batchIndices_.push_back(base + static_cast<int>(indices[entry.firstIndex + i]));
    }
    if (batchItem) Flush(renderer, batchTexture, *batchItem, targetHeight, area);
}

void RenderSystem::Flush(SDL_Renderer* renderer, SDL_Texture* texture, const DrawItem& item, int targetHeight,
                         const Rect& area) {
    if (batchIndices_.empty()) {
        batchVertices_.clear();
        return;
    }
    auto draw = [&](const Rect& clip) {
        if (clip.width <= 0.0f || clip.height <= 0.0f) return;
        SDL_Rect rect = ToSdl(clip, targetHeight);
        SDL_RenderSetClipRect(renderer, &rect);
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batchVertices_.data()),
                           static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                           static_cast<int>(batchIndices_.size()));
        ++stats_.drawCalls;
    };
    stats_.triangles += static_cast<int>(batchIndices_.size() / 3);
    if (item.clip == ClipMode::None) {
        draw(area);
    } else if (item.clip == ClipMode::Inside) {
        draw(Intersect(area, item.clipRect));
    } else {
        // Outside a rectangle is up to four rectangles around it.
        Rect hole = Intersect(area, item.clipRect);
        if (hole.width <= 0.0f || hole.height <= 0.0f) {
            draw(area);
        } else {
            draw(Rect::MinMaxRect(area.XMin(), area.YMin(), hole.XMin(), area.YMax()));
            draw(Rect::MinMaxRect(hole.XMax(), area.YMin(), area.XMax(), area.YMax()));
            draw(Rect::MinMaxRect(hole.XMin(), area.YMin(), hole.XMax(), hole.YMin()));
            draw(Rect::MinMaxRect(hole.XMin(), hole.YMax(), hole.XMax(), area.YMax()));
        }
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

}  // namespace Engine
