#include "engine/ui/Effects.h"

#include <algorithm>

namespace Engine {
namespace {
// Larger offsets tear the copies away from the graphic instead of outlining it.
constexpr float kMaxDistance = 600.0f;
}  // namespace

void Shadow::SetEffectDistance(Vector2 distance) {
    distance_ = {std::clamp(distance.x, -kMaxDistance, kMaxDistance), std::clamp(distance.y, -kMaxDistance, kMaxDistance)};
}

void Shadow::ModifyMesh(UiMesh& mesh) {
    if (mesh.IsEmpty()) return;
    const UiMesh original = mesh;
    mesh.PrependCopy(original, distance_, &color_, useGraphicAlpha_);
}

void Outline::ModifyMesh(UiMesh& mesh) {
    if (mesh.IsEmpty()) return;
    const UiMesh original = mesh;
    const Vector2 d = distance_;
    // Every copy goes in front of what is there, so the graphic itself draws last, on top.
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    for (const Vector2& offset : offsets) mesh.PrependCopy(original, offset, &color_, useGraphicAlpha_);
}

}  // namespace Engine
