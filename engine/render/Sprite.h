#pragma once
// A sprite: a rectangle of a texture (the whole texture, or a cell of an atlas) with a pivot,
// a scale (pixels per world unit), an optional 9-slice border and an optional physics shape.
//
// Sidecar file PATH.sprite.json next to PATH.svg / PATH.png (every field optional):
//   {"pivot":[0.5,0.5], "pixelsPerUnit":100, "border":[l,b,r,t], "rect":[x,y,w,h],
//    "physicsShape":[[[x,y],...], ...], "scale":1}
// rect is in texture pixels from the bottom-left; physicsShape polygons are in sprite-local
// world units around the pivot; scale renders an SVG at that multiple of its own size.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/Texture.h"

namespace Engine {

struct SpriteOptions {
    Vector2 pivot{0.5f, 0.5f};   // normalized within the rect
    float pixelsPerUnit = 100.0f;
    Vector4 border;               // left, bottom, right, top in pixels
    std::vector<std::vector<Vector2>> physicsShape;
};

class Sprite : public Object {
public:
    // rect in texture pixels (origin bottom-left). Throws std::invalid_argument for a null
    // texture, a rect outside it or an empty one, or pixelsPerUnit <= 0.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          const SpriteOptions& options = {}, std::string name = {});
    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const SpriteOptions& options = {});
    // From a .svg or .png (or .jpg) file with its optional sidecar; null and a logged error
    // when the file or the sidecar is broken.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // From PNG or JPG bytes; null and a logged error when they do not decode.
    static std::shared_ptr<Sprite> FromBytes(std::span<const std::uint8_t> bytes, const SpriteOptions& options = {},
                                             std::string name = "sprite");

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // Pixels of the texture this sprite covers, origin bottom-left.
    const Rect& GetRect() const { return rect_; }
    const Rect& GetTextureRect() const { return rect_; }
    // The rect as texture coordinates (0..1, origin bottom-left).
    Rect UVRect() const;
    Vector2 GetPivot() const { return pivot_; }               // normalized
    Vector2 GetPivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& Border() const { return border_; }
    // Size in world units at scale 1.
    Vector2 WorldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Local bounds around the pivot, in world units (z extent 0).
    Bounds GetBounds() const;
    const std::vector<std::vector<Vector2>>& PhysicsShape() const { return physicsShape_; }
    // Alpha (0..1) at a point in sprite-local world units; 0 outside the rect.
    float AlphaAtLocal(Vector2 local) const;

private:
    Sprite(std::string name) : Object(std::move(name)) {}

    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_;
    std::vector<std::vector<Vector2>> physicsShape_;
};

// The loader the resource system registers for ".svg" and ".png": the same as Sprite::Load.
std::shared_ptr<Sprite> LoadSpriteAsset(const std::string& path);

}  // namespace Engine
