#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::OnEnable() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetLayoutDirty();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // A zero side would divide by zero below; the smallest sensible reference is a pixel.
    referenceResolution_ = {std::max(1.0f, resolution.x), std::max(1.0f, resolution.y)};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float wide = screen.x / referenceResolution_.x;
    const float high = screen.y / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand: return std::min(wide, high);
        case ScreenMatchMode::Shrink: return std::max(wide, high);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // In log space, so that a screen twice as wide and half as high comes out at 1.
            const float logWidth = std::log2(wide), logHeight = std::log2(high);
            return std::exp2(Mathf::Lerp(logWidth, logHeight, match_));
        }
    }
}

void CanvasScaler::Apply(Vector2 screenSize) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace) return;
    canvas->SetScaleFactor(ComputeScaleFactor(screenSize));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

}  // namespace Engine
