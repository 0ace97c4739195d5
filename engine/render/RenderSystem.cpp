#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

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

template <class V>
bool SameVertex(const V& a, const V& b) {
    return a.x == b.x && a.y == b.y && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a && a.u == b.u && a.v == b.v;
}

// Over every render system, so that a renderer stamped by one display never looks drawn by
// the next one.
uint64_t framesDrawn = 0;

// Sized copies not drawn for this many frames are dropped; past the pixel budget, every one
// not drawn in the frame is.
constexpr uint64_t kKeepSizedFrames = 3;
constexpr size_t kSizedPixelBudget = size_t{16} << 20;
// A vector texture drawn at one size for this many frames in a row is rasterized at that
// size; sizes that change from frame to frame (a pulse) are stretched from its pixels.
constexpr int kSteadyFrames = 3;
// Copies at least this large are blitted without blending when every texel is opaque.
constexpr int kOpaqueCopyPixels = 64;

// Multiplies every texel by the tint (RGBA, red highest), as drawing with it would.
void MultiplyTint(Texture& texture, uint32_t tint) {
    if (tint == 0xFFFFFFFFu) return;
    const unsigned k[4] = {tint >> 24, (tint >> 16) & 0xFF, (tint >> 8) & 0xFF, tint & 0xFF};
    auto& pixels = texture.MutablePixels();
    for (size_t at = 0; at < pixels.size(); at += 4)
        for (int c = 0; c < 4; ++c) {
            const unsigned x = pixels[at + c] * k[c] + 128;
            pixels[at + c] = static_cast<std::uint8_t>((x + (x >> 8)) >> 8);
        }
    texture.Apply();
}

int WholePixels(float extent) {
    const float nearest = std::round(extent);
    return static_cast<int>(std::fabs(extent - nearest) < 1e-3f ? nearest : extent);
}

bool OpaqueTexels(const Texture& texture, const int (&from)[4]) {
    const auto& pixels = texture.Pixels();
    for (int y = from[1]; y < from[1] + from[3]; ++y)
        for (size_t at = (static_cast<size_t>(y) * texture.Width() + from[0]) * 4 + 3,
                    end = at + static_cast<size_t>(from[2]) * 4;
             at < end; at += 4)
            if (pixels[at] != 255) return false;
    return true;
}

// The source rectangle (x, y from the top-left, in texels) stretched to width x height (at
// its own size, copied texel for texel).
std::shared_ptr<Texture> Stretched(const Texture& source, const int (&from)[4], int width, int height) {
    auto out = std::make_shared<Texture>(width, height, source.GetName());
    out->SetFilterMode(source.GetFilterMode());
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(source.Pixels().data()), source.Width(),
                                                          source.Height(), 32, source.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(out->MutablePixels().data(), width, height, 32, width * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_Rect rect{from[0], from[1], from[2], from[3]};
    int rc = -1;
    if (src && dst)
        rc = source.GetFilterMode() == FilterMode::Point || (from[2] == width && from[3] == height)
                 ? SDL_SoftStretch(src, &rect, dst, nullptr)
                 : SDL_SoftStretchLinear(src, &rect, dst, nullptr);
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    if (rc != 0) return nullptr;
    out->Apply();
    return out;
}

// Blends a row of n texels over the screen's pixels: colour = source * a + destination * (1 - a),
// alpha = a + destination * (1 - a), each rounded as (v + 128 + ((v + 128) >> 8)) >> 8. The
// alpha is computed as the colours are, with a source of 255: a + d(x) = d(255 a + x) for every
// a and x this rounding meets, and a of 0 or 255 give the destination or the source exactly,
// so the vector loop and the texel loop agree bit for bit.
void BlendRow(const std::uint8_t* from, std::uint8_t* to, int n) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaqueAlpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i colours = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i sourceAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i half = _mm_set1_epi16(128), full = _mm_set1_epi16(255);
    auto blend = [&](__m128i source, __m128i destination) {
        __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
        source = _mm_or_si128(_mm_and_si128(source, colours), sourceAlpha);
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(source, alpha), _mm_mullo_epi16(destination, _mm_sub_epi16(full, alpha)));
        v = _mm_add_epi16(v, half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    for (; n >= 4; n -= 4, from += 16, to += 16) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i alphas = _mm_and_si128(source, opaqueAlpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, opaqueAlpha)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to), source);
            continue;
        }
        const __m128i destination = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
        const __m128i low = blend(_mm_unpacklo_epi8(source, zero), _mm_unpacklo_epi8(destination, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(source, zero), _mm_unpackhi_epi8(destination, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(low, high));
    }
#endif
    for (; n > 0; --n, from += 4, to += 4) {
        const unsigned a = from[3];
        if (a == 0) continue;
        if (a == 255) {
            std::memcpy(to, from, 4);
            continue;
        }
        const unsigned keep = 255 - a;
        for (int c = 0; c < 3; ++c) {
            const unsigned v = from[c] * a + to[c] * keep + 128;
            to[c] = static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
        }
        const unsigned v = to[3] * keep + 128;
        to[3] = static_cast<std::uint8_t>(a + ((v + (v >> 8)) >> 8));
    }
}

}  // namespace

