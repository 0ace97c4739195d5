#pragma once
// What the content checker asks of a pop-object scene: pools to draw from, each holding pop
// objects and able to give every release one (it grows, or holds them all).
#include <string>
#include <vector>

#include "engine/core/Serialization.h"

namespace Engine {
class Entity;
}

namespace Velmora {

void CheckPopObjectScenes(const std::string& file, const std::vector<Engine::Entity*>& roots,
                          std::vector<Engine::DataError>& problems);

}  // namespace Velmora
