/*
 * Checks come before the setters: an inactive tween gives an empty result, and an initialized one
 * comes back before any setting is written.
 */
#include "game/foundation/TweenParams.h"

#include "engine/core/Log.h"

namespace Velmora {

Engine::Tween TweenParams::Fill(Engine::Tween tween) const {
    if (!tween.IsActive()) {
        Engine::Log::Error("Provided tween was null.");
        return {};
    }
    if (tween.IsInitialized()) return tween;
    tween.SetEase(ease);
    tween.SetDelay(delay);
    tween.SetUpdate(independentUpdate);
    tween.SetLoops(loops, loopType);
    tween.SetRecyclable(recyclable);
    return tween;
}

}  // namespace Velmora
