#pragma once
// The types of the corridor runner and its lift, and the content checker's rules for them.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
class TypeRegistry;
}  // namespace Engine

void RegisterCorridorTypes(Engine::TypeRegistry& registry);

// What a corridor scene must hold: three pieces with a "BG_Main" sprite, lane arrays for lanes
// 1 to 3, a floor faster than every passer-by, a reserve of at least three passers-by for a
// target search, and layers for every parallax backdrop.
void CheckCorridorScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                         std::vector<Engine::DataError>& problems);
