#pragma once
// Sets its canvas's scale factor each frame, so a UI authored for one screen fits others.
//
//   ConstantPixelSize    the scale factor as set
//   ScaleWithScreenSize  against a reference resolution: MatchWidthOrHeight blends the width
//                        and height ratios in log space by `match` (0 width, 1 height),
//                        Expand takes the smaller ratio (all of the reference shows), Shrink
//                        the larger (the reference fills the screen)
// Only a root canvas is scaled; world-space canvases keep their own scale.
#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Behaviour {
public:
    void OnEnable() override;

    ScaleMode GetScaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    float GetScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0.01f ? factor : 0.01f; }
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value > 0.0f ? value : 100.0f; }

    // The factor for a screen of this many pixels.
    float ComputeScaleFactor(Vector2 screenSize) const;
    // Applies it to the canvas on this entity; the UI frame hook calls it.
    void Apply(Vector2 screenSize);

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace Engine
