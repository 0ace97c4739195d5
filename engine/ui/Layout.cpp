/*
 * Measures and places rects in two passes, widths and then heights. For each axis Rebuild first
 * lets elements compute their sizes from the deepest entities up, then runs controllers from the
 * root down, so a parent has sized its children before they arrange their own. Groups collect
 * their children in the horizontal measuring step and reuse that list and the stored totals in the
 * later steps, so the order of calls matters. During a rebuild, component lookups go through a
 * cache shared by the helpers. NeedsRebuild compares a signature of sizes and children to tell
 * whether anything relevant changed.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

enum class Property { Min, Preferred, Flexible };

// Axis 0 is horizontal and 1 vertical, here and in the rest of the code.
float Read(ILayoutElement& element, Property property, int axis) {
    switch (property) {
        case Property::Min: return axis == 0 ? element.MinWidth() : element.MinHeight();
        case Property::Preferred: return axis == 0 ? element.PreferredWidth() : element.PreferredHeight();
        case Property::Flexible:
        default: return axis == 0 ? element.FlexibleWidth() : element.FlexibleHeight();
    }
}

// What one entity brings to layout, looked up once per rebuild: the type checks are most of
// the cost of a layout pass otherwise.
struct EntityLayout {
    // Borrowed pointers to the entity's own components, good only while those components exist.
    std::vector<ILayoutElement*> elements;
    std::vector<ILayoutController*> controllers;
    bool ignores = false;
};

struct RebuildCache {
    std::unordered_map<const Entity*, EntityLayout> entities;
};

// Set only while Rebuild runs and pointing at a local of it; null otherwise, when lookups scan the
// components afresh.
RebuildCache* activeCache = nullptr;

// Dead components, disabled ones and those that are not a Behaviour take no part. A disabled
// LayoutElement therefore no longer makes its entity ignore layout.
EntityLayout Scan(const Entity& entity) {
    EntityLayout out;
    for (const auto& c : entity.Components()) {
        if (!c->IsAlive()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); !b || !b->IsEnabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) out.elements.push_back(e);
        if (auto* k = dynamic_cast<ILayoutController*>(c.get())) out.controllers.push_back(k);
        if (auto* le = dynamic_cast<LayoutElement*>(c.get()); le && le->IgnoreLayout()) out.ignores = true;
    }
    return out;
}

// The result refers either to the cache or to `scratch`, so the caller's scratch must outlive its
// use of the result. Entities not in the cache, such as inactive ones, are scanned on the spot.
const EntityLayout& LayoutOf(const Entity& entity, EntityLayout& scratch) {
    if (activeCache) {
        auto it = activeCache->entities.find(&entity);
        if (it != activeCache->entities.end()) return it->second;
    }
    scratch = Scan(entity);
    return scratch;
}

// A negative value means the element has no say. Among the rest the highest priority wins, and
// equal priorities take the larger value: 80 and 100 at priority 0 give 100, but a 60 at priority
// 1 beats both. The fallback is returned when nobody has a say.
float GetProperty(const RectTransform& rect, Property property, int axis, float fallback) {
    float value = fallback;
    int priority = INT32_MIN;
    EntityLayout scratch;
    for (ILayoutElement* element : LayoutOf(rect.GetEntity(), scratch).elements) {
        const float v = Read(*element, property, axis);
        if (v < 0.0f) continue;
        const int p = element->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

// Parents come before their children, and an inactive entity cuts off its whole subtree. Rebuild
// walks this list backwards to reach descendants first.
void PreOrder(Entity& entity, std::vector<Entity*>& out) {
    if (!entity.IsActiveInHierarchy()) return;
    out.push_back(&entity);
    for (Entity* child : entity.Children()) PreOrder(*child, out);
}

void RunControllers(const EntityLayout& layout, int axis) {
    // Own size first (fitters), then the children's (groups).
    for (int pass = 0; pass < 2; ++pass)
        for (ILayoutController* controller : layout.controllers) {
            // Pass 0 takes the controllers that set their own size and pass 1 the others, so a
            // group on the same entity spreads its children over the size the fitter has just set.
            if (controller->ControlsOwnSize() != (pass == 0)) continue;
            if (axis == 0) controller->SetLayoutHorizontal();
            else controller->SetLayoutVertical();
        }
}

// The exact bit pattern, widened to 64 bits so that a caller can shift it up by 32 and pack two
// floats into one word.
uint64_t Bits(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// Holds raw pointers, so a controller has to be taken out through RemoveController before it is
// destroyed.
std::vector<Behaviour*>& Controllers() {
    static std::vector<Behaviour*> enabled;
    return enabled;
}

// Records what can alter a layout: for each active controller under the root its id and rect size,
// and for each active child its id, ignore flag and size delta. Child order counts, since the
// entries follow it. A child's position is left out, so moving one does not change the signature.
void Sign(const Entity& root, std::vector<uint64_t>& out) {
    for (Behaviour* controller : Controllers()) {
        const Entity& entity = controller->GetEntity();
        if (!entity.IsActiveInHierarchy() || !entity.IsChildOf(root)) continue;
        out.push_back(static_cast<uint64_t>(entity.GetInstanceID()));
        if (const RectTransform* own = entity.GetRectTransform())
            out.push_back(Bits(own->GetRect().width) << 32 | Bits(own->GetRect().height));
        for (const Entity* child : entity.Children()) {
            if (!child->IsActiveInHierarchy()) continue;
            // The id moves up one bit to make room for the flag: id 21 gives 42, or 43 when the
            // child ignores layout.
            out.push_back(static_cast<uint64_t>(child->GetInstanceID()) << 1 | (LayoutUtility::IgnoresLayout(*child) ? 1 : 0));
            if (const RectTransform* rect = child->GetRectTransform())
                out.push_back(Bits(rect->SizeDelta().x) << 32 | Bits(rect->SizeDelta().y));
        }
    }
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return GetProperty(rect, Property::Min, axis, 0.0f); }

// Never below the minimum: a minimum of 50 with a preferred size of 30 gives 50.
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(GetMinSize(rect, axis), GetProperty(rect, Property::Preferred, axis, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetProperty(rect, Property::Flexible, axis, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const Entity& entity) {
    EntityLayout scratch;
    return LayoutOf(entity, scratch).ignores;
}

// Climbs to the root and keeps overwriting `top`, so with nested canvases the outermost enabled
// one is marked. Without an enabled canvas above the entity nothing happens.
void LayoutRebuilder::MarkLayoutForRebuild(const Entity& entity) {
    Canvas* top = nullptr;
    for (const Entity* e = &entity; e; e = e->GetParent())
        if (Canvas* c = e->GetComponent<Canvas>(); c && c->IsEnabled()) top = c;
    if (top) top->SetLayoutDirty();
}

void LayoutRebuilder::Rebuild(Entity& root) {
    std::vector<Entity*> order;
    PreOrder(root, order);
    RebuildCache cache;
    // The cache is filled before it becomes active, so every active entity under the root is
    // scanned exactly once.
    for (Entity* e : order) cache.entities.emplace(e, Scan(*e));
    // Layout code only sizes and places rects; nothing it calls adds or removes components.
    struct Scope {
        // Putting the previous cache back on exit covers a nested rebuild and an exception, and
        // leaves no pointer to a dead local.
        RebuildCache* previous;
        explicit Scope(RebuildCache* now) : previous(activeCache) { activeCache = now; }
        ~Scope() { activeCache = previous; }
    } scope(&cache);
    // Widths are finished before any height is measured, because a height may depend on the width,
    // as the row count of a flexible grid does.
    for (int axis = 0; axis < 2; ++axis) {
        // Input bottom-up: every entity after all of its descendants.
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            for (ILayoutElement* element : cache.entities[*it].elements) {
                if (axis == 0) element->CalculateLayoutInputHorizontal();
                else element->CalculateLayoutInputVertical();
            }
        // Parents first: a group sets its children's sizes before the controllers on those
        // children read them.
        for (Entity* e : order)
            if (e->GetRectTransform()) RunControllers(cache.entities[e], axis);
    }
}

void LayoutRebuilder::AddController(Behaviour& controller) {
    auto& all = Controllers();
    // A second call for the same controller adds no duplicate, but still marks the layout.
    if (std::find(all.begin(), all.end(), &controller) == all.end()) all.push_back(&controller);
    MarkLayoutForRebuild(controller.GetEntity());
}

void LayoutRebuilder::RemoveController(Behaviour& controller) {
    std::erase(Controllers(), &controller);
    MarkLayoutForRebuild(controller.GetEntity());
}

// The caller keeps `signature` between calls, and it is replaced only when it differs. A first
// call with an empty one reports true if there is anything to sign. When a rebuild itself changes
// signed sizes, the next call reports true again, until the sizes settle.
bool LayoutRebuilder::NeedsRebuild(const Entity& root, std::vector<uint64_t>& signature) {
    std::vector<uint64_t> now;
    now.reserve(signature.size());
    Sign(root, now);
    if (now == signature) return false;
    signature = std::move(now);
    return true;
}

// Relies on the measuring pass of the same axis having run, since it reads the sizes computed
// there. An unconstrained axis is left as it is.
void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontal_ : vertical_;
    RectTransform* rect = GetEntity().GetRectTransform();
    if (mode == FitMode::Unconstrained || !rect) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// ---------------------------------------------------------------------------------------

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The one place where the list is filled. Overrides must call this before they use it, and the
    // vertical steps work on the same list. Inactive children, those ignoring layout and those
    // without a rect are left out.
    children_.clear();
    for (Entity* child : GetEntity().Children()) {
        if (!child->IsActiveInHierarchy() || LayoutUtility::IgnoresLayout(*child)) continue;
        if (RectTransform* rect = child->GetRectTransform()) children_.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

Vector2 LayoutGroup::Size() const {
    const RectTransform* rect = GetEntity().GetRectTransform();
    return rect ? rect->GetRect().Size() : Vector2::Zero();
}

// The alignment counts row by row, three to a row, and becomes a fraction from 0 to 1. Value 5
// gives 1.0 across (right) and 0.5 down (middle).
float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Distance from the left or top edge to where the content starts. With 200 available, padding 10
// on both sides and content of 100, the surplus is 80 and centring gives 10 + 40 = 50. Content
// that is too large makes the surplus negative, so centred content sticks out on both sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float available = axis == 0 ? Size().x : Size().y;
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 sizeDelta = child.SizeDelta();
    if (axis == 0) sizeDelta.x = size;
    else sizeDelta.y = size;
    // The size goes in first because the overload called next reads it to allow for the pivot.
    child.SetSizeDelta(sizeDelta);
    SetChildAlongAxis(child, axis, position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Anchored to the top-left corner, so positions count from the left and from the top.
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    Vector2 p = child.AnchoredPosition();
    const Vector2 size = child.SizeDelta();
    // The position names the child's near edge, while the anchored position names its pivot. At
    // position 10, a width of 100 with pivot 0.5 gives x = 60. Vertically the sign flips because y
    // grows upwards: position 20 and height 40 give -40.
    if (axis == 0) p.x = position + size.x * child.Pivot().x;
    else p.y = -position - size.y * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(p);
}

// A child whose size is not controlled counts with its present size as both minimum and preferred.
// Expanding raises the flexible share to at least 1 even then, which widens the slot the child
// stands in but not the child.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min,
                                                 float& preferred, float& flexible) const {
    if (!control) {
        min = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True when this axis runs across the stacking direction, as the width does in a vertical
    // group. Across it the largest child counts; along it the children add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : children_) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, so the last one comes off: three children of 50
    // with spacing 10 and total padding 20 give 20 + 180 - 10 = 190.
    if (!alongOtherAxis && !children_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = axis == 0 ? Size().x : Size().y;
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    const float alignment = AlignmentOnAxis(axis);
    const float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const bool alongOtherAxis = isVertical != (axis == 1);
    if (alongOtherAxis) {
        const float inner = size - padding;
        for (RectTransform* child : children_) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, control, expand, min, preferred, flexible);
            const float required = std::clamp(inner, min, flexible > 0.0f ? size : preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned inside its slot: 100 in a
                // slot of 180, centred, moves in by 40.
                const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totalPreferred_[axis];
    if (surplus > 0.0f) {
        // With nothing flexible the whole row or column is aligned as one block. StartOffset adds
        // the padding itself, so it is taken out of the total here. Otherwise the surplus is
        // shared by weight: 60 over weights 1 and 2 gives 20 and 40.
        if (totalFlexible_[axis] == 0.0f) position = StartOffset(axis, totalPreferred_[axis] - padding);
        else flexibleMultiplier = surplus / totalFlexible_[axis];
    }
    float minMaxLerp = 0.0f;
    // Between the two totals all children grow by the same fraction: totals of 100 and 200 in a
    // size of 150 give 0.5, so a child with 40 and 80 gets 60. Equal totals would divide by zero,
    // hence the test. Below the minimum the fraction is 0 and children overflow rather than shrink
    // further.
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.0f, 1.0f);
    for (RectTransform* child : children_) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float own = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
        }
        // Advances by the slot and not by the child's own size, so an uncontrolled child does not
        // shift those after it.
        position += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call collects the children, and without it the totals would be computed from the
    // previous rebuild's list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// ---------------------------------------------------------------------------------------

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(children_.size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up, so that 7 children in 3 rows need 3 columns.
        minColumns = preferredColumns = (count + constraintCount_ - 1) / constraintCount_;
    } else {
        // A flexible grid can shrink to a single column and prefers a roughly square shape: 10
        // children ask for 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float step = cellSize_.x + spacing_.x;
    // Each step includes a spacing, and one is taken off for the last column: 3 columns of 100
    // with spacing 10 and padding 20 give 20 + 330 - 10 = 340. The flexible size of -1 tells
    // GetProperty that the grid has no say in it.
    SetLayoutInputForAxis(padding_.Horizontal() + step * minColumns - spacing_.x,
                          padding_.Horizontal() + step * preferredColumns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(children_.size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = (count + constraintCount_ - 1) / constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The width is already final here, as the horizontal pass is over. The added 0.001 keeps a
        // column that fits exactly from being lost to float rounding: 340 wide with padding 20,
        // cells of 100 and spacing 10 gives 3 columns.
        const float width = Size().x;
        const int columns = std::max(1, static_cast<int>(std::floor((width - padding_.Horizontal() + spacing_.x + 0.001f) /
                                                                    std::max(0.001f, cellSize_.x + spacing_.x))));
        minRows = (count + columns - 1) / columns;
    }
    const float min = padding_.Vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(min, min, -1.0f, 1);
}

// Sets both axes of each child here, since counting the cells that fit and aligning the block need
// the final width and the final height.
void GridLayoutGroup::SetLayoutVertical() {
    const int count = static_cast<int>(children_.size());
    if (count == 0) return;
    const Vector2 size = Size();
    int cellsX = 1, cellsY = 1;
    auto fitting = [](float space, float cell, float spacing) {
        // A step of zero or less would fit without end; the clamps to the child count below bring
        // this value down again.
        if (cell + spacing <= 0.0f) return INT32_MAX;
        return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
    };
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = (count + cellsX - 1) / cellsX;
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = (count + cellsY - 1) / cellsY;
    } else {
        cellsX = fitting(size.x - padding_.Horizontal(), cellSize_.x, spacing_.x);
        cellsY = fitting(size.y - padding_.Vertical(), cellSize_.y, spacing_.y);
    }
    // Odd corner values mirror the columns, and values of 2 or more mirror the rows.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        // Never more cells per line than children, so a short single line is aligned by its real
        // width and not by the empty cells after it.
        perMainAxis = std::clamp(cellsX, 1, count);
        actualX = perMainAxis;
        actualY = std::clamp(cellsY, 1, (count + perMainAxis - 1) / perMainAxis);
        if (constraint_ != Constraint::Flexible) actualY = (count + perMainAxis - 1) / perMainAxis;
    } else {
        perMainAxis = std::clamp(cellsY, 1, count);
        actualY = perMainAxis;
        actualX = std::clamp(cellsX, 1, (count + perMainAxis - 1) / perMainAxis);
        if (constraint_ != Constraint::Flexible) actualX = (count + perMainAxis - 1) / perMainAxis;
    }
    // The block to align has spacing only between cells: 3 columns of 100 with spacing 10 take
    // 320.
    const Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x, actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            // With 3 per row, child 4 lands in column 1 of row 1, counting from 0.
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirroring within the used columns sends column 0 of 3 to column 2, so an unfinished last
        // row is filled from the right.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children_[i], 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x);
        SetChildAlongAxis(*children_[i], 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y);
    }
}

}  // namespace Engine
