/*
 * Fires the burst animation behind a text, doing nothing when no usable graphic is there.
 */
#include "game/scripting/ExplosiveText.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Entity.h"

namespace Velmora {

void ExplosiveText::Play() {
    Engine::SkeletonGraphic* burst = explosion.Get();
    if (!burst || !burst->IsActiveAndEnabled()) return;
    Engine::AnimationState* state = burst->GetAnimationState();
    if (!state) return;
    // Negative speeds become 0: -0.5 freezes the burst.
    if (Engine::TrackEntry* entry = state->SetAnimation(0, "burst", false)) entry->SetTimeScale(timeScale < 0 ? 0 : timeScale);
}

}  // namespace Velmora