void RenderSystem::Render(SDL_Renderer* renderer, int screenWidth, int screenHeight, SDL_Surface* screen) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, r) == offsetof(SDL_Vertex, color) &&
                      offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord),
                  "batch vertices are handed to SDL as they are");
    stats_ = {};
    if (!renderer || !drawing_) return;
    visible_.clear();
    frame_ = ++framesDrawn;
    screen_ = screen && screen->format->format == SDL_PIXELFORMAT_RGBA32 ? screen : nullptr;
    if (renderer != softwareChecked_) {
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        softwareChecked_ = renderer;
        sized_.clear();
        sizedPixels_ = 0;
    }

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
    DropUnusedSizedTextures();

    // Visibility: raised after drawing so that callbacks see a finished frame. Each renderer
    // drawn this frame is in visible_ once and carries this frame's stamp.
    std::erase_if(visible_, [](const Ref<Renderer>& ref) { return !ref.Get(); });
    for (auto& ref : wasVisible_)
        if (Renderer* r = ref.Get(); r && r->visible_ && r->drawnInFrame_ != frame_) r->SetVisible(false);
    std::swap(wasVisible_, visible_);  // visible_ is emptied as the next frame starts
    for (auto& ref : wasVisible_)
        if (Renderer* r = ref.Get()) r->SetVisible(true);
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
        const Bounds bounds = r->GetBounds();
        if (!Camera::TestPlanesAABB(planes, bounds)) continue;
        r->cullBounds_ = &bounds;  // its sort key needs them again
        try {
            r->Collect(camera, queue_);
        } catch (...) {
            r->cullBounds_ = nullptr;
            LogCurrentException("Renderer '" + r->GetEntity().GetName() + "'");
            continue;
        }
        r->cullBounds_ = nullptr;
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
    Texture* batchSource = nullptr;
    const DrawItem* batchItem = nullptr;

    for (const auto& entry : queue_.Entries()) {
        const DrawItem& item = entry.item;
        ++stats_.items;
        // Every texel is multiplied by its vertex's alpha and blended: with none anywhere, the
        // item leaves every pixel as it is.
        if (std::all_of(vertices.begin() + entry.firstVertex, vertices.begin() + entry.firstVertex + entry.vertexCount,
                        [](const RenderVertex& v) { return v.color.a == 0; }))
            continue;
        SDL_Texture* texture = item.texture ? item.texture->GetSdlTexture(renderer) : nullptr;
        if (item.texture && !texture) continue;
        bool compatible = batchItem && batching_ && texture == batchTexture && item.clip == batchItem->clip &&
                          (item.clip == ClipMode::None || item.clipRect == batchItem->clipRect);
        if (!compatible && batchItem) {
            Flush(renderer, batchTexture, batchSource, *batchItem, targetHeight, area);
        }
        if (!compatible) {
            batchTexture = texture;
            batchSource = item.texture;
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
        const uint32_t* entryIndices = indices.data() + entry.firstIndex;
        uint32_t i = 0;
        for (; i + 6 <= entry.indexCount; i += 6) {
            int quad[6];
            for (int k = 0; k < 6; ++k) quad[k] = base + static_cast<int>(entryIndices[i + k]);
            SplitAlongScreenDiagonal(quad, texture != nullptr);
            batchIndices_.insert(batchIndices_.end(), quad, quad + 6);
        }
        for (; i < entry.indexCount; ++i) batchIndices_.push_back(base + static_cast<int>(entryIndices[i]));
    }
    if (batchItem) Flush(renderer, batchTexture, batchSource, *batchItem, targetHeight, area);
}

