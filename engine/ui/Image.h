#pragma once
// A sprite drawn in a rect: stretched (Simple), nine-sliced by the sprite's border (Sliced),
// repeated (Tiled) or partly filled (Filled: horizontal, vertical or radial over 90, 180 or
// 360 degrees from an origin, clockwise or not). Without a sprite it is a plain rect in its
// colour. With alphaHitTestMinimumThreshold above 0 only pixels at least that opaque take
// hits (a round button is not hit in its transparent corners).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

class Texture;

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal 0 Left, 1 Right; Vertical 0 Bottom, 1 Top;
    // Radial90 0 BottomLeft, 1 TopLeft, 2 TopRight, 3 BottomRight;
    // Radial180 and Radial360 0 Bottom, 1 Left, 2 Top, 3 Right.

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; Dirty(); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin < 0 ? 0 : origin > 3 ? 3 : origin; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on) { fillCenter_ = on; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    float AlphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitThreshold_ = threshold; }
    float PixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float m) { ppuMultiplier_ = m > 0.01f ? m : 0.01f; Dirty(); }

    // Sprite pixels per rect unit: the sprite's pixels per unit over the canvas's reference.
    float PixelsPerUnit() const;
    // Sizes the rect to the sprite's size (keeping the anchors).
    void SetNativeSize();

    void PopulateMesh(UiMesh& mesh) override;
    bool IsRaycastLocationValid(Vector2 localPoint) const override;
    float PreferredWidth() override;
    float PreferredHeight() override;

private:
    void Dirty();
    Rect DrawnRect() const;
    void Sliced(UiMesh& mesh, const Rect& r, Color32 color) const;
    void Tiled(UiMesh& mesh, const Rect& r, Color32 color) const;
    void Filled(UiMesh& mesh, const Rect& r, Color32 color) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
    float alphaHitThreshold_ = 0.0f;
    float ppuMultiplier_ = 1.0f;
    mutable bool tileWarned_ = false;  // the cut in tiles is reported once
};

// A texture (not a sprite) drawn over the rect with a chosen part of it (uvRect).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { uvRect_ = uv; }
    void SetNativeSize();
    void PopulateMesh(UiMesh& mesh) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
