#pragma once
// Connects the engine's service layers (sound, network) to a runtime's frame loop.
#include "engine/core/Runtime.h"

namespace App {

struct ServiceOptions {
    bool headless = false;
};

// Chooses the sound output (none for headless runs) and hooks sound and network into the
// frame: sound clocks advance in the Audio phase, network results arrive in AsyncOperations.
void ConnectEngineServices(Engine::Runtime& runtime, const ServiceOptions& options);

}  // namespace App