// SDL's software renderer copies a pair of triangles as one rectangle (a blit, many times
// faster than filling triangles) when they form an upright rectangle of one colour split along
// its top-left to bottom-right diagonal. Sprites, images and glyphs are such rectangles but are
// split along the other diagonal: re-split them, when the texture is also upright on them (the
// blit cannot turn or mirror it). The picture is the same.
void RenderSystem::SplitAlongScreenDiagonal(int (&quad)[6], bool textured) const {
    // A quad as RenderQueue::SubmitQuad gives it has four corners of its own: nothing to merge.
    const bool submitted = quad[1] == quad[0] + 1 && quad[2] == quad[0] + 2 && quad[3] == quad[0] &&
                           quad[4] == quad[0] + 2 && quad[5] == quad[0] + 3;
    // Copies of a corner (meshes that give each triangle its own vertices) count as the corner.
    for (int k = submitted ? 6 : 1; k < 6; ++k)
        for (int j = 0; j < k; ++j)
            if (quad[j] != quad[k] && SameVertex(batchVertices_[static_cast<size_t>(quad[j])],
                                                 batchVertices_[static_cast<size_t>(quad[k])])) {
                quad[k] = quad[j];
                break;
            }
    // Two triangles of three corners each that share two: four corners, two of them once.
    if (quad[0] == quad[1] || quad[1] == quad[2] || quad[0] == quad[2] || quad[3] == quad[4] || quad[4] == quad[5] ||
        quad[3] == quad[5])
        return;
    int corners[4];
    int uses[4] = {};
    int count = 0;
    for (int index : quad) {
        int* found = std::find(corners, corners + count, index);
        if (found == corners + count) {
            if (count == 4) return;
            corners[count++] = index;
        }
        ++uses[found - corners];
    }
    if (count != 4) return;
    const Vertex& first = batchVertices_[static_cast<size_t>(corners[0])];
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (int c : corners) {
        const Vertex& v = batchVertices_[static_cast<size_t>(c)];
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    if (!(x0 < x1) || !(y0 < y1)) return;
    int tl = -1, tr = -1, bl = -1, br = -1;  // corners on the screen, y down
    int onceOnFalling = 0, onceOnRising = 0;  // corners used once on each diagonal
    for (int k = 0; k < 4; ++k) {
        const Vertex& v = batchVertices_[static_cast<size_t>(corners[k])];
        if (v.r != first.r || v.g != first.g || v.b != first.b || v.a != first.a) return;
        const bool left = v.x == x0, right = v.x == x1, top = v.y == y0, bottom = v.y == y1;
        if (!(left || right) || !(top || bottom)) return;
        int& slot = top ? (left ? tl : tr) : (left ? bl : br);
        if (slot != -1) return;
        slot = corners[k];
        if (uses[k] == 1) ++(top == left ? onceOnFalling : onceOnRising);
    }
    // The corners used once are opposite each other, so the pair covers the rectangle once.
    if (onceOnFalling != 2 && onceOnRising != 2) return;
    if (textured) {
        const auto& a = batchVertices_;
        const Vertex &vtl = a[static_cast<size_t>(tl)], &vtr = a[static_cast<size_t>(tr)];
        const Vertex &vbl = a[static_cast<size_t>(bl)], &vbr = a[static_cast<size_t>(br)];
        if (vtl.u != vbl.u || vtr.u != vbr.u || vtl.v != vtr.v || vbl.v != vbr.v || !(vtl.u <= vtr.u) || !(vtl.v <= vbl.v))
            return;
    }
    const int split[6] = {tl, tr, br, tl, br, bl};
    std::copy(split, split + 6, quad);
}

// Whether the batch is nothing but upright rectangles of one colour each, every one split as
// SplitAlongScreenDiagonal leaves it (top-left, top-right, bottom-right; top-left,
// bottom-right, bottom-left): textured, with the texture upright on each; untextured, opaque.
bool RenderSystem::UprightRects(bool textured, bool anyAlpha) const {
    if (batchIndices_.empty() || batchIndices_.size() % 6 != 0) return false;
    for (size_t i = 0; i < batchIndices_.size(); i += 6) {
        const int* q = &batchIndices_[i];
        if (q[0] != q[3] || q[2] != q[4]) return false;
        const Vertex &tl = batchVertices_[static_cast<size_t>(q[0])], &tr = batchVertices_[static_cast<size_t>(q[1])];
        const Vertex &br = batchVertices_[static_cast<size_t>(q[2])], &bl = batchVertices_[static_cast<size_t>(q[5])];
        if (tl.x != bl.x || tr.x != br.x || tl.y != tr.y || bl.y != br.y || !(tl.x < tr.x) || !(tl.y < bl.y)) return false;
        for (const Vertex* v : {&tr, &br, &bl})
            if (v->r != tl.r || v->g != tl.g || v->b != tl.b || v->a != tl.a) return false;
        if (textured ? tl.u != bl.u || tr.u != br.u || tl.v != tr.v || bl.v != br.v || !(tl.u < tr.u) || !(tl.v < bl.v)
                     : tl.a != 255 && !anyAlpha)
            return false;
    }
    return true;
}

size_t RenderSystem::SizedKeyHash::operator()(const SizedKey& k) const {
    size_t h = std::hash<uint64_t>()(k.version) ^ (static_cast<size_t>(static_cast<unsigned>(k.texture)) * 0x9E3779B97F4A7C15ull);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height, static_cast<int>(k.tint)}) h = (h ^ static_cast<size_t>(static_cast<unsigned>(v))) * 0x100000001B3ull;
    return h;
}

