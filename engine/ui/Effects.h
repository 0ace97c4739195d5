#pragma once
// Mesh effects beside a graphic: Shadow draws one copy of the graphic offset by the effect
// distance in the effect colour behind it; Outline draws four (left, right, up, down). With
// useGraphicAlpha the copies fade with the graphic.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Shadow : public Behaviour, public IMeshModifier {
public:
    Color EffectColor() const { return color_; }
    void SetEffectColor(const Color& color) { color_ = color; }
    // Rect units; the default casts down and to the right.
    Vector2 EffectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 distance);
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool on) { useGraphicAlpha_ = on; }

    void ModifyMesh(UiMesh& mesh) override;

protected:
    // Says once that the vertex cap left copies out.
    void ReportCut(int copies);

    Color color_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 distance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
    bool cutReported_ = false;
};

class Outline : public Shadow {
public:
    void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace Engine
