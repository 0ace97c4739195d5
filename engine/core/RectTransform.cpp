/*
 * Works out a UI rectangle from its anchors, pivot and size delta each time it is asked, storing
 * no result. GetRect asks the parent for its rect, which asks its own parent in turn, so a change
 * higher up shows at once. The setters work backwards, turning a wanted edge, size or position
 * into the stored anchored position and size delta.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/Entity.h"

namespace Engine {

// A null parent also ends in the empty rect, as dynamic_cast of null gives null.
Rect RectTransform::ParentRect() const {
    const Transform* parent = GetParent();
    if (auto* rect = dynamic_cast<const RectTransform*>(parent)) return rect->GetRect();
    return Rect{0.0f, 0.0f, 0.0f, 0.0f};
}

// The point at the pivot's fraction between the two anchors. Where the anchors coincide, the pivot
// drops out.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                   anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

Rect RectTransform::GetRect() const {
    Rect parent = ParentRect();
    Vector2 size{parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
    Vector2 reference = AnchorReference(ParentRect());
    return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    Vector2 reference = AnchorReference(ParentRect());
    anchoredPosition_ = {position.x - reference.x, position.y - reference.y};
    localPosition_.z = position.z;
}

void RectTransform::SetPivotKeepingPlace(const Vector2& pivot) {
    Rect rect = GetRect();
    Vector2 delta{(pivot.x - pivot_.x) * rect.width, (pivot.y - pivot_.y) * rect.height};
    // The pivot moves inside the rect; the anchor reference moves with the pivot too.
    Rect parent = ParentRect();
    // Taken before pivot_ changes. For an unrotated, unscaled rect 100 wide with coinciding
    // anchors, moving pivot x from 0.5 to 0 gives delta -50: the anchored position goes 50 left
    // and the edges stay.
    Vector2 oldReference = AnchorReference(parent);
    pivot_ = pivot;
    Vector2 newReference = AnchorReference(parent);
    Vector3 scale = LocalScale();
    Vector3 shift = LocalRotation() * Vector3{delta.x * scale.x, delta.y * scale.y, 0.0f};
    anchoredPosition_ = {anchoredPosition_.x + oldReference.x - newReference.x + shift.x,
                         anchoredPosition_.y + oldReference.y - newReference.y + shift.y};
}

// With a parent from x -100 to 100, anchors 0 and 1, pivot 0.5, anchored x 0 and size delta -20,
// the rect is 180 wide and starts at -90, so x is 10; OffsetMax gives -10.
Vector2 RectTransform::OffsetMin() const {
    Rect rect = GetRect();
    Rect parent = ParentRect();
    Vector2 local{LocalPosition().x + rect.x, LocalPosition().y + rect.y};
    return {local.x - (parent.x + parent.width * anchorMin_.x), local.y - (parent.y + parent.height * anchorMin_.y)};
}

Vector2 RectTransform::OffsetMax() const {
    Rect rect = GetRect();
    Rect parent = ParentRect();
    Vector2 local{LocalPosition().x + rect.x + rect.width, LocalPosition().y + rect.y + rect.height};
    return {local.x - (parent.x + parent.width * anchorMax_.x), local.y - (parent.y + parent.height * anchorMax_.y)};
}

// The opposite corner stays: for delta 10 and pivot 0.5 the size drops by 10 and the pivot moves
// 5, so the right edge shifts by 5 - 5 = 0.
void RectTransform::SetOffsetMin(const Vector2& v) {
    Vector2 delta{v.x - OffsetMin().x, v.y - OffsetMin().y};
    sizeDelta_ = {sizeDelta_.x - delta.x, sizeDelta_.y - delta.y};
    anchoredPosition_ = {anchoredPosition_.x + delta.x * (1.0f - pivot_.x), anchoredPosition_.y + delta.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    Vector2 delta{v.x - OffsetMax().x, v.y - OffsetMax().y};
    sizeDelta_ = {sizeDelta_.x + delta.x, sizeDelta_.y + delta.y};
    anchoredPosition_ = {anchoredPosition_.x + delta.x * pivot_.x, anchoredPosition_.y + delta.y * pivot_.y};
}

// A wanted 150 in a parent 200 wide with anchors 0 and 1 stores a size delta of -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect parent = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3{r.x, r.y, 0.0f}, Vector3{r.x, r.y + r.height, 0.0f}, Vector3{r.x + r.width, r.y + r.height, 0.0f},
            Vector3{r.x + r.width, r.y, 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

}  // namespace Engine