size_t RenderSystem::FactsKeyHash::operator()(const FactsKey& k) const {
    size_t h = 0xCBF29CE484222325ull;
    for (int v : {k.texture, k.x, k.y, k.w, k.h}) h = (h ^ static_cast<size_t>(static_cast<unsigned>(v))) * 0x100000001B3ull;
    return h;
}

const RenderSystem::TexelFacts& RenderSystem::Facts(const Texture& texture, const int (&from)[4]) {
    TexelFacts& known = facts_[{texture.GetInstanceID(), from[0], from[1], from[2], from[3]}];
    if (known.lastUsed == 0 || known.version != texture.Version()) {
        known = {texture.Version(), true, true, 0, 0};
        const auto& pixels = texture.Pixels();
        const std::uint8_t* first = pixels.data() + (static_cast<size_t>(from[1]) * texture.Width() + from[0]) * 4;
        for (int y = from[1]; y < from[1] + from[3] && (known.opaque || known.uniform); ++y) {
            const std::uint8_t* at = pixels.data() + (static_cast<size_t>(y) * texture.Width() + from[0]) * 4;
            for (const std::uint8_t* end = at + static_cast<size_t>(from[2]) * 4; at < end; at += 4) {
                known.opaque = known.opaque && at[3] == 255;
                known.uniform = known.uniform && std::memcmp(at, first, 4) == 0;
            }
        }
        known.colour = static_cast<uint32_t>(first[0]) << 24 | static_cast<uint32_t>(first[1]) << 16 |
                       static_cast<uint32_t>(first[2]) << 8 | first[3];
    }
    known.lastUsed = frame_;
    return known;
}

