#pragma once
// Hits the graphics of its canvas (and of the canvases nested in it) that take raycasts:
// topmost first, by sort order of the canvas they draw with, then by hierarchy order (later
// siblings are on top). A graphic is missed outside its masks' clip, below a canvas group
// that does not block raycasts, and where its own IsRaycastLocationValid refuses the point.
// Put it on the root canvas: it covers nested canvases too. A nested canvas that overrides
// sorting may have its own, which then answers for that canvas's graphics with that canvas's
// sort order (so a popup canvas above another root canvas is hit first); on a nested canvas
// that does not override sorting it does nothing.
//
// Overlay canvases answer before every camera raycaster (UI is above sprites); camera and
// world canvases are ordered with sprites by their sorting layer and order.
#include "engine/core/Component.h"
#include "engine/input/Raycaster.h"
#include "engine/ui/Canvas.h"

namespace Engine {


class GraphicRaycaster : public Behaviour, public IRaycaster {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& out) override;
    Camera* EventCamera() const override;
    int SortOrderPriority() const override;
    int RenderOrderPriority() const override;
    bool IsUI() const override { return true; }
    bool IsRaycasterActive() const override { return IsActiveAndEnabled(); }

    // Hits behind a reversed graphic (seen from its back) count unless this is off.
    bool IgnoreReversedGraphics() const { return ignoreReversed_; }
    void SetIgnoreReversedGraphics(bool on) { ignoreReversed_ = on; }

private:
    Canvas* GetCanvasHere() const;
    bool ignoreReversed_ = true;
    std::vector<CanvasEntry> scratch_;
};

}  // namespace Engine
