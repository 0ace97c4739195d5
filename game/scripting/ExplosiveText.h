#pragma once
// A praise text with a burst behind it; Play is wired in scenes.
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Velmora {

class ExplosiveText : public Engine::Behaviour {
public:
    // Plays "burst" once on track 0 at `timeScale`, when the burst graphic is active and enabled.
    void Play();

    Engine::Ref<Engine::SkeletonGraphic> explosion;
    Engine::Ref<Engine::Text> text;
    float timeScale = 1.0f;
};

}  // namespace Velmora
