/*
 * Ticks the skeleton instance through a hook held between enable and disable, and passes the
 * colour on to the skeleton.
 */
#include "engine/anim/SkeletonGraphic.h"

namespace Engine {

void SkeletonGraphic::OnEnable() {
    hook_.Install([this] { Tick(instance_.FrameDelta()); });
}

void SkeletonGraphic::OnDisable() { hook_.Remove(); }

Color SkeletonGraphic::GetColor() const {
    auto* self = const_cast<SkeletonGraphic*>(this);  // the skeleton is made on first use
    Skeleton* skeleton = self->instance_.GetSkeleton();
    return skeleton ? skeleton->GetColor() : Color::White();
}

void SkeletonGraphic::SetColor(const Color& color) {
    // Without data there is no skeleton, and the colour is dropped, not remembered.
    if (Skeleton* skeleton = instance_.GetSkeleton()) skeleton->SetColor(color);
}

}  // namespace Engine
