/*
 * Registers the core entity, component and asset types under the names that authored data uses,
 * with the properties it can set and the methods it can name. Most properties are a getter and
 * setter pair; the anchored position has its own reader and writer because it takes two or three
 * numbers. Each base type is registered ahead of the types that name it.
 */
#include "engine/core/EntityTemplate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

// [x, y] keeps the depth; [x, y, z] sets it too.
bool ReadAnchoredPosition(RectTransform& rect, const Json& json, ReadContext& context) {
    // Only an array of exactly three takes this path; anything else is left for the two-number
    // read to accept or refuse. The rect is set only after a successful read, so a bad value
    // leaves it unchanged.
    if (json.is_array() && json.size() == 3) {
        Vector3 value;
        if (!ReadValue(json, value, context)) return false;
        rect.SetAnchoredPosition3D(value);
        return true;
    }
    Vector2 value;
    if (!ReadValue(json, value, context)) return false;
    rect.SetAnchoredPosition(value);
    return true;
}

Json WriteAnchoredPosition(const RectTransform& rect, WriteContext& context) {
    const Vector3 value = rect.AnchoredPosition3D();
    // A depth of exactly zero is left out: (4, 5, 0) is written as [4, 5], and (4, 5, 2) keeps all
    // three.
    if (value.z == 0.0f) return WriteValue(Vector2{value.x, value.y}, context);
    return WriteValue(value, context);
}

}  // namespace

void RegisterCoreTypes(TypeRegistry& registry) {
    registry.Type<Entity>("Entity").Method("SetActive", &Entity::SetActive);
    registry.Type<Component>("Component");
    registry.Type<Behaviour>("Behaviour").Base("Component").Method("SetEnabled", &Behaviour::SetEnabled);

    // Local pose: the parent's space, as authored.
    registry.Component<Transform>("Transform")
        .Base("Component")
        .Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
    // A rect's place follows from its anchors in the parent's rect, so "position" is left out.
    registry.Component<RectTransform>("RectTransform")
        .Base("Transform")
        .Hide("position")
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Custom("anchoredPosition", ReadAnchoredPosition, WriteAnchoredPosition)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);

    registry.Type<Asset>("Asset");
    registry.Type<TextAsset>("TextAsset").Base("Asset");
    registry.Type<EntityTemplate>("EntityTemplate").Base("Asset");
}

}  // namespace Engine
