#pragma once
// The root of a UI: everything below a canvas is laid out in its rect and drawn by it.
//
// Render modes:
//   ScreenSpaceOverlay  drawn over every camera, in screen pixels; the root rect is the
//                       screen divided by the scale factor, re-sized every frame
//   ScreenSpaceCamera   placed planeDistance in front of its camera and filling its view,
//                       drawn with that camera among its sprites (sorting layer, sort order);
//                       without a camera it acts as an overlay
//   WorldSpace          a rect in the world, drawn by every camera that sees its layer
// Overlay canvases draw after all cameras, by sort order (then creation order). A canvas
// inside another is part of it unless it overrides sorting, when it draws on its own with its
// own sort order and sorting layer (the render mode is always the root's).
//
// Graphics draw in hierarchy order (later siblings on top), batched by texture. Skeletons on
// UI entities (SkeletonGraphic) draw in the same order, in their entity's local units.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Rect.h"
#include "engine/render/RenderQueue.h"

namespace Engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// One graphic as its canvas sees it this frame.
struct CanvasEntry {
    Graphic* graphic = nullptr;
    class SkeletonGraphic* skeleton = nullptr;  // a UI skeleton instead of a graphic (drawn, not hit)
    float alpha = 1.0f;            // product of the canvas groups above
    bool blocksRaycasts = true;    // no canvas group above turned hits off
    bool drawn = true;             // false for a mask graphic that is not shown
    bool clipped = false;          // inside a mask: drawn and hit only within clip
    Rect clip;                     // screen pixels, origin bottom-left
    const class Canvas* sortCanvas = nullptr;  // the canvas whose sorting it draws with
};

class Canvas : public Behaviour, public IRenderSource {
public:
    Canvas();
    void OnEnable() override;
    void OnDisable() override;

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* GetWorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayer_; }
    void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
    int SortingLayerIndex() const;
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    // Canvas units to screen pixels; a CanvasScaler on the root sets it each frame.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value > 0.0f ? value : 100.0f; }

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // Draws on its own: a root, or a nested canvas that overrides sorting.
    bool IsSortingCanvas() const { return IsRootCanvas() || overrideSorting_; }
    // The sort order and layer this canvas draws with (its own, or those of the canvas it
    // belongs to).
    int EffectiveSortOrder() const;
    int EffectiveSortingLayer() const;
    // The overlay path: a root in overlay mode, or camera mode without a camera.
    bool IsOverlay() const;
    // The camera it is seen through: none for overlays.
    Camera* EventCamera() const;
    // Screen pixels the root covers (origin bottom-left).
    Rect PixelRect() const;
    // Creation order of canvases, the last tie-break of their draw order.
    uint64_t Sequence() const { return sequence_; }

    // ---- conversions ----
    Vector2 WorldToScreen(const Vector3& world) const;
    // The screen-space bounding box of the rect's corners.
    Rect ScreenRectOf(const RectTransform& rect) const;
    // Where a screen point falls in the rect's local space (through the canvas camera);
    // false when the ray misses the rect's plane.
    bool ScreenToLocal(const RectTransform& rect, Vector2 screen, Vector2& local) const;
    // Same for any UI rect: uses the canvas the rect belongs to (overlay when none).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);

    // Graphics under this canvas in draw order. With `includeNested` (hit tests) the graphics
    // of nested sorting canvases are listed too, unless such a canvas has a raycaster of its
    // own; without it they are left to those canvases.
    void Collect(std::vector<CanvasEntry>& out, bool includeNested) const;

    // ---- per frame ----
    // Sizes a root canvas's rect to what it covers and runs layout when it is dirty.
    void UpdateCanvas();
    void SetLayoutDirty() { layoutDirty_ = true; }
    // Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& All();
    // Runs UpdateCanvas on every root canvas now (normally done before pointer events and
    // before drawing).
    static void ForceUpdateCanvases();

    // ---- drawing (IRenderSource) ----
    void CollectForCamera(const Camera& camera, RenderQueue& queue) override;
    void CollectOverlay(int screenWidth, int screenHeight, RenderQueue& queue) override;
    // Builds and submits this canvas's draw items with the key (vertices in world units;
    // screen pixels for overlays). Public for benchmarks.
    void Submit(RenderQueue& queue, const SortKey& key);

private:
    void SubmitSkeleton(class SkeletonGraphic& skeleton, const CanvasEntry& entry, RenderQueue& queue, const SortKey& key);
    void CollectFrom(const Entity& entity, std::vector<CanvasEntry>& out, bool includeNested, float alpha,
                     bool blocks, bool clipped, Rect clip, const Canvas* sortCanvas) const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortOrder_ = 0;
    std::string sortingLayer_ = "Default";
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    uint64_t sequence_;
    bool layoutDirty_ = true;
    Vector2 lastSize_{-1.0f, -1.0f};
    std::vector<uint64_t> layoutSignature_;
    std::vector<CanvasEntry> scratch_;
};

}  // namespace Engine
