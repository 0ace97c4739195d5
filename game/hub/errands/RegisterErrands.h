#pragma once

#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
class TypeRegistry;
}

namespace Velmora::Reception {

// The toilet and the three window errands, with the content rules of their lists.
void RegisterErrandGames(Engine::TypeRegistry& registry);
void CheckErrands(const std::string& file, const std::vector<Engine::Entity*>& roots, std::vector<Engine::DataError>& problems);

}  // namespace Velmora::Reception