const RenderSystem::Sized* RenderSystem::SizedTexture(Texture& source, const int (&from)[4], int width, int height,
                                                      uint32_t tint) {
    const SizedKey key{source.GetInstanceID(), source.Version(), from[0], from[1], from[2], from[3], width, height, tint};
    auto [it, made] = sized_.try_emplace(key);
    Sized& entry = it->second;
    if (entry.lastUsed + 1 == frame_) ++entry.framesUsed;
    else if (entry.lastUsed != frame_) entry.framesUsed = 1;
    entry.lastUsed = frame_;
    const bool whole = from[0] == 0 && from[1] == 0 && from[2] == source.Width() && from[3] == source.Height();
    std::shared_ptr<Texture> fresh;
    if (!entry.rasterized && whole && source.IsVector() && entry.framesUsed >= kSteadyFrames) {
        entry.rasterized = true;  // tried once, made or not
        fresh = source.RasterizedAt(width, height);
    }
    if (!fresh && !entry.texture) fresh = Stretched(source, from, width, height);
    if (fresh) {
        MultiplyTint(*fresh, tint);
        if (entry.texture) sizedPixels_ -= static_cast<size_t>(width) * static_cast<size_t>(height);
        entry.texture = std::move(fresh);
        sizedPixels_ += static_cast<size_t>(width) * static_cast<size_t>(height);
        const int all[4] = {0, 0, width, height};
        entry.opaque = width * height >= kOpaqueCopyPixels && OpaqueTexels(*entry.texture, all);
        ++stats_.sizedCopies;
    }
    if (!entry.texture) {
        sized_.erase(it);
        return nullptr;
    }
    return &entry;
}

void RenderSystem::DropUnusedSizedTextures() {
    const bool overBudget = sizedPixels_ > kSizedPixelBudget;
    for (auto it = sized_.begin(); it != sized_.end();) {
        const bool stale = overBudget ? it->second.lastUsed != frame_ : it->second.lastUsed + kKeepSizedFrames < frame_;
        if (stale) {
            sizedPixels_ -= static_cast<size_t>(it->first.width) * static_cast<size_t>(it->first.height);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(facts_, [&](const auto& known) { return known.second.lastUsed + kKeepSizedFrames < frame_; });
}

void RenderSystem::BlendOntoScreen(const std::uint8_t* texels, int width, int height, int pitch, int x, int y,
                                   bool opaque, const SDL_Rect& clip) {
    SDL_Rect area{0, 0, screen_->w, screen_->h};
    SDL_IntersectRect(&area, &clip, &area);
    const int x0 = std::max(x, area.x), x1 = std::min(x + width, area.x + area.w);
    const int y0 = std::max(y, area.y), y1 = std::min(y + height, area.y + area.h);
    if (x0 >= x1 || y0 >= y1) return;
    auto* rows = static_cast<std::uint8_t*>(screen_->pixels);
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* from = texels + (static_cast<size_t>(row - y) * pitch + (x0 - x)) * 4;
        std::uint8_t* to = rows + static_cast<size_t>(row) * screen_->pitch + static_cast<size_t>(x0) * 4;
        if (opaque) {
            std::memcpy(to, from, static_cast<size_t>(x1 - x0) * 4);
            continue;
        }
        BlendRow(from, to, x1 - x0);
    }
}

void RenderSystem::FillRectOntoScreen(uint32_t colour, int x, int y, int width, int height, const SDL_Rect& clip) {
    const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(colour >> 24), static_cast<std::uint8_t>(colour >> 16),
                                  static_cast<std::uint8_t>(colour >> 8), static_cast<std::uint8_t>(colour)};
    if (width <= 0 || height <= 0 || rgba[3] == 0) return;
    std::vector<std::uint8_t>& row = fillRow_;
    row.resize(static_cast<size_t>(width) * 4);
    for (size_t at = 0; at < row.size(); at += 4) std::memcpy(&row[at], rgba, 4);
    for (int line = 0; line < height; ++line) BlendOntoScreen(row.data(), width, 1, width, x, y + line, rgba[3] == 255, clip);
}

