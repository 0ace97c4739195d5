#pragma once
// Draws a sprite at its entity's transform (full transform: rotation, non-uniform scale).
#include <memory>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Simple: the sprite at its own size. Sliced: stretched to Size() keeping the border unscaled
// (9 quads). Tiled: the sprite repeated over Size() from its lower-left corner.
enum class SpriteDrawMode { Simple, Sliced, Tiled };
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    // Multiplies the texture; channels are clamped to 0..1 when drawn, not when set.
    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode);
    // Size in local units for Sliced and Tiled; Simple reports the sprite's own size.
    Vector2 Size() const;
    void SetSize(Vector2 size) { size_ = size; }

    SpriteMaskInteraction MaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

    // World-space box around what is drawn; a point at the position without a sprite.
    Bounds GetBounds() const override;
    void Collect(const Camera& camera, RenderQueue& queue) override;

    // Local rect (around the pivot) the sprite covers before flipping.
    Rect LocalRect() const;

private:
    void EmitQuad(RenderQueue& queue, const DrawItem& item, const Matrix4x4& toWorld, Rect local, Rect uv,
                  Color32 color, Vector2 offset) const;
    void EmitSprite(RenderQueue& queue, const DrawItem& item, const Matrix4x4& toWorld, Color32 color,
                    Vector2 offset) const;
    // The "DrawingMask" picture: the sprite's texture with its alpha kept where the mask's red
    // is above 0 and scaled by "_MinAlpha" elsewhere; only what changed is composed again.
    Texture* MaskedTexture(const Texture& mask, float minAlpha);

    std::shared_ptr<Sprite> sprite_;
    struct Masked {
        std::shared_ptr<Texture> texture;
        const Texture* source = nullptr;
        const Texture* mask = nullptr;
        std::uint64_t sourceVersion = 0, maskVersion = 0;
        float minAlpha = -1.0f;
    } masked_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

// A sprite-shaped stencil for renderers with a mask interaction. Approximated by the screen
// rectangle around its sprite's bounds: VisibleInsideMask draws only inside it,
// VisibleOutsideMask only outside it. It draws nothing itself.
class SpriteMask : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    float AlphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }
    Bounds GetBounds() const;
    // The mask's rectangle in the camera's target pixels (origin bottom-left).
    Rect ScreenRect(const Camera& camera) const;

    static const std::vector<SpriteMask*>& Enabled();

private:
    std::shared_ptr<Sprite> sprite_;
    float alphaCutoff_ = 0.2f;
};

// World-space AABB of a local rect under a transform matrix.
Bounds TransformRect(const Matrix4x4& toWorld, const Rect& local);

}  // namespace Engine
