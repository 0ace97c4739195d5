/*
 * Builds the quads and triangles of UI images and decides which points of them can be hit.
 * PopulateMesh takes the rect from DrawnRect and hands over to the sliced, tiled or filled
 * builder, or stretches one quad when the type or the sprite gives them nothing to do. Sizes in
 * sprite pixels become canvas units through PixelsPerUnit, which the preferred and native sizes
 * share with the sliced and tiled meshes. Changes that can alter the preferred size mark the
 * layout for a rebuild. RawImage is the plain case: one quad with a free choice of texture and UV
 * rect.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

// Upper limit on the quads one tiled image may produce.
constexpr int kMaxTiles = 4096;

// Does not clamp t; values outside 0 to 1 land outside the rect.
Vector2 Lerp2(const Rect& r, Vector2 t) { return {r.x + r.width * t.x, r.y + r.height * t.y}; }

// Exit point of the ray from `c` along `angle` through the rect's boundary.
Vector2 RayExit(const Rect& r, Vector2 c, float angle) {
    // Takes the nearest of the sides the ray heads for. From (0.5, 0.5) at 45 degrees both the
    // right and top side give t = 0.707, so the exit is (1, 1). Components below 1e-6 are skipped:
    // the cosine of 90 degrees is not exactly 0 in floats, and dividing by it would give a
    // meaningless distance.
    const Vector2 d{std::cos(angle), std::sin(angle)};
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.XMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.XMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.YMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.YMin() - c.y) / d.y);
    // With no side ahead, or one already behind, the result is the start point itself.
    if (t > 1e29f || t < 0.0f) t = 0.0f;
    return {c.x + d.x * t, c.y + d.y * t};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    Dirty();
}

// No layout rebuild here, since the preferred size does not depend on the fill.
void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::Dirty() {
    if (IsAwake()) LayoutRebuilder::MarkLayoutForRebuild(GetEntity());
}

// Sprite pixels per canvas unit. A sprite with 200 on a canvas with reference 100 and multiplier 1
// gives 2, so 64 sprite pixels cover 32 units. The root canvas supplies the reference, so nested
// canvases scale alike.
float Image::PixelsPerUnit() const {
    float spritePpu = sprite_ ? sprite_->PixelsPerUnit() : 100.0f;
    const Canvas* canvas = GetCanvas();
    float reference = canvas ? canvas->RootCanvas().ReferencePixelsPerUnit() : 100.0f;
    return spritePpu / reference * ppuMultiplier_;
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = GetRectTransform();
    const float ppu = PixelsPerUnit();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->GetRect().width / ppu);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->GetRect().height / ppu);
    Dirty();
}

float Image::PreferredWidth() { return sprite_ ? sprite_->GetRect().width / PixelsPerUnit() : 0.0f; }
float Image::PreferredHeight() { return sprite_ ? sprite_->GetRect().height / PixelsPerUnit() : 0.0f; }

// Shrinks one axis to the sprite's aspect and shares the spare room out by the pivot. A square
// sprite in a 200 x 100 rect gets width 100, and pivot x 0.5 moves it right by 50. Sliced and
// tiled images keep the whole rect.
Rect Image::DrawnRect() const {
    Rect r = GetRectTransform().GetRect();
    if (!preserveAspect_ || !sprite_ || (type_ != Type::Simple && type_ != Type::Filled)) return r;
    const float aspect = sprite_->GetRect().width / std::max(1e-6f, sprite_->GetRect().height);
    if (r.width / std::max(1e-6f, r.height) > aspect) {
        const float w = r.height * aspect;
        r.x += (r.width - w) * GetRectTransform().Pivot().x;
        r.width = w;
    } else {
        const float h = r.width / aspect;
        r.y += (r.height - h) * GetRectTransform().Pivot().y;
        r.height = h;
    }
    return r;
}

void Image::PopulateMesh(UiMesh& mesh) {
    mesh.Clear();
    const Color32 color(DrawColor());
    const Rect r = DrawnRect();
    mesh.SetTexture(sprite_ ? sprite_->GetTexture().get() : nullptr);
    const Rect uv = sprite_ ? sprite_->UVRect() : Rect(0, 0, 1, 1);
    // Sliced without a border and tiled without a sprite fall through to the stretched quad below.
    // Filled works without a sprite too, using the full UV range.
    switch (type_) {
        case Type::Sliced:
            if (sprite_ && sprite_->Border().SqrMagnitude() > 0.0f) return Sliced(mesh, r, color);
            break;
        case Type::Tiled:
            if (sprite_) return Tiled(mesh, r, color);
            break;
        case Type::Filled: return Filled(mesh, r, color);
        case Type::Simple: break;
    }
    mesh.AddRect(r, uv, color);
}

// Needs a sprite, which PopulateMesh checks. The 3 x 3 grid keeps the corners at border size and
// stretches the rest.
void Image::Sliced(UiMesh& mesh, const Rect& r, Color32 color) const {
    const Vector4& b = sprite_->Border();  // left, bottom, right, top in sprite pixels
    const float ppu = PixelsPerUnit();
    float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
    // Borders wider than the rect shrink together so they still meet.
    if (left + right > r.width && left + right > 0.0f) {
        // Borders of 30 and 30 in a width of 40 become 20 and 20. Without this the middle column
        // would have negative width.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0.0f) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Rect uv = sprite_->UVRect();
    const float tw = static_cast<float>(sprite_->GetTexture()->Width()), th = static_cast<float>(sprite_->GetTexture()->Height());
    const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
    // UV borders are in texture pixels and ignore both ppu and the shrinking above. With ppu 2 and
    // a 256 pixel texture, a border of 16 is 8 units wide but 0.0625 in UV.
    const float us[4] = {uv.XMin(), uv.XMin() + b.x / tw, uv.XMax() - b.z / tw, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + b.y / th, uv.YMax() - b.w / th, uv.YMax()};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            mesh.AddRect(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                         Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color);
        }
}

// Each tile is its own quad with the sprite's UVs, so the sprite may be just a part of its
// texture.
void Image::Tiled(UiMesh& mesh, const Rect& r, Color32 color) const {
    const float ppu = PixelsPerUnit();
    Vector2 tile{sprite_->GetRect().width / ppu, sprite_->GetRect().height / ppu};
    if (!(tile.x > 0.0f && tile.y > 0.0f) || !std::isfinite(r.width) || !std::isfinite(r.height) || r.width <= 0.0f ||
        r.height <= 0.0f)
        return;
    // Counted in whole tiles rather than stepped in floats: far from zero a float step adds
    // nothing and the loop would never end.
    auto tilesAlong = [](float length, float size) {
        // The tolerance keeps rounding noise from adding a sliver: a length of 300.001 with tiles
        // of 100 stays at 3, while 250 gives 3 with the last one cut.
        const double n = std::ceil(static_cast<double>(length) / size - 1e-4);
        return std::max<double>(1.0, n);
    };
    // Kept as doubles until the limit is applied, as the counts may not fit an int before that.
    double columns = tilesAlong(r.width, tile.x), rows = tilesAlong(r.height, tile.y);
    if (columns * rows > kMaxTiles) {
        // Enormous rects with tiny tiles would make millions of quads: draw fewer, larger tiles,
        // each axis keeping its share, and say so once.
        const double wanted = columns * rows;
        const double k = std::sqrt(wanted / kMaxTiles);
        // For 200 x 100 tiles k is about 2.21, so c = 90 and rr = 45. Taking c again from rr uses
        // up the room left by rounding: 91 x 45 = 4095. The lower bound of 1 keeps a long thin
        // strip from losing its only row or column.
        double c = std::min<double>(kMaxTiles, std::max(1.0, std::floor(columns / k)));
        double rr = std::max(1.0, std::floor(kMaxTiles / c));
        rr = std::min(rr, rows);
        c = std::min(columns, std::max(1.0, std::floor(kMaxTiles / rr)));
        columns = c;
        rows = rr;
        // The larger tiles divide the rect evenly, so each shows the whole sprite, stretched.
        tile = {r.width / static_cast<float>(columns), r.height / static_cast<float>(rows)};
        if (!tileWarned_) {
            tileWarned_ = true;
            // The cap at 9e18 keeps the count within the range of long long.
            Log::Warning("Image '" + GetEntity().GetName() + "': tiling would need " + std::to_string(static_cast<long long>(std::min(wanted, 9e18))) +
                         " tiles; drawn with " + std::to_string(static_cast<int>(columns * rows)) + " larger ones");
        }
    }
    const Rect uv = sprite_->UVRect();
    const int nx = static_cast<int>(columns), ny = static_cast<int>(rows);
    for (int j = 0; j < ny; ++j) {
        const float y = r.YMin() + tile.y * static_cast<float>(j);
        // The last tile ends exactly on the rect's edge, so rounding leaves no gap there.
        const float y1 = j + 1 == ny ? r.YMax() : std::min(y + tile.y, r.YMax());
        for (int i = 0; i < nx; ++i) {
            const float x = r.XMin() + tile.x * static_cast<float>(i);
            const float x1 = i + 1 == nx ? r.XMax() : std::min(x + tile.x, r.XMax());
            // A cut tile shows the matching share of the sprite: 50 units left of a 100 unit tile
            // use half the UV width.
            Rect part(uv.x, uv.y, uv.width * (x1 - x) / tile.x, uv.height * (y1 - y) / tile.y);
            mesh.AddRect(Rect::MinMaxRect(x, y, x1, y1), part, color);
        }
    }
}

void Image::Filled(UiMesh& mesh, const Rect& r, Color32 color) const {
    if (fillAmount_ <= 0.0f) return;
    const Rect uv = sprite_ ? sprite_->UVRect() : Rect(0, 0, 1, 1);
    // UVs follow the position in the full rect, so a partial fill cuts the picture instead of
    // squeezing it.
    auto uvAt = [&](Vector2 p) {
        return Lerp2(uv, {r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? (p.y - r.y) / r.height : 0.0f});
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * fillAmount_;
            // Origin 1 fills from the far side: amount 0.25 of a width of 200 is a strip of 50
            // starting at 150.
            if (fillOrigin_ == 1) part.x = r.XMax() - part.width;
        } else {
            part.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) part.y = r.YMax() - part.height;
        }
        Vector2 a = uvAt(part.Min()), b = uvAt(part.Max());
        mesh.AddRect(part, Rect::MinMaxRect(a.x, a.y, b.x, b.y), color);
        return;
    }
    // Radial fills: a fan from the centre of the sweep over the part of the rect the sweep
    // covers: its start ray, every corner inside the sweep, its end ray. Angles are taken in
    // the unit square the rect maps to, so half a fill covers half of any rect.
    const Rect unit(0, 0, 1, 1);
    auto toRect = [&](Vector2 p) { return Lerp2(r, p); };
    const float deg = Mathf::Deg2Rad;
    // Each sweep starts at one side of its origin and turns towards the other.
    Vector2 centre;
    // fillOrigin_ indexes the four-entry tables below and must be 0 to 3.
    float startDegrees, range;
    if (fillMethod_ == FillMethod::Radial90) {
        static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float inwards[4] = {45, -45, -135, 135};
        centre = corners[fillOrigin_];
        range = 90;
        // Starts along one of the two sides that meet in the corner. Origin 0 clockwise starts at
        // 45 + 45 = 90 degrees, straight up, and turns down to 0.
        startDegrees = inwards[fillOrigin_] + (fillClockwise_ ? 45.0f : -45.0f);
    } else if (fillMethod_ == FillMethod::Radial180) {
        static const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float inwards[4] = {90, 0, -90, 180};
        centre = edges[fillOrigin_];
        range = 180;
        startDegrees = inwards[fillOrigin_] + (fillClockwise_ ? 90.0f : -90.0f);
    } else {
        static const float towardsOrigin[4] = {-90, 180, 90, 0};
        centre = unit.Center();
        range = 360;
        startDegrees = towardsOrigin[fillOrigin_];
    }
    const float start = startDegrees * deg;
    // Angles grow counter-clockwise, so a clockwise sweep is negative.
    const float sweep = (fillClockwise_ ? -range : range) * fillAmount_ * deg;
    std::vector<std::pair<float, Vector2>> points;  // (progress along the sweep, point)
    points.push_back({0.0f, RayExit(unit, centre, start)});
    const Vector2 rectCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vector2& corner : rectCorners) {
        const Vector2 d = corner - centre;
        // For Radial90 one corner is the centre itself and has no direction.
        if (d.SqrMagnitude() < 1e-10f) continue;
        // Measured in the direction of the sweep and wrapped to one positive turn, so it compares
        // directly with the sweep's length.
        float along = (std::atan2(d.y, d.x) - start) * (sweep < 0 ? -1.0f : 1.0f);
        along = std::fmod(along, 2.0f * Mathf::Pi);
        if (along < 0) along += 2.0f * Mathf::Pi;
        // Corners on the start or end ray are left out because those points are added anyway. A 90
        // degree fill at 0.5 ends exactly in the opposite corner and needs one triangle; at 0.75
        // that corner lies inside and makes it two.
        if (along > 1e-5f && along < std::fabs(sweep) - 1e-5f) points.push_back({along, corner});
    }
    points.push_back({std::fabs(sweep), RayExit(unit, centre, start + sweep)});
    // The corners were visited in a fixed order; the fan needs them in sweep order or its
    // triangles would overlap.
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const Vector2 c0 = toRect(centre);
    const uint32_t c = mesh.AddVertex({c0.x, c0.y, 0}, color, uvAt(c0));
    uint32_t previous = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 p = toRect(points[i].second);
        const uint32_t v = mesh.AddVertex({p.x, p.y, 0}, color, uvAt(p));
        if (i > 0) mesh.AddTriangle(c, previous, v);
        previous = v;
    }
}

bool Image::IsRaycastLocationValid(Vector2 local) const {
    // A threshold of 0 or less, or no sprite, makes the whole rect count.
    if (alphaHitThreshold_ <= 0.0f || !sprite_) return true;
    if (alphaHitThreshold_ > 1.0f) return false;
    // Uses the drawn rect, so the empty bands left by a preserved aspect are refused.
    const Rect r = DrawnRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    const float nx = (local.x - r.x) / r.width, ny = (local.y - r.y) / r.height;
    if (nx < 0.0f || nx > 1.0f || ny < 0.0f || ny > 1.0f) return false;
    const Rect& sr = sprite_->GetRect();
    // Scaling by width - 1 keeps the far edge on the sprite's last pixel: for width 64, nx = 1
    // gives 63, not the neighbouring pixel 64.
    const int x = static_cast<int>(sr.x + nx * (sr.width - 1.0f) + 0.5f);
    const int y = static_cast<int>(sr.y + ny * (sr.height - 1.0f) + 0.5f);
    return sprite_->GetTexture()->GetPixel(x, y).a / 255.0f >= alphaHitThreshold_;
}

// ---------------------------------------------------------------------------------------

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rect = GetRectTransform();
    // Sized by the part of the texture shown: 256 pixels with a UV width of 0.5 give 128. No
    // pixels-per-unit scale applies here.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, texture_->Width() * uvRect_.width);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, texture_->Height() * uvRect_.height);
}

void RawImage::PopulateMesh(UiMesh& mesh) {
    mesh.Clear();
    // Without a texture this passes null and the quad is still added.
    mesh.SetTexture(texture_.get());
    mesh.AddRect(GetRectTransform().GetRect(), uvRect_, Color32(DrawColor()));
}

}  // namespace Engine
