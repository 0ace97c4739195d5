#pragma once
// Automatic layout: elements say how big they want to be (min, preferred, flexible per axis)
// and controllers (layout groups, content size fitters) size and place rects from that.
//
// A canvas re-runs layout before hit tests and before drawing when it is dirty: a layout
// component changed or was enabled, a text or sprite changed, the screen or scale changed,
// or the children of a layout group changed (added, removed, activated, resized). Widths are
// settled first (children's input bottom-up, then controllers top-down), then heights, so a
// wrapped text's height follows the width its group gave it.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace Engine {

class Entity;

// Which point of a rect content aligns to: rows Upper / Middle / Lower, columns Left /
// Center / Right.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// Something with natural sizes. Values below 0 mean "no opinion". Among the elements of one
// entity the highest priority with an opinion wins (LayoutElement has 1, the rest 0).
struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() { return -1.0f; }
    virtual float PreferredWidth() { return -1.0f; }
    virtual float FlexibleWidth() { return -1.0f; }
    virtual float MinHeight() { return -1.0f; }
    virtual float PreferredHeight() { return -1.0f; }
    virtual float FlexibleHeight() { return -1.0f; }
    virtual int LayoutPriority() { return 0; }
};

// Something that sets rects: its own (fitters) or its children's (groups).
struct ILayoutController {
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Controllers of an entity's own size run before those of its children.
    virtual bool ControlsOwnSize() const { return false; }
};

class LayoutUtility {
public:
    // axis 0 horizontal, 1 vertical.
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);  // at least the min size
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when a LayoutElement on the entity asks its group to leave it alone.
    static bool IgnoresLayout(const Entity& entity);
};

class LayoutRebuilder {
public:
    // Marks the canvas the entity is in for layout before the next hit test or draw.
    static void MarkLayoutForRebuild(const Entity& entity);
    // Runs layout on the subtree now.
    static void Rebuild(Entity& root);
    // Enabled layout controllers (groups, fitters) announce themselves, so that a canvas can
    // watch the children they lay out without searching its whole tree every frame.
    static void AddController(Behaviour& controller);
    static void RemoveController(Behaviour& controller);
    // Compares the layout-relevant shape of the subtree with `signature` and stores the new
    // one; true when it changed.
    static bool NeedsRebuild(const Entity& root, std::vector<uint64_t>& signature);
};

// Overrides the natural sizes of its entity for the group above, or takes it out of layout.
class LayoutElement : public Behaviour, public ILayoutElement {
public:
    void OnEnable() override { LayoutRebuilder::MarkLayoutForRebuild(GetEntity()); }
    void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(GetEntity()); }

    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { ignoreLayout_ = on; Dirty(); }
    float GetMinWidth() const { return minWidth_; }
    float GetMinHeight() const { return minHeight_; }
    float GetPreferredWidth() const { return preferredWidth_; }
    float GetPreferredHeight() const { return preferredHeight_; }
    float GetFlexibleWidth() const { return flexibleWidth_; }
    float GetFlexibleHeight() const { return flexibleHeight_; }
    int GetLayoutPriority() const { return priority_; }
    void SetMinWidth(float v) { minWidth_ = v; Dirty(); }
    void SetMinHeight(float v) { minHeight_ = v; Dirty(); }
    void SetPreferredWidth(float v) { preferredWidth_ = v; Dirty(); }
    void SetPreferredHeight(float v) { preferredHeight_ = v; Dirty(); }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; Dirty(); }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; Dirty(); }
    void SetLayoutPriority(int p) { priority_ = p; Dirty(); }

    float MinWidth() override { return minWidth_; }
    float PreferredWidth() override { return preferredWidth_; }
    float FlexibleWidth() override { return flexibleWidth_; }
    float MinHeight() override { return minHeight_; }
    float PreferredHeight() override { return preferredHeight_; }
    float FlexibleHeight() override { return flexibleHeight_; }
    int LayoutPriority() override { return priority_; }

private:
    void Dirty() { if (IsAwake()) LayoutRebuilder::MarkLayoutForRebuild(GetEntity()); }

    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f, minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
    int priority_ = 1;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rect to its content's min or preferred size, per axis.
class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    void OnEnable() override { LayoutRebuilder::AddController(*this); }
    void OnDisable() override { LayoutRebuilder::RemoveController(*this); }

    FitMode HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode mode) { horizontal_ = mode; LayoutRebuilder::MarkLayoutForRebuild(GetEntity()); }
    FitMode VerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode mode) { vertical_ = mode; LayoutRebuilder::MarkLayoutForRebuild(GetEntity()); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsOwnSize() const override { return true; }

private:
    void Fit(int axis);
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace Engine