void RenderSystem::FillOntoScreen(SDL_Renderer* renderer, const SDL_Rect& clip) {
    SDL_RenderFlush(renderer);
    for (size_t i = 0; i < batchIndices_.size(); i += 6) {
        const Vertex& tl = batchVertices_[static_cast<size_t>(batchIndices_[i])];
        const Vertex& br = batchVertices_[static_cast<size_t>(batchIndices_[i + 2])];
        // As SDL's software renderer places a filled rectangle: corner and size cut to whole pixels.
        const int width = static_cast<int>(br.x - tl.x), height = static_cast<int>(br.y - tl.y);
        const uint32_t colour = static_cast<uint32_t>(tl.r) << 24 | static_cast<uint32_t>(tl.g) << 16 |
                                static_cast<uint32_t>(tl.b) << 8 | tl.a;
        FillRectOntoScreen(colour, static_cast<int>(tl.x), static_cast<int>(tl.y), width, height, clip);
    }
}

void RenderSystem::CopySized(SDL_Renderer* renderer, SDL_Texture* texture, Texture& source, const SDL_Rect& clip) {
    // What SDL still holds lands first, then ours in order.
    const bool direct = screen_ && SDL_GetRenderTarget(renderer) == nullptr;
    if (direct) SDL_RenderFlush(renderer);
    const float tw = static_cast<float>(source.Width()), th = static_cast<float>(source.Height());
    for (size_t i = 0; i < batchIndices_.size(); i += 6) {
        const Vertex& tl = batchVertices_[static_cast<size_t>(batchIndices_[i])];
        const Vertex& br = batchVertices_[static_cast<size_t>(batchIndices_[i + 2])];
        // The size SDL's software renderer gives a copy: the rectangle's, cut to whole pixels,
        // but a size a rounding error short of a whole pixel is that pixel (art that moves would
        // otherwise flicker between two sizes and be made anew at each).
        const int width = WholePixels(br.x - tl.x), height = WholePixels(br.y - tl.y);
        if (width <= 0 || height <= 0) continue;
        const int x0 = std::clamp(static_cast<int>(std::lround(tl.u * tw)), 0, source.Width());
        const int y0 = std::clamp(static_cast<int>(std::lround(tl.v * th)), 0, source.Height());
        const int x1 = std::clamp(static_cast<int>(std::lround(br.u * tw)), 0, source.Width());
        const int y1 = std::clamp(static_cast<int>(std::lround(br.v * th)), 0, source.Height());
        if (x1 <= x0 || y1 <= y0) continue;
        const int from[4] = {x0, y0, x1 - x0, y1 - y0};
        SDL_Texture* copy = texture;
        const SDL_Rect whole{from[0], from[1], from[2], from[3]};
        const SDL_Rect* part = &whole;
        if (tl.a == 0) continue;  // blends to what is there
        const uint32_t tint = static_cast<uint32_t>(tl.r) << 24 | static_cast<uint32_t>(tl.g) << 16 |
                              static_cast<uint32_t>(tl.b) << 8 | tl.a;
        bool opaque = false;
        const Texture* texels = &source;
        if (direct && (from[2] != width || from[3] != height || tint != 0xFFFFFFFFu)) {
            // One colour, stretched and tinted, is one colour (a fade, a plain panel): filled
            // where the copy would land, with no copy made for each size and tint it takes.
            if (const TexelFacts& facts = Facts(source, from); facts.uniform) {
                uint32_t colour = 0;
                for (int shift = 24; shift >= 0; shift -= 8) {
                    const unsigned x = ((facts.colour >> shift) & 0xFF) * ((tint >> shift) & 0xFF) + 128;
                    colour |= ((x + (x >> 8)) >> 8) << shift;  // as MultiplyTint rounds
                }
                FillRectOntoScreen(colour, static_cast<int>(tl.x), static_cast<int>(tl.y), width, height, clip);
                continue;
            }
        }
        if (from[2] != width || from[3] != height || tint != 0xFFFFFFFFu) {
            const Sized* made = SizedTexture(source, from, width, height, tint);
            if (!made) continue;
            texels = made->texture.get();
            opaque = made->opaque;
            part = nullptr;
            copy = direct ? nullptr : made->texture->GetSdlTexture(renderer);
            if (!direct && !copy) continue;
        } else if (width * height >= kOpaqueCopyPixels) {
            opaque = Facts(source, from).opaque;
        }
        if (direct) {
            // Where SDL's software renderer would put the copy: its corner cut to whole pixels.
            const int at[2] = {static_cast<int>(tl.x), static_cast<int>(tl.y)};
            const std::uint8_t* first = texels->Pixels().data();
            if (part) first += (static_cast<size_t>(from[1]) * texels->Width() + from[0]) * 4;
            BlendOntoScreen(first, width, height, texels->Width(), at[0], at[1], opaque, clip);
            continue;
        }
        // Opaque texels over anything are themselves: copied, not blended.
        if (opaque) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
        const SDL_FRect to{tl.x, tl.y, static_cast<float>(width), static_cast<float>(height)};
        SDL_RenderCopyF(renderer, copy, part, &to);
        if (opaque) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    }
}

