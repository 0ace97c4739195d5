#include "engine/ui/Effects.h"

#include <algorithm>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"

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
    if (!mesh.PrependCopy(original, distance_, &color_, useGraphicAlpha_)) ReportCut(1);
}

void Shadow::ReportCut(int copies) {
    if (cutReported_) return;
    cutReported_ = true;
    Log::Warning("UI effect on '" + GetEntity().GetName() + "': " + std::to_string(copies) +
                 " copies left out; the graphic's mesh would pass " + std::to_string(UiMesh::kMaxEffectVertices) + " vertices");
}

void Outline::ModifyMesh(UiMesh& mesh) {
    if (mesh.IsEmpty()) return;
    const UiMesh original = mesh;
    const Vector2 d = distance_;
    // Every copy goes in front of what is there, so the graphic itself draws last, on top.
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    int cut = 0;
    for (const Vector2& offset : offsets) cut += mesh.PrependCopy(original, offset, &color_, useGraphicAlpha_) ? 0 : 1;
    if (cut > 0) ReportCut(cut);
}

}  // namespace Engine
