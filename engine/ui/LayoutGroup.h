#pragma once
// Layout groups place and size the active children of their entity (those without an
// ignoring LayoutElement), inside the padding, aligned by childAlignment.
//
// Horizontal / vertical: children in a row or column with spacing. With childControlWidth /
// Height the group sets the children's sizes from their min / preferred / flexible sizes
// (min when space is short, preferred when it fits, extra space shared by flexibility);
// without it the children keep their sizes and are only placed. childForceExpand gives every
// child a flexibility of at least 1, so they share extra space.
// Grid: fixed cell size and spacing, filled from a start corner along a start axis, with an
// optional fixed column or row count.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Layout.h"

namespace Engine {

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    void OnEnable() override { LayoutRebuilder::AddController(*this); }
    void OnDisable() override { LayoutRebuilder::RemoveController(*this); }

    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { padding_ = padding; Dirty(); }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor anchor) { childAlignment_ = anchor; Dirty(); }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() override { return totalMin_[0]; }
    float PreferredWidth() override { return totalPreferred_[0]; }
    float FlexibleWidth() override { return totalFlexible_[0]; }
    float MinHeight() override { return totalMin_[1]; }
    float PreferredHeight() override { return totalPreferred_[1]; }
    float FlexibleHeight() override { return totalFlexible_[1]; }

    // The children it lays out, as of the last horizontal input pass.
    const std::vector<RectTransform*>& RectChildren() const { return children_; }

protected:
    void Dirty() { if (IsAwake()) LayoutRebuilder::MarkLayoutForRebuild(GetEntity()); }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float AlignmentOnAxis(int axis) const;
    // Where content of this size starts along the axis (from the left / the top).
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child at `position` from the left / top edge, optionally sizing it.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    void SetChildAlongAxis(RectTransform& child, int axis, float position);
    Vector2 Size() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; Dirty(); }
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool on) { controlWidth_ = on; Dirty(); }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool on) { controlHeight_ = on; Dirty(); }
    bool ChildForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool on) { expandWidth_ = on; Dirty(); }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool on) { expandHeight_ = on; Dirty(); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min, float& preferred,
                    float& flexible) const;

    float spacing_ = 0.0f;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; Dirty(); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; Dirty(); }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; Dirty(); }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { startAxis_ = axis; Dirty(); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; Dirty(); }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; Dirty(); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;

private:
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
