/*
 * Describes the input components to the type registry: their names, their base and the properties
 * that can be read and written. Plain values go through getter and setter pairs, while
 * PointerShape2D has a custom "shape" property whose reader and writer share one JSON format.
 */
#include "engine/input/Register.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerShape2D.h"

namespace Engine {

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Component<EventSystem>("EventSystem")
        .Base("Behaviour")
        .Property("pixelDragThreshold", &EventSystem::DragThreshold, &EventSystem::SetDragThreshold);
    registry.Component<ColliderRaycaster>("ColliderRaycaster")
        .Base("Behaviour")
        .Property("eventMask", &ColliderRaycaster::EventMask, &ColliderRaycaster::SetEventMask);
    // {"box": [w, h]} / {"circle": r} / {"polygons": [[[x, y], ...], ...]}, with an optional "offset".
    registry.Component<PointerShape2D>("PointerShape2D")
        .Base("Behaviour")
        .Custom(
            "shape",
            [](PointerShape2D& shape, const Json& json, ReadContext& context) {
                // Returning false marks the read as failed. The shape is changed only after its
                // values have been read, so a failed read leaves it as it was.
                if (!json.is_object()) {
                    context.Error("expected {\"box\"|\"circle\"|\"polygons\": ...}");
                    return false;
                }
                Vector2 offset;
                // Read ahead of the kind because SetBox and SetCircle take the offset along with
                // the size. Without the key it keeps Vector2's default value.
                if (json.contains("offset")) {
                    auto scope = context.At("offset");
                    if (!ReadValue(json["offset"], offset, context)) return false;
                }
                // The first key found wins: an object with both "box" and "circle" becomes a box,
                // and the circle is ignored without an error.
                if (json.contains("box")) {
                    auto scope = context.At("box");
                    Vector2 size;
                    if (!ReadValue(json["box"], size, context)) return false;
                    shape.SetBox(size, offset);
                } else if (json.contains("circle")) {
                    auto scope = context.At("circle");
                    float radius = 0;
                    if (!ReadValue(json["circle"], radius, context)) return false;
                    shape.SetCircle(radius, offset);
                } else if (json.contains("polygons")) {
                    auto scope = context.At("polygons");
                    std::vector<std::vector<Vector2>> polygons;
                    if (!ReadValue(json["polygons"], polygons, context)) return false;
                    // SetPolygons takes no offset, so one given here has no effect. It also drops
                    // outlines of fewer than three points without reporting them.
                    shape.SetPolygons(std::move(polygons));
                } else {
                    context.Error("expected one of \"box\", \"circle\", \"polygons\"");
                    return false;
                }
                return true;
            },
            [](const PointerShape2D& shape, WriteContext& context) {
                Json out = Json::object();
                // Writes the one key that matches the kind, in the form the reader above accepts.
                // Measures left over from an earlier kind are not written.
                switch (shape.GetKind()) {
                    case PointerShape2D::Kind::Box: out["box"] = WriteValue(shape.Size(), context); break;
                    case PointerShape2D::Kind::Circle: out["circle"] = WriteValue(shape.Radius(), context); break;
                    case PointerShape2D::Kind::Polygon: out["polygons"] = WriteValue(shape.Polygons(), context); break;
                }
                // A polygon's position lies in its points, so an offset is written just for boxes
                // and circles.
                if (shape.GetKind() != PointerShape2D::Kind::Polygon) out["offset"] = WriteValue(shape.Offset(), context);
                return out;
            });
}

}  // namespace Engine