void RenderSystem::Flush(SDL_Renderer* renderer, SDL_Texture* texture, Texture* source, const DrawItem& item,
                         int targetHeight, const Rect& area) {
    if (batchIndices_.empty()) {
        batchVertices_.clear();
        return;
    }
    // Opaque colour needs no blending, and SDL's software renderer blends every rectangle it
    // fills for geometry: fill upright opaque rectangles directly, without blending. The same
    // picture, many times faster.
    const bool direct = screen_ && SDL_GetRenderTarget(renderer) == nullptr;
    const bool directRects = !texture && direct && UprightRects(false, true);
    const bool opaqueRects = !texture && !directRects && UprightRects(false);
    // Render targets keep their pixels on the renderer, not in Pixels(): those stay geometry.
    const bool sizedCopies = software_ && texture && source && !dynamic_cast<RenderTexture*>(source) &&
                             static_cast<size_t>(source->Width()) * static_cast<size_t>(source->Height()) * 4 ==
                                 source->Pixels().size() &&
                             UprightRects(true);
    if (opaqueRects) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    auto draw = [&](const Rect& clip) {
        if (clip.width <= 0.0f || clip.height <= 0.0f) return;
        SDL_Rect rect = ToSdl(clip, targetHeight);
        SDL_RenderSetClipRect(renderer, &rect);
        if (directRects) {
            FillOntoScreen(renderer, rect);
        } else if (opaqueRects) {
            for (size_t i = 0; i < batchIndices_.size(); i += 6) {
                const Vertex& tl = batchVertices_[static_cast<size_t>(batchIndices_[i])];
                const Vertex& br = batchVertices_[static_cast<size_t>(batchIndices_[i + 2])];
                const SDL_FRect fill{tl.x, tl.y, br.x - tl.x, br.y - tl.y};
                SDL_SetRenderDrawColor(renderer, tl.r, tl.g, tl.b, 255);
                SDL_RenderFillRectF(renderer, &fill);
            }
        } else if (sizedCopies) {
            CopySized(renderer, texture, *source, rect);
        } else {
            SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(batchVertices_.data()),
                               static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                               static_cast<int>(batchIndices_.size()));
        }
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
    if (opaqueRects) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    batchVertices_.clear();
    batchIndices_.clear();
}

}  // namespace Engine
