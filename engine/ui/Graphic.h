#pragma once
// The base of everything a canvas draws: a colour, whether it takes pointer hits, a material,
// and cross-fades of colour and alpha over time (the tint of a pressed button).
//
// Subclasses fill a UiMesh in local rect units (PopulateMesh) and may refuse hits at points
// of their rect (IsRaycastLocationValid). Colour channels outside 0..1 are kept as set and
// clamped when drawn.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // The UI/Default material when none is set.
    const std::shared_ptr<Material>& GetMaterial() const;
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // Fades the colour the graphic is drawn with (on top of GetColor()) to `target` over
    // `duration` seconds of scaled time, or real time with ignoreTimeScale. Without useAlpha
    // the alpha is kept; a duration <= 0 jumps there.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The cross-fade colour as of now (white until a fade is asked for).
    Color FadeColor() const { return fadeColor_; }
    bool IsFading() const { return fadeElapsed_ < fadeDuration_; }

    RectTransform& GetRectTransform() const;
    // The nearest enabled canvas above (or on) this entity; null outside a canvas.
    Canvas* GetCanvas() const;

    // The colour vertices get: colour x fade, before the canvas groups' alpha.
    Color DrawColor() const { return color_ * fadeColor_; }

    // Geometry in local rect units. The base draws the rect in the colour, untextured.
    virtual void PopulateMesh(UiMesh& mesh);
    // Local point inside the rect: whether a hit there counts (opaque pixels only, for one).
    virtual bool IsRaycastLocationValid(Vector2 /*localPoint*/) const { return true; }
    // Under a mask, a graphic normally shows (and is hit) only inside the mask's rect; one that
    // answers true shows and is hit only outside it (a frame around a window, say).
    virtual bool DrawsOutsideMask() const { return false; }

    // Advances every running cross-fade; the UI frame hook calls it.
    static void AdvanceFades(float scaledDelta, float unscaledDelta);

protected:
    Graphic() = default;

private:
    void Advance(float delta);

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;

    Color fadeColor_ = Color::White();
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool fadeUnscaled_ = true;
};

// A plain graphic that draws nothing: an invisible hit area (a big, forgiving touch target
// around a small icon).
class EmptyGraphic final : public Graphic {
public:
    void PopulateMesh(UiMesh& mesh) override { mesh.Clear(); }
};

}  // namespace Engine
