#pragma once
// The cabinet's microbe spawner as the bacteria task drives it: how many microbes it is to
// spawn in all, how many are alive on screen, one spawn at once and the spawning routine.
// The spawning itself belongs to the spawner of the cabinet's microbes; this base spawns
// nothing.
#include "engine/core/Component.h"

namespace Velmora {

class MicrobeSpawner : public Engine::Behaviour {
public:
    // Microbes alive on screen.
    virtual int activeCount() const { return 0; }
    // One microbe now, whatever the limits.
    virtual void Spawn() {}
    // (Re)starts the spawning routine; it ends by itself when the screen is full.
    virtual void StartSpawning() {}

    int totalMicrobesToSpawn = 0;
};

}  // namespace Velmora
