#pragma once
// The transform of UI entities: a rectangle placed by anchors in its parent's rectangle.
//
// anchorMin/anchorMax are fractions of the parent rect; pivot is the fraction of this rect
// that sits at the anchored position; the anchored position is the pivot's offset from the
// anchor reference point; sizeDelta is how much bigger the rect is than the anchors' span.
// Without a rect parent the parent rect is empty, so the size is sizeDelta and the anchored
// position is the local position.
#include <array>

#include "engine/core/Transform.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"

namespace Engine {

class RectTransform final : public Transform {
public:
    RectTransform() = default;

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v) { anchorMin_ = v; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v) { anchorMax_ = v; }
    Vector2 Pivot() const { return pivot_; }
    // Moves the rect so that the new pivot sits where the anchored position says.
    void SetPivot(const Vector2& v) { pivot_ = v; }
    // Changes the pivot while the rect keeps its place on screen.
    void SetPivotKeepingPlace(const Vector2& pivot);

    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& v) { anchoredPosition_ = v; }
    Vector3 AnchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
    void SetAnchoredPosition3D(const Vector3& v) {
        anchoredPosition_ = {v.x, v.y};
        localPosition_.z = v.z;
    }
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v) { sizeDelta_ = v; }

    // Edges of the rect relative to the anchors' corners.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(const Vector2& v);
    void SetOffsetMax(const Vector2& v);

    enum class Axis { Horizontal = 0, Vertical = 1 };
    // Sets the size along one axis, keeping the anchors (the pivot stays in place).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rect in this transform's local space: position is the lower-left corner relative
    // to the pivot.
    Rect GetRect() const;
    // Corners in local / world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(const Vector3& position) override;

    // The parent's rect (empty for a parent without a rect transform).
    Rect ParentRect() const;

private:
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace Engine
