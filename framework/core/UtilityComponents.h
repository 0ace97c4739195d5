#pragma once
// Two small components of authored scenes.
#include <string>

#include "engine/core/Component.h"

namespace Vorn::Utility {

// Destroys its own object `seconds` (scaled) after OnStart, which scene data wires to an event.
class DestroyWithDelay : public Engine::Behaviour {
public:
    void OnStart();
    float seconds = 3.0f;
};

// Marks an object that should no longer be in a scene: when first started it logs an error
// naming the object, its scene and the authored comment, and deactivates the object.
class ObsoletedPrefabComponent : public Engine::Behaviour {
public:
    void Start() override;
    std::string comment;
};

}  // namespace Vorn::Utility
