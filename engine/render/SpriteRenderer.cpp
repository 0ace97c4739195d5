/*
 * Turns sprite components into textured quads for the render queue. Collect picks the texture and
 * the clip rectangles, then runs EmitSprite once or more per rectangle; EmitSprite divides the
 * sprite according to the draw mode and passes the pieces to EmitQuad, which flips, transforms and
 * submits them. Enabled masks sit in one shared list that Collect walks, and they clip by their
 * screen-space box, not by their shape. MaskedTexture keeps a cached copy of the sprite's texture
 * whose alpha is lowered where a paint texture is blank.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

std::vector<SpriteMask*>& Masks() {
    // Never destroyed: components may leave it during static destruction at exit.
    static auto* masks = new std::vector<SpriteMask*>;
    return *masks;
}

// More tiles than this come from a tiny sprite over a huge size: a data mistake, not a picture.
constexpr int kMaxTiles = 4096;

}  // namespace

// Takes the box around the four transformed corners, since rotation can make any of them the
// extreme one. A unit square turned by 45 degrees gives a box about 1.414 wide and high.
Bounds TransformRect(const Matrix4x4& toWorld, const Rect& local) {
    Vector3 corners[4] = {toWorld.MultiplyPoint3x4({local.XMin(), local.YMin(), 0.0f}),
                          toWorld.MultiplyPoint3x4({local.XMax(), local.YMin(), 0.0f}),
                          toWorld.MultiplyPoint3x4({local.XMax(), local.YMax(), 0.0f}),
                          toWorld.MultiplyPoint3x4({local.XMin(), local.YMax(), 0.0f})};
    Vector3 lo = corners[0], hi = corners[0];
    for (const Vector3& c : corners) {
        lo = Vector3::Min(lo, c);
        hi = Vector3::Max(hi, c);
    }
    Bounds bounds;
    bounds.SetMinMax(lo, hi);
    return bounds;
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    // Switching to a sized mode starts from the sprite's own size, as authors expect.
    if (drawMode_ == SpriteDrawMode::Simple && mode != SpriteDrawMode::Simple && sprite_) size_ = sprite_->WorldSize();
    // Assigned last because the test above needs the old mode. Going from one sized mode to
    // another therefore keeps the current size_.
    drawMode_ = mode;
}

Vector2 SpriteRenderer::Size() const {
    if (drawMode_ == SpriteDrawMode::Simple) return sprite_ ? sprite_->WorldSize() : Vector2::Zero();
    return size_;
}

// Places the rect so that the pivot falls on the local origin: size (2, 1) with pivot (0.5, 0.5)
// gives x from -1 to 1 and y from -0.5 to 0.5. Flips are left out; GetBounds and EmitQuad apply
// them.
Rect SpriteRenderer::LocalRect() const {
    if (!sprite_) return {};
    Vector2 size = Size();
    Vector2 pivot = sprite_->GetPivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Bounds SpriteRenderer::GetBounds() const {
    Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    if (!sprite_) return Bounds(toWorld.GetPosition(), Vector3::Zero());
    Rect local = LocalRect();
    // Mirrors the rect about the pivot, not about its own centre: a span from -0.5 to 1.5 becomes
    // -1.5 to 0.5. The width stays positive.
    if (flipX_) local.x = -local.XMax();
    if (flipY_) local.y = -local.YMax();
    return TransformRect(toWorld, local);
}

void SpriteRenderer::EmitQuad(RenderQueue& queue, const DrawItem& item, const Matrix4x4& toWorld, Rect local, Rect uv,
                              Color32 color, Vector2 offset) const {
    // Flipping negates the positions and leaves the texture coordinates alone, so sliced and tiled
    // pieces change places as well as being mirrored. The offset is added after the flip and keeps
    // its direction. A flip on one axis reverses the winding of the corners.
    float sx = flipX_ ? -1.0f : 1.0f, sy = flipY_ ? -1.0f : 1.0f;
    auto corner = [&](float x, float y, float u, float v) {
        RenderVertex vertex;
        vertex.position = toWorld.MultiplyPoint3x4({x * sx + offset.x, y * sy + offset.y, 0.0f});
        vertex.color = color;
        vertex.uv = {u, v};
        return vertex;
    };
    RenderVertex corners[4] = {corner(local.XMin(), local.YMin(), uv.XMin(), uv.YMin()),
                               corner(local.XMax(), local.YMin(), uv.XMax(), uv.YMin()),
                               corner(local.XMax(), local.YMax(), uv.XMax(), uv.YMax()),
                               corner(local.XMin(), local.YMax(), uv.XMin(), uv.YMax())};
    queue.SubmitQuad(item, corners);
}

// Needs a sprite with a texture; Collect checks both before calling.
void SpriteRenderer::EmitSprite(RenderQueue& queue, const DrawItem& item, const Matrix4x4& toWorld, Color32 color,
                                Vector2 offset) const {
    const Rect local = LocalRect();
    const Rect uv = sprite_->UVRect();
    if (drawMode_ == SpriteDrawMode::Simple) {
        EmitQuad(queue, item, toWorld, local, uv, color, offset);
        return;
    }
    const float ppu = sprite_->PixelsPerUnit();
    const float texW = static_cast<float>(sprite_->GetTexture()->Width());
    const float texH = static_cast<float>(sprite_->GetTexture()->Height());
    if (drawMode_ == SpriteDrawMode::Sliced) {
        const Vector4& border = sprite_->Border();
        float l = border.x / ppu, b = border.y / ppu, r = border.z / ppu, t = border.w / ppu;
        // A size smaller than the borders shrinks the borders, never turns them inside out.
        float w = std::fabs(local.width), h = std::fabs(local.height);
        if (l + r > w && l + r > 0.0f) {
            // Scales both borders by the same factor so that they just meet: two borders of 1 in a
            // width of 1 give k = 0.5 and become 0.5 each, leaving no middle column.
            float k = w / (l + r);
            l *= k;
            r *= k;
        }
        if (b + t > h && b + t > 0.0f) {
            float k = h / (b + t);
            b *= k;
            t *= k;
        }
        float xs[4] = {local.XMin(), local.XMin() + l, local.XMax() - r, local.XMax()};
        float ys[4] = {local.YMin(), local.YMin() + b, local.YMax() - t, local.YMax()};
        // Uses the full pixel borders even when the drawn borders were shrunk above, so a corner's
        // picture is squeezed into the smaller space and not cropped.
        float us[4] = {uv.XMin(), uv.XMin() + border.x / texW, uv.XMax() - border.z / texW, uv.XMax()};
        float vs[4] = {uv.YMin(), uv.YMin() + border.y / texH, uv.YMax() - border.w / texH, uv.YMax()};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Skips cells without area. A sprite with no borders has empty outer rows and
                // columns, so only the centre cell is drawn.
                if (xs[i + 1] - xs[i] <= 1e-7f || ys[j + 1] - ys[j] <= 1e-7f) continue;
                EmitQuad(queue, item, toWorld, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
                         Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]), color, offset);
            }
        return;
    }
    // Tiled
    Vector2 tile = sprite_->WorldSize();
    if (tile.x <= 0.0f || tile.y <= 0.0f || local.width <= 0.0f || local.height <= 0.0f) return;
    // Rounds up so that a partial tile is still drawn: 2.5 tiles need 3. The small subtraction
    // keeps a float result such as 3.00001 from adding a fourth, invisibly thin tile.
    int nx = static_cast<int>(std::ceil(local.width / tile.x - 1e-4f));
    int ny = static_cast<int>(std::ceil(local.height / tile.y - 1e-4f));
    // Multiplied as long long because the product of two large int counts could overflow.
    if (static_cast<long long>(nx) * ny > kMaxTiles) {
        Log::Warning("SpriteRenderer: '" + GetEntity().GetName() + "' would draw more than 4096 tiles; drawing the first");
        // Keeps full rows where it can: 100 by 100 tiles become 40 rows of 100. With 5000 in a row
        // the division gives 0, so one row is kept and cut to 4096.
        ny = std::max(1, kMaxTiles / std::max(1, nx));
        nx = std::min(nx, kMaxTiles);
    }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            float x0 = local.XMin() + i * tile.x, y0 = local.YMin() + j * tile.y;
            float x1 = std::min(x0 + tile.x, local.XMax()), y1 = std::min(y0 + tile.y, local.YMax());
            // The last tile in a row or column is cropped, not squeezed. At a width of 2.5 tiles
            // the third has fu = 0.5 and samples just the left half of the sprite.
            float fu = (x1 - x0) / tile.x, fv = (y1 - y0) / tile.y;
            EmitQuad(queue, item, toWorld, Rect::MinMaxRect(x0, y0, x1, y1),
                     Rect(uv.x, uv.y, uv.width * fu, uv.height * fv), color, offset);
        }
}

// Returns the cached masked texture, updated as needed, or null when the mask and the sprite's
// texture differ in size, since pixels are paired by index. Collect then draws the plain texture.
// The returned pointer belongs to masked_.
Texture* SpriteRenderer::MaskedTexture(const Texture& mask, float minAlpha) {
    const Texture& source = *sprite_->GetTexture();
    const int w = source.Width(), h = source.Height();
    if (mask.Width() != w || mask.Height() != h) return nullptr;
    Masked& m = masked_;
    int x = 0, y = 0, rw = w, rh = h;
    // A change in the source, the mask object, minAlpha or the size affects the whole result, so
    // it forces a full rebuild. Otherwise only the region reported by ChangedSince is redone, and
    // a false answer from it also means a full rebuild.
    bool all = !m.texture || m.source != &source || m.mask != &mask || m.sourceVersion != source.Version() ||
               m.minAlpha != minAlpha || m.texture->Width() != w || m.texture->Height() != h;
    if (!all && !mask.ChangedSince(m.maskVersion, x, y, rw, rh)) all = true;
    if (all) {
        if (!m.texture || m.texture->Width() != w || m.texture->Height() != h)
            m.texture = std::make_shared<Texture>(w, h, source.GetName() + " masked");
        x = y = 0;
        rw = w;
        rh = h;
    }
    if (rw > 0 && rh > 0) {
        const auto& from = source.Pixels();
        const auto& paint = mask.Pixels();
        auto& out = m.texture->MutablePixels();
        // Clamped so that the scaled alpha below cannot leave the range of a byte.
        const float scale = std::clamp(minAlpha, 0.0f, 1.0f);
        for (int row = y; row < y + rh; ++row)
            for (size_t at = (static_cast<size_t>(row) * w + x) * 4, end = at + static_cast<size_t>(rw) * 4; at < end;
                 at += 4) {
                out[at] = from[at];
                out[at + 1] = from[at + 1];
                out[at + 2] = from[at + 2];
                // A pixel counts as painted when the mask's first channel is above zero, and then
                // keeps its alpha. Elsewhere alpha is scaled and rounded: 200 with a minAlpha of
                // 0.25 becomes 50.
                out[at + 3] = paint[at] > 0 ? from[at + 3] : static_cast<std::uint8_t>(from[at + 3] * scale + 0.5f);
            }
        m.texture->SetFilterMode(source.GetFilterMode());
        if (all)
            m.texture->Apply();
        else
            m.texture->Apply(x, y, rw, rh);
    }
    // Records what the copy was built from, for the comparison on the next call. This also runs
    // when the changed region was empty, so the mask version stays current.
    m.source = &source;
    m.mask = &mask;
    m.sourceVersion = source.Version();
    m.maskVersion = mask.Version();
    m.minAlpha = minAlpha;
    return m.texture.get();
}

void SpriteRenderer::Collect(const Camera& camera, RenderQueue& queue) {
    if (!sprite_ || !sprite_->GetTexture()) return;
    DrawItem item;
    item.key = MakeSortKey(camera);
    item.texture = sprite_->GetTexture().get();
    item.renderer = this;
    {
        const Material* material = SharedMaterial().get();
        const MaterialPropertyBlock* block = HasPropertyBlock() ? &PropertyBlock() : nullptr;
        if (material->Shader() == "DrawingMask") {
            // A texture in the property block takes precedence over the material's own.
            std::shared_ptr<Texture> mask =
                block && block->HasTexture("_MaskTex") ? block->GetTexture("_MaskTex") : material->GetTexture("_MaskTex");
            if (mask) {
                if (Texture* masked = MaskedTexture(*mask, EffectiveFloat(material, block, "_MinAlpha"))) item.texture = masked;
            }
        }
    }

    // Kept between calls: a frame draws thousands of sprites, each needing one or a few.
    static std::vector<Rect> clips;
    // The vector is static, so it still holds the rectangles of the previous call.
    clips.clear();
    if (maskInteraction_ != SpriteMaskInteraction::None) {
        Rect all;
        bool any = false;
        for (SpriteMask* mask : SpriteMask::Enabled()) {
            if (!mask->IsActiveAndEnabled() || !mask->GetSprite()) continue;
            Rect r = mask->ScreenRect(camera);
            if (maskInteraction_ == SpriteMaskInteraction::VisibleInsideMask) {
                clips.push_back(r);
            } else {
                // An item carries a single clip rectangle, so the masks to stay outside of are
                // merged into one box: masks spanning x 0 to 10 and 30 to 40 give 0 to 40. Inside
                // mode instead keeps one rectangle per mask and draws once for each.
                all = any ? Rect::MinMaxRect(std::min(all.XMin(), r.XMin()), std::min(all.YMin(), r.YMin()),
                                             std::max(all.XMax(), r.XMax()), std::max(all.YMax(), r.YMax()))
                          : r;
                any = true;
            }
        }
        if (maskInteraction_ == SpriteMaskInteraction::VisibleInsideMask) {
            if (clips.empty()) return;  // no mask: nothing is inside one
            item.clip = ClipMode::Inside;
        } else if (any) {
            item.clip = ClipMode::Outside;
            clips.push_back(all);
        }
    }
    // The loop below runs once per entry, so an unclipped sprite needs a placeholder. item.clip
    // keeps its initial value in that case.
    if (clips.empty()) clips.push_back({});

    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    const Color32 color(color_.Clamped01());
    const Material* material = SharedMaterial().get();
    const MaterialPropertyBlock* block = HasPropertyBlock() ? &PropertyBlock() : nullptr;
    const bool outline = material->Shader() == "Outline" && EffectiveFloat(material, block, "_Outline") > 0.0f;

    for (const Rect& clip : clips) {
        item.clipRect = clip;
        if (outline) {
            Color outlineColor = EffectiveColor(material, block, "_OutlineColor").Clamped01();
            // Multiplied by the sprite's own alpha so that the outline fades along with it.
            outlineColor.a *= color_.Clamped01().a;
            float size = EffectiveFloat(material, block, "_OutlineSize");
            if (size <= 0.0f) size = 1.0f;
            // The size is in texture pixels: 2 at 100 pixels per unit gives s = 0.02. The factor
            // is 1 / sqrt(2), which puts the diagonal copies at the same distance as the straight
            // ones.
            float s = size / sprite_->PixelsPerUnit(), d = s * 0.70710678f;
            // Copies the item after clipRect is set, so the ring shares the sprite's sort key and
            // clip. Eight shifted silhouettes are submitted before the sprite itself.
            DrawItem ring = item;
            ring.texture = sprite_->GetTexture()->Silhouette().get();
            const Vector2 offsets[8] = {{s, 0}, {-s, 0}, {0, s}, {0, -s}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
            for (const Vector2& o : offsets) EmitSprite(queue, ring, toWorld, Color32(outlineColor), o);
        }
        EmitSprite(queue, item, toWorld, color, {});
    }
}

void SpriteMask::OnEnable() { Masks().push_back(this); }
// The list holds raw pointers, so a mask must leave it before it is destroyed.
void SpriteMask::OnDisable() { std::erase(Masks(), this); }
const std::vector<SpriteMask*>& SpriteMask::Enabled() { return Masks(); }

Bounds SpriteMask::GetBounds() const {
    Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    if (!sprite_) return Bounds(toWorld.GetPosition(), Vector3::Zero());
    Bounds local = sprite_->GetBounds();
    return TransformRect(toWorld, Rect(local.Min().x, local.Min().y, local.Size().x, local.Size().y));
}

Rect SpriteMask::ScreenRect(const Camera& camera) const {
    Bounds b = GetBounds();
    Vector3 lo = b.Min(), hi = b.Max();
    Vector3 corners[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    // Starts the range from a real corner; starting from zero would stretch the rectangle to the
    // screen origin. The result is axis-aligned, so a rotated mask clips by its surrounding box.
    Vector3 first = camera.WorldToScreenPoint(corners[0]);
    float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
    for (const Vector3& c : corners) {
        Vector3 s = camera.WorldToScreenPoint(c);
        x0 = std::min(x0, s.x);
        x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y);
        y1 = std::max(y1, s.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace Engine
