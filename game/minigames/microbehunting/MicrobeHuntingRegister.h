#pragma once
// The microbe hunt's components, records and enums, and its content check.
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
class TypeRegistry;
}  // namespace Engine

namespace Tamsel::MicrobeHunting {

void Register(Engine::TypeRegistry& registry);

// What the content checker asks of the hunt and its cut scenes: a next scene for each cut
// scene, a shot pool large enough for its rate and flight times, microbes not removed before
// their drops are out, and a spawn point per microbe.
void CheckMicrobeHuntingScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                               std::vector<Engine::DataError>& problems);

}  // namespace Tamsel::MicrobeHunting
