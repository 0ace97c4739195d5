/*
 * Runs one looping scale sequence whose steps all derive from the scale read at the start; a
 * restart kills the previous sequence first, so two never fight over the transform.
 */
#include "game/scripting/PulsationObject.h"

#include "engine/core/Entity.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Velmora::UI {

void PulsationObject::StartPulsation() {
    if (!isActive) return;
    Engine::Transform& transform = GetEntity().GetTransform();
    defaultScale = transform.LocalScale();
    sequance.Kill();
    // The rest is a tween to the scale already held. With the default duration one loop takes 4 x
    // 5 + 2 = 22 s.
    sequance = Engine::Tweens::NewSequence()
                   .Append(Engine::Tweens::Scale(transform, defaultScale * 1.2f, duration))
                   .Append(Engine::Tweens::Scale(transform, defaultScale, duration))
                   .Append(Engine::Tweens::Scale(transform, defaultScale * 1.1f, duration))
                   .Append(Engine::Tweens::Scale(transform, defaultScale, duration))
                   .Append(Engine::Tweens::Scale(transform, defaultScale, kRest))
                   .SetTarget(&transform)
                   .SetLoops(-1);
}

void PulsationObject::StopPulsation() {
    sequance.Kill();
    isActive = false;
}

}  // namespace Velmora::UI
